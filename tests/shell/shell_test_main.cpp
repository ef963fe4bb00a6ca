// Runs the shell's tests inside one QApplication, offscreen, with settings
// written under the build tree rather than the user's own.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings store follows XDG_CONFIG_HOME; point it into the build
    // tree also when the binary runs outside CTest.
    qputenv("XDG_CONFIG_HOME", MORVANE_SHELL_SETTINGS_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
