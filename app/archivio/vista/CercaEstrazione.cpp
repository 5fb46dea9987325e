// The find dialog.
#include "app/archivio/vista/CercaEstrazione.h"

#include "app/archivio/clsGestione.h"
#include "platform/finestre/MessageBox.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace {
const QString Titolo = QStringLiteral("Cerca Estrazione");
const QString TitoloAvviso = QStringLiteral("Attenzione");
} // namespace

// The upper bound shown is max - 1 because the bar's maximum is the draw count + 1: with min 1 and
// max 101 the prompt offers draws 1 to 100.
QString CercaEstrazione::prompt(int min, int max) {
    return QStringLiteral("Inserisci il numero dell'estrazione (compreso tra %1 e %2) da ricercare ")
               .arg(min)
               .arg(max - 1) +
           QStringLiteral("oppure la data dell'estrazione in uno dei seguenti formati:(gg/mm/aaaa oppure gg-mm-aaaa "
                          "oppure gg.mm.aaaa).");
}

// It uses the same min .. max - 1 range as prompt, so the warning names the numbers the prompt
// offered.
QString CercaEstrazione::messaggioIntervallo(int min, int max) {
    return QStringLiteral("Inserisci un valore corretto compreso tra %1 e %2.").arg(min).arg(max - 1);
}

CercaEstrazione::Risposta CercaEstrazione::leggi(const QString& risposta, int min, int max) {
    Risposta r;
    // An empty answer stays Vuota, which esegui ignores without any box.
    if (risposta.isEmpty())
        return r;

    // A number: sign, digits, one decimal mark ("," or "."), an exponent; blanks around it.
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (numero.match(risposta).hasMatch()) {
        QString t = risposta.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = std::nearbyint(t.toDouble()); // halves to the even neighbour
        // Compared as a real number, so a value beyond any integer range is simply out of range.
        if (std::isfinite(v) && v >= min && v <= double(max) - 1) {
            r.tipo = Risposta::Numero;
            // v lies within min .. max - 1 here, so the cast is exact. For example, "7.5" with max
            // 101 gives 8.
            r.numero = int(v);
        } else {
            // Input such as "1e20", or 0 when min is 1, gets the range warning rather than the
            // not-a-number one.
            r.tipo = Risposta::FuoriIntervallo;
        }
        return r;
    }

    // A date, day first, one separator throughout.
    static const QRegularExpression data(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})\\s*$"));
    const auto m = data.match(risposta);
    if (m.hasMatch()) {
        const int giorno = m.captured(1).toInt();
        const int mese = m.captured(3).toInt();
        // Only the last two digits are kept, even of a four-digit year: 2003 gives 3 and 1998
        // gives 98.
        const int anno = m.captured(4).toInt() % 100;
        // "12/3/44" gives secolo 20 and "12/3/45" gives 19. A typed 2050 is checked as a date in
        // 2050 but returned as secolo 19, anno 50.
        const int secolo = anno < 45 ? 20 : 19;
        const int annoIntero = m.captured(4).size() == 4 ? m.captured(4).toInt() : secolo * 100 + anno;
        // QDate rejects days such as 31/4 or 29/2 of a non-leap year, and such a date falls
        // through to NonValida.
        if (QDate(annoIntero, mese, giorno).isValid()) {
            r.tipo = Risposta::Data;
            r.giorno = giorno;
            r.mese = mese;
            r.secolo = secolo;
            r.anno = anno;
            return r;
        }
    }
    r.tipo = Risposta::NonValida;
    return r;
}

void CercaEstrazione::esegui(FormEstrazione& finestra, int min, int max, const AzioneNumero& numero,
                             const AzioneData& data, QWidget* parent) {
    const QString testo = InputBox(prompt(min, max), Titolo, QString(), parent);
    const Risposta r = leggi(testo, min, max);
    switch (r.tipo) {
    case Risposta::Vuota:
        return;
    case Risposta::Numero:
        // When no number action is given, an accepted number is dropped without any message.
        if (numero)
            numero(r.numero);
        return;
    case Risposta::FuoriIntervallo:
        MsgBox(messaggioIntervallo(min, max), vb::vbOKOnly, TitoloAvviso, parent);
        return;
    case Risposta::Data:
        if (data) {
            data(r.giorno, r.mese, r.secolo, r.anno);
        } else {
            // On success Trova itself shows the draw and moves the bar on finestra. Only a refusal
            // comes back here to be shown.
            const Esito<void> esito = clsGestione().Trova(finestra, r.giorno, r.mese, r.secolo, r.anno);
            if (!esito.ok())
                MsgBox(esito.errore(), vb::vbOKOnly, TitoloAvviso, parent);
        }
        return;
    case Risposta::NonValida:
        // This covers both text that is neither a number nor a date and a date that QDate rejects.
        MsgBox(QStringLiteral("Inserisci un valore numerico"), vb::vbOKOnly, TitoloAvviso, parent);
        return;
    }
}
