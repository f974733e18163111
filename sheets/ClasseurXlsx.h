#pragma once
// An Office Open XML workbook (.xlsx) opened to have cells written: the sheets
// are found by their index in the workbook's order, a written cell keeps its
// style, texts go in as inline strings with their blanks (a text beginning
// with "=" stays a text), numbers as numbers; every other part of the file is
// kept as it was.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClasseurXlsx {
public:
    // Reads the whole workbook; nullopt when it is missing or is no workbook,
    // when an entry declares a size that no workbook of this kind has (larger
    // than a workbook could be, or expanding far more than XML does), or when
    // the memory runs short while it is read.
    static std::optional<ClasseurXlsx> Ouvrir(const std::filesystem::path& fichier);
    // The same, from the bytes of a workbook already read.
    static std::optional<ClasseurXlsx> DepuisOctets(const std::string& octets);

    ClasseurXlsx(ClasseurXlsx&&) noexcept;
    ClasseurXlsx& operator=(ClasseurXlsx&&) noexcept;
    ~ClasseurXlsx();

    int NombreFeuilles() const { return static_cast<int>(feuilles_.size()); }
    // The name of sheet `feuille` (1-based), "" beyond the workbook.
    std::string NomFeuille(int feuille) const;

    // Cell (ligne, colonne) of sheet `feuille`, all 1-based. False when the
    // sheet does not exist or the position is outside a sheet's limits. The
    // edit is in memory; what reaches the disk is EnregistrerSous's outcome.
    bool EcrireTexte(int feuille, int ligne, int colonne, const std::string& texte);
    bool EcrireNombre(int feuille, int ligne, int colonne, double valeur);
    // The cell as stored: its text (inline, shared or the bare value), "" when empty.
    std::string LireCellule(int feuille, int ligne, int colonne) const;

    // Sheet `feuille` takes the cells, sizes and page layout of sheet
    // `feuilleSource` of another workbook, in place of its own; the other
    // sheets stay. The styles it uses are carried into this workbook's, its
    // shared texts become inline texts; what it links to (drawings, comments)
    // and its conditional formats are not carried. False when either sheet is
    // missing.
    [[nodiscard]] bool RemplacerFeuille(int feuille, const ClasseurXlsx& source, int feuilleSource);

    // Writes the workbook under this name, through a temporary file in the same
    // folder renamed over it. False when it cannot be written.
    [[nodiscard]] bool EnregistrerSous(const std::filesystem::path& fichier);

private:
    struct Feuille;
    ClasseurXlsx();
    static std::optional<ClasseurXlsx> LireArchive(struct zip* archive);
    Feuille* FeuilleNumero(int feuille) const;

    // Every entry of the archive in its order, and its bytes.
    std::vector<std::pair<std::string, std::string>> entrees_;
    std::vector<std::unique_ptr<Feuille>> feuilles_;
    std::vector<std::string> partagees_;  // shared strings, for reading back
    std::string styles_;                  // entry of the styles part, "" none
    bool calculsAJeter_ = false;          // a formula was overwritten
};

// "A", "B" ... "Z", "AA" ... for column 1, 2 ... (1-based).
std::string LettresColonne(int colonne);
