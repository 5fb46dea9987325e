// The scans' and the statistics run's windows with nothing behind them, for running the engines alone (the fuzz
// tests, the benchmarks): the progress bar's value is kept, the stop flag is never set by anyone, the yield returns
// at once.
#pragma once

#include "forecasts/core/FormScansione.h"
#include "forecasts/core/FormStatistica.h"

class ScansioneSenzaFinestra : public FormScansione {
public:
    int prgbarValue() const override { return m_value; }
    void setPrgbarValue(int v) override { m_value = v; }
    void setPrgbarMax(int) override {}
    bool cedi() override { return true; }
    void setLblPrevVisible(bool) override {}
    void setRichTextBox1Visible(bool) override {}
    void setBtnStampaEnabled(bool) override {}

private:
    int m_value = 0;
};

class StatisticaSenzaFinestra : public FormStatistica {
public:
    void setPrgbarValue(int) override {}
    void setPrgbarMax(int) override {}
    void setPrgbarVisible(bool) override {}
    void setBtnStopEnabled(bool) override {}
    void setBtnElaboraEnabled(bool) override {}
    void setBtnCancellaEnabled(bool) override {}
    bool Interrompi() const override { return m_interrompi; }
    void setInterrompi(bool v) override { m_interrompi = v; }
    void cedi() override {}

private:
    bool m_interrompi = false;
};
