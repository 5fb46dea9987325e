// The spinner: two arrows that step a value within its range and show it in the text box attached to it.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Value() const { return m_value; }
    // Takes the value into Min..Max. When it changes, the attached text box shows it first, then Change follows.
    void setValue(int v);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    // The range; the value is brought into it (without a Change).
    void setRange(int min, int max);
    int Increment() const { return m_increment; }
    void setIncrement(int passo);

    // The text box that always shows the value; the up and down keys in it step the value too.
    QLineEdit* BuddyControl() const;
    void setBuddyControl(QLineEdit* buddy);

    // One step up or down, as a click on an arrow; at the end of the range nothing happens.
    void su() { setValue(m_value + m_increment); }
    void giu() { setValue(m_value - m_increment); }

    QToolButton* frecciaSu() const { return m_su; }
    QToolButton* frecciaGiu() const { return m_giu; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostraNelBuddy();

    QToolButton* m_su;
    QToolButton* m_giu;
    // Held as a QObject: the text box passes through the filter while it is being destroyed, when it is no
    // longer a QLineEdit and a QPointer<QLineEdit> would cast it to one.
    QPointer<QObject> m_buddy;
    int m_value = 0;
    int m_min = 0;
    int m_max = 10;
    int m_increment = 1;
};
