// A form's environment files as a user, an editor or another version left them: the input
// is loaded into a group of a form's environment store (with a main value for references
// to resolve) and saved. Checked: a file that does not load leaves no group; a file that
// loads (a root without elements gives no group, and an empty file) is saved as a complete file (mark and declaration first), which loads again and
// saves to the same bytes. Seeds: files that CLocalImpl::SaveGroupFile wrote for the
// EnvironmentStore tests' stores (entities, a long value, tabs and line ends, Korean names,
// an empty group), one with references and comments, a UTF-8 one with another root, and a
// cut one.
#include "FormFuzzSupport.h"

#include "FormContainers/LocalImpl.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

#include <QDir>

namespace {

const QString kGroup = QStringLiteral("Fuzz");
const QByteArray kHead = QByteArray("\xFF\xFE<\0?\0x\0m\0l\0", 12);

// A temporary installation whose user-data folder takes the saved files.
TestInstall& install()
{
    static TestInstall& made = [] () -> TestInstall& {
        FuzzApplication();
        TestInstall& folder = FuzzInstall();
        FUZZ_CHECK(QDir().mkpath(folder.path(QStringLiteral("UserData"))));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"),
                              folder.path(QStringLiteral("UserData")));
        // Nothing to log to; the records of every name left out would only cost time.
        CLog::SetLoggingLevel(0);
        return folder;
    }();
    return made;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads the file (below the installation) into a new store and gives the bytes it saves;
// empty when it does not load.
QByteArray loadAndSave(const QString& file, const QString& savedName)
{
    CLocalImpl store;
    store.SetLocalValue(QStringLiteral("Dir::Base"), QStringLiteral("C:\\Data"));
    if (!store.LoadGroupFile(kGroup, file)) {
        FUZZ_CHECK(!store.FindGroup(kGroup));
        return {};
    }
    FUZZ_CHECK(store.SaveGroupFile(kGroup, savedName) == 1);
    const QByteArray saved = readFile(install().path(QStringLiteral("UserData/") + savedName));
    FUZZ_CHECK(saved.startsWith(kHead));
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_CHECK(install().writeFile(QStringLiteral("Data/input.xml"), FuzzBytes(data, size)));
    const QByteArray first = loadAndSave(QStringLiteral("Data/input.xml"), QStringLiteral("first.xml"));
    if (first.isEmpty())
        return 0;
    const QByteArray second = loadAndSave(QStringLiteral("UserData/first.xml"), QStringLiteral("second.xml"));
    FUZZ_CHECK(second == first);
    return 0;
}
