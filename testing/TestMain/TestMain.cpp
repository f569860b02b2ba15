#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows, handle blocks and shared memory of a test never meet those of another
    // test or of a running terminal; helper processes inherit the folder.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/kavra-test-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("KAVRA_RUNTIME_DIR") && runtime.isValid())
        qputenv("KAVRA_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Qt's runtime folder too, where a test machine has none (Qt warns in every program).
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The user's settings and registry too: tests run side by side, one process each, and
    // a key one test writes must not be read or overwritten by another, nor reach the
    // settings of the developer running them.
    if (runtime.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(runtime.path() + QStringLiteral("/config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(runtime.path() + QStringLiteral("/cache")));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
