// The scan windows under test: the main frame open over a program folder with a small archive and three methods,
// and helpers to act while a scan yields.
#pragma once

#include "forecasts/finestre/FinestraScansione.h"
#include "platform/finestre/StampaReport.h"
#include "skin/xpcmdbutton.h"
#include "tests/forecasts/SupportoMetodi.h"
#include "tests/support/ConCornice.h"
#include "tests/support/StampaQt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

class ConScansioni : public ConCornice {
protected:
    static constexpr int L = 1010; // draws in the archive

    void SetUp() override {
        ConCornice::SetUp();
        StampaSeam::suPdf(QString());
    }
    void TearDown() override {
        StampaSeam::suPdf(QString());
        ConCornice::TearDown();
    }

    // Metodo 1: one forecast in play. Metodo 2: a winner at L - 1 (Ro), a winner at L (Fi), one in play (Ge).
    // Metodo 3: one forecast settled long ago.
    void preparaDati() {
        ArchivioEstr archivio = archivioProva(L);
        auto inGioco1 = previsione(L - 1, {Ba}, 3);
        inGioco1.ambate = {5};
        auto vintaRo = previsione(L - 3, {Ro}, 10);
        vintaRo.ambate = {7};
        esce(archivio, L - 1, Ro, {7});
        auto vintaFi = previsione(L - 2, {Fi}, 5);
        vintaFi.ambate = {8};
        esce(archivio, L, Fi, {8});
        auto inGioco2 = previsione(L - 2, {Ge}, 4);
        inGioco2.ambate = {9};
        auto chiusa = previsione(900, {Ba}, 5);
        chiusa.ambate = {1};
        salvaMetodo("Metodo 1", {inGioco1});
        salvaMetodo("Metodo 2", {vintaRo, vintaFi, inGioco2});
        salvaMetodo("Metodo 3", {chiusa});
        ASSERT_TRUE(archivio.scrivi().ok());
    }

    // Opens the window through its "&Utility" item and counts the scans that end from then on.
    template <class T> T* apri(const char* voce) {
        frame->findChild<QAction*>(voce)->trigger();
        T* w = frame->figlio<T>();
        if (w)
            QObject::connect(w, &FinestraScansione::scansioneFinita, w, [this] { ++scansioni; });
        return w;
    }

    // Runs the action at the next yield of a scan (or the next pass of the event loop).
    static void durante(std::function<void()> azione) { QTimer::singleShot(0, std::move(azione)); }

    // Lets the windows closed meanwhile go.
    static void eliminaChiuse() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <class T> static T* controllo(QWidget* w, const char* nome) { return w->findChild<T*>(nome); }
    static void clic(QWidget* w, const char* nome) {
        QTest::mouseClick(controllo<QWidget>(w, nome), Qt::LeftButton, {},
                          QPoint(4, controllo<QWidget>(w, nome)->height() / 2));
    }
    static QString visto(QWidget* w) { return controllo<QPlainTextEdit>(w, "RichTextBox1")->toPlainText(); }

    QByteArray report(const char* nome) const { return leggi(nome); }

    int scansioni = 0;
};
