// The statistics result viewer: the winning and negative forecasts of the last run, or those still in play.
#pragma once

#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MdiFrame.h"

class QPushButton;
class VisoreReport;

class frmMigliore : public ChildWindow {
    Q_OBJECT
public:
    // Which report the viewer shows when it loads: Vincite.txt (true) or PrevGioco.txt (false). The statistics
    // window sets it before it opens the viewer.
    static inline bool ModoMigliore = false;

    explicit frmMigliore(MdiFrame* frame);

    void Form_Load() override;
    // Each time the viewer becomes the active child window: the report is read again.
    void Form_Activate() override;
    void Command1_Click();

    // The report file this viewer shows.
    QString report() const;

private:
    QPushButton* Command1 = nullptr;
    VisoreReport* RichTextBox1 = nullptr;
    HostedControl m_prgbar;
    bool m_vincite = false;
};
