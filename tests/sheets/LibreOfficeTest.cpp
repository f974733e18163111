// Every workbook that the program writes, opened by a real spreadsheet
// program: LibreOffice, headless, turns each sheet into CSV, which must hold
// every cell as the program's own reader sees it, with nothing reported.
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>

#include "common/FichierEntier.h"
#include "sheets/ClassementsEnMemoire.h"
#include "sheets/ExportClassements.h"
#include "sheets/ModelesClassements.h"
#include "sheets/TableauxRondes.h"
#include "GrilleRondes.h"

namespace {

using Grille = std::map<std::pair<int, int>, std::string>;

// The cells of a CSV text (rows and columns from 1), empty ones left out.
Grille LireCsv(const std::string& texte) {
    Grille cellules;
    int ligne = 1, colonne = 1;
    std::string champ;
    bool guillemets = false;
    auto ranger = [&] {
        if (!champ.empty()) cellules[{ligne, colonne}] = champ;
        champ.clear();
    };
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (guillemets) {
            if (c == '"' && i + 1 < texte.size() && texte[i + 1] == '"') champ += texte[++i];
            else if (c == '"') guillemets = false;
            else champ += c;
        } else if (c == '"') {
            guillemets = true;
        } else if (c == ',') {
            ranger();
            ++colonne;
        } else if (c == '\n') {
            ranger();
            ++ligne;
            colonne = 1;
        } else if (c != '\r') {
            champ += c;
        }
    }
    ranger();
    return cellules;
}

// The cells of sheet `feuille` as the program's reader gives them; the sheets
// of the program's workbooks are the archive's sheetN.xml in their order.
Grille LireFeuille(const fs::path& fichier, int feuille) {
    Grille cellules;
    auto classeur = ClasseurXlsx::Ouvrir(fichier);
    if (!classeur) return cellules;
    const std::string xml = EntreeArchive(fichier, "xl/worksheets/sheet" + std::to_string(feuille) + ".xml");
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    for (pugi::xml_node r : doc.document_element().child("sheetData").children("row"))
        for (pugi::xml_node c : r.children("c")) {
            const std::string ref = c.attribute("r").value();
            const auto chiffres = ref.find_first_of("0123456789");
            int colonne = 0;
            for (std::size_t i = 0; i < chiffres; ++i) colonne = colonne * 26 + (ref[i] - 'A' + 1);
            const int ligne = std::atoi(ref.c_str() + chiffres);
            std::string valeur = classeur->LireCellule(feuille, ligne, colonne);
            if (!valeur.empty()) cellules[{ligne, colonne}] = valeur;
        }
    return cellules;
}

// The cells where two grids differ, for the report of a failure.
std::string Ecarts(const Grille& lu, const Grille& attendu) {
    std::string ecarts;
    Grille tout = lu;
    tout.insert(attendu.begin(), attendu.end());
    int n = 0;
    for (const auto& [place, valeur] : tout) {
        auto a = lu.find(place), b = attendu.find(place);
        const std::string x = a == lu.end() ? "" : a->second, y = b == attendu.end() ? "" : b->second;
        if (x != y && n++ < 10)
            ecarts += "(" + std::to_string(place.first) + ", " + std::to_string(place.second) + "): \"" + x + "\" instead of \"" + y + "\"\n";
    }
    return ecarts;
}

struct Conversion {
    int code = -1;
    std::string sortie;  // what LibreOffice printed
};

// One run of LibreOffice on these workbooks, with a user profile of its own so
// that runs at the same time do not meet; every sheet becomes
// "<workbook>-<sheet>.csv" in `dossier`.
Conversion EnCsv(const std::vector<fs::path>& classeurs, const fs::path& dossier) {
    // The profile's URL is kept free of blanks and accents.
    std::string modele = (fs::temp_directory_path() / "brevalo-libreoffice-XXXXXX").string();
    if (!mkdtemp(modele.data())) return {};
    const fs::path profil = modele, journal = dossier / "journal.txt";
    std::vector<std::string> args = {"soffice",
                                     "-env:UserInstallation=file://" + profil.string(),
                                     "--headless",
                                     "--norestore",
                                     "--convert-to",
                                     "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
                                     "--outdir",
                                     dossier.string()};
    for (const auto& c : classeurs) args.push_back(c.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Conversion conversion;
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        const int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        // Numbers in the CSV with a point, as the workbook holds them.
        setenv("LC_ALL", "C.UTF-8", 1);
        execvp("soffice", argv.data());
        _exit(127);
    }
    // A LibreOffice that hangs is stopped after four minutes, with all it
    // started; its end is waited for on a descriptor of the process, not polled.
    int etat = 0;
    if (pid > 0) {
        const int fin = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        pollfd attente{fin, POLLIN, 0};
        int r = 1;
        if (fin >= 0)
            while ((r = poll(&attente, 1, 4 * 60 * 1000)) < 0 && errno == EINTR) {
            }
        if (r <= 0) kill(-pid, SIGKILL);
        if (fin >= 0) close(fin);
        if (waitpid(pid, &etat, 0) == pid && r > 0 && WIFEXITED(etat)) conversion.code = WEXITSTATUS(etat);
    }
    std::error_code ec;
    fs::remove_all(profil, ec);
    conversion.sortie = LireFichierEntier(journal).value_or("");
    return conversion;
}

// Lines of LibreOffice's output that tell of a problem: anything but the
// conversions themselves and the notice about Java, which it does not need here.
std::vector<std::string> Plaintes(const std::string& sortie) {
    std::vector<std::string> plaintes;
    std::size_t debut = 0;
    while (debut < sortie.size()) {
        std::size_t fin = sortie.find('\n', debut);
        if (fin == std::string::npos) fin = sortie.size();
        const std::string ligne = sortie.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.empty() || ligne.rfind("convert ", 0) == 0 || ligne.rfind("Writing sheet ", 0) == 0 ||
            ligne.find("javaldx") != std::string::npos)
            continue;
        plaintes.push_back(ligne);
    }
    return plaintes;
}

class LibreOffice : public ClassementsEnMemoire {
protected:
    // The standings workbook of the tournament `nom` once exported, copied
    // into the folder of the workbooks to convert.
    void Exporter(const std::string& nom, const std::string& copie) {
        m.NomTournoi = nom;
        fs::create_directories(dossier.Tournois() / nom / "Données");
        ASSERT_TRUE(TransfererVersExcel(m, g, svc)) << nom;
        fs::copy_file(dossier.Tournois() / nom / "Données" / "CLASSEMENTS.xlsx", sortie / copie);
        classeurs.push_back(sortie / copie);
        m = ModulePartage();
    }
    static std::vector<int> Ordre(int n) {
        std::vector<int> ordre;
        for (int p = n; p >= 1; --p) ordre.push_back(p);
        return ordre;
    }
    fs::path sortie = dossier.Programme() / "à convertir";
    std::vector<fs::path> classeurs;
};

TEST_F(LibreOffice, OuvreChaqueClasseurEcritSansRienSignaler) {
    fs::create_directories(sortie);
    // Every default template, as the program folder receives them.
    for (const ModeleEmbarque& modele : ModelesEmbarques()) {
        fs::copy_file(Modele(modele.nom), sortie / CheminUtf8(std::string("Modèle ") + modele.nom));
        classeurs.push_back(sortie / CheminUtf8(std::string("Modèle ") + modele.nom));
    }
    // The filled standings of every layout.
    for (const int taille : {4, 8, 30}) {
        m.TailleSerie = m.TailleSerieChoisie = taille;
        m.NombreSeries = taille == 30 ? 1 : 2;
        m.SerieCourante = 1;
        m.RondesJouees = 3;
        m.TitreSerie = "Série \"A\", les Aigles";
        Classement(Ordre(taille == 30 ? 24 : taille));
        Exporter("Séries de " + std::to_string(taille), "Toutes rondes " + std::to_string(taille) + ".xlsx");
    }
    m.TournoiSuisse = true;
    m.NombreJoueursSuisse = 23;
    m.JoueurFictif = 1;
    Classement(Ordre(24));
    Exporter("Suisse seule", "Suisse seule.xlsx");
    for (const int serieSuisse : {1, 2}) {
        m.TailleSerie = m.TailleSerieChoisie = 8;
        m.NombreSeries = m.SerieSuisse = m.SerieCourante = serieSuisse;
        m.NombreJoueursSuisse = 21;
        m.JoueurFictif = 1;
        m.ColonneExport = 26;
        m.RondesJouees = 1;
        Classement(Ordre(22));
        Exporter("Mixte " + std::to_string(serieSuisse), "Suisse mixte " + std::to_string(serieSuisse) + ".xlsx");
    }
    GrandeSerie(49);
    m.DepartageFinalSuisse = true;
    m.VictoireATroisPoints = true;
    Partie(1, 2, "2F", "0F");
    Partie(1, 3, "1", "1");
    Exporter("Grande suisse", "Grande suisse.xlsx");
    GrandeSerie(27, true);
    Partie(1, 2, "2", "0");
    Exporter("Grande mixte", "Grande suisse mixte.xlsx");

    // The round display workbooks, filled: two series of 8 from the
    // composition grid, and the single series of 24 from its round table.
    m = ModulePartage();
    m.NomTournoi = "Affichage";
    m.TailleSerie = m.TailleSerieChoisie = 8;
    m.NombreSeries = 2;
    m.NomsSeries[1] = " Nationale";
    fs::create_directories(dossier.Tournois() / "Affichage" / "Données");
    g.SetCols(6);
    g.SetRows(19);
    for (int r = 2; r <= 18; ++r) g.SetTextMatrix(r, 2, "=JOUEUR " + std::to_string(r));
    ASSERT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::Rempli);
    const auto garder = [&](const char* copie) {
        fs::copy_file(CheminTableauxRondes("Affichage"), sortie / copie);
        classeurs.push_back(sortie / copie);
    };
    garder("Affichage 8.xlsx");
    TableRondes(g, 24);
    ASSERT_EQ(RemplirTableauxSerieUnique(m, g, 24), EtatTableaux::Rempli);
    garder("Affichage unique.xlsx");

    const Conversion conversion = EnCsv(classeurs, sortie);
    ASSERT_EQ(conversion.code, 0) << conversion.sortie;
    EXPECT_TRUE(Plaintes(conversion.sortie).empty()) << conversion.sortie;

    int feuilles = 0;
    for (const fs::path& fichier : classeurs) {
        auto classeur = ClasseurXlsx::Ouvrir(fichier);
        ASSERT_TRUE(classeur) << fichier;
        for (int f = 1; f <= classeur->NombreFeuilles(); ++f) {
            const fs::path csv = sortie / CheminUtf8(NomUtf8(fichier.stem()) + "-" + classeur->NomFeuille(f) + ".csv");
            const auto texte = LireFichierEntier(csv);
            ASSERT_TRUE(texte) << csv;
            const Grille attendu = LireFeuille(fichier, f), lu = LireCsv(*texte);
            EXPECT_FALSE(attendu.empty()) << csv;
            EXPECT_TRUE(lu == attendu) << csv << "\n" << Ecarts(lu, attendu);
            ++feuilles;
        }
    }
    EXPECT_GE(feuilles, 7 * 14);
}

}  // namespace
