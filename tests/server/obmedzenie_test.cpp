#include "server/obmedzenie.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Obmedzenie, AnAddressGetsItsBurstThenOneSubmissionAsTheBucketRefills) {
  Tobmedzenie o(30, 3);  // one every 2 s, three at once
  const Tobmedzenie::Cas t0{};
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(o.skus("10.0.0.1", t0)) << i;
  EXPECT_EQ(o.skus("10.0.0.1", t0), 2);
  EXPECT_EQ(o.skus("10.0.0.1", t0 + 1s), 1);  // a refused attempt costs nothing
  EXPECT_FALSE(o.skus("10.0.0.2", t0 + 1s));  // another address has its own bucket
  EXPECT_FALSE(o.skus("10.0.0.1", t0 + 2s));
  EXPECT_EQ(o.skus("10.0.0.1", t0 + 2s), 2);
  // After a long pause the bucket is full again, never fuller.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(o.skus("10.0.0.1", t0 + 1h)) << i;
  EXPECT_TRUE(o.skus("10.0.0.1", t0 + 1h));
}

TEST(Obmedzenie, IPv6CountsByItsNetworkAndAFloodOfAddressesIsHeldAtTheCap) {
  Tobmedzenie o(1, 1, 3);
  const Tobmedzenie::Cas t0{};
  EXPECT_FALSE(o.skus("2001:db8:1:2::1", t0));
  EXPECT_TRUE(o.skus("2001:db8:1:2:ffff::7", t0));  // the same /64
  EXPECT_FALSE(o.skus("2001:db8:1:3::1", t0));
  EXPECT_FALSE(o.skus("::ffff:192.0.2.1", t0));
  EXPECT_TRUE(o.skus("192.0.2.1", t0));  // the same address written as IPv4
  // Three addresses remembered: a fourth waits until one is forgotten.
  EXPECT_TRUE(o.skus("192.0.2.2", t0 + 1s));
  EXPECT_FALSE(o.skus("192.0.2.2", t0 + 2min));
}

TEST(Obmedzenie, ZeroMeansNoLimit) {
  Tobmedzenie o(0, 0);
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(o.skus("10.0.0.1", Tobmedzenie::Cas{}));
}

TEST(AdresaKlienta, XForwardedForCountsOnlyFromATrustedProxyAndOnlyUpToIt) {
  const std::vector<std::string> proxy = {"127.0.0.1", "10.0.0.5"};
  struct Pripad {
    std::string peer, hlavicka, adresa;
  };
  const Pripad pripady[] = {
      {"203.0.113.7", "1.2.3.4", "203.0.113.7"},  // not through our proxy: the header is a lie
      {"127.0.0.1", "", "127.0.0.1"},
      {"127.0.0.1", "198.51.100.1", "198.51.100.1"},
      {"127.0.0.1", "6.6.6.6, 198.51.100.1", "198.51.100.1"},  // the client wrote the first
      {"127.0.0.1", "6.6.6.6, 198.51.100.1, 10.0.0.5", "198.51.100.1"},
      {"127.0.0.1", " 198.51.100.1 ,", "198.51.100.1"},
      {"127.0.0.1", "10.0.0.5", "127.0.0.1"},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(adresaKlienta(p.peer, p.hlavicka, proxy), p.adresa) << p.peer << " / " << p.hlavicka;
  }
  EXPECT_EQ(adresaKlienta("127.0.0.1", "198.51.100.1", {}), "127.0.0.1");
}

}  // namespace
