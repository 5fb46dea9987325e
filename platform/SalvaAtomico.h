// Whole-file writes that either replace the old file completely or leave it as it was.
#pragma once

#include <QByteArray>
#include <QString>

struct RisultatoScrittura {
    bool ok = false;
    QString errore; // the reason, for the window's message; empty when ok
};

// Writes data to path through a temporary file and an atomic rename. A failure at any step
// (folder not writable, short write, disk full) leaves the previous file untouched.
RisultatoScrittura scriviFileIntero(const QString& path, const QByteArray& data);
