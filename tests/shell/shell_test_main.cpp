// Runs the shell's tests inside one QApplication, offscreen, with settings
// written under the build tree rather than the user's own: a folder of this
// process's own, since CTest runs several test processes at once and each
// clears the settings it depends on.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString settings =
        QStringLiteral(MORVANE_SHELL_SETTINGS_DIR "/process-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(settings);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings));

    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    QDir(settings).removeRecursively();
    return status;
}
