#pragma once
// The sequential file format: on each line, values separated by commas; texts
// in double quotes (no escape), numbers bare, truth values #TRUE# / #FALSE#,
// lines ended by CR LF, contents in Windows-1252. One reader and one writer for
// every such file of the program.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
std::string FormaterLigne(const LigneSequentielle& ligne);
// Rewrites the whole file with these lines, through a temporary file and a
// rename. False when it could not be written (the old file is then untouched).
bool EcrireLignes(const std::filesystem::path& fichier, const std::vector<LigneSequentielle>& lignes);
// One value per line (the player table, the result table).
bool EcrireValeurs(const std::filesystem::path& fichier, const std::vector<Valeur>& valeurs);
