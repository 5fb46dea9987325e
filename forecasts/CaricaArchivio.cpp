// Loading the archive for an engine.
#include "CaricaArchivio.h"

#include <QFile>

ArchivioEstr caricaArchivio(QString& errore) {
    QFile f(ArchivioEstr::Percorso());
    if (!f.open(QIODevice::ReadOnly)) {
        // Only a missing file falls back to carica(). A file that exists but cannot be opened is
        // reported instead.
        if (!f.exists())
            return ArchivioEstr::carica();
        errore = QStringLiteral("Impossibile leggere l'archivio delle estrazioni: %1").arg(f.errorString());
        return {};
    }
    // At most Dimensione bytes are read, and anything beyond is ignored.
    const QByteArray bytes = f.read(ArchivioEstr::Dimensione);
    return ArchivioEstr::daByte(bytes);
}
