// A text report in the program folder: made anew when opened, one UTF-8 line ended by CR LF per write.
#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>

class QSaveFile;

class ReportTesto {
public:
    // When the report's lines reach the file of its name.
    enum class Consegna {
        // The file is replaced by an empty one when the report opens and takes each line as it comes.
        Subito,
        // The lines go to a new file beside it, without a name, and the file keeps its old content until chiudi()
        // puts the whole report in its place in one step. A report abandoned, failed or destroyed before that leaves
        // the file as it was, and nothing beside it.
        AllaFine,
    };

    // Opens the report (see Consegna); it stays open until chiudi(), abbandona() or destruction.
    explicit ReportTesto(const QString& path, Consegna consegna = Consegna::Subito);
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
    // Closes the file (AllaFine: puts the report in the file's place, unless a write failed); false when anything
    // failed.
    bool chiudi();
    // Closes the file without finishing the report: AllaFine leaves the file as it was; Subito keeps what was
    // written, as chiudi() does.
    void abbandona();

private:
    void fallito();

    std::unique_ptr<QFileDevice> m_file;
    QSaveFile* m_nuovo = nullptr; // the same device, for AllaFine
    bool m_ok = false;
    QString m_errore;
};
