#include "platform/qt/FenetreQt.h"

#include <QCloseEvent>
#include <algorithm>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Application.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Touches.h"

namespace {
// A frame shown on the window itself: it hides the printed texts under it.
bool CadreMontre(const Controle& c) { return c.Genre() == GenreControle::Frame && c.Visible && !c.Conteneur(); }
}  // namespace

FenetreQt::FenetreQt(FrontEndQt& frontEnd, Fenetre& modele)
    : frontEnd_(frontEnd), modele_(&modele), code_(modele.Code()) {
    // The surface is painted whole by paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The offscreen platform draws a frame of its own; the model counts none
    // there, so that a rendered window is the size the model laid it out for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) setWindowFlag(Qt::FramelessWindowHint);

    // The notice stands over the controls and lets the mouse through to them.
    avis_ = new QLabel(this);
    avis_->setObjectName(QStringLiteral("avis"));
    avis_->setAttribute(Qt::WA_TransparentForMouseEvents);
    avis_->setFocusPolicy(Qt::NoFocus);
    avis_->setTextFormat(Qt::PlainText);
    avis_->setWordWrap(true);
    avis_->setAlignment(Qt::AlignCenter);
    avis_->setAutoFillBackground(true);
    QPalette couleurs = avis_->palette();
    couleurs.setColor(QPalette::Window, QColor(0xFF, 0xF6, 0xC8));
    couleurs.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    avis_->setPalette(couleurs);
    avis_->setFrameStyle(QFrame::Box | QFrame::Plain);
    avis_->setLineWidth(2);
    avis_->setMargin(10);
    QFont police = avis_->font();
    police.setPointSizeF(11);
    police.setBold(true);
    avis_->setFont(police);
    avis_->hide();
    finAvis_ = new QTimer(this);
    finAvis_->setObjectName(QStringLiteral("finAvis"));
    finAvis_->setSingleShot(true);
    connect(finAvis_, &QTimer::timeout, avis_, &QWidget::hide);
}

QLabel* FenetreQt::AvisVisible() const { return avis_->isHidden() ? nullptr : avis_; }

void FenetreQt::MontrerAvis() {
    revisionAvis_ = modele_->RevisionAvis();
    avis_->setText(LignesQt(modele_->Avis()));
    PlacerAvis();
    avis_->show();
    avis_->raise();
    finAvis_->start(dureeAvis);
}

void FenetreQt::PlacerAvis() {
    // Across the lower part of the window, clear of its edges, where the eye
    // falls after pressing a button; a long text wraps.
    const int bords = 2 * (avis_->margin() + avis_->frameWidth()) + 2;
    int texte = 0;
    for (const QString& ligne : avis_->text().split(QLatin1Char('\n')))
        texte = std::max(texte, avis_->fontMetrics().horizontalAdvance(ligne));
    const int largeur = std::min(std::max(200, width() * 3 / 5), texte + bords);
    avis_->resize(largeur, avis_->heightForWidth(largeur));
    avis_->move((width() - avis_->width()) / 2, std::max(0, height() - avis_->height() - height() / 8));
}

void FenetreQt::Abandonner() { modele_ = nullptr; }

QWidget* FenetreQt::VueDe(const Controle* c) const {
    auto it = vues_.find(c);
    return it == vues_.end() ? nullptr : it->second.widget;
}

void FenetreQt::CreerVues() {
    bool nouvelles = false;
    for (Controle* c : modele_->Controles()) {
        if (vues_.count(c)) continue;
        if (c->Conteneur() && !c->Conteneur()->Visible) continue;
        nouvelles = true;
        // A frame holds its controls: it is made before them.
        QWidget* parent = this;
        if (Controle* conteneur = c->Conteneur()) {
            if (!vues_.count(conteneur) && &conteneur->Parent() == modele_) {
                Vue& v = vues_[conteneur];
                v.widget = CreerVue(*conteneur, this);
                if (v.widget) Relier(*conteneur, *v.widget);
            }
            if (QWidget* w = VueDe(conteneur)) parent = w;
        }
        Vue& v = vues_[c];
        v.widget = CreerVue(*c, parent);
        if (v.widget) Relier(*c, *v.widget);
    }
    if (nouvelles) Empiler();
}

void FenetreQt::Empiler() {
    // Sibling widgets stack as the model stacks their controls: each raised
    // in turn from the bottom, so that the one on top takes the clicks.
    std::vector<const Controle*> conteneurs{nullptr};
    for (const Controle* c : modele_->Controles())
        if (c->Conteneur() && std::find(conteneurs.begin(), conteneurs.end(), c->Conteneur()) == conteneurs.end())
            conteneurs.push_back(c->Conteneur());
    for (const Controle* conteneur : conteneurs)
        for (const Controle* c : modele_->Pile(conteneur))
            if (QWidget* w = VueDe(c)) w->raise();
    avis_->raise();
}

void FenetreQt::Relier(Controle& c, QWidget& w) {
    w.installEventFilter(this);
    controleDe_.insert(&w, &c);
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(&w)) {
        // Mouse events of lists and multi-line boxes reach their viewport.
        zone->viewport()->installEventFilter(this);
        controleDe_.insert(zone->viewport(), &c);
    }

    Controle* pc = &c;
    if (auto* g = dynamic_cast<GrilleQt*>(&w)) g->Livrer = [this](const std::function<void()>& a) { Livrer(a); };
    if (auto* b = qobject_cast<QPushButton*>(&w)) {
        connect(b, &QPushButton::clicked, this, [this, pc] { Livrer([pc] { pc->UtilisateurClique(); }); });
    } else if (auto* ligne = qobject_cast<QLineEdit*>(&w)) {
        auto* t = static_cast<TextBox*>(pc);
        connect(ligne, &QLineEdit::textEdited, this,
                [this, t](const QString& texte) { Livrer([t, s = U(texte)] { t->UtilisateurSaisit(s); }); });
    } else if (auto* zone = qobject_cast<QPlainTextEdit*>(&w)) {
        auto* t = static_cast<TextBox*>(pc);
        connect(zone, &QPlainTextEdit::textChanged, this, [this, t, zone] {
            QString texte = zone->toPlainText();
            texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            Livrer([t, s = U(texte)] { t->UtilisateurSaisit(s); });
        });
    } else if (auto* liste = qobject_cast<QListWidget*>(&w)) {
        // The mouse is handled in eventFilter; this is the keyboard moving the
        // selection. (The current line alone moves when the list gets the focus:
        // that selects nothing.)
        auto* l = static_cast<ListBox*>(pc);
        connect(liste, &QListWidget::itemSelectionChanged, this, [this, l, liste] {
            const QList<QListWidgetItem*> choix = liste->selectedItems();
            if (choix.isEmpty()) return;
            const int ligne = liste->row(choix.front());
            Livrer([l, ligne] {
                if (ligne != l->ListIndex()) l->UtilisateurChoisit(ligne);
            });
        });
    }
}

void FenetreQt::Livrer(const std::function<void()>& action) {
    // Signals that Qt emits while the model is being shown are not the user's.
    if (!modele_ || frontEnd_.Occupe()) return;
    frontEnd_.Livrer(action);
}

void FenetreQt::Synchroniser(const Echelle& e) {
    echelle_ = e;
    if (!modele_) return;
    QString titre = Q(modele_->Caption);
    if (windowTitle() != titre) setWindowTitle(titre);
    CreerVues();
    for (auto& [c, v] : vues_)
        if (v.widget && (!c->Conteneur() || c->Conteneur()->Visible)) SynchroniserVue(*c, *v.widget, v.etat, e);

    if (modele_->RevisionAvis() != revisionAvis_) MontrerAvis();

    std::string surface = SignatureSurface();
    if (surface != surface_) {
        surface_ = std::move(surface);
        update();
    }
}

std::string FenetreQt::SignatureSurface() const {
    // What paintEvent draws from the model: when it is unchanged, no repaint.
    std::string s = std::to_string(modele_->BackColor) + '|' + modele_->Picture + '|' +
                    std::to_string(modele_->RevisionImprimes()) + '|' + std::to_string(modele_->Imprimes().size());
    for (const Controle* c : modele_->Controles()) {
        if (CadreMontre(*c)) {
            const QRect r = echelle_.Rect(c->Left, c->Top, c->Width, c->Height);
            s += "|cadre " + std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' + std::to_string(r.width()) + ',' +
                 std::to_string(r.height());
        }
        if (!PeinteSurLaFenetre(*c)) continue;
        QRect r = echelle_.Rect(c->Left, c->Top, c->Width, c->Height);
        s += '|' + std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' + std::to_string(r.width()) + ',' +
             std::to_string(r.height()) + ',' + (c->Visible ? "v" : "h") + (c->Stretch ? "s" : "n") +
             (c->BorderStyle ? "b" : "-") + c->Picture;
    }
    return s;
}

const QPixmap& FenetreQt::Image(const std::string& chemin) {
    auto it = images_.find(chemin);
    if (it == images_.end()) it = images_.emplace(chemin, ChargerImage(chemin)).first;
    return it->second;
}

void FenetreQt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!modele_) {
        p.fillRect(rect(), palette().window());
        return;
    }
    // Background, then the pictures, then the printed texts; the controls'
    // widgets stand over all of it.
    p.fillRect(rect(), CouleurQt(modele_->BackColor));
    if (const QPixmap& fond = Image(modele_->Picture); !fond.isNull()) p.drawPixmap(0, 0, fond);
    for (const Controle* c : modele_->Controles()) {
        if (!PeinteSurLaFenetre(*c) || !c->Visible) continue;
        QRect r = echelle_.Rect(c->Left, c->Top, c->Width, c->Height);
        if (const QPixmap& image = Image(c->Picture); !image.isNull()) {
            if (c->Stretch) {
                p.drawPixmap(r, image);
            } else {
                p.save();
                p.setClipRect(r);
                p.drawPixmap(r.topLeft(), image);
                p.restore();
            }
        }
        if (c->BorderStyle) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    for (const LigneImprimee& l : LignesImprimees()) {
        if (!l.montree) continue;
        p.setFont(l.police);
        p.setPen(CouleurQt(l.element->couleur));
        p.drawText(QPointF(l.place.x(), l.place.y() + p.fontMetrics().ascent()), Q(l.element->texte));
    }
}

std::vector<FenetreQt::LigneImprimee> FenetreQt::LignesImprimees() const {
    std::vector<LigneImprimee> lignes;
    if (!modele_) return lignes;
    // A frame shown over a printed paragraph hides it wholly, all its lines:
    // what would stand out around the frame is fragments of a sentence.
    std::vector<QRect> cadres;
    for (const Controle* c : modele_->Controles())
        if (CadreMontre(*c))
            cadres.push_back(echelle_.Rect(c->Left, c->Top, c->Width, c->Height));
    std::vector<unsigned> caches;
    for (const ElementImprime& e : modele_->Imprimes()) {
        const QFont police = PoliceQt(e.police);
        const QFontMetrics fm(police);
        // The model places a printed text by its top left corner.
        const QRect place(QPoint(echelle_.X(e.x), echelle_.Y(e.y)), QSize(fm.horizontalAdvance(Q(e.texte)), fm.height()));
        lignes.push_back({&e, police, place, true});
        if (std::any_of(cadres.begin(), cadres.end(), [&](const QRect& r) { return r.intersects(place); }))
            caches.push_back(e.paragraphe);
    }
    for (LigneImprimee& l : lignes)
        l.montree = std::find(caches.begin(), caches.end(), l.element->paragraphe) == caches.end();
    return lignes;
}

void FenetreQt::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!avis_->isHidden()) PlacerAvis();
}

void FenetreQt::mouseReleaseEvent(QMouseEvent* e) {
    if (!modele_ || e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    // The model says what lies at the point. A control shown by a widget has
    // had the click already (a label lets it through to here): only an image
    // painted on the surface, or the bare surface, takes it now.
    const QPointF p = e->position();
    Controle* c = modele_->ControleEn(echelle_.TwipsX(p.x()), echelle_.TwipsY(p.y()));
    if (c && !PeinteSurLaFenetre(*c)) return;
    if (c) {
        Livrer([c] { c->UtilisateurClique(); });
    } else {
        Fenetre* f = modele_;
        Livrer([f] {
            if (f->Click) f->Click();
        });
    }
}

void FenetreQt::closeEvent(QCloseEvent* e) {
    if (!modele_) {
        e->accept();
        return;
    }
    // The model decides: the widget goes when its window is unloaded.
    e->ignore();
    Fenetre* f = modele_;
    Livrer([f] { f->FermetureParCadre(); });
}

bool FenetreQt::eventFilter(QObject* objet, QEvent* e) {
    if (!modele_ || renvoi_) return false;
    Controle* c = controleDe_.value(objet);
    if (!c) return false;
    switch (e->type()) {
    case QEvent::KeyPress: return Touche(c, objet, *static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return Souris(c, objet, *static_cast<QMouseEvent*>(e));
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && c->Parent().App().Focus() != c)
            Livrer([c] { c->Parent().App().DonnerFocus(c); });
        return false;
    default: return false;
    }
}

bool FenetreQt::Touche(Controle* c, QObject* objet, QKeyEvent& e) {
    ToucheModele t = ToucheDepuisQt(e);
    // Tab moves the focus as the toolkit does; the windows never see it.
    if ((t.keyCode == 0 && t.keyAscii == 0) || t.keyCode == Touche::Tab || frontEnd_.Occupe()) return false;
    const bool bouton = c->Genre() == GenreControle::CommandButton;
    int reste = 0;
    // After this the control may be gone (its window unloaded): only `this` is read.
    Livrer([&] { reste = c->UtilisateurTouche(t.keyCode, t.shift, t.keyAscii); });
    if (!modele_) return true;
    if (bouton && t.keyCode == Touche::Retour && reste != 0) {
        // Enter presses the button that has the focus.
        if (auto* b = qobject_cast<QPushButton*>(objet)) b->click();
        return true;
    }
    if (t.keyAscii == 0) return false;
    if (reste == 0) return true;  // the window took the character back
    if (reste != t.keyAscii) {
        // The window typed another character in its place.
        QKeyEvent autre(QEvent::KeyPress, Qt::Key_unknown, e.modifiers() & Qt::ShiftModifier,
                        CaractereDepuisAscii(reste));
        renvoi_ = true;
        QCoreApplication::sendEvent(objet, &autre);
        renvoi_ = false;
        return true;
    }
    return false;
}

bool FenetreQt::Souris(Controle* c, QObject* objet, QMouseEvent& e) {
    const QEvent::Type type = e.type();
    const bool gauche = e.button() == Qt::LeftButton;
    switch (c->Genre()) {
    case GenreControle::ListBox: {
        auto* liste = qobject_cast<QListWidget*>(VueDe(c));
        if (!liste || objet != liste->viewport()) return false;
        // The selection is the model's: the list shows it after the event.
        int ligne = liste->indexAt(e.position().toPoint()).row();
        auto* l = static_cast<ListBox*>(c);
        if (type == QEvent::MouseButtonPress && gauche && ligne >= 0) {
            Livrer([l, ligne] { l->UtilisateurChoisit(ligne); });
        } else if (type == QEvent::MouseButtonDblClick && gauche && ligne >= 0) {
            Livrer([l, ligne] {
                if (l->ListIndex() != ligne) l->UtilisateurChoisit(ligne);
                l->UtilisateurDoubleClique();
            });
        }
        return true;
    }
    case GenreControle::TextBox:
        if (type == QEvent::MouseButtonPress && gauche) Livrer([c] { c->UtilisateurClique(); });
        else if (type == QEvent::MouseButtonDblClick && gauche) Livrer([c] { c->UtilisateurDoubleClique(); });
        return false;
    case GenreControle::Label:
    case GenreControle::Frame:
    case GenreControle::Image:
    case GenreControle::PictureBox: {
        auto* w = static_cast<QWidget*>(objet);
        if (type == QEvent::MouseButtonDblClick && gauche) {
            apresDoubleClic_ = true;
            Livrer([c] { c->UtilisateurDoubleClique(); });
        } else if (type == QEvent::MouseButtonRelease && gauche) {
            // The release that ends a double click is no second click.
            bool clic = !apresDoubleClic_ && w->rect().contains(e.position().toPoint());
            apresDoubleClic_ = false;
            if (clic) Livrer([c] { c->UtilisateurClique(); });
            // Taken here: the frame or window beneath does not get it too.
            return true;
        }
        return false;
    }
    default: return false;
    }
}
