#pragma once

#include <cstdint>

// Windows-style virtual-key codes of the keys the game binds: the keyboard's bindings and the
// translation of Qt's keys both name them from here.
namespace vk {
constexpr uint8_t enter = 0x0D;
constexpr uint8_t ctrl = 0x11;
constexpr uint8_t esc = 0x1B;
constexpr uint8_t medzera = 0x20;
constexpr uint8_t vlavo = 0x25;
constexpr uint8_t hore = 0x26;
constexpr uint8_t vpravo = 0x27;
constexpr uint8_t dole = 0x28;
constexpr uint8_t pismenoH = 'H';
constexpr uint8_t pismenoJ = 'J';
constexpr uint8_t pismenoK = 'K';
constexpr uint8_t pismenoL = 'L';
constexpr uint8_t pismenoX = 'X';
constexpr uint8_t pismenoZ = 'Z';
constexpr uint8_t numericka0 = 0x60;  // keypad 0; keypad n is numericka0 + n
constexpr uint8_t f1 = 0x70;          // F1; Fn is f1 + n - 1
constexpr uint8_t f2 = f1 + 1;
}  // namespace vk
