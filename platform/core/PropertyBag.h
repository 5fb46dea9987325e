// Named, ordered property values that controls persist, with defaults that are never stored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class PropertyBag {
public:
    // The stored value; def when the key is missing or its value is null or of another kind than def (a text where a
    // number or a Boolean belongs, say). Without a def the stored value comes back as it is.
    QVariant ReadProperty(const QString& name, const QVariant& def = {}) const;
    // Stores value under name; a value equal to def removes the key instead, so defaults are never stored.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& def = {});

    bool contains(const QString& name) const;
    QStringList keys() const; // in the order they were first written
    bool isEmpty() const { return m_values.isEmpty(); }
    void clear() { m_values.clear(); }

    // JSON text: an array of {"name": ..., "value": ...} objects, in write order.
    QByteArray toJson() const;
    static PropertyBag fromJson(const QByteArray& json, bool* ok = nullptr);

    bool operator==(const PropertyBag& other) const { return m_values == other.m_values; }

private:
    QList<QPair<QString, QVariant>> m_values;
};
