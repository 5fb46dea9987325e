// The help button: a 21 x 21 px question mark on a button face, with normal, hover and pressed looks. It only
// reports the mouse to the host; it shows no help itself.
#pragma once

#include "platform/core/PropertyBag.h"
#include "skin/PulsanteImmagine.h"

class xphelp : public PulsanteImmagine {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
public:
    // UserControl_Initialize: the normal cell, 21 x 21 px; the hover poll runs from now. Its events carry X and Y
    // in twips.
    explicit xphelp(QWidget* parent = nullptr);

    // A new instance takes nothing beyond the enabled flag's default.
    void InitProperties() {}
    // The enabled flag from "Enabled" (default True).
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The strip of the three looks, 63 x 21 px: normal, hover, pressed.
    const StrisciaImmagini& pc1() const { return m_pc1; }

    QString nomeAccessibile() const override { return QStringLiteral("Guida"); }
    const QList<VoceDispatch>& tabellaDispatch() const override;

protected:
    QPixmap immagineCella(qint16 cella) const override { return m_pc1.GraphicCell(cella); }
    QColor coloreFuoco() const override { return QColor(0, 0, 0); }
    // The picture stays: only the click or the pointer leaving brings the normal cell back.
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) override;
    // The normal cell, then Click.
    void UserControl_Click() override;

private:
    StrisciaImmagini m_pc1;
};
