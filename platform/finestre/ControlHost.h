// Creates controls from the libraries in the program's controls folder, by class identifier.
#pragma once

#include "platform/core/PropertyBag.h"
#include "platform/finestre/HostedControl.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class ControlHost {
public:
    // Creates the control of class clsid inside parent at the rectangle (left, top, width, height in twips),
    // named nome. With a bag the control is a saved instance and reads its stored values from it (a missing
    // key reads as the property's default); without one it is a new instance with its design values. When no library
    // offers the class or the library does not load, the window goes on without the control: the answer is an empty
    // handle and a message says so, once per run. avviso is that message, with %1 for the reason; without one the
    // message names the class identifier.
    static HostedControl crea(const QString& clsid, QWidget* parent, const QRect& twips,
                              const std::optional<PropertyBag>& sacco = std::nullopt, const QString& nome = QString(),
                              const QString& avviso = QString());

    // A stored property bag (a resource or a file); empty when it cannot be read.
    static PropertyBag leggiSacco(const QString& percorso);

    struct Classe {
        QString clsid;
        QString progId;
        QString nome;
        QString libreria;
    };
    // The classes that the libraries of the controls folders offer.
    static QList<Classe> elencoClassi();

    // Where the libraries are looked for: "controls" next to the executable, and nowhere else.
    static QStringList cartelleControlli();
    // For tests and benchmarks, which run outside the program's folder: the folders to look in instead (an empty
    // list goes back to the program's own).
    static void setCartelleControlli(const QStringList& cartelle);
    // For tests: a fresh start (libraries looked up again, message not yet shown); the folders stay as set.
    static void azzera();
};
