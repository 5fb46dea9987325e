// Report texts shared by the engines.
#include "forecasts/core/TestiEsito.h"

#include "app/archivio/Globals.h"

namespace {

// Joins the text of each element, putting sep only between elements, so an empty vector gives an
// empty string and one element gives no separator; e.g. {3, 7, 12} with '-' and numero gives
// "3-7-12".
template <typename T, typename F> QString unisci(const std::vector<T>& v, QLatin1Char sep, F testo) {
    QString s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0)
            s += sep;
        s += testo(v[i]);
    }
    return s;
}

QString numero(int n) {
    return QString::number(n);
}

// An ambo secco written as its first and second number joined by '-', e.g. "15-50".
QString coppia(const AmboSecco& a) {
    return numero(a.primo) + QLatin1Char('-') + numero(a.secondo);
}

QString gruppo(const std::vector<int>& g) {
    return unisci(g, QLatin1Char('-'), numero);
}

// Each number goes after one blank, so " Terno" with {10, 20, 30} becomes " Terno 10 20 30"; an
// empty span leaves the text as it is.
QString conNumeri(QString testo, std::span<const int> numeri) {
    for (const int n : numeri)
        testo += QLatin1Char(' ') + numero(n);
    return testo;
}

// The kind gets " in sorti superiori" and goes through rigaGruppo, so these lines end in "° colpo"
// with a blank, unlike the ambata and ambo lines built in rigaColpito.
QString rigaSorti(const QString& tipo, const Colpito& c) {
    return TestiEsito::rigaGruppo(tipo + QStringLiteral(" in sorti superiori"), c.usciti(), c.ruota, c.colpo);
}

} // namespace

namespace TestiEsito {

QString rigaPrevisione(int n) {
    return QStringLiteral(" Previsione n.°") + numero(n);
}

QString rigaMetodo(const QString& nome) {
    return QStringLiteral(" Metodo: ") + nome;
}

QString rigaTelefono(const QString& telefono) {
    return QStringLiteral(" Numero di Telefono di previsione: ") + telefono;
}

QString rigaColpiAncora(int colpi) {
    return QStringLiteral(" Colpi ancora in gioco: ") + numero(colpi);
}

QString rigaEsito(const QString& esito) {
    return QStringLiteral(" Esito: ") + esito;
}

QStringList righeGiocate(const PrevCorrente& prev) {
    QString ruote = unisci(prev.colRuote, QLatin1Char('-'), [](int w) { return Globals::SiglaRuota(w); });
    // With no wheel named the line reads "Tutte"; otherwise "-Tutte" keeps the joiner, e.g. Ba, Ro
    // and Tutte give "Ba-Ro-Tutte".
    if (prev.Tutte)
        ruote += prev.colRuote.empty() ? QStringLiteral("Tutte") : QStringLiteral("-Tutte");
    QStringList righe{QStringLiteral(" Ruote: ") + ruote};
    if (!prev.colAmbate.empty())
        righe << QStringLiteral(" Ambate: ") + unisci(prev.colAmbate, QLatin1Char('-'), numero);
    // Pairs are separated by ';' because '-' already joins the two numbers of each pair; sorti
    // superiori below follow the same rule.
    if (!prev.colAmbiSecchi.empty())
        righe << QStringLiteral(" Ambi Secchi: ") + unisci(prev.colAmbiSecchi, QLatin1Char(';'), coppia);
    if (!prev.colSortiSup.empty())
        righe << QStringLiteral(" Sorti Superiori: ") + unisci(prev.colSortiSup, QLatin1Char(';'), gruppo);
    return righe;
}

QStringList righeTesta(int n, const QString& metodo, const PrevCorrente& prev, int colpiAncora) {
    QStringList righe{rigaPrevisione(n), rigaMetodo(metodo)};
    if (!prev.Telefono.isEmpty())
        righe << rigaTelefono(prev.Telefono);
    // A colpi count of 0 or below leaves the line out.
    if (colpiAncora > 0)
        righe << rigaColpiAncora(colpiAncora);
    // The plays' lines are appended after the head lines, so the wheel line always follows method,
    // telephone and colpi.
    return righe << righeGiocate(prev);
}

QString rigaColpito(const Colpito& c) {
    const QString sigla = Globals::SiglaRuota(c.ruota);
    const QString alColpo = QStringLiteral(" al ") + numero(c.colpo);
    switch (c.tipo) {
    case TipoColpito::Ambata:
        return QStringLiteral(" Ambata ") + numero(c.numeri[0]) + QLatin1Char(' ') + sigla + alColpo +
               QStringLiteral("°colpo");
    case TipoColpito::AmboSecco:
        return QStringLiteral(" Ambo ") + numero(c.numeri[0]) + QLatin1Char('-') + numero(c.numeri[1]) +
               QLatin1Char(' ') + sigla + alColpo + QStringLiteral("°colpo");
    // The wheel where the ambo came out is put in parentheses after " su Tutte", since the play
    // itself names every wheel.
    case TipoColpito::AmboSeccoTutte:
        return QStringLiteral(" Ambo ") + numero(c.numeri[0]) + QLatin1Char('-') + numero(c.numeri[1]) +
               QStringLiteral(" su Tutte (") + sigla + QLatin1Char(')') + alColpo + QStringLiteral("°colpo");
    case TipoColpito::AmboSorti:
        return rigaSorti(QStringLiteral(" Ambo"), c);
    case TipoColpito::TernoSorti:
        return rigaSorti(QStringLiteral(" Terno"), c);
    case TipoColpito::QuaternaSorti:
        return rigaSorti(QStringLiteral(" Quaterna"), c);
    case TipoColpito::CinquinaSorti:
        return rigaSorti(QStringLiteral(" Cinquina"), c);
    }
    // Reached only for a tipo outside the cases above, which gives an empty line.
    return {};
}

// Group lines end in "° colpo", with a blank that the ambata and ambo lines do not have.
QString rigaGruppo(const QString& tipo, std::span<const int> numeri, int ruota, int colpo) {
    // Traced: " Terno in cinquina" with {10, 20, 30}, wheel Ro and colpo 7 gives " Terno in
    // cinquina 10 20 30 Ro al 7° colpo".
    return conNumeri(tipo, numeri) + QLatin1Char(' ') + Globals::SiglaRuota(ruota) + QStringLiteral(" al ") +
           numero(colpo) + QStringLiteral("° colpo");
}

QString etichettaGruppo(QLatin1String sigla, std::span<const int> numeri, int ruota) {
    // Unlike rigaGruppo there is no colpo here; the tag ends in " **" after the wheel.
    return conNumeri(sigla, numeri) + QLatin1Char(' ') + Globals::SiglaRuota(ruota) + QStringLiteral(" **");
}

} // namespace TestiEsito
