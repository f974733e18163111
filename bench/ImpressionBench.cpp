// Printing to a PDF at the speed of the machine: the list of 201 registered
// players and the standings of a Swiss series of 50, each printed through the
// program's printer (document model with the real fonts' metrics, then the
// PDF) and, beside it, the same texts drawn directly with Qt in the same
// fonts. The counter "rapport" is the print's time over the direct drawing's.
// With BREVALO_BENCH_PDF naming a folder, the printed PDFs are kept there (to
// compare their text from one build to another).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "common/Dossiers.h"
#include "platform/Application.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/Polices.h"
#include "registration/ListeImprimee.h"
#include "standings/Form11.h"
#include "standings/ImpressionClassement.h"
#include "tournament/Inscrits.h"

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

void Qt() {
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nom[] = "brevalo_bench";
        static char* argv[] = {nom, nullptr};
        auto* a = new QApplication(argc, argv);
        EnregistrerSubstitutionsPolices();
        return a;
    }();
    (void)app;
}

// A program folder of its own for the run, removed at the end.
const fs::path& Dossier() {
    static const fs::path* dossier = [] {
        std::random_device rd;
        auto* d = new fs::path(fs::temp_directory_path() / ("brevalo-bench-" + std::to_string(rd())));
        fs::create_directories(*d / "Tournois");
        setenv("BREVALO_DOSSIER", d->c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Dossier(), ec);
        });
        return d;
    }();
    return *dossier;
}

class ServicesBench : public Services {
public:
    int MsgBox(const std::string&, int) override { return Msg::OK; }
    void Beep() override {}
    void Sablier(bool) override {}
    double Timer() override { return 0; }
    void Attendre(double) override {}
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19080, 13935}; }
};

// Keeps the printed document and renders it to a PDF.
class SortiePdf : public SortieImprimante {
public:
    std::string Imprimer(const DocumentImprime& document) override {
        dernier = document;
        const char* garder = std::getenv("BREVALO_BENCH_PDF");
        const fs::path fichier = garder ? fs::path(garder) / (document.nom + ".pdf") : Dossier() / "sortie.pdf";
        return RendreEnPdf(document, fichier);
    }
    DocumentImprime dernier;
};

// The texts of a document drawn straight onto a PDF, each font made once.
class DessinDirect {
public:
    explicit DessinDirect(const DocumentImprime& d) {
        std::map<std::tuple<std::string, float, bool, bool, bool>, std::size_t> index;
        for (const PageImprimee& page : d.pages) {
            pages_.emplace_back();
            for (const ArticlePage& a : page.articles) {
                if (a.genre != ArticlePage::Genre::Texte) continue;
                const Police& f = a.police;
                const auto cle = std::make_tuple(f.Name, f.Size, f.Bold, f.Italic, f.Underline);
                auto [it, nouvelle] = index.emplace(cle, polices_.size());
                if (nouvelle) polices_.push_back(PoliceImprimee(a.police));
                const double ascent = QFontMetricsF(polices_[it->second]).ascent();
                pages_.back().push_back({it->second, QPointF(a.x, a.y + ascent), Q(a.texte), a.couleur});
            }
        }
        orientation_ = d.pages.empty() ? OrientationPortrait : d.pages.front().orientation;
    }
    std::size_t Textes() const {
        std::size_t n = 0;
        for (const auto& p : pages_) n += p.size();
        return n;
    }
    void Dessiner(const fs::path& fichier) const {
        QPdfWriter pdf(Q(NomUtf8(fichier)));
        pdf.setResolution(1440);
        pdf.setPageOrientation(orientation_ == OrientationPaysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPainter painter(&pdf);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (i > 0) pdf.newPage();
            for (const Texte& t : pages_[i]) {
                painter.setFont(polices_[t.police]);
                painter.setPen(CouleurQt(t.couleur));
                painter.drawText(t.position, t.texte);
            }
        }
    }

private:
    struct Texte {
        std::size_t police;
        QPointF position;
        QString texte;
        Couleur couleur;
    };
    std::vector<QFont> polices_;
    std::vector<std::vector<Texte>> pages_;
    int orientation_ = OrientationPortrait;
};

// Runs the print and the direct drawing in turn, timed apart.
template <typename Imprimer>
void Comparer(benchmark::State& state, SortiePdf& sortie, Imprimer imprimer) {
    imprimer();
    const DessinDirect direct(sortie.dernier);
    Horloge::duration impression{}, dessin{};
    for (auto _ : state) {
        auto t0 = Horloge::now();
        imprimer();
        auto t1 = Horloge::now();
        direct.Dessiner(Dossier() / "direct.pdf");
        auto t2 = Horloge::now();
        impression += t1 - t0;
        dessin += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["textes"] = static_cast<double>(direct.Textes());
    state.counters["direct_ms"] = std::chrono::duration<double, std::milli>(dessin).count() / n;
    state.counters["rapport"] = std::chrono::duration<double>(impression) / std::chrono::duration<double>(dessin);
}

// One run's services, printing through the real fonts' metrics to a PDF.
struct Banc {
    Banc() {
        Qt();
        Dossier();
        services.Printer().Installer(std::make_shared<MetriquesQt>(), sortie);
        m.NomTournoi = "Open de Lille";
    }
    ServicesBench services;
    std::shared_ptr<SortiePdf> sortie = std::make_shared<SortiePdf>();
    ModulePartage m;
};

void BM_ListeDe201Inscrits(benchmark::State& state) {
    Banc banc;
    ModulePartage& m = banc.m;
    CreerDossier(DossierTournoi(m.NomTournoi));
    static const char* const familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand",
                                           "Dubois", "Moreau", "Laurent", "Lefèvre", "Girard"};
    for (int k = 1; k <= 201; ++k) {
        const std::string nom = std::string(familles[k % 12]) + " Joueur " + std::to_string(k);
        EcrireFicheJoueur(CheminFicheJoueur(m.NomTournoi, nom),
                          {Valeur::DeNombre(k), Valeur::DeTexte(nom), Valeur::DeTexte(k % 5 ? "Damier Lillois" : "Lens"),
                           k % 11 ? Valeur::DeNombre(2400 - 7 * k) : Valeur::DeTexte("  NC "), Valeur::DeNombre(40000 + k)});
    }
    Comparer(state, *banc.sortie, [&] { ImprimerListeInscrits(m, banc.services); });
}
BENCHMARK(BM_ListeDe201Inscrits)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClassementSuisseDe50(benchmark::State& state) {
    Banc banc;
    ModulePartage& m = banc.m;
    m.EchelleVerticale = 14400 / 9312.0f;
    m.EchelleHorizontale = m.EchelleVerticale;
    m.NombreSeries = m.SerieSuisse = m.SerieCourante = 1;
    m.NombreJoueursSuisse = m.NombreJoueurs = m.TailleSerie = 50;
    m.RondesPrevues = 9;
    for (std::size_t p = 1; p <= 50; ++p) {
        m.NomsJoueurs[1][p] = "Joueur numéro " + std::to_string(p);
        m.TableJoueurs[3 * p - 2] = Valeur::DeTexte(m.NomsJoueurs[1][p]);
        m.TableJoueurs[3 * p - 1] = Valeur::DeTexte("Damier Lillois");
        m.TableJoueurs[3 * p] = Valeur::DeNombre(2300 - 9.0 * static_cast<double>(p));
    }
    // Nine rounds: in round r each odd-numbered player p meets the even-numbered
    // p + 2r - 1 (cyclically); a draw when their sum is a multiple of 3, else a
    // win of the odd-numbered player.
    for (int r = 1; r <= 9; ++r)
        for (int p = 1; p <= 50; p += 2) {
            const int q = (p + 2 * r - 1 - 1) % 50 + 1;
            if (q == p || !m.TableResultats[1][p][q].empty()) continue;
            const bool nulle = (p + q) % 3 == 0;
            m.TableResultats[1][p][q] = nulle ? "     1" : "     2";
            m.TableResultats[1][q][p] = nulle ? "     1" : "     0";
        }
    Application app(banc.services);
    app.Enregistrer(11, [&m](Application& a) { return std::make_unique<Form11>(a, m); });
    auto& f = static_cast<Form11&>(app.Montrer(Form11::CodeFenetre));
    Comparer(state, *banc.sortie, [&] { ImprimerClassement(m, f.Serie(), f.MSFlexGrid1, banc.services); });
}
BENCHMARK(BM_ClassementSuisseDe50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
