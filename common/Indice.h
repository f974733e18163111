#pragma once
// The index of a table of the shared module from a number that the rules
// count with (a player, a series, a rank).
#include <cstddef>

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
