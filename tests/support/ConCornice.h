// A test with the main frame open and active, its windows registered, over a throw-away program folder.
#pragma once

#include "app/Finestre.h"
#include "app/frmPrincipale.h"
#include "tests/support/CartellaTemporanea.h"

#include <QApplication>
#include <QTest>
#include <memory>

class ConCornice : public CartellaTemporanea {
protected:
    void SetUp() override {
        CartellaTemporanea::SetUp();
        registraFinestre();
        frame = std::make_unique<frmPrincipale>();
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override {
        frame.reset();
        CartellaTemporanea::TearDown();
    }

    std::unique_ptr<frmPrincipale> frame;
};
