// main() of every test program: a QApplication (offscreen unless a display is
// asked for), so that widget, font and image tests can run, then all tests.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The German locale that the locale tests switch to lives in the build tree.
    if (qEnvironmentVariableIsEmpty("LOCPATH"))
        qputenv("LOCPATH", CURVEX_TEST_LOCPATH);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
