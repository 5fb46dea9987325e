// The one shape of the outcome of an operation that can fail: the value it produced, or the message that says why
// it failed.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// A failure on its way back to the caller, with its message; it converts to an Esito of any type.
struct Fallimento {
    QString messaggio;
};

// Either a success, holding the operation's value (none for Esito<void>), or a failure, holding the Italian
// message for the user: whole words, ready to be shown as they stand. The operations throw nothing and show
// nothing; the window that gets a failure decides whether and how to tell the user. A failure is a failure even
// when its message is empty; errore() is empty on success. valore() may be asked of a success only.
template <typename T> class [[nodiscard]] Esito {
public:
    Esito(T valore) : m_valore(std::move(valore)) {}
    // A success whose value is made in place, for a value too large to copy lightly (a method record).
    template <typename... A>
    explicit Esito(std::in_place_t, A&&... argomenti) : m_valore(std::in_place, std::forward<A>(argomenti)...) {}
    Esito(Fallimento f) : m_errore(std::move(f.messaggio)) {}

    bool ok() const { return m_valore.has_value(); }
    const QString& errore() const { return m_errore; }

    const T& valore() const& {
        Q_ASSERT(ok());
        return *m_valore;
    }
    T& valore() & {
        Q_ASSERT(ok());
        return *m_valore;
    }
    T&& valore() && {
        Q_ASSERT(ok());
        return std::move(*m_valore);
    }

private:
    std::optional<T> m_valore;
    QString m_errore;
};

template <> class [[nodiscard]] Esito<void> {
public:
    Esito() = default; // success
    Esito(Fallimento f) : m_ok(false), m_errore(std::move(f.messaggio)) {}

    bool ok() const { return m_ok; }
    const QString& errore() const { return m_errore; }

private:
    bool m_ok = true;
    QString m_errore;
};
