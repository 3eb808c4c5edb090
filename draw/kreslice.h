#pragma once

#include "draw/kreslic_dx.h"

// The eight drawers, one per kind of object, each adding its object to the frame's description.
// Fish and harpoons the diver cannot see are left out when the setting asks for it; treasures and
// the boat only when they are not visible; the diver and rocks always.

class TRyba1kreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class TRyba2kreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class TRyba3kreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class THrackreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class TPrekazkaKreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class TPokladKreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class TLodkreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};

class THarpunaKreslic : public TkreslicDX {
 public:
  using TkreslicDX::TkreslicDX;
  void kresli() override;
};
