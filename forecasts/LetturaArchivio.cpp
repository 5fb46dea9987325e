// Reading the archive for an engine.
#include "LetturaArchivio.h"

#include <QFile>

ArchivioEstr leggiArchivio(QString& errore) {
    QFile f(ArchivioEstr::Percorso());
    // carica() is used only when the open failed because the file is absent. An existing file that
    // cannot be opened goes on to the error below.
    if (!f.open(QIODevice::ReadOnly) && !f.exists())
        return ArchivioEstr::carica();
    const QByteArray bytes = f.isOpen() ? f.read(ArchivioEstr::Dimensione) : QByteArray();
    // A failed open and a failed read both end here, giving an empty archive, with errorString
    // saying which.
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        errore = QStringLiteral("Impossibile leggere l'archivio delle estrazioni: %1").arg(f.errorString());
        return {};
    }
    return ArchivioEstr::daByte(bytes);
}
