#include "app/Fenetres.h"

#include "composition/Form9.h"
#include "home/Form1.h"
#include "registration/Form2.h"
#include "rounds/Form3.h"
#include "standings/Form11.h"
#include "swiss/Form20.h"

namespace {
// A window whose own subsystem is not built yet: the button that leads to it
// says so, and the organiser stays where he is.
class FenetreProvisoire : public Fenetre {
public:
    FenetreProvisoire(Application& app, int code, std::string titre)
        : Fenetre(app, code, "Form" + std::to_string(code)), titre_(std::move(titre)) {}
    void Load() override {
        Svc().MsgBox(" La fenêtre « " + titre_ + " » n'est pas encore disponible dans cette version. ",
                     Msg::OKOnly | Msg::Information);
        // Unloaded within its load, it is never shown.
        App().Decharger(Code());
    }

private:
    std::string titre_;
};

template <typename T>
void Enregistrer(Application& app, ModulePartage& m) {
    app.Enregistrer(T::CodeFenetre, [&m](Application& a) { return std::make_unique<T>(a, m); });
}

void EnregistrerProvisoire(Application& app, int code, const char* titre) {
    app.Enregistrer(code, [code, titre](Application& a) { return std::make_unique<FenetreProvisoire>(a, code, titre); });
}
}  // namespace

void EnregistrerFenetres(Application& app, ModulePartage& m) {
    Enregistrer<Form1>(app, m);
    Enregistrer<Form2>(app, m);
    Enregistrer<Form3>(app, m);
    Enregistrer<Form9>(app, m);
    Enregistrer<Form11>(app, m);
    Enregistrer<Form20>(app, m);
}
