// Another client of the test's X server: it reads window properties and places as a window manager does, holds a
// window of its own that takes the focus away from the program, as another program does, and works the pointer
// as a person does (the server's XTEST extension: the events are the server's own, grabs and all).
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

struct xcb_connection_t;

class ClientX {
public:
    ClientX();
    ~ClientX();
    ClientX(const ClientX&) = delete;
    ClientX& operator=(const ClientX&) = delete;

    bool connesso() const { return m_c != nullptr; }

    // A text property of the window as the server holds it (UTF-8 or Latin-1 as its type says); nullopt when the
    // window has no such property.
    std::optional<QString> proprieta(WId finestra, const char* nome) const;
    // The title the window manager shows: _NET_WM_NAME.
    std::optional<QString> titolo(WId finestra) const { return proprieta(finestra, "_NET_WM_NAME"); }

    // A window on the screen as a window manager sees it: the process that made it and its title.
    struct Finestra {
        WId id = 0;
        qint64 pid = 0; // 0 when the window does not say
        QString titolo;
    };
    // The top-level windows shown on the screen (the server runs no window manager: they are the root's children).
    QList<Finestra> finestre() const;
    // Asks the window to close, as a window manager does when the user clicks its close box.
    void chiudi(WId finestra);

    // Maps this client's own window and gives it the input focus.
    void prendiFuoco();
    // Gives the input focus to the window, as a window manager does when the user clicks it.
    void daiFuoco(WId finestra);

    // Where the server shows the window, in screen pixels; nullopt when it is not mapped and viewable (a window
    // unmapped behind the program's back is lost to the user).
    std::optional<QRect> visibile(WId finestra) const;
    // The whole of a top-level window on the screen, title bar and borders of the window manager included: the
    // child of the screen's root that holds it (the window itself where no window manager frames it), in screen
    // pixels; nullopt when it is not mapped and viewable.
    std::optional<QRect> cornice(WId finestra) const;
    // Waits, up to `entroMs` while the application's events run, until the window manager has settled the top-level
    // widget: the server shows it, frame included, where Qt holds it, on several polls in a row. False when that
    // does not come in time.
    bool assestata(const QWidget& finestra, int entroMs = 5000) const;

    // The pointer: moved to a screen point, a button (1 left, 2 middle, 3 right) pressed or released there. Each
    // call returns once the server has taken the event.
    bool puntatore(QPoint schermo);
    bool premi(int pulsante);
    bool rilascia(int pulsante);
    // Whether the server offers the fake input that the three above need.
    bool inputFinto() const;

private:
    unsigned atomo(const char* nome) const;
    bool finto(int tipo, int dettaglio, QPoint schermo);

    xcb_connection_t* m_c = nullptr;
    unsigned m_finestra = 0;
    QPoint m_puntatore;
};
