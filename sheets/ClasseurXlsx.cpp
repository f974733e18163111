/*
 * Holds an xlsx workbook in memory as the entries of its zip archive, edits cells or whole sheets,
 * and writes the archive back. Opening bounds the declared sizes, then follows the relationships
 * from the package to the workbook part, its sheets, its style sheet and its shared strings. A
 * sheet's XML is parsed when it is first asked for; edits change that tree and mark the sheet.
 * Saving serialises the marked sheets into their entries first, then packs the entries, so one
 * that no edit concerned goes back with the bytes it was read with. Sheets, rows and columns are
 * numbered from 1.
 */
#include "sheets/ClasseurXlsx.h"

#include <zip.h>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"

// One sheet of the workbook. Its tree is empty until FeuilleNumero parses the entry; from then on
// the tree is what counts, and the entry's bytes lag behind it until EnregistrerSous.
struct ClasseurXlsx::Feuille {
    std::string nom;
    std::string chemin;  // entry of the archive
    pugi::xml_document doc;
    bool analysee = false;
    // Set by an edit; a sheet that was merely read is not serialised again on saving.
    bool modifiee = false;
};

namespace {

// Limits of a sheet in the format.
constexpr int LignesMax = 1048576, ColonnesMax = 16384;

// The name without its namespace prefix, "row" for "x:row", since producers of the format may or
// may not use one. The view points into the node's own name and lasts no longer than it.
std::string_view NomLocal(const char* nom) {
    std::string_view v(nom);
    const auto deuxPoints = v.find(':');
    return deuxPoints == std::string_view::npos ? v : v.substr(deuxPoints + 1);
}

// The prefix ("" or "x:") of an element's name, to name its new children alike.
std::string Prefixe(const pugi::xml_node& n) {
    std::string_view v(n.name());
    const auto deuxPoints = v.find(':');
    return deuxPoints == std::string_view::npos ? std::string() : std::string(v.substr(0, deuxPoints + 1));
}

// The first child element of that local name, or a null node. pugixml accepts calls on a null node
// and answers with empty values, so callers chain on the result without a test.
pugi::xml_node Enfant(const pugi::xml_node& parent, std::string_view local) {
    for (pugi::xml_node n : parent.children())
        if (n.type() == pugi::node_element && NomLocal(n.name()) == local) return n;
    return {};
}

// Finds "r:id" whatever prefix the file gives it. Namespace declarations are passed over, because
// "xmlns:id" would also have the local name "id".
pugi::xml_attribute AttributLocal(const pugi::xml_node& n, std::string_view local) {
    for (pugi::xml_attribute a : n.attributes())
        if (NomLocal(a.name()) == local && std::string_view(a.name()).find("xmlns") != 0) return a;
    return {};
}

// The length is compared first: for a text shorter than the ending, the subtraction would wrap
// around.
bool EndsWith(std::string_view s, std::string_view fin) { return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin; }

// The folder part of an entry name ("xl/" for "xl/workbook.xml").
std::string Dossier(const std::string& entree) {
    const auto barre = entree.rfind('/');
    return barre == std::string::npos ? std::string() : entree.substr(0, barre + 1);
}

// A relationship's target resolved against the folder of its source part.
std::string Resoudre(const std::string& dossier, std::string cible) {
    // A leading slash means the package's root, while entry names have none: "/xl/styles.xml" is
    // the entry "xl/styles.xml".
    if (!cible.empty() && cible.front() == '/') return cible.substr(1);
    std::string chemin = dossier;
    // Each "../" drops one folder: "xl/worksheets/" loses its last slash, then Dossier cuts
    // "xl/worksheets" back to "xl/". At the root the folder stays empty and a further "../"
    // changes nothing.
    while (cible.rfind("../", 0) == 0) {
        cible.erase(0, 3);
        if (!chemin.empty()) chemin.pop_back();
        chemin = Dossier(chemin);
    }
    return chemin + cible;
}

// The file of the relationships of a part ("xl/_rels/workbook.xml.rels").
std::string Relations(const std::string& partie) {
    const std::string dossier = Dossier(partie);
    return dossier + "_rels/" + partie.substr(dossier.size()) + ".rels";
}

// Keeps the XML declaration in the tree, so that it is written back with the rest, and a
// whitespace text that is its parent's single child, so that a cell holding one space does not
// come back empty.
bool Analyser(pugi::xml_document& doc, const std::string& octets) {
    return doc.load_buffer(octets.data(), octets.size(), pugi::parse_default | pugi::parse_declaration |
                                                            pugi::parse_ws_pcdata_single);
}

// Raw format: no indentation or line break is put between the elements.
std::string Serialiser(const pugi::xml_document& doc) {
    std::ostringstream sortie;
    doc.save(sortie, "", pugi::format_raw, pugi::encoding_utf8);
    return sortie.str();
}

// Row and column of a reference such as "AB12"; false when it is none.
bool LireReference(std::string_view ref, int& ligne, int& colonne) {
    std::size_t i = 0;
    colonne = 0;
    // Letters count in base 26 with digits from 1 to 26: "AB" gives 1, then 1 * 26 + 2 = 28.
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        colonne = colonne * 26 + (ref[i++] - 'A' + 1);
        // A damaged reference must not overflow: no sheet goes that far.
        if (colonne > ColonnesMax) return false;
    }
    // Letters alone ("AB") and digits alone ("12") are both refused.
    if (i == 0 || i == ref.size()) return false;
    ligne = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        ligne = ligne * 10 + (ref[i] - '0');
        // Tested at each digit, so the next multiplication by ten starts from at most 1048576 and
        // fits an int.
        if (ligne > LignesMax) return false;
    }
    return true;
}

// Characters that XML 1.0 cannot hold are left out.
std::string TexteXml(const std::string& texte) {
    std::string propre;
    propre.reserve(texte.size());
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 characters stay whole; without the unsigned
        // conversion they could compare as negative and be dropped.
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        propre += c;
    }
    return propre;
}

// The text of a string item (<si> or <is>): its <t>, or its runs' <t> joined.
std::string TexteChaine(const pugi::xml_node& item) {
    std::string texte;
    for (pugi::xml_node n : item.children()) {
        // Children other than <t> and <r> add nothing: a phonetic guide (<rPh>), for instance, is
        // not part of the cell's text.
        if (n.type() != pugi::node_element) continue;
        if (NomLocal(n.name()) == "t") texte += n.text().get();
        else if (NomLocal(n.name()) == "r") texte += Enfant(n, "t").text().get();
    }
    return texte;
}

std::string NombreXml(double valeur) {
    // A negative zero (a rounded -0.4) is written as the zero it shows.
    if (valeur == 0) valeur = 0;
    // The shortest form of a finite double takes at most 24 characters, so the buffer has room to
    // spare.
    char tampon[64];
    // The shortest form that reads back exactly, with a point whatever the locale.
    auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    if (erreur != std::errc()) return "0";
    return std::string(tampon, fin);
}

}  // namespace

// The inverse of the letter part of LireReference. Taking 1 off before each division makes up for
// the missing zero digit: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", hence "AB"; 26 gives
// "Z" and stops. Zero or a negative number gives an empty text.
std::string LettresColonne(int colonne) {
    std::string lettres;
    while (colonne > 0) {
        const int reste = (colonne - 1) % 26;
        lettres.insert(lettres.begin(), static_cast<char>('A' + reste));
        colonne = (colonne - 1) / 26;
    }
    return lettres;
}

// These four are defined here rather than in the header because destroying the sheets' unique_ptr
// needs the complete Feuille, which is declared above.
ClasseurXlsx::ClasseurXlsx() = default;
ClasseurXlsx::ClasseurXlsx(ClasseurXlsx&&) noexcept = default;
ClasseurXlsx& ClasseurXlsx::operator=(ClasseurXlsx&&) noexcept = default;
ClasseurXlsx::~ClasseurXlsx() = default;

namespace {

// A workbook of this program is a few hundred KB, its largest part a few MB
// once expanded; XML expands some tens of times at most. An archive that
// declares more is damaged or made to exhaust the memory, and is never read.
constexpr zip_uint64_t kEntreeMaximale = zip_uint64_t{64} << 20;
// Bound on the sum of all entries, 256 MB, since many entries each below their own limit could
// still fill the memory.
constexpr zip_uint64_t kTotalMaximal = zip_uint64_t{256} << 20;
// The most that an entry's expanded size may be, as a multiple of its compressed size.
constexpr zip_uint64_t kRapportMaximal = 1000;
// Below this size any ratio is harmless.
constexpr zip_uint64_t kTailleSansRapport = zip_uint64_t{1} << 20;

// Judges an entry by its declared sizes before anything is allocated for it, and adds it to the
// total when it is accepted. An entry that leaves either size undeclared is refused. Since the
// total never passes kTotalMaximal, the subtraction below cannot wrap.
bool TailleCredible(const zip_stat_t& stat, zip_uint64_t& total) {
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) return false;
    if (stat.size > kEntreeMaximale || stat.size > kTotalMaximal - total) return false;
    // An entry of 2 MB (2097152 bytes) needs at least 2097 compressed bytes. Dividing the size,
    // rather than multiplying the compressed one, rules out an overflow.
    if (stat.size > kTailleSansRapport && stat.size / kRapportMaximal > stat.comp_size) return false;
    total += stat.size;
    return true;
}

// The bytes of each entry, in the archive's order; false when an entry
// declares a size that no workbook has or does not hold what it declares.
bool LireEntrees(zip_t* archive, std::vector<std::pair<std::string, std::string>>& entrees) {
    zip_uint64_t total = 0;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !TailleCredible(stat, total))
            return false;
        // TailleCredible has bounded this size to 64 MB, so the allocation does not depend on the
        // archive's word alone.
        std::string octets(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!f) return false;
        const zip_int64_t lus = octets.empty() ? 0 : zip_fread(f, octets.data(), octets.size());
        // One byte more than declared would be a lie too.
        char deTrop = 0;
        // The end must be reached here, which reads as 0: a 1 means more bytes than declared and a
        // -1 a failed read, and either refuses the archive.
        const zip_int64_t apres = zip_fread(f, &deTrop, 1);
        zip_fclose(f);
        if (lus != static_cast<zip_int64_t>(octets.size()) || apres != 0) return false;
        entrees.emplace_back(stat.name, std::move(octets));
    }
    return true;
}

}  // namespace

namespace {

// Whatever the archive holds, a shortage of memory makes it unreadable, never
// an exception out of the window's handler.
template <typename F>
std::optional<ClasseurXlsx> SansExceptions(F lire) {
    // Both exceptions come from allocations: no memory left, or a container asked to grow past its
    // largest size. Any other exception passes through to the caller.
    try {
        return lire();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<ClasseurXlsx> ClasseurXlsx::Ouvrir(const fs::path& fichier) {
    return SansExceptions([&]() -> std::optional<ClasseurXlsx> {
        int erreur = 0;
        zip_t* archive = zip_open(fichier.c_str(), ZIP_RDONLY, &erreur);
        if (!archive) return std::nullopt;
        // LireArchive takes the archive over and closes it on every path, so nothing is closed
        // here.
        return LireArchive(archive);
    });
}

std::optional<ClasseurXlsx> ClasseurXlsx::DepuisOctets(const std::string& octets) {
    return SansExceptions([&]() -> std::optional<ClasseurXlsx> {
        zip_error_t erreur;
        zip_error_init(&erreur);
        // The 0 leaves the buffer with the caller: libzip reads straight from octets, which has to
        // outlive the archive. It does, as LireArchive closes the archive before it returns.
        zip_source_t* source = zip_source_buffer_create(octets.data(), octets.size(), 0, &erreur);
        zip_error_fini(&erreur);
        if (!source) return std::nullopt;
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        if (!archive) {
            // An open that fails does not take the source over, so it is still to be freed here;
            // after a successful one it belongs to the archive.
            zip_source_free(source);
            return std::nullopt;
        }
        return LireArchive(archive);
    });
}

// Reads every entry of the archive, then closes it.
std::optional<ClasseurXlsx> ClasseurXlsx::LireArchive(zip_t* archive) {
    ClasseurXlsx classeur;
    bool ok = false;
    try {
        ok = LireEntrees(archive, classeur.entrees_);
    } catch (...) {
        // The archive is a C handle that no destructor closes: an allocation failing in
        // LireEntrees would leak it without this.
        zip_discard(archive);
        throw;
    }
    // Every byte needed is now in entrees_, so the archive goes before any XML is parsed.
    // Discarding closes it without trying to write.
    zip_discard(archive);
    if (!ok) return std::nullopt;

    // Finds an entry by its exact name, null when there is none. The pointer leads into entrees_,
    // so it holds because nothing is added or removed there for the rest of this method.
    auto contenu = [&](const std::string& nom) -> const std::string* {
        for (auto& [entree, octets] : classeur.entrees_)
            if (entree == nom) return &octets;
        return nullptr;
    };

    // The workbook part, from the package's relationships.
    std::string partie = "xl/workbook.xml";
    // Without readable package relationships the usual path above stands. Types are compared by
    // their ending, because the strict and transitional variants of the format begin them
    // differently.
    if (const std::string* rels = contenu("_rels/.rels")) {
        pugi::xml_document doc;
        if (Analyser(doc, *rels))
            for (pugi::xml_node r : doc.document_element().children())
                if (EndsWith(r.attribute("Type").value(), "/officeDocument"))
                    partie = Resoudre("", r.attribute("Target").value());
    }
    const std::string* classeurXml = contenu(partie);
    if (!classeurXml) return std::nullopt;
    pugi::xml_document docClasseur, docRels;
    if (!Analyser(docClasseur, *classeurXml)) return std::nullopt;
    // The workbook part gives just a name and a relationship id for each sheet; the path of its
    // entry stands in this file, so without it no sheet can be found.
    const std::string* relsXml = contenu(Relations(partie));
    if (!relsXml || !Analyser(docRels, *relsXml)) return std::nullopt;

    // Relationship id to entry name, for the sheets further down.
    std::map<std::string, std::string> cibles;
    for (pugi::xml_node r : docRels.document_element().children()) {
        const std::string cible = Resoudre(Dossier(partie), r.attribute("Target").value());
        cibles[r.attribute("Id").value()] = cible;
        if (EndsWith(r.attribute("Type").value(), "/styles")) classeur.styles_ = cible;
        // A cell refers to a shared string by its position, so every <si> is kept, an empty or
        // repeated one too: leaving one out would shift all those after it.
        if (EndsWith(r.attribute("Type").value(), "/sharedStrings"))
            if (const std::string* sst = contenu(cible)) {
                pugi::xml_document docSst;
                if (Analyser(docSst, *sst))
                    for (pugi::xml_node si : docSst.document_element().children())
                        if (si.type() == pugi::node_element && NomLocal(si.name()) == "si")
                            classeur.partagees_.push_back(TexteChaine(si));
            }
    }
    const pugi::xml_node feuilles = Enfant(docClasseur.document_element(), "sheets");
    for (pugi::xml_node s : feuilles.children()) {
        if (s.type() != pugi::node_element || NomLocal(s.name()) != "sheet") continue;
        auto f = std::make_unique<Feuille>();
        f->nom = s.attribute("name").value();
        // The sheet's "sheetId" is another attribute: the local name must be exactly "id", as in
        // "r:id".
        auto it = cibles.find(AttributLocal(s, "id").value());
        // One sheet without its entry refuses the workbook: skipping it would shift the numbers of
        // the sheets after it, and callers address sheets by number.
        if (it == cibles.end() || !contenu(it->second)) return std::nullopt;
        f->chemin = it->second;
        classeur.feuilles_.push_back(std::move(f));
    }
    if (classeur.feuilles_.empty()) return std::nullopt;
    return classeur;
}

// Goes through FeuilleNumero, so asking for a name parses the sheet; the result is empty for a
// number out of range and for a sheet whose XML cannot be read.
std::string ClasseurXlsx::NomFeuille(int feuille) const {
    Feuille* f = FeuilleNumero(feuille);
    return f ? f->nom : std::string();
}

// The sheet of that number, parsed at its first use; null when the number is out of range or its
// XML is unreadable. It can be const and still fill the sheet in, since the constness of the
// workbook stops at the unique_ptr.
ClasseurXlsx::Feuille* ClasseurXlsx::FeuilleNumero(int feuille) const {
    if (feuille < 1 || feuille > NombreFeuilles()) return nullptr;
    Feuille* f = feuilles_[static_cast<std::size_t>(feuille - 1)].get();
    if (!f->analysee) {
        for (auto& [entree, octets] : entrees_)
            if (entree == f->chemin) {
                // analysee stays false, so a later call tries again and fails the same way instead
                // of handing out a broken tree.
                if (!Analyser(f->doc, octets)) return nullptr;
                f->analysee = true;
            }
        if (!f->analysee) return nullptr;
    }
    return f;
}

namespace {

// The cell element at this place, created in row and column order when missing.
pugi::xml_node Cellule(pugi::xml_document& doc, int ligne, int colonne) {
    pugi::xml_node feuille = doc.document_element();
    pugi::xml_node donnees = Enfant(feuille, "sheetData");
    const std::string p = Prefixe(feuille);
    if (!donnees) {
        // sheetData follows sheetFormatPr and cols when they are there.
        pugi::xml_node avant;
        // The format fixes the order of a sheet's children. The loop ends with the last of these
        // that is present, and sheetData goes right after it, or first of all when there is none.
        for (const char* nom : {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols"})
            if (pugi::xml_node n = Enfant(feuille, nom)) avant = n;
        donnees = avant ? feuille.insert_child_after((p + "sheetData").c_str(), avant)
                        : feuille.prepend_child((p + "sheetData").c_str());
    }
    pugi::xml_node rangee;
    // Relies on the rows standing in ascending order: the first higher number marks the place of a
    // missing row. With rows 2 and 5 present, row 4 goes in before 5.
    for (pugi::xml_node r : donnees.children()) {
        if (r.type() != pugi::node_element || NomLocal(r.name()) != "row") continue;
        const int numero = r.attribute("r").as_int();
        if (numero == ligne) {
            rangee = r;
            break;
        }
        if (numero > ligne) {
            rangee = donnees.insert_child_before((p + "row").c_str(), r);
            rangee.append_attribute("r") = ligne;
            break;
        }
    }
    // No row has this number or a higher one, so the new row goes to the end.
    if (!rangee) {
        rangee = donnees.append_child((p + "row").c_str());
        rangee.append_attribute("r") = ligne;
    }
    // Rows can carry a span of their cells: let the reader work it out.
    rangee.remove_attribute("spans");

    const std::string ref = LettresColonne(colonne) + std::to_string(ligne);
    // Same walk as for the rows, on the column read from each reference. A cell whose reference
    // cannot be read is passed over.
    for (pugi::xml_node c : rangee.children()) {
        if (c.type() != pugi::node_element || NomLocal(c.name()) != "c") continue;
        int l = 0, col = 0;
        if (!LireReference(c.attribute("r").value(), l, col)) continue;
        if (col == colonne) return c;
        if (col > colonne) {
            pugi::xml_node nouvelle = rangee.insert_child_before((p + "c").c_str(), c);
            nouvelle.append_attribute("r") = ref.c_str();
            return nouvelle;
        }
    }
    pugi::xml_node nouvelle = rangee.append_child((p + "c").c_str());
    nouvelle.append_attribute("r") = ref.c_str();
    // A new cell takes the style of its row or column, as a typed one would.
    if (rangee.attribute("customFormat").as_bool() && rangee.attribute("s"))
        nouvelle.append_attribute("s") = rangee.attribute("s").value();
    else if (pugi::xml_node cols = Enfant(feuille, "cols"))
        for (pugi::xml_node col : cols.children())
            if (col.attribute("min").as_int() <= colonne && colonne <= col.attribute("max").as_int() && col.attribute("style")) {
                // A <col> covers the columns from min to max, both included: 2 to 4 is B to D. The
                // first one that covers the column and has a style decides.
                nouvelle.append_attribute("s") = col.attribute("style").value();
                break;
            }
    return nouvelle;
}

// Empties a cell's value, keeping its style; true when it held a formula.
bool Vider(pugi::xml_node c) {
    bool formule = false;
    // Removes every child, value, inline text and formula alike. The formula is reported because
    // the calculation chain may list this cell and must then be dropped on saving.
    while (pugi::xml_node n = c.first_child()) {
        if (NomLocal(n.name()) == "f") formule = true;
        c.remove_child(n);
    }
    // A cell without a type holds a number, which is what EcrireNombre relies on; the writers of
    // text set the type again afterwards.
    c.remove_attribute("t");
    return formule;
}

}  // namespace

// Puts a text into a cell in place of its value or formula, creating the cell when missing. False,
// with nothing changed, for an unusable sheet or a place outside the format's limits.
bool ClasseurXlsx::EcrireTexte(int feuille, int ligne, int colonne, const std::string& texte) {
    Feuille* f = FeuilleNumero(feuille);
    if (!f || ligne < 1 || ligne > LignesMax || colonne < 1 || colonne > ColonnesMax) return false;
    pugi::xml_node c = Cellule(f->doc, ligne, colonne);
    const std::string p = Prefixe(c);
    // Vider has to stand on the left: the other way round, a flag already true would cut the
    // expression short and leave the old content in the cell.
    calculsAJeter_ = Vider(c) || calculsAJeter_;
    // The text is stored in the cell itself, so the shared strings and the positions that other
    // cells hold stay as they are.
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = c.append_child((p + "is").c_str()).append_child((p + "t").c_str());
    // Without this attribute a reader may drop the spaces at the text's start and end.
    t.append_attribute("xml:space") = "preserve";
    t.append_child(pugi::node_pcdata).set_value(TexteXml(texte).c_str());
    f->modifiee = true;
    return true;
}

// As EcrireTexte, for a number: the <v> goes in without a type, since Vider has removed the one of
// the former content.
bool ClasseurXlsx::EcrireNombre(int feuille, int ligne, int colonne, double valeur) {
    Feuille* f = FeuilleNumero(feuille);
    if (!f || ligne < 1 || ligne > LignesMax || colonne < 1 || colonne > ColonnesMax) return false;
    pugi::xml_node c = Cellule(f->doc, ligne, colonne);
    const std::string p = Prefixe(c);
    calculsAJeter_ = Vider(c) || calculsAJeter_;
    c.append_child((p + "v").c_str()).append_child(pugi::node_pcdata).set_value(NombreXml(valeur).c_str());
    f->modifiee = true;
    return true;
}

// The cell's text as last stored or edited; empty for a missing cell or an unusable sheet. Unlike
// the writers, it creates no row or cell.
std::string ClasseurXlsx::LireCellule(int feuille, int ligne, int colonne) const {
    Feuille* f = FeuilleNumero(feuille);
    if (!f) return {};
    const std::string ref = LettresColonne(colonne) + std::to_string(ligne);
    const pugi::xml_node donnees = Enfant(f->doc.document_element(), "sheetData");
    for (pugi::xml_node r : donnees.children()) {
        if (r.attribute("r").as_int() != ligne) continue;
        for (pugi::xml_node c : r.children()) {
            if (std::string_view(c.attribute("r").value()) != ref) continue;
            const std::string_view genre = c.attribute("t").value();
            if (genre == "inlineStr") return TexteChaine(Enfant(c, "is"));
            // For a formula this is the result stored with it: nothing is computed here. A number
            // comes back in the digits the file holds.
            const std::string v = Enfant(c, "v").text().get();
            if (genre == "s") {
                // The value is a position in the shared strings; one past the end of the list
                // gives an empty text.
                const auto i = static_cast<std::size_t>(std::strtoul(v.c_str(), nullptr, 10));
                return i < partagees_.size() ? partagees_[i] : std::string();
            }
            return v;
        }
    }
    return {};
}

namespace {

// The element as raw XML, which Placer uses to compare. The order of the attributes and the
// prefixes count, so equal styles written differently are taken as different, at the cost of one
// more entry.
std::string EnTexte(const pugi::xml_node& n) {
    std::ostringstream sortie;
    n.print(sortie, "", pugi::format_raw);
    return sortie.str();
}

// Counts from 0 and counts elements alone, as the style indexes of the format do; a null node when
// the list is shorter.
pugi::xml_node NiemeEnfant(const pugi::xml_node& parent, int i) {
    for (pugi::xml_node n : parent.children())
        if (n.type() == pugi::node_element && i-- == 0) return n;
    return {};
}

int NombreEnfants(const pugi::xml_node& parent) {
    int n = 0;
    for (pugi::xml_node e : parent.children()) n += e.type() == pugi::node_element;
    return n;
}

// The list `local` of the style sheet, created in its place when missing.
pugi::xml_node Liste(pugi::xml_node racine, const char* local) {
    if (pugi::xml_node l = Enfant(racine, local)) return l;
    // The order of the lists is fixed by the format.
    static const char* ordre[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs"};
    // Ends as the last list present among those that come before `local`: to create "borders"
    // where "fonts" and "cellXfs" exist, it is "fonts", and the new list goes right after it.
    pugi::xml_node avant;
    for (const char* nom : ordre) {
        if (std::string_view(nom) == local) break;
        if (pugi::xml_node n = Enfant(racine, nom)) avant = n;
    }
    const std::string nom = Prefixe(racine) + local;
    return avant ? racine.insert_child_after(nom.c_str(), avant) : racine.prepend_child(nom.c_str());
}

// The index of a node equal to `modele` in the list, appended when none is.
int Placer(pugi::xml_node liste, const pugi::xml_node& modele) {
    const std::string texte = EnTexte(modele);
    int i = 0;
    for (pugi::xml_node n : liste.children()) {
        if (n.type() != pugi::node_element) continue;
        if (EnTexte(n) == texte) return i;
        ++i;
    }
    // i has counted the elements by now, so it is also the index of the one appended here.
    // Appending leaves the earlier indexes as they were, on which the target's other sheets
    // depend.
    liste.append_copy(modele);
    if (liste.attribute("count")) liste.attribute("count") = i + 1;
    return i;
}

// Carries the cell styles of one workbook's style sheet into another's.
class Styles {
public:
    Styles(pugi::xml_node source, pugi::xml_node cible) : source_(source), cible_(cible) {}

    // The target's index for the source's cell format s. The format refers to fonts, fills,
    // borders and number formats by index or id, so each of these is placed in the target first
    // and the format's references rewritten. Gives 0 without both style sheets or when s does not
    // exist.
    int Index(int s) {
        if (!source_ || !cible_) return 0;
        // Many cells share a format: each one is carried over once and then found here.
        if (auto it = faits_.find(s); it != faits_.end()) return it->second;
        pugi::xml_node xf = NiemeEnfant(Enfant(source_, "cellXfs"), s);
        int index = 0;
        if (xf) {
            // The references are rewritten in a scratch copy: the source stays intact, and Placer
            // compares the format as the target would write it.
            pugi::xml_document copie;
            pugi::xml_node nouveau = copie.append_copy(xf);
            Reporter(nouveau, "fontId", "fonts");
            Reporter(nouveau, "fillId", "fills");
            Reporter(nouveau, "borderId", "borders");
            if (pugi::xml_attribute a = nouveau.attribute("numFmtId")) a = Format(a.as_int());
            // Named cell styles are not carried over, so the format is tied to the target's first
            // base format.
            if (pugi::xml_attribute a = nouveau.attribute("xfId")) a = 0;
            index = Placer(Liste(cible_, "cellXfs"), nouveau);
        }
        faits_[s] = index;
        return index;
    }

private:
    // Replaces one reference of the format by the index of the same element in the target's list.
    // An absent reference stays absent; one to an element that the source lacks becomes 0.
    void Reporter(pugi::xml_node xf, const char* attribut, const char* liste) {
        pugi::xml_attribute a = xf.attribute(attribut);
        if (!a) return;
        pugi::xml_node element = NiemeEnfant(Enfant(source_, liste), a.as_int());
        a = element ? Placer(Liste(cible_, liste), element) : 0;
    }
    // Built-in formats keep their number; a custom one is found by its code.
    int Format(int id) {
        if (id < 164) return id;
        std::string code;
        for (pugi::xml_node f : Enfant(source_, "numFmts").children())
            if (f.attribute("numFmtId").as_int() == id) code = f.attribute("formatCode").value();
        // An id that the source does not define falls back to 0, the General format.
        if (code.empty()) return 0;
        pugi::xml_node liste = Liste(cible_, "numFmts");
        int libre = 164;
        for (pugi::xml_node f : liste.children()) {
            if (f.type() != pugi::node_element) continue;
            if (code == f.attribute("formatCode").value()) return f.attribute("numFmtId").as_int();
            // One above the highest id in use, and at least 164: with 164 and 170 taken, the new
            // format gets 171.
            libre = std::max(libre, f.attribute("numFmtId").as_int() + 1);
        }
        pugi::xml_node f = liste.append_child((Prefixe(liste) + "numFmt").c_str());
        f.append_attribute("numFmtId") = libre;
        f.append_attribute("formatCode") = code.c_str();
        if (!liste.attribute("count")) liste.append_attribute("count");
        liste.attribute("count") = NombreEnfants(liste);
        return libre;
    }

    pugi::xml_node source_, cible_;
    // Source index to target index, for the formats already carried over.
    std::map<int, int> faits_;
};

}  // namespace

// Replaces the content of a sheet by that of a sheet of another workbook, keeping the target's
// name and entry. Whatever the sheet refers to by index, styles and shared strings, has to be
// translated, because the same numbers mean other things in the target.
bool ClasseurXlsx::RemplacerFeuille(int feuille, const ClasseurXlsx& source, int feuilleSource) {
    Feuille* cible = FeuilleNumero(feuille);
    const Feuille* modele = source.FeuilleNumero(feuilleSource);
    if (!cible || !modele) return false;

    std::string* octetsCible = nullptr;
    const std::string* octetsSource = nullptr;
    // These pointers lead into the entries and hold because none is added or removed here;
    // octetsCible is written through at the end.
    for (auto& [entree, o] : entrees_)
        if (!styles_.empty() && entree == styles_) octetsCible = &o;
    for (const auto& [entree, o] : source.entrees_)
        if (!source.styles_.empty() && entree == source.styles_) octetsSource = &o;
    pugi::xml_document stylesSource, stylesCible;
    // Both style sheets are needed to translate. When one is missing or unreadable, the style
    // attributes are removed instead, since a source index would pick an unrelated format in the
    // target.
    const bool avecStyles = octetsCible && octetsSource && Analyser(stylesCible, *octetsCible) && Analyser(stylesSource, *octetsSource);
    Styles styles(avecStyles ? stylesSource.document_element() : pugi::xml_node(),
                  avecStyles ? stylesCible.document_element() : pugi::xml_node());
    auto style = [&](pugi::xml_node n, const char* attribut) {
        if (pugi::xml_attribute a = n.attribute(attribut)) {
            if (avecStyles) a = styles.Index(a.as_int());
            else n.remove_attribute(a);
        }
    };

    pugi::xml_document copie;
    // Works on a copy, so the source can serve as the model for several sheets.
    copie.reset(modele->doc);
    pugi::xml_node racine = copie.document_element();
    // What the sheet links to by relationship, or by the source's own lists, stays behind.
    for (const char* local : {"hyperlinks", "conditionalFormatting", "drawing", "legacyDrawing", "legacyDrawingHF",
                              "picture", "oleObjects", "controls", "tableParts", "extLst"})
        while (pugi::xml_node n = Enfant(racine, local)) racine.remove_child(n);
    // This id leads to printer settings through the source sheet's own relationships, which are
    // not copied.
    if (pugi::xml_node mise = Enfant(racine, "pageSetup"))
        if (pugi::xml_attribute id = AttributLocal(mise, "id")) mise.remove_attribute(id);
    if (pugi::xml_node cols = Enfant(racine, "cols"))
        for (pugi::xml_node col : cols.children()) style(col, "style");
    for (pugi::xml_node rangee : Enfant(racine, "sheetData").children()) {
        style(rangee, "s");
        for (pugi::xml_node c : rangee.children()) {
            if (c.type() != pugi::node_element) continue;
            style(c, "s");
            if (std::string_view(c.attribute("t").value()) != "s") continue;
            // The text is fetched before Vider removes the <v> that holds its position. It comes
            // from the joined runs, so formatting inside a cell's text is not kept.
            const auto i = static_cast<std::size_t>(std::strtoul(Enfant(c, "v").text().get(), nullptr, 10));
            const std::string texte = i < source.partagees_.size() ? source.partagees_[i] : std::string();
            Vider(c);
            const std::string p = Prefixe(c);
            c.append_attribute("t") = "inlineStr";
            pugi::xml_node t = c.append_child((p + "is").c_str()).append_child((p + "t").c_str());
            t.append_attribute("xml:space") = "preserve";
            t.append_child(pugi::node_pcdata).set_value(texte.c_str());
        }
    }
    cible->doc.reset(copie);
    cible->modifiee = true;
    // Stored at once, so that the next replacement starts from the extended lists and finds the
    // formats already there.
    if (avecStyles) *octetsCible = Serialiser(stylesCible);
    // The calculation chain named the old sheet's formula cells.
    calculsAJeter_ = true;
    return true;
}

// Brings the entries up to date, packs them into an archive in memory, then hands its bytes over
// for one whole-file write. False when any step fails; up to that write the destination is
// untouched.
bool ClasseurXlsx::EnregistrerSous(const fs::path& fichier) {
    for (auto& f : feuilles_)
        if (f->modifiee)
            for (auto& [entree, octets] : entrees_)
                if (entree == f->chemin) octets = Serialiser(f->doc);

    if (calculsAJeter_) {
        // The calculation chain names formula cells; one of them is now a value.
        // Without it the spreadsheet program rebuilds the chain itself.
        std::erase_if(entrees_, [](const auto& e) { return EndsWith(e.first, "calcChain.xml"); });
        for (auto& [entree, octets] : entrees_) {
            // The two kinds of file name the chain differently, "/xl/calcChain.xml" as a PartName
            // and "calcChain.xml" as a Target; comparing the ending suits both.
            const bool types = entree == "[Content_Types].xml", rels = EndsWith(entree, ".rels");
            if (!types && !rels) continue;
            pugi::xml_document doc;
            if (!Analyser(doc, octets)) continue;
            bool change = false;
            for (pugi::xml_node n = doc.document_element().first_child(); n;) {
                // Taken before the removal, which destroys n and its link to the next node.
                pugi::xml_node suivant = n.next_sibling();
                const std::string_view cible = types ? n.attribute("PartName").value() : n.attribute("Target").value();
                if (EndsWith(cible, "calcChain.xml")) {
                    doc.document_element().remove_child(n);
                    change = true;
                }
                n = suivant;
            }
            if (change) octets = Serialiser(doc);
        }
        // The entries in memory no longer mention the chain, so a later save has this work to do
        // again only after another edit that requires it.
        calculsAJeter_ = false;
    }

    // Put together in memory, then written through the one whole-file
    // rewrite (temporary file, flush, rename): no half-written workbook, and
    // no temporary of another pattern left behind by a kill.
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* memoire = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    zip_error_fini(&erreur);
    if (!memoire) return false;
    // A second reference to the buffer: zip_close gives up the archive's own, and the finished
    // bytes are still to be read after it.
    zip_source_keep(memoire);
    zip_t* archive = zip_open_from_source(memoire, ZIP_TRUNCATE, nullptr);
    if (!archive) {
        zip_source_free(memoire);
        return false;
    }
    bool ok = true;
    for (auto& [entree, octets] : entrees_) {
        // libzip takes no copy here and reads the bytes during zip_close, so the entries must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, octets.data(), octets.size(), 0);
        if (!source || zip_file_add(archive, entree.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source belongs to the archive once it has been added; after a failed addition it
            // is still to be freed here.
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
    }
    // A zip_close that fails leaves the archive open, so both failures end in the same discard,
    // followed by the release of the reference kept above.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(memoire);
        return false;
    }
    std::string contenu;
    zip_stat_t etat;
    zip_stat_init(&etat);
    ok = zip_source_stat(memoire, &etat) == 0 && (etat.valid & ZIP_STAT_SIZE) && zip_source_open(memoire) == 0;
    if (ok) {
        contenu.resize(static_cast<std::size_t>(etat.size));
        // A short read counts as a failure, so a truncated archive is not passed on to the file.
        ok = zip_source_read(memoire, contenu.data(), etat.size) == static_cast<zip_int64_t>(etat.size);
        zip_source_close(memoire);
    }
    zip_source_free(memoire);
    return ok && EcrireFichierEntier(fichier, contenu);
}
