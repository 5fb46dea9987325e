// Test main of the windows: a QApplication (offscreen, or on an X server of the run's own when the test asks for one),
// message boxes answered by the seam and the built control libraries.
#include "platform/finestre/ControlHost.h"
#include "platform/finestre/Fonts.h"
#include "platform/finestre/MessageBox.h"
#include "tests/support/BusAtspi.h"
#include "tests/support/ServerX.h"

#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

namespace {
// Every test starts with no box recorded and no answer queued.
class SeamAzzerato : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { DialogSeam::azzera(); }
};

bool soloElenco(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv) {
    // The tests that read what the window system gets run on an X server started here, bare or with the openbox
    // window manager (VARNELLO_SERVER_X=openbox), on a screen of 1280 x 1024 or of the size VARNELLO_SCHERMO_X
    // gives ("800x600"); listing them needs none. The tests that read what a screen reader gets run there too, with
    // a session bus of their own.
    const bool atspi = qEnvironmentVariableIsSet("VARNELLO_BUS_ATSPI");
    const QString schermo = qEnvironmentVariable("VARNELLO_SCHERMO_X", QStringLiteral("1280x1024"));
    if ((atspi || qEnvironmentVariableIsSet("VARNELLO_SERVER_X")) && !soloElenco(argc, argv) &&
        ServerX::avvia(qgetenv("VARNELLO_SERVER_X") == "openbox", schermo)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        // A private server has no desktop session: the session bus of whoever runs the tests stays out of it (a
        // failed attempt to reach it also leaves memory behind in libdbus, which the sanitizer build reports).
        if (!atspi || !BusAtspi::avvia())
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // Set before the QApplication so that test discovery works without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int esito = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("VarnelloTest"));
        installaSostituzioniFont();                                // the windows see the same fonts as in the program
        setTitoloProgramma(QStringLiteral("Quorvane Previsioni")); // as the program sets it at start-up
        DialogSeam::attiva(true);
        ControlHost::setCartelleControlli({QStringLiteral(VARNELLO_CONTROLS_DIR)});
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new SeamAzzerato);
        esito = RUN_ALL_TESTS();
    }
    // After the application has left them.
    BusAtspi::ferma();
    ServerX::ferma();
    return esito;
}
