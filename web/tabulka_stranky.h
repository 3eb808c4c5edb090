#pragma once

#include "session/tabulka_skore.h"

// The score table the page keeps (in localStorage, web/vazby_skore.cpp), one for the module.
TtabulkaSkore& tabulkaStranky();
