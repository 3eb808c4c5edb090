#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "objects/objekt.h"
#include "scene/skaly_podla_uhla.h"

class Tobjekt;
class Tzoznam;
struct Tuzol;

// A uniform grid over the entries of the scene's object list, so that an object that looks at
// the others need not walk all of them. It only proposes: the object still tests every entry
// it is given, exactly as in a walk of the whole list, and is given them in list order.
//
// Each entry gets a number when it is added (a newer entry a higher one, so list order is
// descending number) and sits in one bucket: the cell of its centre, or the bucket of entries
// proposed to everyone. The cells of a row lie one after another in memory, so that a walker
// reads the cells its query crosses in a row as one run, four entries at a time, without a
// branch per entry or per cell. The cells come in layers: fish, rocks and the rest, so that a
// walker looking along a line of sight meets only rocks there, and one looking for fish reads
// no treasure.
// The bucket proposed to everyone holds the boat (there is one) and any entry so far out, or so
// broken (not a number), that the rounded squared distances of the rules could no longer be
// trusted to grow with the distance.
//
// The grid must hold current positions whenever someone asks: the scene puts an entry back in
// its cell after its move, and everyone after the move of an object that has moved others.
// It proposes only while the scene moves its objects (zapnuta); at any other time, and for a
// walker outside the trusted area, a neighbourhood is the walk of the whole list.

// Bit of a kind code in a set of kinds.
constexpr uint32_t druhy(uint8_t druh) {
  return druh < 16 ? 1u << druh : 0;
}

// Bit of a fish of this kind facing this way (true: right), in the same sets.
constexpr uint32_t rybySmerom(uint8_t druh, bool vpravo) {
  return druh < 3 ? 1u << (16 + 2 * druh + (vpravo ? 1 : 0)) : 0;
}

// Entries of kinds ktore within dosah of a point; only those at the point or to its right when
// strana > 0, at it or to its left when strana < 0; only those numbered od or more. None when
// dosah < 0.
struct TkruhHladania {
  int32_t dosah = -1;
  uint32_t ktore = 0;
  int strana = 0;
  uint32_t od = 0;
};

class Tmriezka {
 public:
  // A cell in pixels. The cells a query crosses in a row are read as one run, so narrow cells
  // cost nothing and fit the run to the circle.
  static constexpr int32_t sirkaBunky = 8;
  static constexpr int32_t vyskaBunky = 32;
  // Rocks are few: a walker looking along a line of sight reads fewer, taller rows of them.
  static constexpr int32_t vyskaBunkySkal = 128;
  // How far outside the playfield the grid still trusts positions; beyond that the squared
  // distances of two points could pass 2^31.
  static constexpr double okraj = 10000;

  Tmriezka(int32_t sirka, int32_t vyska);

  // Bookkeeping of the list: a new entry (already linked in behind hlava), a removed one.
  // May allocate only while the list grows beyond half of the numbers it has room for.
  void pridaj(Tuzol* uzol, const Tuzol* hlava);
  void odober(Tuzol* uzol);

  // Puts an entry into the bucket of its current position.
  void obnov(Tuzol* uzol);
  // The same for every entry of the list behind hlava.
  void obnovVsetky(const Tuzol* hlava);

  // True when every entry behind hlava sits in the bucket of its position (for tests).
  bool sedi(const Tuzol* hlava) const;

  // The largest radius (as a size) among the entries in cells, rocks aside, and among the rocks
  // in cells; reaches of pushes grow with them.
  int32_t najvacsiPolomer() const { return najvacsiPolomer_; }
  int32_t najvacsiPolomerRyby() const { return najvacsiPolomerRyby_; }  // among the fish alone
  int32_t najvacsiPolomerSkaly() const { return najvacsiPolomerSkaly_; }

  bool zapnuta = false;  // proposes only while the scene moves its objects

  // What the bucket proposed to everyone keeps of an entry.
  struct Tzaznam {
    uint32_t cislo;
    uint32_t druh;  // its bits, as in a set of kinds: its kind, and a fish's with its facing
  };

 private:
  friend class Tokolie;

  // A row of cells of one layer: the entries of its cells one cell after another, left to
  // right, as parallel arrays, so that the cells a query crosses in a row are read as one run.
  // Positions are kept as floats: a query is widened to cover their rounding.
  struct Triadok {
    std::vector<float> x;
    std::vector<float> y;
    std::vector<int32_t> cislo;
    std::vector<uint32_t> druh;      // bits as in Tzaznam
    std::vector<uint32_t> zaciatok;  // cell s holds the entries from zaciatok[s] to zaciatok[s + 1]
    uint32_t pocet() const { return zaciatok.back(); }
    // f on each array of the entries, which always move together.
    template <typename F>
    void preKazdePole(F&& f) {
      f(x);
      f(y);
      f(cislo);
      f(druh);
    }
  };

  static uint32_t bityDruhu(const Tuzol* uzol);
  static constexpr int32_t ryby = 0;
  static constexpr int32_t skaly = 1;
  static constexpr int32_t ostatne = 2;
  static constexpr int32_t vrstiev = 3;
  static constexpr uint32_t druhyRyb =  // the fish kinds, also with their facing
      druhy(druh::pyrana) | druhy(druh::malaRyba) | druhy(druh::velkaRyba) | 0x003F0000;
  static int32_t vrstvaDruhu(uint8_t druh);
  static constexpr uint32_t druhyVrstvy(int32_t vrstva) {
    return vrstva == ryby    ? druhyRyb
           : vrstva == skaly ? druhy(druh::prekazka)
                             : ~druhyRyb & ~druhy(druh::prekazka);
  }
  int32_t vrstva(int32_t bunka) const {
    const int32_t riadok = bunka / stlpce_;
    return riadok < vrstvy_[skaly].prvy ? ryby : riadok < vrstvy_[ostatne].prvy ? skaly : ostatne;
  }
  static constexpr int32_t vyskaRiadku(int32_t vrstva) {
    return vrstva == skaly ? vyskaBunkySkal : vyskaBunky;
  }
  bool dovera(double x, double y) const;  // inside the area where positions are trusted
  int32_t stlpec(double x) const;
  int32_t riadok(int32_t vrstva, double y) const;
  int32_t bunkaPre(const Tuzol* uzol) const;
  void zapamatajPolomer(int32_t bunka, int32_t polomer);
  void vloz(Tuzol* uzol, int32_t bunka);
  void vyber(Tuzol* uzol);
  void presunVedla(Tuzol* uzol, int32_t bunka);  // to the next cell of its row, left or right
  void preradOd(const Triadok& r, size_t od);    // their entries learn their places
  void preradVsetkymOd(size_t od);
  void precisluj(const Tuzol* hlava);
  // The runs of rows that one walker's queries found, read together: finding a run takes a
  // square root and a few dependent steps, which then overlap, and the end of a run, which no
  // branch can guess, is not followed by them. Each marks the entries numbered below pod around
  // (x, y).
  class Tbehy {
   public:
    Tbehy(double x, double y, uint32_t pod) : x_(x), y_(y), pod_(pod) {}
    void precitaj();  // reads the runs found so far
   private:
    friend class Tmriezka;
    struct Tbeh {
      const Triadok* rad;
      uint32_t od;  // its entries from od to below po
      uint32_t po;
      uint64_t* znacky;
      float polomer2;
      float strana;
      uint32_t odCisla;
      uint32_t ktore;
    };
    static constexpr int32_t miesto = 32;
    Tbeh behy_[miesto];
    int32_t n_ = 0;
    double x_;
    double y_;
    uint32_t pod_;
  };
  // Finds the runs of the circle around the point of behy, in the cells of the layer vrstva,
  // whose entries are to be marked in znacky.
  void oznacKruh(Tbehy& behy, uint64_t* znacky, int32_t vrstva, TkruhHladania kruh) const;

  Triadok& riadokBunky(int32_t bunka) { return rady_[static_cast<size_t>(bunka / stlpce_)]; }
  const Triadok& riadokBunky(int32_t bunka) const {
    return rady_[static_cast<size_t>(bunka / stlpce_)];
  }
  // Marks the entries from zaciatok to below koniec of a row that pass the query's tests.
  static void oznacBeh(uint64_t* znacky, const Triadok& r, uint32_t zaciatok, uint32_t koniec,
                       float x, float y, float polomer2, float strana, uint32_t od, uint32_t pod,
                       uint32_t ktore);

  // Each row starts with room for this many entries; a crowd beyond it grows the row.
  static constexpr size_t miestoVRiadku = 128;
  static constexpr size_t miestoPreSkaly = 32;
  // A run is read four entries at a time, possibly past its last entry.
  static constexpr size_t presah = 4;

  int32_t sirka_;
  int32_t vyska_;
  int32_t stlpce_;
  struct Tvrstva {
    int32_t riadky;  // its rows
    int32_t prvy;    // its first row among rady_
  };
  Tvrstva vrstvy_[vrstiev];
  int32_t vsade_;                   // the bucket proposed to everyone, after the layers of cells
  std::vector<Triadok> rady_;       // the rows of the layers, layer after layer
  std::vector<Tzaznam> vsetkym_;    // the bucket proposed to everyone
  std::vector<Tuzol*> podlaCisla_;  // entry by its number
  std::vector<uint64_t> znacky_;    // one bit per number: the proposals of the current walk
  std::vector<uint64_t> znackyVpredu_;  // the same for those ahead (Tokolie::hladajAjVpredu)
  uint32_t dalsieCislo_ = 0;
  uint32_t pocet_ = 0;
  int32_t najvacsiPolomer_ = 0;
  int32_t najvacsiPolomerSkaly_ = 0;
  int32_t najvacsiPolomerRyby_ = 0;
  bool obsadena_ = false;  // a walk is using znacky_
  // The rocks as seen from the end of the lines of sight (Tokolie::hladajAjNaCeste), built anew
  // when the rocks change or the end moves by more than rozdielKoncov, once radaNaPohlad lines
  // in a row have ended there; none until then.
  static constexpr double rozdielKoncov = 3;
  static constexpr int32_t radaNaPohlad = 64;
  const TskalyPodlaUhla* skalyOkolo(double x, double y);
  double koniecRady_[2] = {0, 0};
  int32_t rada_ = 0;
  TskalyPodlaUhla skalyPodlaUhla_;
  std::vector<TskalyPodlaUhla::Tskala> skalyNaStavbu_;
  uint64_t zmenySkal_ = 0;  // counts every change of a rock in the cells
  uint64_t postavenePri_ = ~uint64_t{0};
};

// The entries of the list that can matter to the object ja, one after another in list order,
// as a walk of the whole list would meet them: every entry of the kinds ktore within dosah
// pixels of ja (centre to centre; less than a pixel more covers the rounding of squared
// distances), rocks (if among ktore) within dosahSkal instead, the boat if among ktore, and
// whatever the grid cannot place. With hladajAjNaCeste, also every rock that could stand on a
// line of sight.
// The entry of ja itself may not come: it does not, when the scene's walk is at it.
// Entries that are none of these may come too. If ja moves during the walk (a treasure pushed
// out of a rock), what is still ahead is looked up again around its new place. Without the
// grid: the whole list. Nothing may be added to the list during such a walk.
class Tokolie {
 public:
  Tokolie(const Tzoznam& zoznam, const Tobjekt& ja, int32_t dosah, uint32_t ktore,
          int32_t dosahSkal);
  Tokolie(const Tzoznam& zoznam, const Tobjekt& ja, int32_t dosah, uint32_t ktore)
      : Tokolie(zoznam, ja, dosah, ktore, dosah) {}
  ~Tokolie();
  Tokolie(const Tokolie&) = delete;
  Tokolie& operator=(const Tokolie&) = delete;

  // Also every rock whose centre lies within its radius and a pixel of the segment from ja to
  // (ja.x + dx, ja.y + dy): those are the rocks that can hide one end from the other. Call it
  // before the first dalsi.
  void hladajAjNaCeste(double dx, double dy);
  // Also the entries of kinds ktore within dosah that lie ahead of ja: to its right when
  // vpravo, else to its left. Asked on the way, it holds for the rest of the walk, as if it had
  // been asked at the start. nehladajVpredu ends it, and what ahead of the walk came only from
  // here is dropped. A walker that ends it once it has met enough of them (a crowd ahead) has
  // the later ones looked up only if the walk comes to them: the entry of a walker the scene is
  // moving remembers how far its last walk went.
  void hladajAjVpredu(int32_t dosah, uint32_t ktore, bool vpravo);
  void nehladajVpredu();

  // The next entry, or none at the end.
  Tuzol* dalsi();
  // From here on, entries within this reach suffice (or are needed): a walker whose interest
  // has narrowed says so, and what is still ahead is looked up anew.
  void zmenDosah(int32_t dosah);

 private:
  void oznac(uint32_t pod);  // marks the proposals numbered below pod
  void oznacNaCeste(uint32_t pod);
  void oznacNaCestePoRiadkoch(uint32_t pod);  // following the line through the cells
  // The ones numbered from od up to below pod; their runs into behy, if given, else read now.
  void oznacVpredu(uint32_t od, uint32_t pod, Tmriezka::Tbehy* behy = nullptr);
  // Number of the highest mark still set, or -1, from the word slovo down, which ends at its word.
  int64_t najvyssiaZnacka(int32_t& slovo) const;
  void zmazZnacky();
  // Unmarks ja's own entry, when the scene's walk is at it: no walker has a use for it.
  void vynechajSeba();
  void uvolni();  // on to the walk of the whole list, from the entry last given

  Tmriezka* mriezka_ = nullptr;  // none: walking the whole list
  Tuzol* kurzor_;                // the whole-list walk: the entry last given
  const Tobjekt& ja_;
  double x_;
  double y_;
  int32_t dosah_;
  int32_t dosahSkal_;
  uint32_t druhy_;
  int32_t dosahVpredu_ = -1;  // hladajAjVpredu; below 0: none
  uint32_t druhyVpredu_ = 0;
  bool vpravo_ = false;
  uint32_t vpredoOd_ = 0;    // those ahead below this number are not marked yet
  uint32_t prvyVpredu_ = 0;  // number of the first entry given that lies ahead, or 0
  Tuzol* uzolJa_ = nullptr;  // ja's own entry, when the scene's walk is at it
  bool naCeste_ = false;     // the segment of hladajAjNaCeste, relative to ja
  double cestaX_ = 0;
  double cestaY_ = 0;
  Tuzol* posledny_ = nullptr;  // the entry last given by the grid
  int32_t slovo_ = -1;         // words 0 .. slovo_ of the marks may still be set
  // Marked at the first dalsi, when all that is looked for is known, so that the queries' runs
  // are read together.
  bool oznacit_ = false;
  // The next mark, found at the last step so that its object is fetched while the walker looks
  // at this one; -1: none, -2: the marks have changed since.
  int64_t dalsia_ = -2;
};
