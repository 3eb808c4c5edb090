#pragma once

#include <cstdint>
#include <memory>

class Tkreslic;
class Tobjekt;
class Tplocha;

// The drawer for an object of kind druh, or none for a code that has no drawer.
std::unique_ptr<Tkreslic> vyrobKreslic(uint8_t druh, Tobjekt& objekt, Tplocha& dxdraw);
