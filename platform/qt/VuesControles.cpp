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
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/GrilleQt.h"
#include "platform/qt/Polices.h"

namespace {
// A button whose caption wraps at its blanks onto several lines, centred both
// ways, when it is wider than the button, as the buttons of the windows'
// design do; what does not fit even so is clipped at the button's face.
class BoutonQt : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        const QString legende = o.text;
        o.text.clear();
        p.drawControl(QStyle::CE_PushButtonBevel, o);
        // Inside the raised edge, as the caption of such a button is laid out.
        QRect face = rect().adjusted(3, 2, -3, -2);
        if (isDown()) face.translate(1, 1);
        p.setClipRect(face);
        style()->drawItemText(&p, face, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, o.palette,
                              isEnabled(), legende, QPalette::ButtonText);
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

void SynchroniserLabel(const Controle& c, QLabel& l) {
    QString t = LignesQt(c.Caption);
    if (l.text() != t) l.setText(t);
    // Our fonts run a pixel or two wider than those the layouts were designed
    // with: a one-line caption that overshoots a one-line label by so little
    // keeps its line, losing those pixels, rather than wrapping onto a second
    // line that the label has no room to show.
    const QFontMetrics fm(l.font());
    const int largeur = fm.horizontalAdvance(t);
    const bool uneLigne = !t.contains(QLatin1Char('\n')) && l.height() < 2 * fm.lineSpacing() &&
                          largeur > l.width() && largeur <= l.width() + std::max(3, l.width() / 40);
    if (l.wordWrap() == uneLigne) l.setWordWrap(!uneLigne);
    Qt::Alignment a = Qt::AlignTop | AlignementHorizontal(static_cast<const Label&>(c).Alignment);
    if (l.alignment() != a) l.setAlignment(a);
    l.setFrameStyle(c.BorderStyle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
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
    if (w.geometry() != r) w.setGeometry(r);
    if (w.isEnabled() != c.Enabled) w.setEnabled(c.Enabled);
    QFont f = PoliceQt(c.Font);
    if (w.font() != f) w.setFont(f);

    switch (c.Genre()) {
    case GenreControle::Label: SynchroniserLabel(c, static_cast<QLabel&>(w)); break;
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
