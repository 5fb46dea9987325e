// File errors told in Italian.
#include "platform/core/ErroriFile.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>

namespace {

// The codes a file of the program folder meets in practice; the rest share the general reason.
constexpr int Conosciuti[] = {EACCES, EPERM,  EROFS, ENOSPC,       EDQUOT, EFBIG,  EISDIR, ENOTDIR,
                              ENOENT, EEXIST, EIO,   ENAMETOOLONG, ELOOP,  EMFILE, ENFILE, EBUSY};

} // namespace

QString motivoErrno(int codice) {
    switch (codice) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permesso negato");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("il disco è pieno");
    case EFBIG:
        return QStringLiteral("il file supera la dimensione massima consentita");
    case EISDIR:
        return QStringLiteral("al suo posto c'è una cartella");
    case ENOTDIR:
        return QStringLiteral("al posto di una cartella del percorso c'è un file");
    case ENOENT:
        return QStringLiteral("il file o la sua cartella non esiste");
    case EEXIST:
        return QStringLiteral("al suo posto c'è già un altro file");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case ENAMETOOLONG:
        return QStringLiteral("il nome è troppo lungo");
    case ELOOP:
        return QStringLiteral("il collegamento simbolico rimanda a se stesso");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("troppi file aperti");
    case EBUSY:
        return QStringLiteral("il file è in uso");
    default:
        return QStringLiteral("errore del sistema");
    }
}

QString motivoErroreFile(const QFileDevice& file) {
    const QString testo = file.errorString();
    for (const int codice : Conosciuti)
        if (testo == qt_error_string(codice))
            return motivoErrno(codice);
    // Qt refuses a folder before asking the system, in words of its own.
    if (QFileInfo(file.fileName()).isDir())
        return motivoErrno(EISDIR);
    return motivoErrno(0);
}

Esito<void> creaCartella(const QString& path) {
    if (QDir().mkpath(path))
        return {};
    // The nearest part of the path that exists is what stands in the way.
    QFileInfo parte(QDir::cleanPath(QDir(path).absolutePath()));
    const QString voluta = parte.absoluteFilePath();
    while (!parte.exists() && !parte.isRoot())
        parte = QFileInfo(parte.absolutePath());
    QString perche;
    if (parte.exists() && !parte.isDir())
        perche = parte.absoluteFilePath() == voluta
                     ? QStringLiteral("al suo posto c'è un file")
                     : QStringLiteral("al posto della cartella %1 c'è un file").arg(parte.fileName());
    else if (parte.exists() && !parte.isWritable())
        perche = motivoErrno(EACCES);
    else
        perche = motivoErrno(0);
    return Fallimento{perche};
}
