/*
 * Holds two per-thread settings; nastavPredvolby restores them for the calling thread only.
 */
#include "objects/konstanty.h"

thread_local constinit int obtiaznost = 2;
thread_local constinit bool prekazkySkryvaju = false;

void nastavPredvolby() {
  obtiaznost = 2;
  prekazkySkryvaju = false;
}
