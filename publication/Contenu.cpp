/*
 * Draws from the shared module what is published of a tournament: its series, their games round by
 * round and their standings. SeriesPubliees makes the SeriePubliee descriptions that the other
 * functions take. The games are read without touching the module, but the standings are computed
 * in the module itself, so ClasserPourPublication works under an EtatRemis that puts the changed
 * state back.
 */
#include "publication/Contenu.h"

#include <algorithm>
#include <functional>

#include "common/Indice.h"
#include "common/Texte.h"
#include "tournament/Berger.h"
#include "tournament/CalculClassement.h"
#include "tournament/TextesClassement.h"

namespace {

std::string Item(const ModulePartage& m, int k) { return k >= 1 && k <= 1000 ? m.TableJoueurs[Ix(k)].EnTexte() : ""; }

// The result in row i, column j of series s; indices outside the table give an empty text.
std::string Resultat(const ModulePartage& m, int s, int i, int j) {
    if (s < 0 || s > 12 || i < 0 || i > 50 || j < 0 || j > 50) return "";
    return SansBlancs(m.TableResultats[Ix(s)][Ix(i)][Ix(j)]);
}

// What a computation of the standings changes in the shared module, put back
// when it ends: the windows' state stays as it was. (A copy of the whole
// module, results and composition included, would cost more than the page.)
class EtatRemis {
public:
    // Must be built before the first change. Only the TablesClassement part of the module is
    // copied, with six separate fields.
    explicit EtatRemis(ModulePartage& m)
        : m_(m), tables_(m), serie_(m.SerieCourante), decalageSuisse_(m.DecalageSuisse), taille_(m.TailleSerie),
          fictif_(m.JoueurFictif), rondesJouees_(m.RondesJouees), club_(m.AfficherClub) {}
    // As a destructor, it also puts the state back when an exception leaves the computation.
    ~EtatRemis() {
        static_cast<TablesClassement&>(m_) = tables_;
        m_.SerieCourante = serie_;
        m_.DecalageSuisse = decalageSuisse_;
        m_.TailleSerie = taille_;
        m_.JoueurFictif = fictif_;
        m_.RondesJouees = rondesJouees_;
        m_.AfficherClub = club_;
    }
    // A copy would write the old state back a second time, at its own end.
    EtatRemis(const EtatRemis&) = delete;
    EtatRemis& operator=(const EtatRemis&) = delete;

private:
    ModulePartage& m_;
    const TablesClassement tables_;
    const int serie_, decalageSuisse_, taille_, fictif_, rondesJouees_, club_;
};

// The tables set as the standings window sets them to show series s.
void MontrerSerie(ModulePartage& m, const SeriePubliee& serie) {
    m.SerieCourante = serie.serie;
    if (serie.genre == GenreSerie::Suisse) {
        // With a chosen size of 8, series 3 starts after 16 players.
        m.DecalageSuisse = std::max(0, (serie.serie - 1) * m.TailleSerieChoisie);
        m.TailleSerie = m.NombreJoueursSuisse;
    } else {
        m.TailleSerie = m.TailleSerieChoisie;
    }
}

}  // namespace

std::vector<SeriePubliee> SeriesPubliees(const ModulePartage& m) {
    std::vector<SeriePubliee> series;
    if (m.TailleSerieChoisie == CodeSerieUnique) {
        series.push_back({1, GenreSerie::Unique, "Série unique", TailleTableSerieUnique(m.NombreJoueurs), 0});
        return series;
    }
    // Bounded to the 12 series handled here; a count of zero or less gives an empty list.
    const int nombre = std::clamp(m.NombreSeries, 0, 12);
    for (int s = 1; s <= nombre; ++s) {
        SeriePubliee serie;
        serie.serie = s;
        serie.genre = GenreDeSerie(m, s);
        serie.nom = nombre == 1 ? "Série unique" : SansBlancs(m.NomsSeries[Ix(s)]);
        if (serie.nom.empty()) serie.nom = "Série " + std::to_string(s);
        if (serie.genre == GenreSerie::Suisse) {
            // An odd number of players is rounded up: 7 give a table of 8.
            serie.taille = m.NombreJoueursSuisse + (m.NombreJoueursSuisse % 2 != 0 ? 1 : 0);
        } else {
            serie.taille = m.TailleSerieChoisie;
            // A player takes three entries of the players' table: with 8 per series, series 2 is
            // shifted by 24 and its first player is read at 25.
            serie.decalage = (s - 1) * 3 * m.TailleSerieChoisie;
        }
        series.push_back(serie);
    }
    return series;
}

int ParcourirRondes(const ModulePartage& m, const SeriePubliee& serie,
                    const std::function<void(const PartiePubliee&)>& suivante) {
    // A Swiss series has no Berger table: `suivante` is not called.
    if (serie.genre == GenreSerie::Suisse) return 0;
    const std::vector<PartieBerger> table = TableBerger(serie.taille);
    // Each name read once, not once per game.
    std::vector<std::string> noms(static_cast<std::size_t>(std::max(serie.taille, 0)) + 1);
    for (int p = 1; p <= serie.taille; ++p) noms[Ix(p)] = SansBlancs(Item(m, serie.decalage + 3 * p - 2));
    // Returns a reference, so a number out of range needs an empty string that outlives the call.
    const auto nom = [&noms](int p) -> const std::string& {
        static const std::string aucun;
        return p >= 1 && Ix(p) < noms.size() ? noms[Ix(p)] : aucun;
    };
    // One game filled in turn: its texts keep their room from one to the next.
    PartiePubliee partie;
    for (const PartieBerger& p : table) {
        partie.ronde = p.ronde;
        partie.planche = p.planche;
        partie.blancs = p.blancs;
        partie.noirs = p.noirs;
        partie.nomBlancs = nom(p.blancs);
        partie.nomNoirs = nom(p.noirs);
        partie.resultatBlancs = Resultat(m, serie.serie, p.blancs, p.noirs);
        // The same game seen from the other side: row and column change places.
        partie.resultatNoirs = Resultat(m, serie.serie, p.noirs, p.blancs);
        // The next game overwrites `partie`: a callback that keeps it must copy it, as
        // RondesPubliees does.
        suivante(partie);
    }
    return static_cast<int>(table.size());
}

std::vector<PartiePubliee> RondesPubliees(const ModulePartage& m, const SeriePubliee& serie) {
    std::vector<PartiePubliee> parties;
    ParcourirRondes(m, serie, [&parties](const PartiePubliee& p) { parties.push_back(p); });
    return parties;
}

ClassementPublie ClasserPourPublication(ModulePartage& c, const SeriePubliee& serie) {
    // Declared before MontrerSerie changes anything; it restores the module on return, once the
    // lines hold their own texts.
    const EtatRemis remis(c);
    MontrerSerie(c, serie);
    const SerieClassee se = CalculerClassement(c);

    ClassementPublie classement;
    classement.enteteDepartage = SansBlancs(EnteteDepartage(c, se));
    classement.rondesJouees = TexteRondesJouees(c);
    // The fictitious player is numbered just after the real ones, 8 for 7 players; 0 matches no
    // line, since p is at least 1.
    const int fictif = c.JoueurFictif == 1 ? c.NombreJoueursSuisse + 1 : 0;
    for (int rang = 1; rang <= se.n; ++rang) {
        const int p = c.OrdreClassement[Ix(rang)];
        // A skipped entry still uses up its rank, so the ranks published after it do not move up.
        if (p < 1 || p > 50) continue;
        LigneClassementPubliee ligne;
        ligne.rang = SansBlancs(LibelleRang(rang));
        ligne.numero = SansBlancs(TexteNumeroJoueur(p));
        // TexteCpOuClub gives one or the other according to this flag, so it is set before each
        // call; `remis` restores it at the end.
        c.AfficherClub = 0;
        ligne.cp = SansBlancs(TexteCpOuClub(c, se, p));
        c.AfficherClub = 1;
        ligne.club = SansBlancs(TexteCpOuClub(c, se, p));
        ligne.nom = SansBlancs(TexteNomJoueur(c, se, p));
        // Replaces the texts just read for this number, which belongs to no real player.
        if (p == fictif) {
            ligne.nom = SansBlancs(NomJoueurFictif);
            ligne.cp = SansBlancs(CpJoueurFictif);
            ligne.club.clear();
        }
        ligne.total = SansBlancs(TexteTotal(c, p));
        ligne.departage = SansBlancs(TexteDepartage(c, se, p));
        classement.lignes.push_back(std::move(ligne));
    }
    return classement;
}
