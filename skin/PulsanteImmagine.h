// The base of the help and title-bar buttons: 21 x 21 px whatever size the host gives, showing a cell of a picture
// strip as the whole face (0 normal, 1 hover, 2 pressed), with five events and no caption.
#pragma once

#include "skin/ControlloSkin.h"
#include "skin/StrisciaImmagini.h"

class PulsanteImmagine : public ControlloSkin {
    Q_OBJECT
public:
    enum Cella : qint16 { Normale = 0, Hover = 1, Premuto = 2, Disabilitato = 3 };
    static constexpr int Lato = 21; // px: 315 x 315 twips

    // The cell of the current strip that the face shows.
    qint16 cellaMostrata() const { return m_cella; }
    // Where the focus mark runs on a focused button: round the glyph, three pixels inside the face's edges.
    QRect rettangoloFuoco() const { return rect().adjusted(3, 3, -3, -3); }

    QAccessible::Role ruoloAccessibile() const override { return QAccessible::Button; }
    // Click 9, MouseOut 10, MouseDown 11, MouseMove 12, MouseUp 13.
    const QList<VoceEvento>& tabellaEventi() const override;
    QSize sizeHint() const override { return {Lato, Lato}; }

protected:
    // `scala`: the units of the events' X and Y (15 for the help button's twips, 1 for the title buttons' pixels).
    PulsanteImmagine(QWidget* parent, int scala);

    // The picture of cell `cella` of the current strip.
    virtual QPixmap immagineCella(qint16 cella) const = 0;
    // Where the focus mark is drawn, in a colour that shows on the face.
    virtual QColor coloreFuoco() const = 0;
    void mostraCella(qint16 cella);

    // Button down: the pressed cell, then MouseDown.
    void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) override;
    // Within the face (edges included): MouseMove, then the hover cell, or the pressed one with the left button.
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) override;
    // The poll has stopped: MouseOut, then the normal cell when enabled.
    void puntatoreUscito() override;
    void mostraPressione(bool premuto) override;

    void paintEvent(QPaintEvent* e) override;

private:
    qint16 m_cella = Normale;
};
