// Conversions of the control: numbers held as text, late-bound arguments, colour values and fonts.
#pragma once

#include "progressbar/ErroreBrivo.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <optional>

namespace ConversioniBrivo {

// Twips per pixel on this platform.
constexpr int TwipsPerPixel = 15;
// Nearest whole pixel of a twips length.
int pixel(double twips);

// The leading numeric part of a text (blanks before it skipped), 0 when there is none; an infinity of its sign
// when it is beyond the range of a double (1e400, 400 nines).
double parteNumerica(const QString& testo);
// Nearest whole number, ties to the even one, held within the 32-bit range.
qint32 arrotonda(double valore);
// What a number held as text reads as.
qint32 testoInNumero(const QString& testo);

// A late-bound argument converted to a whole number within [minimo, massimo]: a text must be a number as a
// whole (blanks around it allowed), fractions round to the even neighbour. Errors: 13 for what is not a
// number, 6 for a number outside the range.
std::optional<qint64> intero(const QVariant& valore, qint64 minimo, qint64 massimo, ErroreBrivo& errore);
// A late-bound argument converted to a Boolean: a number is True unless 0; the texts True/False too.
std::optional<bool> booleano(const QVariant& valore, ErroreBrivo& errore);
// A colour argument: any 32-bit value, signed or unsigned.
std::optional<quint32> colore(const QVariant& valore, ErroreBrivo& errore);

// A font as the property bag stores it, and back.
QVariantMap mappaCarattere(const QFont& carattere);
QFont carattereDaMappa(const QVariant& mappa, const QFont& base);

} // namespace ConversioniBrivo
