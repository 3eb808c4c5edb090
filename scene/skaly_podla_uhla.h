#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The rocks around one point, by the direction in which they lie from it: for a line of sight
// that ends at that point (every fish looks at the same diver), the few rocks that can stand on
// it, found without looking along the line. It only proposes: a rock left out lies farther
// than its radius and the margin from the line.
class TskalyPodlaUhla {
 public:
  struct Tskala {
    double x;
    double y;
    int32_t polomer;
    uint32_t cislo;  // what the rock is known by, handed back as it is
  };

  // Around (x, y): every rock whose centre can lie within its radius and okraj of a segment that
  // ends there.
  void postav(double x, double y, const std::vector<Tskala>& skaly, double okraj);

  double stredX() const { return stredX_; }
  double stredY() const { return stredY_; }

  // f(cislo, moze) for the rocks of the direction of (x, y); moze is true for each rock that can
  // lie within its radius and the margin of the segment from (x, y) to the centre, and for some
  // others.
  template <typename F>
  void preKazdu(double x, double y, F&& f) const {
    const double ux = x - stredX_;
    const double uy = y - stredY_;
    const double u2 = ux * ux + uy * uy;
    // At the centre itself the direction says nothing: every rock.
    const uint64_t* maska =
        u2 > 0 ? masky_.data() + static_cast<size_t>(smer(ux, uy)) * slov_ : vsetky_.data();
    for (size_t w = 0; w < slov_; ++w) {
      for (uint64_t bity = maska[w]; bity != 0; bity &= bity - 1) {
        const size_t k = 64 * w + static_cast<size_t>(std::countr_zero(bity));
        // A rock farther from the centre than the other end and the margin is not on the way.
        f(cisla_[k], !(blizsieNez_[k] > u2));
      }
    }
  }

 private:
  // Directions in whole turns, cut into this many sectors.
  static constexpr int32_t sektorov = 512;
  // The sector of the direction (ux, uy), which is not (0, 0); sectors grow with the angle.
  static int32_t smer(double ux, double uy);

  double stredX_ = 0;
  double stredY_ = 0;
  size_t slov_ = 0;               // words of a set of rocks
  std::vector<uint64_t> masky_;   // the set of rocks of each sector, slov_ words each
  std::vector<uint64_t> vsetky_;  // every rock
  std::vector<uint32_t> cisla_;
  // Squared, the least distance from the centre of a point whose segment a rock can be near; -1
  // for a rock that can be near any.
  std::vector<double> blizsieNez_;
};
