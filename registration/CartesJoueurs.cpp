#include "registration/CartesJoueurs.h"

#include <cmath>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "sheets/Impression.h"
#include "sheets/RessourcesParDefaut.h"

namespace {

constexpr Couleur JauneNomTournoi = 0xFFFF01;

}  // namespace

std::string TitreDuBouton(int bouton) {
    switch (bouton) {
        case 9: return "Maître Fédéral";
        case 10: return "Maître National";
        case 11: return "Grand Maître National";
        case 12: return "Maître FMJD  ( Cand. M.I )";
        case 13: return "Maître International";
        case 14: return "Grand Maître International";
        default: return "";
    }
}

CartesJoueurs::CartesJoueurs(ModulePartage& m, Services& svc, ControlesCartes c)
    : m_(m), svc_(svc), c_(std::move(c)), bande_(BandeBordure()), logo_(LogoParDefaut()) {}

void CartesJoueurs::Command8_Click() {
    if (m_.ModeBordure == 0) {
        c_.Command16.Visible = true;
        c_.Command21.Visible = true;
        m_.ModeBordure = 1;
        return;
    }
    DemanderCarte();
}

void CartesJoueurs::Command16_Click() {
    m_.ModeBordure = 1;
    c_.Command16.Visible = false;
    c_.Command21.Visible = false;
    DemanderCarte();
}

void CartesJoueurs::Command21_Click() {
    m_.ModeBordure = 2;
    c_.Command16.Visible = false;
    c_.Command21.Visible = false;
    DemanderCarte();
}

void CartesJoueurs::Titre_Click(int bouton) {
    m_.ChampsCarte[5] = TitreDuBouton(bouton);
    c_.Frame2.Visible = false;
    if (c_.ImprimerIndication) c_.ImprimerIndication();
    ImprimerCarteJoueur();
}

void CartesJoueurs::Command19_Click() {
    m_.SecondPassage = true;
    for (int i = 1; i <= 5; ++i) m_.CartesFeuille[static_cast<std::size_t>(10 + i)] = m_.CartesFeuille[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 5; ++i) m_.ChampsCarte[static_cast<std::size_t>(i)] = m_.CartesFeuille[static_cast<std::size_t>(5 + i)];
    ImprimerCarteJoueur();
    for (int i = 1; i <= 5; ++i) m_.ChampsCarte[static_cast<std::size_t>(i)] = m_.CartesFeuille[static_cast<std::size_t>(10 + i)];
    ImprimerCarteJoueur();
    m_.SecondPassage = false;
    c_.Frame3.Visible = false;
    if (c_.ImprimerIndication) c_.ImprimerIndication();
}

void CartesJoueurs::Command20_Click() {
    m_.SecondPassage = false;
    c_.Frame3.Visible = false;
    if (c_.ImprimerIndication) c_.ImprimerIndication();
}

void CartesJoueurs::DemanderCarte() {
    m_.ChampsCarte[1] = c_.Text1.Text();
    m_.ChampsCarte[2] = c_.Text2.Text();
    m_.ChampsCarte[3] = c_.Text3.Text();
    m_.ChampsCarte[4] = c_.Text10.Text();
    m_.ChampsCarte[5].clear();
    // A name of blanks only would print a card with no name on it.
    if (SansBlancs(m_.ChampsCarte[1]).empty()) return;
    if (ValeurNumerique(m_.ChampsCarte[3]) > 2000) {
        c_.Frame2.Visible = true;
        return;
    }
    ImprimerCarteJoueur();
}

void CartesJoueurs::ImprimerCarteJoueur() {
    ModulePartage& m = m_;
    // Another sheet printed meanwhile ends this one: the next card then
    // starts a fresh sheet.
    CommencerImpression(svc_, NomFichesJoueurs, m.NomTournoi, [&m] { m.CartesSurFeuille = 0; });
    Imprimante& p = svc_.Printer();

    if (m.ModeBordure == 1 && !m.SecondPassage) {
        p.PaintPicture(bande_, 0, 0);
        p.PaintPicture(bande_, 11250, 0);
    }
    if (auto logo = LireImageBmp(TrouverSansCasse(DossierProgramme(), "logo.Bmp"))) logo_ = std::move(*logo);
    p.PaintPicture(logo_, 790, 4500);
    p.PaintPicture(logo_, 790, 12900);

    const float x = 7400.0f + (30.0f - static_cast<float>(NombreCaracteres(m.NomTournoi))) * 60.0f;
    p.CurrentY = 4900;
    p.CurrentX = x;
    p.SetFontSize(12);
    p.SetFontBold(true);
    p.ForeColor = JauneNomTournoi;
    p.Print(m.NomTournoi);
    p.CurrentY = 13300;
    p.CurrentX = x;
    p.Print(m.NomTournoi);
    p.ForeColor = 0;

    if (m.CartesSurFeuille == 0) {
        p.CurrentY = 4600;
        for (int i = 1; i <= 5; ++i) m.CartesFeuille[static_cast<std::size_t>(i)] = m.ChampsCarte[static_cast<std::size_t>(i)];
        c_.Command8.Caption = "Choisissez un second joueur";
    } else {
        p.CurrentY = 13000;
        for (int i = 1; i <= 5; ++i) m.CartesFeuille[static_cast<std::size_t>(5 + i)] = m.ChampsCarte[static_cast<std::size_t>(i)];
        c_.Command8.Caption = "Imprimer la fiche du joueur";
    }
    const std::string& nom = m.ChampsCarte[1];
    const std::string& titre = m.ChampsCarte[5];

    p.SetFontSize(12);
    p.Print();
    if (titre.empty()) p.Print();
    p.SetFontBold(true);
    p.SetFontSize(32);
    p.Print();

    // The name centred on 39 columns of 32 points, a long one on 42 of 28.
    const auto n = static_cast<double>(NombreCaracteres(nom));
    int colonne = static_cast<int>(std::floor((39 - n) / 2));
    if (n > 24) {
        p.SetFontSize(28);
        colonne = static_cast<int>(std::floor((42 - n) / 2));
    }
    p.Tab(colonne);
    p.Print(nom);

    p.SetFontSize(10);
    p.Print();
    p.SetFontSize(32);
    p.Tab(colonne + 1);
    p.SetFontSize(21);
    p.Print(titre);
    if (!titre.empty()) p.Print();

    p.Tab(11);
    p.Ecrire(m.ChampsCarte[2]);
    p.Tab(40);
    p.Ecrire("CP = ");
    p.Ecrire(m.ChampsCarte[3]);
    p.Print();

    ++m.CartesSurFeuille;
    if (m.CartesSurFeuille == 2) {
        const bool imprimee = TerminerImpression(svc_);
        m.CartesSurFeuille = 0;
        // The back is offered only for a sheet that came out.
        if (imprimee) c_.Frame3.Visible = true;
        return;
    }
    p.SetFontSize(12);
    p.CurrentY = 8250;
    p.Tab(6);
    for (int i = 0; i < 6; ++i) p.Ecrire("-");
    p.Print();
}

void ImprimerFeuilleEnAttente(ModulePartage& m, Services& svc) {
    if (svc.Printer().DocumentOuvert() && svc.Printer().DocumentCourant().nom == NomFichesJoueurs)
        // A failure is told to the organiser; nothing else depends on it.
        static_cast<void>(TerminerImpressionEnAttente(svc));
    m.CartesSurFeuille = 0;
}
