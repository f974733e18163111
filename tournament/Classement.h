#pragma once
// The ranking of the registered players by CP: every player file renumbered
// with its place, the list lines of the registration window, the document
// "LISTE des INSCRITS.Doc" and the player table read again.
#include <optional>
#include <string>
#include <vector>

#include "common/Document.h"
#include "common/Module.h"
#include "tournament/Inscrits.h"

// The CP order over entries 0 to n-1 of CpFichiers: each time the highest
// value not yet placed, the first entry in index order on a tie (so unrated
// players, at 0, follow every rated one). A placed entry's value becomes -10.
// Returns the entries in their order of place.
std::vector<int> OrdreCp(ModulePartage& m, int n);

struct Inscrit {
    std::string fichier;               // its file name in the tournament folder
    std::optional<FicheJoueur> fiche;  // nothing when the file cannot be read
};
// The player files of a tournament, at most `limite`, in the store's order,
// each read once under its own file name (never under a name read inside).
std::vector<Inscrit> LireFichesInscrits(const std::string& nomTournoi, std::size_t limite = MaxInscrits);
// Their CP order (indices into `inscrits`), through the working tables
// FichiersJoueurs and CpFichiers; a file that cannot be read counts unrated.
std::vector<int> OrdreCpDesInscrits(ModulePartage& m, const std::vector<Inscrit>& inscrits);
// A player as the lists show him: "Joueur isolé " without a club, "  NC "
// without a CP or a licence number.
FicheJoueur FicheAffichee(FicheJoueur fiche);

// Fields of a record of the registered-players document (73 bytes); the
// composition document shares it.
constexpr std::size_t LongueurLigneListe = 73;
std::vector<ChampEnregistrement> LigneListe(std::string numero, std::string nom, std::string club,
                                            std::string cp, std::string numLic);

struct ListeInscrits {
    std::vector<std::string> lignes;      // the lines of the list of registered players
    std::string legende;                  // the caption of its heading
    std::vector<std::string> nonRecrits;  // player files that could not be rewritten
    bool documentEcrit = true;            // false when the document could not be written
};

// Ranks the store of the open tournament and rewrites it, with the document
// (when the tournament has a "Données" folder); then reads the player table
// from "Mémoires".
ListeInscrits RafraichirListeInscrits(ModulePartage& m);
// What the organiser must be told of the ranking's writes ("" when all held).
std::string EchecDuClassement(const ListeInscrits& liste);
