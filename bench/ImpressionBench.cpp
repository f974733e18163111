// Printing to a PDF at the speed of the machine: the list of 201 registered
// players and the standings of a Swiss series of 50, each printed through the
// program's printer (document model with the real fonts' metrics, then the
// PDF) and, beside it, the same texts drawn directly with Qt in the same
// fonts. The counter "rapport" is the print's time over the direct drawing's.
// With BREVALO_BENCH_PDF naming a folder, the printed PDFs are kept there (to
// compare their text from one build to another).
#include "Banc.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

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
#include "home/Form1.h"
#include "registration/Form2.h"
#include "registration/ListeImprimee.h"
#include "sheets/ExportClassements.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ModelesParDefaut.h"
#include "standings/Form11.h"
#include "standings/ImpressionClassement.h"
#include "tournament/Inscrits.h"

namespace fs = std::filesystem;

namespace {

using namespace banc;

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
        DemarrerQt();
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
    Inscrire(m.NomTournoi, 201);
    Comparer(state, *banc.sortie, [&] { ImprimerListeInscrits(m, banc.services); });
}
BENCHMARK(BM_ListeDe201Inscrits)->UseManualTime()->Unit(benchmark::kMillisecond);

// A Swiss series of 50 players after nine rounds, as the standings window shows it.
void SerieSuisseDe50(ModulePartage& m) {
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
}

void BM_ClassementSuisseDe50(benchmark::State& state) {
    Banc banc;
    ModulePartage& m = banc.m;
    SerieSuisseDe50(m);
    Application app(banc.services);
    app.Enregistrer(11, [&m](Application& a) { return std::make_unique<Form11>(a, m); });
    auto& f = static_cast<Form11&>(app.Montrer(Form11::CodeFenetre));
    Comparer(state, *banc.sortie, [&] { Exiger(ImprimerClassement(m, f.Serie(), f.MSFlexGrid1, banc.services), "the print"); });
}
BENCHMARK(BM_ClassementSuisseDe50)->UseManualTime()->Unit(benchmark::kMillisecond);

// The Swiss-only tournament's standings of 50 players exported to its
// workbook, from the template "SysSuisseIntégral.xlsx", beside the same work
// done plainly with libzip: the template's entries read, then the exported
// workbook's entries written to a new archive, flushed and renamed.
void BM_ExportSuisseDe50(benchmark::State& state) {
    Banc banc;
    ModulePartage& m = banc.m;
    SerieSuisseDe50(m);
    m.TournoiSuisse = true;
    InstallerModelesParDefaut();
    Application app(banc.services);
    app.Enregistrer(11, [&m](Application& a) { return std::make_unique<Form11>(a, m); });
    auto& f = static_cast<Form11&>(app.Montrer(11));
    Exiger(CreerDossier(DossierTournoi(m.NomTournoi)), "a folder");
    Exiger(CreerDossier(DossierDonnees(m.NomTournoi)), "a folder");
    if (!TransfererVersExcel(m, f.MSFlexGrid1, banc.services)) {
        state.SkipWithError("the export failed");
        return;
    }
    const fs::path modele = TrouverSansCasse(DossierProgramme(), NomModeleSuisseIntegral());
    const fs::path classeur = CheminClasseurClassements(m.NomTournoi);
    // The exported workbook's entries, as the floor writes them.
    std::vector<std::pair<std::string, std::string>> entrees;
    if (zip_t* z = zip_open(classeur.c_str(), ZIP_RDONLY, nullptr)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
            std::string octets(st.size, '\0');
            zip_file_t* e = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
            zip_fread(e, octets.data(), st.size);
            zip_fclose(e);
            entrees.emplace_back(st.name, std::move(octets));
        }
        zip_close(z);
    }
    const fs::path dossier = classeur.parent_path(), temporaire = dossier / ".plancher.xlsx";
    Comparaison c;
    for (auto _ : state) {
        c.Programme([&] { Exiger(TransfererVersExcel(m, f.MSFlexGrid1, banc.services), "the export"); });
        c.Plancher([&] {
            if (zip_t* z = zip_open(modele.c_str(), ZIP_RDONLY, nullptr)) {
                std::string octets;
                for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
                    zip_stat_t st;
                    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
                    octets.resize(st.size);
                    zip_file_t* e = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
                    zip_fread(e, octets.data(), st.size);
                    zip_fclose(e);
                }
                zip_close(z);
            }
            zip_t* z = zip_open(temporaire.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
            for (const auto& [nom, octets] : entrees) {
                zip_source_t* s = zip_source_buffer(z, octets.data(), octets.size(), 0);
                zip_file_add(z, nom.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
            }
            zip_close(z);
            const int fd = ::open(temporaire.c_str(), O_RDONLY | O_CLOEXEC);
            ::fsync(fd);
            ::close(fd);
            fs::rename(temporaire, dossier / "plancher.xlsx");
            const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::fsync(d);
            ::close(d);
        });
    }
    c.Rapporter(state);
}
BENCHMARK(BM_ExportSuisseDe50)->Unit(benchmark::kMillisecond);

// The desktop's viewer stood in by one that takes the file and returns at
// once: the viewer's own start is not the program's to time, waiting for it is.
class VisionneuseImmediate : public Visionneuse {
public:
    bool Montrer(const fs::path&) override { return true; }
};

// The list of 201 players printed from the registration window's own button,
// click to message (or to the viewer), through the run's real printer: the
// look-ups of the printer and the viewer, the PDF written and flushed under
// the next free name. Beside it, the same texts drawn directly with Qt.
void ImprimerParLaFenetre(benchmark::State& state, bool visionneuse) {
    DemarrerQt();
    Dossier();
    ServicesBench services;
    ModulePartage m;
    m.NomTournoi = "Liste par la fenêtre";
    m.EchelleVerticale = m.EchelleHorizontale = 1;
    Inscrire(m.NomTournoi, 201);
    // The document once, for the direct drawing.
    auto garde = std::make_shared<SortiePdf>();
    services.Printer().Installer(std::make_shared<MetriquesQt>(), garde);
    ImprimerListeInscrits(m, services);
    const DessinDirect direct(garde->dernier);

    if (!visionneuse) setenv("BREVALO_PAS_DE_VISIONNEUSE", "1", 1);
    InstallerImprimanteQt(services, visionneuse ? std::make_shared<VisionneuseImmediate>() : nullptr);
    Application app(services);
    app.Enregistrer(1, [&m](Application& a) { return std::make_unique<Form1>(a, m); });
    app.Enregistrer(2, [&m](Application& a) { return std::make_unique<Form2>(a, m); });
    auto& f = static_cast<Form2&>(app.Montrer(2));
    const fs::path donnees = DossierDonnees(m.NomTournoi);
    const auto retirerPdf = [&] {
        for (const auto& e : fs::directory_iterator(donnees))
            if (e.path().extension() == ".pdf") fs::remove(e.path());
    };
    Comparaison c;
    const int messagesAvant = services.messages;
    for (auto _ : state) {
        c.Programme([&] { f.Command7.Click(); });
        c.Plancher([&] { direct.Dessiner(Dossier() / "direct.pdf"); });
        state.PauseTiming();
        retirerPdf();
        state.ResumeTiming();
    }
    unsetenv("BREVALO_PAS_DE_VISIONNEUSE");
    c.Rapporter(state);
    state.counters["messages"] = services.messages - messagesAvant;
}

void BM_ListeDe201ParLaFenetre(benchmark::State& state) { ImprimerParLaFenetre(state, true); }
BENCHMARK(BM_ListeDe201ParLaFenetre)->Unit(benchmark::kMillisecond);

void BM_ListeDe201ParLaFenetreSansVisionneuse(benchmark::State& state) { ImprimerParLaFenetre(state, false); }
BENCHMARK(BM_ListeDe201ParLaFenetreSansVisionneuse)->Unit(benchmark::kMillisecond);

}  // namespace
