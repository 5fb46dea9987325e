// The one message about an unreadable archive.
#include "app/archivio/vista/AvvisoArchivio.h"

#include "platform/finestre/MessageBox.h"

std::optional<ArchivioEstr> AvvisoArchivio::leggi(QWidget* finestra) {
    QString errore;
    std::optional<ArchivioEstr> a = ArchivioEstr::carica(&errore);
    avvisa(a ? EsitoArchivio{} : EsitoArchivio{false, errore}, finestra);
    return a;
}

void AvvisoArchivio::avvisa(const EsitoArchivio& esito, QWidget* finestra) {
    if (esito.ok) {
        m_avvisato = false;
        return;
    }
    if (m_avvisato)
        return;
    // Set before the box: its closing activates the window again, and the activation reads the archive again.
    m_avvisato = true;
    MsgBox(esito.messaggio, vb::vbExclamation, QStringLiteral("Attenzione"), finestra);
}
