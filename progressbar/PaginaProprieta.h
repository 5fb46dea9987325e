// A property page: it edits properties of the controls selected on a design surface.
#pragma once

#include "progressbar/ErroreBrivo.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BrivoProgressBar;

class PaginaProprieta : public QWidget {
    Q_OBJECT
public:
    PaginaProprieta(const QString& caption, int larghezzaTwips, int altezzaTwips, QWidget* parent = nullptr);

    // The design selection; setting it fills the page.
    void setSelectedControls(const QList<BrivoProgressBar*>& controlli);
    QList<BrivoProgressBar*> SelectedControls() const;

    // Set by any edit of a field; the design host offers Apply while a page is changed.
    bool Changed() const { return m_changed; }
    void setChanged(bool changed);

    virtual void PropertyPage_SelectionChanged() = 0;
    // Writes the fields to the selection; the first error stops it and is returned.
    virtual ErroreBrivo PropertyPage_ApplyChanges() = 0;

signals:
    void changedCambiato(bool changed);

private:
    QList<QPointer<BrivoProgressBar>> m_selezione;
    bool m_changed = false;
};
