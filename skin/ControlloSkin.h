// The base of the clickable skin controls: their eight events, the caption label and the forwarding of its
// events (and of any other constituent's), the hover poll, keys, access keys and accessibility.
#pragma once

#include "platform/finestre/TastiAccesso.h"
#include "skin/DispatchSkin.h"
#include "skin/FontProprio.h"
#include "skin/OrdineClic.h"
#include "skin/SondaHover.h"
#include "skin/TastoTenuto.h"

#include <QAccessible>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <optional>

class PropertyBag;
class QLabel;

class ControlloSkin : public QWidget, public TastiAccesso::Bersaglio {
    Q_OBJECT
public:
    // `hoverDaSubito`: the hover poll runs from creation instead of waiting for the first pointer move.
    explicit ControlloSkin(QWidget* parent = nullptr, bool hoverDaSubito = false);

    // The control's own Enabled flag, whatever its container's state: inside a disabled container the control
    // still reads, looks and is stored as enabled (it takes no input until the container is enabled again).
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    // Sets the own flag and shows the control's look for it, also where the control's effective state does not
    // change (inside a disabled container); a control that marks it (the push button) marks "Enabled" changed at
    // every set. It stands in for QWidget's setEnabled, so windows hold their controls by the control's own type
    // when they set it.
    void setEnabled(bool abilitato);

    // The control's own font, which the caption shares. Setting it (InitProperties and ReadProperties too) lays the
    // control out and marks "Font" changed, also to the font it has; a font given through QWidget's setter, on a
    // control held as a plain widget, is the control's own and marked the same way (Qt passes over one equal to the
    // font the control has). A change of the host window's font is no setting: it neither reaches the control nor
    // marks anything.
    QFont Font() const { return font(); }
    void setFont(const QFont& carattere);

    QString Caption() const { return m_caption; }
    // Sets the caption label's text ("&" marks the access key, "&&" is a plain "&"); the label's change lays the
    // control out again.
    void setCaption(const QString& caption);

    // Letters or digits that, with Alt, reach this control from anywhere in its window (or MDI child window).
    QString AccessKeys() const { return m_accessKeys; }
    void setAccessKeys(const QString& tasti);
    // The caption as read aloud: without its "&" marks.
    static QString testoSemplice(const QString& caption);

    // An access key or an assistive tool's "press": the focus moves to the control first, as a click would move
    // it; when the control that has it refuses to let it go, nothing more happens.
    void premi();

    // The router's view of the access keys: AccessKeys, and premi.
    QString tastiAccesso() const override { return m_accessKeys; }
    void premiDaTasto() override { premi(); }

    // True while Space, pressed on the focused control, is held down.
    bool premutoDaTastiera() const { return m_spazioPremuto; }

    QLabel* lbl() const { return m_lbl; }
    SondaHover* Timer1() const { return m_hover; }

    // The units of the X and Y that the mouse events carry, and of the inside test: 1 for pixels, 15 for twips.
    int scala() const { return m_scala; }

    virtual QAccessible::Role ruoloAccessibile() const = 0;
    // What assistive tools read as the control's name: the name given by the window, else the caption.
    virtual QString nomeAccessibile() const;
    // A name for assistive tools where the caption does not say what the control is for (a caption the window
    // hides and replaces by labels of its own); empty goes back to the caption.
    void setNomeAccessibile(const QString& nome);
    // The checked state that assistive tools read; nullopt for a control that is not checkable.
    virtual std::optional<Qt::CheckState> spunta() const { return std::nullopt; }

    // The dispatch interface: the properties by identity and the events by the index a host receives them under.
    virtual const QList<VoceDispatch>& tabellaDispatch() const;
    virtual const QList<VoceEvento>& tabellaEventi() const { return DispatchSkin::eventiPulsante(); }
    QVariant GetDispId(qint32 dispId) const { return DispatchSkin::leggi(this, tabellaDispatch(), dispId); }
    bool LetDispId(qint32 dispId, const QVariant& valore) {
        return DispatchSkin::scrivi(this, tabellaDispatch(), dispId, valore);
    }

signals:
    void Click();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseOut();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // A persisted property was set; the host knows its stored values are out of date.
    void PropertyChanged(const QString& nome);

protected:
    // The control's own handlers; the constituents' events arrive here too.
    virtual void UserControl_Click() { emit Click(); }
    // The second press of a double click; a control without a DblClick event lets it pass.
    virtual void UserControl_DblClick() {}
    virtual void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y) = 0;
    virtual void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y) = 0;
    virtual void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y) = 0;
    virtual void UserControl_Resize() {}
    // The own Enabled flag was set, or the effective state changed: show the look of the own flag.
    virtual void mostraAbilitato() {}
    virtual void UserControl_AccessKeyPress() { UserControl_Click(); }
    // The hover poll found the pointer outside (the poll has stopped).
    virtual void puntatoreUscito() = 0;
    // Space went down on the focused control (true) or came up or was given up (false): the control shows its
    // pressed look while the key is held and its resting look after it. The click on the release follows this.
    virtual void mostraPressione(bool premuto) { Q_UNUSED(premuto); }
    // A tick of the hover poll begins, before its inside test.
    virtual void ticHover() {}

    // The units the mouse events report in from now on (1 pixels, 15 twips).
    void setScala(int unitaPerPixel) { m_scala = unitaPerPixel; }
    // The inside test of a move, in the current units, edges included.
    bool dentroScala(float X, float Y) const {
        return X >= 0 && X <= float(width() * m_scala) && Y >= 0 && Y <= float(height() * m_scala);
    }
    // Whether setting Enabled marks "Enabled" changed (the push button's way; the others leave it unmarked).
    void setSegnaEnabled(bool si) { m_segnaEnabled = si; }
    // Whether the control raises KeyDown, KeyPress and KeyUp (the picture buttons have no key events); Space
    // presses it either way.
    void setEventiTasto(bool si) { m_eventiTasto = si; }
    // Tells assistive tools that the checked state changed.
    void avvisaSpunta();

    // What a newly placed control takes: the host's font and the instance's name as its caption.
    QFont fontAmbiente() const;
    QString nomeVisualizzato() const { return objectName(); }
    // "Font" of the stored properties, the host's font when missing or unreadable; written with the same default.
    QFont leggiFont(const PropertyBag& bag) const;
    void scriviFont(PropertyBag& bag) const;
    // Colours the caption in every colour group: a disabled label would otherwise grey itself its own way.
    void coloraDidascalia(const QColor& colore);
    // The caption's colour on a disabled push button, option button or check box.
    static inline const QColor ColoreCaptionDisabilitato = QColor(161, 161, 146);

    // Forwards a constituent's mouse events to the control's handlers: MouseDown and MouseUp with the
    // constituent's own X and Y, Click and DblClick as the control's, MouseMove with X and Y := the constituent's
    // corner (`mossaAlAngolo`, so that the inside test passes) or with its own X and Y.
    void inoltra(QWidget* costituente, bool mossaAlAngolo);
    // The caption's access key becomes the control's (the push button's way).
    void setAccessoDaCaption(bool si) { m_accessoDaCaption = si; }
    // Places a constituent at an exact position; it sits on the whole pixel below, while a forwarded move
    // reports the exact corner.
    void posiziona(QWidget* costituente, const QPointF& angolo);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Costituente {
        bool mossaAlAngolo = true;
        std::optional<QPointF> angolo;
    };
    void premuto(QObject* chi, QMouseEvent* e, const QPointF& pos);
    void rilasciato(QObject* chi, QMouseEvent* e, const QPointF& pos, const QRectF& area);
    // The held Space comes up: the resting look, then the click when `clic` and the control still takes input.
    void rilasciaSpazio(bool clic);

    QLabel* m_lbl;
    SondaHover* m_hover;
    TastoTenuto* m_tastoTenuto;
    FontProprio m_font;
    QString m_caption;
    QString m_nomeAccessibile;
    QString m_accessKeys;
    QHash<QObject*, Costituente> m_costituenti;
    bool m_accessoDaCaption = false;
    bool m_spazioPremuto = false;
    bool m_segnaEnabled = true;
    bool m_eventiTasto = true;
    int m_scala = 1;
    OrdineClic m_ordine; // which of the control and its constituents took the press, until its release
};
