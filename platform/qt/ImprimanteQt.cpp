#include "platform/qt/ImprimanteQt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "platform/FichiersImprimes.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/Polices.h"
#include "platform/qt/PolicesImprimees.h"

namespace fs = std::filesystem;

QFont PoliceImprimee(const Police& police) {
    QFont f = PoliceQt(police);
    // One point is 20 twips.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(police.Size * 20.0))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void MetriquesQt::DebutDocument() { polices_.Vider(); }

double MetriquesQt::LargeurMoyenne(const Police& police) { return polices_.Resoudre(police).largeurMoyenne; }

double MetriquesQt::LargeurTexte(const Police& police, const std::string& texte) {
    return polices_.Resoudre(police).metriques.horizontalAdvance(Q(texte));
}

double MetriquesQt::HauteurLigne(const Police& police) { return polices_.Resoudre(police).metriques.height(); }

namespace {

QPageLayout::Orientation OrientationQt(int orientation) {
    return orientation == OrientationPaysage ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageLayout MiseEnPage(int orientation) {
    // The model's margin, in points (20 twips each).
    const double marge = MargeImprimante / 20.0;
    return QPageLayout(QPageSize(QPageSize::A4), OrientationQt(orientation), QMarginsF(marge, marge, marge, marge),
                       QPageLayout::Point);
}

// Draws the pages in twips from the printable area's corner; `pageSuivante`
// turns to a fresh page of the given orientation.
bool Dessiner(QPainter& painter, const DocumentImprime& document, const std::function<bool(int)>& pageSuivante) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The pixels of a bitmap stay square blocks when enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    PolicesResolues polices;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const PageImprimee& page = document.pages[i];
        if (i > 0 && !pageSuivante(page.orientation)) return false;
        for (const ArticlePage& a : page.articles) {
            if (a.genre == ArticlePage::Genre::Image) {
                if (a.image.Vide()) continue;
                const auto& octets = *a.image.octets;
                QImage image = QImage::fromData(reinterpret_cast<const uchar*>(octets.data()),
                                                static_cast<int>(octets.size()), "BMP");
                if (!image.isNull()) painter.drawImage(QRectF(a.x, a.y, a.largeur, a.hauteur), image);
                continue;
            }
            const PoliceResolue& police = polices.Resoudre(a.police);
            painter.setFont(police.police);
            painter.setPen(CouleurQt(a.couleur));
            // Placed by its top left corner: the baseline lies one ascent lower.
            painter.drawText(QPointF(a.x, a.y + police.metriques.ascent()), Q(a.texte));
        }
    }
    return true;
}

bool SurUnBureau() {
    if (std::getenv("BREVALO_PAS_DE_VISIONNEUSE")) return false;
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme && std::string(plateforme) == "offscreen") return false;
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

std::string RendreSurImprimante(const DocumentImprime& document, const QPrinterInfo& info) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(Q(document.nom));
    printer.setFullPage(false);
    printer.setPageLayout(MiseEnPage(document.pages.front().orientation));
    QPainter painter;
    const std::string echec = "l'imprimante « " + U(info.printerName()) + " » n'a pas pu imprimer la feuille";
    if (!painter.begin(&printer)) return echec;
    const auto echelle = [&] { painter.scale(printer.resolution() / 1440.0, printer.resolution() / 1440.0); };
    echelle();
    const bool ok = Dessiner(painter, document, [&](int orientation) {
        printer.setPageOrientation(OrientationQt(orientation));
        return printer.newPage();
    });
    if (!painter.end() || !ok) return echec;
    return "";
}

}  // namespace

std::string NomPdf(const DocumentImprime& document) {
    std::string nom = document.nom.empty() ? std::string("Document") : document.nom;
    // The sheet names are the program's own; still, none may leave the folder.
    if (!DefautDeNomDeFichier(nom).empty()) nom = "Document";
    return nom;
}

namespace {

// The PDF written to a temporary file beside `fichier` (its folder created
// when missing); "" or what went wrong. A failure leaves no file behind.
std::string EcrireTemporaire(const DocumentImprime& document, const fs::path& fichier, fs::path& temporaire) {
    const fs::path dossier = fichier.parent_path();
    std::error_code ec;
    if (!fs::is_directory(dossier, ec) && !CreerDossier(dossier))
        return "le dossier « " + NomUtf8(dossier) + " » n'a pas pu être créé";
    const int fd = CreerFichierTemporaire(fichier, temporaire);
    if (fd < 0) return "le fichier « " + NomUtf8(fichier) + " » n'a pas pu être écrit";
    ::close(fd);
    bool ok = true;
    {
        QPdfWriter pdf(Q(NomUtf8(temporaire)));
        pdf.setResolution(1440);
        pdf.setTitle(Q(document.nom));
        pdf.setCreator(QStringLiteral("Brevalo"));
        pdf.setPageLayout(MiseEnPage(document.pages.front().orientation));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            ok = false;
        } else {
            ok = Dessiner(painter, document, [&](int orientation) {
                pdf.setPageOrientation(OrientationQt(orientation));
                return pdf.newPage();
            });
            ok = painter.end() && ok;
        }
    }
    if (!ok) {
        fs::remove(temporaire, ec);
        return "le fichier « " + NomUtf8(fichier) + " » n'a pas pu être écrit";
    }
    return "";
}

}  // namespace

std::string RendreEnPdf(const DocumentImprime& document, const fs::path& fichier) {
    if (document.pages.empty()) return "";
    // Written beside it, flushed and renamed, as every whole-file write: a
    // failure never leaves half a PDF.
    fs::path temporaire;
    if (std::string raison = EcrireTemporaire(document, fichier, temporaire); !raison.empty()) return raison;
    if (!RemplacerParTemporaire(temporaire, fichier)) return "le fichier « " + NomUtf8(fichier) + " » n'a pas pu être écrit";
    return "";
}

VisionneuseBureau::VisionneuseBureau() {
    if (!SurUnBureau()) return;
    reponse_ = Reponse::PasDemandee;
    contexte_ = std::make_unique<QObject>();
    QTimer::singleShot(2000, contexte_.get(), [this] { Demander(); });
}

void VisionneuseBureau::Demander() {
    if (reponse_ != Reponse::PasDemandee) return;
    // The desktop's own answer to which program shows a PDF; none named, none there.
    requete_ = std::make_unique<QProcess>();
    requete_->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    reponse_ = Reponse::Attendue;
}

VisionneuseBureau::~VisionneuseBureau() {
    // A desktop that never answered is not waited for at the end either.
    if (requete_ && requete_->state() != QProcess::NotRunning) {
        requete_->kill();
        requete_->waitForFinished(100);
    }
}

VisionneuseBureau::Reponse VisionneuseBureau::Lire() {
    Demander();
    if (reponse_ != Reponse::Attendue) return reponse_;
    // Looks at whether the answer has come, without waiting for it.
    if (requete_->state() != QProcess::NotRunning) requete_->waitForFinished(0);
    if (requete_->state() != QProcess::NotRunning) return reponse_;
    const bool nomme = requete_->exitStatus() == QProcess::NormalExit && requete_->exitCode() == 0 &&
                       !requete_->readAllStandardOutput().trimmed().isEmpty();
    reponse_ = nomme ? Reponse::Oui : Reponse::Non;
    requete_.reset();
    return reponse_;
}

bool VisionneuseBureau::Montrer(const fs::path& fichier) {
    const Reponse r = Lire();
    if (r == Reponse::Aucune || r == Reponse::Non) return false;
    // The desktop starts the viewer on its own (a detached process).
    const bool remis = QDesktopServices::openUrl(QUrl::fromLocalFile(Q(NomUtf8(fichier))));
    return remis && r == Reponse::Oui;
}

SortieQt::SortieQt(std::function<void(const std::string&)> signaler, std::shared_ptr<Visionneuse> visionneuse)
    : signaler_(std::move(signaler)),
      visionneuse_(visionneuse ? std::move(visionneuse) : std::make_shared<VisionneuseBureau>()) {}

std::string SortieQt::Imprimer(const DocumentImprime& document) {
    utilisee_.clear();
    if (document.pages.empty()) return "";
    std::string raisonImprimante;
    // Asking the print server costs a round trip: once per run.
    if (!imprimante_) imprimante_ = QPrinterInfo::defaultPrinter();
    if (!imprimante_->isNull()) {
        raisonImprimante = RendreSurImprimante(document, *imprimante_);
        if (raisonImprimante.empty()) {
            utilisee_ = U(imprimante_->printerName());
            return "";
        }
    }
    // No printer (or one that failed): the sheet goes to a PDF of its own,
    // beside the earlier ones.
    const auto echec = [&](const std::string& raison) {
        return (raisonImprimante.empty() ? std::string("aucune imprimante n'est configurée") : raisonImprimante) +
               ",\ret " + raison + ".";
    };
    const std::string nom = NomPdf(document);
    fs::path temporaire;
    if (std::string raison = EcrireTemporaire(document, document.dossier / CheminUtf8(nom + ".pdf"), temporaire);
        !raison.empty())
        return echec(raison);
    const auto fichier = DeposerFichierImprime(temporaire, document.dossier, nom, ".pdf");
    if (!fichier) {
        std::error_code ec;
        fs::remove(temporaire, ec);
        return echec("le fichier « " + NomUtf8(FichierImprimeLibre(document.dossier, nom, ".pdf")) +
                     " » n'a pas pu être écrit");
    }
    // A printer that failed is said, even with the PDF on screen.
    const bool vue = visionneuse_->Montrer(*fichier);
    if ((!vue || !raisonImprimante.empty()) && signaler_) signaler_(MessageFeuilleEnregistree(*fichier, raisonImprimante));
    return "";
}

void InstallerImprimanteQt(Services& services, std::shared_ptr<Visionneuse> visionneuse) {
    Services* s = &services;
    const auto signaler = [s](const std::string& texte) { s->MsgBox(texte, Msg::OKOnly | Msg::Information); };
    services.Printer().Installer(std::make_shared<MetriquesQt>(), std::make_shared<SortieQt>(signaler, std::move(visionneuse)));
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // A half-filled sheet of cards is printed rather than lost at the end.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [s] { s->Printer().TerminerEnAttente(); });
    }
}
