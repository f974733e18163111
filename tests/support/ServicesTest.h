#pragma once
// Services for tests: message box answers queued beforehand (a box with no
// queued answer fails the test), beeps counted, a clock that moves only when
// told, no real waits, a screen of a chosen size, printed documents kept.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

// Keeps the documents that reach the printer; with a reason in `panne`, the
// printer fails instead.
class SortieTest : public SortieImprimante {
public:
    std::string Imprimer(const DocumentImprime& document) override {
        if (!panne.empty()) return panne;
        documents.push_back(document);
        return "";
    }
    std::string ImprimanteUtilisee() const override { return imprimante; }
    std::vector<DocumentImprime> documents;
    std::string panne;
    // A printer's name: the documents reach that printer rather than a PDF.
    std::string imprimante;
};

class ServicesTest : public Services {
public:
    struct Boite {
        std::string texte;
        int style;
        std::vector<std::string> legendes;  // the buttons' names when the window named them
    };

    ServicesTest() {
        Randomize(1234u);
        Printer().Installer(std::make_shared<MetriquesFixes>(), imprimante);
    }

    // Queues the answer to the next message box.
    void Repondre(int reponse) { reponses.push_back(reponse); }

    int MsgBox(const std::string& texte, int style) override {
        boites.push_back({texte, style, {}});
        if (reponses.empty()) {
            ADD_FAILURE() << "unexpected message box: " << texte;
            return (style & 7) == Msg::OKOnly ? Msg::OK : Msg::Cancel;
        }
        int r = reponses.front();
        reponses.pop_front();
        return r;
    }
    // The buttons' names are kept with the box; the queued answer is the code.
    int MsgBoxLegendes(const std::string& texte, int style, const std::vector<std::string>& noms) override {
        const int r = MsgBox(texte, style);
        boites.back().legendes = noms;
        return r;
    }
    void Beep() override { ++bips; }
    void Sablier(bool actif) override { sablier = actif; }
    double Timer() override { return horloge; }
    std::string DateDuJour() override { return date; }
    void Attendre(double secondes) override { horloge += secondes; attentes.push_back(secondes); }
    GeometrieEcran EcranMaximise() override { return ecran; }
    // The browser and the network are stubs: a test reads what was asked of
    // them, and ends an opener when it chooses (FinirOuverture).
    void OuvrirDansNavigateur(const std::string& fichier, std::function<void(bool)> suite) override {
        pagesOuvertes.push_back(fichier);
        ouvertures.push_back(std::move(suite));
    }
    // The oldest opener still running ends: with a browser open or not.
    void FinirOuverture(bool ouvert) {
        ASSERT_FALSE(ouvertures.empty()) << "no opener is running";
        auto suite = std::move(ouvertures.front());
        ouvertures.pop_front();
        if (suite) suite(ouvert);
    }
    std::vector<AdresseReseau> AdressesReseau() override { return adresses; }
    EtatPartage Partager(const std::string& dossier, int port, const std::string& adresse) override {
        partages.push_back({dossier, port});
        adressesPartagees.push_back(adresse);
        const std::string donnee = adresse.empty() ? "192.168.1.20" : adresse;
        partage = portOccupe == port ? EtatPartage{false, "", "port occupé"}
                                     : EtatPartage{true, "http://" + donnee + ":" + std::to_string(port) + "/", ""};
        return partage;
    }
    void ArreterPartage() override { partage = {}; }
    EtatPartage EtatDuPartage() override { return partage; }

    // A screen whose maximised window is w x h twips outside.
    void Ecran(float w, float h) { ecran = {w, h, w - 120, h - 465}; }

    std::deque<int> reponses;
    std::vector<Boite> boites;
    std::vector<double> attentes;
    int bips = 0;
    bool sablier = false;
    double horloge = 36000;
    std::string date = "14/02/2011";
    GeometrieEcran ecran{12000, 9312, 11880, 8847};
    std::vector<std::string> pagesOuvertes;
    std::deque<std::function<void(bool)>> ouvertures;
    std::vector<AdresseReseau> adresses;
    std::vector<std::pair<std::string, int>> partages;
    std::vector<std::string> adressesPartagees;
    EtatPartage partage;
    int portOccupe = 0;
    std::shared_ptr<SortieTest> imprimante = std::make_shared<SortieTest>();
};
