// The notice label.
#include "platform/finestre/EtichettaAvviso.h"

#include "platform/finestre/Accessibilita.h"

EtichettaAvviso::EtichettaAvviso(const QString& testo, QWidget* parent) : QLabel(parent) {
    // Setting the text makes the label's view for the tools: the program's must be in place by then.
    Accessibilita::installa();
    setText(testo);
}
