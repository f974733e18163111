// Each sheet the program prints to a file, under each name it takes, is one of
// the files that emptying "Données" takes away.
#include <gtest/gtest.h>

#include <string>

#include "common/FichierEntier.h"
#include "platform/FichiersImprimes.h"
#include "registration/CartesJoueurs.h"
#include "registration/ListeImprimee.h"
#include "standings/ImpressionClassement.h"
#include "support/DossierTemporaire.h"
#include "swiss/ImpressionAppariements.h"
#include "tournament/FichiersDuProgramme.h"

namespace {

TEST(FichiersDuProgramme, LesFeuillesImprimeesEnSont) {
    DossierTemporaire dossier;
    const auto donnees = dossier.Programme();
    for (const std::string& nom : {std::string(NomFichesJoueurs), std::string(NomListeImprimee),
                                  std::string(NomFeuilleAppariements), NomClassementImprime(12)})
        for (int fois = 0; fois < 3; ++fois) {
            const auto fichier = FichierImprimeLibre(donnees, nom, ".pdf");
            EXPECT_TRUE(EstFichierDuProgramme(fichier.filename().native())) << fichier;
            ASSERT_TRUE(EcrireFichierEntier(fichier, "%PDF"));
        }
}

}  // namespace
