// The second X client on xcb.
#include "tests/support/ClientX.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {
// The XTEST extension, sent by hand: its client library is not among the build's dependencies, and its one request
// used here, FakeInput, is small.
xcb_extension_t XTest = {"XTEST", 0};
// The XTEST minor opcode of FakeInput, and the core event code that it takes for pointer motion.
constexpr uint8_t FakeInput = 2;
constexpr int MotionNotify = 6;

// The FakeInput request as it goes on the wire: 36 bytes. xcb_send_request fills in `major` and
// `lunghezza`, and the static_assert makes sure no padding moves the fields.
struct RichiestaFakeInput {
    uint8_t major, minor;
    uint16_t lunghezza;
    uint8_t tipo, dettaglio;
    uint8_t pad0[2];
    uint32_t tempo;
    xcb_window_t radice;
    uint8_t pad1[8];
    int16_t x, y;
    uint8_t pad2[7];
    uint8_t dispositivo;
};
static_assert(sizeof(RichiestaFakeInput) == 36);
} // namespace

// A failed connection is dropped at once, so the m_c checks in the other methods turn them into
// no-ops.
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

// only_if_exists is 0, so a missing atom is created. The result is 0 when no reply comes.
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
    // The length is counted in 32-bit units, so at most 16384 bytes of the value are read.
    const auto richiesta =
        xcb_get_property(m_c, 0, xcb_window_t(finestra), atomo(nome), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096);
    xcb_get_property_reply_t* r = xcb_get_property_reply(m_c, richiesta, nullptr);
    if (!r)
        return std::nullopt;
    std::optional<QString> testo;
    // XCB_ATOM_NONE means the property is absent, which gives nullopt. UTF8_STRING values are
    // decoded as UTF-8; any other type is decoded as Latin-1.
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
    // The first call creates and maps a 200×150 window at (900, 700). Later calls reuse it to take
    // the focus away from the application's windows.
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

QList<ClientX::Finestra> ClientX::finestre() const {
    QList<Finestra> elenco;
    if (!m_c)
        return elenco;
    xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    // Only the root's direct children are listed. Windows below them, and unmapped ones, are left
    // out.
    xcb_query_tree_reply_t* albero = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, schermo->root), nullptr);
    if (!albero)
        return elenco;
    const xcb_window_t* figli = xcb_query_tree_children(albero);
    for (int i = 0; i < xcb_query_tree_children_length(albero); ++i) {
        xcb_get_window_attributes_reply_t* attributi =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, figli[i]), nullptr);
        const bool mostrata = attributi && attributi->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributi);
        if (!mostrata)
            continue;
        Finestra f;
        f.id = figli[i];
        f.titolo = titolo(f.id).value_or(QString());
        xcb_get_property_reply_t* pid = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, figli[i], atomo("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // The pid is kept only when exactly one 32-bit value comes back.
        if (pid && xcb_get_property_value_length(pid) == 4)
            f.pid = *static_cast<const uint32_t*>(xcb_get_property_value(pid));
        std::free(pid);
        elenco << f;
    }
    std::free(albero);
    return elenco;
}

void ClientX::chiudi(WId finestra) {
    if (!m_c)
        return;
    // The window's owner is asked to close it, as a window manager would ask. With an empty event
    // mask, the event goes to the window's creator. Flushing sends it at once, since no reply is
    // awaited.
    xcb_client_message_event_t evento{};
    evento.response_type = XCB_CLIENT_MESSAGE;
    evento.format = 32;
    evento.window = xcb_window_t(finestra);
    evento.type = atomo("WM_PROTOCOLS");
    evento.data.data32[0] = atomo("WM_DELETE_WINDOW");
    evento.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_c, 0, xcb_window_t(finestra), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&evento));
    xcb_flush(m_c);
}

std::optional<QRect> ClientX::visibile(WId finestra) const {
    if (!m_c)
        return std::nullopt;
    const xcb_window_t w = xcb_window_t(finestra);
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
    const bool vista = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    if (!vista)
        return std::nullopt;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
    if (!g)
        return std::nullopt;
    // The geometry is relative to the parent window, so translating (0, 0) into root coordinates
    // gives the screen position. The size does not include the border.
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, g->root, 0, 0), nullptr);
    std::optional<QRect> r;
    if (t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(t);
    std::free(g);
    return r;
}

std::optional<QRect> ClientX::cornice(WId finestra) const {
    if (!m_c)
        return std::nullopt;
    xcb_window_t w = xcb_window_t(finestra);
    // The walk climbs parents up to the last window below the root, the outermost frame. For
    // window → frame → root it returns the frame's rectangle; with no frame it returns the
    // window's own.
    for (;;) {
        xcb_query_tree_reply_t* albero = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr);
        if (!albero)
            return std::nullopt;
        const xcb_window_t genitore = albero->parent, radice = albero->root;
        std::free(albero);
        if (genitore == radice || genitore == XCB_WINDOW_NONE)
            return visibile(w);
        w = genitore;
    }
}

bool ClientX::assestata(const QWidget& finestra, int entroMs) const {
    int diFila = 0;
    std::optional<QRect> prima;
    // The window counts as settled after three polls in a row where X agrees with Qt's
    // frameGeometry() and geometry() and the frame has not moved since the previous poll. Any
    // mismatch resets the count.
    return QTest::qWaitFor(
        [&] {
            const std::optional<QRect> ora = cornice(finestra.winId());
            const bool dacordo = ora == finestra.frameGeometry() && visibile(finestra.winId()) == finestra.geometry();
            diFila = dacordo && ora == prima ? diFila + 1 : 0;
            prima = ora;
            return diFila >= 3;
        },
        entroMs);
}

bool ClientX::inputFinto() const {
    if (!m_c)
        return false;
    // xcb_get_extension_data asks the server only the first time and caches the answer.
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(m_c, &XTest);
    return e && e->present;
}

bool ClientX::finto(int tipo, int dettaglio, QPoint schermo) {
    if (!inputFinto())
        return false;
    // Zeroing leaves the time at 0, the current time, and sets the device and every pad byte to 0.
    RichiestaFakeInput r;
    std::memset(&r, 0, sizeof r);
    r.tipo = uint8_t(tipo);
    r.dettaglio = uint8_t(dettaglio);
    r.radice = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    r.x = int16_t(schermo.x());
    r.y = int16_t(schermo.y());
    // xcb_send_request needs two spare iovec slots before the parts it is given. The request's two
    // parts are parti[2] and an empty parti[3].
    iovec parti[4];
    parti[2].iov_base = &r;
    parti[2].iov_len = sizeof r;
    parti[3].iov_base = nullptr;
    parti[3].iov_len = 0;
    const xcb_protocol_request_t richiesta = {2, &XTest, FakeInput, 1};
    // The request is checked, so xcb_request_check waits for the server. True means the server
    // accepted the fake event.
    const unsigned numero = xcb_send_request(m_c, XCB_REQUEST_CHECKED, parti + 2, &richiesta);
    xcb_generic_error_t* errore = xcb_request_check(m_c, xcb_void_cookie_t{numero});
    const bool ok = errore == nullptr;
    std::free(errore);
    return ok;
}

// The position is remembered for premi and rilascia. After puntatore({100, 50}), premi(1) presses
// button 1 at (100, 50).
bool ClientX::puntatore(QPoint schermo) {
    m_puntatore = schermo;
    return finto(MotionNotify, 0, schermo);
}

bool ClientX::premi(int pulsante) {
    return finto(XCB_BUTTON_PRESS, pulsante, m_puntatore);
}

bool ClientX::rilascia(int pulsante) {
    return finto(XCB_BUTTON_RELEASE, pulsante, m_puntatore);
}
