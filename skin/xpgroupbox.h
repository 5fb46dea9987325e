// The painted frame with a caption over its top line; a container for other controls.
#pragma once

#include "skin/DispatchSkin.h"
#include "skin/FontProprio.h"
#include "skin/OrdineClic.h"

#include <QImage>
#include <QWidget>

class QLabel;
class PropertyBag;

class xpgroupbox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    // Colours of the caption, enabled and disabled.
    static constexpr quint32 ColoreAttivo = 0x00D54600;   // RGB(0, 70, 213)
    static constexpr quint32 ColoreInattivo = 0x0092A1A1; // RGB(161, 161, 146)
    static constexpr quint32 BackColorPredefinito = 65535;

    // A newly placed box: the caption is the instance's name, enabled, the host's font, yellow background.
    explicit xpgroupbox(QWidget* parent = nullptr, const QString& nome = QString());

    // Each property set marks it changed (PropertyChanged).
    QString Caption() const;
    void setCaption(const QString& caption);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 colore);
    // The box's own flag: it recolours the caption and stops the box's own mouse events, never the controls
    // inside it, which keep their own states; a disabled container leaves it as it is. This stands in for
    // QWidget's setter, which would reach every control inside: set it on the box's own type.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool abilitato);
    // The caption's font; the controls inside keep theirs. A font given through QWidget's setter, on a box held as
    // a plain widget, is a setting all the same: the caption takes it whole and it is marked. A change of the
    // host's font is no setting: it neither reaches the caption nor marks anything.
    QFont Font() const;
    void setFont(const QFont& carattere);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The dispatch interface: the properties by identity and the events by the index a host receives them under.
    static const QList<VoceDispatch>& tabellaDispatch();
    static const QList<VoceEvento>& tabellaEventi();
    QVariant GetDispId(qint32 dispId) const { return DispatchSkin::leggi(this, tabellaDispatch(), dispId); }
    bool LetDispId(qint32 dispId, const QVariant& valore) {
        return DispatchSkin::scrivi(this, tabellaDispatch(), dispId, valore);
    }

    // The frame template the pieces are cut from (22 x 20 px).
    static const QImage& modello();
    // Where the top line runs: half the caption's height.
    int lineaSuperiore() const { return m_t; }

signals:
    void PropertyChanged(const QString& nome);
    void Click();
    void DblClick();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void impagina();
    void coloraCaption();
    QFont fontAmbiente() const;
    bool dallaSuperficie(QMouseEvent* e) const;
    // A press, a move and a release on the caption or on the surface, raised in the order of OrdineClic.
    void premuto(QObject* parte, QMouseEvent* e);
    void mossa(QMouseEvent* e);
    void rilasciato(QObject* parte, QMouseEvent* e);

    QLabel* lbl = nullptr;
    quint32 m_backColor = 0;
    bool m_enabled = true;
    int m_t = 0;         // top line's y
    OrdineClic m_ordine; // the caption or the surface, whichever took the press
    FontProprio m_font;  // the caption's
};
