// The second X client on xcb.
#include "tests/support/ClientX.h"

#include <cstdlib>
#include <xcb/xcb.h>

ClientX::ClientX() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_c = c;
}

ClientX::~ClientX() {
    if (m_c)
        xcb_disconnect(m_c);
}

unsigned ClientX::atomo(const char* nome) const {
    const auto richiesta = xcb_intern_atom(m_c, 0, uint16_t(qstrlen(nome)), nome);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(m_c, richiesta, nullptr);
    const unsigned a = r ? r->atom : 0;
    std::free(r);
    return a;
}

std::optional<QString> ClientX::proprieta(WId finestra, const char* nome) const {
    if (!m_c)
        return std::nullopt;
    const auto richiesta =
        xcb_get_property(m_c, 0, xcb_window_t(finestra), atomo(nome), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t* r = xcb_get_property_reply(m_c, richiesta, nullptr);
    if (!r)
        return std::nullopt;
    std::optional<QString> testo;
    if (r->type != XCB_ATOM_NONE) {
        const auto* dati = static_cast<const char*>(xcb_get_property_value(r));
        const int lunghezza = xcb_get_property_value_length(r);
        testo =
            r->type == atomo("UTF8_STRING") ? QString::fromUtf8(dati, lunghezza) : QString::fromLatin1(dati, lunghezza);
    }
    std::free(r);
    return testo;
}

void ClientX::prendiFuoco() {
    if (!m_c)
        return;
    if (!m_finestra) {
        xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_finestra = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_finestra, schermo->root, 900, 700, 200, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, schermo->root_visual, 0, nullptr);
        xcb_map_window(m_c, m_finestra);
    }
    daiFuoco(m_finestra);
}

void ClientX::daiFuoco(WId finestra) {
    if (!m_c)
        return;
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(finestra), XCB_CURRENT_TIME);
    // A round trip: the focus has moved when the reply comes.
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}
