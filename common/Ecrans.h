#pragma once
// The code of each screen: what `FormeAppelante` holds and what the application
// object loads and shows. The windows hand over by these codes alone, so that
// no window needs another window's class.
namespace Ecran {
inline constexpr int Accueil = 1;         // Form1, the tournament home
inline constexpr int Inscription = 2;     // Form2, the player registration
inline constexpr int TablesDeRondes = 3;  // Form3, the round tables and result entry
inline constexpr int Composition = 9;     // Form9, the series composition
inline constexpr int Classement = 11;     // Form11, the standings
inline constexpr int SystemeSuisse = 20;  // Form20, the Swiss system
inline constexpr int PagesWeb = 30;       // Form30, the web pages and their sharing
}  // namespace Ecran
