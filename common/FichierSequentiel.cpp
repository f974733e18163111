#include "common/FichierSequentiel.h"

#include "common/Cp1252.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstFinDeLigne(char c) { return c == '\r' || c == '\n'; }

bool EgalSansCasse(std::string_view a, std::string_view b) { return Majuscules(a) == Majuscules(b); }

// True when the whole field is a number: a sign, digits with at most one
// point, and an exponent.
bool EstNombre(std::string_view champ) {
    std::size_t i = 0;
    if (i < champ.size() && (champ[i] == '+' || champ[i] == '-')) ++i;
    bool chiffres = false;
    while (i < champ.size() && champ[i] >= '0' && champ[i] <= '9') { ++i; chiffres = true; }
    if (i < champ.size() && champ[i] == '.') {
        ++i;
        while (i < champ.size() && champ[i] >= '0' && champ[i] <= '9') { ++i; chiffres = true; }
    }
    if (!chiffres) return false;
    if (i < champ.size() && (champ[i] == 'E' || champ[i] == 'e' || champ[i] == 'D' || champ[i] == 'd')) {
        ++i;
        if (i < champ.size() && (champ[i] == '+' || champ[i] == '-')) ++i;
        bool exposant = false;
        while (i < champ.size() && champ[i] >= '0' && champ[i] <= '9') { ++i; exposant = true; }
        if (!exposant) return false;
    }
    return i == champ.size();
}

Valeur ValeurNue(std::string_view champ) {
    while (!champ.empty() && EstBlanc(champ.front())) champ.remove_prefix(1);
    while (!champ.empty() && EstBlanc(champ.back())) champ.remove_suffix(1);
    if (champ.empty()) return Valeur::Vide();
    if (EgalSansCasse(champ, "#TRUE#")) return Valeur::DeBooleen(true);
    if (EgalSansCasse(champ, "#FALSE#")) return Valeur::DeBooleen(false);
    if (EstNombre(champ)) return Valeur::DeNombre(ValeurNumerique(champ));
    return Valeur::DeTexte(std::string(champ));
}

// Splits the whole contents (UTF-8) into lines of values. A quoted text runs
// to the next double quote, across a line end if need be; what follows it up
// to the next comma or line end is dropped.
std::vector<LigneSequentielle> Analyser(std::string_view contenu) {
    std::vector<LigneSequentielle> lignes;
    std::size_t i = 0;
    const std::size_t n = contenu.size();
    while (i < n) {
        LigneSequentielle ligne;
        for (;;) {
            std::size_t j = i;
            while (j < n && EstBlanc(contenu[j])) ++j;
            if (j < n && contenu[j] == '"') {
                const std::size_t fin = contenu.find('"', j + 1);
                const std::size_t finTexte = fin == std::string_view::npos ? n : fin;
                ligne.push_back(Valeur::DeTexte(std::string(contenu.substr(j + 1, finTexte - j - 1))));
                i = finTexte == n ? n : finTexte + 1;
                while (i < n && contenu[i] != ',' && !EstFinDeLigne(contenu[i])) ++i;
            } else {
                i = j;
                while (i < n && contenu[i] != ',' && !EstFinDeLigne(contenu[i])) ++i;
                ligne.push_back(ValeurNue(contenu.substr(j, i - j)));
            }
            if (i < n && contenu[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        // CR LF, LF or CR ends the line.
        if (i < n && contenu[i] == '\r') {
            ++i;
            if (i < n && contenu[i] == '\n') ++i;
        } else if (i < n && contenu[i] == '\n') {
            ++i;
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

std::optional<std::vector<LigneSequentielle>> LireContenu(const std::filesystem::path& fichier) {
    const auto octets = LireFichierEntier(fichier);
    if (!octets) return std::nullopt;
    return Analyser(DepuisCp1252(*octets));
}

}  // namespace

std::string Valeur::EnTexte() const {
    switch (genre) {
        case Genre::Texte: return texte;
        case Genre::Nombre: return NombreEnTexte(nombre);
        case Genre::Booleen: return booleen ? "#TRUE#" : "#FALSE#";
        case Genre::Rien: break;
    }
    return "";
}

double Valeur::EnNombre() const {
    switch (genre) {
        case Genre::Texte: return ValeurNumerique(texte);
        case Genre::Nombre: return nombre;
        case Genre::Booleen: return booleen ? -1 : 0;
        case Genre::Rien: break;
    }
    return 0;
}

bool Valeur::EnBooleen() const {
    switch (genre) {
        case Genre::Texte: {
            const std::string t = SansBlancs(texte);
            return EgalSansCasse(t, "#TRUE#") || EgalSansCasse(t, "TRUE");
        }
        case Genre::Nombre: return nombre != 0;
        case Genre::Booleen: return booleen;
        case Genre::Rien: break;
    }
    return false;
}

std::optional<std::vector<Valeur>> LireValeurs(const std::filesystem::path& fichier) {
    auto lignes = LireContenu(fichier);
    if (!lignes) return std::nullopt;
    std::vector<Valeur> valeurs;
    for (auto& ligne : *lignes)
        for (auto& v : ligne) valeurs.push_back(std::move(v));
    return valeurs;
}

std::optional<std::vector<LigneSequentielle>> LireLignes(const std::filesystem::path& fichier) {
    return LireContenu(fichier);
}

std::optional<LigneSequentielle> LireLigneUnique(std::string_view octets) {
    std::string_view ligne = octets;
    if (ligne.ends_with("\r\n")) ligne.remove_suffix(2);
    else if (ligne.ends_with('\n') || ligne.ends_with('\r')) ligne.remove_suffix(1);
    if (ligne.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    // The reader is lenient (it drops what follows a closing quote, and a
    // text may run to the end): check the shape before it reads.
    for (std::size_t i = 0;;) {
        while (i < ligne.size() && EstBlanc(ligne[i])) ++i;
        if (i < ligne.size() && ligne[i] == '"') {
            const std::size_t fin = ligne.find('"', i + 1);
            if (fin == std::string_view::npos) return std::nullopt;
            i = fin + 1;
            while (i < ligne.size() && EstBlanc(ligne[i])) ++i;
        } else {
            while (i < ligne.size() && ligne[i] != ',' && ligne[i] != '"') ++i;
        }
        if (i == ligne.size()) break;
        if (ligne[i] != ',') return std::nullopt;
        ++i;
    }
    auto lignes = Analyser(DepuisCp1252(ligne));
    if (lignes.empty()) return LigneSequentielle{Valeur::Vide()};
    if (lignes.size() != 1) return std::nullopt;
    return std::move(lignes.front());
}

std::string FormaterLigne(const LigneSequentielle& ligne) {
    std::string sortie;
    for (std::size_t k = 0; k < ligne.size(); ++k) {
        if (k > 0) sortie += ',';
        const Valeur& v = ligne[k];
        switch (v.genre) {
            case Valeur::Genre::Texte:
                // The format has no escape: a double quote inside a text would
                // end it early and shift every later value, so it is written
                // as an apostrophe.
                sortie += '"';
                for (char c : v.texte) sortie += c == '"' ? '\'' : c;
                sortie += '"';
                break;
            case Valeur::Genre::Nombre: sortie += NombreEnTexte(v.nombre); break;
            case Valeur::Genre::Booleen: sortie += v.booleen ? "#TRUE#" : "#FALSE#"; break;
            case Valeur::Genre::Rien: break;
        }
    }
    sortie += "\r\n";
    return sortie;
}

bool EcrireLignes(const std::filesystem::path& fichier, const std::vector<LigneSequentielle>& lignes) {
    std::string contenu;
    for (const auto& ligne : lignes) contenu += FormaterLigne(ligne);
    return EcrireFichierEntier(fichier, VersCp1252(contenu));
}

bool EcrireValeurs(const std::filesystem::path& fichier, const std::vector<Valeur>& valeurs) {
    std::vector<LigneSequentielle> lignes;
    lignes.reserve(valeurs.size());
    for (const auto& v : valeurs) lignes.push_back({v});
    return EcrireLignes(fichier, lignes);
}
