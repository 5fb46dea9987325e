// The dispatch interface of the skin controls: the identity of each property and method and the index under which a
// host receives each event, with late-bound access to the properties and methods by identity.
#pragma once

#include <QList>
#include <QVariant>
#include <optional>

class QObject;

struct VoceDispatch {
    qint32 dispId;
    const char* proprieta; // the Qt property it reaches
};

struct VoceEvento {
    int indice;
    const char* evento;             // the signal raised
    std::optional<qint32> dispId{}; // its dispatch identity, for a control whose events carry one
};

struct VoceMetodo {
    qint32 dispId;
    const char* firma; // the invokable method it reaches, with its parameter types: "make_trans(QWidget*)"
};

namespace DispatchSkin {

// The platform's standard identities.
inline constexpr qint32 BackColor = -501;
inline constexpr qint32 Font = -512;
inline constexpr qint32 ForeColor = -513;
inline constexpr qint32 Enabled = -514;
inline constexpr qint32 Caption = -518;

// The eight events of the push button, which the option button and the check box raise under the same indexes
// (the first nine indexes of every control are the host's own).
const QList<VoceEvento>& eventiPulsante();

// The value of the property with that identity; an invalid QVariant for an identity the table does not hold.
QVariant leggi(const QObject* o, const QList<VoceDispatch>& tabella, qint32 dispId);
// Sets the property with that identity as the host's code would; false for an identity the table does not hold or
// a value of another kind than the property's (ValoreSalvato), which leaves the property as it was.
bool scrivi(QObject* o, const QList<VoceDispatch>& tabella, qint32 dispId, const QVariant& valore);
// Calls the method with that identity with the arguments given, each of its parameter's type (a widget may come as
// any QObject pointer that is one); false, calling nothing, for an identity the table does not hold, another number
// of arguments or an argument of another type.
bool chiama(QObject* o, const QList<VoceMetodo>& tabella, qint32 dispId, const QVariantList& argomenti);

} // namespace DispatchSkin
