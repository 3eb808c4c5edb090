/*
 * Limits how often an address may submit, and finds the address a request came from. skus turns
 * the address it is given into a bucket's key with klucAdresy, refills that bucket by the time
 * passed, and takes a token or answers with a wait. The table is shared between threads, so skus
 * holds the lock while it or uprac works on it. adresaKlienta stands apart and keeps no state.
 */
#include "server/obmedzenie.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>

// A bucket holds at least one token; at 0.5 a minute it would otherwise stop at half a token and
// admit nobody.
Tobmedzenie::Tobmedzenie(double zaMinutu, double naraz, size_t najviacAdries)
    : zaSekundu_(zaMinutu / 60.0), naraz_(std::max(1.0, naraz)), najviacAdries_(najviacAdries) {}

// The buckets that are full again go: they hold nothing to remember.
void Tobmedzenie::uprac(Cas teraz) {
  // The caller holds zamok_.
  std::erase_if(vedra_, [&](const auto& par) {
    const double s = std::chrono::duration<double>(teraz - par.second.kedy).count();
    return par.second.tokeny + s * zaSekundu_ >= naraz_;
  });
  upratane_ = teraz;
}

std::optional<int> Tobmedzenie::skus(const std::string& adresa, Cas teraz) {
  if (zaSekundu_ <= 0) return std::nullopt;
  const std::string kluc = klucAdresy(adresa);
  std::lock_guard z(zamok_);
  if (teraz - upratane_ >= std::chrono::seconds(60)) uprac(teraz);
  if (vedra_.size() >= najviacAdries_ && !vedra_.contains(kluc)) {
    // Full: tidy up at once, though not more than once a second.
    if (teraz - upratane_ >= std::chrono::seconds(1)) uprac(teraz);
    if (vedra_.size() >= najviacAdries_) {
      return std::max(1, static_cast<int>(std::ceil(1.0 / zaSekundu_)));
    }
  }
  // A new address starts with a full bucket; a known one keeps its own.
  auto [it, nove] = vedra_.try_emplace(kluc, Vedro{naraz_, teraz});
  Vedro& v = it->second;
  const double s = std::chrono::duration<double>(teraz - v.kedy).count();
  v.tokeny = std::min(naraz_, v.tokeny + s * zaSekundu_);
  v.kedy = teraz;
  if (v.tokeny >= 1.0) {
    v.tokeny -= 1.0;
    return std::nullopt;
  }
  // With 0.4 tokens at 10 a minute, the missing 0.6 takes 3.6 s, so the answer is 4. A refused try
  // costs no tokens.
  return std::max(1, static_cast<int>(std::ceil((1.0 - v.tokeny) / zaSekundu_)));
}

namespace {

std::string orez(std::string_view s) {
  const size_t od = s.find_first_not_of(" \t");
  if (od == std::string_view::npos) return {};
  const size_t po = s.find_last_not_of(" \t");
  return std::string(s.substr(od, po - od + 1));
}

bool doverna(const std::string& adresa, const std::vector<std::string>& proxy) {
  return std::find(proxy.begin(), proxy.end(), adresa) != proxy.end();
}

}  // namespace

std::string adresaKlienta(const std::string& peer, const std::string& xForwardedFor,
                          const std::vector<std::string>& proxy) {
  if (!doverna(peer, proxy)) return peer;
  // Each proxy appends the address it heard from; read from the right past our own proxies.
  std::string_view zvysok = xForwardedFor;
  // With p trusted, "x, y, p" gives y; x is only what y passed on.
  while (!zvysok.empty()) {
    const size_t ciarka = zvysok.rfind(',');
    const std::string adresa =
        orez(ciarka == std::string_view::npos ? zvysok : zvysok.substr(ciarka + 1));
    zvysok = ciarka == std::string_view::npos ? std::string_view{} : zvysok.substr(0, ciarka);
    if (!adresa.empty() && !doverna(adresa, proxy)) return adresa;
  }
  return peer;
}

std::string klucAdresy(const std::string& adresa) {
  in6_addr a6{};
  if (inet_pton(AF_INET6, adresa.c_str(), &a6) != 1) return adresa;
  if (IN6_IS_ADDR_V4MAPPED(&a6)) {
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &a6.s6_addr[12], text, sizeof text);
    return text;
  }
  // Clears the last 8 of the 16 bytes, leaving the /64 network.
  std::fill(std::begin(a6.s6_addr) + 8, std::end(a6.s6_addr), 0);
  char text[INET6_ADDRSTRLEN];
  inet_ntop(AF_INET6, &a6, text, sizeof text);
  return std::string(text) + "/64";
}
