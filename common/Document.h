#pragma once
// Documents of fixed-width records: record k begins at byte (k-1) x length;
// each field is a text, left-aligned, filled with blanks to its width and cut
// beyond it, one byte per character in Windows-1252, no separator.
#include <filesystem>
#include <string>
#include <vector>

struct ChampEnregistrement {
    std::string texte;  // UTF-8
    std::size_t largeur;
};

// The bytes of one record made of these fields.
std::string FormaterEnregistrement(const std::vector<ChampEnregistrement>& champs);
// Writes record k (from 1) of the document: opens it (creating it when
// missing), writes the record at its place and closes it. False on failure.
bool EcrireEnregistrement(const std::filesystem::path& document, std::size_t k,
                          const std::vector<ChampEnregistrement>& champs);
// Empties the document (creates it empty), so that a new writing leaves no
// record of an earlier, longer one.
bool ViderDocument(const std::filesystem::path& document);
// Reads record k of the given length; empty when it lies beyond the end.
std::string LireEnregistrement(const std::filesystem::path& document, std::size_t k, std::size_t longueur);
