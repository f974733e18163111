#pragma once
// The printer's real back end: font metrics from Qt, and each finished
// document rendered with QPainter to the system's default printer when one is
// configured, otherwise to a PDF in the document's folder, which is then
// opened in the desktop's viewer where there is one.
#include <QFont>
#include <QPrinterInfo>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Imprimante.h"
#include "platform/Services.h"
#include "platform/qt/PolicesImprimees.h"

class QPainter;
class QProcess;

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

// Where a printed PDF is shown. The window never waits on it.
class Visionneuse {
public:
    virtual ~Visionneuse() = default;
    // Hands the file to the viewer and returns at once; false where there is
    // no viewer to show it (the organiser is then told where the file is).
    [[nodiscard]] virtual bool Montrer(const std::filesystem::path& fichier) = 0;
};

// The desktop's PDF viewer. Whether there is one is asked of the desktop
// once per run, in the background, soon after the start (not while the first
// window is being shown); the file is then handed to the desktop without
// waiting for the viewer. A print made before the desktop has answered is
// handed over and its file named as well.
class VisionneuseBureau : public Visionneuse {
public:
    VisionneuseBureau();
    ~VisionneuseBureau() override;
    [[nodiscard]] bool Montrer(const std::filesystem::path& fichier) override;

private:
    enum class Reponse { Aucune, PasDemandee, Attendue, Oui, Non };
    void Demander();
    Reponse Lire();
    std::unique_ptr<QObject> contexte_;
    std::unique_ptr<QProcess> requete_;
    Reponse reponse_ = Reponse::Aucune;
};

// With no printer, each document becomes a PDF of its own in its folder,
// never over an earlier one; the viewer shows it, or, where there is none,
// `signaler` tells the organiser where it is. Whether a printer is configured
// is asked once, at the first print.
class SortieQt : public SortieImprimante {
public:
    explicit SortieQt(std::function<void(const std::string&)> signaler = {},
                      std::shared_ptr<Visionneuse> visionneuse = nullptr);
    std::string Imprimer(const DocumentImprime& document) override;
    std::string ImprimanteUtilisee() const override { return utilisee_; }

private:
    std::function<void(const std::string&)> signaler_;
    std::shared_ptr<Visionneuse> visionneuse_;
    std::optional<QPrinterInfo> imprimante_;
    std::string utilisee_;
};

// The PDF of the document's pages at that path; "" or what went wrong
// (its folder is created when missing).
std::string RendreEnPdf(const DocumentImprime& document, const std::filesystem::path& fichier);
// The name a PDF of the document takes, before its number and extension.
std::string NomPdf(const DocumentImprime& document);

// Gives the run's printer its Qt metrics and sink, and prints a sheet still
// pending when the application quits. The desktop's viewer by default.
void InstallerImprimanteQt(Services& services, std::shared_ptr<Visionneuse> visionneuse = nullptr);
