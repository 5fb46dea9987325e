// The statistics result viewer: the winning and negative forecasts of the last run, or those still in play.
#pragma once

#include "platform/finestre/HostedControl.h"
#include "platform/finestre/MdiFrame.h"

class QPushButton;
class VisoreReport;

class frmMigliore : public ChildWindow {
    Q_OBJECT
public:
    // The viewer of Vincite.txt when ModoMigliore is true, of PrevGioco.txt when false: the statistics window says
    // which when it opens the viewer, and the viewer shows that report for its whole life.
    frmMigliore(MdiFrame* frame, bool ModoMigliore);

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
    const bool m_vincite;
};
