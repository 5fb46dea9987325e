// Program folder and Lotto functions.
#include "app/archivio/Globals.h"

#include "app/archivio/NumeriLotto.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Empty means the per-user folder; only setCartellaProgramma changes it.
QString g_override;

const char* const Sigle[] = {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Naz"};
} // namespace

namespace Globals {

QString CartellaProgramma() {
    const QString path =
        g_override.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : g_override;
    // mkpath runs on every call and its result is not checked: the path is returned whether or not
    // the folder exists.
    QDir().mkpath(path);
    return path;
}

void setCartellaProgramma(const QString& path) {
    g_override = path;
}

QString FileProgramma(const QString& name) {
    return QDir(CartellaProgramma()).filePath(name);
}

QString NomeNelProgramma(const QString& path) {
    // A file outside the folder comes out as ".." or "../...", or as an absolute path when no
    // relative one exists; those fall back to the bare name, so "/y/a.dat" with folder "/x" gives
    // "a.dat".
    const QString relativo = QDir(CartellaProgramma()).relativeFilePath(path);
    if (relativo.isEmpty() || relativo == QLatin1String("..") || relativo.startsWith(QLatin1String("../")) ||
        QDir::isAbsolutePath(relativo))
        return QFileInfo(path).fileName();
    return relativo;
}

QString SiglaRuota(double codice) {
    // The code is compared exactly, so 2.5 or 0 give the empty text.
    for (int c = 1; c <= 11; ++c)
        if (codice == c)
            return QString::fromLatin1(Sigle[c - 1]);
    return QString();
}

QString SiglaRuotaTutte(double codice) {
    if (codice == 12)
        return QStringLiteral("Tutte");
    return SiglaRuota(codice);
}

qint16 Fuori90(qint32& x) {
    // Taking 90 away until x is no longer above 90, in one step: a large value would otherwise loop millions of
    // times.
    if (x > 90)
        x = (x - 1) % 90 + 1;
    return NumeriLotto::Entro<qint16>(x);
}

} // namespace Globals
