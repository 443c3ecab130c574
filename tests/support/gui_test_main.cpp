// main() of every test program: a QApplication (offscreen unless a display is
// asked for), so that widget, font and image tests can run, then all tests.
// A Qt warning, critical or fatal message fails the test that caused it.
// The user's configuration folder is a private one of the run, so that no
// test can read or change the user's settings.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the offscreen platform says about window calls it does not implement
// (raise, size hints, grabbing the keyboard ...).
bool IsOffscreenPlatformNote(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support "));
}

void FailOnQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || (type == QtWarningMsg && IsOffscreenPlatformNote(message)))
        return;
    const QByteArray text = message.toLocal8Bit();
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
        ADD_FAILURE() << "Qt warning: " << text.constData();
    else
        fprintf(stderr, "Qt warning outside a test: %s\n", text.constData());
    if (type == QtFatalMsg)
        abort();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The German locale that the locale tests switch to lives in the build tree.
    if (qEnvironmentVariableIsEmpty("LOCPATH"))
        qputenv("LOCPATH", CURVEX_TEST_LOCPATH);
    QTemporaryDir configFolder;
    if (!configFolder.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    QApplication app(argc, argv);
    qInstallMessageHandler(FailOnQtWarnings);
    return RUN_ALL_TESTS();
}
