#include "objects/konstanty.h"

thread_local int obtiaznost = 2;
thread_local bool prekazkySkryvaju = false;

void nastavPredvolby() {
  obtiaznost = 2;
  prekazkySkryvaju = false;
}
