// A damaged, foreign, lost or inconsistent "Absences", through the Swiss
// window's load and first save: the file is kept aside, nothing is emptied,
// and the points and the next pairing are those from before the damage.
#include "Suisse.h"

#include <algorithm>
#include <sstream>

#include "common/Texte.h"
#include "tournament/Absences.h"

namespace {

std::string Octets(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<AbsenceJoueur> Tri(std::vector<AbsenceJoueur> a) {
    std::sort(a.begin(), a.end(), [](const AbsenceJoueur& x, const AbsenceJoueur& y) {
        return std::tuple(x.serie, x.joueur, x.ronde, static_cast<char>(x.genre)) <
               std::tuple(y.serie, y.joueur, y.ronde, static_cast<char>(y.genre));
    });
    return a;
}

class AbsencesEndommagees : public SerieSuisseTest {
protected:
    void Marquer(Form20* f, int p, int reponse) {
        svc.Repondre(reponse);
        f->Command9.UtilisateurClique();
        f->MSFlexGrid1.UtilisateurCliqueCellule(p, 1);
    }
    std::vector<std::string> Colonne(Form20* f, int c) const {
        std::vector<std::string> v;
        for (int p = 1; p <= 10; ++p) v.push_back(f->MSFlexGrid1.TextMatrix(p, c));
        return v;
    }
    std::vector<double> Points() const { return {m.TotalPoints.begin() + 1, m.TotalPoints.begin() + 11}; }
    std::filesystem::path Copie() const { return dossier.Programme() / "copie"; }
    std::filesystem::path DossierDonneesOpen() const { return dossier.Tournois() / "Open" / "Données"; }
    void Restaurer() {
        std::filesystem::remove_all(DossierDonneesOpen());
        std::filesystem::copy(Copie(), DossierDonneesOpen(), std::filesystem::copy_options::recursive);
    }
};

}  // namespace

TEST_F(AbsencesEndommagees, GardeDeCoteRienNEstPerduNiChange) {
    // Nine players over five rounds: round 2 with player 4 absent, player 6
    // withdrawn from it and one exempt; round 3 with 4 back.
    Preparer(9, 5);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    Marquer(f, 4, Msg::No);
    Marquer(f, 6, Msg::Yes);
    Jouer(f, 2);
    f->Command2.UtilisateurClique();
    Jouer(f, 3, "1");
    int exempt = 0, joueEn2 = 0;
    for (int p = 1; p <= 9; ++p) {
        const std::string& c = f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(2));
        if (c == MarqueExempt) exempt = p;
        if (joueEn2 == 0 && NumeroAdversaire(c) > 0) joueEn2 = p;
    }
    ASSERT_NE(exempt, 0);
    ASSERT_NE(joueEn2, 0);
    app.Decharger(20);
    const std::string fichier = Octets(Donnees("Absences"));
    const auto reference = Tri(m.Absences);
    ASSERT_EQ(reference.size(), 6u);  // R and A marks, the exempt, three forfeits
    std::filesystem::copy(DossierDonneesOpen(), Copie(), std::filesystem::copy_options::recursive);

    // Before the damage: round 4 and the points of its pairing.
    svc.boites.clear();
    f = Ouvrir();
    ASSERT_TRUE(svc.boites.empty()) << svc.boites[0].texte;
    f->Command2.UtilisateurClique();
    const auto ronde4 = Colonne(f, ColonneAdversaire(4));
    const auto points = Points();
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(6, ColonneAdversaire(4)), MarqueAbandon);
    EXPECT_EQ(points[Ix(exempt - 1)], ValeurNumerique(f->MSFlexGrid1.TextMatrix(exempt, ColonneTotal(m))));
    app.Decharger(20);

    std::string quatre;  // the header and four good records
    {
        std::istringstream lignes(fichier);
        std::string l;
        for (int k = 0; k < 5 && std::getline(lignes, l); ++k) quatre += l + "\n";
    }
    const std::string enregistrements = fichier.substr(fichier.find('\n') + 1);
    struct Cas {
        const char* nom;
        std::optional<std::string> octets;  // nullopt: the file is lost
        std::vector<std::string> nommes;    // what the message names
    };
    const std::string e = "\"E\",1," + std::to_string(joueEn2) + ",2";
    const std::vector<Cas> cas = {
        {"vide", std::string(), {}},
        {"illisible", std::string("\xff\xfe\x00garbage\r\n", 12), {}},
        {"entete d'un autre nom", "\"Abandons et absence\",1\r\n" + enregistrements, {}},
        {"ligne courte apres quatre", quatre + "\"E\",1\r\n", {}},
        {"perdu", std::nullopt, {"manque"}},
        {"incoherent",
         fichier + e + "\r\n\"A\",1,1,9\r\n\"A\",1,40,3\r\n\"A\",1,1,1\r\n\"E\",1," + std::to_string(exempt) + ",2\r\n",
         {e + " : le joueur " + std::to_string(joueEn2) + " joue la ronde 2", "\"A\",1,1,9", "\"A\",1,40,3",
          "\"A\",1,1,1 : le joueur 1 joue la ronde 1, après son abandon", "en double"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Restaurer();
        if (c.octets)
            std::ofstream(Donnees("Absences"), std::ios::binary) << *c.octets;
        else
            std::filesystem::remove(Donnees("Absences"));
        svc.boites.clear();
        svc.Repondre(Msg::OK);
        f = Ouvrir();
        ASSERT_EQ(svc.boites.size(), 1u);
        const std::string& dit = svc.boites[0].texte;
        for (const auto& n : c.nommes) EXPECT_NE(dit.find(n), std::string::npos) << n << "\n" << dit;
        const auto garde = Donnees("Absences (endommagé)");
        if (c.octets) {
            EXPECT_NE(dit.find("« Absences (endommagé) »"), std::string::npos) << dit;
            EXPECT_EQ(Octets(garde), *c.octets);
        } else {
            EXPECT_FALSE(std::filesystem::exists(garde));
        }
        EXPECT_NE(dit.find("ronde 4, pas encore appariée"), std::string::npos) << dit;
        EXPECT_EQ(Tri(m.Absences), reference);
        // The first save, a click on a heading, leaves every mark on disk.
        f->MSFlexGrid1.UtilisateurCliqueCellule(0, ColonneResultat(2));
        std::vector<AbsenceJoueur> lues;
        ASSERT_EQ(LireAbsences("Open", lues), IssueLectureAbsences::Lue);
        EXPECT_EQ(Tri(lues), reference);
        EXPECT_EQ(Octets(garde), c.octets.value_or(""));
        f->Command2.UtilisateurClique();
        EXPECT_EQ(Colonne(f, ColonneAdversaire(4)), ronde4);
        EXPECT_EQ(Points(), points);
        EXPECT_EQ(svc.boites.size(), 1u);
        app.Decharger(20);
        // Opened again, nothing more is said: the file is whole.
        svc.boites.clear();
        f = Ouvrir();
        EXPECT_TRUE(svc.boites.empty()) << svc.boites[0].texte;
        app.Decharger(20);
    }
}

// A file kept aside already is never replaced by the next one.
TEST_F(AbsencesEndommagees, UneSecondeGardeNeRemplacePasLaPremiere) {
    Preparer(6, 3);
    std::ofstream(Donnees("Absences (endommagé)"), std::ios::binary) << "premier";
    std::ofstream(Donnees("Absences"), std::ios::binary) << "second";
    svc.Repondre(Msg::OK);
    Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« Absences (endommagé 2) »"), std::string::npos) << svc.boites[0].texte;
    EXPECT_EQ(Octets(Donnees("Absences (endommagé)")), "premier");
    EXPECT_EQ(Octets(Donnees("Absences (endommagé 2)")), "second");
    EXPECT_FALSE(std::filesystem::exists(Donnees("Absences")));
}

// A withdrawal that the grid shows and the marks lack keeps him out of the
// next round all the same.
TEST_F(AbsencesEndommagees, UnAbandonDeLaGrilleNEstJamaisApparie) {
    Preparer(8, 4);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    Marquer(f, 3, Msg::Yes);
    Jouer(f, 2);
    ASSERT_EQ(f->MSFlexGrid1.TextMatrix(3, ColonneAdversaire(2)), MarqueAbandon);
    m.Absences.clear();  // as a mark lost after the load
    f->Command2.UtilisateurClique();
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(3, ColonneAdversaire(3)), MarqueAbandon);
    EXPECT_EQ(RondeAbandon(m.Absences, 1, 3), 2);
}

// "Annuler l'appariement" is refused as soon as any one result of the round
// is typed, whoever's it is, the fictitious player's row included.
TEST_F(AbsencesEndommagees, AnnulationRefuseeDesUnResultat) {
    Preparer(9, 4);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    f->Command6.UtilisateurClique();  // one cell typed alone
    const auto ronde2 = Colonne(f, ColonneAdversaire(2));
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        Taper(f, p, ColonneResultat(2), "1");
        svc.boites.clear();
        svc.Repondre(Msg::OK);
        f->Command8.UtilisateurClique();
        ASSERT_EQ(svc.boites.size(), 1u);
        EXPECT_NE(svc.boites[0].texte.find("ne peut plus"), std::string::npos);
        EXPECT_EQ(Colonne(f, ColonneAdversaire(2)), ronde2);
        f->MSFlexGrid1.SetTextMatrix(p, ColonneResultat(2), "");
    }
    // With none typed, it is offered.
    svc.boites.clear();
    svc.Repondre(Msg::No);
    f->Command8.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("Annuler l'appariement de la ronde 2"), std::string::npos);
}
