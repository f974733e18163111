#include "sheets/ImpressionRondes.h"

#include <algorithm>
#include <cmath>

#include "common/Dossiers.h"
#include "platform/ImageBmp.h"
#include "sheets/Impression.h"
#include "tournament/Berger.h"

namespace {

const char* const Blancs = "        BLANCS";
const char* const Resultats = " Résultats ";
const char* const Noirs = "       NOIRS";

void Logo(Imprimante& p) {
    if (auto logo = LireImageBmp(TrouverSansCasse(DossierProgramme(), "logoKW.Bmp"))) p.PaintPicture(*logo, 200, 200);
}

// Every print starts from the same type, whatever an earlier one left.
void PoliceDeDepart(Imprimante& p, const std::string& nom, float taille) {
    p.Font.Name = nom;
    p.Font.Size = taille;
    p.Font.Bold = false;
    p.Font.Italic = false;
    p.Font.Underline = false;
}

// The column where `texte` starts: `colonne`, or further left when the text
// would pass the page's right edge there (a long series name in the large
// title type). A column that the line has already passed puts the text on
// the next line, as every tab does.
int ColonneQuiTient(const Imprimante& p, int colonne, const std::string& texte) {
    const double largeur = p.LargeurColonne();
    if (largeur <= 0) return colonne;
    const int tient = static_cast<int>(std::floor((p.ScaleWidth() - p.TextWidth(texte)) / largeur)) + 1;
    return std::max(1, std::min(colonne, tient));
}

// How far (twips) Black's column, from `colonne` in the type `police`, must
// move left for the widest Black of the rows to end within the page.
double RetraitNoirs(Imprimante& p, const Police& police, const MSFlexGrid& g, int premiere, int derniere,
                    int colonne) {
    const PolicePrete pretee(p, police);
    double plusLarge = 0;
    for (int i = premiere; i <= derniere; ++i) plusLarge = std::max(plusLarge, p.TextWidth(g.TextMatrix(i, 4)));
    const double fin = (colonne - 1) * p.LargeurColonne() + plusLarge;
    return std::max(0.0, fin - p.ScaleWidth());
}

// `colonne` moved left by `retrait` twips in the type in use, yet kept
// right of column `auMoins`.
int Retiree(const Imprimante& p, int colonne, double retrait, int auMoins) {
    const double largeur = p.LargeurColonne();
    if (largeur <= 0 || retrait <= 0) return colonne;
    return std::max(auMoins, colonne - static_cast<int>(std::ceil(retrait / largeur)));
}

struct Colonnes {
    int c0, c1, c2, c3, c4;  // 0: not printed
};

void Ligne(Imprimante& p, const MSFlexGrid& g, int ligne, const Colonnes& c) {
    if (c.c0) p.Tab(c.c0), p.Ecrire(g.TextMatrix(ligne, 0));
    p.Tab(c.c1), p.Ecrire(g.TextMatrix(ligne, 1));
    p.Tab(c.c2), p.Ecrire(g.TextMatrix(ligne, 2));
    p.Tab(c.c3), p.Ecrire(g.TextMatrix(ligne, 3));
    p.Tab(c.c4), p.Print(g.TextMatrix(ligne, 4));
}

}  // namespace

int RondesParPage(int n) {
    if (!TailleBerger(n) || n < 4) return 0;
    if (n <= 6) return n - 1;
    if (n == 8) return 5;
    if (n <= 12) return 4;
    if (n <= 18) return 3;
    return 2;
}

bool ImprimerRondeChoisie(Services& svc, const RondesAImprimer& r, const MSFlexGrid& g, int ronde) {
    const int n = r.joueurs;
    if (!TailleBerger(n) || ronde < 1 || ronde > NombreRondesBerger(n)) return false;
    const int planches = PlanchesParRondeBerger(n);
    const bool paysage = planches <= 6;
    CommencerImpression(svc, "Ronde " + std::to_string(ronde), r.nomTournoi);
    Imprimante& p = svc.Printer();
    p.SetOrientation(paysage ? OrientationPaysage : OrientationPortrait);
    Logo(p);
    PoliceDeDepart(p, "Brush Script MT", 32);
    p.Print();
    if (paysage) {
        p.Tab(10), p.Ecrire(r.nomTournoi);
        p.Tab(ColonneQuiTient(p, 45, r.libelleSerie)), p.Print(r.libelleSerie);
    } else {
        const std::string serieUnique = " \"Série unique\" ";
        p.Tab(5), p.Ecrire(r.nomTournoi);
        p.Tab(ColonneQuiTient(p, 38, serieUnique)), p.Print(serieUnique);
    }
    p.Print();
    p.Font.Name = "Arial";
    p.SetFontSize(paysage ? 18 : 16);
    p.Tab(5), p.Print(std::to_string(ronde) + (ronde == 1 ? "ère  ronde " : "ème  ronde "));
    p.Print();
    p.SetFontSize(paysage ? 16 : 12);
    p.SetFontBold(true);
    p.Print();
    Colonnes tetes = paysage ? Colonnes{0, 10, 45, 76, 0} : Colonnes{0, 5, 50, 74, 0};
    Colonnes colonnes = paysage ? Colonnes{0, 10, 52, 57, 82} : Colonnes{0, 5, 50, 55, 72};
    // A long name of Black is not cut at the page's edge: the column moves
    // left for the whole round, its head with it.
    Police planche = p.Font;
    planche.Size = paysage ? 14 : p.Font.Size;
    planche.Italic = true;
    const double retrait = RetraitNoirs(p, planche, g, LigneBerger(n, ronde, 1), LigneBerger(n, ronde, planches), colonnes.c4);
    tetes.c3 = Retiree(p, tetes.c3, retrait, tetes.c2 + 12);
    p.Tab(tetes.c1), p.Ecrire(Blancs);
    p.Tab(tetes.c2), p.Ecrire(Resultats);
    p.Tab(tetes.c3), p.Print(Noirs);
    p.Print();
    p.Font = planche;
    colonnes.c4 = Retiree(p, colonnes.c4, retrait, colonnes.c3 + 5);
    for (int b = 1; b <= planches; ++b) {
        p.Print();
        Ligne(p, g, LigneBerger(n, ronde, b), colonnes);
        p.Print();
    }
    p.Font.Italic = false;
    return TerminerImpression(svc);
}

bool ImprimerToutesLesRondes(Services& svc, const RondesAImprimer& r, const MSFlexGrid& g) {
    const int n = r.joueurs;
    const int parPage = RondesParPage(n);
    if (parPage == 0) return false;
    const int lignesParRonde = PlanchesParRondeBerger(n) + 1;
    const int rondes = NombreRondesBerger(n);
    const int pages = (rondes + parPage - 1) / parPage;
    const int derniereLigne = LignesGrilleBerger(n) - 1;

    CommencerImpression(svc, "Toutes les rondes", r.nomTournoi);
    Imprimante& p = svc.Printer();
    p.SetOrientation(OrientationPortrait);
    PoliceDeDepart(p, "Arial", 10);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) p.NewPage();
        const int premiere = (page - 1) * parPage * lignesParRonde + 1;
        const int derniere = page == pages ? derniereLigne : page * parPage * lignesParRonde;
        Logo(p);
        p.Print();
        p.SetFontSize(14);
        p.Print();
        p.Tab(25), p.Print(r.nomTournoi + "   << Résultats >>  ");
        p.Print();
        p.Tab(35), p.Print(r.libelleSerie);
        p.Print();
        p.SetFontSize(10);
        p.SetFontBold(true);
        p.Print();
        Police ligne = p.Font;
        ligne.Bold = false;
        // As on the chosen round: Black's column moves left for a long name.
        const double retrait = RetraitNoirs(p, ligne, g, premiere, derniere, 90);
        p.Tab(30), p.Ecrire(Blancs);
        p.Tab(65), p.Ecrire(Resultats);
        p.Tab(Retiree(p, 90, retrait, 80)), p.Print(Noirs);
        p.Print();
        p.SetFontBold(false);
        const Colonnes colonnes{5, 30, 70, 76, Retiree(p, 90, retrait, 81)};
        for (int i = premiere; i <= derniere; ++i) {
            Ligne(p, g, i, colonnes);
            p.Print();
        }
    }
    return TerminerImpression(svc);
}
