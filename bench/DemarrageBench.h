#pragma once
#include <string>

// Set in the environment of a child started by the start-up benchmark:
// "programme" or "vide", then ':' and the descriptor it tells its window on.
inline constexpr const char* kVariableDemarrage = "BREVALO_BENCH_DEMARRAGE";
// Runs that child's side; does not return.
int EnfantDemarrage(const std::string& cote, int fd);
