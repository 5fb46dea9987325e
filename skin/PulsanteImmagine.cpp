// The picture buttons' common behaviour.
#include "skin/PulsanteImmagine.h"

#include "platform/finestre/SegnoFuoco.h"

#include <QLabel>
#include <QPainter>

PulsanteImmagine::PulsanteImmagine(QWidget* parent, int scala) : ControlloSkin(parent, true) {
    setSegnaEnabled(false);
    // Five events, none of them a key's; Space still presses the focused button.
    setEventiTasto(false);
    setScala(scala);
    lbl()->hide();
    // The size is the button's own: any size the host sets comes back to 21 x 21 px.
    setFixedSize(Lato, Lato);
}

const QList<VoceEvento>& PulsanteImmagine::tabellaEventi() const {
    static const QList<VoceEvento> eventi = {
        {9, "Click"}, {10, "MouseOut"}, {11, "MouseDown"}, {12, "MouseMove"}, {13, "MouseUp"}};
    return eventi;
}

void PulsanteImmagine::mostraCella(qint16 cella) {
    m_cella = cella;
    update();
}

void PulsanteImmagine::UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) {
    mostraCella(Premuto);
    emit MouseDown(Button, Shift, X, Y);
}

void PulsanteImmagine::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) {
    if (!dentroScala(X, Y))
        return;
    QPointer<PulsanteImmagine> self(this);
    emit MouseMove(Button, Shift, X, Y);
    if (self)
        mostraCella(Button == 1 || premutoDaTastiera() ? Premuto : Hover);
}

void PulsanteImmagine::puntatoreUscito() {
    QPointer<PulsanteImmagine> self(this);
    emit MouseOut();
    if (self && Enabled())
        mostraCella(Normale);
}

void PulsanteImmagine::mostraPressione(bool premuto) {
    mostraCella(premuto ? Premuto : Normale);
}

void PulsanteImmagine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, immagineCella(m_cella));
    if (hasFocus())
        SegnoFuoco::disegna(p, rettangoloFuoco(), coloreFuoco());
}
