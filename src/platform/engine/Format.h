#pragma once

#include <string>

namespace engine {

// The text forms of numbers the game shows: integers in decimal; reals in the general format with at most
// 7 significant digits and no trailing zeros (100/3 shows "33.33334", 300 shows "300", 99.9 shows "99.9").
std::string formatInt(int value);
std::string formatReal(float value);
// A real in messages and logs: fixed notation, at most 6 decimals, no trailing zeros (600 shows "600",
// 0.25 shows "0.25", 1/60 shows "0.016667").
std::string formatDecimal(double value);

}  // namespace engine
