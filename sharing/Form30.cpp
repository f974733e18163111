#include "sharing/Form30.h"

#include <algorithm>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "platform/PartagePages.h"
#include "platform/Services.h"
#include "publication/AvisPages.h"
#include "publication/Publication.h"
#include "sharing/ChoixAdresse.h"
#include "sharing/RaccourciAuMilieu.h"

namespace {

constexpr Couleur Fond = 0x004000, Cyan = 0x00FFFF, Blanc = 0xFFFFFF, Jaune = 0xFFFF00, BleuFonce = 0x0000C0;
constexpr int PortMin = 1024, PortMax = 65535;
const char* const NomImageQr = "Adresse des pages.bmp";
const char* const AvantDossier = "  Les pages sont dans le dossier : ";
const char* const ApresDossier = "  ";

}  // namespace

Form30::Form30(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form30"), m_(m) {
    BackColor = Fond;
    for (Label* l : {&Label1, &Label2, &Label3, &Label4}) {
        l->ForeColor = Blanc;
        l->SetBackColor(Fond);
    }
    Label2.Caption = " Port du partage : ";
    Text1.SetBackColor(Blanc);
    Command1.Caption = "Ouvrir les pages dans le navigateur";
    Command3.Caption = "<<<<  Retour";
    Image2.Stretch = true;

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Retour(); };
    Label4.Caption = " Adresse du partage : ";
    Label5.ForeColor = Jaune;
    Label5.SetBackColor(Fond);
    Label5.Caption = " Les pages ne sont pas à jour : leur dernière écriture a échoué. Elles seront récrites"
                     " au prochain enregistrement réussi. ";
    List1.Click = [this] { List1_Click(); };
}

void Form30::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.          Pages web du tournoi !";
    Show();
    adresses_ = Svc().AdressesReseau();
    remplissage_ = true;
    for (const AdresseReseau& a : adresses_) List1.AddItem(LigneAdresse(a));
    List1.SetListIndex(AdresseRetenue(adresses_, m_.AdressePartage));
    remplissage_ = false;
    Disposer();
    const float E = m_.EchelleVerticale;
    ForeColor = Cyan;
    Font.Name = "Brush Script MT";
    Font.Size = 28 * E;
    CurrentX = Width / 2 - 200.0f * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    CurrentY = 100 * E;
    Print(m_.NomTournoi);
    Font.Name = "Arial";
    Font.Size = 16 * E;
    CurrentX = 1500 * E;
    CurrentY = 1000 * E;
    Print("Pages web du tournoi : classements, rondes et appariements");

    // The folder's path shortened in its middle where the label is too narrow
    // for it, so that its last folders stay readable.
    const auto largeur = [this](const std::string& t) {
        return LargeurEnPolice(Svc().Printer(), Label1.Font, t);
    };
    const double place = Label1.Width * 0.97 - largeur(std::string(AvantDossier) + ApresDossier);
    Label1.Caption = AvantDossier +
                     RaccourciAuMilieu(NomUtf8(DossierPublication(m_.NomTournoi)), place, largeur) + ApresDossier;
    Text1.SetText(std::to_string(m_.PortPartage));
    MontrerPartage();
    MontrerEtatPages();
}

void Form30::MontrerEtatPages() { Label5.Visible = m_.PagesEnRetard; }

void Form30::PublierTout() {
    AvertirPublication(m_, Svc(), Publier(m_, std::nullopt, Svc().DateDuJour(), TexteHeure(Svc().Timer())));
    MontrerEtatPages();
}

void Form30::Disposer() {
    const float E = m_.EchelleVerticale;
    const float gauche = 1500 * E;
    // Nothing reaches past the window's inside, whatever the screen's shape.
    const float marge = 150 * E;
    Label1.Left = gauche, Label1.Top = 1700 * E, Label1.Height = 300 * E;
    // The whole width for the folder's path: the longer, the less it is shortened.
    Label1.Width = ScaleWidth() - marge - gauche;
    PoliceArial(Label1, 10 * E, true, false);
    Command1.Left = gauche, Command1.Top = 2300 * E, Command1.Width = 4200 * E, Command1.Height = 400 * E;
    PoliceArial(Command1, 10 * E, true, true);
    Label2.Left = gauche, Label2.Top = 3100 * E, Label2.Width = 2000 * E, Label2.Height = 300 * E;
    PoliceArial(Label2, 10 * E, true, false);
    Text1.Left = gauche + 2350 * E, Text1.Top = 3050 * E, Text1.Width = 1000 * E, Text1.Height = 360 * E;
    PoliceArial(Text1, 11 * E, true, false);
    // The choice of the address, where the computer has several.
    const bool choix = adresses_.size() > 1;
    Label4.Visible = List1.Visible = choix;
    Label4.Left = gauche, Label4.Top = 3600 * E, Label4.Width = 2300 * E, Label4.Height = 300 * E;
    PoliceArial(Label4, 10 * E, true, false);
    List1.Left = gauche + 2350 * E, List1.Top = 3550 * E, List1.Width = 3900 * E, List1.Height = 800 * E;
    PoliceArial(List1, 10 * E, true, false);
    const float decalage = choix ? 950 * E : 0;
    Command2.Left = gauche, Command2.Top = 3600 * E + decalage, Command2.Width = 4200 * E, Command2.Height = 400 * E;
    PoliceArial(Command2, 10 * E, true, true);
    Label3.Left = gauche, Label3.Top = 4200 * E + decalage, Label3.Width = 6000 * E, Label3.Height = 2400 * E;
    PoliceArial(Label3, 11 * E, true, false);
    // The code with its quiet zone whole inside the window: smaller where the
    // window is too narrow or too low for its designed size.
    Image2.Left = 8000 * E, Image2.Top = 2300 * E;
    Image2.Width = Image2.Height =
        std::max(0.0f, std::min({4500 * E, ScaleWidth() - marge - Image2.Left, ScaleHeight() - marge - Image2.Top}));
    Command3.Left = gauche, Command3.Top = 8000 * E, Command3.Width = 3000 * E, Command3.Height = 400 * E;
    PoliceArial(Command3, 10 * E, true, true);
    // The late pages' line: beside "Retour", below the sharing's texts and the code.
    const float gaucheEtat = 4700 * E;
    Label5.Left = gaucheEtat, Label5.Top = 7700 * E, Label5.Height = 900 * E;
    Label5.Width = std::max(0.0f, ScaleWidth() - marge - gaucheEtat);
    PoliceArial(Label5, 11 * E, true, false);
}

void Form30::MontrerPartage() {
    const EtatPartage etat = Svc().EtatDuPartage();
    Command2.Caption = etat.actif ? "Arrêter le partage" : "Partager sur le réseau du club";
    Text1.Enabled = !etat.actif;
    // The address is the one served: changed only while the sharing is off.
    List1.Enabled = !etat.actif;
    Image2.Visible = false;
    Label3.ForeColor = etat.actif ? Jaune : Blanc;
    if (!etat.actif) {
        Label3.Caption = etat.message.empty()
                             ? " Le partage est arrêté : les pages ne se lisent que sur cet ordinateur. "
                             : " " + etat.message + " ";
        return;
    }
    Label3.Caption = " Les téléphones du réseau du club lisent les pages à l'adresse :\r\r " + etat.adresse +
                     "\r\r ou en photographiant le code ci-contre. ";
    // The code is drawn into a picture of the tournament's data, beside the pages
    // rather than among them.
    const fs::path image = FichierDonnees(m_.NomTournoi, NomImageQr);
    if (const auto bmp = CodeQrBmp(etat.adresse, 8); bmp && EcrireFichierEntier(image, *bmp)) {
        Image2.Picture = NomUtf8(image);
        Image2.Visible = true;
    }
}

void Form30::Command1_Click() {
    const fs::path index = DossierPublication(m_.NomTournoi) / NomPageIndex();
    std::error_code ec;
    if (m_.PagesEnRetard || !fs::is_regular_file(fs::symlink_status(index, ec))) PublierTout();
    // The window goes on while the opener works; its outcome comes back later.
    Services& services = Svc();
    const std::string page = NomUtf8(index);
    Svc().OuvrirDansNavigateur(page, [this, vivant = std::weak_ptr<bool>(vivant_), &services, page](bool ouvert) {
        if (!ouvert) {
            services.MsgBox("Aucun navigateur n'a pu être ouvert.\r\rOuvrez à la main la page :\r" + page,
                            Msg::Exclamation);
            return;
        }
        if (vivant.lock()) Annoncer("Les pages s'ouvrent dans le navigateur.");
    });
}

void Form30::Command2_Click() {
    if (Svc().EtatDuPartage().actif) {
        Svc().ArreterPartage();
        MontrerPartage();
        return;
    }
    const std::string saisi = SansBlancs(Text1.Text());
    // Digits only: a whole number, its value then checked against the range.
    const double port = ValeurNumerique(saisi);
    if (saisi.empty() || saisi.find_first_not_of("0123456789") != std::string::npos || port < PortMin ||
        port > PortMax) {
        Svc().Beep();
        Label3.Caption = " Le port est un nombre entier de " + std::to_string(PortMin) + " à " + std::to_string(PortMax) +
                         " (8080 par défaut). ";
        Text1.SetFocus();
        return;
    }
    m_.PortPartage = static_cast<int>(port);
    // The folder is made whole before anything is served from it.
    PublierTout();
    Svc().Partager(NomUtf8(DossierPublication(m_.NomTournoi)), m_.PortPartage, AdresseChoisie());
    MontrerPartage();
}

std::string Form30::AdresseChoisie() const {
    const int i = List1.ListIndex();
    return i >= 0 && i < static_cast<int>(adresses_.size()) ? adresses_[static_cast<std::size_t>(i)].ipv4 : "";
}

void Form30::List1_Click() {
    // Only the organiser's own choice is kept for the run; the default is
    // decided afresh at each opening.
    if (!remplissage_) m_.AdressePartage = AdresseChoisie();
}

void Form30::Retour() {
    Application& app = App();
    app.Decharger(CodeFenetre);
    app.Recharger(m_.FormeAppelante == 20 ? 20 : 3);
}

void Form30::FermetureParCadre() { Retour(); }
