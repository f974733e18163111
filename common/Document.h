#pragma once
// Documents of fixed-width records: record k begins at byte (k-1) x length;
// each field is a text, left-aligned, filled with blanks to its width and cut
// beyond it, one byte per character in Windows-1252, no separator. A document
// is put together in memory and written whole through a temporary file, so a
// crash never leaves half of one; it is never written through a link.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierOuvert;

struct ChampEnregistrement {
    std::string texte;  // UTF-8
    std::size_t largeur;
};

// The bytes of one record made of these fields.
std::string FormaterEnregistrement(const std::vector<ChampEnregistrement>& champs);
// Appends one field to the bytes of a record being made, of at most
// `caracteres` characters of `texte`.
void AjouterChamp(std::string& enregistrement, std::string_view texte, std::size_t largeur,
                  std::size_t caracteres = std::string_view::npos);

// A whole document, record by record; bytes that no record covers are zero.
class DocumentEnregistrements {
public:
    // Empty, or holding the bytes of an existing document.
    explicit DocumentEnregistrements(std::string octets = {}) : octets_(std::move(octets)) {}
    // The document on disk as it stands, to write some records over it (a
    // missing one is empty); nullopt when it is there but cannot be read, a
    // link among others.
    static std::optional<DocumentEnregistrements> Existant(const std::filesystem::path& document);
    // The same for the document `nom` of a folder already open.
    static std::optional<DocumentEnregistrements> Existant(const DossierOuvert& dossier, const std::string& nom);
    // The same for a caller that writes over its first `recouverts` bytes
    // whole: only the bytes beyond them are read (those before are zero).
    static std::optional<DocumentEnregistrements> Existant(const DossierOuvert& dossier, const std::string& nom,
                                                           std::size_t recouverts);
    // Record k (from 1), in memory only; false for k = 0 or a place beyond any
    // file size.
    bool Ecrire(std::size_t k, const std::vector<ChampEnregistrement>& champs);
    // The same with the record's bytes.
    bool Ecrire(std::size_t k, std::string_view enregistrement);
    const std::string& Octets() const { return octets_; }
    // Replaces the file whole by these records. False on failure, the old
    // document then untouched.
    [[nodiscard]] bool Enregistrer(const std::filesystem::path& document) const;
    [[nodiscard]] bool Enregistrer(const DossierOuvert& dossier, const std::string& nom) const;

private:
    std::string octets_;
};

// Writes record k (from 1) into the document on disk, keeping its other
// records (the document is created when missing). False on failure.
[[nodiscard]] bool EcrireEnregistrement(const std::filesystem::path& document, std::size_t k,
                          const std::vector<ChampEnregistrement>& champs);
// Empties the document (creates it empty).
[[nodiscard]] bool ViderDocument(const std::filesystem::path& document);
// Reads record k of the given length; empty when it lies beyond the end.
std::string LireEnregistrement(const std::filesystem::path& document, std::size_t k, std::size_t longueur);
