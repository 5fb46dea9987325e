// File errors told in Italian.
#include "platform/core/ErroriFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The codes a file of the program folder meets in practice, each with its reason; the rest share the general one.
struct Motivo {
    int codice;
    const char* testo;
};
constexpr Motivo Motivi[] = {
    {EACCES, "permesso negato"},
    {EPERM, "permesso negato"},
    {EROFS, "il disco è di sola lettura"},
    {ENOSPC, "il disco è pieno"},
    {EDQUOT, "il disco è pieno"},
    {EFBIG, "il file supera la dimensione massima consentita"},
    {EISDIR, "al suo posto c'è una cartella"},
    {ENOTDIR, "al posto di una cartella del percorso c'è un file"},
    {ENOENT, "il file o la sua cartella non esiste"},
    {EEXIST, "al suo posto c'è già un altro file"},
    {EIO, "errore di lettura o scrittura sul disco"},
    {ENAMETOOLONG, "il nome è troppo lungo"},
    {ELOOP, "il collegamento simbolico rimanda a se stesso"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti"},
    {EBUSY, "il file è in uso"},
};

} // namespace

QString motivoErrno(int codice) {
    for (const Motivo& m : Motivi)
        if (m.codice == codice)
            return QString::fromUtf8(m.testo);
    return QStringLiteral("errore del sistema");
}

QString motivoErroreFile(const QFileDevice& file) {
    const QString testo = file.errorString();
    for (const Motivo& m : Motivi)
        if (testo == qt_error_string(m.codice))
            return QString::fromUtf8(m.testo);
    // Qt refuses a folder before asking the system, in words of its own.
    if (QFileInfo(file.fileName()).isDir())
        return motivoErrno(EISDIR);
    return motivoErrno(0);
}

std::optional<QString> motivoNonScrivibile(const QString& path) {
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return std::nullopt;
    return motivoErrno(errno);
}

std::optional<QString> motivoCollegamentoRotto(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    struct stat voce {};
    if (::lstat(p.constData(), &voce) != 0 || !S_ISLNK(voce.st_mode) || ::stat(p.constData(), &voce) == 0)
        return std::nullopt;
    if (errno == ENOENT)
        return QStringLiteral("il collegamento simbolico rimanda a un file che non esiste");
    return motivoErrno(errno);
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
    else if (const auto chiusa = parte.exists() ? motivoNonScrivibile(parte.absoluteFilePath()) : std::nullopt)
        perche = *chiusa;
    else
        perche = motivoErrno(0);
    return Fallimento{perche};
}
