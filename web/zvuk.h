#pragma once

class Tscena;

// After every tick: the sounds the tick starts, chosen exactly as the desktop chooses them. The
// page asks for them after its ticks (nauvik_zvuky) and plays them through Web Audio.
void zvukPoTiku(const Tscena& scena);
