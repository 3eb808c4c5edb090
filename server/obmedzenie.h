#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// How often one address may submit: a bucket of `naraz` submissions that refills at `zaMinutu`
// a minute. An IPv6 address counts by its /64 network, which one subscriber holds whole.
// Addresses whose bucket has refilled are forgotten, so the table stays small; should it still
// fill up (a flood from many addresses), a new address waits until there is room again.
class Tobmedzenie {
 public:
  using Cas = std::chrono::steady_clock::time_point;

  // zaMinutu 0: no limit.
  Tobmedzenie(double zaMinutu, double naraz, size_t najviacAdries = 100'000);
  // Takes one submission from the address's bucket; if it is empty, the whole seconds until it
  // holds one again (for Retry-After).
  std::optional<int> skus(const std::string& adresa, Cas teraz);

 private:
  struct Vedro {
    double tokeny;
    Cas kedy;
  };
  void uprac(Cas teraz);

  double zaSekundu_;
  double naraz_;
  size_t najviacAdries_;
  std::mutex zamok_;
  std::unordered_map<std::string, Vedro> vedra_;
  Cas upratane_{};  // when the buckets were last tidied
};

// The address a request comes from: the peer's own, or, when the peer is one of the trusted
// proxies, the last address in X-Forwarded-For that is not itself a trusted proxy. Without
// trusted proxies the header is ignored: anyone can write it.
std::string adresaKlienta(const std::string& peer, const std::string& xForwardedFor,
                          const std::vector<std::string>& proxy);

// What the limit counts an address by: an IPv4 address whole (also written as IPv6), an IPv6
// address by its first 64 bits; anything else as it is written.
std::string klucAdresy(const std::string& adresa);
