// The window skin: a frame painted from picture pieces in place of the system's, with the window's caption and
// icon in its title strip, the drag by the title and the resize by the borders and corner grips.
#pragma once

#include "skin/DispatchSkin.h"
#include "skin/OrdineClic.h"
#include "skin/PezziCanvas.h"
#include "skin/TastoTenuto.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

class PropertyBag;
class QLabel;
class StrisciaCanvas;

// A host places the skin at the top-left corner of its client area, at the width of that area; its other
// controls lie over the skin's surface. The host is the window the skin is placed on (its parent widget): the
// skin sets its caption, moves and sizes it and switches it between normal and maximized.
class xp_canvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE setIcon)
    Q_PROPERTY(bool Fixed_Single READ Fixed_Single WRITE setFixed_Single)
public:
    static constexpr int AltezzaTitolo = 29;
    static constexpr int Bordo = 5; // width of the side strips, height of the bottom strip
    static constexpr int Presa = 9; // the corner grips' side
    static constexpr int Capo = 5;  // the title's ends, copied without stretching
    // The colour of the surface the strips leave free, RGB(236, 233, 216), and of a strip where no piece lies.
    static constexpr quint32 BackColor = 0x00D8E9EC;
    static constexpr quint32 ColoreStrisce = 0x00C00000;
    // The indexes of the grips: top edge, bottom-right, bottom-left, top-right and top-left corners.
    static constexpr std::array<int, 5> IndiciPrese = {2, 4, 5, 6, 7};

    // A newly created skin: the active pieces, laid out once (UserControl_Initialize).
    explicit xp_canvas(QWidget* parent = nullptr);

    // The caption of the title strip and its shadow; setting it also sets the host's caption, lays out and marks
    // "Caption" changed.
    QString Caption() const;
    void setCaption(const QString& caption);
    // The icon set by the host or read from the stored properties; a null pixmap until one is set, while the title
    // shows the design icon. Setting it shows it stretched to 16 x 16 and marks "Icon" changed; no layout.
    QPixmap Icon() const { return m_icon; }
    void setIcon(const QPixmap& icona);
    // A window of fixed size: no size pointers, and the borders, the grips and the double click do nothing (the
    // drag by the title still works). Every set lays out, also to the same value; it is not marked changed.
    bool Fixed_Single() const { return m_fixedSingle; }
    void setFixed_Single(bool fisso);

    // A newly placed skin: its name as the caption, not fixed.
    void InitProperties();
    // Applies "Caption" (default: its name), "Icon" (default: the default icon), "Fixed_Single" (default false).
    void ReadProperties(const PropertyBag& bag);
    // Writes the three in the same order; a value equal to its default is not stored. The icon written is the one
    // set, so an icon never set, or set to no picture, is stored as no picture and reads back as no picture.
    void WriteProperties(PropertyBag& bag) const;

    // Shows the active pieces again and lays out.
    Q_INVOKABLE void SetFocus();
    // Shapes the host (the skin's own): its surface is read back (its background and its own painting, without
    // the controls on it), in the normal state with the title's ends painted where the skin's lie, and every pixel
    // of the transparent colour in its top rows is cut out of its shape (see trans_region). A maximized host gets
    // no title ends and so normally keeps its whole rectangle. The skin never calls it itself.
    Q_INVOKABLE void make_trans(QWidget* host);

    // The dispatch interface: the properties and methods by identity and the events by the index a host receives
    // them under, each with its own identity.
    static const QList<VoceDispatch>& tabellaDispatch();
    static const QList<VoceMetodo>& tabellaMetodi();
    static const QList<VoceEvento>& tabellaEventi();
    QVariant GetDispId(qint32 dispId) const { return DispatchSkin::leggi(this, tabellaDispatch(), dispId); }
    bool LetDispId(qint32 dispId, const QVariant& valore) {
        return DispatchSkin::scrivi(this, tabellaDispatch(), dispId, valore);
    }
    // make_trans takes the host window, SetFocus nothing.
    bool CallDispId(qint32 dispId, const QVariantList& argomenti = {}) {
        return DispatchSkin::chiama(this, tabellaMetodi(), dispId, argomenti);
    }

    // The working pieces the layout paints from, and the sets they are copied from.
    const QPixmap& pezzo(PezziCanvas::Ruolo ruolo) const { return m_lavoro[ruolo]; }
    static const QPixmap& pezzo(PezziCanvas::Serie serie, PezziCanvas::Ruolo ruolo);
    // The picture the title shows while no Icon is set, and the default icon of a stored skin (Image1).
    static const QPixmap& iconaPredefinita();
    // Copies the pale set into the working pieces (the layout then shows it); the skin itself never does.
    void load_inactive();

    // The constituents, by their names.
    QWidget* pictop() const;
    QWidget* picleft() const;
    QWidget* picright() const;
    QWidget* picbottom() const;
    QLabel* lblcaption() const { return m_lblcaption; }
    QLabel* lblshadow() const { return m_lblshadow; }
    QLabel* imgicon() const { return m_imgicon; }
    // A grip by its index (2, 4, 5, 6, 7); null for any other.
    QWidget* imgresize(int indice) const;

    // The host's window state as the skin reads it: 0 normal, 1 minimized, 2 maximized.
    static int WindowState(const QWidget* host);

    // The host's place and size in twips.
    struct Geometria {
        double Left, Top, Width, Height;
    };
    // Where a resize puts the host: the direction code (0 left, 1 right, 3 bottom border, or a grip's index) and
    // the pointer's movement in twips. Nothing for any other code, or for a width or height below one pixel: the
    // host refuses a negative one, and one of no pixels would take the window off the screen for good.
    static std::optional<Geometria> dopoRidimensiona(int codice, const Geometria& prima, double dx, double dy);

signals:
    void Click();
    void DblClick();
    // The end of every layout: a size change, a property, a focus change or SetFocus.
    void Resize();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void PropertyChanged(const QString& nome);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum Striscia { StrisciaAlta, StrisciaSinistra, StrisciaDestra, StrisciaBassa };

    void load_active();
    void caricaSerie(PezziCanvas::Serie serie);
    // The layout: strips sized and painted from the working pieces, caption and grips placed, pointers set, one
    // yield to the message loop, then Resize.
    void UserControl_Resize();
    void UserControl_EnterFocus();
    void UserControl_GotFocus();
    void impostaPuntatori();

    // The title strip or the caption: the drag (and for the strip a yield after it) or, on a double click, the
    // switch between normal and maximized.
    void trascinaOspite(QMouseEvent* e, bool cediDopo);
    // A pointer move or a button's release while the title drags the host.
    void seguiTrascino(QMouseEvent* e);
    void alternaMassimizzato();
    // A border or a grip: the press point is kept; the release moves the host once.
    void resize_form(int codice);
    // The direction code of a border strip or grip; nothing for the other constituents.
    std::optional<int> codiceDi(const QObject* costituente) const;
    QWidget* host() const { return parentWidget(); }

    std::array<StrisciaCanvas*, 4> m_strisce{};
    QLabel* m_lblcaption = nullptr;
    QLabel* m_lblshadow = nullptr;
    QLabel* m_imgicon = nullptr;
    std::array<QWidget*, 8> m_prese{}; // by index; only 2, 4, 5, 6, 7 exist

    std::array<QPixmap, PezziCanvas::NumeroRuoli> m_lavoro; // imgleft, imgright, imgtop, imgtopmax, imgbottom
    QPixmap m_icon;
    bool m_fixedSingle = false;
    QPoint m_giu, m_su; // screen pixels of the last press and release on a border or grip

    // The title moves the host while the button that pressed on it is held, and not a moment longer, whatever
    // else the pointer does.
    struct Trascino {
        Qt::MouseButton pulsante; // the button that started it
        QPoint scarto;            // the pointer's offset from the host's corner at the press
    };
    std::optional<Trascino> m_trascino;
    OrdineClic m_ordine; // the surface's press, until its release
    TastoTenuto* m_tastoTenuto;
};
