// Whole-file writes through QSaveFile.
#include "SalvaAtomico.h"

#include <QSaveFile>

RisultatoScrittura scriviFileIntero(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // A small write only fills the buffer; a failure to flush it at commit would go unnoticed and the short file
    // would replace the old one, so the buffer is flushed and checked here.
    const qint64 written = file.write(data);
    if (written != data.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {false, why.isEmpty() ? QStringLiteral("scrittura incompleta") : why};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}
