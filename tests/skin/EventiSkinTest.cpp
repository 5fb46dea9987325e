// The events of every skin control as a host receives them: each under its index, and with its dispatch identity
// where the control's events carry one (the window skin's do; the other controls' are known by index alone).
#include "skin/xp_canvas.h"
#include "skin/xpcheckbox.h"
#include "skin/xpcmdbutton.h"
#include "skin/xpgroupbox.h"
#include "skin/xphelp.h"
#include "skin/xpradiobutton.h"
#include "skin/xptopbuttons.h"
#include "tests/skin/RegistroSkin.h"
#include "tests/support/StampaQt.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// "index event" lines, each followed by the event's identity where it has one.
QStringList eventiConIdentita(const QList<VoceEvento>& tabella) {
    QStringList righe;
    for (const VoceEvento& v : tabella) {
        QString riga = QStringLiteral("%1 %2").arg(v.indice).arg(QLatin1String(v.evento));
        if (v.dispId)
            riga += QStringLiteral(" %1").arg(*v.dispId);
        righe << riga;
    }
    return righe;
}

struct Caso {
    const char* classe;
    // The control's event lines, and the events of its table that it has no signal for.
    std::function<std::pair<QStringList, QStringList>(QWidget* host)> eventi;
    QStringList attesi;
};

template <typename T> Caso caso(const char* classe, QStringList attesi) {
    return {classe,
            [](QWidget* host) {
                const T* c = new T(host);
                return std::pair{eventiConIdentita(c->tabellaEventi()), eventiMancanti(c)};
            },
            std::move(attesi)};
}

} // namespace

TEST(EventiSkinTest, EachEventUnderItsIndexAndWithTheIdentityItsControlGivesIt) {
    const QStringList pulsante = {"9 Click",     "10 KeyDown",   "11 KeyPress",  "12 KeyUp",
                                  "13 MouseOut", "14 MouseDown", "15 MouseMove", "16 MouseUp"};
    const QStringList immagine = {"9 Click", "10 MouseOut", "11 MouseDown", "12 MouseMove", "13 MouseUp"};
    const Caso casi[] = {
        caso<xpcmdbutton>("xpcmdbutton", pulsante),
        caso<xpradiobutton>("xpradiobutton", pulsante),
        caso<xpcheckbox>("xpcheckbox", pulsante),
        caso<xphelp>("xphelp", immagine),
        caso<xptopbuttons>("xptopbuttons", immagine),
        caso<xpgroupbox>("xpgroupbox", {"9 Click", "10 DblClick", "11 MouseDown", "12 MouseMove", "13 MouseUp"}),
        caso<xp_canvas>("xp_canvas",
                        {"9 Click -600", "10 DblClick -601", "11 Resize 1", "12 KeyDown -602", "13 KeyPress -603",
                         "14 KeyUp -604", "15 MouseDown -605", "16 MouseMove -606", "17 MouseUp -607"}),
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.classe);
        QWidget host;
        const auto [eventi, mancanti] = k.eventi(&host);
        EXPECT_EQ(eventi, k.attesi);
        EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(',').toStdString();
    }
}
