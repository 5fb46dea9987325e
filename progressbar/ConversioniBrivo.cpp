// Conversions of the control: numbers held as text, late-bound arguments, colour values and fonts.
#include "progressbar/ConversioniBrivo.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace ConversioniBrivo {

namespace {
// Nearest whole number, ties to the even one, whatever rounding mode the host left set.
double arrotondaPari(double v) {
    // The caller's rounding mode is saved and restored around nearbyint, so 2.5 gives 2 and 3.5
    // gives 4 without changing the rounding mode for the rest of the host.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(modo);
    return r;
}
} // namespace

// lround rounds halves away from zero: 22.5 twips is 1.5 pixels and gives 2, and 15 twips gives 1.
int pixel(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double parteNumerica(const QString& testo) {
    qsizetype i = 0;
    const qsizetype n = testo.size();
    // Only ASCII digits count, since isDigit alone would also accept digits of other scripts.
    auto cifra = [&](qsizetype k) { return k < n && testo.at(k).isDigit() && testo.at(k).unicode() < 128; };
    while (i < n && (testo.at(i) == QLatin1Char(' ') || testo.at(i) == QLatin1Char('\t') ||
                     testo.at(i) == QLatin1Char('\r') || testo.at(i) == QLatin1Char('\n')))
        ++i;
    // The number starts at the sign after the blanks, so inizio to fine takes "-12.5" out of "
    // -12.5abc".
    const qsizetype inizio = i;
    if (i < n && (testo.at(i) == QLatin1Char('+') || testo.at(i) == QLatin1Char('-')))
        ++i;
    bool cifre = false;
    while (cifra(i)) {
        ++i;
        cifre = true;
    }
    if (i < n && testo.at(i) == QLatin1Char('.')) {
        ++i;
        while (cifra(i)) {
            ++i;
            cifre = true;
        }
    }
    // A sign or point with no digit, as in "-." or "abc", reads as 0.
    if (!cifre)
        return 0;
    // fine stays before an E or D with no digits after it, so "12e" and "3d+" read as 12 and 3.
    qsizetype fine = i;
    // An exponent counts only when digits follow it.
    if (i < n && (testo.at(i).toUpper() == QLatin1Char('E') || testo.at(i).toUpper() == QLatin1Char('D'))) {
        qsizetype k = i + 1;
        if (k < n && (testo.at(k) == QLatin1Char('+') || testo.at(k) == QLatin1Char('-')))
            ++k;
        if (cifra(k)) {
            while (cifra(k))
                ++k;
            fine = k;
        }
    }
    QString numero = testo.mid(inizio, fine - inizio);
    numero.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    // A number too large for a double reads as an infinity of its sign, which arrotonda holds at the 32-bit
    // limits; one too small reads as 0.
    return numero.toDouble();
}

qint32 arrotonda(double valore) {
    // NaN has no nearest integer and reads as 0; the limits are checked before the cast, because
    // casting infinities or values outside qint32 would be undefined.
    if (std::isnan(valore))
        return 0;
    constexpr double minimo = std::numeric_limits<qint32>::min();
    constexpr double massimo = std::numeric_limits<qint32>::max();
    if (valore <= minimo)
        return std::numeric_limits<qint32>::min();
    if (valore >= massimo)
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(arrotondaPari(valore));
}

qint32 testoInNumero(const QString& testo) {
    return arrotonda(parteNumerica(testo));
}

namespace {
// A number as the automation layer reads it; nullopt when the value is not one.
std::optional<double> numero(const QVariant& valore) {
    switch (valore.typeId()) {
    case QMetaType::Bool:
        // True reads as -1 and False as 0.
        return valore.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: {
        bool ok = false;
        // A text must be a number as a whole, so "12abc" fails here even though parteNumerica
        // would read it as 12.
        const double v = valore.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return v;
    }
    default:
        break;
    }
    bool ok = false;
    const double v = valore.toDouble(&ok);
    // Infinities and NaN are refused like values that are not numbers, so the callers give error
    // 13 rather than an overflow.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

std::optional<qint64> intero(const QVariant& valore, qint64 minimo, qint64 massimo, ErroreBrivo& errore) {
    const std::optional<double> v = numero(valore);
    if (!v) {
        errore = ErroreBrivo::tipoNonCorrispondente();
        return std::nullopt;
    }
    // The range is checked on the rounded value: with a range of [0, 100], 100.5 rounds to the
    // even 100 and passes, while 100.6 rounds to 101 and gives error 6.
    const double r = arrotondaPari(*v);
    if (r < static_cast<double>(minimo) || r > static_cast<double>(massimo)) {
        errore = ErroreBrivo::overflow();
        return std::nullopt;
    }
    return static_cast<qint64>(r);
}

std::optional<bool> booleano(const QVariant& valore, ErroreBrivo& errore) {
    if (valore.typeId() == QMetaType::Bool)
        return valore.toBool();
    if (valore.typeId() == QMetaType::QString) {
        const QString t = valore.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const std::optional<double> v = numero(valore);
    if (!v) {
        errore = ErroreBrivo::tipoNonCorrispondente();
        return std::nullopt;
    }
    // Any number other than 0 is True, so 0.1 and -1 both give true.
    return *v != 0;
}

std::optional<quint32> colore(const QVariant& valore, ErroreBrivo& errore) {
    // The range covers both the signed and the unsigned 32-bit values, so -1 is accepted and its
    // cast gives 0xFFFFFFFF.
    const std::optional<qint64> v =
        intero(valore, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max(), errore);
    if (!v)
        return std::nullopt;
    return static_cast<quint32>(*v);
}

QVariantMap mappaCarattere(const QFont& carattere) {
    return {
        {QStringLiteral("Name"), carattere.family()},         {QStringLiteral("Size"), carattere.pointSizeF()},
        {QStringLiteral("Bold"), carattere.bold()},           {QStringLiteral("Italic"), carattere.italic()},
        {QStringLiteral("Underline"), carattere.underline()}, {QStringLiteral("Strikethrough"), carattere.strikeOut()}};
}

QFont carattereDaMappa(const QVariant& mappa, const QFont& base) {
    QFont f = base;
    const QVariantMap m = mappa.toMap();
    if (m.contains(QStringLiteral("Name")))
        f.setFamily(m.value(QStringLiteral("Name")).toString());
    // A size that is missing, not a number or not above 0 reads as 0 and keeps the base size.
    const double size = m.value(QStringLiteral("Size")).toDouble();
    if (size > 0)
        f.setPointSizeF(size);
    // Each flag missing from the map falls back to the base font's own setting.
    f.setBold(m.value(QStringLiteral("Bold"), base.bold()).toBool());
    f.setItalic(m.value(QStringLiteral("Italic"), base.italic()).toBool());
    f.setUnderline(m.value(QStringLiteral("Underline"), base.underline()).toBool());
    f.setStrikeOut(m.value(QStringLiteral("Strikethrough"), base.strikeOut()).toBool());
    return f;
}

} // namespace ConversioniBrivo
