/*
 * Ties each window class's own CodeFenetre to a factory that builds it from the application and
 * the one shared module. The factories keep a reference to that module, so it must outlive every
 * call to them.
 */
#include "app/Fenetres.h"

#include "composition/Form9.h"
#include "home/Form1.h"
#include "registration/Form2.h"
#include "rounds/Form3.h"
#include "sharing/Form30.h"
#include "standings/Form11.h"
#include "swiss/Form20.h"

namespace {
template <typename T>
void Enregistrer(Application& app, ModulePartage& m) {
    app.Enregistrer(T::CodeFenetre, [&m](Application& a) { return std::make_unique<T>(a, m); });
}
}  // namespace

void EnregistrerFenetres(Application& app, ModulePartage& m) {
    Enregistrer<Form1>(app, m);
    Enregistrer<Form2>(app, m);
    Enregistrer<Form3>(app, m);
    Enregistrer<Form9>(app, m);
    Enregistrer<Form11>(app, m);
    Enregistrer<Form20>(app, m);
    Enregistrer<Form30>(app, m);
}
