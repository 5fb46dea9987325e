// Text report writer.
#include "forecasts/core/ReportTesto.h"

#include "platform/core/ErroriFile.h"

ReportTesto::ReportTesto(const QString& path) : m_file(path) {
    // Made anew rather than emptied in place: a file truncated and written again is flushed to disk by the
    // file system when it is closed, which costs more than a whole check. A file that may be written but not
    // removed is still emptied in place.
    QFile::remove(path);
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
           m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!m_ok)
        m_errore = motivoErroreFile(m_file);
}

ReportTesto::~ReportTesto() {
    chiudi();
}

void ReportTesto::fallito() {
    if (m_ok) {
        // A write that stopped partway (the disk filled up) carries no reason; trying the rest once more fails
        // outright and names it.
        m_file.flush();
        m_errore = motivoErroreFile(m_file);
    }
    m_ok = false;
}

bool ReportTesto::riga(const QString& testo) {
    if (!m_ok)
        return false;
    QByteArray linea = testo.toUtf8();
    linea += "\r\n";
    if (m_file.write(linea) != linea.size())
        fallito();
    return m_ok;
}

bool ReportTesto::righe(const QStringList& testi) {
    for (const QString& t : testi)
        riga(t);
    return m_ok;
}

bool ReportTesto::scarica() {
    if (m_ok && !m_file.flush())
        fallito();
    return m_ok;
}

bool ReportTesto::chiudi() {
    if (!m_file.isOpen())
        return m_ok;
    scarica();
    m_file.close();
    return m_ok;
}
