/*
 * Turns each controller's buttons and left stick into a set of actions, joins the sets of all
 * controllers, and splits the result into held key bits and commands reported once, by comparing
 * it with the set remembered from the previous reading.
 */
#include "session/tlacidla_ovladaca.h"

std::bitset<pocetAkcii> akcieOvladaca(const StavOvladaca& ovladac) {
  std::bitset<pocetAkcii> akcie;
  for (int i = 0; i < pocetTlacidielOvladaca; ++i)
    if (ovladac.tlacidla.test(i)) akcie.set(static_cast<int>(tlacidlaOvladaca[i].akcia));
  const auto pohyb = [&](AkciaHraca a, double os) {
    if (os > prahPacky) akcie.set(static_cast<int>(a));
  };
  pohyb(AkciaHraca::vlavo, -ovladac.x);
  pohyb(AkciaHraca::vpravo, ovladac.x);
  pohyb(AkciaHraca::hore, -ovladac.y);
  pohyb(AkciaHraca::dole, ovladac.y);
  return akcie;
}

TcitacOvladacov::Citanie TcitacOvladacov::citaj(const std::vector<StavOvladaca>& ovladace) {
  std::bitset<pocetAkcii> teraz;
  for (const StavOvladaca& o : ovladace) teraz |= akcieOvladaca(o);
  Citanie c;
  for (int a = 0; a < pocetAkcii; ++a) {
    if (!teraz.test(a)) continue;
    const auto akcia = static_cast<AkciaHraca>(a);
    c.bity |= bitAkcie(akcia);
    // An action with no key bit is a command, reported only if no controller held it at the last
    // reading.
    if (bitAkcie(akcia) == 0 && !drzane_.test(a)) c.stlacene.push_back(akcia);
  }
  drzane_ = teraz;
  return c;
}
