#include "platform/qt/VuesControles.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "platform/qt/Ajustement.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/Polices.h"

namespace {
constexpr int DrapeauxBouton = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// A button whose caption wraps at its blanks onto several lines, centred both
// ways, when it is wider than the button, as the buttons of the windows'
// design do; a caption that does not fit so is drawn smaller (down to about
// 80 %), and only what does not fit even then is clipped at the button's face.
class BoutonQt : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Inside the raised edge, as the caption of such a button is laid out.
    QRect Face() const {
        QRect face = rect().adjusted(3, 2, -3, -2);
        if (isDown()) face.translate(1, 1);
        return face;
    }
    QFont PoliceLegende() const { return PoliceQuiTient(font(), text(), Face().size(), DrapeauxBouton); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        const QString legende = o.text;
        o.text.clear();
        p.drawControl(QStyle::CE_PushButtonBevel, o);
        const QRect face = Face();
        p.setClipRect(face);
        p.setFont(PoliceLegende());
        style()->drawItemText(&p, face, DrapeauxBouton, o.palette, isEnabled(), legende, QPalette::ButtonText);
    }
};

Qt::Alignment AlignementHorizontal(int alignment) {
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The widget's own palette with the control's colours; the background only
// when the control has one of its own.
void Colorer(const Controle& c, QWidget& w, QPalette::ColorRole fond, QPalette::ColorRole texte) {
    QPalette p = QApplication::palette(&w);
    if (c.BackColorDefini) p.setColor(fond, CouleurQt(c.BackColor));
    p.setColor(texte, CouleurQt(c.ForeColor));
    if (p != w.palette()) w.setPalette(p);
}

void ChargerImageDe(const Controle& c, QLabel& l, EtatVue& etat) {
    if (etat.imageLue && etat.picture == c.Picture) return;
    etat.imageLue = true;
    etat.picture = c.Picture;
    l.setPixmap(ChargerImage(c.Picture));
}

// A label of one line has no room for a second: its caption keeps its line,
// drawn smaller when need be; a taller label wraps at blanks.
bool LabelDUneLigne(const QLabel& l, const QFont& police) {
    // Under a line and a half: a second line would show cut in two.
    return 2 * l.contentsRect().height() < 3 * QFontMetrics(police).height();
}

int DrapeauxLabel(const QLabel& l) { return int(l.alignment()) | (l.wordWrap() ? int(Qt::TextWordWrap) : 0); }

void SynchroniserLabel(const Controle& c, QLabel& l, EtatVue& etat) {
    QString t = LignesQt(c.Caption);
    if (l.text() != t) l.setText(t);
    Qt::Alignment a = Qt::AlignTop | AlignementHorizontal(static_cast<const Label&>(c).Alignment);
    if (l.alignment() != a) l.setAlignment(a);
    l.setFrameStyle(c.BorderStyle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    const QFont dessinee = PoliceQt(c.Font);
    const bool uneLigne = !t.contains(QLatin1Char('\n')) && LabelDUneLigne(l, dessinee);
    if (l.wordWrap() == uneLigne) l.setWordWrap(!uneLigne);
    // Fitted again only when what decides it has changed.
    const QSize place = l.contentsRect().size();
    std::string cle = U(t) + '|' + std::to_string(place.width()) + 'x' + std::to_string(place.height()) + '|' +
                      U(dessinee.toString()) + (uneLigne ? "|1" : "|n");
    if (cle != etat.ajustement) {
        etat.ajustement = std::move(cle);
        const QFont f = PoliceQuiTient(dessinee, t, place, DrapeauxLabel(l));
        if (l.font() != f) l.setFont(f);
    }
    Colorer(c, l, QPalette::Window, QPalette::WindowText);
}

void SynchroniserTexte(const TextBox& t, QWidget& w) {
    if (auto* ligne = qobject_cast<QLineEdit*>(&w)) {
        QString q = Q(t.Text());
        if (ligne->text() != q) {
            ligne->setText(q);
            ligne->setCursorPosition(t.InsertionAuDebut ? 0 : int(q.size()));
        }
        if (ligne->hasFrame() != t.BorderStyle) ligne->setFrame(t.BorderStyle);
        Qt::Alignment a = Qt::AlignVCenter | AlignementHorizontal(t.Alignment);
        if (ligne->alignment() != a) ligne->setAlignment(a);
    } else if (auto* zone = qobject_cast<QPlainTextEdit*>(&w)) {
        QString q = LignesMultiLigneQt(t.Text());
        if (zone->toPlainText() != q) {
            zone->setPlainText(q);
            zone->moveCursor(QTextCursor::End);
        }
        zone->setFrameShape(t.BorderStyle ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    Colorer(t, w, QPalette::Base, QPalette::Text);
}

// The margin of an item's text on each side of a list's lines, in pixels.
int MargeDesLignes(const QListWidget& w) { return w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1; }

// Where the lines of a list are drawn, in the widget's pixels: inside its
// frame, beside its scroll bar when its lines need one, within the margins
// of an item's text.
QRect FaceDesLignes(const QListWidget& w, const QFont& police) {
    QRect face = w.contentsRect();
    if (w.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && w.count() * QFontMetrics(police).height() > face.height())
        face.setRight(face.right() - w.verticalScrollBar()->sizeHint().width());
    const int marge = MargeDesLignes(w);
    return face.adjusted(marge, 0, -marge, 0);
}

constexpr int DrapeauxLigne = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// The widest line of a list in this font, without its trailing blanks,
// which show nothing.
QString LignePlusLongue(const QListWidget& w, const QFont& police) {
    const QFontMetrics fm(police);
    QString plusLongue;
    int largeur = -1;
    for (int i = 0; i < w.count(); ++i) {
        QString t = w.item(i)->text();
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        if (const int l = fm.horizontalAdvance(t); l > largeur) largeur = l, plusLongue = t;
    }
    return plusLongue;
}

void SynchroniserListe(const ListBox& l, QListWidget& w, EtatVue& etat) {
    if (etat.revision != l.Revision()) {
        etat.revision = l.Revision();
        QStringList items;
        for (int i = 0; i < l.ListCount(); ++i) items << Q(l.List(i));
        bool memes = w.count() == items.size();
        for (int i = 0; memes && i < w.count(); ++i) memes = w.item(i)->text() == items[i];
        if (!memes) {
            w.clear();
            w.addItems(items);
        }
    }
    int index = l.ListIndex();
    if (index < 0) {
        if (w.currentRow() >= 0 || !w.selectedItems().isEmpty()) {
            w.setCurrentRow(-1);
            w.clearSelection();
        }
    } else if (w.currentRow() != index || !w.item(index)->isSelected()) {
        w.setCurrentRow(index);
    }
    // Every line shows whole: a list whose widest line does not fit is drawn
    // smaller, as a caption is.
    const QFont dessinee = PoliceQt(l.Font);
    const QRect face = FaceDesLignes(w, dessinee);
    std::string cle = std::to_string(l.Revision()) + '|' + std::to_string(face.width()) + '|' + U(dessinee.toString());
    if (cle != etat.ajustement) {
        etat.ajustement = std::move(cle);
        const QFont f = PoliceQuiTient(dessinee, LignePlusLongue(w, dessinee), QSize(face.width(), 1 << 20), DrapeauxLigne);
        if (w.font() != f) w.setFont(f);
    }
    if (l.TopIndex != etat.topIndex) {
        etat.topIndex = l.TopIndex;
        if (QListWidgetItem* haut = w.item(l.TopIndex)) w.scrollToItem(haut, QAbstractItemView::PositionAtTop);
    }
    Colorer(l, w, QPalette::Base, QPalette::Text);
}
}  // namespace

bool PeinteSurLaFenetre(const Controle& c) { return c.Genre() == GenreControle::Image && !c.Conteneur(); }

QWidget* CreerVue(Controle& c, QWidget* parent) {
    switch (c.Genre()) {
    case GenreControle::Label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setMargin(0);
        l->setAutoFillBackground(true);  // a label is opaque, in the toolkit's colour by default
        return l;
    }
    case GenreControle::CommandButton: {
        auto* b = new BoutonQt(parent);
        b->setAutoDefault(false);
        return b;
    }
    case GenreControle::TextBox:
        if (static_cast<TextBox&>(c).MultiLine) {
            // Word-wrapped, without scroll bars, as a multi-line box is by default.
            auto* zone = new QPlainTextEdit(parent);
            zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return zone;
        }
        return new QLineEdit(parent);
    case GenreControle::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setUniformItemSizes(true);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setTextElideMode(Qt::ElideNone);
        return l;
    }
    case GenreControle::Frame: {
        auto* g = new QGroupBox(parent);
        g->setAutoFillBackground(true);
        return g;
    }
    case GenreControle::Image:
        if (PeinteSurLaFenetre(c)) return nullptr;
        [[fallthrough]];
    case GenreControle::PictureBox: {
        auto* l = new QLabel(parent);
        l->setAutoFillBackground(c.Genre() == GenreControle::PictureBox);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case GenreControle::Grid: return CreerVueGrille(static_cast<MSFlexGrid&>(c), parent);
    case GenreControle::DirListBox:
    case GenreControle::FileListBox: return nullptr;
    }
    return nullptr;
}

void SynchroniserVue(const Controle& c, QWidget& w, EtatVue& etat, const Echelle& e) {
    QRect r = e.Rect(c.Left, c.Top, c.Width, c.Height);
    // Shown, so that it takes the focus and its keys, but with nothing to see.
    if (c.Genre() == GenreControle::TextBox && static_cast<const TextBox&>(c).SaisieCachee) r = QRect(0, 0, 0, 0);
    if (w.geometry() != r) w.setGeometry(r);
    if (w.isEnabled() != c.Enabled) w.setEnabled(c.Enabled);
    // A label's font is fitted to its caption below, a list's to its lines.
    if (c.Genre() != GenreControle::Label && c.Genre() != GenreControle::ListBox) {
        QFont f = PoliceQt(c.Font);
        if (w.font() != f) w.setFont(f);
    }

    switch (c.Genre()) {
    case GenreControle::Label: SynchroniserLabel(c, static_cast<QLabel&>(w), etat); break;
    case GenreControle::CommandButton: {
        auto& b = static_cast<QPushButton&>(w);
        if (b.text() != Q(c.Caption)) b.setText(Q(c.Caption));
        // A button coloured by its window (the pressed one of a pair) shows it.
        Colorer(c, b, QPalette::Button, QPalette::ButtonText);
        break;
    }
    case GenreControle::TextBox: SynchroniserTexte(static_cast<const TextBox&>(c), w); break;
    case GenreControle::ListBox:
        SynchroniserListe(static_cast<const ListBox&>(c), static_cast<QListWidget&>(w), etat);
        break;
    case GenreControle::Frame: {
        auto& g = static_cast<QGroupBox&>(w);
        if (g.title() != Q(c.Caption)) g.setTitle(Q(c.Caption));
        Colorer(c, g, QPalette::Window, QPalette::WindowText);
        break;
    }
    case GenreControle::Image:
    case GenreControle::PictureBox: {
        auto& l = static_cast<QLabel&>(w);
        ChargerImageDe(c, l, etat);
        l.setScaledContents(c.Stretch);
        l.setFrameStyle(c.BorderStyle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        Colorer(c, l, QPalette::Window, QPalette::WindowText);
        break;
    }
    case GenreControle::Grid: SynchroniserGrille(static_cast<const MSFlexGrid&>(c), w, e); break;
    default: break;
    }

    // Last, so that a control appears with its content already in place.
    if (w.isHidden() == c.Visible) w.setVisible(c.Visible);
}

std::optional<TexteDessine> TexteDessineDe(const Controle& c, const QWidget& w) {
    switch (c.Genre()) {
    case GenreControle::Label: {
        const auto& l = static_cast<const QLabel&>(w);
        if (l.text().isEmpty()) return std::nullopt;
        const QRect face = l.contentsRect();
        return TexteDessine{face, BoiteDuTexte(l.font(), l.text(), face, DrapeauxLabel(l))};
    }
    case GenreControle::CommandButton: {
        const auto* b = dynamic_cast<const BoutonQt*>(&w);
        if (!b || b->text().isEmpty()) return std::nullopt;
        return TexteDessine{b->Face(), BoiteDuTexte(b->PoliceLegende(), b->text(), b->Face(), DrapeauxBouton)};
    }
    case GenreControle::Frame: {
        const auto& g = static_cast<const QGroupBox&>(w);
        if (g.title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox o;
        o.initFrom(&g);
        o.text = g.title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        o.lineWidth = 1;
        const QRect titre = g.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g);
        return TexteDessine{g.rect(), titre};
    }
    case GenreControle::ListBox: {
        // The widest line, at the left of the lines' room in the list's view.
        const auto& liste = static_cast<const QListWidget&>(w);
        if (liste.count() == 0) return std::nullopt;
        const int marge = MargeDesLignes(liste);
        const QRect vue(liste.viewport()->mapTo(&liste, QPoint(0, 0)), liste.viewport()->size());
        const QRect face = vue.adjusted(marge, 0, -marge, 0);
        return TexteDessine{face, BoiteDuTexte(liste.font(), LignePlusLongue(liste, liste.font()), face, DrapeauxLigne)};
    }
    case GenreControle::TextBox: {
        const auto* ligne = qobject_cast<const QLineEdit*>(&w);
        if (!ligne || ligne->text().isEmpty() || static_cast<const TextBox&>(c).SaisieCachee) return std::nullopt;
        const QRect face = ligne->rect().adjusted(2, 1, -2, -1);
        QRect texte = BoiteDuTexte(ligne->font(), ligne->text(), face, Qt::AlignLeft | Qt::AlignVCenter);
        return TexteDessine{face, texte};
    }
    default: return std::nullopt;
    }
}
