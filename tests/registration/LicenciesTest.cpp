/*
 * Drives the loading of the national and regional player lists through a small window, then the
 * picking of a line into the entry fields. Charger fills the list box from a cache file of
 * fixed-width records, or imports the workbook when that cache has no usable first record; Choisir
 * then goes back to the cache for the record picked, so it needs a list loaded first. The fixture
 * keeps all files in a temporary program folder and takes waits, beeps, hourglass and message
 * boxes from a test service, which the checks read afterwards. Two plain tests cover the record
 * format and the trimming of its fields without any window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Cp1252.h"
#include "common/FichierEntier.h"
#include "platform/Application.h"
#include "tournament/Inscrits.h"
#include "registration/Licencies.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

// Set by the build. Tests copy fixtures out of this folder and work on the copy, so they may
// delete or overwrite a workbook freely.
const fs::path Donnees = BREVALO_TEST_DATA;

// The controls of the registration window that the lists use.
class FenetreListes : public Fenetre {
public:
    // The controls are declared below but are already built when this body runs, so it may set
    // them. The handlers keep this and the address of a control, so the window must stay where it
    // was built.
    explicit FenetreListes(Application& a) : Fenetre(a, 2, "Form2") {
        Text12.Visible = false;
        Label5.Visible = false;
        // Logs each change as name=text, so a test can check which fields were filled and in what
        // order, not just their last content.
        for (TextBox* t : {&Text1, &Text2, &Text3, &Text10})
            t->Change = [this, t] { changements.push_back(t->Nom() + "=" + t->Text()); };
    }
    CommandButton Command4{*this, "Command4"}, Command6{*this, "Command6"};
    ListBox List2{*this, "List2"};
    TextBox Text11{*this, "Text11"}, Text12{*this, "Text12"};
    Label Label5{*this, "Label5"}, Label6{*this, "Label6"};
    TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text10{*this, "Text10"};
    std::vector<std::string> changements;

    // Filled by position: two controls of the same type swapped here would still compile and mix
    // up the lists or the fields.
    ControlesLicencies Controles() { return {Command4, Command6, List2, Text11, Text12, Label5, Label6}; }
    ChampsSaisie Champs() { return {Text1, Text2, Text3, Text10}; }
};

class Licencies : public ::testing::Test {
public:
    // The fixture and the name it gets are separate, so that one list's workbook can stand in for
    // the other's. Overwriting is needed because the loop over damaged workbooks puts several
    // fixtures under the same name.
    void Classeur(const std::string& fixture, const std::string& nom) {
        fs::copy_file(Donnees / fixture, dossier.Programme() / nom, fs::copy_options::overwrite_existing);
    }
    void Charger(ListeLicencies l) { ChargerListeLicencies(services, f.Controles(), l); }
    // The index is that of the list box, from 0, while the numbers shown in the lines start at 1.
    void Choisir(int index) { ChoisirLicencie(f.Controles(), f.Champs(), index); }
    std::vector<std::string> Lignes() {
        std::vector<std::string> l;
        for (int i = 0; i < f.List2.ListCount(); ++i) l.push_back(f.List2.List(i));
        return l;
    }
    // A file that is missing gives a marker rather than an empty text, so a cache created and left
    // empty can be told from one that was not created.
    std::string Cache(const char* nom) { return LireFichierEntier(dossier.Programme() / nom).value_or("<absent>"); }

    // The order matters: app is built on services and f on app, and they are destroyed in reverse.
    DossierTemporaire dossier;
    ServicesTest services;
    Application app{services};
    FenetreListes f{app};
};

TEST_F(Licencies, PremierChargementImporteLeClasseurPuisLeCacheSeul) {
    Classeur("Liste Nationale.xls", "Liste Nationale.xls");
    f.Text11.SetText("invitation");
    Charger(ListeLicencies::Nationale);

    // The second sheet, rows 1 to 3: row 4 has no surname and ends the list.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{
                            "1  DE LA TOUR  Jean Pierre____  Damier Club de la Ville Haute",
                            "2  DUPONT  Marie____  Lyon",
                            "3  1234  Zoé____  ",
                        }));
    EXPECT_FALSE(f.Text11.Visible);
    EXPECT_FALSE(f.Text12.Visible);
    EXPECT_FALSE(f.Label5.Visible);
    EXPECT_EQ(f.Text12.Text(), " 4 joueurs") << "row 4 is shown, then found empty";
    // The import asks for one wait and a load from the cache for none, so the number of waits also
    // tells later whether an import took place.
    EXPECT_EQ(services.attentes, std::vector<double>{1.0});
    EXPECT_EQ(services.bips, 1);
    EXPECT_FALSE(services.sablier);
    EXPECT_EQ(f.Label6.Caption, "") << "the import leaves the count as it was";
    // This mark on the button is more than decoration: ChoisirLicencie relies on it to know which
    // list is on display, as the last test of this file shows.
    EXPECT_TRUE(f.Command4.BackColorDefini);
    EXPECT_EQ(f.Command4.BackColor, CouleurListeChoisie);
    EXPECT_FALSE(f.Command6.BackColorDefini);

    // Records of 100 bytes: the five fields at their widths, in Windows-1252.
    const std::string cache = Cache("ListNat");
    // Three rows kept, 3 x 100 bytes. The fourth row, which ends the list, leaves no record.
    ASSERT_EQ(cache.size(), 300u);
    // The widths are 15, 15, 20, 12 and 12, that is 74 bytes. The club is cut at 20 bytes, so
    // "Damier Club de la Ville Haute" is stored as "Damier Club de la Vi".
    EXPECT_EQ(cache.substr(0, 74), "DE LA TOUR     Jean Pierre    Damier Club de la Vi1850        12345       ");
    // The third record starts at 200. In Windows-1252 "Zoé" takes 3 bytes, hence 12 blanks to
    // reach 15; counted in UTF-8 it would take 4 and shift the fields after it.
    EXPECT_EQ(cache.substr(200, 30), "1234           " + VersCp1252("Zoé") + std::string(12, ' '));
    // 250 is 200 + 15 + 15 + 20, the start of the CP field in the third record.
    EXPECT_EQ(cache.substr(250, 12), "12.5        ");

    // From now on the cache alone: the workbook may go.
    fs::remove(dossier.Programme() / "Liste Nationale.xls");
    Charger(ListeLicencies::Nationale);
    // The lines differ from those of the import: they now come from the records, so the fields are
    // padded, the club is cut and the "____" separator is gone.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{
                            "1 DE LA TOUR     Jean Pierre    Damier Club de la Vi",
                            "2 DUPONT         Marie          Lyon                ",
                            "3 1234           Zoé                                ",
                        }));
    EXPECT_EQ(f.Label6.Caption, "3 Inscrits ");
    EXPECT_EQ(services.attentes.size(), 1u) << "no second import";
    // One beep for each load, whether it imports or reads the cache.
    EXPECT_EQ(services.bips, 2);
}

TEST_F(Licencies, CacheRempliLeClasseurNestPasOuvert) {
    // A workbook that cannot be read stands where the list was: never opened.
    std::ofstream(dossier.Programme() / "Liste Régionale.xls") << "pas un classeur";
    std::string cache = FormaterFicheLicencie({"MARTIN", "Paul", "Nice", "1500", "111"}) +
                        FormaterFicheLicencie({"DURAND", "Luc", "Nice", "1400", "112"});
    cache += std::string(100, '\0');  // an empty record ends the list
    cache += FormaterFicheLicencie({"CACHE", "Cache", "Cache", "0", "0"});
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "listreg", cache));  // found whatever its case

    Charger(ListeLicencies::Regionale);
    ASSERT_EQ(f.List2.ListCount(), 2);
    EXPECT_EQ(f.List2.List(1), "2 DURAND         Luc            Nice                ");
    // The regional caption ends with three blanks, the national one with a single blank.
    EXPECT_EQ(f.Label6.Caption, "2 Inscrits   ");
    EXPECT_FALSE(f.Text11.Visible);
    EXPECT_TRUE(services.attentes.empty());
}

TEST_F(Licencies, ClasseurAbsentPasDeCacheEtAide) {
    // Neither cache nor workbook: the load ends with the help text and no message box, unlike a
    // workbook that is present but unreadable.
    Charger(ListeLicencies::Nationale);
    EXPECT_EQ(f.List2.ListCount(), 0);
    EXPECT_TRUE(f.Text11.Visible);
    EXPECT_EQ(f.Text11.Text(), TexteAideListes());
    EXPECT_EQ(f.Command4.BackColor, CouleurListeChoisie);
    EXPECT_EQ(services.bips, 1);
    EXPECT_FALSE(services.sablier);
    EXPECT_TRUE(services.boites.empty()) << "nothing to call damaged";
    EXPECT_EQ(Cache("ListNat"), "") << "created, and left empty";
    // The next click tries again.
    Classeur("Liste Nationale.xls", "Liste Nationale.xls");
    // The empty cache left by the failed attempt must count as no cache, otherwise the list would
    // stay empty once the workbook has arrived.
    Charger(ListeLicencies::Nationale);
    EXPECT_EQ(f.List2.ListCount(), 3);
    EXPECT_EQ(Cache("ListNat").size(), 300u);
}

// A list downloaded badly: a clear message, the cache as it was, no crash.
TEST_F(Licencies, ClasseurEndommageSignaleEtCacheGarde) {
    // A null fixture stands for the page written by hand in the loop. The list tells which
    // workbook name and which cache the case uses.
    const std::pair<const char*, ListeLicencies> cas[] = {
        {"endommages/heap-overflow-memcpy.xls", ListeLicencies::Nationale},
        {"endommages/Nationale deux zéros.xls", ListeLicencies::Nationale},
        {"endommages/iconv-stack-overread.xls", ListeLicencies::Regionale},
        {"endommages/Régionale deux octets.xls", ListeLicencies::Regionale},
        // Present but no workbook (a page saved in its place), or a national
        // list without its second sheet: damaged too, never "missing".
        {nullptr, ListeLicencies::Nationale},
        {"Liste Régionale.xls", ListeLicencies::Nationale},
    };
    for (const auto& [fixture, liste] : cas) {
        SCOPED_TRACE(fixture ? fixture : "pas un classeur");
        const bool nationale = liste == ListeLicencies::Nationale;
        const char* cache = nationale ? "ListNat" : "ListReg";
        const char* nom = nationale ? "Liste Nationale.xls" : "Liste Régionale.xls";
        if (fixture) Classeur(fixture, nom);
        else std::ofstream(dossier.Programme() / nom) << "<html>x;y</html>\n";
        // A cache whose first record is empty: the import is tried, and what
        // the cache held stays as it was.
        const std::string ancien = std::string(100, '\0') + FormaterFicheLicencie({"ANCIEN", "A", "B", "1", "2"});
        ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / cache, ancien));
        // The fixture lives through the whole loop, so boxes of the previous case must go for the
        // count below to concern this one alone.
        services.boites.clear();
        // The answer has to be ready before the load, which shows the box while it runs.
        services.Repondre(Msg::OK);
        Charger(liste);
        // Stops the test here if there is no box, before boites[0] is read.
        ASSERT_EQ(services.boites.size(), 1u);
        EXPECT_NE(services.boites[0].texte.find(std::string("Le classeur « ") + nom + " » est endommagé : il n'a pas pu être lu."),
                  std::string::npos);
        EXPECT_EQ(f.List2.ListCount(), 0);
        EXPECT_TRUE(f.Text11.Visible);
        EXPECT_FALSE(services.sablier);
        // Compares the whole file: the ANCIEN record behind the empty one would be lost if the
        // import had truncated the cache before reading the workbook.
        EXPECT_EQ(Cache(cache), ancien);
    }
}

TEST_F(Licencies, TexteDAide) {
    const std::string q = "\"";
    // Compared exactly, so the uneven blanks and the doubled carriage returns are part of what is
    // checked. Only the program folder varies.
    const std::string attendu = "  \r\n"
                                "   Attention Les fichiers : \r\n"
                                "    " + q + " Liste Régionale.xls " + q + "  \r\n"
                                "     " + q + "Liste Nationale.xls" + q + "  \r\n"
                                "   doivent impérativement se trouver \r\n"
                                "   dans le dossier: \r\n"
                                "    " + q + " " + dossier.Programme().string() + q + "   \r\n"
                                "\r\r\n"
                                "  A défaut, vous pouvez utiliser le logiciel mais vous devrez entrer les données au clavier.\r\n"
                                "\r\r\n";
    EXPECT_EQ(TexteAideListes(), attendu);
}

// A readable workbook whose first row ends the list at once. This is an empty list and not a
// failure: the cache is created empty and the help stays hidden, whereas a missing workbook shows
// it.
TEST_F(Licencies, PremiereLigneSansNomRienAImporter) {
    Classeur("Liste Sans Premier.xls", "Liste Régionale.xls");
    Charger(ListeLicencies::Regionale);
    EXPECT_EQ(f.List2.ListCount(), 0);
    EXPECT_EQ(Cache("ListReg"), "");
    EXPECT_FALSE(f.Text11.Visible);
}

TEST_F(Licencies, AucunCachePartielPendantNiApresUnEchec) {
    Classeur("Liste Nationale.xls", "Liste Nationale.xls");
    // While rows are read, the cache on disk is still empty.
    std::vector<std::size_t> tailles;
    // Text12 shows the row count during the import, so its Change handler gives a way to look at
    // the disk between two rows. Four calls are expected: three rows kept and the one that ends
    // the list.
    f.Text12.Change = [&] { tailles.push_back(Cache("ListNat").size()); };
    Charger(ListeLicencies::Nationale);
    EXPECT_EQ(tailles, (std::vector<std::size_t>{0, 0, 0, 0}));
    // The full size appears only once the rows are done: the records are written together at the
    // end.
    EXPECT_EQ(Cache("ListNat").size(), 300u);

    // The folder goes away half-way: nothing is kept, a message says so and
    // the help is shown.
    Classeur("Liste Régionale.xls", "Liste Régionale.xls");
    // The workbook is already being read at the second row, so the import goes on and fails only
    // when it comes to write the cache.
    f.Text12.Change = [&] {
        if (f.Text12.Text() == " 2 joueurs") fs::remove_all(dossier.Programme());
    };
    services.Repondre(Msg::OK);
    Charger(ListeLicencies::Regionale);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("« ListReg » n'a pas pu être écrit"), std::string::npos);
    EXPECT_FALSE(services.sablier);
    EXPECT_FALSE(fs::exists(dossier.Programme() / "ListReg"));
    EXPECT_EQ(f.List2.ListCount(), 0) << "no line stands for a record that was not kept";
    EXPECT_TRUE(f.Text11.Visible);
    // The progress controls end hidden after a failure just as after a success.
    EXPECT_FALSE(f.Label5.Visible);
    EXPECT_FALSE(f.Text12.Visible);
}

TEST_F(Licencies, DossierDuProgrammeAbsent) {
    // Here the folder is gone before the load starts, so there is neither a workbook to find nor a
    // place to create the cache.
    fs::remove_all(dossier.Programme());
    Charger(ListeLicencies::Nationale);
    EXPECT_TRUE(f.Text11.Visible);
    EXPECT_EQ(f.List2.ListCount(), 0);
    EXPECT_FALSE(services.sablier);
}

TEST_F(Licencies, CinqMilleFichesAuPlus) {
    std::string cache;
    // One record more than the limit. The 5001st is left out of the list, and the caption counts
    // the lines shown, not the records in the file.
    for (int i = 1; i <= 5001; ++i) cache += FormaterFicheLicencie({"N" + std::to_string(i), "P", "C", "1", "2"});
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "ListNat", cache));
    Charger(ListeLicencies::Nationale);
    EXPECT_EQ(f.List2.ListCount(), 5000);
    EXPECT_EQ(f.Label6.Caption, "5000 Inscrits ");
}

TEST(ExtraireSaisie, ChampsCoupesCommeUnMotSeulLesLaisse) {
    // The blank between surname and first name is the surname's own padding. "DUPONT" stored on 15
    // bytes leaves blanks, one of which is kept: "DUPONT Marie". "VAN DER BERGHEN XX" is cut to
    // "VAN DER BERGHEN", exactly 15, so no blank is left and the first name is joined: "VAN DER
    // BERGHENAnne".
    struct Cas {
        FicheLicencie fiche;
        const char *nom, *club, *cp, *licence;
    } cas[] = {
        // One word each: cut one character after the first blank (the club
        // after the fourth), the licence on its first blank; the padding that
        // the cut keeps is dropped.
        {{"DUPONT", "Marie", "Lyon", "2150", "23456"}, "DUPONT Marie", "Lyon", "2150", "23456"},
        {{"DUPONTEL", "Jean-Marc", "Club Nice", "1850", "1"}, "DUPONTEL Jean-Marc", "Club Nice", "1850", "1"},
        // Filling the width, or all but one: taken whole.
        {{"ABCDEFGHIJKLMNOPQRS", "X", "Damier Club de Paris", "", ""}, "ABCDEFGHIJKLMNOX", "Damier Club de Paris",
         "", ""},
        {{"ABCDEFGHIJKLMN", "Y", "Club de la Ville", "12345678901", "123456789012"}, "ABCDEFGHIJKLMN Y",
         "Club de la Ville", "12345678901", "123456789012"},
        // Several words: all are kept, one blank between them.
        {{"DE LA TOUR", "Jean Pierre", "Damier Club de la Ville", "1 850", "12 345"}, "DE LA TOUR Jean Pierre",
         "Damier Club de la Vi", "1 850", "12 345"},
        {{"VAN DER BERGHEN XX", "Anne", "A B C D E F", "", ""}, "VAN DER BERGHENAnne", "A B C D E F", "", ""},
        {{"CHEVALIER", "Inès", "Damier  Parisien", "", ""}, "CHEVALIER Inès", "Damier Parisien", "", ""},
    };
    for (const Cas& c : cas) {
        // As a record stores and reads them back.
        const auto fiche = LireFicheLicencie(FormaterFicheLicencie(c.fiche));
        ASSERT_TRUE(fiche);
        const SaisieLicencie s = ExtraireSaisie(*fiche);
        EXPECT_EQ(s.nom, c.nom);
        // The source value is added to the message because the cases of the table carry no name.
        EXPECT_EQ(s.club, c.club) << c.fiche.Club;
        EXPECT_EQ(s.cp, c.cp) << c.fiche.CP;
        EXPECT_EQ(s.licence, c.licence) << c.fiche.NumeroLicence;
    }
}

TEST(FicheLicencie, EnregistrementVide) {
    EXPECT_FALSE(LireFicheLicencie(""));
    EXPECT_FALSE(LireFicheLicencie(std::string(100, '\0')));
    // A first byte of zero is enough to make the record empty, whatever follows. The length 4 is
    // given because the literal would otherwise end at that zero.
    EXPECT_FALSE(LireFicheLicencie(std::string("\0ABC", 4)));
    const auto courte = LireFicheLicencie("MARTIN");  // the end of a short file
    ASSERT_TRUE(courte);
    // The 6 bytes read are completed with blanks to 15, and the fields past the end of the data
    // come out as blanks at their full width.
    EXPECT_EQ(courte->Nom, "MARTIN         ");
    EXPECT_EQ(courte->NumeroLicence, std::string(12, ' '));
    EXPECT_EQ(FormaterFicheLicencie({"A", "B", "C", "D", "E"}).size(), 100u);
}

TEST_F(Licencies, ChoixDUnLicencieDansLesChamps) {
    Classeur("Liste Nationale.xls", "Liste Nationale.xls");
    Classeur("Liste Régionale.xls", "Liste Régionale.xls");
    Charger(ListeLicencies::Nationale);
    // Right after the import, the record just written for that row.
    Choisir(0);
    // The fields come from the record, so the club is already cut at 20 bytes, and their padding
    // is gone.
    EXPECT_EQ(f.changements, (std::vector<std::string>{"Text1=DE LA TOUR Jean Pierre", "Text2=Damier Club de la Vi",
                                                        "Text3=1850", "Text10=12345"}));
    Choisir(2);
    EXPECT_EQ(f.Text1.Text(), "1234 Zoé");
    EXPECT_EQ(f.Text2.Text(), "") << "an empty club: no padding left";
    EXPECT_EQ(f.Text3.Text(), "12.5");

    Charger(ListeLicencies::Regionale);
    EXPECT_EQ(f.List2.List(4), "5  RETOUR  Jean Luc____  Club") << "a line break becomes a blank";
    Charger(ListeLicencies::Regionale);
    // The surname fills its 15 bytes, so the first name follows with no blank between them.
    EXPECT_EQ(f.List2.List(1), "2 ABCDEFGHIJKLMNOÉlodie         Cercle              ");
    EXPECT_EQ(f.List2.List(4), "5 RETOUR         Jean Luc       Club                ");
    Choisir(1);
    EXPECT_EQ(f.Text1.Text(), "ABCDEFGHIJKLMNOÉlodie");
    EXPECT_EQ(f.Text3.Text(), "");
    Choisir(3);
    EXPECT_EQ(f.Text10.Text(), "100000");

    // The third line of the regional list: its record 3. Its name and club are
    // outside input: the checks of a typed name refuse them.
    Choisir(2);
    EXPECT_EQ(f.Text1.Text(), "../EVASION Max");
    EXPECT_EQ(f.Text2.Text(), "Club \"Les Dames\"");
    // Both checks return the reason for a refusal, and an empty text when there is none.
    EXPECT_NE(DefautDeNomDeJoueur(f.Text1.Text()), "");
    EXPECT_NE(DefautDeTexteDeFiche(f.Text2.Text()), "");

    // A record that cannot be read leaves the fields as they are.
    fs::remove(dossier.Programme() / "ListReg");
    f.changements.clear();
    Choisir(0);
    Choisir(-1);
    EXPECT_TRUE(f.changements.empty());
    EXPECT_EQ(f.Text1.Text(), "../EVASION Max");
    // No list shown: nothing.
    f.Command6.BackColorDefini = false;
    Choisir(0);
    EXPECT_TRUE(f.changements.empty());
}

}  // namespace
