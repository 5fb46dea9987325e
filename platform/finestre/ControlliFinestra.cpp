// Common controls of the child windows.
#include "platform/finestre/ControlliFinestra.h"

#include "platform/core/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace ControlliFinestra {

QFont carattere(qreal punti, bool grassetto) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

void impostaFont(QWidget* finestra) {
    finestra->setFont(carattere(8.25));
}

QLabel* etichetta(QWidget* contenitore, const QString& nome, const QString& testo, const QRect& posto) {
    auto* l = new QLabel(testo, contenitore);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(posto);
    return l;
}

// Copies the container's font as it is now and sets it on the label, so a later change to the
// container's font no longer reaches this label; 12 points replaces the container's size.
QLabel* etichetta(QWidget* contenitore, const QString& nome, const QString& testo, const QRect& posto, bool grande) {
    auto* l = new QLabel(testo, contenitore);
    l->setObjectName(nome);
    QFont f = contenitore->font();
    f.setBold(true);
    if (grande)
        f.setPointSize(12);
    l->setFont(f);
    l->setGeometry(posto);
    return l;
}

// The hint label goes into the field's parent, beside the field rather than inside it, and the
// same text becomes the field's accessible description.
QLabel* suggerimento(QWidget* campo, const QString& nome, const QString& testo, const QRect& posto) {
    campo->setAccessibleDescription(testo);
    return etichetta(campo->parentWidget(), nome, testo, posto);
}

QGroupBox* cornice(QWidget* contenitore, const QString& nome, const QString& caption, const QRect& posto) {
    auto* f = new QGroupBox(caption, contenitore);
    f->setObjectName(nome);
    f->setGeometry(posto);
    return f;
}

QLineEdit* casella(QWidget* contenitore, const QString& nome, const QRect& posto) {
    auto* t = new QLineEdit(contenitore);
    t->setObjectName(nome);
    t->setGeometry(posto);
    return t;
}

// Links each control to the one after it, pair by pair: {a, b, c} sets a→b, then b→c. A list of
// zero or one control sets nothing.
void ordineTab(std::initializer_list<QWidget*> controlli) {
    QWidget* prima = nullptr;
    for (QWidget* c : controlli) {
        if (prima)
            QWidget::setTabOrder(prima, c);
        prima = c;
    }
}

} // namespace ControlliFinestra
