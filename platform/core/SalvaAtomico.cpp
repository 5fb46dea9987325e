// Whole-file writes through QSaveFile.
#include "platform/core/SalvaAtomico.h"

#include "platform/core/ErroriFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

constexpr qint64 Blocco = 1 << 20;

std::function<void(const QString&)>& azionePrimaDelControllo() {
    static std::function<void(const QString&)> azione;
    return azione;
}

// Writes all n bytes. A write that stops partway (the disk filled up) reports no reason; the next one fails
// outright and carries the system's reason, which the message needs.
bool scriviTutto(QSaveFile& file, const char* dati, qint64 n) {
    for (qint64 fatti = 0; fatti < n;) {
        const qint64 scritti = file.write(dati + fatti, n - fatti);
        if (scritti <= 0)
            return false;
        fatti += scritti;
    }
    return true;
}

Esito<void> annulla(QSaveFile& file, const QString& motivo) {
    file.cancelWriting();
    return Fallimento{motivo};
}

} // namespace

Esito<void> scriviFileAPezzi(const QString& path, const std::function<Esito<void>(const ScriviPezzo&)>& produci,
                             const std::function<Esito<void>()>& primaDiSostituire) {
    // QSaveFile follows a chain of links to the file it leads to; a chain it cannot follow, it would replace.
    if (const auto rotto = motivoCollegamentoRotto(path))
        return Fallimento{*rotto};
    // Qt refuses these two before asking the system, and says so only in English. Why a file may not be written
    // (its permissions, a read-only disk) only the system can tell.
    const QFileInfo info(path);
    if (info.isDir())
        return Fallimento{motivoErrno(EISDIR)};
    if (info.exists())
        if (const auto chiuso = motivoNonScrivibile(path))
            return Fallimento{*chiuso};

    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system at once and a failure comes back with its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fallimento{motivoErroreFile(file)};
    const ScriviPezzo scrivi = [&file](QByteArrayView pezzo) -> Esito<void> {
        if (!scriviTutto(file, pezzo.data(), pezzo.size()))
            return Fallimento{motivoErroreFile(file)};
        return {};
    };
    if (Esito<void> fatto = produci(scrivi); !fatto.ok())
        return annulla(file, fatto.errore());
    if (const auto& azione = azionePrimaDelControllo())
        azione(path);
    if (primaDiSostituire)
        if (Esito<void> pronto = primaDiSostituire(); !pronto.ok())
            return annulla(file, pronto.errore());
    if (!file.commit())
        return Fallimento{motivoErroreFile(file)};
    return {};
}

void ScritturaSeam::primaDelControllo(std::function<void(const QString& path)> azione) {
    azionePrimaDelControllo() = std::move(azione);
}

Esito<void> scriviFileIntero(const QString& path, const QByteArray& data, CodaFile coda,
                             const std::function<Esito<void>()>& primaDiSostituire) {
    return scriviFileAPezzi(
        path,
        [&](const ScriviPezzo& scrivi) -> Esito<void> {
            if (Esito<void> fatto = scrivi(data); !fatto.ok())
                return fatto;
            if (coda == CodaFile::Scarta)
                return {};
            QFile vecchio(path);
            if (!vecchio.exists() || vecchio.size() <= data.size())
                return {};
            if (!vecchio.open(QIODevice::ReadOnly) || !vecchio.seek(data.size()))
                return Fallimento{motivoErroreFile(vecchio)};
            QByteArray blocco(Blocco, Qt::Uninitialized);
            for (;;) {
                const qint64 letti = vecchio.read(blocco.data(), Blocco);
                if (letti < 0)
                    return Fallimento{motivoErroreFile(vecchio)};
                if (letti == 0)
                    return {};
                if (Esito<void> fatto = scrivi(QByteArrayView(blocco.constData(), letti)); !fatto.ok())
                    return fatto;
            }
        },
        primaDiSostituire);
}
