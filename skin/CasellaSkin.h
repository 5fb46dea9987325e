// The base of the option button and the check box: a box picture chosen by the value and the look, with the caption
// to its right, laid out in twips.
#pragma once

#include "platform/core/PropertyBag.h"
#include "skin/ControlloSkin.h"
#include "skin/ImmagineFissa.h"
#include "skin/StrisciaImmagini.h"

#include <optional>

class CasellaSkin : public ControlloSkin {
    Q_OBJECT
public:
    // The looks: the picture shown is 4 x the value's row + the look.
    enum Aspetto : qint16 { Normale = 0, Hover = 1, Premuto = 2, Disabilitato = 3 };
    static constexpr int LatoBox = 240;     // twips: the box's place, 16 x 16 px
    static constexpr int LeftCaption = 480; // twips
    static constexpr quint32 BackColorPredefinito = 0x8000000F;

    // A newly placed control: its name as the caption, enabled, unchecked, the host's font, the button face's
    // colour behind it, black caption.
    void InitProperties();
    // Applies "Value", "Caption", "Enabled", "Font", "BackColor", "ForeColor" in this order, each missing one
    // taking its default.
    void ReadProperties(const PropertyBag& bag);
    // Writes "Font", "Value", "Caption", "Enabled", "BackColor", "ForeColor"; a value equal to its default is not
    // stored, and "Enabled" comes from the control's own flag.
    void WriteProperties(PropertyBag& bag) const;

    quint32 BackColor() const { return m_backColor; }
    // Stores the colour, marks "BackColor" changed and paints the control's surface with it (the caption is
    // transparent over it).
    void setBackColor(quint32 colore);
    quint32 ForeColor() const { return m_foreColor; }
    // Stores the colour, marks "ForeColor" changed and colours the caption with it, or grey while disabled.
    void setForeColor(quint32 colore);

    // The pictures the box shows, numbered 4 x row + look.
    const StrisciaImmagini& immagini() const { return m_immagini; }
    // The picture the box shows now; -1 before the first.
    qint16 immagineMostrata() const { return m_immagineMostrata; }
    // The box `p` and its top in twips as the last layout placed it.
    ImmagineFissa* p() const { return m_p; }
    int topBox() const { return m_topBox; }
    int topCaption() const { return m_topCaption; }
    // Where the focus mark runs: round the caption when it lies within the control, else along the control's edges.
    QRect rettangoloFuoco() const;

protected:
    // `mossaBoxAlAngolo`: a move over the box reaches the control at the box's corner (the option button) or with
    // its own X and Y (the check box); `riposoPrimaDiMouseOut`: when the pointer leaves, the resting picture shows
    // before MouseOut is raised (the check box) or after it (the option button).
    CasellaSkin(QWidget* parent, const StrisciaImmagini& immagini, bool mossaBoxAlAngolo, bool riposoPrimaDiMouseOut);

    // The row of the pictures for the current value; nullopt for a value that has none (the picture stays).
    virtual std::optional<int> rigaValore() const = 0;
    // What a click does to the values, after Click has been raised.
    virtual void clicValore() = 0;
    // The value of a newly placed control, and the stored "Value" read and written, each through the property.
    virtual void valoreIniziale() = 0;
    virtual void leggiValore(const PropertyBag& bag) = 0;
    virtual void scriviValore(PropertyBag& bag) const = 0;

    // The value property was set: the resting picture for it, "Value" marked changed, and assistive tools told
    // when the value really changed.
    void valoreImpostato(bool cambiato);
    // The resting picture for the value: the disabled one while not enabled.
    void show_normal();
    void show_disabled();
    // Shows the picture of look `aspetto` for the current value.
    void mostraAspetto(qint16 aspetto);
    // UserControl_Initialize's back colour, from the stored value (0 until the properties are applied).
    void applicaBackColor();
    void coloraCaption();

    void UserControl_Click() override;
    void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) override;
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) override;
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) override;
    // Sets the scale to twips and places the box and the caption: the box 240 x 240 at left 0 and the caption at
    // left 480, each centred in height by integer division of the twips.
    void UserControl_Resize() override;
    void mostraAbilitato() override;
    void puntatoreUscito() override;
    void mostraPressione(bool premuto) override;
    // The poll measures in pixels, and the events keep that scale until the next layout.
    void ticHover() override { setScala(1); }

    void changeEvent(QEvent* e) override;

private:
    StrisciaImmagini m_immagini;
    ImmagineFissa* m_p;
    bool m_riposoPrimaDiMouseOut;
    quint32 m_backColor = 0;
    quint32 m_foreColor = 0;
    qint16 m_immagineMostrata = -1;
    int m_topBox = 0;
    int m_topCaption = 0;
};
