// The seeded mutation loop of the fuzz tests: inputs grown from a few valid examples by random changes, fed to a
// parser for a short while on every run. The seed is fixed, so a run makes the same inputs in the same order on
// every machine and a failure found once is found again; VARNELLO_FUZZ_SECONDI lengthens a run and
// VARNELLO_FUZZ_SEME changes the seed, for a longer search by hand.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

class Mutatore {
public:
    explicit Mutatore(quint64 seme) : m_caso(seme) {}

    // 0 .. n - 1 (0 when n is 0).
    quint64 sotto(quint64 n) { return n == 0 ? 0 : std::uniform_int_distribution<quint64>(0, n - 1)(m_caso); }
    // a .. b.
    qint64 tra(qint64 a, qint64 b) { return std::uniform_int_distribution<qint64>(a, b)(m_caso); }
    // True once in n.
    bool unoSu(quint64 n) { return sotto(n) == 0; }
    template <typename T> const T& scegli(const std::vector<T>& v) { return v[std::size_t(sotto(v.size()))]; }
    const QString& scegli(const QStringList& v) { return v[qsizetype(sotto(quint64(v.size())))]; }

    // A whole number, most often one that sits on an edge: 0, small values, the ends of 8, 16 and 32 bits, and
    // now and then any 64-bit value.
    qint64 intero() {
        static const qint64 bordi[] = {0,
                                       1,
                                       -1,
                                       2,
                                       5,
                                       9,
                                       10,
                                       12,
                                       45,
                                       46,
                                       89,
                                       90,
                                       91,
                                       99,
                                       100,
                                       127,
                                       128,
                                       255,
                                       256,
                                       32767,
                                       32768,
                                       -32768,
                                       -32769,
                                       65535,
                                       65536,
                                       2147483647,
                                       2147483648,
                                       -2147483648LL,
                                       -2147483649LL,
                                       4294967295,
                                       4294967296,
                                       std::numeric_limits<qint64>::max(),
                                       std::numeric_limits<qint64>::min()};
        switch (sotto(4)) {
        case 0:
            return bordi[sotto(std::size(bordi))];
        case 1:
            // Beside an edge, going round at the ends of 64 bits rather than overflowing.
            return qint64(quint64(bordi[sotto(std::size(bordi))]) + quint64(tra(-3, 3)));
        case 2:
            return tra(-300, 300);
        default:
            return qint64(m_caso());
        }
    }
    // A real number, with the values that trouble conversions: infinities, NaN, halves, huge and tiny ones.
    double reale() {
        static const double speciali[] = {0.0,
                                          -0.0,
                                          0.5,
                                          1.5,
                                          2.5,
                                          -0.5,
                                          1e300,
                                          -1e300,
                                          1e-300,
                                          32767.5,
                                          2147483647.5,
                                          4294967295.5,
                                          9.3e18,
                                          -9.3e18,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN()};
        if (unoSu(2))
            return speciali[sotto(std::size(speciali))];
        return double(intero()) + double(tra(0, 99)) / 100.0;
    }

    // One to four changes: bits flipped, bytes set to values that matter to the formats, runs removed, repeated,
    // inserted or copied from another example, the end cut or extended. The result never passes `massimo` bytes.
    QByteArray muta(QByteArray dati, const std::vector<QByteArray>& altri = {}, qsizetype massimo = 1 << 20) {
        static const quint8 valori[] = {0, 1, 2, 5, 9, 10, 11, 12, 13, 31, 45, 46, 89, 90, 91, 99, 100, 127, 128, 255};
        const int volte = int(tra(1, 4));
        for (int v = 0; v < volte; ++v) {
            const qsizetype n = dati.size();
            const qsizetype i = qsizetype(sotto(quint64(n) + 1));
            switch (sotto(8)) {
            case 0:
                if (n)
                    dati[i % n] = char(quint8(dati[i % n]) ^ (1u << sotto(8)));
                break;
            case 1:
                if (n)
                    dati[i % n] = char(valori[sotto(std::size(valori))]);
                break;
            case 2:
                if (n)
                    dati[i % n] = char(sotto(256));
                break;
            case 3:
                dati.remove(i, qsizetype(sotto(16) + 1));
                break;
            case 4: {
                const qsizetype lung = qsizetype(sotto(32) + 1);
                dati.insert(i, dati.mid(qsizetype(sotto(quint64(n) + 1)), lung));
                break;
            }
            case 5: {
                QByteArray nuovi;
                for (quint64 k = sotto(8) + 1; k > 0; --k)
                    nuovi += char(unoSu(2) ? valori[sotto(std::size(valori))] : sotto(256));
                dati.insert(i, nuovi);
                break;
            }
            case 6:
                if (!altri.empty()) {
                    const QByteArray& altro = scegli(altri);
                    const qsizetype da = qsizetype(sotto(quint64(altro.size()) + 1));
                    dati = dati.left(i) + altro.mid(da, qsizetype(sotto(64) + 1)) + dati.mid(i);
                }
                break;
            default:
                if (unoSu(2))
                    dati.truncate(i);
                else
                    dati.append(QByteArray(qsizetype(sotto(64) + 1), char(valori[sotto(std::size(valori))])));
                break;
            }
        }
        if (dati.size() > massimo)
            dati.truncate(massimo);
        return dati;
    }

    // A text changed by pieces of a dictionary (separators, keywords, numbers that matter to the parser) or by
    // single characters, some of them far outside ASCII.
    QString muta(QString testo, const QStringList& dizionario, qsizetype massimo = 4096) {
        // Blanks of several kinds, digits of other scripts, a lone half of a surrogate pair, a non-character.
        static const char16_t caratteri[] = {' ',    '\t',   '\n',   '\r',   0,      0x00A0, 0x2007, 0x0663,
                                             0xFF11, 0x00B2, 0x00BD, 0x00E8, 0xFEFF, 0xD800, 0xDC00, 0xFFFF,
                                             '+',    '-',    '.',    ',',    ';',    '/',    'e',    'E'};
        const int volte = int(tra(1, 4));
        for (int v = 0; v < volte; ++v) {
            const qsizetype n = testo.size();
            const qsizetype i = qsizetype(sotto(quint64(n) + 1));
            switch (sotto(6)) {
            case 0:
                if (!dizionario.isEmpty())
                    testo.insert(i, scegli(dizionario));
                break;
            case 1:
                if (!dizionario.isEmpty() && n)
                    testo.replace(i % n, qsizetype(sotto(4) + 1), scegli(dizionario));
                break;
            case 2:
                testo.insert(i, QChar(caratteri[sotto(std::size(caratteri))]));
                break;
            case 3:
                testo.remove(i, qsizetype(sotto(6) + 1));
                break;
            case 4:
                testo.insert(i, testo.mid(qsizetype(sotto(quint64(n) + 1)), qsizetype(sotto(24) + 1)));
                break;
            default:
                if (n)
                    testo[i % n] = QChar(char16_t(unoSu(2) ? tra(32, 126) : tra(1, 0xFFFF)));
                break;
            }
        }
        if (testo.size() > massimo)
            testo.truncate(massimo);
        return testo;
    }

    // A value of one of the types a stored property may come back as: numbers of every width, Booleans, texts
    // (numbers written out, some of them odd), byte arrays, lists and maps, and the invalid value.
    QVariant variante(const QStringList& testi = {}) {
        switch (sotto(12)) {
        case 0:
            return QVariant();
        case 1:
            return unoSu(2);
        case 2:
            return int(intero());
        case 3:
            return qlonglong(intero());
        case 4:
            return qulonglong(intero());
        case 5:
            return reale();
        case 6:
            return QVariant::fromValue(qint16(intero()));
        case 7:
            return QVariant::fromValue(quint32(intero()));
        case 8:
            return testi.isEmpty() ? QString::number(intero()) : muta(scegli(testi), testi, 256);
        case 9:
            return QString::number(reale(), unoSu(2) ? 'g' : 'f', int(tra(0, 20)));
        case 10:
            return muta(QByteArray("iVBORw0KGgo="), {}, 256);
        default:
            return unoSu(2) ? QVariant(QVariantList{int(intero()), QStringLiteral("x")})
                            : QVariant(QVariantMap{{QStringLiteral("Name"), QStringLiteral("Arial")},
                                                   {QStringLiteral("Size"), reale()},
                                                   {QStringLiteral("Bold"), int(intero())}});
        }
    }

private:
    std::mt19937_64 m_caso;
};

// Runs passo(mutatore, i) for i = 0, 1, ... until the time of the run is over (at least one step), and stops at the
// first failure, naming the step and the seed that make it again. `secondi` is the time of a run in the suite; the
// environment may ask for more.
inline void cicloFuzz(double secondi, const std::function<void(Mutatore&, quint64)>& passo) {
    if (const QByteArray s = qgetenv("VARNELLO_FUZZ_SECONDI"); !s.isEmpty())
        secondi = s.toDouble();
    quint64 seme = 20240611;
    if (const QByteArray s = qgetenv("VARNELLO_FUZZ_SEME"); !s.isEmpty())
        seme = s.toULongLong();
    Mutatore m(seme);
    QElapsedTimer orologio;
    orologio.start();
    quint64 i = 0;
    do {
        SCOPED_TRACE(testing::Message() << "fuzz step " << i << " of seed " << seme);
        passo(m, i);
        ++i;
        if (testing::Test::HasFailure())
            return;
    } while (orologio.elapsed() < qint64(secondi * 1000));
    testing::Test::RecordProperty("passi", std::to_string(i));
    std::printf("%llu inputs in %.1f s\n", static_cast<unsigned long long>(i), double(orologio.elapsed()) / 1000);
}
