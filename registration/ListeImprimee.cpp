#include "registration/ListeImprimee.h"

#include "common/Texte.h"
#include "registration/Classement.h"
#include "registration/Inscrits.h"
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

    std::vector<std::string> index = IndexDesInscrits(m.NomTournoi);
    if (index.size() > static_cast<std::size_t>(MaxInscrits)) index.resize(MaxInscrits);
    const int n = static_cast<int>(index.size());
    for (int i = 0; i < n; ++i) {
        const auto fiche = LireFicheJoueur(CheminFicheJoueur(m.NomTournoi, index[static_cast<std::size_t>(i)]));
        m.FichiersJoueurs[static_cast<std::size_t>(i)] = fiche ? fiche->NomPrenom.EnTexte() : "";
        m.CpFichiers[static_cast<std::size_t>(i)] = fiche ? fiche->Cp.EnNombre() : 0;
    }

    const std::vector<int> ordre = OrdreCp(m, n);
    for (int k = 1; k <= n; ++k) {
        const auto choisi = static_cast<std::size_t>(ordre[static_cast<std::size_t>(k - 1)]);
        // Read again by its own file name, not by the name it holds: a file
        // whose content names another player still gives its own row.
        FicheJoueur fiche = LireFicheJoueur(CheminFicheJoueur(m.NomTournoi, index[choisi])).value_or(FicheJoueur{});
        if (fiche.Club.EnTexte().empty()) fiche.Club = Valeur::DeTexte("Joueur isolé ");
        if (fiche.Cp.EnNombre() == 0) fiche.Cp = Valeur::DeTexte("  NC ");
        if (fiche.NumeroLicence.EnNombre() == 0) fiche.NumeroLicence = Valeur::DeTexte("  NC ");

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
        m.FichiersJoueurs[choisi].clear();
    }
    TerminerImpression(svc);
}
