#include "sharing/Form30.h"

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "platform/PartagePages.h"
#include "platform/Services.h"
#include "publication/Publication.h"

namespace {

constexpr Couleur Fond = 0x004000, Cyan = 0x00FFFF, Blanc = 0xFFFFFF, Jaune = 0xFFFF00, BleuFonce = 0x0000C0;
constexpr int PortMin = 1024, PortMax = 65535;
const char* const NomImageQr = "Adresse des pages.bmp";

}  // namespace

Form30::Form30(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form30"), m_(m) {
    BackColor = Fond;
    for (Label* l : {&Label1, &Label2, &Label3}) {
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
}

void Form30::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.          Pages web du tournoi !";
    Show();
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

    Label1.Caption = "  Les pages sont dans le dossier : " + NomUtf8(DossierPublication(m_.NomTournoi)) + "  ";
    Text1.SetText(std::to_string(m_.PortPartage));
    MontrerPartage();
}

void Form30::Disposer() {
    const float E = m_.EchelleVerticale;
    const float gauche = 1500 * E;
    Label1.Left = gauche, Label1.Top = 1700 * E, Label1.Width = 12000 * E, Label1.Height = 300 * E;
    PoliceArial(Label1, 10 * E, true, false);
    Command1.Left = gauche, Command1.Top = 2300 * E, Command1.Width = 4200 * E, Command1.Height = 400 * E;
    PoliceArial(Command1, 10 * E, true, true);
    Label2.Left = gauche, Label2.Top = 3100 * E, Label2.Width = 2000 * E, Label2.Height = 300 * E;
    PoliceArial(Label2, 10 * E, true, false);
    Text1.Left = gauche + 2100 * E, Text1.Top = 3050 * E, Text1.Width = 1000 * E, Text1.Height = 360 * E;
    PoliceArial(Text1, 11 * E, true, false);
    Command2.Left = gauche, Command2.Top = 3600 * E, Command2.Width = 4200 * E, Command2.Height = 400 * E;
    PoliceArial(Command2, 10 * E, true, true);
    Label3.Left = gauche, Label3.Top = 4200 * E, Label3.Width = 6000 * E, Label3.Height = 2400 * E;
    PoliceArial(Label3, 11 * E, true, false);
    Image2.Left = 8000 * E, Image2.Top = 2300 * E, Image2.Width = 4500 * E, Image2.Height = 4500 * E;
    Command3.Left = gauche, Command3.Top = 8000 * E, Command3.Width = 3000 * E, Command3.Height = 400 * E;
    PoliceArial(Command3, 10 * E, true, true);
}

void Form30::MontrerPartage() {
    const EtatPartage etat = Svc().EtatDuPartage();
    Command2.Caption = etat.actif ? "Arrêter le partage" : "Partager sur le réseau du club";
    Text1.Enabled = !etat.actif;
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
    if (!fs::is_regular_file(fs::symlink_status(index, ec))) Publier(m_, std::nullopt, Svc().DateDuJour());
    if (Svc().OuvrirDansNavigateur(NomUtf8(index))) Annoncer("Les pages s'ouvrent dans le navigateur.");
    else Annoncer("Aucun navigateur n'a pu être ouvert : ouvrez « " + NomUtf8(index) + " » à la main.");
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
    Publier(m_, std::nullopt, Svc().DateDuJour());
    Svc().Partager(NomUtf8(DossierPublication(m_.NomTournoi)), m_.PortPartage);
    MontrerPartage();
}

void Form30::Retour() {
    Application& app = App();
    app.Decharger(CodeFenetre);
    app.Recharger(m_.FormeAppelante == 20 ? 20 : 3);
}

void Form30::FermetureParCadre() { Retour(); }
