// A label that tells the user the outcome of an operation in place of its result (a search that found nothing).
#pragma once

#include <QLabel>

// Assistive tools read it as a notification, and announce it each time it comes into view.
class EtichettaAvviso : public QLabel {
    Q_OBJECT
public:
    EtichettaAvviso(const QString& testo, QWidget* parent);
};
