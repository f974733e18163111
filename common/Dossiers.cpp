#include "common/Dossiers.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/DossierOuvert.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "common/Utf8.h"

namespace {

// The letters of a name without case or accents: "Émile" sorts with "emile".
// `minuscules` is the name in lower case.
std::string CleSansAccents(std::string_view minuscules) {
    static constexpr const char* kBases[32] = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y"};
    std::string cle;
    for (std::size_t i = 0; i < minuscules.size();) {
        const PointCode p = LirePointCode(minuscules, i);
        const char* base = nullptr;
        if (p.valeur >= 0xE0 && p.valeur <= 0xFF) base = kBases[p.valeur - 0xE0];
        else if (p.valeur == 0xDF) base = "ss";
        else if (p.valeur == 0x153) base = "oe";
        else if (p.valeur == 0x161) base = "s";
        else if (p.valeur == 0x17E) base = "z";
        if (base) cle += base;
        else cle.append(minuscules, i, p.longueur);
        i += p.longueur;
    }
    return cle;
}

// Names as a folder list orders them: accents and letter case ignored first,
// then accents, then byte order, so that the order is total and stable. The
// keys are made once per name, not at every comparison of the sort. A name of
// plain ASCII has no accent: its two keys are the same lower-case text, made
// in one pass.
void TrierCommeUneListe(std::vector<std::string>& noms) {
    struct Cle {
        std::string sansAccents, minuscules;  // minuscules empty when it is sansAccents
        bool ascii;
        const std::string& Minuscules() const { return ascii ? sansAccents : minuscules; }
    };
    std::vector<Cle> cles;
    cles.reserve(noms.size());
    for (const std::string& nom : noms) {
        std::string bas(nom.size(), '\0');
        bool ascii = true;
        for (std::size_t k = 0; k < nom.size() && ascii; ++k) {
            const char c = nom[k];
            ascii = static_cast<unsigned char>(c) < 0x80;
            bas[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
        if (ascii) {
            cles.push_back({std::move(bas), {}, true});
            continue;
        }
        std::string minuscules = Minuscules(nom);
        std::string sansAccents = CleSansAccents(minuscules);
        cles.push_back({std::move(sansAccents), std::move(minuscules), false});
    }
    // The places sorted, not the keys: a swap moves one number.
    std::vector<std::uint32_t> ordre(noms.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<std::uint32_t>(i);
    std::sort(ordre.begin(), ordre.end(), [&](std::uint32_t i, std::uint32_t j) {
        const Cle& a = cles[i];
        const Cle& b = cles[j];
        if (const int c = a.sansAccents.compare(b.sansAccents); c != 0) return c < 0;
        if (!(a.ascii && b.ascii))
            if (const int c = a.Minuscules().compare(b.Minuscules()); c != 0) return c < 0;
        return noms[i] < noms[j];
    });
    std::vector<std::string> tries;
    tries.reserve(noms.size());
    for (const std::uint32_t i : ordre) tries.push_back(std::move(noms[i]));
    noms = std::move(tries);
}

template <typename Garder>
std::vector<std::string> Lister(const fs::path& dossier, Garder garder) {
    std::vector<std::string> noms;
    if (TraverseUnLien(dossier)) return noms;
    std::error_code ec;
    fs::directory_iterator it(dossier, ec), fin;
    for (; !ec && it != fin; it.increment(ec))
        if (garder(*it)) noms.push_back(NomUtf8(it->path().filename()));
    if (ec) return {};
    TrierCommeUneListe(noms);
    return noms;
}

}  // namespace

fs::path DossierProgramme() {
    const char* choisi = std::getenv("BREVALO_DOSSIER");
    if (choisi && *choisi) return fs::path(choisi);
    const char* maison = std::getenv("HOME");
    if (!maison || !*maison) {
        const passwd* compte = ::getpwuid(::getuid());
        maison = compte && compte->pw_dir ? compte->pw_dir : ".";
    }
    return fs::path(maison) / "Jeux de dames";
}

fs::path DossierTournois() { return TrouverSansCasse(DossierProgramme(), "Tournois"); }

fs::path DossierTournoi(const std::string& nomTournoi) { return TrouverSansCasse(DossierTournois(), nomTournoi); }

fs::path DossierDonnees(const std::string& nomTournoi) {
    return TrouverSansCasse(DossierTournoi(nomTournoi), "Données");
}

fs::path FichierDonnees(const std::string& nomTournoi, const std::string& nom) {
    return TrouverSansCasse(DossierDonnees(nomTournoi), nom);
}

fs::path CheminUtf8(const std::string& utf8) { return fs::path(utf8); }

std::string NomUtf8(const fs::path& chemin) { return chemin.native(); }

fs::path TrouverSansCasse(const fs::path& dossier, const std::string& nom) {
    const fs::path exact = dossier / CheminUtf8(nom);
    std::error_code ec;
    if (nom.empty() || fs::symlink_status(exact, ec).type() != fs::file_type::not_found) return exact;
    const std::string replie = Minuscules(nom);
    // The smallest matching name in byte order, so the choice does not depend
    // on the order the folder gives its entries in.
    std::optional<std::string> trouve;
    fs::directory_iterator it(dossier, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        std::string candidat = NomUtf8(it->path().filename());
        if (Minuscules(candidat) == replie && (!trouve || candidat < *trouve)) trouve = std::move(candidat);
    }
    return trouve ? dossier / CheminUtf8(*trouve) : exact;
}

bool TraverseUnLien(const fs::path& chemin) {
    const fs::path racine = DossierTournois();
    auto r = racine.begin();
    auto c = chemin.begin();
    for (; r != racine.end(); ++r, ++c)
        if (c == chemin.end() || *r != *c) return false;
    fs::path courant = racine;
    for (; c != chemin.end(); ++c) {
        if (c->empty()) continue;
        if (*c == "..") return true;
        courant /= *c;
        std::error_code ec;
        const fs::file_type genre = fs::symlink_status(courant, ec).type();
        if (genre == fs::file_type::symlink) return true;
        if (genre == fs::file_type::not_found) return false;
    }
    return false;
}

std::vector<std::string> SousDossiers(const fs::path& dossier) {
    return Lister(dossier, [](const fs::directory_entry& e) {
        // A link to a folder is not one of the program's folders.
        std::error_code ec;
        return e.symlink_status(ec).type() == fs::file_type::directory;
    });
}

std::vector<std::string> Fichiers(const fs::path& dossier) { return Fichiers(DossierOuvert(dossier)); }

std::vector<std::string> Fichiers(const DossierOuvert& dossier) {
    std::vector<std::string> noms = dossier.FichiersSimples();
    TrierCommeUneListe(noms);
    return noms;
}

namespace {

// Characters that show as nothing or as a blank: a name made of them alone
// looks empty, and some systems drop them.
bool EstInvisible(std::int32_t p) {
    return p == ' ' || p == 0xA0 || p == 0x1680 || p == 0x180E || (p >= 0x2000 && p <= 0x200F) ||
           (p >= 0x2028 && p <= 0x202F) || (p >= 0x205F && p <= 0x206F) || p == 0x3000 || p == 0xFEFF;
}

// The full-width forms of the characters a Windows name may not hold: Windows
// can map them back to those characters.
bool EstSosieInterdit(std::int32_t p) {
    for (std::int32_t f : {0xFF0F, 0xFF3C, 0xFF1A, 0xFF0A, 0xFF1F, 0xFF02, 0xFF1C, 0xFF1E, 0xFF5C})
        if (p == f) return true;
    return false;
}

}  // namespace

std::string DefautDeNomDeFichier(const std::string& nom) {
    if (nom.empty()) return "le nom est vide";
    if (nom == "..") return "le nom ne peut pas être « .. »";
    bool visible = false;
    for (std::size_t i = 0; i < nom.size();) {
        const PointCode p = LirePointCode(nom, i);
        if (p.valeur < 0) return "le nom contient des octets qui ne sont pas du texte";
        if (p.valeur != '.' && !EstInvisible(p.valeur)) visible = true;
        if (EstSosieInterdit(p.valeur))
            return "le nom contient le caractère « " + nom.substr(i, p.longueur) + " »";
        i += p.longueur;
    }
    if (!visible) return "le nom n'est fait que de blancs ou de points";
    for (char c : std::string_view("/\\:*?\"<>|"))
        if (nom.find(c) != std::string::npos) return std::string("le nom contient le caractère « ") + c + " »";
    for (char c : nom)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F) return "le nom contient un caractère de contrôle";
    // A name starting with a dot is hidden: the folder lists would not show it.
    if (nom.front() == '.') return "le nom ne peut pas commencer par un point";
    // The save goes through a temporary file whose name is longer.
    if (nom.size() + SurcoutNomTemporaire > 255) return "le nom est trop long";
    // Windows keeps these device names, with any extension and in any case.
    std::string base = Majuscules(SansBlancsDroite(nom.substr(0, nom.find('.'))));
    static const std::array<const char*, 6> kAppareils = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* a : kAppareils)
        if (base == a) return "le nom est réservé par le système";
    if (base.starts_with("COM") || base.starts_with("LPT")) {
        const std::string numero = base.substr(3);
        static const std::array<const char*, 12> kNumeros = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³"};
        for (const char* n : kNumeros)
            if (numero == n) return "le nom est réservé par le système";
    }
    // Windows drops a final dot or blank: "abc." would become "abc".
    if (nom.back() == '.' || nom.back() == ' ') return "le nom ne peut pas finir par un point ou un blanc";
    return "";
}

bool CreerDossier(const fs::path& dossier) {
    if (TraverseUnLien(dossier)) return false;
    std::error_code ec;
    fs::create_directory(dossier, ec);
    return fs::is_directory(dossier, ec) && !TraverseUnLien(dossier);
}

void PreparerDossier(const fs::path& dossier) { static_cast<void>(CreerDossier(dossier)); }

bool SupprimerFichiersDe(const fs::path& dossier) {
    std::error_code ec;
    if (fs::symlink_status(dossier, ec).type() == fs::file_type::not_found) return true;
    if (TraverseUnLien(dossier)) return false;
    fs::directory_iterator it(dossier, ec), fin;
    if (ec) return false;
    std::vector<fs::path> aSupprimer;
    for (; !ec && it != fin; it.increment(ec)) {
        std::error_code ecGenre;
        if (it->symlink_status(ecGenre).type() != fs::file_type::directory) aSupprimer.push_back(it->path());
    }
    bool tout = !ec;
    // fs::remove takes a link away without following it.
    for (const auto& p : aSupprimer) {
        std::error_code ecSuppr;
        if (!fs::remove(p, ecSuppr) || ecSuppr) tout = false;
    }
    return tout;
}

bool SupprimerDossierVide(const fs::path& dossier) {
    std::error_code ec;
    if (fs::symlink_status(dossier, ec).type() != fs::file_type::directory) return false;
    return fs::remove(dossier, ec) && !ec;
}
