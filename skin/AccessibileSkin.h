// What assistive tools see of a skin control: its role, its name (the caption unless the window gives one), its
// checked state where it has one, and a press action that clicks it once the tool has had its answer.
#pragma once

#include <QAccessibleWidget>

class ControlloSkin;

class AccessibileSkin : public QAccessibleWidget {
public:
    explicit AccessibileSkin(ControlloSkin* controllo);

    // Puts the factory for the skin controls in place (once).
    static void installa();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& azione) override;
    QStringList keyBindingsForAction(const QString& azione) const override;
    // The caption label is part of the face, not a child of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    ControlloSkin* controllo() const;
};
