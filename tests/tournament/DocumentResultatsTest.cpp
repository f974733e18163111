/*
 * Checks the fixed-width result record with its heading and title rows, then the rule that classes
 * a series as Suisse, Unique or Plusieurs. Rows are built as five text fields and pass through
 * FormaterLigneResultats, which turns them into single-byte characters at fixed offsets.
 */
#include <gtest/gtest.h>

#include "tournament/DocumentResultats.h"
#include "tournament/GenreSerie.h"

namespace {
TEST(DocumentResultats, EnregistrementDe77Octets) {
    // The fields take 13, 27, 5, 5 and 27 bytes, 77 in all, so they start at offsets 0, 13, 40, 45
    // and 50. A short field is padded with blanks on the right: "  0F" becomes "  0F ".
    const std::string octets = FormaterLigneResultats({"\r 10ème Ronde ", " (1) Martin Jean", "   2F", "  0F", " (4) Durand"});
    ASSERT_EQ(octets.size(), LongueurLigneResultats);
    EXPECT_EQ(octets.substr(0, 13), "\r 10\xE8me Ronde");  // cut to 13 bytes, "è" one byte
    EXPECT_EQ(octets.substr(13, 27), " (1) Martin Jean           ");
    EXPECT_EQ(octets.substr(40, 5), "   2F");
    EXPECT_EQ(octets.substr(45, 5), "  0F ");
    EXPECT_EQ(octets.substr(50, 27), " (4) Durand                ");
}

TEST(DocumentResultats, EnteteEtTitre) {
    const auto entete = EnteteDocumentResultats("Open de Lille", "14/02/2011");
    EXPECT_EQ(entete.Blancs, "Open de Lille");
    EXPECT_EQ(entete.Noirs, "14/02/2011\r\r");
    EXPECT_EQ(TitreDocumentResultats(1).Blancs, "RESULTATS de la 1ère Série");
    EXPECT_EQ(TitreDocumentResultats(2).Blancs, "RESULTATS de la 2ème Série");
    EXPECT_EQ(TitreDocumentResultats(1).Ronde, std::string(12, ' '));
    // From series 10 on the title fills its 27 bytes exactly.
    EXPECT_EQ(FormaterLigneResultats(TitreDocumentResultats(10)).substr(13, 27), "RESULTATS de la 10\xE8me S\xE9rie");
    EXPECT_EQ(FormaterLigneResultats(TitreDocumentResultats(9)).substr(13, 27), "RESULTATS de la 9\xE8me S\xE9rie ");
}

TEST(GenreSerie, UneSeuleRegle) {
    ModulePartage m;
    struct Cas {
        int choisie, taille, suisse, courante;
        GenreSerie attendu;
    };
    // SerieSuisse equal to SerieCourante gives Suisse, except when both are 0, as in the last
    // case. Otherwise the chosen size decides here, not the current one: 8 with 30 stays
    // Plusieurs.
    for (const Cas& c : {Cas{8, 8, 0, 1, GenreSerie::Plusieurs}, Cas{8, 8, 4, 3, GenreSerie::Plusieurs},
                         Cas{8, 30, 4, 4, GenreSerie::Suisse},  // a Swiss series of 30 players
                         Cas{8, 30, 4, 3, GenreSerie::Plusieurs}, Cas{30, 30, 0, 1, GenreSerie::Unique},
                         Cas{100, 30, 1, 1, GenreSerie::Suisse}, Cas{6, 6, 0, 0, GenreSerie::Plusieurs}}) {
        m.TailleSerieChoisie = c.choisie;
        m.TailleSerie = c.taille;
        m.SerieSuisse = c.suisse;
        m.SerieCourante = c.courante;
        EXPECT_EQ(GenreSerieCourante(m), c.attendu) << c.choisie << " " << c.taille << " " << c.suisse << " " << c.courante;
    }
}
}  // namespace
