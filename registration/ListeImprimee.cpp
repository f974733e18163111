/*
 * Sends a heading block and then one numbered row per registered player to the printer that svc
 * hands out. The player records are read after the heading has gone out, and OrdreCpDesInscrits
 * gives the row order as indices into them. Each record passes through FicheAffichee before its
 * fields are printed, and printing a row also empties that player's entry in m.FichiersJoueurs.
 */
#include "registration/ListeImprimee.h"

#include "common/Texte.h"
#include "tournament/Classement.h"
#include "tournament/Inscrits.h"
#include "sheets/Impression.h"

namespace {

// A value as read: a number stored bare prints as a number, a text as it is.
void EcrireValeur(Imprimante& p, const Valeur& v) {
    if (v.genre == Valeur::Genre::Nombre) p.EcrireNombre(v.nombre);
    else p.Ecrire(v.EnTexte());
}

}  // namespace

void ImprimerListeInscrits(ModulePartage& m, Services& svc) {
    CommencerImpression(svc, NomListeImprimee, m.NomTournoi);
    Imprimante& p = svc.Printer();

    p.Print();
    p.SetFontSize(14);
    p.Print();
    p.Tab(18);
    p.Print(m.NomTournoi + "  <<  Liste des inscrits >> ");
    p.Print();
    p.Print();
    p.SetFontSize(10);
    p.SetFontBold(true);
    p.Tab(16);
    p.Ecrire("  N° ");
    p.Tab(25);
    p.Ecrire("  Nom et prénom ");
    p.Tab(58);
    p.Ecrire(" Club ");
    p.Tab(86);
    p.Ecrire(" CP ");
    p.Tab(93);
    p.Ecrire("  N° de Licence");
    p.Print();
    p.Print();
    p.Print();
    p.SetFontBold(false);

    const std::vector<Inscrit> inscrits = LireFichesInscrits(m.NomTournoi);
    const int n = static_cast<int>(inscrits.size());
    const std::vector<int> ordre = OrdreCpDesInscrits(m, inscrits);
    for (int k = 1; k <= n; ++k) {
        // ordre counts from 0 while k is the number printed, so row 1 takes ordre[0].
        const auto choisi = static_cast<std::size_t>(ordre[static_cast<std::size_t>(k - 1)]);
        // An entry without a record falls back to a default one, so it still gets a numbered row.
        const FicheJoueur fiche = FicheAffichee(inscrits[choisi].fiche.value_or(FicheJoueur{}));

        p.SetFontSize(10);
        p.SetFontBold(false);
        p.Tab(18);
        p.EcrireNombre(k);
        p.Tab(28);
        p.Ecrire(Gauche(fiche.NomPrenom.EnTexte(), 25));
        p.Tab(63);
        p.Ecrire(Gauche(fiche.Club.EnTexte(), 25));
        p.Tab(92);
        EcrireValeur(p, fiche.Cp);
        p.Tab(106);
        EcrireValeur(p, fiche.NumeroLicence);
        p.Print();
        // The index is the player's position in inscrits, not the row number k.
        m.FichiersJoueurs[choisi].clear();
    }
    // A failure is told to the organiser; nothing else depends on it.
    static_cast<void>(TerminerImpression(svc));
}
