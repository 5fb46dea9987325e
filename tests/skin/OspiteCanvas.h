// A window that wears the skin, as a program's window would: no system frame, the skin over its whole client
// area, its other controls over the skin.
#pragma once

#include "skin/xp_canvas.h"

#include <QEvent>
#include <QWidget>

class OspiteCanvas : public QWidget {
public:
    // `formaDaSola`: the window shapes itself (make_trans) after every change of size or state.
    explicit OspiteCanvas(bool formaDaSola = false, QWidget* parent = nullptr)
        : QWidget(parent, Qt::FramelessWindowHint), m_formaDaSola(formaDaSola) {
        canvas = new xp_canvas(this);
        canvas->setObjectName(QStringLiteral("xp_canvas1"));
        canvas->InitProperties();
    }

    xp_canvas* canvas = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        canvas->setGeometry(rect());
        if (m_formaDaSola)
            canvas->make_trans(this);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (m_formaDaSola && e->type() == QEvent::WindowStateChange)
            canvas->make_trans(this);
    }

private:
    bool m_formaDaSola;
};
