// Property bag storage and its JSON form.
#include "platform/core/PropertyBag.h"

#include "platform/contratto/ValoreSalvato.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Decides whether a value equals the default and so must not be stored. An invalid variant matches
// only another invalid one. Numbers match across types, so 3 stored as int equals 3.0 read back
// from JSON.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Numbers compare by value whatever their stored type (a bag read from JSON holds doubles).
    bool na = false, nb = false;
    const double da = a.toDouble(&na);
    const double db = b.toDouble(&nb);
    // A text that parses as a number compares as text, so "3" and 3 differ.
    if (na && nb && a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString)
        return da == db;
    return a == b;
}
} // namespace

// The first entry with that name goes through ValoreSalvato::leggi against def; a missing name
// returns def as given.
QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& def) const {
    for (const auto& entry : m_values)
        if (entry.first == name)
            return ValoreSalvato::leggi(entry.second, def);
    return def;
}

// Updating an existing name keeps its place, so keys() and toJson() keep first-write order.
// Writing the default drops the entry instead.
void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& def) {
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values[i].first == name) {
            if (sameValue(value, def))
                m_values.removeAt(i);
            else
                m_values[i].second = value;
            return;
        }
    }
    // A default written for an absent name changes nothing.
    if (!sameValue(value, def))
        m_values.append({name, value});
}

bool PropertyBag::contains(const QString& name) const {
    for (const auto& entry : m_values)
        if (entry.first == name)
            return true;
    return false;
}

QStringList PropertyBag::keys() const {
    QStringList out;
    for (const auto& entry : m_values)
        out << entry.first;
    return out;
}

QByteArray PropertyBag::toJson() const {
    QJsonArray arr;
    for (const auto& entry : m_values) {
        QJsonObject o;
        o.insert(QStringLiteral("name"), entry.first);
        o.insert(QStringLiteral("value"), QJsonValue::fromVariant(entry.second));
        arr.append(o);
    }
    return QJsonDocument(arr).toJson(QJsonDocument::Compact);
}

// A parse error or a top level that is not an array gives an empty bag with ok false. Elements
// with no name, or that are not objects, are skipped.
PropertyBag PropertyBag::fromJson(const QByteArray& json, bool* ok) {
    PropertyBag bag;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    const bool good = err.error == QJsonParseError::NoError && doc.isArray();
    if (ok)
        *ok = good;
    if (!good)
        return bag;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        if (!name.isEmpty())
            bag.m_values.append({name, o.value(QStringLiteral("value")).toVariant()});
    }
    return bag;
}
