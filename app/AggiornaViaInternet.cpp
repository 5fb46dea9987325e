// The archive download from the frame's menu.
#include "app/AggiornaViaInternet.h"

#include "platform/finestre/MessageBox.h"

#include <QApplication>

// The busy pointer goes back before the box opens, so the box is not shown under it; only success
// or failure is shown, not the reason carried by esito.
void aggiornaViaInternet(QWidget* parent, int durataMassimaMs) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Esito<void> esito = Scaricamento::archivio(Scaricamento::ServerArchivio(), durataMassimaMs);
    QApplication::restoreOverrideCursor();
    MsgBox(esito.ok() ? QStringLiteral("Aggiornamento avvenuto")
                      : QStringLiteral("Errore: Non è possibile effettuare l'aggiornamento"),
           vb::vbOKOnly, QStringLiteral("Quorvane Previsioni"), parent);
}
