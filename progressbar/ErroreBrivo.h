// An error a property of the control returns to its caller: number, source and description.
#pragma once

#include <QString>
#include <QVariantMap>

struct ErroreBrivo {
    int Number = 0;
    QString Source;
    QString Description;

    bool presente() const { return Number != 0; }

    // The form the host receives: an empty map when nothing went wrong.
    QVariantMap comeMappa() const {
        if (!presente())
            return {};
        return {{QStringLiteral("Number"), Number},
                {QStringLiteral("Source"), Source},
                {QStringLiteral("Description"), Description}};
    }

    static ErroreBrivo daMappa(const QVariantMap& m) {
        return {m.value(QStringLiteral("Number")).toInt(), m.value(QStringLiteral("Source")).toString(),
                m.value(QStringLiteral("Description")).toString()};
    }

    // The errors a constituent or the argument conversion gives.
    static ErroreBrivo overflow() { return {6, QStringLiteral("BrivoProgressBar"), QStringLiteral("Overflow.")}; }
    static ErroreBrivo tipoNonCorrispondente() {
        return {13, QStringLiteral("BrivoProgressBar"), QStringLiteral("Tipo non corrispondente.")};
    }
    static ErroreBrivo valoreNonValido() {
        return {380, QStringLiteral("BrivoProgressBar"), QStringLiteral("Valore della proprietà non valido.")};
    }
    static ErroreBrivo solaLettura() {
        return {383, QStringLiteral("BrivoProgressBar"), QStringLiteral("La proprietà è di sola lettura.")};
    }
    static ErroreBrivo nonSupportata() {
        return {438, QStringLiteral("BrivoProgressBar"),
                QStringLiteral("Proprietà o metodo non supportati dall'oggetto.")};
    }
};
