#pragma once
// The choice of the tournament format: the limits of each format, their
// messages, the question when another format's composition is saved, and the
// values left for the composition or the Swiss window.
#include <string>

#include "common/Module.h"
#include "platform/Services.h"

// The entries of the format list; entry 0 is a heading.
constexpr int EntreeSerieUnique = 6;
constexpr int EntreeSuisseIntegral = 7;
const std::string& IntituleFormat(int entree);
// The format code of entry 1 to 7 (4, 6, 8, 10, 12, 30, 100); 0 otherwise.
int CodeDeLEntree(int entree);
// The entry that stands for a saved format code (a number); -1 for none.
int EntreeDuCode(const Valeur& code);

// Largest field that series of s players can take: 13s - 1, at most 12 series.
constexpr int PlusGrandeFoule(int s) { return 13 * s - 1; }

// The messages of the format choice.
std::string MessageA(int s);
std::string MessageB();
std::string MessageC();
std::string MessageD(int s);
std::string MessageE();
std::string MessageF();
// Question `ligne` (1 to 8) of a change of format.
std::string QuestionChangement(int ligne, const std::string& codeSauve, int n, int tailleSerie);

enum class SuiteFormat { Rien, DemanderRondes, Composition, SystemeSuisse };

struct IssueFormat {
    SuiteFormat suite = SuiteFormat::Rien;
    // The format list's selection at the end (OK to the single-series
    // message turns it to the Swiss system).
    int entree = -1;
    bool cacherOk = false;  // the OK button is hidden from now on
};

// The OK of the format choice, from the selected entry of the list (-1 none).
// Seeds the Swiss series when it hands over to the Swiss window.
IssueFormat ChoisirFormat(ModulePartage& m, Services& svc, int entree);
