// Text report writer.
#include "forecasts/core/ReportTesto.h"

#include "platform/core/ErroriFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

ReportTesto::ReportTesto(const QString& path, Consegna consegna) {
    if (consegna == Consegna::AllaFine) {
        // A link in the report's place goes, as it does when the report is made anew: the new report takes its
        // name and is never written to where the link leads.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        auto nuovo = std::make_unique<QSaveFile>(path);
        m_nuovo = nuovo.get();
        m_file = std::move(nuovo);
        // Qt refuses a folder before asking the system, and says so only in English.
        if (QFileInfo(path).isDir()) {
            m_errore = motivoErrno(EISDIR);
            return;
        }
        m_ok = m_nuovo->open(QIODevice::WriteOnly);
    } else {
        auto file = std::make_unique<QFile>(path);
        // Made anew rather than emptied in place: a file truncated and written again is flushed to disk by the
        // file system when it is closed, which costs more than a whole check. A file that may be written but not
        // removed is still emptied in place.
        QFile::remove(path);
        m_ok = file->open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
               file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_file = std::move(file);
    }
    if (!m_ok)
        m_errore = motivoErroreFile(*m_file);
}

ReportTesto::~ReportTesto() {
    // A report made beside its file takes the file's place only when it is closed on purpose.
    if (m_nuovo)
        abbandona();
    else
        chiudi();
}

void ReportTesto::fallito() {
    if (m_ok) {
        // A write that stopped partway (the disk filled up) carries no reason; trying the rest once more fails
        // outright and names it.
        m_file->flush();
        m_errore = motivoErroreFile(*m_file);
    }
    m_ok = false;
}

bool ReportTesto::riga(const QString& testo) {
    if (!m_ok)
        return false;
    QByteArray linea = testo.toUtf8();
    linea += "\r\n";
    if (m_file->write(linea) != linea.size())
        fallito();
    return m_ok;
}

bool ReportTesto::righe(const QStringList& testi) {
    for (const QString& t : testi)
        riga(t);
    return m_ok;
}

bool ReportTesto::scarica() {
    if (m_ok && !m_file->flush())
        fallito();
    return m_ok;
}

bool ReportTesto::chiudi() {
    if (!m_file->isOpen())
        return m_ok;
    scarica();
    if (!m_nuovo) {
        m_file->close();
        return m_ok;
    }
    if (!m_ok) {
        abbandona();
        return false;
    }
    if (!m_nuovo->commit()) {
        m_errore = motivoErroreFile(*m_nuovo);
        m_ok = false;
    }
    return m_ok;
}

void ReportTesto::abbandona() {
    if (!m_nuovo) {
        chiudi();
        return;
    }
    if (!m_file->isOpen())
        return;
    m_nuovo->cancelWriting();
    m_nuovo->commit(); // closes it; a cancelled write leaves the file as it was
}
