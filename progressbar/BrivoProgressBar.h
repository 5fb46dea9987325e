// The progress bar control: a trough, a bar that fills from the left and the percentage text above it.
#pragma once

#include "platform/contratto/InterfacceControlli.h"
#include "progressbar/ErroreBrivo.h"

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class Contenitore;
class QLabel;
class QLineEdit;
class Rettangolo;

class BrivoProgressBar : public QWidget, public ControlloOspitato {
    Q_OBJECT
    Q_INTERFACES(ControlloOspitato)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE letBorderStyle)
    Q_PROPERTY(bool ValueVisible READ ValueVisible WRITE letValueVisible)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon)
    Q_PROPERTY(qint16 MousePointer READ MousePointer)
    Q_PROPERTY(QFont ValueFont READ ValueFont WRITE setValueFont)
    Q_PROPERTY(bool Enabled READ Enabled WRITE letEnabled)
    Q_PROPERTY(qint16 BarStyle READ BarStyle WRITE letBarStyle)
    Q_PROPERTY(quint32 ValueColor READ ValueColor WRITE letValueColor)
    Q_PROPERTY(quint32 BarColor READ BarColor WRITE letBarColor)
    Q_PROPERTY(qint32 Value READ Value WRITE letValue)
    Q_PROPERTY(qint32 Max READ Max WRITE letMax)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE letBackColor)

public:
    // The type a late-bound argument is converted to before it reaches a property.
    enum class Tipo { Intero16, Booleano, Immagine, Carattere, Colore, Intero32 };
    struct VoceDispatch {
        qint32 dispId;
        const char* nome;
        Tipo tipo;
        bool scrivibile;
    };
    // The dispatch interface: every property with its dispatch id.
    static const QList<VoceDispatch>& tabellaDispatch();
    static const VoceDispatch* voce(const QString& nome);
    static const VoceDispatch* voce(qint32 dispId);

    explicit BrivoProgressBar(QWidget* parent = nullptr);
    ~BrivoProgressBar() override;

    // Properties. A let that fails leaves its error in ultimoErrore(); the late-bound calls return it.
    qint16 BorderStyle() const;
    void letBorderStyle(qint16 bordo);
    bool ValueVisible() const;
    void letValueVisible(bool visibile);
    QPixmap MouseIcon() const;
    qint16 MousePointer() const;
    QFont ValueFont() const;
    void setValueFont(const QFont& carattere);
    bool Enabled() const;
    void letEnabled(bool abilitato);
    qint16 BarStyle() const;
    void letBarStyle(qint16 stile);
    quint32 ValueColor() const;
    void letValueColor(quint32 colore);
    quint32 BarColor(); // also brings the outline back to the fill colour
    void letBarColor(quint32 colore);
    qint32 Value() const;
    void letValue(qint32 valore);
    qint32 Max() const;
    void letMax(qint32 massimo);
    quint32 BackColor() const;
    void letBackColor(quint32 colore);

    ErroreBrivo ultimoErrore() const { return m_errore; }

    // Late-bound access by name (any case) or dispatch id: the argument is converted to the property's type,
    // the answer is the error as a map (empty when the let went through).
    QVariantMap LetProperty(const QString& nome, const QVariant& valore) override;
    QVariant GetProperty(const QString& nome) override;
    Q_INVOKABLE QVariantMap LetDispId(qint32 dispId, const QVariant& valore);
    Q_INVOKABLE QVariant GetDispId(qint32 dispId);

    // Persistence. Reading takes the stored values (a missing key, or a value of another kind than the property's,
    // reads as its default) and returns the error that stopped it, if any; writing gives the twelve keys in order
    // as {name, value, default} maps, for a bag that stores only what differs from the default.
    QVariantMap ReadProperties(const QVariantMap& valori) override;
    Q_INVOKABLE QVariantList WriteProperties();

    // The control's size in twips; setting it lays the control out.
    void setDimensioniTwips(int larghezza, int altezza) override;
    Q_INVOKABLE QSize dimensioniTwips() const { return {m_larghezza, m_altezza}; }

    // What the control shows, in twips inside the trough.
    QString testoPercentuale() const;
    QRectF rettaTwips() const;
    QRectF etiTwips() const;
    quint32 outlineColor() const { return m_outline; }

signals:
    void PropertyChanged(const QString& nome);

    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void Resize();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void UserControl_Resize();
    void centraEti(bool sullInterno);
    void posizionaSecondoBordo();
    void letValueColorSenzaAvviso(quint32 colore);
    void dimensionaEti();
    void applicaGeometria();
    void applicaPuntatore();
    void evento(QEvent* e);
    QFont fontAmbiente() const;

    Contenitore* conte;
    QLabel* eti;
    Rettangolo* retta;
    QLineEdit* txtValore;
    QLineEdit* txtMax;
    QLabel* Label1;
    QLabel* Label2;

    ErroreBrivo m_errore;

    // Size of the control, and the places of the bar and the text inside the trough, in twips.
    int m_larghezza = 0;
    int m_altezza = 0;
    bool m_inRidimensiona = false;
    double m_rettaTop = 0, m_rettaAltezza = 0;
    float m_rettaLarghezza = 0;
    double m_etiLeft = 0, m_etiTop = 0;

    quint32 m_fill = 0xFF8080;
    quint32 m_outline = 0xFF8080;
    qint16 m_barStyle = 0;
    quint32 m_valueColor = 0x800000;
    quint32 m_backColor = 0x8000000F;
    qint16 m_borderStyle = 1;

    // The pointer settings that the bag keeps for the control surface; the trough has its own.
    qint16 m_mousePointerSuperficie = 0;
    QPixmap m_mouseIconSuperficie;

    bool m_premuto = false;
    bool m_doppio = false;
};
