// The one message about an unreadable archive.
#include "app/archivio/vista/AvvisoArchivio.h"

#include "platform/finestre/MessageBox.h"

std::optional<ArchivioEstr> AvvisoArchivio::leggi(QWidget* finestra) {
    Esito<ArchivioEstr> a = ArchivioEstr::carica();
    if (!a.ok()) {
        avvisa(Fallimento{a.errore()}, finestra);
        return std::nullopt;
    }
    avvisa({}, finestra);
    return std::move(a).valore();
}

void AvvisoArchivio::avvisa(const Esito<void>& esito, QWidget* finestra) {
    if (esito.ok()) {
        m_avvisato = false;
        return;
    }
    if (m_avvisato)
        return;
    // Set before the box: its closing activates the window again, and the activation reads the archive again.
    m_avvisato = true;
    MsgBox(esito.errore(), vb::vbExclamation, QStringLiteral("Attenzione"), finestra);
}
