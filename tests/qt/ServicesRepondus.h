#pragma once
// Real widgets, with the questions answered from a queue (OK when it is
// empty) and every question's text kept, on a screen of 1280 x 960 pixels.
#include <deque>
#include <string>
#include <vector>

#include "platform/qt/ServicesQt.h"

class ServicesRepondus : public ServicesQt {
public:
    int MsgBox(const std::string& texte, int) override {
        textes.push_back(texte);
        if (reponses.empty()) return Msg::OK;
        const int r = reponses.front();
        reponses.pop_front();
        return r;
    }
    GeometrieEcran EcranMaximise() override { return ecran; }
    GeometrieEcran ecran{19200, 14400, 19200, 14400};
    std::deque<int> reponses;
    std::vector<std::string> textes;
};
