// A text report in the program folder: made anew when opened, one UTF-8 line ended by CR LF per write.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

class ReportTesto {
public:
    // Replaces the file by an empty one and keeps it open until chiudi() or destruction.
    explicit ReportTesto(const QString& path);
    ~ReportTesto();

    ReportTesto(const ReportTesto&) = delete;
    ReportTesto& operator=(const ReportTesto&) = delete;

    // True while the file is open and no write has failed.
    bool ok() const { return m_ok; }
    // Why the report could not be created or written, in Italian (ErroriFile.h); empty while ok().
    QString errore() const { return m_errore; }

    // Writes one line. After a failure nothing more is written and false comes back.
    bool riga(const QString& testo);
    // Writes the lines in order, as riga does each.
    bool righe(const QStringList& testi);
    // Hands what is buffered to the system, so that a failure shows now rather than at closing.
    bool scarica();
    // Closes the file; false when anything failed.
    bool chiudi();

private:
    void fallito();

    QFile m_file;
    bool m_ok = false;
    QString m_errore;
};
