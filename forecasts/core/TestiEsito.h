// The report texts that the check, the scans and the statistics run share: a forecast's heading lines and
// the line of one hit.
#pragma once

#include "forecasts/core/Colpito.h"
#include "forecasts/core/PrevCorrente.h"

#include <QString>
#include <QStringList>
#include <span>

namespace TestiEsito {

// 35 underscores: the end of a block in the check report and in the scans' reports.
inline const QString Separatore = QStringLiteral("___________________________________");

QString rigaPrevisione(int numero);            // " Previsione n.°3"
QString rigaMetodo(const QString& nome);       // " Metodo: Metodo 1"
QString rigaTelefono(const QString& telefono); // " Numero di Telefono di previsione: 899.50"
QString rigaColpiAncora(int colpi);            // " Colpi ancora in gioco: 5"
QString rigaEsito(const QString& esito = {});  // " Esito: " and the outcome text, if any

// The plays: the wheel line always (" Ruote: Ba-Ro-Tutte", " Ruote: " when nothing is
// named), then " Ambate: ", " Ambi Secchi: " and " Sorti Superiori: " each only when the list has an entry.
QStringList righeGiocate(const PrevCorrente& prev);

// The head of a forecast's block: number, method, telephone (when there is one), the colpi still to play
// (when above 0), then the plays.
QStringList righeTesta(int numero, const QString& metodo, const PrevCorrente& prev, int colpiAncora);

// The line of one hit: " Ambata 21 Ba al 3°colpo", " Ambo 15-50 Ba al 3°colpo",
// " Ambo 15-50 su Tutte (Fi) al 3°colpo", " Terno in sorti superiori 10 20 30 Ro al 7° colpo".
QString rigaColpito(const Colpito& c);

// The line of numbers of a group that came out together: the kind, each number after a blank, the wheel's short
// name and the colpo: " Terno in cinquina 10 20 30 Ro al 7° colpo".
QString rigaGruppo(const QString& tipo, std::span<const int> numeri, int ruota, int colpo);

// The statistics' tag of numbers of a group that came out together: the tag, each number after a blank, the
// wheel's short name and " **": " Tl 10 20 30 Ro **".
QString etichettaGruppo(QLatin1String sigla, std::span<const int> numeri, int ruota);

} // namespace TestiEsito
