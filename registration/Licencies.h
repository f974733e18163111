#pragma once
// The licensee lists of the federation: each workbook is read once into a
// cache of 100-byte records in the program folder, which every later request
// reads alone; the list shown in the registration window, its help text, and
// the pick of a licensee into the entry fields.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Controles.h"
#include "platform/Services.h"

enum class ListeLicencies { Nationale, Regionale };

// A licensee as a cache record holds it (UTF-8 in memory, Windows-1252 on
// disk); read back, each field has its full stored width.
struct FicheLicencie {
    std::string Nom, Prénom, Club, CP, NumeroLicence;
};
constexpr std::size_t LargeurNom = 15, LargeurPrénom = 15, LargeurClub = 20, LargeurCP = 12, LargeurLicence = 12;
constexpr std::size_t LongueurFicheLicencie = 100;
constexpr int MaxLicencies = 5000;

std::filesystem::path CacheLicencies(ListeLicencies liste);
std::filesystem::path ClasseurLicencies(ListeLicencies liste);
// The workbook's sheet (from 1) and its club column.
int FeuilleLicencies(ListeLicencies liste);
int ColonneClub(ListeLicencies liste);
// What follows the count in the caption between the two buttons.
std::string SuffixeCompte(ListeLicencies liste);

// The 100 bytes of a record (fields cut or padded, then blank filler).
std::string FormaterFicheLicencie(const FicheLicencie& fiche);
// The record held by these bytes; nullopt for an empty record (first byte
// zero, or nothing at all: a record beyond the end of the file).
std::optional<FicheLicencie> LireFicheLicencie(std::string_view octets);

// A line of the list read from the cache: the record number, a blank, then
// the surname, first name and club at their full widths.
std::string LigneCache(int numero, const FicheLicencie& fiche);
// A line of the list during an import: the row and its values as read.
std::string LigneImport(int rang, const std::string& nom, const std::string& prenom, const std::string& club);
// The help text shown in place of the list when a workbook cannot be read.
std::string TexteAideListes();

// The entry fields' texts for a licensee: each field cut after its first
// blank (the club after its fourth), as a padded one-word value leaves it;
// a value of several words keeps all its words. The padding blanks are then
// dropped at both ends and each inner run of them made one blank.
struct SaisieLicencie {
    std::string nom, club, cp, licence;
};
SaisieLicencie ExtraireSaisie(const FicheLicencie& fiche);

// The registration window's controls that the lists use.
struct ControlesLicencies {
    CommandButton& Command4;  // "Nationale"
    CommandButton& Command6;  // "Régionale"
    ListBox& List2;
    TextBox& Text11;          // the help over the list
    TextBox& Text12;          // import progress
    Label& Label5;            // wait message
    Label& Label6;            // count
};
struct ChampsSaisie {
    TextBox& Text1;   // name and first name
    TextBox& Text2;   // club
    TextBox& Text3;   // CP
    TextBox& Text10;  // licence number
};

constexpr Couleur CouleurListeChoisie = 0x00FFFF;
// The list shown, as the colours of its two buttons record it.
std::optional<ListeLicencies> ListeAffichee(const ControlesLicencies& c);

// The click on a list's button: the cache read into the list, or the
// workbook imported when the cache is empty.
void ChargerListeLicencies(Services& svc, const ControlesLicencies& c, ListeLicencies liste);
void AfficherAideListes(Services& svc, const ControlesLicencies& c);
// The click on line `index` (from 0) of the list: that licensee into the entry
// fields, set as if typed. Nothing changes when its record cannot be read.
void ChoisirLicencie(const ControlesLicencies& c, const ChampsSaisie& champs, int index);
