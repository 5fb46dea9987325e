// The program's control host: the progress bar created by class identifier from the built plugin, driven by
// name as the scans drive it, and a missing or broken library that leaves the windows working.
#include "platform/finestre/ControlHost.h"
#include "forecasts/finestre/BarraAvanzamento.h"
#include "platform/core/Twips.h"
#include "platform/finestre/MessageBox.h"
#include "progressbar/IdentitaBrivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

// Each test starts from a reset host and an empty dialog record, which the checks on
// DialogSeam::mostrati() and messaggi() depend on. TearDown points the host back at the build's
// controls folder, given by VARNELLO_CONTROLS_DIR, so a test that switches to an empty or broken
// folder does not carry that folder into the next test.
class ControlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlHost::azzera();
        DialogSeam::azzera();
    }
    void TearDown() override {
        ControlHost::setCartelleControlli({QStringLiteral(VARNELLO_CONTROLS_DIR)});
        ControlHost::azzera();
    }

    // The bar as the scan windows create it.
    HostedControl creaPrgbar(QWidget* finestra) {
        return BarraAvanzamento::crea(finestra, QRect(5040, 6120, 2415, 255));
    }

    // The default parent window for most tests; as a member it is destroyed after each test,
    // taking its child bars with it.
    QWidget finestra;
};

TEST_F(ControlHostTest, CreatesTheBarByClassIdentifierFromTheBuiltLibrary) {
    const HostedControl prgbar = creaPrgbar(&finestra);
    ASSERT_TRUE(prgbar.valido());
    // A successful creation must not raise any dialog.
    EXPECT_TRUE(DialogSeam::mostrati().isEmpty());
    QWidget* w = prgbar.widget();
    EXPECT_STREQ(w->metaObject()->className(), "BrivoProgressBar");
    EXPECT_EQ(w->objectName(), "prgbar");
    EXPECT_EQ(w->parentWidget(), &finestra);
    // Looking the widget up by "prgbar" checks that it is both parented to the window and carries
    // that object name.
    EXPECT_EQ(finestra.findChild<QWidget*>("prgbar"), w);
    EXPECT_EQ(w->geometry(), Twips::rect(5040, 6120, 2415, 255));
    EXPECT_TRUE(prgbar.Visible());

    // Case does not matter in a class identifier.
    EXPECT_TRUE(ControlHost::crea(Brivo::ClsidBrivoProgressBar.toLower(), &finestra, QRect(0, 0, 900, 255)).valido());
}

TEST_F(ControlHostTest, WithoutABagTheBarIsANewInstanceWithItsDesignValues) {
    const HostedControl nuova = ControlHost::crea(Brivo::ClsidBrivoProgressBar, &finestra, QRect(0, 0, 900, 255));
    EXPECT_EQ(nuova.leggi("ValueColor").toUInt(), 0x800000u);
    EXPECT_EQ(nuova.leggi("BorderStyle").toInt(), 1);
    // An empty bag is a saved instance that stored nothing: the text colour reads its default, yellow.
    const HostedControl salvata =
        ControlHost::crea(Brivo::ClsidBrivoProgressBar, &finestra, QRect(0, 0, 900, 255), PropertyBag());
    EXPECT_EQ(salvata.leggi("ValueColor").toUInt(), 0xFFFFu);
}

TEST_F(ControlHostTest, TheWindowsInstancesLoadTheStoredValues) {
    const HostedControl prgbar = creaPrgbar(&finestra);
    ASSERT_TRUE(prgbar.valido());
    EXPECT_EQ(prgbar.leggi("BarColor").toUInt(), 0xFFu);
    EXPECT_EQ(prgbar.leggi("ValueColor").toUInt(), 0x800000u);
    EXPECT_EQ(prgbar.leggi("BorderStyle").toInt(), 0);
    const QFont f = prgbar.leggi("ValueFont").value<QFont>();
    EXPECT_EQ(f.family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
    EXPECT_FALSE(f.bold());
    // Everything else keeps its default.
    EXPECT_EQ(prgbar.leggi("Max").toInt(), 100);
    EXPECT_EQ(prgbar.leggi("Value").toInt(), 0);
    EXPECT_EQ(prgbar.leggi("BarStyle").toInt(), 0);
    EXPECT_EQ(prgbar.leggi("BackColor").toUInt(), 0x8000000Fu);
    EXPECT_TRUE(prgbar.leggi("Enabled").toBool());
    EXPECT_TRUE(prgbar.leggi("ValueVisible").toBool());
}

TEST_F(ControlHostTest, DrivenAsAScanDrivesIt) {
    HostedControl prgbar = creaPrgbar(&finestra);
    ASSERT_TRUE(prgbar.valido());
    // The bar is hidden through setVisible and shown again through imposta, so both routes must
    // reach the same property. An ErroreControllo whose presente() is false means the write
    // succeeded.
    prgbar.setVisible(false);
    EXPECT_FALSE(prgbar.leggi("Visible").toBool());
    EXPECT_FALSE(prgbar.imposta("Visible", true).presente());
    EXPECT_TRUE(prgbar.Visible());

    EXPECT_FALSE(prgbar.imposta("Value", 0).presente());
    EXPECT_FALSE(prgbar.imposta("Max", 3).presente());
    // Each pass mirrors a scan step: read Value, add one, write it back. With Max 3, three passes
    // take Value from 0 to 3.
    for (int passo = 1; passo <= 3; ++passo)
        EXPECT_FALSE(prgbar.imposta("Value", prgbar.leggi("Value").toInt() + 1).presente());
    EXPECT_EQ(prgbar.leggi("Value").toInt(), 3);

    // One step too many: error 100 comes back as a value and the window goes on.
    const ErroreControllo e = prgbar.imposta("Value", prgbar.leggi("Value").toInt() + 1);
    EXPECT_EQ(e.Number, 100);
    EXPECT_EQ(e.Source, "Value");
    EXPECT_EQ(e.Description, "Property Value ust be minor than Property Max.");
    EXPECT_EQ(prgbar.leggi("Value").toInt(), 4);

    // A scan that finds no method files: Max 0, then Value 0 by the next scan.
    EXPECT_FALSE(prgbar.imposta("Max", 0).presente());
    EXPECT_FALSE(prgbar.imposta("Value", 0).presente());
    // Writing a property the bar does not have returns 438.
    EXPECT_EQ(prgbar.imposta("Nome", 1).Number, 438);
}

TEST_F(ControlHostTest, TheHandleOutlivesItsWindowHarmlessly) {
    auto* altra = new QWidget;
    HostedControl prgbar = creaPrgbar(altra);
    ASSERT_TRUE(prgbar.valido());
    // Deleting the parent destroys the bar while the handle is still alive. From then on, imposta
    // returns 91, leggi returns an invalid QVariant and setVisible has no effect.
    delete altra;
    EXPECT_FALSE(prgbar.valido());
    EXPECT_EQ(prgbar.imposta("Value", 1).Number, 91);
    EXPECT_FALSE(prgbar.leggi("Value").isValid());
    prgbar.setVisible(true);
    EXPECT_FALSE(prgbar.Visible());
}

TEST_F(ControlHostTest, AMissingLibraryLeavesTheWindowWithoutABarAndSaysSoOnce) {
    QTemporaryDir vuota;
    ControlHost::setCartelleControlli({vuota.path()});
    HostedControl prgbar = creaPrgbar(&finestra);
    HostedControl altra = creaPrgbar(&finestra);
    EXPECT_FALSE(prgbar.valido());
    EXPECT_FALSE(altra.valido());
    // A failed creation adds no placeholder widget to the window.
    EXPECT_TRUE(finestra.findChildren<QWidget*>().isEmpty());
    // The scan's calls go through without effect.
    EXPECT_EQ(prgbar.imposta("Max", 3).Number, 91);
    // The invalid QVariant converts to 0, so the scan's "Value + 1" arithmetic still yields 1
    // without crashing.
    EXPECT_EQ(prgbar.leggi("Value").toInt() + 1, 1);
    prgbar.setVisible(true);

    ASSERT_EQ(DialogSeam::mostrati().size(), 1);
    const DialogSeam::Mostrato m = DialogSeam::mostrati().first();
    EXPECT_EQ(m.titolo, "Attenzione");
    EXPECT_EQ(m.stile, vb::vbExclamation);
    EXPECT_EQ(m.prompt, "La barra di avanzamento (BrivoProgressBar) non è disponibile: nessuna libreria nella "
                        "cartella dei controlli lo offre.\nLe elaborazioni funzionano ugualmente, senza barra.");
}

TEST_F(ControlHostTest, TheProgramLooksOnlyInTheControlsFolderNextToItself) {
    // Without the tests' hook: this executable has no controls folder beside it, and the build folder that
    // holds the library is not a place the program knows.
    ControlHost::setCartelleControlli({});
    // The only default location is a "controls" folder beside the test executable. The assertion
    // requires that folder to be absent, so nothing can be found there.
    const QString propria = QDir(QCoreApplication::applicationDirPath()).filePath("controls");
    ASSERT_FALSE(QFileInfo::exists(propria));
    // After an empty list is set, the host reports that single default path.
    EXPECT_EQ(ControlHost::cartelleControlli().join(" | ").toStdString(), propria.toStdString());
    EXPECT_TRUE(ControlHost::elencoClassi().isEmpty());
    EXPECT_FALSE(creaPrgbar(&finestra).valido());
    // The failed lookup produces one message saying no library in the controls folder offers the
    // class.
    ASSERT_EQ(DialogSeam::messaggi().size(), 1);
    EXPECT_TRUE(DialogSeam::messaggi().first().contains("nessuna libreria nella cartella dei controlli lo offre"));
}

TEST_F(ControlHostTest, ABrokenLibraryIsNamedInTheMessage) {
    QTemporaryDir cartella;
    // A file with the library's expected name, filled with 4096 bytes that do not form a loadable
    // library. The message must name this file.
    QFile guasta(QDir(cartella.path()).filePath("BrivoProgressBar.so"));
    ASSERT_TRUE(guasta.open(QIODevice::WriteOnly));
    guasta.write(QByteArray(4096, '\x7f'));
    guasta.close();
    ControlHost::setCartelleControlli({cartella.path()});
    EXPECT_FALSE(creaPrgbar(&finestra).valido());
    ASSERT_EQ(DialogSeam::messaggi().size(), 1);
    EXPECT_TRUE(DialogSeam::messaggi().first().contains("«BrivoProgressBar.so» non è una libreria di controlli valida"))
        << DialogSeam::messaggi().first().toStdString();
}

TEST_F(ControlHostTest, ListsTheClassesTheLibraryRegisters) {
    // Exactly one class is registered, and the library path recorded for it ends in
    // controls/BrivoProgressBar.so.
    const QList<ControlHost::Classe> classi = ControlHost::elencoClassi();
    ASSERT_EQ(classi.size(), 1);
    EXPECT_EQ(classi.first().clsid, Brivo::ClsidBrivoProgressBar);
    EXPECT_EQ(classi.first().progId, "BrivoProgressBar1_1.BrivoProgressBar");
    EXPECT_EQ(classi.first().nome, "BrivoProgressBar");
    EXPECT_TRUE(classi.first().libreria.endsWith("/controls/BrivoProgressBar.so"));
}

TEST_F(ControlHostTest, TheLibraryCarriesItsIdentities) {
    const QList<ControlHost::Classe> classi = ControlHost::elencoClassi();
    ASSERT_FALSE(classi.isEmpty());
    // Reads the JSON the library embeds through QPluginLoader, taking the custom object under Qt's
    // "MetaData" key.
    const QJsonObject md = QPluginLoader(classi.first().libreria).metaData().value("MetaData").toObject();
    const QJsonObject tlb = md.value("TypeLibrary").toObject();
    EXPECT_EQ(tlb.value("Name").toString(), "BrivoProgressBar1_1");
    EXPECT_EQ(tlb.value("Guid").toString(), "{FF53BD52-54E8-11D3-9F15-D2C6EBD3C56D}");
    EXPECT_EQ(tlb.value("Version").toString(), "1.0");
    EXPECT_EQ(tlb.value("Lcid").toString(), "0x409");
    EXPECT_EQ(md.value("Version").toString(), "1.10");
    const QJsonObject classe = md.value("Classes").toArray().first().toObject();
    EXPECT_EQ(classe.value("DefaultInterface").toObject().value("Iid").toString(),
              "{FF53BD4B-54E8-11D3-9F15-D2C6EBD3C56D}");
    EXPECT_EQ(classe.value("DefaultEvents").toObject().value("Iid").toString(),
              "{FF53BD4D-54E8-11D3-9F15-D2C6EBD3C56D}");
    QStringList pagine;
    for (const QJsonValue& p : classe.value("PropertyPages").toArray())
        pagine << p.toString();
    // QStringList equality compares order as well, so the property pages must appear in exactly
    // this sequence.
    EXPECT_EQ(pagine, (QStringList{"Properties", "StandardFont", "StandardColor", "INFO"}));
}
