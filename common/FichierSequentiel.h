#pragma once
// The sequential file format: on each line, values separated by commas; texts
// in double quotes (no escape), numbers bare, truth values #TRUE# / #FALSE#,
// lines ended by CR LF, contents in Windows-1252. One reader and one writer for
// every such file of the program.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DossierOuvert;

struct Valeur {
    enum class Genre { Rien, Texte, Nombre, Booleen };
    Genre genre = Genre::Rien;
    std::string texte;   // for Texte: the text (UTF-8)
    double nombre = 0;   // for Nombre
    bool booleen = false;

    static Valeur Vide() { return {}; }
    static Valeur DeTexte(std::string t) { Valeur v; v.genre = Genre::Texte; v.texte = std::move(t); return v; }
    static Valeur DeNombre(double n) { Valeur v; v.genre = Genre::Nombre; v.nombre = n; return v; }
    static Valeur DeBooleen(bool b) { Valeur v; v.genre = Genre::Booleen; v.booleen = b; return v; }

    // The value read as a text: a text as it is, a number as NombreEnTexte, a
    // truth value "#TRUE#"/"#FALSE#", nothing as "".
    std::string EnTexte() const;
    // The value read as a number: a number as it is, a text by ValeurNumerique,
    // a truth value as -1 / 0, nothing as 0.
    double EnNombre() const;
    // The value read as a truth value: a truth value as it is, a number when not 0,
    // a text "#TRUE#"/"True" (any case), nothing as false.
    bool EnBooleen() const;
};

using LigneSequentielle = std::vector<Valeur>;

// Every value of the file in order, lines run together (as a sequential read
// takes them one after the other). nullopt when the file cannot be opened.
std::optional<std::vector<Valeur>> LireValeurs(const std::filesystem::path& fichier);
// The file line by line. nullopt when the file cannot be opened.
std::optional<std::vector<LigneSequentielle>> LireLignes(const std::filesystem::path& fichier);

// The values of bytes (Windows-1252) that hold exactly one well-formed line:
// each value a quoted text with nothing but blanks after its closing quote,
// or a bare value without a quote; no line end but one at the very end.
// nullopt for anything else.
std::optional<LigneSequentielle> LireLigneUnique(std::string_view octets);

// One line in the format, CR LF included, in UTF-8 (encode before writing).
// A double quote inside a text is written as an apostrophe: the format has no
// escape, and such a quote would end the text early and shift every later value.
std::string FormaterLigne(const LigneSequentielle& ligne);

// The bytes of a file in the format, built line after line in Windows-1252,
// then written whole: the one writer of every such file. A text alone on its
// line that holds a double quote is written without quotes when it reads back
// so (as every such text read from a file does), so that it is kept; otherwise
// its double quotes become apostrophes, as in FormaterLigne.
class RedactionSequentielle {
public:
    explicit RedactionSequentielle(std::size_t octetsPrevus = 0) { octets_.reserve(octetsPrevus); }
    void Ligne(const LigneSequentielle& valeurs);
    void Ligne(const Valeur& valeur);  // a line of one value
    void LigneTexte(std::string_view texte);  // a line of one text
    // A line of `valeur`, or of `champ` (a field as a file held it, see
    // ChampsLus) when the field holds what `meme` counts as the same value:
    // a value that a writer did not change goes back as the file held it.
    void LigneGardee(const Valeur& valeur, std::string_view champ, bool (*meme)(const Valeur&, const Valeur&));
    // One line per text, straight from the table that holds them.
    void LignesTextes(std::span<const std::string> textes);
    // The same for `nombre` texts, text k given by `texte(k)`: read in place.
    void LignesTextes(std::size_t nombre, const std::function<std::string_view(std::size_t)>& texte);
    // Lines that a redaction of the same file made earlier, appended as they are.
    void LignesFaites(std::string_view octets) { octets_ += octets; }
    const std::string& Octets() const { return octets_; }
    // Rewrites the whole file with these bytes, through a temporary file and a
    // rename. False when it could not be written (the old file is then untouched).
    [[nodiscard]] bool Ecrire(const std::filesystem::path& fichier) const;
    // The same for the file `nom` of a folder already open.
    [[nodiscard]] bool Ecrire(const DossierOuvert& dossier, const std::string& nom) const;

private:
    std::string octets_;
};

// Rewrites the whole file with these lines. False when it could not be
// written (the old file is then untouched).
[[nodiscard]] bool EcrireLignes(const std::filesystem::path& fichier, const std::vector<LigneSequentielle>& lignes);
// One value per line (the player table, the result table).
[[nodiscard]] bool EcrireValeurs(const std::filesystem::path& fichier, const std::vector<Valeur>& valeurs);

// The fields of a file as it holds them: its bytes (Windows-1252) and, field
// after field in the order LireValeurs reads their values, where each runs,
// from the comma or line end before it to the one after it (neither included),
// so that a writer can give a field back unchanged.
struct ChampsLus {
    std::string octets;
    std::vector<std::pair<std::size_t, std::size_t>> bornes;  // [debut, fin) in octets
    std::size_t Nombre() const { return bornes.size(); }
    std::string_view Champ(std::size_t k) const {
        return std::string_view(octets).substr(bornes[k].first, bornes[k].second - bornes[k].first);
    }
};
// nullopt when the file cannot be opened.
std::optional<ChampsLus> LireChamps(const std::filesystem::path& fichier);
std::optional<ChampsLus> LireChamps(const DossierOuvert& dossier, const std::string& nom);
// The value a field holds, as LireValeurs reads it.
Valeur ValeurDuChamp(std::string_view champ);
