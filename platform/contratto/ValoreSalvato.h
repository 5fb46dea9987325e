// How a stored property value is read, one rule for the program's own controls and for the control libraries: a
// missing value, a null one, or one of another kind than the property's default reads as that default. A stored
// file edited by hand, or written by a later version, then brings up a control as a new one would be, never with
// whatever a conversion makes of a text where a number belongs.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace ValoreSalvato {

// The kinds that stored values come in. Numbers are one kind whatever their width: a bag read back from its text
// form holds doubles where whole numbers were written.
enum class Genere { Assente, Booleano, Numero, Testo, Altro };

inline Genere genere(const QVariant& v) {
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return Genere::Assente;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Genere::Booleano;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Genere::Numero;
    case QMetaType::QString:
        return Genere::Testo;
    default:
        return Genere::Altro;
    }
}

// Whether `valore` is of the same kind as `modello` (for any other kind than the four: of the very same type).
inline bool stessoGenere(const QVariant& valore, const QVariant& modello) {
    const Genere g = genere(valore);
    if (g != genere(modello))
        return false;
    return g != Genere::Altro || valore.typeId() == modello.typeId();
}

// The value to apply for a stored one. Without a default (an invalid `predefinito`) the stored value comes back as
// it is, for the reader to judge.
inline QVariant leggi(const QVariant& salvato, const QVariant& predefinito) {
    if (!predefinito.isValid())
        return salvato;
    return stessoGenere(salvato, predefinito) ? salvato : predefinito;
}

// The same for a key of stored values handed over as a map.
inline QVariant leggi(const QVariantMap& valori, const QString& chiave, const QVariant& predefinito) {
    return leggi(valori.value(chiave), predefinito);
}

} // namespace ValoreSalvato
