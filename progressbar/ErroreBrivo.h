// An error a property of the control returns to its caller: the contract's error (number, source and description,
// and the map in which it reaches the host), with the errors the control gives.
#pragma once

#include "platform/contratto/InterfacceControlli.h"

#include <QString>

struct ErroreBrivo : ErroreControllo {
    static ErroreBrivo daMappa(const QVariantMap& m) { return {ErroreControllo::daMappa(m)}; }

    // The errors a constituent or the argument conversion gives.
    static ErroreBrivo overflow() { return {{6, QStringLiteral("BrivoProgressBar"), QStringLiteral("Overflow.")}}; }
    static ErroreBrivo tipoNonCorrispondente() {
        return {{13, QStringLiteral("BrivoProgressBar"), QStringLiteral("Tipo non corrispondente.")}};
    }
    static ErroreBrivo valoreNonValido() {
        return {{380, QStringLiteral("BrivoProgressBar"), QStringLiteral("Valore della proprietà non valido.")}};
    }
    static ErroreBrivo solaLettura() {
        return {{383, QStringLiteral("BrivoProgressBar"), QStringLiteral("La proprietà è di sola lettura.")}};
    }
    static ErroreBrivo nonSupportata() {
        return {{438, QStringLiteral("BrivoProgressBar"),
                 QStringLiteral("Proprietà o metodo non supportati dall'oggetto.")}};
    }
};
