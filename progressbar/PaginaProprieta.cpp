// A property page: selection and changed flag.
#include "progressbar/PaginaProprieta.h"

#include "progressbar/BrivoProgressBar.h"
#include "progressbar/ConversioniBrivo.h"

PaginaProprieta::PaginaProprieta(const QString& caption, int larghezzaTwips, int altezzaTwips, QWidget* parent)
    : QWidget(parent) {
    setWindowTitle(caption);
    setFixedSize(ConversioniBrivo::pixel(larghezzaTwips), ConversioniBrivo::pixel(altezzaTwips));
}

// Each control is stored as a QPointer, so one deleted later becomes a null entry rather than a
// dangling pointer; the subclass refill runs only once the whole list is stored.
void PaginaProprieta::setSelectedControls(const QList<BrivoProgressBar*>& controlli) {
    m_selezione.clear();
    for (BrivoProgressBar* c : controlli)
        m_selezione.append(c);
    PropertyPage_SelectionChanged();
}

// Null entries are dropped, so callers see only controls still alive; an empty result means no
// selection or every selected control is gone.
QList<BrivoProgressBar*> PaginaProprieta::SelectedControls() const {
    QList<BrivoProgressBar*> out;
    for (const auto& c : m_selezione)
        if (c)
            out.append(c);
    return out;
}

void PaginaProprieta::setChanged(bool changed) {
    // Equal values return early, so changedCambiato fires only on a real transition: ten edits in
    // a row emit it once.
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedCambiato(changed);
}
