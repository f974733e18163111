/*
 * Lays out texts and pictures as positioned items on pages and hands the finished document to the
 * installed sink. The first output operation opens a document by itself through Ouvrir, and EndDoc
 * closes it and resets the type and position. Commencer names the document and first ends an open
 * one of another name, telling its owner. Until a front end calls Installer, fixed metrics and a
 * sink that reports a missing printer stand in, so neither pointer is ever null.
 */
#include "platform/Imprimante.h"

#include "common/Texte.h"
#include "common/Texte.h"

std::vector<std::string> DocumentImprime::Textes(std::size_t page) const {
    std::vector<std::string> textes;
    // A page number past the end gives an empty list.
    if (page >= pages.size()) return textes;
    for (const ArticlePage& a : pages[page].articles)
        if (a.genre == ArticlePage::Genre::Texte) textes.push_back(a.texte);
    return textes;
}

std::vector<std::string> DocumentImprime::Textes() const {
    std::vector<std::string> textes;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (std::string& t : Textes(p)) textes.push_back(std::move(t));
    return textes;
}

double MetriquesFixes::LargeurMoyenne(const Police& police) { return police.Size * 10.0; }

double MetriquesFixes::LargeurTexte(const Police& police, const std::string& texte) {
    return static_cast<double>(NombreCaracteres(texte)) * LargeurMoyenne(police);
}

double MetriquesFixes::HauteurLigne(const Police& police) { return police.Size * 23.0; }

namespace {

class SansSortie : public SortieImprimante {
public:
    // A non-empty result means failure, so a document sent here is never counted as printed.
    std::string Imprimer(const DocumentImprime&) override { return "aucune imprimante n'est installée."; }
};

bool MemePolice(const Police& a, const Police& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline;
}

// Printing the same item at the same place again draws over it: one is kept.
bool DejaSurLaPage(const PageImprimee& page, const ArticlePage& a) {
    for (const ArticlePage& b : page.articles) {
        // Positions are compared exactly; an item moved by the least amount is a new one.
        if (b.genre != a.genre || b.x != a.x || b.y != a.y) continue;
        if (a.genre == ArticlePage::Genre::Texte && b.texte == a.texte && b.couleur == a.couleur && MemePolice(a.police, b.police))
            return true;
        // Two pictures sharing the same bytes match without the full comparison, which is left for
        // a file read twice.
        if (a.genre == ArticlePage::Genre::Image && b.image.octets && a.image.octets &&
            (b.image.octets == a.image.octets || *b.image.octets == *a.image.octets))
            return true;
    }
    return false;
}

Police PoliceParDefaut() {
    Police p;
    p.Name = "Arial";
    p.Size = 10;
    return p;
}

}  // namespace

Imprimante::Imprimante()
    : Font(PoliceParDefaut()), metriques_(std::make_shared<MetriquesFixes>()), sortie_(std::make_shared<SansSortie>()) {}

void Imprimante::Installer(std::shared_ptr<MetriquesPolice> metriques, std::shared_ptr<SortieImprimante> sortie) {
    // A null argument leaves the present one, which the other methods use without testing.
    if (metriques) metriques_ = std::move(metriques);
    if (sortie) sortie_ = std::move(sortie);
}

std::string Imprimante::Commencer(const std::string& nom, const std::filesystem::path& dossier,
                                  std::function<void()> siInterrompu) {
    std::string resultat;
    // Output printed before any Commencer sits in a document named "Document", so naming another
    // one ends that first. EndDoc resets the type, so a font meant for the new document has to be
    // set after this call.
    if (ouvert_ && document_.nom != nom) resultat = Interrompre();
    Ouvrir();
    document_.nom = nom;
    document_.dossier = dossier;
    siInterrompu_ = std::move(siInterrompu);
    return resultat;
}

std::string Imprimante::TerminerEnAttente() { return ouvert_ ? Interrompre() : std::string(); }

std::string Imprimante::Interrompre() {
    // Taken out before EndDoc, which clears siInterrompu_. It is called afterwards, when the old
    // document is closed and has been through the sink.
    std::function<void()> prevenir = std::move(siInterrompu_);
    siInterrompu_ = {};
    std::string resultat = EndDoc();
    if (prevenir) prevenir();
    return resultat;
}

void Imprimante::Ouvrir() {
    // Harmless to repeat: an open document is left as it is, and DebutDocument runs once for each
    // document.
    if (ouvert_) return;
    metriques_->DebutDocument();
    document_ = DocumentImprime{};
    document_.nom = "Document";
    document_.pages.push_back(PageImprimee{orientation_, {}});
    ouvert_ = true;
}

void Imprimante::SetOrientation(int orientation) {
    // Any value other than OrientationPaysage gives portrait.
    orientation_ = orientation == OrientationPaysage ? OrientationPaysage : OrientationPortrait;
    // A page already begun keeps its orientation; the next ones take the new one.
    if (ouvert_ && Page().articles.empty()) Page().orientation = orientation_;
}

float Imprimante::ScaleWidth() const {
    // The page being filled decides, as it may differ from the orientation chosen for the next
    // ones. Portrait gives 11906 - 288 = 11618 twips across and 16550 down.
    const int o = ouvert_ ? document_.pages.back().orientation : orientation_;
    return (o == OrientationPaysage ? HauteurA4 : LargeurA4) - 2 * MargeImprimante;
}

float Imprimante::ScaleHeight() const {
    const int o = ouvert_ ? document_.pages.back().orientation : orientation_;
    return (o == OrientationPaysage ? LargeurA4 : HauteurA4) - 2 * MargeImprimante;
}

double Imprimante::TextWidth(const std::string& texte) const { return metriques_->LargeurTexte(Font, texte); }
double Imprimante::TextHeight() const { return metriques_->HauteurLigne(Font); }
double Imprimante::LargeurColonne() const { return metriques_->LargeurMoyenne(Font); }

void Imprimante::Print() {
    // Even a blank line opens a document, but adds no item to the page.
    Ouvrir();
    CurrentX = 0;
    CurrentY += static_cast<float>(TextHeight());
}

void Imprimante::Print(const std::string& texte) {
    Ecrire(texte);
    Print();
}

void Imprimante::Ecrire(const std::string& texte) {
    Ouvrir();
    // At the default size with the fixed metrics, 71 lines of 230 fit in 16550 twips of portrait
    // height; the 72nd would end at 16560 and goes to a new page.
    const auto hauteur = static_cast<float>(TextHeight());
    // A line that would pass the foot of the page goes to the top of the next.
    if (CurrentY + hauteur > ScaleHeight()) {
        if (!Page().articles.empty()) {
            const float x = CurrentX;
            NewPage();
            CurrentX = x;
        }
        // On a page still empty, only the position returns to the top, so a line taller than the
        // page does not add blank pages.
        CurrentY = 0;
    }
    if (texte.empty()) return;
    ArticlePage a;
    a.genre = ArticlePage::Genre::Texte;
    a.x = CurrentX;
    a.y = CurrentY;
    a.texte = texte;
    a.police = Font;
    a.couleur = ForeColor;
    a.largeur = static_cast<float>(TextWidth(texte));
    a.hauteur = hauteur;
    const float largeur = a.largeur;
    // A repeated text is not stored twice, yet the position moves past it as usual.
    if (!DejaSurLaPage(Page(), a)) Page().articles.push_back(std::move(a));
    CurrentX += largeur;
}

void Imprimante::EcrireNombre(double valeur) {
    const std::string chiffres = NombreEnTexte(valeur);
    // "5" is printed as " 5 " and "-5" as "-5 ", so the digits line up.
    Ecrire((chiffres[0] == '-' ? "" : " ") + chiffres + " ");
}

void Imprimante::Tab(int colonne) {
    Ouvrir();
    if (colonne < 1) colonne = 1;
    // Column 1 is the left edge; with a 100-twip average width, column 11 is at 1000. The page's
    // foot is not tested here but by the next Ecrire.
    const auto x = static_cast<float>((colonne - 1) * LargeurColonne());
    // A small allowance, so a line that ends exactly on the column stays on it.
    if (CurrentX > x + 0.01f) CurrentY += static_cast<float>(TextHeight());
    CurrentX = x;
}

void Imprimante::PaintPicture(const ImageBmp& image, float x, float y) {
    Ouvrir();
    // An empty picture adds nothing. For any picture the current position stays put, and no page
    // break is made.
    if (image.Vide()) return;
    ArticlePage a;
    a.genre = ArticlePage::Genre::Image;
    a.x = x;
    a.y = y;
    a.image = image;
    a.largeur = static_cast<float>(image.largeur) * TwipsParPixel;
    a.hauteur = static_cast<float>(image.hauteur) * TwipsParPixel;
    if (!DejaSurLaPage(Page(), a)) Page().articles.push_back(std::move(a));
}

void Imprimante::NewPage() {
    Ouvrir();
    document_.pages.push_back(PageImprimee{orientation_, {}});
    CurrentX = 0;
    CurrentY = 0;
}

std::string Imprimante::EndDoc() {
    if (!ouvert_) return {};
    // The printer is closed and reset before the sink runs, so a failed document is not kept for
    // another try.
    DocumentImprime document = std::move(document_);
    document_ = DocumentImprime{};
    ouvert_ = false;
    siInterrompu_ = {};
    Font = PoliceParDefaut();
    ForeColor = 0;
    CurrentX = 0;
    CurrentY = 0;
    // A new page asked for last, with nothing on it, is no sheet of paper.
    while (!document.pages.empty() && document.pages.back().articles.empty()) document.pages.pop_back();
    // With no items at all the sink is not called, and the result is the same as a success.
    if (document.pages.empty()) return {};
    std::string raison = sortie_->Imprimer(document);
    if (raison.empty()) {
        // No printer name means the document went elsewhere: it succeeded, but the count and the
        // last message stay as they were.
        if (const std::string imprimante = sortie_->ImprimanteUtilisee(); !imprimante.empty()) {
            ++envois_;
            dernierEnvoi_ = "La feuille « " + document.nom + " » est envoyée à l'imprimante « " + imprimante + " ».";
        }
    }
    return raison;
}
