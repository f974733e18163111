#pragma once
// The shared module: every table and setting that the windows pass to one
// another in memory. One instance lives for the whole run (owned by main, or by
// a test); each window holds a reference to it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/FichierSequentiel.h"
#include "common/Indice.h"
#include "common/TableResultats.h"

// The format codes that TailleSerie and TailleSerieChoisie hold beside the
// series sizes 4 to 12 (item 500 of the player table saves the same code).
constexpr int CodeSerieUnique = 30;      // a single all-play-all series
constexpr int CodeSuisseIntegral = 100;  // a single Swiss series
// DerniereTouche when no key has been typed since the last click.
constexpr int AucuneTouche = 144;

template <typename T, std::size_t Series, std::size_t Places>
using Table2 = std::array<std::array<T, Places>, Series>;


// The standings of one series: per player (or per rank) 1 to 50, index 0
// unused. The shared module holds one set (the windows, the print and the
// export read it); a rule of tournament/ fills any set, so that a computation
// can run without the windows' state.
struct TablesClassement {
    std::array<double, 51> TotalPoints{}, NombreVictoires{}, SonnebornBerger{}, TotauxRestants{}, CopieTotaux{},
        Solkoff{}, SolkoffMedian{}, SolkoffTronque1{}, SolkoffTronque2{}, SolkoffTronque3{}, CpAdversaires{};
    std::array<int, 51> OrdreClassement{};  // rank -> player
    std::array<int, 51> RangJoueur{};       // player -> rank
    // Swiss: how many opponents short of three a player is for the Solkoff
    // cuts (0 to 3); a cut leaving out more opponents than he had has no value.
    std::array<int, 51> AdversairesManquants{};
};

// A round without a game for one player of a series (the file "Absences").
enum class GenreAbsence : char {
    Abandon = 'A',  // withdrawn from `ronde` on (from round 1 in an all-play-all series)
    Absent = 'R',   // absent for round `ronde`
    Exempt = 'E',   // exempt in round `ronde`: the players present were odd in number
    Forfait = 'F',  // lost round `ronde` by forfeit, absent or withdrawn then
};
struct AbsenceJoueur {
    GenreAbsence genre = GenreAbsence::Absent;
    int serie = 0, joueur = 0, ronde = 0;
    bool operator==(const AbsenceJoueur&) const = default;
};

struct ModulePartage : TablesClassement {
    // --- Tournament and screen ------------------------------------------------
    std::string NomTournoi;              // at most 30 characters, name of its folder
    float EchelleVerticale = 0;          // 0 until the home window has loaded
    double EchelleHorizontale = 0;

    // --- Names of the series (items 1 to 15, 0 unused) -------------------------
    std::array<std::string, 16> NomsSeries{};
    std::optional<int> SchemaNomsSeries;  // 0 to 4; empty at start
    int IndexTournoiListe = -1;

    // --- Scratch counts shared by several windows -----------------------------
    int NombreFichiers = 0;
    int NumeroSuivant = 0;
    int Reponse = 0;                      // last message box answer (1, 2, 6, 7)

    // --- Home window's own module-wide state -----------------------------------
    bool DossierExiste = false;
    std::string NomTrenteCaracteres;

    // --- Players, series and results ------------------------------------------
    // Items 1 to 1000 (0 unused): name, club, CP per numbered player, licence
    // 500 items further on, item 500 the series-size code of a saved composition.
    std::array<Valeur, 1001> TableJoueurs{};
    // Series 0 to 12, player 0 to 50, opponent 0 to 50: the result text.
    TableDesResultats TableResultats{};
    // Rows 0 to 100, columns 0 to 35 of the composition grid.
    Table2<std::string, 101, 36> TableComposition{};
    // Series 0 to 12, place 0 to 50.
    Table2<std::string, 13, 51> NomsJoueurs{};
    Table2<std::string, 13, 51> ClubsJoueurs{};
    Table2<std::string, 13, 51> CpJoueurs{};

    int TailleSerie = 0;
    int TailleSerieChoisie = 0;
    int NombreSeries = 0;
    int SerieSuisse = 0;
    int NombreJoueursSuisse = 0;
    int SerieCourante = 0;
    int NombreJoueurs = 0;
    int FormeAppelante = 0;
    // Set by the registration window's return: the home window, as it loads,
    // selects the tournament of NomTournoi again, by its name, and its scheme.
    bool RetrouverTournoiAccueil = false;
    double RondesPrevues = 0;
    bool TournoiSuisse = false;
    bool TirageIntegral = false;
    bool SuisseReglementaire = false;
    bool NumerotationManuelle = false;
    bool CompositionValidee = false;

    // Working tables of the CP order (index 0 to 200).
    std::array<std::string, 201> FichiersJoueurs{};
    std::array<double, 201> CpFichiers{};
    // Sorted players, place k the k-th in CP order (0 to 200).
    std::array<std::string, 201> RangsTries{}, NomsTries{}, ClubsTries{}, CpTries{},
        LicencesTriees{}, DebutNom{};
    // For a number n (1 to 160), the place of the player who receives it.
    std::array<int, 161> JoueurParNumero{};

    // --- Registration window ---------------------------------------------------
    // The entry fields as their change handling keeps them.
    std::string SaisieNom, SaisieClub, SaisieLicence;
    double SaisieCp = 0;
    int IndexLicencieChoisi = -1;         // selected line of the licensee list
    int ColonneExport = 0;                // standings workbook column of the Swiss series
    // The tournament whose tables are in memory ("" none): opening another one
    // starts from empty tables.
    std::string TournoiEnMemoire;

    // --- Player cards: kept for the whole run, across loads of the window -------
    std::array<std::string, 6> ChampsCarte{};     // slots 1 to 5: name, club, CP, licence, title
    std::array<std::string, 16> CartesFeuille{};  // 1-5 top card, 6-10 bottom card, 11-15 spare top
    int CartesSurFeuille = 0;                     // cards printed on the open sheet, 0 or 1
    int ModeBordure = 0;                          // 0 not asked yet, 1 with border strips, 2 without
    bool SecondPassage = false;                   // the back of a sheet is being printed

    // --- Composition window -----------------------------------------------------
    // Row and column counts of the grid of the window shown.
    int NombreLignesGrille = 0;
    int NombreColonnesGrille = 0;
    // Sorted players before the series being numbered; in the Swiss hand-over,
    // items of TableJoueurs before the Swiss series.
    int DecalageSerie = 0;
    int FormeAppelantePrecedente = 0;
    // For each place (1 to 160), the player (by CP order) shown there: the
    // registration rank as composed, the typed order of a manual numbering.
    std::array<int, 161> NumerosJoueurs{};
    // The grid cell being typed into by hand, the last key typed
    // and the digits typed so far.
    int LigneSaisie = 0;
    int ColonneSaisie = 0;
    int DerniereTouche = AucuneTouche;
    std::string Tampon7;

    // --- Round-table window -------------------------------------------------------
    // Items of TableJoueurs before the series shown.
    int DecalageAffichage = 0;
    // Manual result entry (no automatic complement), for the whole run; the
    // Swiss window shares it.
    bool ResultatsManuels = false;
    // The last click outside the result columns, and the round shape it read.
    int LigneCliquee = 0;
    int PlanchesParRonde = 0;
    int LignesParRonde = 0;
    // TableResultats holds results that "Résultats" lacks (its last rewrite
    // failed or was refused): reading the file back would lose them.
    bool ResultatsNonEnregistres = false;
    // The withdrawals, absences and exempt rounds of the tournament, as the
    // round-table or Swiss window last read or wrote them.
    std::vector<AbsenceJoueur> Absences;
    // The damaged "Absences" could not be kept aside: it stays in place, and
    // is never replaced while the tournament is open.
    bool AbsencesIntouchables = false;

    // --- Standings ---------------------------------------------------------------
    // The per-player and rank tables are TablesClassement's; each computation
    // rewrites entries 1 to n of the series shown.
    std::array<int, 51> NumeroParLigne{};   // player number shown on each grid row
    std::array<std::string, 51> CpClubParRang{};
    // Colour balance of each Swiss player, empty until the Swiss window computes it.
    std::array<std::optional<int>, 51> EcartCouleurs{};
    // CP counted for an unrated opponent; empty until the Swiss window sets it.
    std::optional<double> CpParDefaut;
    int RondesJouees = 0;
    int JoueurFictif = 0;    // 1 when the series shown is an odd Swiss series
    int DecalageSuisse = 0;  // players of TableJoueurs before the Swiss series
    bool VictoireATroisPoints = false;
    bool DepartageFinalSuisse = false;
    int AfficherClub = 0;    // 1: the club instead of the CP
    int ModeEntetes = 0;     // 2: cross-table headings show player numbers
    std::string TitreSerie, SousTitreSerie;
    std::array<double, 51> OrdreDepartage{};  // manual tie-break, player per rank row

    // --- Swiss window ------------------------------------------------------------
    std::array<int, 51> NombreBlancs{}, NombreNoirs{};
    // By player: rank in the last pre-ranking, rank in the standings of the pairing.
    std::array<int, 51> RangSuisse{}, RangAppariement{};
    // By grid column: the sums of the result columns or counts of the opponent columns.
    std::array<double, 51> SommeColonne{};
    int RondeCourante = 0;
    int ColonneRondeSuivante = 0;
    int ColonneDerniereRonde = 0;
    int JoueurChoisi = 0, AdversaireChoisi = 0;  // the last pair made (0: none)
    double MeilleurTotal = -1;                   // the selection in progress of a ranking

    // --- Web pages window ---------------------------------------------------------
    int PortPartage = 8080;  // the port the pages are shared on
    std::string AdressePartage;  // the address the organiser chose for it, "" none
    // TableResultats and Absences hold the tournament's results and marks (read
    // from its files, or emptied with them): the pages may be made from them.
    bool ResultatsLus = false;
    bool AbsencesLues = false;
    // The pages lack a change since their last rewrite that succeeded, and the
    // organiser has been told of it.
    bool PagesEnRetard = false;
    bool RetardPagesSignale = false;
    int IndiceMeilleur = 0;
};
