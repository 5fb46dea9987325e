// A throw-away program folder for a test, with helpers to place fixture files in it.
#pragma once

#include "app/archivio/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class CartellaTemporanea : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        Globals::setCartellaProgramma(m_dir.path());
    }
    void TearDown() override { Globals::setCartellaProgramma(QString()); }

    QString percorso(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    void scrivi(const QString& name, const QByteArray& data) const {
        QDir().mkpath(QFileInfo(percorso(name)).path());
        QFile f(percorso(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }
    QByteArray leggi(const QString& name) const {
        QFile f(percorso(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An archive that is there but cannot be read, even by root: a link to the process's own memory, whose first
    // page is never mapped, so that every read of it fails. The windows then say so with this message.
    void archivioIlleggibile() const {
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), percorso(QStringLiteral("archivion71.dat"))));
    }
    static QString MsgArchivioIlleggibile() {
        return QStringLiteral(
            "Impossibile leggere l'archivio archivion71.dat: errore di lettura o scrittura sul disco.");
    }
    // Copies a fixture from tests/data into the program folder.
    void copiaDati(const QString& fixture, const QString& name) const { scrivi(name, leggiDati(fixture)); }
    static QByteArray leggiDati(const QString& fixture) {
        QFile f(QStringLiteral(VARNELLO_TEST_DATA) + QLatin1Char('/') + fixture);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};
