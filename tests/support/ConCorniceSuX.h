// A test with the main frame shown on the run's own X server (tests/support/ServerX.h), over a throw-away program
// folder: the set-up shared by the tests of what the window system, a window manager or a screen reader gets.
#pragma once

#include "app/Finestre.h"
#include "app/frmPrincipale.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/BusAtspi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ServerX.h"

#include <QAccessible>
#include <QTest>
#include <memory>

class ConCorniceSuX : public CartellaTemporanea {
protected:
    // What the test needs beside the bare X server.
    enum class Serve {
        Server,   // the server alone: the frame is shown, but nothing gives it the focus
        Gestore,  // the openbox window manager on it, which places the frame and makes it active
        BusAtspi, // the accessibility bus, which Qt must have reached before the frame is made
    };
    explicit ConCorniceSuX(Serve serve = Serve::Server) : m_serve(serve) {}

    // Skips, saying why, where the run lacks what the test needs; otherwise prepares the application as the program
    // starts and shows the frame. Boxes are answered by the seam until the test turns it off.
    void SetUp() override {
        CartellaTemporanea::SetUp();
        if (m_serve == Serve::Gestore && !ServerX::conOpenbox())
            GTEST_SKIP() << "nessun gestore di finestre: " << ServerX::motivo().toStdString();
        if (!ServerX::attivo())
            GTEST_SKIP() << "nessun server X: " << ServerX::motivo().toStdString();
        // Qt passes what it has to tell on to the bus only once it has reached the accessibility bus.
        if (m_serve == Serve::BusAtspi && !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            GTEST_SKIP() << "il bus di accessibilità non risponde: " << BusAtspi::motivo().toStdString();
        preparaApplicazione();
        frame = std::make_unique<frmPrincipale>();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        if (m_serve == Serve::Gestore) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
    }
    void TearDown() override {
        frame.reset();
        DialogSeam::attiva(true);
        CartellaTemporanea::TearDown();
    }
    // Whether the fixture's SetUp has left the test to run.
    bool pronto() const { return !IsSkipped() && !HasFatalFailure(); }

    std::unique_ptr<frmPrincipale> frame;

private:
    Serve m_serve;
};
