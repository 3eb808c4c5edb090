#pragma once

#include <cstdint>

// The keys the diver reads in a tick, as bits of one number: whoever owns the real keys (the
// window's keyboard, a gamepad, a script, a replay) sets them before the tick.
enum Klavesa : uint32_t {
  kHore = 1u << 0,
  kDole = 1u << 1,
  kVlavo = 1u << 2,
  kVpravo = 1u << 3,
  kFire = 1u << 4,  // the action key: use the weapon
  kCtrl = 1u << 5,  // the weapon change
};
