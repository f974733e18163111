#include "app/Fenetres.h"

#include "composition/Form9.h"
#include "home/Form1.h"
#include "registration/Form2.h"

namespace {
// A window whose own subsystem is not built yet: its caption only.
class FenetreProvisoire : public Fenetre {
public:
    FenetreProvisoire(Application& app, int code, std::string caption) : Fenetre(app, code, "Form" + std::to_string(code)) {
        Caption = std::move(caption);
        BackColor = 0x80FFFF;
    }
    void Load() override { SetWindowState(2); }
};

template <typename T>
void Enregistrer(Application& app, ModulePartage& m) {
    app.Enregistrer(T::CodeFenetre, [&m](Application& a) { return std::make_unique<T>(a, m); });
}

void EnregistrerProvisoire(Application& app, int code, const char* caption) {
    app.Enregistrer(code, [code, caption](Application& a) { return std::make_unique<FenetreProvisoire>(a, code, caption); });
}
}  // namespace

void EnregistrerFenetres(Application& app, ModulePartage& m) {
    Enregistrer<Form1>(app, m);
    Enregistrer<Form2>(app, m);
    EnregistrerProvisoire(app, 3, "   BREVALO.          Affichage des rondes et saisie des résultats !");
    Enregistrer<Form9>(app, m);
    EnregistrerProvisoire(app, 20, "   BREVALO.          Système suise  !");
}
