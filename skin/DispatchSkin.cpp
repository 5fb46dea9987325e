// Late-bound access to the skin controls' properties.
#include "skin/DispatchSkin.h"

#include "platform/contratto/ValoreSalvato.h"

#include <QMetaProperty>
#include <QObject>

namespace {
const VoceDispatch* voce(const QList<VoceDispatch>& tabella, qint32 dispId) {
    for (const VoceDispatch& v : tabella)
        if (v.dispId == dispId)
            return &v;
    return nullptr;
}
} // namespace

namespace DispatchSkin {

const QList<VoceEvento>& eventiPulsante() {
    static const QList<VoceEvento> eventi = {{9, "Click"},     {10, "KeyDown"},   {11, "KeyPress"},  {12, "KeyUp"},
                                             {13, "MouseOut"}, {14, "MouseDown"}, {15, "MouseMove"}, {16, "MouseUp"}};
    return eventi;
}

QVariant leggi(const QObject* o, const QList<VoceDispatch>& tabella, qint32 dispId) {
    const VoceDispatch* v = voce(tabella, dispId);
    return v ? o->property(v->proprieta) : QVariant();
}

bool scrivi(QObject* o, const QList<VoceDispatch>& tabella, qint32 dispId, const QVariant& valore) {
    const VoceDispatch* v = voce(tabella, dispId);
    if (!v)
        return false;
    const QMetaProperty p = o->metaObject()->property(o->metaObject()->indexOfProperty(v->proprieta));
    // A value of another kind (a text for a Boolean, say) is refused as a stored one is, not converted.
    QVariant convertito = valore;
    if (!p.isValid() || !ValoreSalvato::stessoGenere(valore, p.read(o)) || !convertito.convert(p.metaType()))
        return false;
    return p.write(o, convertito);
}

} // namespace DispatchSkin
