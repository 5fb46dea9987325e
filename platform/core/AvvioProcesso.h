// What the process sets up for itself before anything else runs.
#pragma once

#include <QString>

// Lets a write past the system's file-size limit fail like any other write: by default that limit ends the whole
// program with a signal, losing what the user typed without a word. With the signal ignored the write returns
// an error, the atomic writer leaves the old file as it was, and the window says why.
void preparaProcesso();

// Keeps a folder to one running process of this machine. Two programs that read a file, change it and write it back
// would each write over what the other did; the one that starts second finds the folder taken and goes no further.
// The lock is the system's lock (flock) on the folder itself, which the system lets go of when the process ends,
// however it ends: a run that crashed or was killed stops no later one. Nothing in the folder stands for it, so that
// no file there (deleted, replaced by one of another user or by a link leading elsewhere) can let a second run in,
// and nothing is made for it.
// It keeps out only a process that asks for the same folder on the same machine: the system keeps a folder's lock
// on the machine that took it, on a network disk (NFS, CIFS) too, so that a process on another machine that reaches
// the folder over the network is not kept out. Nor are a process holding another folder whose links lead to the
// same files, and programs that do not ask for the lock at all.
class IstanzaUnica {
public:
    // Takes the folder for as long as the object lives. A folder reached through a link is the one it leads to,
    // where the program's files go.
    explicit IstanzaUnica(const QString& cartella);
    ~IstanzaUnica();
    IstanzaUnica(const IstanzaUnica&) = delete;
    IstanzaUnica& operator=(const IstanzaUnica&) = delete;

    // The folder is this object's.
    bool presa() const { return m_fd >= 0; }
    // Another process (or another object of this one) holds the folder.
    bool giaInUso() const { return m_giaInUso; }
    // Why the folder is neither taken nor held by another (missing, not a folder, not to be read, on a disk that
    // refuses the lock), in Italian words without a path; empty otherwise. Without the lock nothing keeps a second
    // run out, so such a folder is not to be worked in.
    const QString& motivo() const { return m_motivo; }
    // The folder as it was given.
    const QString& cartella() const { return m_cartella; }

private:
    QString m_cartella;
    int m_fd = -1;
    bool m_giaInUso = false;
    QString m_motivo;
};
