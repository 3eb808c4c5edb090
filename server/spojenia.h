#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// How many connections are open, in all and from each address (an IPv6 address by its /64, as
// the rate limit counts it), against a cap on each. A trusted proxy's connections count only
// in all: every client behind it shares its address. 0: no cap.
class TpocetSpojeni {
 public:
  TpocetSpojeni(size_t najviac, size_t zAdresy, std::vector<std::string> proxy);
  TpocetSpojeni(const TpocetSpojeni&) = delete;
  TpocetSpojeni& operator=(const TpocetSpojeni&) = delete;

  // One open connection's place, given back when it goes.
  class Miesto {
   public:
    Miesto() = default;
    Miesto(Miesto&& ine) noexcept;
    Miesto& operator=(Miesto&& ine) noexcept;
    ~Miesto();
    explicit operator bool() const { return pocet_ != nullptr; }

   private:
    friend class TpocetSpojeni;
    Miesto(TpocetSpojeni* pocet, std::string kluc) : pocet_(pocet), kluc_(std::move(kluc)) {}
    TpocetSpojeni* pocet_ = nullptr;
    std::string kluc_;  // "" for a trusted proxy
  };

  // A place for a connection from the address; an empty one over a cap, with the reason and
  // whether it was the cap from one address.
  Miesto pridel(const std::string& adresa, std::string& preco, bool& zAdresy);
  size_t otvorene() const;

 private:
  void vrat(const std::string& kluc);

  const size_t najviac_;
  const size_t zAdresy_;
  const std::vector<std::string> proxy_;
  mutable std::mutex zamok_;
  size_t otvorene_ = 0;
  std::unordered_map<std::string, size_t> zAdries_;
};
