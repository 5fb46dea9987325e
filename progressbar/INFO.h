// The about page: what the control is and its version.
#pragma once

#include "progressbar/PaginaProprieta.h"

class INFO : public PaginaProprieta {
    Q_OBJECT
public:
    explicit INFO(QWidget* parent = nullptr);

    // Nothing to fill or write: the page only informs.
    void PropertyPage_SelectionChanged() override {}
    ErroreBrivo PropertyPage_ApplyChanges() override { return {}; }
};
