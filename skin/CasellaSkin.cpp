// The box-and-caption controls' common behaviour.
#include "skin/CasellaSkin.h"

#include "platform/core/Twips.h"
#include "platform/finestre/ColoreVb.h"
#include "platform/finestre/SegnoFuoco.h"

#include <QEvent>
#include <QLabel>

// setSegnaEnabled(false) means setting Enabled here never raises PropertyChanged("Enabled").
// setAccessoDaCaption(true) means each setCaption makes the caption's "&" letter the control's
// access key.
CasellaSkin::CasellaSkin(QWidget* parent, const StrisciaImmagini& immagini, bool mossaBoxAlAngolo,
                         bool riposoPrimaDiMouseOut)
    : ControlloSkin(parent, true), m_immagini(immagini), m_p(new ImmagineFissa(this)),
      m_riposoPrimaDiMouseOut(riposoPrimaDiMouseOut) {
    setSegnaEnabled(false);
    setAccessoDaCaption(true);
    setAutoFillBackground(true);
    m_p->setObjectName(QStringLiteral("p"));
    // The picture at its own size in the box's top-left corner, never stretched, and never greyed by Qt.
    m_p->setMouseTracking(true);
    // mossaBoxAlAngolo chooses whether a move over the box reports the box's exact corner or the
    // pointer's own position.
    inoltra(m_p, mossaBoxAlAngolo);
    // The caption's design box, until the first layout places it.
    lbl()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl()->setGeometry(Twips::rect(480, 120, 480, 195));
    // Raised above the box, so where the two overlap the caption takes the pointer.
    lbl()->raise();
    // The focus mark follows rettangoloFuoco and takes the caption's active text colour, which
    // coloraCaption sets, so the mark turns grey along with a disabled caption.
    SegnoFuoco::segui(
        this, [this] { return rettangoloFuoco(); },
        [this] { return lbl()->palette().color(QPalette::Active, QPalette::WindowText); });
}

void CasellaSkin::InitProperties() {
    setCaption(nomeVisualizzato());
    // setEnabled runs mostraAbilitato, which colours the caption from the ForeColor still stored;
    // setForeColor below colours it again.
    setEnabled(true);
    valoreIniziale();
    setFont(fontAmbiente());
    setBackColor(BackColorPredefinito);
    setForeColor(0);
}

void CasellaSkin::ReadProperties(const PropertyBag& bag) {
    leggiValore(bag);
    setCaption(bag.ReadProperty(QStringLiteral("Caption"), nomeVisualizzato()).toString());
    setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    setFont(leggiFont(bag));
    // Colours travel as qlonglong so a value with the top bit set, like BackColorPredefinito,
    // stays positive; the quint32 cast takes the low 32 bits back.
    setBackColor(quint32(bag.ReadProperty(QStringLiteral("BackColor"), qlonglong(BackColorPredefinito)).toLongLong()));
    setForeColor(quint32(bag.ReadProperty(QStringLiteral("ForeColor"), qlonglong(0)).toLongLong()));
}

void CasellaSkin::WriteProperties(PropertyBag& bag) const {
    scriviFont(bag);
    scriviValore(bag);
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), nomeVisualizzato());
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("BackColor"), qlonglong(m_backColor), qlonglong(BackColorPredefinito));
    bag.WriteProperty(QStringLiteral("ForeColor"), qlonglong(m_foreColor), qlonglong(0));
}

void CasellaSkin::setBackColor(quint32 colore) {
    m_backColor = colore;
    emit PropertyChanged(QStringLiteral("BackColor"));
    applicaBackColor();
}

void CasellaSkin::setForeColor(quint32 colore) {
    m_foreColor = colore;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    coloraCaption();
}

void CasellaSkin::applicaBackColor() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, coloreVb(m_backColor));
    setPalette(pal);
}

void CasellaSkin::coloraCaption() {
    coloraDidascalia(Enabled() ? coloreVb(m_foreColor) : ColoreCaptionDisabilitato);
}

QRect CasellaSkin::rettangoloFuoco() const {
    // The label grown by one pixel on each side: a label at (32,0) sized 40x16 gives (31,-1) sized
    // 42x18, which the control's rect cannot contain, so the whole control is used.
    const QRect didascalia = lbl()->geometry().adjusted(-1, -1, 1, 1);
    if (!Caption().isEmpty() && rect().contains(didascalia))
        return didascalia;
    return rect();
}

void CasellaSkin::mostraAspetto(qint16 aspetto) {
    const std::optional<int> riga = rigaValore();
    // A value without a row leaves both the box and m_immagineMostrata unchanged.
    if (!riga)
        return;
    // Four pictures per value row, one per look: row 1 pressed gives 4*1+2 = 6.
    m_immagineMostrata = qint16(4 * *riga + aspetto);
    m_p->setImmagine(m_immagini.GraphicCell(m_immagineMostrata));
}

void CasellaSkin::valoreImpostato(bool cambiato) {
    show_normal();
    emit PropertyChanged(QStringLiteral("Value"));
    // The picture and the "Value" mark follow every set; assistive tools hear only of a real
    // change.
    if (cambiato)
        avvisaSpunta();
}

void CasellaSkin::show_normal() {
    if (!Enabled())
        show_disabled();
    else
        mostraAspetto(Normale);
}

void CasellaSkin::show_disabled() {
    mostraAspetto(Disabilitato);
}

void CasellaSkin::UserControl_Resize() {
    setScala(Twips::PerPixel);
    // Heights in twips, halved by integer division as whole numbers; the constituents then sit on the pixel of
    // that place, while a move forwarded from them reports the exact corner.
    const int altezza = Twips::tw(height());
    // At 15 twips per pixel, a height of 21 px is 315 twips, so (315-240)/2 = 37 twips, and the
    // box at 37/15 ≈ 2.47 px sits on pixel 2.
    m_topBox = (altezza - LatoBox) / 2;
    m_p->resize(Twips::px(LatoBox), Twips::px(LatoBox));
    posiziona(m_p, QPointF(0, double(m_topBox) / Twips::PerPixel));
    // The caption's height must follow its current text and font before it is centred.
    lbl()->adjustSize();
    m_topCaption = (altezza - Twips::tw(lbl()->height())) / 2;
    posiziona(lbl(), QPointF(double(LeftCaption) / Twips::PerPixel, double(m_topCaption) / Twips::PerPixel));
    update();
}

void CasellaSkin::UserControl_Click() {
    QPointer<CasellaSkin> self(this);
    // Raised first: the host's handler still sees the old values.
    emit Click();
    // A Click handler may destroy the control; clicValore and the repaint run only while it still
    // exists.
    if (!self)
        return;
    clicValore();
    if (self)
        show_normal();
}

void CasellaSkin::UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) {
    if (Enabled())
        mostraAspetto(Premuto);
    emit MouseDown(Button, Shift, X, Y);
}

void CasellaSkin::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) {
    // A move outside the control, in the current units, raises no MouseMove and changes no look.
    if (!dentroScala(X, Y))
        return;
    QPointer<CasellaSkin> self(this);
    emit MouseMove(Button, Shift, X, Y);
    if (self && Enabled())
        mostraAspetto(Button == 1 || premutoDaTastiera() ? Premuto : Hover);
}

void CasellaSkin::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) {
    // The picture stays: the click that follows, or the pointer leaving, brings the resting one back.
    emit MouseUp(Button, Shift, X, Y);
}

void CasellaSkin::puntatoreUscito() {
    // Here a MouseOut handler already sees the resting picture; otherwise MouseOut comes first,
    // and the picture changes only if the control survived it.
    if (m_riposoPrimaDiMouseOut) {
        show_normal();
        emit MouseOut();
        return;
    }
    QPointer<CasellaSkin> self(this);
    emit MouseOut();
    if (self)
        show_normal();
}

void CasellaSkin::mostraPressione(bool premuto) {
    if (premuto)
        mostraAspetto(Premuto);
    else
        show_normal();
}

void CasellaSkin::mostraAbilitato() {
    show_normal();
    coloraCaption();
}

void CasellaSkin::changeEvent(QEvent* e) {
    ControlloSkin::changeEvent(e);
    // The font is shared with the caption, which sizes itself again.
    if (e->type() == QEvent::FontChange)
        UserControl_Resize();
}
