/*
 * Checks the reading and writing of .xlsx workbooks, and the installing and copying of the
 * standings templates, against real zip archives in a temporary folder. EcrireArchive and
 * LireArchive use libzip directly, so what ClasseurXlsx writes is judged by the raw parts of the
 * archive as well as by reading it back through the class. A typical test builds a workbook, opens
 * it with Ouvrir, changes cells, saves under another name and compares the parts before and after.
 * The later tests drive InstallerModelesParDefaut and CreerClasseurClassements, whose results
 * depend on which files are already there, so the order of their steps matters.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <locale>
#include <map>
#include <tuple>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "platform/Isolement.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"

namespace {

using Entrees = std::map<std::string, std::string>;

// Maps entry names to their uncompressed bytes. An archive that cannot be opened gives an empty
// map, so a later at() on it throws and fails the test. Two maps compare equal when names and
// contents agree, whatever the order or compression of the entries.
Entrees LireArchive(const fs::path& fichier) {
    Entrees entrees;
    int erreur = 0;
    zip_t* z = zip_open(fichier.c_str(), ZIP_RDONLY, &erreur);
    if (!z) return entrees;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer takes the size from the entry's own statistics, so one read is enough to fill
        // it.
        std::string octets(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!octets.empty()) zip_fread(f, octets.data(), octets.size());
        zip_fclose(f);
        entrees[st.name] = octets;
    }
    // Closes without writing anything back, which suits an archive opened read-only.
    zip_discard(z);
    return entrees;
}

// Writes the pairs in the order given, replacing a file already there. It returns void because the
// ASSERT macros need that; a failed one ends this function and not the calling test.
void EcrireArchive(const fs::path& fichier, const std::vector<std::pair<std::string, std::string>>& entrees) {
    int erreur = 0;
    zip_t* z = zip_open(fichier.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(z, nullptr);
    for (auto& [nom, octets] : entrees) {
        // The last argument 0 leaves the bytes with the caller, and libzip reads them when the
        // archive is closed. The entries must therefore outlive zip_close, which they do as a
        // parameter held by reference.
        zip_source_t* s = zip_source_buffer(z, octets.data(), octets.size(), 0);
        ASSERT_GE(zip_file_add(z, nom.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    // Compression and writing take place here, so an error on the disk shows up in this result and
    // not in the additions above.
    ASSERT_EQ(zip_close(z), 0);
}

// A small workbook as another program writes it: the sheets' files named in
// another order than the workbook's, a styled cell, a formula with its
// calculation chain, shared strings.
void ClasseurEtranger(const fs::path& fichier) {
    // The namespaces and the relationship prefix are spliced between raw string pieces. The parts
    // are kept free of line breaks so that the tests can search for exact runs of XML.
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string nsr = R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // The crossing is in the relationships: "Premier" has rId2, which leads to sheet2.xml, and
    // "Second" has rId1, which leads to sheet1.xml. One target is relative and the other starts
    // with a slash, so both ways of writing a path are met. Shared string 1 is cut into two runs,
    // "ti" and "tre", which must be joined to read "titre".
    EcrireArchive(fichier, {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)"
         R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
         R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
         R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
         R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
         R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>)"
         "</Types>"},
        {"_rels/.rels", R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                        R"(<Relationship Id="rId1" Type=")" + rel + R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml", R"(<?xml version="1.0" encoding="UTF-8"?><workbook )" + ns + " " + nsr + "><sheets>" +
                                R"(<sheet name="Premier" sheetId="1" r:id="rId2"/><sheet name="Second" sheetId="2" r:id="rId1"/>)" +
                                "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" + rel + R"(worksheet" Target="worksheets/sheet1.xml"/>)"
         R"(<Relationship Id="rId2" Type=")" + rel + R"(worksheet" Target="/xl/worksheets/sheet2.xml"/>)"
         R"(<Relationship Id="rId3" Type=")" + rel + R"(sharedStrings" Target="sharedStrings.xml"/>)"
         R"(<Relationship Id="rId4" Type=")" + rel + R"(calcChain" Target="calcChain.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", R"(<?xml version="1.0" encoding="UTF-8"?><worksheet )" + ns +
                                         R"(><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)"},
        {"xl/worksheets/sheet2.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><worksheet )" + ns +
             R"(><sheetData><row r="2" spans="2:4"><c r="B2" s="3" t="s"><v>1</v></c><c r="D2" s="4"><f>1+1</f><v>2</v></c></row>)"
             R"(<row r="5"><c r="A5"><v>7</v></c></row></sheetData></worksheet>)"},
        {"xl/sharedStrings.xml", R"(<?xml version="1.0" encoding="UTF-8"?><sst )" + ns +
                                     R"( count="2" uniqueCount="2"><si><t>dans le second</t></si><si><r><t>ti</t></r><r><t>tre</t></r></si></sst>)"},
        {"xl/calcChain.xml", R"(<?xml version="1.0" encoding="UTF-8"?><calcChain )" + ns + R"(><c r="D2" i="2"/></calcChain>)"},
    });
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own
// DossierTemporaire. Fichier only composes a path in the Programme() folder and creates nothing;
// the installed templates are looked for in that same folder.
class Classeur : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    fs::path Fichier(const std::string& nom) const { return dossier.Programme() / nom; }
};

TEST(LettresColonne, ParRangs) {
    // Column letters count in base 26 without a zero: 26 is Z, and 27 carries to AA. The pairs sit
    // on both sides of the carries, such as 702 (26 × 26 + 26, ZZ) and 703 (AAA). The last is 24 ×
    // 676 + 6 × 26 + 4 = 16384, XFD, the last column the format allows.
    const std::pair<int, const char*> cas[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (auto [n, lettres] : cas) EXPECT_EQ(LettresColonne(n), lettres) << n;
}

// Sheets, rows and columns count from 1. Reading the name of a sheet past the end gives an empty
// string, while writing outside the bounds returns false.
TEST_F(Classeur, FeuillesDansLOrdreDuClasseurEtCellulesRelues) {
    ClasseurEtranger(Fichier("etranger.xlsx"));
    auto c = ClasseurXlsx::Ouvrir(Fichier("etranger.xlsx"));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->NombreFeuilles(), 2);
    EXPECT_EQ(c->NomFeuille(1), "Premier");
    EXPECT_EQ(c->NomFeuille(2), "Second");
    // Sheet 1 is the workbook's first, whose file is sheet2.xml.
    EXPECT_EQ(c->LireCellule(1, 2, 2), "titre");
    // A numeric cell is read as the text of its value, without a shared string lookup.
    EXPECT_EQ(c->LireCellule(1, 5, 1), "7");
    EXPECT_EQ(c->LireCellule(2, 1, 1), "dans le second");
    EXPECT_EQ(c->NomFeuille(3), "");
    EXPECT_FALSE(c->EcrireTexte(3, 1, 1, "x"));
    EXPECT_FALSE(c->EcrireTexte(0, 1, 1, "x"));
    // Row 0 is below the first row, and column 16385 is one past XFD.
    EXPECT_FALSE(c->EcrireNombre(1, 0, 1, 1));
    EXPECT_FALSE(c->EcrireNombre(1, 1, 16385, 1));
}

// Writes over existing cells and into new places, then looks at the saved XML itself. Reading back
// through the class alone would not show a lost style or a rewritten part.
TEST_F(Classeur, TextesEtNombresEcritsEnGardantLeStyleEtLeReste) {
    ClasseurEtranger(Fichier("etranger.xlsx"));
    // Taken before the workbook is opened, this copy serves twice: to compare the untouched parts,
    // and at the end to show that saving elsewhere left the source alone.
    const Entrees avant = LireArchive(Fichier("etranger.xlsx"));
    auto c = ClasseurXlsx::Ouvrir(Fichier("etranger.xlsx"));
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->EcrireTexte(1, 2, 2, "  DUPONT Jean  "));   // over a styled shared string
    ASSERT_TRUE(c->EcrireTexte(1, 2, 4, "=SOMME(A1:A3)"));     // over the formula
    ASSERT_TRUE(c->EcrireNombre(1, 2, 3, 1850.5));            // a new cell between two
    ASSERT_TRUE(c->EcrireNombre(1, 9, 28, 12));               // a new row, column AB
    ASSERT_TRUE(c->EcrireTexte(1, 1, 1, "Dupont & fils <1>")); // a new first row
    ASSERT_TRUE(c->EnregistrerSous(Fichier("sortie.xlsx")));

    const Entrees apres = LireArchive(Fichier("sortie.xlsx"));
    // Untouched parts are kept byte for byte; the chain of the overwritten formula goes.
    for (const auto& nom : {"xl/workbook.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "_rels/.rels"})
        EXPECT_EQ(apres.at(nom), avant.at(nom)) << nom;
    // The chain has to go in three places together: the part, its content type and its
    // relationship. A declaration left behind would point to a part that is no longer in the
    // archive.
    EXPECT_FALSE(apres.count("xl/calcChain.xml"));
    EXPECT_EQ(apres.at("[Content_Types].xml").find("calcChain"), std::string::npos);
    EXPECT_EQ(apres.at("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);

    // Sheet 1 is kept in sheet2.xml, so the writes are looked for there, and sheet1.xml is among
    // the parts expected unchanged.
    const std::string& feuille = apres.at("xl/worksheets/sheet2.xml");
    // The text goes inline in the cell, which is why the shared strings can stay as they were.
    // Style 3 remains, and xml:space="preserve" keeps the two spaces at either end from being
    // dropped by a reader.
    EXPECT_NE(feuille.find(R"(<c r="B2" s="3" t="inlineStr"><is><t xml:space="preserve">  DUPONT Jean  </t></is></c>)"),
              std::string::npos) << feuille;
    // C2 must come between B2 and D2, since cells follow column order within a row. The text
    // starting with an equals sign is stored as a string and not as a formula, and D2 keeps its
    // style 4.
    EXPECT_NE(feuille.find(R"(<c r="C2"><v>1850.5</v></c><c r="D2" s="4" t="inlineStr"><is><t xml:space="preserve">=SOMME(A1:A3)</t></is></c>)"),
              std::string::npos) << feuille;
    EXPECT_EQ(feuille.find("<f>"), std::string::npos);
    // New rows take their place by number: 1 goes before the existing row 2, and 9 after row 5.
    // Were row 1 missing, find would return npos, the largest value, and this comparison would
    // fail as well.
    EXPECT_LT(feuille.find(R"(<row r="1">)"), feuille.find(R"(<row r="2">)"));
    EXPECT_LT(feuille.find(R"(<row r="5">)"), feuille.find(R"(<row r="9"><c r="AB9"><v>12</v></c></row>)"));

    // The second half of the round trip: the escaped characters, the outer spaces and the decimal
    // point must come back through a new opening of the saved file.
    auto relu = ClasseurXlsx::Ouvrir(Fichier("sortie.xlsx"));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->LireCellule(1, 2, 2), "  DUPONT Jean  ");
    EXPECT_EQ(relu->LireCellule(1, 2, 4), "=SOMME(A1:A3)");
    EXPECT_EQ(relu->LireCellule(1, 2, 3), "1850.5");
    EXPECT_EQ(relu->LireCellule(1, 1, 1), "Dupont & fils <1>");
    // The template is left as it was.
    EXPECT_TRUE(LireArchive(Fichier("etranger.xlsx")) == avant);
}

// A decimal comma for every stream of the program, as a French desktop has it.
struct VirguleDecimale : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // The string holds the byte 3, a group size, and not the digit '3'. Under this locale a stream
    // would print 12345.25 as "12 345,25", which is not a number in the XML.
    std::string do_grouping() const override { return "\3"; }
};

// A damaged reference in a template (far too many letters) is passed over
// like any cell it cannot place, not computed into an overflowing column.
TEST_F(Classeur, ReferenceDeCelluleDemesureeIgnoree) {
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // These three parts are enough for Ouvrir here: there are no content types, no package
    // relationships and no shared strings. The column of the cell is the only damage.
    EcrireArchive(Fichier("abime.xlsx"), {
        {"xl/workbook.xml", R"(<?xml version="1.0" encoding="UTF-8"?><workbook )" + ns +
                                R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
                                R"(<sheet name="F" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type=")" + rel + R"(worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", R"(<?xml version="1.0" encoding="UTF-8"?><worksheet )" + ns +
                                         R"(><sheetData><row r="2"><c r="ZZZZZZZZZZZZZZZZ2"><v>1</v></c></row></sheetData></worksheet>)"},
    });
    auto c = ClasseurXlsx::Ouvrir(Fichier("abime.xlsx"));
    ASSERT_TRUE(c);
    // The write goes into the very row that holds the unplaceable cell, so finding the position
    // for C2 has to get past it. Three letters already reach the last column, and seven letters Z
    // would exceed a 32-bit integer.
    ASSERT_TRUE(c->EcrireNombre(1, 2, 3, 5));
    EXPECT_EQ(c->LireCellule(1, 2, 3), "5");
}

TEST_F(Classeur, NombresAvecUnPointQuelleQueSoitLaLangue) {
    ClasseurEtranger(Fichier("etranger.xlsx"));
    // The locale object takes ownership of the new facet and deletes it with its last user. The
    // global locale is changed before the workbook is opened, because a stream takes the global
    // locale at the time it is constructed.
    const std::locale ancienne = std::locale::global(std::locale(std::locale::classic(), new VirguleDecimale));
    auto c = ClasseurXlsx::Ouvrir(Fichier("etranger.xlsx"));
    ASSERT_TRUE(c);
    c->EcrireNombre(1, 3, 1, 12345.25);
    c->EcrireNombre(1, 3, 2, -0.5);
    // Minus zero is expected as a plain 0, while -0.5 keeps its sign.
    c->EcrireNombre(1, 3, 3, -0.0);
    const bool ok = c->EnregistrerSous(Fichier("sortie.xlsx"));
    // The result of the save is held in ok, so the former locale is back before it is asserted: a
    // failed ASSERT leaves the function at once.
    std::locale::global(ancienne);
    ASSERT_TRUE(ok);
    const std::string feuille = LireArchive(Fichier("sortie.xlsx")).at("xl/worksheets/sheet2.xml");
    EXPECT_NE(feuille.find("<v>12345.25</v>"), std::string::npos) << feuille;
    EXPECT_NE(feuille.find("<v>-0.5</v>"), std::string::npos);
    EXPECT_NE(feuille.find(R"(<c r="C3"><v>0</v>)"), std::string::npos) << "no negative zero";
}

// Three ways of not being a workbook: a file that is no archive, a path with no file, and a sound
// archive without the workbook's parts.
TEST_F(Classeur, CeQuiNEstPasUnClasseurNeSOuvrePas) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(Fichier("texte.xlsx")) << "pas un classeur";
    EXPECT_FALSE(ClasseurXlsx::Ouvrir(Fichier("texte.xlsx")));
    EXPECT_FALSE(ClasseurXlsx::Ouvrir(Fichier("absent.xlsx")));
    EcrireArchive(Fichier("vide.xlsx"), {{"autre.txt", "rien"}});
    EXPECT_FALSE(ClasseurXlsx::Ouvrir(Fichier("vide.xlsx")));
}

// An archive whose entry declares another size than it holds: declared sizes
// are read from the local and central headers of that entry.
std::string DeclarerTaille(std::string octets, const std::string& entree, std::uint32_t taille) {
    // Zip numbers are little-endian. Going through unsigned char keeps a byte above 0x7F from
    // being sign-extended and spoiling the combined value.
    auto lire16 = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(octets[i])) |
                                              static_cast<std::size_t>(static_cast<unsigned char>(octets[i + 1])) << 8; };
    // Writes the lowest byte first: 10 becomes 0A 00 00 00, and 0xFFFFFFF0 becomes F0 FF FF FF.
    auto ecrire32 = [&](std::size_t i, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) octets[i + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    // Local header: size at 22, name length at 26, name at 30; central: 24, 28, 46.
    for (const auto& [signature, champ, longueur, nom] :
         {std::tuple{std::string("PK\3\4", 4), 22, 26, 30}, std::tuple{std::string("PK\1\2", 4), 24, 28, 46}})
        for (std::size_t i = octets.find(signature); i != std::string::npos; i = octets.find(signature, i + 4))
            if (i + static_cast<std::size_t>(nom) <= octets.size() &&
                octets.compare(i + static_cast<std::size_t>(nom), lire16(i + static_cast<std::size_t>(longueur)), entree) == 0)
                ecrire32(i + static_cast<std::size_t>(champ), taille);
    // Four-byte fields are overwritten in place, so the length of the archive and the offsets held
    // in its central directory still agree. The compressed data and its checksum are left as they
    // were; the declared uncompressed size is what changes.
    return octets;
}

// Falsifies the declared size of one sheet, upwards and downwards, and expects Ouvrir to refuse
// the workbook without exhausting its memory.
TEST_F(Classeur, TailleDeclareeQueLArchiveNaPasRefusee) {
    ClasseurEtranger(Fichier("sain.xlsx"));
    const std::string sain = *LireFichierEntier(Fichier("sain.xlsx"));
    const std::string feuille = "xl/worksheets/sheet1.xml";
    // The true size is measured from the sound archive, so the last case stays exactly one byte
    // too large even if the sheet's XML is changed.
    const std::size_t vraie = LireArchive(Fichier("sain.xlsx")).at(feuille).size();
    // The sizes range from close to 4 GiB, through 8 MiB (8 << 20) for a sheet of a few hundred
    // bytes, to 10 bytes, less than the sheet holds. The last one differs by a single byte, which
    // a mere limit on the size or ratio would let through.
    const std::pair<const char*, std::uint32_t> cas[] = {
        {"4 Go", 0xFFFFFFF0u},
        {"un rapport qu'aucun XML n'a", 8u << 20},
        {"moins qu'elle ne tient", 10},
        {"un octet de plus", static_cast<std::uint32_t>(vraie + 1)},
    };
    // Read in a child with little memory: a size declared is never reserved.
    auto ouvrir = [&](const fs::path& f) {
        // The lambda runs in the child, so the answer comes back as a string. The middle limit is
        // 48 MiB.
        return ExecuterIsole([&] { return std::string(ClasseurXlsx::Ouvrir(f) ? "ouvert" : "refusé"); },
                             {30, std::size_t{48} << 20, 100});
    };
    // The control case: the sound archive opens under the same limits, so the refusals below come
    // from the declared size and not from the small child.
    EXPECT_EQ(ouvrir(Fichier("sain.xlsx")).octets, "ouvert");
    for (const auto& [quoi, taille] : cas) {
        SCOPED_TRACE(quoi);
        // DeclarerTaille takes its bytes by value, so each case starts again from the sound
        // archive and the changes do not add up.
        ASSERT_TRUE(EcrireFichierEntier(Fichier("menteur.xlsx"), DeclarerTaille(sain, feuille, taille)));
        const ResultatIsole r = ouvrir(Fichier("menteur.xlsx"));
        // Both results are needed: the child has to finish by itself as well as answer with a
        // refusal.
        EXPECT_EQ(r.issue, ResultatIsole::Issue::Terminee);
        EXPECT_EQ(r.octets, "refusé");
    }
}

// Two saves that cannot succeed: one into a folder that does not exist, and one onto a name held
// by a non-empty folder. Both must return false.
TEST_F(Classeur, EnregistrementImpossibleSansTraceNiDegat) {
    ClasseurEtranger(Fichier("etranger.xlsx"));
    auto c = ClasseurXlsx::Ouvrir(Fichier("etranger.xlsx"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->EnregistrerSous(dossier.Programme() / "absent" / "sortie.xlsx"));
    // A folder in the way of the name: the rename fails, the temporary goes.
    fs::create_directories(Fichier("occupe.xlsx") / "x");
    // Here the parent folder is writable, so a temporary file can be made before the final step
    // fails. The loop below takes a name starting with a dot as one left behind.
    EXPECT_FALSE(c->EnregistrerSous(Fichier("occupe.xlsx")));
    for (auto& e : fs::directory_iterator(dossier.Programme()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST_F(Classeur, ModelesParDefautInstallesSansEcraserCeuxDeLOrganisateur) {
    // The standings templates and the round display templates.
    ASSERT_EQ(ModelesEmbarques().size(), 13u);
    // The organiser's own, under another letter case.
    std::ofstream(Fichier("classements8.XLSX")) << "le mien";
    // Of the 13 embedded templates one is already present under another letter case, so 12 are
    // written. The second call finds them in place and writes none.
    EXPECT_EQ(InstallerModelesParDefaut(), 12);
    EXPECT_EQ(InstallerModelesParDefaut(), 0);
    std::ifstream f(Fichier("classements8.XLSX"));
    std::string contenu((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(contenu, "le mien");
    // The check relies on a file system that tells letter cases apart: a second file beside the
    // organiser's would appear under this exact name.
    EXPECT_FALSE(fs::exists(Fichier("Classements8.xlsx")));
    // Size 8 is left out because the file of that name is here the organiser's plain text, which
    // is no workbook.
    for (const char* nom : {"Classements4.xlsx", "Classements6.xlsx", "Classements10.xlsx", "Classements12.xlsx", "ClassementsUN.xlsx"}) {
        auto c = ClasseurXlsx::Ouvrir(Fichier(nom));
        ASSERT_TRUE(c) << nom;
        EXPECT_EQ(c->NombreFeuilles(), 14) << nom;
        // Passes when at least one of B1, C1 and D1 on the first sheet holds something, so a
        // template that opens but reads as blank is caught.
        EXPECT_FALSE(c->LireCellule(1, 1, 2).empty() && c->LireCellule(1, 1, 3).empty() && c->LireCellule(1, 1, 4).empty()) << nom;
    }
    auto integral = ClasseurXlsx::Ouvrir(Fichier("SysSuisseIntégral.xlsx"));
    ASSERT_TRUE(integral);
    EXPECT_EQ(integral->NombreFeuilles(), 1);
    for (const char* nom : {"TB_4.xlsx", "TB_6.xlsx", "TB_8.xlsx", "TB_10.xlsx", "TB_12.xlsx", "TB_UN.xlsx"})
        EXPECT_TRUE(ClasseurXlsx::Ouvrir(Fichier(nom))) << nom;
}

// Pins the columns of the installed templates, which the export addresses by number. Moving a
// column in a template without changing the export would put results under the wrong headings.
TEST_F(Classeur, DispositionDesModelesSelonLaTaille) {
    InstallerModelesParDefaut();
    struct Cas {
        const char* nom;
        // The cross table covers n columns from premiereCroisee, and the heading in apres stands
        // right behind it. For size 8 that is columns 4 to 11, with "Total" in 12; for size 4 it
        // is 6 to 9, with "Total" in 10.
        int colonneJoueur, premiereCroisee, n;
        const char* apres;  // heading after the cross table
    };
    const Cas cas[] = {{"Classements4.xlsx", 4, 6, 4, "Total"},   {"Classements6.xlsx", 4, 6, 6, "Total"},
                       {"Classements8.xlsx", 3, 4, 8, "Total"},   {"Classements10.xlsx", 3, 4, 10, "Total"},
                       {"Classements12.xlsx", 3, 4, 12, "Total"}, {"ClassementsUN.xlsx", 3, 4, 24, "Total"}};
    for (const Cas& k : cas) {
        auto c = ClasseurXlsx::Ouvrir(Fichier(k.nom));
        ASSERT_TRUE(c) << k.nom;
        EXPECT_EQ(c->LireCellule(1, 7, k.colonneJoueur), "Joueur  ( club )  ( CP )") << k.nom;
        EXPECT_EQ(c->LireCellule(1, 7, k.premiereCroisee), "1") << k.nom;
        EXPECT_EQ(c->LireCellule(1, 7, k.premiereCroisee + k.n - 1), std::to_string(k.n)) << k.nom;
        EXPECT_EQ(c->LireCellule(1, 7, k.premiereCroisee + k.n), k.apres) << k.nom;
        // The two Swiss sheets are at positions 13 and 14 in these six templates, after the twelve
        // sheets before them.
        EXPECT_EQ(c->NomFeuille(13), "Série suisse");
        EXPECT_EQ(c->NomFeuille(14), "Grande série suisse");
    }
}

// Follows one tournament through the states of CreerClasseurClassements. Files are removed between
// the stages because both the installer and the creation leave an existing file alone.
TEST_F(Classeur, ClasseurDesClassementsCreeUneFoisPuisLaisse) {
    fs::create_directories(dossier.Tournois() / "Open" / "Données");
    // Nothing is installed yet, so the template is missing, and no workbook may appear as a side
    // effect.
    EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::ModeleManquant);
    EXPECT_FALSE(fs::exists(CheminClasseurClassements("Open")));
    std::ofstream(Fichier("Classements8.xlsx")) << "abîmé";
    EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::ModeleIllisible);
    // The unreadable template must be removed first, or the installer would keep it as the
    // organiser's own.
    fs::remove(Fichier("Classements8.xlsx"));
    InstallerModelesParDefaut();
    // Its list of parts whole, one sheet's compressed bytes damaged: refused all the same.
    {
        // The damage goes into the compressed data and not into the central directory, so a check
        // that merely lists the entries would still succeed.
        std::string octets = *LireFichierEntier(Fichier("Classements8.xlsx"));
        const std::string nom = "xl/worksheets/sheet1.xml";
        // The first time the name appears is in the entry's local header.
        const std::size_t local = octets.find(nom);
        ASSERT_NE(local, std::string::npos);
        // Past the name and the extra field that follow the 30 bytes of the local header.
        const std::size_t debut = local - 30;
        const auto mot = [&](std::size_t k) { return static_cast<unsigned char>(octets[k]) | static_cast<unsigned char>(octets[k + 1]) << 8; };
        // The two lengths come from offsets 26 and 28 of the local header. The name has 24
        // characters, so without an extra field the data would start at debut + 54.
        const std::size_t donnees = debut + 30 + mot(debut + 26) + mot(debut + 28);
        // Inverts 32 bytes, starting 8 bytes into the data. A complement differs from the original
        // byte whatever its value, so the damage is certain.
        for (std::size_t k = donnees + 8; k < donnees + 40; ++k) octets[k] = static_cast<char>(~octets[k]);
        ASSERT_TRUE(EcrireFichierEntier(Fichier("Classements8.xlsx"), octets));
        EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::ModeleIllisible);
        EXPECT_FALSE(fs::exists(CheminClasseurClassements("Open")));
        fs::remove(Fichier("Classements8.xlsx"));
        InstallerModelesParDefaut();
    }

    const fs::path cree = dossier.Tournois() / "Open" / "Données" / "CLASSEMENTS.xlsx";
    // The organiser's own template (other bytes than the program's) that opens
    // as a workbook is copied as it is.
    {
        auto propre = ClasseurXlsx::Ouvrir(Fichier("Classements8.xlsx"));
        ASSERT_TRUE(propre);
        ASSERT_TRUE(propre->EcrireTexte(1, 1, 1, "Club de Lens"));
        ASSERT_TRUE(propre->EnregistrerSous(Fichier("Classements8.xlsx")));
        EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::Cree);
        // The comparison is of whole files, not of their entries: the organiser's template must be
        // copied byte for byte and not written anew.
        EXPECT_EQ(LireFichierEntier(cree), LireFichierEntier(Fichier("Classements8.xlsx")));
        // The copy goes so that the next creation does not answer Existant, and the changed
        // template goes so that the installer puts the embedded one back.
        fs::remove(cree);
        fs::remove(Fichier("Classements8.xlsx"));
        InstallerModelesParDefaut();
    }

    EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::Cree);
    EXPECT_TRUE(LireArchive(cree) == LireArchive(Fichier("Classements8.xlsx")));
    // The organiser's workbook, whatever its letter case, is never rewritten.
    fs::rename(cree, cree.parent_path() / "Classements.XLSX");
    std::ofstream(cree.parent_path() / "Classements.XLSX") << "rempli";
    EXPECT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::Existant);
    std::ifstream f(cree.parent_path() / "Classements.XLSX");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), {}), "rempli");
    // The program's own spelling of the name must not appear beside the renamed workbook.
    EXPECT_FALSE(fs::exists(cree));

    // No tournament folder: nothing to write into.
    EXPECT_EQ(CreerClasseurClassements("Autre", 30), EtatClasseur::EcritureImpossible);
    // The folder "Données" is not made here, yet the workbook is read from it below, so the
    // creation has to make it. Size 30 has no template of its own number and takes
    // ClassementsUN.xlsx.
    fs::create_directories(dossier.Tournois() / "Autre");
    EXPECT_EQ(CreerClasseurClassements("Autre", 30), EtatClasseur::Cree);
    EXPECT_TRUE(LireArchive(dossier.Tournois() / "Autre" / "Données" / "CLASSEMENTS.xlsx") == LireArchive(Fichier("ClassementsUN.xlsx")));
    // A size without a template gives an empty name instead of the nearest one.
    EXPECT_EQ(NomModeleClassements(7), "");
    EXPECT_EQ(NomModeleClassements(12), "Classements12.xlsx");
}

}  // namespace
