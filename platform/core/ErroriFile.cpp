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

// Why the symbolic link at path cannot be followed, as the system's code; nullopt when path is no symbolic link, or
// one whose target is there.
std::optional<int> erroreCollegamento(const QByteArray& path) {
    struct stat voce {};
    if (::lstat(path.constData(), &voce) != 0 || !S_ISLNK(voce.st_mode) || ::stat(path.constData(), &voce) == 0)
        return std::nullopt;
    return errno;
}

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
    return motivoCollegamentoRotto(QFile::encodeName(path));
}

std::optional<QString> motivoCollegamentoRotto(const QByteArray& path) {
    const std::optional<int> errore = erroreCollegamento(path);
    if (!errore)
        return std::nullopt;
    if (*errore == ENOENT)
        return QStringLiteral("il collegamento simbolico rimanda a un file che non esiste");
    return motivoErrno(*errore);
}

Esito<void> creaCartella(const QString& path) {
    if (QDir().mkpath(path))
        return {};
    // The nearest part of the path that exists is what stands in the way, or a link that leads nowhere: such a link
    // is not there for Qt, yet no folder can be made in its place.
    QFileInfo parte(QDir::cleanPath(QDir(path).absolutePath()));
    const QString voluta = parte.absoluteFilePath();
    while (!parte.exists() && !parte.isSymLink() && !parte.isRoot())
        parte = QFileInfo(parte.absolutePath());
    QString perche;
    if (const std::optional<int> rotto = erroreCollegamento(QFile::encodeName(parte.absoluteFilePath()))) {
        perche = *rotto == ENOENT ? QStringLiteral("il collegamento simbolico rimanda a una cartella che non esiste")
                                  : motivoErrno(*rotto);
        if (parte.absoluteFilePath() != voluta)
            perche = QStringLiteral("%1 (la cartella %2)").arg(perche, parte.fileName());
    } else if (parte.exists() && !parte.isDir())
        perche = parte.absoluteFilePath() == voluta
                     ? QStringLiteral("al suo posto c'è un file")
                     : QStringLiteral("al posto della cartella %1 c'è un file").arg(parte.fileName());
    else if (const auto chiusa = parte.exists() ? motivoNonScrivibile(parte.absoluteFilePath()) : std::nullopt)
        perche = *chiusa;
    else
        perche = motivoErrno(0);
    return Fallimento{perche};
}
