// The dispatch interface of the skin controls: the identity of each property and the index under which a host
// receives each event, with late-bound access to the properties by identity.
#pragma once

#include <QList>
#include <QVariant>

class QObject;

struct VoceDispatch {
    qint32 dispId;
    const char* proprieta; // the Qt property it reaches
};

struct VoceEvento {
    int indice;
    const char* evento; // the signal raised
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

} // namespace DispatchSkin
