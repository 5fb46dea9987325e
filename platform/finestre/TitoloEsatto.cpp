// Exact window titles: Qt's title, then on X11 the name property written again as given.
#include "platform/finestre/TitoloEsatto.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef VARNELLO_XCB
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    const xcb_intern_atom_cookie_t richiesta = xcb_intern_atom(c, 0, uint16_t(qstrlen(nome)), nome);
    xcb_intern_atom_reply_t* risposta = xcb_intern_atom_reply(c, richiesta, nullptr);
    const xcb_atom_t a = risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(risposta);
    return a;
}

// Qt on X11 writes _NET_WM_NAME itself, and it never leaves it empty: a window without a title gets the
// program's name. The window manager shows _NET_WM_NAME before WM_NAME, so the given title is written there again.
void scriviNomeX11(QWidget* finestra, const QString& titolo) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = xcb_window_t(finestra->winId());
    const xcb_atom_t nome = atomo(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomo(c, "UTF8_STRING");
    if (nome == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    const QByteArray testo = titolo.toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, nome, utf8, 8, uint32_t(testo.size()), testo.constData());
    xcb_flush(c);
}

} // namespace
#endif

void impostaTitoloEsatto(QWidget* finestra, const QString& titolo) {
    if (!finestra)
        return;
    finestra->setWindowTitle(titolo);
#ifdef VARNELLO_XCB
    if (finestra->isWindow() && QGuiApplication::platformName() == QLatin1String("xcb"))
        scriviNomeX11(finestra, titolo);
#endif
}
