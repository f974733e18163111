#pragma once
// The printer's real back end: font metrics from Qt, and each finished
// document rendered with QPainter to the system's default printer when one is
// configured, otherwise to a PDF in the document's folder, which is then
// opened in the desktop's viewer where there is one.
#include <QFont>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Imprimante.h"
#include "platform/Services.h"
#include "platform/qt/PolicesImprimees.h"

class QPainter;

// The font of a printed item, sized in pixels of one twip each, so that
// metrics and drawing need no device resolution.
QFont PoliceImprimee(const Police& police);

// Each font is resolved once per document and its metrics kept.
class MetriquesQt : public MetriquesPolice {
public:
    void DebutDocument() override;
    double LargeurMoyenne(const Police& police) override;
    double LargeurTexte(const Police& police, const std::string& texte) override;
    double HauteurLigne(const Police& police) override;

private:
    PolicesResolues polices_;
};

// With no printer, each document becomes a PDF of its own in its folder,
// never over an earlier one; the viewer shows it, or, where there is none,
// `signaler` tells the organiser where it is.
class SortieQt : public SortieImprimante {
public:
    explicit SortieQt(std::function<void(const std::string&)> signaler = {});
    std::string Imprimer(const DocumentImprime& document) override;

private:
    std::function<void(const std::string&)> signaler_;
};

// The PDF of the document's pages at that path; "" or what went wrong
// (its folder is created when missing).
std::string RendreEnPdf(const DocumentImprime& document, const std::filesystem::path& fichier);
// The name a PDF of the document takes, before its number and extension.
std::string NomPdf(const DocumentImprime& document);

// Gives the run's printer its Qt metrics and sink, and prints a sheet still
// pending when the application quits.
void InstallerImprimanteQt(Services& services);
