#pragma once
// The printer's real back end: font metrics from Qt, and each finished
// document rendered with QPainter to the system's default printer when one is
// configured, otherwise to a PDF in the document's folder, which is then
// opened in the desktop's viewer where there is one.
#include <QFont>
#include <filesystem>
#include <string>

#include "platform/Imprimante.h"
#include "platform/Services.h"

class QPainter;

// The font of a printed item, sized in pixels of one twip each, so that
// metrics and drawing need no device resolution.
QFont PoliceImprimee(const Police& police);

class MetriquesQt : public MetriquesPolice {
public:
    double LargeurMoyenne(const Police& police) override;
    double LargeurTexte(const Police& police, const std::string& texte) override;
    double HauteurLigne(const Police& police) override;
};

class SortieQt : public SortieImprimante {
public:
    std::string Imprimer(const DocumentImprime& document) override;
};

// The PDF of the document's pages at that path; "" or what went wrong
// (its folder is created when missing).
std::string RendreEnPdf(const DocumentImprime& document, const std::filesystem::path& fichier);
// The file a PDF of the document goes to: its folder and its name.
std::filesystem::path FichierPdf(const DocumentImprime& document);

// Gives the run's printer its Qt metrics and sink, and prints a sheet still
// pending when the application quits.
void InstallerImprimanteQt(Services& services);
