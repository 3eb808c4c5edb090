#pragma once

struct Tzaznam;
class Tscena;

// Puts the scene where the rules stood when the recorded game began: the generator, the
// settings, score and lives, a death not yet counted. Its commands then play the game again.
void nastavZaciatokZaznamu(Tscena& s, const Tzaznam& zaznam);
