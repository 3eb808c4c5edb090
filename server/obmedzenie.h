#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// How often one address may submit: a bucket of `naraz` submissions that refills at `zaMinutu`
// a minute. Addresses whose bucket has refilled are forgotten, so the table stays small.
class Tobmedzenie {
 public:
  using Cas = std::chrono::steady_clock::time_point;

  // zaMinutu 0: no limit.
  Tobmedzenie(double zaMinutu, double naraz);
  // Takes one submission from the address's bucket; if it is empty, the whole seconds until it
  // holds one again (for Retry-After).
  std::optional<int> skus(const std::string& adresa, Cas teraz);

 private:
  struct Vedro {
    double tokeny;
    Cas kedy;
  };
  double zaSekundu_;
  double naraz_;
  std::mutex zamok_;
  std::unordered_map<std::string, Vedro> vedra_;
  Cas dalsiePratanie_{};
};

// The address a request comes from: the peer's own, or, when the peer is one of the trusted
// proxies, the last address in X-Forwarded-For that is not itself a trusted proxy. Without
// trusted proxies the header is ignored: anyone can write it.
std::string adresaKlienta(const std::string& peer, const std::string& xForwardedFor,
                          const std::vector<std::string>& proxy);
