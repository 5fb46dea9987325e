// Late-bound access to the skin controls' properties and methods.
#include "skin/DispatchSkin.h"

#include "platform/contratto/ValoreSalvato.h"

#include <QMetaProperty>
#include <QObject>
#include <array>

namespace {
template <typename Voce> const Voce* voce(const QList<Voce>& tabella, qint32 dispId) {
    for (const Voce& v : tabella)
        if (v.dispId == dispId)
            return &v;
    return nullptr;
}

// Whether an argument can be handed to a parameter of type `tipo`, converted to it in place: one of that very type,
// or a pointer to an object of a class the parameter's type is (a window given as a plain QObject).
bool adatta(QVariant& argomento, QMetaType tipo) {
    if (argomento.metaType() == tipo)
        return true;
    const auto oggetto = [](QMetaType t) { return bool(t.flags() & QMetaType::PointerToQObject); };
    return oggetto(argomento.metaType()) && oggetto(tipo) && argomento.convert(tipo);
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

bool chiama(QObject* o, const QList<VoceMetodo>& tabella, qint32 dispId, const QVariantList& argomenti) {
    const VoceMetodo* v = voce(tabella, dispId);
    if (!v)
        return false;
    const QMetaMethod m = o->metaObject()->method(o->metaObject()->indexOfMethod(v->firma));
    std::array<QGenericArgument, 10> a{};
    if (!m.isValid() || m.parameterCount() != argomenti.size() || argomenti.size() > qsizetype(a.size()))
        return false;
    QVariantList valori = argomenti; // converted in place; the arguments point into it during the call
    for (int i = 0; i < valori.size(); ++i) {
        if (!adatta(valori[i], m.parameterMetaType(i)))
            return false;
        a[i] = QGenericArgument(m.parameterMetaType(i).name(), valori[i].constData());
    }
    return m.invoke(o, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
}

} // namespace DispatchSkin
