#include "objects/konstanty.h"

int obtiaznost = 2;
bool prekazkySkryvaju = false;

void nastavPredvolby() {
  obtiaznost = 2;
  prekazkySkryvaju = false;
}
