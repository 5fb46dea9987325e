// Keys of the skin controls: KeyDown and KeyPress as a key goes down, and KeyUp once per held key, with the
// keyboard's auto-repeat left out.
#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

class QKeyEvent;

// X reports each auto-repeat of a held key as a release and a press with one and the same timestamp, and Qt marks
// as repeats only the pairs whose press it has already read when the release arrives. So a release that carries
// a time is held back until the next key event, or a moment without one, shows whether a repeat's press follows.
class TastoTenuto : public QObject {
    Q_OBJECT
public:
    // How long a release waits for the press of its repeat, which X sends with it.
    static constexpr int Attesa = 20; // ms

    explicit TastoTenuto(QObject* parent = nullptr);

    // A key went up. A marked repeat goes no further; a release without a time (a synthetic one) goes on at once.
    void rilasciato(const QKeyEvent* e);
    // A key went down: a held-back release of the same key at the same instant was a repeat and is dropped; any
    // other held-back release goes on first, so that the events keep their order.
    void premuto(const QKeyEvent* e);
    // A key went down on the control: premuto, then the control's KeyDown and, for a character, its KeyPress, in
    // the codes the controls' events carry. A handler may delete the control (and this with it) meanwhile.
    void giu(const QKeyEvent* e);
    // Passes a held-back release on now (the focus is leaving).
    void rilascia();

signals:
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(int tasto, Qt::KeyboardModifiers modificatori);

private:
    struct Rilascio {
        int tasto;
        Qt::KeyboardModifiers modificatori;
        quint64 istante;
    };
    std::optional<Rilascio> m_inAttesa;
    QTimer m_attesa;
};
