#include "registration/Licencies.h"

#include <fstream>

#include "common/Cp1252.h"
#include "common/Document.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "platform/LectureXls.h"

namespace {

std::vector<ChampEnregistrement> Champs(const FicheLicencie& f) {
    return {{f.Nom, LargeurNom}, {f.Prénom, LargeurPrénom}, {f.Club, LargeurClub}, {f.CP, LargeurCP},
            {f.NumeroLicence, LargeurLicence}};
}

// A control character from a workbook would break a line of the list, or,
// as a zero, make its record read as the end of the cache.
std::string SansControles(std::string texte) {
    for (char& c : texte)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F) c = ' ';
    return texte;
}

// The position (from 1) of the n-th blank of a text, 0 when it has fewer.
std::size_t PositionBlanc(std::string_view texte, int n) {
    std::size_t position = 0;
    int vus = 0;
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t debut = i;
        // Step over one UTF-8 character.
        ++i;
        while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) ++i;
        ++position;
        if (texte[debut] == ' ' && ++vus == n) return position;
    }
    return 0;
}

// A field cut as the window cuts it: up to `apres` characters past its n-th
// blank; whole when it has fewer blanks or the cut falls beyond its width.
std::string Couper(const std::string& champ, std::size_t largeur, int n, std::size_t apres) {
    const std::size_t p = PositionBlanc(champ, n);
    if (p == 0 || p + apres > largeur) return champ;
    return Gauche(champ, p + apres);
}

// Cut as above, unless the cut drops a word: then the whole value, trimmed of
// its padding, with the blanks a one-word value keeps, within the width.
std::string Garder(const std::string& champ, std::size_t largeur, int n, std::size_t apres, const std::string& suite) {
    const std::string coupe = Couper(champ, largeur, n, apres);
    const std::string valeur = SansBlancsDroite(champ);
    if (NombreCaracteres(valeur) <= NombreCaracteres(coupe)) return coupe;
    return Gauche(valeur + suite, largeur);
}

// A value as typed: the list's padding blanks at both ends dropped, and each
// run of blanks inside it (the padding between surname and first name) made one.
std::string SansRembourrage(const std::string& valeur) {
    std::string net;
    for (char c : SansBlancs(valeur))
        if (c != ' ' || net.empty() || net.back() != ' ') net += c;
    return net;
}

[[nodiscard]] bool CreerSiAbsent(const std::filesystem::path& fichier) {
    std::ofstream f(fichier, std::ios::binary | std::ios::app);
    return static_cast<bool>(f);
}

}  // namespace

std::filesystem::path CacheLicencies(ListeLicencies liste) {
    return TrouverSansCasse(DossierProgramme(), liste == ListeLicencies::Nationale ? "ListNat" : "ListReg");
}

std::filesystem::path ClasseurLicencies(ListeLicencies liste) {
    return TrouverSansCasse(DossierProgramme(),
                            liste == ListeLicencies::Nationale ? "Liste Nationale.xls" : "Liste Régionale.xls");
}

int FeuilleLicencies(ListeLicencies liste) { return liste == ListeLicencies::Nationale ? 2 : 1; }
int ColonneClub(ListeLicencies liste) { return liste == ListeLicencies::Nationale ? 11 : 13; }
std::string SuffixeCompte(ListeLicencies liste) {
    return liste == ListeLicencies::Nationale ? " Inscrits " : " Inscrits   ";
}

std::string FormaterFicheLicencie(const FicheLicencie& fiche) {
    std::string octets = FormaterEnregistrement(Champs(fiche));
    octets.resize(LongueurFicheLicencie, ' ');
    return octets;
}

std::optional<FicheLicencie> LireFicheLicencie(std::string_view octets) {
    if (octets.empty() || octets[0] == '\0') return std::nullopt;
    std::string bloc(octets.substr(0, LongueurFicheLicencie));
    bloc.resize(LongueurFicheLicencie, '\0');
    // Zero bytes inside a written record (a short or damaged one) read as blanks.
    for (char& c : bloc)
        if (c == '\0') c = ' ';
    std::size_t debut = 0;
    auto champ = [&](std::size_t largeur) {
        std::string texte = DepuisCp1252(std::string_view(bloc).substr(debut, largeur));
        debut += largeur;
        return texte;
    };
    FicheLicencie f;
    f.Nom = champ(LargeurNom);
    f.Prénom = champ(LargeurPrénom);
    f.Club = champ(LargeurClub);
    f.CP = champ(LargeurCP);
    f.NumeroLicence = champ(LargeurLicence);
    return f;
}

std::string LigneCache(int numero, const FicheLicencie& fiche) {
    return std::to_string(numero) + " " + fiche.Nom + fiche.Prénom + fiche.Club;
}

std::string LigneImport(int rang, const std::string& nom, const std::string& prenom, const std::string& club) {
    return std::to_string(rang) + "  " + nom + "  " + prenom + "____  " + club;
}

std::string TexteAideListes() {
    const std::string q = "\"";
    const std::string morceaux[] = {
        "  ",
        "   Attention Les fichiers : ",
        "    " + q + " Liste Régionale.xls " + q + "  ",
        "     " + q + "Liste Nationale.xls" + q + "  ",
        "   doivent impérativement se trouver ",
        "   dans le dossier: ",
        // The program folder is a setting here: name the one in use.
        "    " + q + " " + NomUtf8(DossierProgramme()) + q + "   ",
        "\r",
        "  A défaut, vous pouvez utiliser le logiciel mais vous devrez entrer les données au clavier.",
        "\r",
    };
    std::string texte;
    for (const std::string& p : morceaux) texte += p + "\r\n";
    return texte;
}

SaisieLicencie ExtraireSaisie(const FicheLicencie& f) {
    SaisieLicencie s;
    s.nom = Garder(f.Nom, LargeurNom, 1, 1, "  ") + Garder(f.Prénom, LargeurPrénom, 1, 1, "  ");
    s.club = Garder(f.Club, LargeurClub, 4, 1, "  ");
    s.cp = Garder(f.CP, LargeurCP, 1, 1, "  ");
    s.licence = Garder(f.NumeroLicence, LargeurLicence, 1, 0, " ");
    // The cut leaves the record's padding: a club picked so would differ from
    // the same club typed, and a name would carry it into its file name.
    for (std::string* champ : {&s.nom, &s.club, &s.cp, &s.licence}) *champ = SansRembourrage(*champ);
    return s;
}

std::optional<ListeLicencies> ListeAffichee(const ControlesLicencies& c) {
    auto cyan = [](const CommandButton& b) { return b.BackColorDefini && b.BackColor == CouleurListeChoisie; };
    if (cyan(c.Command4)) return ListeLicencies::Nationale;
    if (cyan(c.Command6)) return ListeLicencies::Regionale;
    return std::nullopt;
}

void AfficherAideListes(Services& svc, const ControlesLicencies& c) {
    c.Text11.Visible = true;
    c.Text11.SetText("");
    c.Text11.SetText(TexteAideListes());
    svc.Sablier(false);
    svc.Beep();
}

namespace {

// The row being read, shown with the wait message.
void Progression(const ControlesLicencies& c, int rang) {
    std::string texte(1, ' ');
    texte += std::to_string(rang);
    texte += " joueurs";
    c.Text12.Visible = true;
    c.Text12.SetText(texte);
    c.Label5.Visible = true;
}

void ImporterListeLicencies(Services& svc, const ControlesLicencies& c, ListeLicencies liste,
                            const std::filesystem::path& cache) {
    const std::filesystem::path chemin = ClasseurLicencies(liste);
    // Licence, surname, first name, CP, club; an empty surname ends the list.
    DemandeFeuilleXls demande{FeuilleLicencies(liste), {1, 2, 3, 4, ColonneClub(liste)}, 1, MaxLicencies};
    svc.Sablier(true);
    const FeuilleXls feuille = LireFeuilleXls(chemin, demande);
    if (feuille.issue == FeuilleXls::Issue::Endommagee) {
        // The cache stays as it was: the next click tries the workbook again.
        svc.Sablier(false);
        svc.MsgBox(TeteAttention(21) + "\r\rLe classeur « " + NomUtf8(chemin.filename()) +
                       " » est endommagé : il n'a pas pu être lu.\r\rAucun joueur n'en a été enregistré. "
                       "Téléchargez de nouveau la liste, puis cliquez encore sur son bouton.",
                   Msg::OKOnly + Msg::Critical);
        AfficherAideListes(svc, c);
        return;
    }
    if (feuille.issue == FeuilleXls::Issue::Absente) {
        AfficherAideListes(svc, c);
        return;
    }
    c.List2.Clear();
    // The cache is built in memory and written whole at the end, so an import
    // that fails half-way leaves no partial cache behind.
    std::string octets;
    int r = 0;
    for (const auto& ligne : feuille.lignes) {
        ++r;
        Progression(c, r);
        FicheLicencie fiche{SansControles(ligne[1]), SansControles(ligne[2]), SansControles(ligne[4]),
                            SansControles(ligne[3]), SansControles(ligne[0])};
        c.List2.AddItem(LigneImport(r, fiche.Nom, fiche.Prénom, fiche.Club));
        octets += FormaterFicheLicencie(fiche);
    }
    // The row that ends the list is shown too, as the reading reached it.
    if (r < MaxLicencies) Progression(c, r + 1);
    const bool echec = !octets.empty() && !EcrireFichierEntier(cache, octets);
    c.Label5.Visible = false;
    if (echec) {
        // The lines shown stand for records; none was kept.
        c.Text12.Visible = false;
        c.List2.Clear();
        svc.Sablier(false);
        svc.MsgBox(TeteAttention(21) + "\r\rLe fichier « " + NomUtf8(cache.filename()) +
                       " » n'a pas pu être écrit dans le dossier du programme.\r\rAucun joueur de la liste n'a été "
                       "enregistré. ",
                   Msg::OKOnly + Msg::Critical);
        AfficherAideListes(svc, c);
        return;
    }
    svc.Attendre(1.0);
    c.Text12.Visible = false;
    svc.Sablier(false);
    svc.Beep();
}

}  // namespace

void ChargerListeLicencies(Services& svc, const ControlesLicencies& c, ListeLicencies liste) {
    c.Text11.Visible = false;
    CommandButton& choisi = liste == ListeLicencies::Nationale ? c.Command4 : c.Command6;
    CommandButton& autre = liste == ListeLicencies::Nationale ? c.Command6 : c.Command4;
    choisi.SetBackColor(CouleurListeChoisie);
    autre.BackColorDefini = false;
    svc.Sablier(true);
    int compte = 0;
    c.List2.Clear();
    const std::filesystem::path cache = CacheLicencies(liste);
    if (!CreerSiAbsent(cache)) {
        // No cache can be kept (the program folder is missing): the help says
        // where the lists belong.
        AfficherAideListes(svc, c);
        return;
    }
    const std::string octets = LireFichierEntier(cache).value_or("");
    for (int n = 1; n <= MaxLicencies; ++n) {
        const std::size_t debut = static_cast<std::size_t>(n - 1) * LongueurFicheLicencie;
        const auto fiche = LireFicheLicencie(debut < octets.size() ? std::string_view(octets).substr(debut) : "");
        if (!fiche) {
            if (n == 1) {
                ImporterListeLicencies(svc, c, liste, cache);
                return;
            }
            break;
        }
        c.List2.AddItem(LigneCache(n, *fiche));
        ++compte;
    }
    c.Label6.Caption = std::to_string(compte) + SuffixeCompte(liste);
    svc.Sablier(false);
    svc.Beep();
}

void ChoisirLicencie(const ControlesLicencies& c, const ChampsSaisie& champs, int index) {
    const auto liste = ListeAffichee(c);
    if (!liste || index < 0) return;
    const std::string octets =
        LireEnregistrement(CacheLicencies(*liste), static_cast<std::size_t>(index) + 1, LongueurFicheLicencie);
    const auto fiche = LireFicheLicencie(octets);
    if (!fiche) return;
    const SaisieLicencie s = ExtraireSaisie(*fiche);
    champs.Text1.SetText(s.nom);
    champs.Text2.SetText(s.club);
    champs.Text3.SetText(s.cp);
    champs.Text10.SetText(s.licence);
}
