#pragma once
// The opponent cell of a Swiss grid's player without a game in a round:
// exempt, absent, withdrawn, or the fictitious player left out when nobody
// needs him. The grid keeps them with the round, so the rounds without a game
// can be told from the grid alone.
#include <string>

inline constexpr const char* MarqueExempt = " Exempt";
inline constexpr const char* MarqueAbsent = " Absent";
inline constexpr const char* MarqueAbandon = " Abandon";
inline constexpr const char* MarqueHorsJeu = " -";

inline bool SansPartieGrille(const std::string& adversaire) {
    return adversaire == MarqueExempt || adversaire == MarqueAbsent || adversaire == MarqueAbandon ||
           adversaire == MarqueHorsJeu;
}
