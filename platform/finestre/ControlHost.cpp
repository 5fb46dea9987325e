// The control host: finds control libraries by their metadata, loads them and creates their controls.
#include "platform/finestre/ControlHost.h"

#include "platform/contratto/InterfacceControlli.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace {

struct Stato {
    QStringList cartelle;
    bool avvisato = false;
    // Loaded libraries stay loaded for the whole run: their controls live in the windows.
    QHash<QString, LibreriaControlli*> libreriePerClasse;
};

Stato& stato() {
    static Stato s;
    return s;
}

bool stessaClasse(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct FileLibreria {
    QString percorso;
    QJsonObject metadati; // the library's own part of the plugin metadata
};

// Every control library of the folders, read from its metadata without loading it. Files that look like
// libraries but carry no valid metadata are named in guasti.
QList<FileLibreria> librerie(QStringList* guasti) {
    QList<FileLibreria> out;
    for (const QString& cartella : ControlHost::cartelleControlli()) {
        const QFileInfoList files = QDir(cartella).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& f : files) {
            if (!QLibrary::isLibrary(f.fileName()))
                continue;
            const QJsonObject md = QPluginLoader(f.absoluteFilePath()).metaData();
            if (md.value(QStringLiteral("IID")).toString() != QLatin1String(LibreriaControlli_iid)) {
                if (guasti)
                    guasti->append(f.fileName());
                continue;
            }
            out.append({f.absoluteFilePath(), md.value(QStringLiteral("MetaData")).toObject()});
        }
    }
    return out;
}

bool offre(const FileLibreria& l, const QString& clsid) {
    for (const QJsonValue& c : l.metadati.value(QStringLiteral("Classes")).toArray())
        if (stessaClasse(c.toObject().value(QStringLiteral("Clsid")).toString(), clsid))
            return true;
    return false;
}

// The library's entry object; nullptr, with the reason in motivo, when it does not load or is not a control library.
LibreriaControlli* carica(const QString& percorso, QString* motivo) {
    // Owned by the application, so that it is freed at exit; deleting a loader never unloads its library.
    auto* loader = new QPluginLoader(percorso, QCoreApplication::instance());
    QObject* radice = loader->instance();
    if (!radice) {
        if (motivo)
            *motivo = QStringLiteral("la libreria non si carica (%1)").arg(loader->errorString());
        delete loader;
        return nullptr;
    }
    // A loaded loader is kept on purpose: unloading would pull the code out from under live controls.
    auto* libreria = qobject_cast<LibreriaControlli*>(radice);
    if (!libreria && motivo)
        *motivo = QStringLiteral("la libreria non sa creare controlli");
    return libreria;
}

// The entry object of the library that offers clsid, loading it the first time.
LibreriaControlli* libreriaPer(const QString& clsid, QString& motivo) {
    Stato& s = stato();
    const QString chiave = clsid.toUpper();
    if (LibreriaControlli* l = s.libreriePerClasse.value(chiave))
        return l;
    QStringList guasti;
    for (const FileLibreria& l : librerie(&guasti)) {
        if (!offre(l, clsid))
            continue;
        LibreriaControlli* libreria = carica(l.percorso, &motivo);
        if (libreria)
            s.libreriePerClasse.insert(chiave, libreria);
        return libreria;
    }
    motivo = guasti.isEmpty()
                 ? QStringLiteral("nessuna libreria nella cartella dei controlli lo offre")
                 : QStringLiteral("la libreria «%1» non è una libreria di controlli valida").arg(guasti.join(", "));
    return nullptr;
}

void avvisa(const QString& clsid, const QString& motivo, const QString& avviso) {
    Stato& s = stato();
    if (s.avvisato)
        return;
    s.avvisato = true;
    const QString testo = avviso.isEmpty() ? QStringLiteral("Il controllo %1 non è disponibile: %2.").arg(clsid, motivo)
                                           : avviso.arg(motivo);
    MsgBox(testo, vb::vbExclamation, QStringLiteral("Attenzione"));
}

} // namespace

QStringList ControlHost::cartelleControlli() {
    if (!stato().cartelle.isEmpty())
        return stato().cartelle;
    // Only the folder that travels with the program: a copy without it runs without its controls and says so,
    // rather than quietly loading a library from wherever the program was built.
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("controls"))};
}

void ControlHost::setCartelleControlli(const QStringList& cartelle) {
    stato().cartelle = cartelle;
}

void ControlHost::azzera() {
    Stato& s = stato();
    s.avvisato = false;
    s.libreriePerClasse.clear();
}

HostedControl ControlHost::crea(const QString& clsid, QWidget* parent, const QRect& twips,
                                const std::optional<PropertyBag>& sacco, const QString& nome, const QString& avviso) {
    QString motivo;
    QWidget* controllo = nullptr;
    if (LibreriaControlli* libreria = libreriaPer(clsid, motivo)) {
        controllo = libreria->CreaControllo(clsid, parent);
        if (!controllo)
            motivo = QStringLiteral("la libreria non ha creato il controllo");
    }
    if (!controllo) {
        avvisa(clsid, motivo, avviso);
        return HostedControl();
    }

    if (!nome.isEmpty())
        controllo->setObjectName(nome);
    auto* ospitato = qobject_cast<ControlloOspitato*>(controllo);
    if (sacco && ospitato) {
        QVariantMap valori;
        for (const QString& chiave : sacco->keys())
            valori.insert(chiave, sacco->ReadProperty(chiave));
        const ErroreControllo errore = ErroreControllo::daMappa(ospitato->ReadProperties(valori));
        // A stored value the control refuses leaves the rest at their defaults; the window goes on.
        if (errore.presente())
            qWarning("ControlHost: stored values of %s not all read: %s", qPrintable(nome),
                     qPrintable(errore.Description));
    }

    controllo->move(Twips::point(twips.left(), twips.top()));
    if (ospitato)
        ospitato->setDimensioniTwips(twips.width(), twips.height());
    else
        controllo->resize(Twips::size(twips.width(), twips.height()));
    controllo->show();
    return HostedControl(controllo);
}

PropertyBag ControlHost::leggiSacco(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return PropertyBag::fromJson(f.readAll());
}

QList<ControlHost::Classe> ControlHost::elencoClassi() {
    QList<Classe> out;
    for (const FileLibreria& l : librerie(nullptr)) {
        const LibreriaControlli* libreria = carica(l.percorso, nullptr);
        if (!libreria)
            continue;
        for (const QVariant& c : libreria->ClassiOfferte()) {
            const QVariantMap m = c.toMap();
            out.append({m.value(QStringLiteral("Clsid")).toString(), m.value(QStringLiteral("ProgId")).toString(),
                        m.value(QStringLiteral("Name")).toString(), l.percorso});
        }
    }
    return out;
}
