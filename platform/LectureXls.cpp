/*
 * Reads the wanted cells of a workbook in a child and rebuilds the sheet in the parent from
 * checked bytes. LireFeuilleXls has ExecuterIsole run the reading and the encoding together, then
 * passes the output to DecoderFeuilleXls. The encoder and decoder must change together, and both
 * get the same column count. Once the file is known to exist, a failure at any stage gives a
 * damaged sheet without rows.
 */
#include "platform/LectureXls.h"

#include <cstdint>

#include "common/Utf8.h"
#include "platform/ClasseurXls.h"

namespace {

constexpr std::string_view kEntete = "XLS1";
// A cell holds at most 32,767 characters, 3 bytes each at most in UTF-8.
constexpr std::uint32_t kCelluleMaximale = 32767 * 3;

// Lowest byte first whatever the machine's own order: 5000 (0x1388) is sent as 88 13 00 00.
void AjouterNombre(std::string& sortie, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) sortie += static_cast<char>((n >> (8 * i)) & 0xFF);
}

bool LireNombre(std::string_view& octets, std::uint32_t& n) {
    if (octets.size() < 4) return false;
    n = 0;
    // Without the step through unsigned char, a byte such as 0x88 could be sign-extended and set
    // all the higher bits.
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(octets[static_cast<std::size_t>(i)])) << (8 * i);
    octets.remove_prefix(4);
    return true;
}

bool EstUtf8(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const PointCode p = LirePointCode(texte, i);
        if (p.valeur < 0) return false;
        i += p.longueur;
    }
    return true;
}

// What the child does: the whole reading through the library.
FeuilleXls LireDansLEnfant(const std::filesystem::path& fichier, const DemandeFeuilleXls& demande) {
    FeuilleXls feuille;
    const auto classeur = ClasseurXls::Ouvrir(fichier);
    // The issue stays Endommagee, its default, until the whole reading has succeeded.
    if (!classeur || classeur->NombreDeFeuilles() < demande.feuille) return feuille;
    for (int r = 1; r <= demande.maxLignes; ++r) {
        std::vector<std::string> ligne;
        for (int colonne : demande.colonnes) {
            auto valeur = classeur->Cellule(demande.feuille, r, colonne);
            // One unreadable cell discards the rows already gathered, so no partial sheet passes
            // for a whole one.
            if (!valeur) return FeuilleXls{};
            ligne.push_back(std::move(*valeur));
        }
        // The ending row itself is not kept. A colonneArret beyond the columns never ends the
        // reading, which then runs to maxLignes.
        if (demande.colonneArret < ligne.size() && ligne[demande.colonneArret].empty()) break;
        feuille.lignes.push_back(std::move(ligne));
    }
    feuille.issue = FeuilleXls::Issue::Lue;
    return feuille;
}

}  // namespace

std::string CoderFeuilleXls(const FeuilleXls& feuille, std::size_t colonnes) {
    std::string sortie(kEntete);
    if (feuille.issue != FeuilleXls::Issue::Lue) return sortie + 'I';
    sortie += 'L';
    AjouterNombre(sortie, static_cast<std::uint32_t>(feuille.lignes.size()));
    AjouterNombre(sortie, static_cast<std::uint32_t>(colonnes));
    for (const auto& ligne : feuille.lignes)
        for (std::size_t c = 0; c < colonnes; ++c) {
            // A short row is filled up with empty cells, since the decoder expects exactly
            // `colonnes` per row. One row of "ab" and "" takes 5 + 8 + 6 + 4 = 23 bytes.
            const std::string& cellule = c < ligne.size() ? ligne[c] : std::string();
            AjouterNombre(sortie, static_cast<std::uint32_t>(cellule.size()));
            sortie += cellule;
        }
    return sortie;
}

std::optional<FeuilleXls> DecoderFeuilleXls(std::string_view octets, std::size_t colonnes, int maxLignes) {
    if (!octets.starts_with(kEntete)) return std::nullopt;
    octets.remove_prefix(kEntete.size());
    if (octets == "I") return FeuilleXls{FeuilleXls::Issue::Endommagee, {}};
    if (octets.empty() || octets.front() != 'L') return std::nullopt;
    octets.remove_prefix(1);
    std::uint32_t lignes = 0, nombreColonnes = 0;
    if (!LireNombre(octets, lignes) || !LireNombre(octets, nombreColonnes)) return std::nullopt;
    // Checked before the reserve below, so a wrong row count cannot ask for a huge allocation. A
    // negative maxLignes counts as 0 instead of turning into a large unsigned number.
    if (nombreColonnes != colonnes || lignes > static_cast<std::uint32_t>(std::max(maxLignes, 0))) return std::nullopt;
    FeuilleXls feuille{FeuilleXls::Issue::Lue, {}};
    feuille.lignes.reserve(lignes);
    for (std::uint32_t r = 0; r < lignes; ++r) {
        std::vector<std::string> ligne;
        for (std::size_t c = 0; c < colonnes; ++c) {
            std::uint32_t longueur = 0;
            // The length is compared with what is left before the cell is cut out; substr alone
            // would shorten it silently.
            if (!LireNombre(octets, longueur) || longueur > kCelluleMaximale || longueur > octets.size()) return std::nullopt;
            const std::string_view cellule = octets.substr(0, longueur);
            if (!EstUtf8(cellule)) return std::nullopt;
            ligne.emplace_back(cellule);
            octets.remove_prefix(longueur);
        }
        feuille.lignes.push_back(std::move(ligne));
    }
    if (!octets.empty()) return std::nullopt;
    return feuille;
}

FeuilleXls LireFeuilleXls(const std::filesystem::path& fichier, const DemandeFeuilleXls& demande,
                          const LimitesIsolement& limites) {
    std::error_code ec;
    // Missing: nothing to isolate. Anything else there that gives no sound
    // sheet is a damaged list, to be named as such.
    if (!std::filesystem::is_regular_file(fichier, ec)) return FeuilleXls{FeuilleXls::Issue::Absente, {}};
    const ResultatIsole resultat = ExecuterIsole(
        [&] { return CoderFeuilleXls(LireDansLEnfant(fichier, demande), demande.colonnes.size()); }, limites);
    if (resultat.issue != ResultatIsole::Issue::Terminee) return FeuilleXls{};
    return DecoderFeuilleXls(resultat.octets, demande.colonnes.size(), demande.maxLignes).value_or(FeuilleXls{});
}
