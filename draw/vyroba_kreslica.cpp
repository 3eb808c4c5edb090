#include "draw/vyroba_kreslica.h"

#include "draw/kreslice.h"
#include "objects/objekt.h"

std::unique_ptr<Tkreslic> vyrobKreslic(uint8_t kod, Tobjekt& objekt, Tplocha& dxdraw) {
  switch (kod) {
    case druh::pyrana:
      return std::make_unique<TRyba1kreslic>(objekt, dxdraw);
    case druh::malaRyba:
      return std::make_unique<TRyba2kreslic>(objekt, dxdraw);
    case druh::velkaRyba:
      return std::make_unique<TRyba3kreslic>(objekt, dxdraw);
    case druh::hrac:
      return std::make_unique<THrackreslic>(objekt, dxdraw);
    case druh::prekazka:
      return std::make_unique<TPrekazkaKreslic>(objekt, dxdraw);
    case druh::poklad:
      return std::make_unique<TPokladKreslic>(objekt, dxdraw);
    case druh::lod:
      return std::make_unique<TLodkreslic>(objekt, dxdraw);
    case druh::harpuna:
      return std::make_unique<THarpunaKreslic>(objekt, dxdraw);
    default:
      return nullptr;
  }
}
