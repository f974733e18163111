#include "common/FichierSequentiel.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/Cp1252.h"
#include "common/DossierOuvert.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstFinDeLigne(char c) { return c == '\r' || c == '\n'; }

bool EgalSansCasse(std::string_view a, std::string_view b) { return Majuscules(a) == Majuscules(b); }

// The same test on a field's bytes, against a word of ASCII letters: no other
// character of the code page has one of them for its capital.
bool EgalSansCasseAscii(std::string_view champ, std::string_view mot) {
    if (champ.size() != mot.size()) return false;
    for (std::size_t i = 0; i < champ.size(); ++i) {
        const char c = champ[i] >= 'a' && champ[i] <= 'z' ? static_cast<char>(champ[i] - 'a' + 'A') : champ[i];
        if (c != mot[i]) return false;
    }
    return true;
}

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

// A field without quotes, in the file's bytes (Windows-1252): its delimiters
// and the words it is compared with are plain ASCII, which no other character
// of the code page becomes.
Valeur ValeurNue(std::string_view champ) {
    while (!champ.empty() && EstBlanc(champ.front())) champ.remove_prefix(1);
    while (!champ.empty() && EstBlanc(champ.back())) champ.remove_suffix(1);
    if (champ.empty()) return Valeur::Vide();
    if (EgalSansCasseAscii(champ, "#TRUE#")) return Valeur::DeBooleen(true);
    if (EgalSansCasseAscii(champ, "#FALSE#")) return Valeur::DeBooleen(false);
    if (EstNombre(champ)) return Valeur::DeNombre(ValeurNumerique(champ));
    return Valeur::DeTexte(DepuisCp1252(champ));
}

// The fields of the file's bytes, in order: `surChamp(debut, fin, finDeLigne)`
// for each, [debut, fin) running from the comma or line end before it to the
// one after it. A quoted text runs to the next double quote, across a line
// end if need be; its field then runs on to the next comma or line end.
template <typename SurChamp>
void Parcourir(std::string_view contenu, SurChamp surChamp) {
    std::size_t i = 0;
    const std::size_t n = contenu.size();
    while (i < n) {
        for (;;) {
            const std::size_t debut = i;
            std::size_t j = i;
            while (j < n && EstBlanc(contenu[j])) ++j;
            i = j;
            if (j < n && contenu[j] == '"') {
                const std::size_t fin = contenu.find('"', j + 1);
                i = fin == std::string_view::npos ? n : fin + 1;
            }
            while (i < n && contenu[i] != ',' && !EstFinDeLigne(contenu[i])) ++i;
            const bool virgule = i < n && contenu[i] == ',';
            surChamp(debut, i, !virgule);
            if (!virgule) break;
            ++i;
        }
        // CR LF, LF or CR ends the line.
        if (i < n && contenu[i] == '\r') {
            ++i;
            if (i < n && contenu[i] == '\n') ++i;
        } else if (i < n && contenu[i] == '\n') {
            ++i;
        }
    }
}

// The file's bytes as lines of values.
std::vector<LigneSequentielle> Analyser(std::string_view contenu) {
    std::vector<LigneSequentielle> lignes;
    LigneSequentielle ligne;
    Parcourir(contenu, [&](std::size_t debut, std::size_t fin, bool finDeLigne) {
        ligne.push_back(ValeurDuChamp(contenu.substr(debut, fin - debut)));
        if (finDeLigne) lignes.push_back(std::exchange(ligne, {}));
    });
    return lignes;
}

std::optional<std::vector<LigneSequentielle>> LireContenu(const std::filesystem::path& fichier) {
    const auto octets = LireFichierEntier(fichier);
    if (!octets) return std::nullopt;
    return Analyser(*octets);
}

// A text that holds a double quote reads back the same written bare, without
// its quotes: one that a field without quotes holds (no blank at either end,
// no comma, no line end, no quote to begin with, and read as a text).
bool SeLitSansGuillemets(std::string_view texte) {
    if (texte.empty() || texte.front() == '"' || EstBlanc(texte.front()) || EstBlanc(texte.back())) return false;
    if (texte.find_first_of(",\r\n") != std::string_view::npos) return false;
    const Valeur v = ValeurNue(texte);
    return v.genre == Valeur::Genre::Texte;
}

using Ajout = void (*)(std::string&, std::string_view);
void AjouterUtf8(std::string& sortie, std::string_view texte) { sortie += texte; }

// A text value, its characters appended by `ajouter`. One that holds a double
// quote is written bare when it stands alone on its line and reads back so;
// otherwise its quotes become apostrophes (the format has no escape, and a
// quote inside quotes would end the text early and shift every later value).
void AjouterTexte(std::string& sortie, std::string_view texte, bool seul, Ajout ajouter) {
    if (texte.find('"') == std::string_view::npos) {
        sortie += '"';
        ajouter(sortie, texte);
        sortie += '"';
    } else if (seul && SeLitSansGuillemets(texte)) {
        ajouter(sortie, texte);
    } else {
        std::string apostrophes(texte);
        for (char& c : apostrophes)
            if (c == '"') c = '\'';
        sortie += '"';
        ajouter(sortie, apostrophes);
        sortie += '"';
    }
}

void AjouterValeur(std::string& sortie, const Valeur& v, bool seule, Ajout ajouter) {
    switch (v.genre) {
        case Valeur::Genre::Texte: AjouterTexte(sortie, v.texte, seule, ajouter); break;
        case Valeur::Genre::Nombre: sortie += NombreEnTexte(v.nombre); break;
        case Valeur::Genre::Booleen: sortie += v.booleen ? "#TRUE#" : "#FALSE#"; break;
        case Valeur::Genre::Rien: break;
    }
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
    // text may run to the end): the shape is checked as each field is found,
    // and the field read in the same pass, with the bounds the reader gives it.
    LigneSequentielle valeurs;
    valeurs.reserve(8);
    for (std::size_t i = 0;;) {
        const std::size_t debut = i;
        while (i < ligne.size() && EstBlanc(ligne[i])) ++i;
        if (i < ligne.size() && ligne[i] == '"') {
            const std::size_t fin = ligne.find('"', i + 1);
            if (fin == std::string_view::npos) return std::nullopt;
            i = fin + 1;
            while (i < ligne.size() && EstBlanc(ligne[i])) ++i;
        } else {
            while (i < ligne.size() && ligne[i] != ',' && ligne[i] != '"') ++i;
        }
        if (i < ligne.size() && ligne[i] != ',') return std::nullopt;
        valeurs.push_back(ValeurDuChamp(ligne.substr(debut, i - debut)));
        if (i == ligne.size()) break;
        ++i;
    }
    return valeurs;
}

std::string FormaterLigne(const LigneSequentielle& ligne) {
    std::string sortie;
    for (std::size_t k = 0; k < ligne.size(); ++k) {
        if (k > 0) sortie += ',';
        AjouterValeur(sortie, ligne[k], false, AjouterUtf8);
    }
    sortie += "\r\n";
    return sortie;
}

void RedactionSequentielle::Ligne(const LigneSequentielle& valeurs) {
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        if (k > 0) octets_ += ',';
        AjouterValeur(octets_, valeurs[k], valeurs.size() == 1, AjouterEnCp1252);
    }
    octets_ += "\r\n";
}

void RedactionSequentielle::Ligne(const Valeur& valeur) {
    AjouterValeur(octets_, valeur, true, AjouterEnCp1252);
    octets_ += "\r\n";
}

void RedactionSequentielle::LigneTexte(std::string_view texte) {
    AjouterTexte(octets_, texte, true, AjouterEnCp1252);
    octets_ += "\r\n";
}

namespace {
bool Simple(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '"') return false;
    return true;
}
}  // namespace

void RedactionSequentielle::LigneGardee(const Valeur& valeur, std::string_view champ,
                                        bool (*meme)(const Valeur&, const Valeur&)) {
    // The common case of a rewrite, a plain text the file holds as it would
    // be written, goes over without formatting it.
    if (valeur.genre == Valeur::Genre::Texte && champ.size() == valeur.texte.size() + 2 && champ.front() == '"' &&
        champ.back() == '"' && champ.substr(1, valeur.texte.size()) == valeur.texte && Simple(valeur.texte)) {
        octets_ += champ;
        octets_ += "\r\n";
        return;
    }
    const std::size_t debut = octets_.size();
    Ligne(valeur);
    if (std::string_view(octets_).substr(debut, octets_.size() - debut - 2) == champ) return;
    if (!meme(valeur, ValeurDuChamp(champ))) return;
    octets_.resize(debut);
    octets_ += champ;
    octets_ += "\r\n";
}

namespace {
// One line per text, text k given by `texte(k)`.
template <typename Texte>
void AjouterLignesTextes(std::string& octets, std::size_t nombre, const Texte& texte) {
    // Nearly every text of the result table is empty or a few plain letters
    // and digits: those are written in place, without a look at the code
    // page or the quotes. One pass over the texts: the room is guessed for
    // short texts and grown only when a longer one needs it.
    constexpr std::size_t PlaceCourte = 8;  // "" and CR LF, or a few letters
    const std::size_t debut = octets.size();
    octets.resize(debut + nombre * PlaceCourte);
    char* p = octets.data() + debut;
    char* fin = octets.data() + octets.size();
    for (std::size_t k = 0; k < nombre; ++k) {
        const std::string_view t = texte(k);
        if (static_cast<std::size_t>(fin - p) < t.size() + 5) {
            const std::size_t ecrit = static_cast<std::size_t>(p - octets.data());
            octets.resize(ecrit + t.size() + 5 + (nombre - k) * PlaceCourte);
            p = octets.data() + ecrit;
            fin = octets.data() + octets.size();
        }
        if (t.empty()) {
            std::memcpy(p, "\"\"\r\n", 4);
            p += 4;
            continue;
        }
        if (!Simple(t)) {
            // Any other text goes through the whole rule, into the room
            // already made: its line is never longer than its text and five.
            std::string ligne;
            AjouterTexte(ligne, t, true, AjouterEnCp1252);
            ligne += "\r\n";
            std::memcpy(p, ligne.data(), ligne.size());
            p += ligne.size();
            continue;
        }
        *p++ = '"';
        std::memcpy(p, t.data(), t.size());
        p += t.size();
        std::memcpy(p, "\"\r\n", 3);
        p += 3;
    }
    octets.resize(static_cast<std::size_t>(p - octets.data()));
}
}  // namespace

void RedactionSequentielle::LignesTextes(std::span<const std::string> textes) {
    AjouterLignesTextes(octets_, textes.size(), [&textes](std::size_t k) { return std::string_view(textes[k]); });
}

void RedactionSequentielle::LignesTextes(std::size_t nombre, const std::function<std::string_view(std::size_t)>& texte) {
    AjouterLignesTextes(octets_, nombre, texte);
}

bool RedactionSequentielle::Ecrire(const std::filesystem::path& fichier) const {
    return EcrireFichierEntier(fichier, octets_);
}

bool RedactionSequentielle::Ecrire(const DossierOuvert& dossier, const std::string& nom) const {
    return dossier.Ecrire(nom, octets_);
}

bool EcrireLignes(const std::filesystem::path& fichier, const std::vector<LigneSequentielle>& lignes) {
    RedactionSequentielle redaction;
    for (const auto& ligne : lignes) redaction.Ligne(ligne);
    return redaction.Ecrire(fichier);
}

bool EcrireValeurs(const std::filesystem::path& fichier, const std::vector<Valeur>& valeurs) {
    RedactionSequentielle redaction(valeurs.size() * 8);
    for (const auto& v : valeurs) redaction.Ligne(v);
    return redaction.Ecrire(fichier);
}

Valeur ValeurDuChamp(std::string_view champ) {
    std::size_t j = 0;
    while (j < champ.size() && EstBlanc(champ[j])) ++j;
    if (j == champ.size() || champ[j] != '"') return ValeurNue(champ.substr(j));
    // What follows the closing quote is dropped.
    const std::size_t fin = champ.find('"', j + 1);
    return Valeur::DeTexte(DepuisCp1252(champ.substr(j + 1, (fin == std::string_view::npos ? champ.size() : fin) - j - 1)));
}

namespace {
ChampsLus Champs(std::string octets) {
    ChampsLus lus;
    lus.octets = std::move(octets);
    Parcourir(lus.octets, [&](std::size_t debut, std::size_t fin, bool) { lus.bornes.emplace_back(debut, fin); });
    return lus;
}
}  // namespace

std::optional<ChampsLus> LireChamps(const DossierOuvert& dossier, const std::string& nom) {
    auto octets = dossier.Lire(nom, std::string::npos, true);
    if (!octets) return std::nullopt;
    return Champs(std::move(*octets));
}

std::optional<ChampsLus> LireChamps(const std::filesystem::path& fichier) {
    auto octets = LireFichierEntier(fichier);
    if (!octets) return std::nullopt;
    return Champs(std::move(*octets));
}
