#pragma once
// The round-table window: one all-play-all series at a time as its Berger
// round table, the results typed into the grid, the series buttons, and the
// save of the series shown whenever the organiser leaves it.
#include <functional>

#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/CasesVidees.h"
#include "platform/Fenetre.h"
#include "platform/Grille.h"
#include "rounds/EnregistrementSerie.h"
#include "tournament/GenreSerie.h"

class Form3 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::TablesDeRondes;
    Form3(Application& app, ModulePartage& m);

    void Load() override;
    // Closing the window by its frame is "Quitter": typed results are never
    // dropped with the window.
    void FermetureParCadre() override;
    // Shows series SerieCourante of a tournament of several series.
    void Affichage();
    // The single all-play-all series' display and save.
    void AfficherSerieUnique();
    // `accepterEcrasement` is asked before an unreadable "Résultats" is
    // replaced; `donnees` is the tournament's "Données" opened for the save.
    BilanEnregistrement EnregistrerResultatsSerieUnique(const DossierOuvert& donnees,
                                                        const std::function<bool()>& accepterEcrasement);
    // The save of a series of a tournament of several series.
    BilanEnregistrement EnregistrerResultatsSerie(const DossierOuvert& donnees,
                                                  const std::function<bool()>& accepterEcrasement);
    // How a save tells its failures: at every save (changing series, the
    // standings, a click on the window), once until a save succeeds (after
    // each accepted entry, so that a full disk is not told at every key), or
    // not at all (leaving asks its own question).
    enum class Signalement { Toujours, UneFois, Jamais };
    // Every save of the series shown runs through here, by the series' kind:
    // what hooks onto a save of results hooks here. True when the results
    // are on disk; a failure is told here, so a caller with nothing more to
    // do drops the outcome with a cast.
    [[nodiscard]] bool EnregistrerSerieAffichee(Signalement signalement = Signalement::Toujours);

    // What the window shows, fixed when it shows it: a save never goes by a
    // shared value that another window may have changed meanwhile.
    int SerieAffichee() const { return serie_; }
    int TailleTable() const { return n_; }
    int LignesGrille() const { return lignes_; }

    Image Image1{*this, "Image1"};
    Label Label1{*this, "Label1"};
    MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    TextBox Text1{*this, "Text1"};
    PictureBox Picture1{*this, "Picture1"};
    CommandButton Command4{*this, "Command4"};
    CommandButton Command5{*this, "Command5"};
    CommandButton Command8{*this, "Command8"};
    CommandButton Command9{*this, "Command9"};
    CommandButton Command10{*this, "Command10"};
    CommandButton Command11{*this, "Command11"};
    CommandButton Command12{*this, "Command12"};
    CommandButton Command13{*this, "Command13"};
    CommandButton Command14{*this, "Command14"};
    CommandButton Command15{*this, "Command15"};
    CommandButton Command16{*this, "Command16"};
    CommandButton Command17{*this, "Command17"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command19{*this, "Command19"};
    CommandButton Command6{*this, "Command6"};
    CommandButton Command7{*this, "Command7"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command22{*this, "Command22"};  // the web pages window
    CommandButton Command20{*this, "Command20"};
    CommandButton Command18{*this, "Command18"};
    // A player leaves: the next click on his name fills his games not played.
    CommandButton Command21{*this, "Command21"};

    // The twelve series buttons, series 1 to 12.
    CommandButton* BoutonSerie(int k);

private:
    void Disposer();
    void PreparerGrille();
    void ImprimerTitres();
    void LegendeSerie();
    void AjusterLabel1();
    // The single series' round tables, by size; they write rounds `de` to `a`
    // of the n-player table with the results of the series shown.
    bool RemplirRondes(int n, int de, int a);
    void RemplirTableauRondesDouze();
    void RemplirTableauRondesQuatorze();
    void RemplirTableauRondesSeize();
    void RemplirTableauRondesDixHuit();
    void RemplirTableauRondesVingt();
    void RemplirTableauRondesVingtDeux();
    void RemplirTableauRondesVingtDeuxSuite();
    void RemplirTableauRondesVingtQuatre();
    void RemplirTableauRondesVingtQuatreSuite();
    void SerieChoisie(int k);
    void Quitter();
    void MSFlexGrid1_Click();
    void Text1_Change();
    // A click emptied cells and no key followed: they are put back.
    void RestaurerClic();
    bool AccepterEcrasement();
    // A player's withdrawal (Form3Abandon.cpp).
    void Command21_Click();
    void AbandonChoisi(int joueur);
    void FinChoixAbandon();
    // The round sheets (Form3Feuilles.cpp).
    int RondeChoisie() const;  // the round whose heading row was chosen, 0 for none
    void Command20_Click();
    void Command2_Click();
    void Command18_Click();

    ModulePartage& m_;
    int serie_ = 0;
    int n_ = 0;
    int lignes_ = 0;
    int decalage_ = 0;  // the series' first item of TableJoueurs, less 1
    bool choixAbandon_ = false;  // Command21 was clicked: a name cell names the player who leaves
    bool majuscules_ = false;  // Text1 is being upper-cased: its change is already handled
    bool avertissement_ = false;  // a failed save was told and no save has succeeded since
    bool ecrasementRefuse_ = false;  // the organiser kept an unreadable "Résultats": entries do not ask again
    CasesVidees videes_;  // the cells the last click emptied, until a key is typed
    std::string texteAccepte_;  // what Text1 held after the last key taken
};
