// An editable combo box whose typing only types: the method and forecast boxes of the windows.
#pragma once

#include <QComboBox>
#include <QRect>

// What the user types stays exactly as typed: no name is completed or re-cased from the list, none is added to the
// list, and neither Enter nor leaving the box picks the entry of that name or runs anything. An entry is chosen
// only by picking it from the list (the arrow keys included), which raises activated() as always.
class ComboModificabile : public QComboBox {
    Q_OBJECT
public:
    explicit ComboModificabile(QWidget* contenitore, const QString& nome = QString(), const QRect& posto = QRect());

    // The name a reader gives the box and its text: the focus sits in the text, which is read by this name too.
    void nomina(const QString& nomeLetto);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
