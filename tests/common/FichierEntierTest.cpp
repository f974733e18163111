// The whole-file rewrite: flushed before and after its rename, never through
// a link, and the leftovers of an interrupted one.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

// What each flush of this test program named, in order.
std::vector<std::string>& Synchronisations() {
    // Built at the first call and shared by the whole test program, so a test has to clear it
    // before counting flushes.
    static std::vector<std::string> noms;
    return noms;
}

}  // namespace

// Stands in for the C library's fsync in this test program, to see what is
// flushed, then flushes it.
extern "C" int fsync(int fd) {
    char lien[PATH_MAX] = {};
    // On Linux this entry is a link to the open file's current path. Read at the time of the
    // flush, it gives the name the file bears before any rename.
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no final zero, so the text is built from the length it returns.
    const ssize_t n = ::readlink(proc.c_str(), lien, sizeof lien - 1);
    // An unreadable link is still recorded, as "?", so that the number of flushes stays right.
    Synchronisations().push_back(n > 0 ? std::string(lien, static_cast<std::size_t>(n)) : "?");
    using Fsync = int (*)(int);
    // RTLD_NEXT looks past this definition to the next one, the C library's; calling fsync by name
    // here would recurse. The lookup is done once and kept.
    static const Fsync reel = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return reel ? reel(fd) : 0;
}

namespace {

// Writes in place, without the temporary file and rename of EcrireFichierEntier, so a test can
// prepare content independently of it.
void Toucher(const fs::path& p, const std::string& octets = "x") { std::ofstream(p, std::ios::binary) << octets; }

// A file that cannot be opened reads as an empty text, which is why the tests compare with content
// that is not empty.
std::string Lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(RecritureEntiere, LeFichierPuisLeDossierSontVidesSurLeDisque) {
    DossierTemporaire dossier;
    // The recorded names come from the kernel with links resolved. Without canonical, a temporary
    // folder reached through a link would make equal places compare as different.
    const fs::path f = fs::canonical(dossier.Programme()) / "Mémoires";
    Synchronisations().clear();
    ASSERT_TRUE(EcrireFichierEntier(f, "un\r\n"));
    // The temporary file before its rename (it still bears its own name),
    // then the folder that holds the rename.
    ASSERT_EQ(Synchronisations().size(), 2u);
    // The ASSERT on the size has already ended the test if there were not two entries, so both
    // indexes are valid.
    const fs::path premier(Synchronisations()[0]);
    EXPECT_EQ(premier.parent_path(), f.parent_path());
    EXPECT_TRUE(EstNomTemporaire(premier.filename().native())) << premier;
    EXPECT_EQ(Synchronisations()[1], f.parent_path().native());
    EXPECT_EQ(Lire(f), "un\r\n");
    // The target is the only entry left: the temporary became it through the rename.
    for (const auto& e : fs::directory_iterator(f.parent_path())) EXPECT_EQ(e.path(), f);
}

TEST(RecritureEntiere, UnEchecLaisseLAncienFichierEtAucunTemporaire) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    // A file cannot be renamed over a folder, so this write fails at its last step, with the
    // temporary already made.
    fs::create_directory(d / "occupé");
    EXPECT_FALSE(EcrireFichierEntier(d / "occupé", "x"));
    EXPECT_FALSE(EcrireFichierEntier(d / "absent" / "f", "x"));
    // Joining an empty name leaves a path with no file name to write to.
    EXPECT_FALSE(EcrireFichierEntier(d / "", "x"));
    std::vector<fs::path> restes;
    for (const auto& e : fs::directory_iterator(d)) restes.push_back(e.path().filename());
    // One check covers the three failures: none of them may leave a temporary behind.
    EXPECT_EQ(restes, std::vector<fs::path>{"occupé"});
}

TEST(RecritureEntiere, NomsDesTemporaires) {
    // The accepted shape is a point, the name, ".tmp-" and six ASCII letters or digits.
    for (const char* nom : {".Mémoires.tmp-abc123", ".Dupont Éric.tmp-Zz9XyA", ".CLASSEMENTS.xlsx.tmp-q1w2e3"})
        EXPECT_TRUE(EstNomTemporaire(nom)) << nom;
    // Each name misses the shape by one detail: no leading point, five or seven final characters,
    // a foreign character, no name before ".tmp-". The last one does have six bytes after the
    // dash, but two of them form an é. Its literal is split so that "12" is not read as part of
    // the hexadecimal escape.
    for (const char* nom : {"Mémoires.tmp-abc123", ".Mémoires.tmp-abc12", ".Mémoires.tmp-abc1234", ".Mémoires.tmp-abc12!",
                            ".Mémoires.tmpXabc123", ".cache", ".tmp-abc123", ".Mémoires.tmp-ab\xC3\xA9" "12"})
        EXPECT_FALSE(EstNomTemporaire(nom)) << nom;
    DossierTemporaire dossier;
    fs::path temporaire;
    // The caller receives an open descriptor, which it must close, and the path chosen through the
    // second argument.
    const int fd = CreerFichierTemporaire(dossier.Programme() / "Grille", temporaire);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(EstNomTemporaire(temporaire.filename().native()));
    // For "Grille" this is 6 + 12 = 18 bytes: one for the leading point, five for ".tmp-" and six
    // for the ending.
    EXPECT_EQ(temporaire.filename().native().size(), std::string("Grille").size() + SurcoutNomTemporaire);
}

TEST(RecritureEntiere, SeulsLesTemporairesDuProgrammeSontRetires) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    for (const char* nom : {".Mémoires.tmp-abc123", ".Dupont.tmp-Zz9XyA"}) Toucher(d / nom);
    for (const char* nom : {".cache", ".Mémoires.tmp-abc12", "Mémoires.tmp-abc123", ".notes.tmp-abc12!", "Dupont"})
        Toucher(d / nom, "à garder");
    // This folder and the link below have names of the right shape, but only regular files may be
    // removed.
    fs::create_directory(d / ".dossier.tmp-abcdef");
    Toucher(d / "cible", "dehors");
    fs::create_symlink(d / "cible", d / ".lien.tmp-abcdef");
    SupprimerTemporairesPerimes(d);
    EXPECT_FALSE(fs::exists(d / ".Mémoires.tmp-abc123"));
    EXPECT_FALSE(fs::exists(d / ".Dupont.tmp-Zz9XyA"));
    for (const char* nom : {".cache", ".Mémoires.tmp-abc12", "Mémoires.tmp-abc123", ".notes.tmp-abc12!", "Dupont"})
        EXPECT_EQ(Lire(d / nom), "à garder") << nom;
    EXPECT_TRUE(fs::is_directory(d / ".dossier.tmp-abcdef"));
    EXPECT_TRUE(fs::is_symlink(d / ".lien.tmp-abcdef"));
    EXPECT_EQ(Lire(d / "cible"), "dehors");
}

TEST(RecritureEntiere, LectureBorneeNiLienNiTubeNiTropGrand) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    Toucher(d / "petit", "1234");
    // The limit is inclusive: four bytes pass with 4. With 3 the answer is nullopt, not the first
    // three bytes.
    EXPECT_EQ(LireFichierBorne(d / "petit", 4), "1234");
    EXPECT_EQ(LireFichierBorne(d / "petit", 3), std::nullopt);
    fs::create_symlink(d / "petit", d / "lien");
    EXPECT_EQ(LireFichierBorne(d / "lien", 100), std::nullopt);
    // The unbounded reader does follow a link here, as this folder is outside the tournament tree.
    EXPECT_EQ(LireFichierEntier(d / "lien"), "1234");
    // A named pipe with no writer would hold a plain open for ever.
    ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0600), 0);
    EXPECT_EQ(LireFichierBorne(d / "tube", 100), std::nullopt);
    EXPECT_EQ(LireFichierEntier(d / "tube"), std::nullopt);
    fs::create_directory(d / "dossier");
    EXPECT_EQ(LireFichierEntier(d / "dossier"), std::nullopt);
}

// In the tournament tree a link is never entered, read or written through.
TEST(RecritureEntiere, JamaisAuTraversDUnLienDansLArbreDesTournois) {
    DossierTemporaire dossier;
    // Placed beside the program folder, so a write that went through a link would be visible
    // there.
    const fs::path dehors = dossier.Programme().parent_path() / "dehors";
    fs::create_directories(dehors);
    Toucher(dehors / "Mémoires", "à moi");
    fs::create_directories(dossier.Tournois() / "Vrai");
    fs::create_directory_symlink(dehors, dossier.Tournois() / "Lien");
    // A link at the second level, below a real tournament folder: checking the last or the first
    // component alone would miss one of the two.
    fs::create_directory_symlink(dehors, dossier.Tournois() / "Vrai" / "Données");

    // Two paths lead to a file that exists behind a link, the third to one that would have to be
    // created.
    for (const fs::path& p : {dossier.Tournois() / "Lien" / "Mémoires", dossier.Tournois() / "Vrai" / "Données" / "Mémoires",
                              dossier.Tournois() / "Lien" / "neuf"}) {
        EXPECT_TRUE(TraverseUnLien(p)) << p;
        EXPECT_FALSE(EcrireFichierEntier(p, "écrasé")) << p;
        EXPECT_EQ(LireFichierEntier(p), std::nullopt) << p;
        EXPECT_FALSE(CreerDossier(p)) << p;
        // Nor a temporary file, as a printed sheet's.
        fs::path temporaire;
        EXPECT_EQ(CreerFichierTemporaire(p, temporaire), -1) << p;
    }
    EXPECT_TRUE(Fichiers(dossier.Tournois() / "Lien").empty());
    EXPECT_EQ(Lire(dehors / "Mémoires"), "à moi");
    EXPECT_FALSE(fs::exists(dehors / "neuf"));
    // A single entry shows that neither a new file nor a temporary slipped through.
    EXPECT_EQ(std::distance(fs::directory_iterator(dehors), fs::directory_iterator()), 1);

    EXPECT_FALSE(TraverseUnLien(dossier.Tournois() / "Vrai" / "Dupont"));
    // Levels that do not exist yet are not links, so a new tournament can still be created.
    EXPECT_FALSE(TraverseUnLien(dossier.Tournois() / "Nouveau" / "Données"));
    // Passing through ".." does not hide the link that follows it.
    EXPECT_TRUE(TraverseUnLien(dossier.Tournois() / "Vrai" / ".." / "Lien"));
    // Outside the tree (the program folder itself is the organiser's setting).
    EXPECT_FALSE(TraverseUnLien(dehors / "Mémoires"));
    // An ordinary path in the same tree stays writable, so the refusals above are due to the
    // links.
    EXPECT_TRUE(EcrireFichierEntier(dossier.Tournois() / "Vrai" / "Dupont", "ok"));
}

}  // namespace
