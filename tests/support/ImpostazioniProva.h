// A throw-away configuration folder for a test: XDG_CONFIG_HOME points at it while the object lives, so that a
// settings file the test leaves there, where earlier versions of the program read theirs, is never the user's.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

class ImpostazioniProva {
public:
    ImpostazioniProva() : m_prima(qgetenv("XDG_CONFIG_HOME")), m_cera(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    }
    ~ImpostazioniProva() {
        if (m_cera)
            qputenv("XDG_CONFIG_HOME", m_prima);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ImpostazioniProva(const ImpostazioniProva&) = delete;
    ImpostazioniProva& operator=(const ImpostazioniProva&) = delete;

    bool valida() const { return m_dir.isValid(); }
    // Where earlier versions read their settings.
    QString file() const { return m_dir.path() + QStringLiteral("/Varnello/Varnello.conf"); }
    // Writes the settings file with these exact contents (replacing what was there); false if it cannot.
    bool scrivi(const QByteArray& testo) const {
        QDir().mkpath(m_dir.path() + QStringLiteral("/Varnello"));
        QFile f(file());
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(testo) == testo.size();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_prima;
    bool m_cera;
};
