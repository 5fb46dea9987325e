// What the process sets up for itself before anything else runs.
#pragma once

#include <QString>

// Lets a write past the system's file-size limit fail like any other write: by default that limit ends the whole
// program with a signal, losing what the user typed without a word. With the signal ignored the write returns
// an error, the atomic writer leaves the old file as it was, and the window says why.
void preparaProcesso();

// Keeps a folder to one running process. Two programs that read a file, change it and write it back would each
// write over what the other did; the one that starts second finds the folder taken and goes no further.
// The lock is the system's lock on a file of the folder, which the system lets go of when the process ends, however
// it ends: a run that crashed or was killed stops no later one. The file itself stays, empty, between runs.
class IstanzaUnica {
public:
    static QString NomeFile() { return QStringLiteral(".Varnello.lock"); }

    // Takes the folder for as long as the object lives. A lock file that can be neither created nor opened (a
    // folder that may not be written) takes nothing: nothing can be saved there either.
    explicit IstanzaUnica(const QString& cartella);
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // Another process (or another object of this one) holds the folder.
    bool giaInUso() const { return m_giaInUso; }

private:
    int m_fd = -1;
    bool m_giaInUso = false;
};
