#include "TestSupport.h"

#include "platform/Modules.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>

using platform_test::EnvGuard;

namespace {

using Answer = int (*)();

QString builtProbe()
{
    return QFileInfo(ProgramFolder() + QStringLiteral("/PlatformProbe.so")).canonicalFilePath();
}

class Modules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("BIN"))); }

    QTemporaryDir m_dir;
    EnvGuard m_root{"KAVRA_ROOT", m_dir.path()};
    // These tests watch modules unload, which a sanitizer run otherwise keeps mapped.
    EnvGuard m_unload{"KAVRA_KEEP_FREED_MODULES", QString()};
};

TEST_F(Modules, ConfiguredNamesFindTheBuiltModule)
{
    // The installation's Bin folder holds no probe: names with a folder fall back to the
    // program folder, whatever their case.
    const char* const names[] = {
        "PlatformProbe.dll", "platformprobe.DLL", "PlatformProbe", "PlatformProbe.so",
        "Bin\\PlatformProbe.dll", "Bin10\\platformprobe.dll", "bin/PLATFORMPROBE.dll",
    };
    for (const char* name : names)
        EXPECT_EQ(QFileInfo(ResolveModulePath(QString::fromLatin1(name))).canonicalFilePath(), builtProbe()) << name;

    // A module in the installation's Bin folder comes first.
    const QString installed = m_dir.filePath(QStringLiteral("BIN/PlatformProbe.so"));
    ASSERT_TRUE(QFile::copy(builtProbe(), installed));
    EXPECT_EQ(ResolveModulePath(QStringLiteral("Bin\\PlatformProbe.dll")), installed);
    EXPECT_EQ(QFileInfo(ResolveModulePath(QStringLiteral("PlatformProbe.dll"))).canonicalFilePath(), builtProbe());
    EXPECT_TRUE(ResolveModulePath(QStringLiteral("NoSuchModule.dll")).isEmpty());
}

TEST_F(Modules, EveryLoadIsCountedUntilItsOwnFree)
{
    // Two owners of one module, loaded under the same name and under another spelling:
    // freeing one leaves the module mapped and its exports reachable for the others.
    HMODULE first = LoadLibrary(QStringLiteral("PlatformProbe.dll"));
    HMODULE second = LoadLibrary(QStringLiteral("PlatformProbe.dll"));
    HMODULE third = LoadLibrary(QStringLiteral("Bin\\platformprobe.dll"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // One handle for the module, as on Windows: code that keeps a module by never freeing
    // its loads does not make a new handle each time.
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    const QByteArray path = QFile::encodeName(builtProbe());
    const auto mapped = [&path] {
        void* handle = dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };

    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(mapped());
    auto answer = reinterpret_cast<Answer>(GetProcAddress(second, "PlatformProbeAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_TRUE(mapped());
    EXPECT_NE(GetProcAddress(third, "PlatformProbeAnswer"), nullptr);
    EXPECT_TRUE(FreeLibrary(third));
    EXPECT_FALSE(mapped());
}

TEST_F(Modules, ExportsAreFoundByName)
{
    HMODULE module = LoadLibrary(QStringLiteral("PLATFORMPROBE.dll"));
    ASSERT_NE(module, nullptr);
    auto answer = reinterpret_cast<Answer>(GetProcAddress(module, "PlatformProbeAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);
    // The C library, which the probe links, exports malloc; the probe itself does not.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "malloc"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);
    EXPECT_EQ(QFileInfo(GetModuleFileName(module)).canonicalFilePath(), builtProbe());
    // Loaded without global binding, its symbols stay out of the global scope.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "PlatformProbeAnswer"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(Modules, GlobalBindingPublishesSymbols)
{
    HMODULE module = LoadLibrary(QStringLiteral("Bin\\PlatformProbeGlobal.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
    ASSERT_NE(module, nullptr);
    auto answer = reinterpret_cast<Answer>(dlsym(RTLD_DEFAULT, "PlatformProbeGlobalAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 43);
    FreeLibrary(module);
}

TEST_F(Modules, FailuresSayWhy)
{
    QString error;
    EXPECT_EQ(LoadLibrary(QStringLiteral("QuorixMissing.dll"), 0, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("QuorixMissing.dll"))) << error.toStdString();

    // A file that is not a module: the loader's own reason is passed on.
    QFile broken(m_dir.filePath(QStringLiteral("BIN/Broken.so")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not an ELF file");
    broken.close();
    EXPECT_EQ(LoadLibrary(QStringLiteral("Bin\\Broken.dll"), 0, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("Broken"))) << error.toStdString();
    EXPECT_GT(error.size(), QStringLiteral("Cannot load module Bin\\Broken.dll: ").size());
}

} // namespace
