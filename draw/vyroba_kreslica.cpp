/*
 * Turns a kind code into a concrete drawer type and has that drawer describe the object into the
 * frame. The switch selects an instantiation of kresliS, which builds the drawer as a local and
 * calls kresli() once. Tobjekt does not store its kind, so the caller must pass the code kept
 * beside that object.
 */
#include "draw/vyroba_kreslica.h"

#include "draw/kreslice.h"
#include "objects/objekt.h"

namespace {

// The drawer of type K for this object, made and used on the spot: drawers keep nothing.
template <typename K>
void kresliS(const Tobjekt& objekt, const RozmeryObrazkov& rozmery, TpopisSnimky& snimka) {
  K kreslic(objekt, rozmery, snimka);
  kreslic.kresli();
}

}  // namespace

void kresliObjekt(uint8_t kod, const Tobjekt& objekt, const RozmeryObrazkov& rozmery,
                  TpopisSnimky& snimka) {
  switch (kod) {
    case druh::pyrana:
      return kresliS<TRyba1kreslic>(objekt, rozmery, snimka);
    case druh::malaRyba:
      return kresliS<TRyba2kreslic>(objekt, rozmery, snimka);
    case druh::velkaRyba:
      return kresliS<TRyba3kreslic>(objekt, rozmery, snimka);
    case druh::hrac:
      return kresliS<THrackreslic>(objekt, rozmery, snimka);
    case druh::prekazka:
      return kresliS<TPrekazkaKreslic>(objekt, rozmery, snimka);
    case druh::poklad:
      return kresliS<TPokladKreslic>(objekt, rozmery, snimka);
    case druh::lod:
      return kresliS<TLodkreslic>(objekt, rozmery, snimka);
    case druh::harpuna:
      return kresliS<THarpunaKreslic>(objekt, rozmery, snimka);
    // Code 7 belongs to no kind and ends here, as does anything above 8.
    default:
      return;
  }
}
