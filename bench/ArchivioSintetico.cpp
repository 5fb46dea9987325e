// Synthetic archive and method generators.
#include "bench/ArchivioSintetico.h"

#include "forecasts/core/CodificaPrevisione.h"
#include "forecasts/core/FileMetodi.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>

void riuscito(const Esito<void>& esito) {
    if (esito.ok())
        return;
    std::fprintf(stderr, "%s\n", qPrintable(esito.errore()));
    std::abort();
}

ArchivioEstr archivioSintetico(int count, unsigned seed) {
    ArchivioEstr a;
    std::mt19937 rng(seed);
    std::array<int, 90> balls{};
    std::iota(balls.begin(), balls.end(), 1);
    QDate d(1871, 1, 7);
    const int steps[] = {2, 2, 3}; // Tuesday, Thursday, Saturday
    for (int s = 1; s <= std::min(count, int(ArchivioEstr::Slot)); ++s) {
        a.setByte(s, 0, 1, quint8(d.day()));
        a.setByte(s, 0, 2, quint8(d.month()));
        a.setByte(s, 0, 3, quint8(d.year() % 100));
        a.setByte(s, 0, 4, quint8(d.year() / 100));
        for (int r = 1; r <= 11; ++r) {
            std::shuffle(balls.begin(), balls.end(), rng);
            for (int p = 1; p <= 5; ++p)
                a.setByte(s, r, p, quint8(balls[p - 1]));
        }
        d = d.addDays(steps[s % 3]);
    }
    return a;
}

namespace {

class Generatore {
public:
    Generatore(const ArchivioEstr& archivio, unsigned seed) : m_archivio(archivio), m_rng(seed) {}

    int tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }

    QList<int> numeri(int quanti) {
        std::set<int> scelti;
        while (int(scelti.size()) < quanti)
            scelti.insert(tra(1, 90));
        QList<int> v(scelti.begin(), scelti.end());
        std::shuffle(v.begin(), v.end(), m_rng);
        return v;
    }

    PrevisioneDaSalvare previsione(int estrazione) {
        PrevisioneDaSalvare p;
        p.estrazione = estrazione;
        const QDate data = m_archivio.data(estrazione);
        p.giorno = data.day(), p.mese = data.month(), p.anno = data.year();
        if (tra(0, 1))
            p.telefono = {899, tra(0, 99), tra(0, 99)};
        p.ruote = numeri(tra(1, 3));
        for (int& w : p.ruote)
            w = (w - 1) % 11 + 1;
        if (tra(0, 9) == 0)
            p.ruote << 12;
        p.colpi = tra(1, 30);
        p.ambate = numeri(tra(1, 3));
        for (int i = tra(0, 3); i > 0; --i)
            p.ambiSecchi << numeri(2);
        for (int i = tra(0, 2); i > 0; --i)
            p.sortiSuperiori << numeri(tra(3, 6));
        return p;
    }

private:
    const ArchivioEstr& m_archivio;
    std::mt19937 m_rng;
};

} // namespace

QStringList scriviMetodiSintetici(const ArchivioEstr& archivio, const MetodiSintetici& o) {
    Generatore g(archivio, o.seed);
    const int ultima = archivio.conta();
    if (ultima < 2)
        return {}; // no draw left for the forecasts besides the chosen one
    QDir().mkpath(CartellaMetodi());
    const int metodi = std::max(o.metodi, 1);
    const int scelti = o.estrazione > 0 ? std::clamp(o.allaEstrazione, 0, metodi) : 0;
    const int passo = scelti > 0 ? metodi / scelti : 0;
    QStringList nomi;
    for (int m = 0; m < metodi; ++m) {
        // Methods 0, step, 2 step, ... each hold one forecast at the chosen draw, in a slot of their own.
        const bool conScelta = scelti > 0 && m % passo == 0 && m / passo < scelti;
        const int slotScelto = conScelta ? g.tra(1, RecordMetodo::Slot) : 0;
        RecordMetodo r;
        for (int k = 1; k <= RecordMetodo::Slot; ++k) {
            int estrazione = o.estrazione;
            while (k != slotScelto && estrazione == o.estrazione)
                estrazione = g.tra(1, ultima);
            // Only a forecast that the editor would file goes in; one it refuses (it would not read back as drawn)
            // is drawn again at the same draw, so that every slot is used.
            Esito<void> codificata = CodificaPrevisione(r, k, g.previsione(estrazione));
            for (int prove = 1; !codificata.ok() && prove < 1000; ++prove)
                codificata = CodificaPrevisione(r, k, g.previsione(estrazione));
            riuscito(codificata);
        }
        const QString nome = QStringLiteral("Metodo %1").arg(m + 1, 3, 10, QLatin1Char('0'));
        // Every benchmark runs the work it names: ten forecasts in every method, the chosen one among them.
        if (ContaPrevisioni(r) != RecordMetodo::Slot)
            riuscito(Fallimento{QStringLiteral("Il metodo sintetico %1 non ha dieci previsioni.").arg(nome)});
        riuscito(ScriviMetodo(nome, r));
        nomi << nome;
    }
    return nomi;
}
