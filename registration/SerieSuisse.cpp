/*
 * Numbers the players of a tournament played as one Swiss series and sets the shared plan to that
 * single series. When the composition code is already CodeSuisseIntegral, names and clubs are
 * copied back from TableJoueurs and nothing is asked. Otherwise TrierParCp fills the sorted
 * arrays, Numeroter spreads them over the tables in CP order, and a Yes to the question overwrites
 * those rows with a draw. The plan fields are set once EcrireMemoires has succeeded.
 */
#include "registration/SerieSuisse.h"

#include <string>

#include "common/Texte.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"

namespace {

constexpr int PlacesSuisses = 50;

// Number n goes to the player at CP place `place` (0: nobody, the row stays empty).
void Numeroter(ModulePartage& m, int n, int place) {
    const auto p = static_cast<std::size_t>(place);
    const std::string nom = place > 0 ? m.NomsTries[p] : "", club = place > 0 ? m.ClubsTries[p] : "",
                      cp = place > 0 ? m.CpTries[p] : "";
    // A player takes three consecutive items ending at 3n: number 1 fills items 1 to 3, number 50
    // fills 148 to 150.
    const auto i = static_cast<std::size_t>(3 * n);
    m.TableJoueurs[i - 2] = Valeur::DeTexte(nom);
    m.TableJoueurs[i - 1] = Valeur::DeTexte(club);
    m.TableJoueurs[i] = Valeur::DeTexte(cp);
    auto& ligne = m.TableComposition[static_cast<std::size_t>(n)];
    ligne[0] = std::to_string(n);
    ligne[1] = nom;
    ligne[2] = club;
    // The blank in front is added here alone, so an empty row holds one blank in this column and
    // not an empty text.
    ligne[3] = " " + cp;
    m.NomsJoueurs[1][static_cast<std::size_t>(n)] = nom;
    m.ClubsJoueurs[1][static_cast<std::size_t>(n)] = club;
}

// The sorted arrays from the player files; false when a file cannot be read.
bool TrierParCp(ModulePartage& m, const std::vector<Inscrit>& inscrits) {
    // All records are checked before anything is written: one missing record leaves the sorted
    // arrays as they were.
    for (const Inscrit& i : inscrits)
        if (!i.fiche) return false;
    const std::vector<int> ordre = OrdreCpDesInscrits(m, inscrits);
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const FicheJoueur fiche = FicheAffichee(*inscrits[static_cast<std::size_t>(ordre[k])].fiche);
        // Places count from 1, so entry 0 is not written; entries past the last player keep their
        // old content and must not be read.
        const auto place = static_cast<std::size_t>(k + 1);
        m.NomsTries[place] = fiche.NomPrenom.EnTexte();
        m.ClubsTries[place] = fiche.Club.EnTexte();
        m.CpTries[place] = fiche.Cp.EnTexte();
    }
    return true;
}

// JoueurParNumero(1..n): a random permutation of the CP places 1 to n.
void TirerAuSort(ModulePartage& m, Services& svc, int n) {
    // Seeded once from the clock: the generator then runs on, so two draws
    // within one clock reading still differ.
    svc.Randomize(static_cast<unsigned>(svc.Timer() * 1000.0));
    std::vector<bool> donne(static_cast<std::size_t>(n) + 1, false);
    for (int place = 1; place <= n; ++place) m.JoueurParNumero[static_cast<std::size_t>(place)] = 0;
    for (int numero = 1; numero <= n; ++numero) {
        int tire;
        // Draws again until the place is free. With n = 4, a value of 0.6 gives int(2.4) + 1 = 3,
        // rejected if 3 is already given. One place is still free for each number, so the loop can
        // end; the test on n comes first and keeps the index inside donne.
        do {
            tire = static_cast<int>(n * svc.Rnd()) + 1;
        } while (tire > n || donne[static_cast<std::size_t>(tire)]);
        donne[static_cast<std::size_t>(tire)] = true;
        m.JoueurParNumero[static_cast<std::size_t>(numero)] = tire;
    }
}

}  // namespace

void PreparerSerieSuisse(ModulePartage& m, Services& svc) {
    int n = 0;
    if (CodeComposition(m) == CodeSuisseIntegral) {
        for (std::size_t k = 1; k <= PlacesSuisses; ++k) {
            m.NomsJoueurs[1][k] = m.TableJoueurs[3 * k - 2].EnTexte();
            m.ClubsJoueurs[1][k] = m.TableJoueurs[3 * k - 1].EnTexte();
        }
        m.TournoiSuisse = true;
        n = static_cast<int>(IndexDesInscrits(m.NomTournoi).size());
    } else {
        const std::vector<Inscrit> inscrits = LireFichesInscrits(m.NomTournoi, PlacesSuisses);
        n = static_cast<int>(inscrits.size());
        if (!TrierParCp(m, inscrits)) return;
        // Numbers above n get place 0, which blanks rows left by a larger field.
        for (int numero = 1; numero <= PlacesSuisses; ++numero) Numeroter(m, numero, numero <= n ? numero : 0);
        m.Reponse = 0;
        m.Reponse = svc.MsgBox(
            TeteAttention(42, " ! ") + "\r\rPour la première ronde, lesjoueurs sont classés "
            "par ordre de CP décroissant.\r\rPréférez  vous un tirage au sort intégral ?",
            Msg::YesNo + Msg::Exclamation);
        m.TirageIntegral = m.Reponse == Msg::Yes;
        if (m.TirageIntegral) {
            TirerAuSort(m, svc, n);
            for (int numero = 1; numero <= PlacesSuisses; ++numero)
                Numeroter(m, numero, numero <= n ? m.JoueurParNumero[static_cast<std::size_t>(numero)] : 0);
        }
    }
    // A failed write leaves the tables filled but the series count and sizes below unchanged.
    if (!EcrireMemoires(m, Valeur::DeNombre(100))) return;
    m.NombreSeries = 1;
    m.SerieSuisse = 1;
    m.NombreJoueurs = n;
    m.NombreJoueursSuisse = n;
    m.TailleSerie = n;
}
