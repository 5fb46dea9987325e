// Test main: an offscreen QApplication, message boxes answered by the seam and the built control libraries.
#include "ControlHost.h"
#include "Fonts.h"
#include "MessageBox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Set before the QApplication so that test discovery works without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VarnelloTest"));
    installaSostituzioniFont(); // the windows see the same fonts as in the program
    DialogSeam::attiva(true);
    ControlHost::setCartelleControlli({QStringLiteral(VARNELLO_CONTROLS_DIR)});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
