// The about box.
#pragma once

#include "platform/finestre/MdiFrame.h"

class QLabel;

// A child window of the frame whose only content is its title label.
class frmInfo : public ChildWindow {
    Q_OBJECT
public:
    explicit frmInfo(MdiFrame* frame);
    void Form_Load() override;

private:
    QLabel* m_titolo = nullptr;
};
