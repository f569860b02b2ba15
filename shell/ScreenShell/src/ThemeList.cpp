// The theme lists of the application object: the four built-in themes, then the themes the
// logged-in user made ("resourceU_<digit>_<name>.xml" files in the user's own folder).
#include "ScreenShell/ScreenShellApp.h"

#include "ShellLog.h"

#include "Memory/MemoryImpl.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct BuiltInTheme {
    const char* folder;
    const char* name;
    const char* resource;
};

constexpr BuiltInTheme kBuiltInThemes[] = {
    {"Theme", "Black", "Resource0"},
    {"Theme1", "Gray", "Resource1"},
    {"Theme2", "Brown", "Resource2"},
    {"Theme3", "Green", "Resource3"},
};

// "resourceU_" is followed by the digit of the base theme, one separator character and the
// display name.
constexpr int kBaseDigitAt = 10;
constexpr int kDisplayNameAt = 12;
// User themes may borrow the pictures of the first three built-in themes.
constexpr int kBaseThemes = 3;

} // namespace

void CScreenShellApp::LoadThemeList()
{
    m_arrThemeFolders.clear();
    m_arrThemeNames.clear();
    m_arrThemeResources.clear();
    for (const BuiltInTheme& theme : kBuiltInThemes) {
        m_arrThemeFolders.append(QString::fromLatin1(theme.folder));
        m_arrThemeNames.append(QString::fromLatin1(theme.name));
        m_arrThemeResources.append(QString::fromLatin1(theme.resource));
    }

    const QString userId =
        CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"), QString()).trimmed();
    if (userId.isEmpty())
        return;
    // The user's own folder below the user-data folder (the id made a safe folder name).
    const QDir userFolder(CMemoryImpl::GetPrivateUserDataDir());
    const QFileInfoList files = userFolder.entryInfoList({QStringLiteral("resourceU_*.xml")}, QDir::Files,
                                                         QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty())
        return;

    // The theme files name their document type; the user's folder gets its own copy, and
    // one the user already has is kept.
    const QString dtd = userFolder.filePath(QStringLiteral("resource.dtd"));
    if (!QFileInfo::exists(dtd))
        CopyFileAtomically(CMemoryImpl::GetDataDir() + QStringLiteral("/I18N/vi/resource.dtd"), dtd);

    for (const QFileInfo& file : files) {
        const QString title = file.completeBaseName();
        const QChar digit = title.size() > kBaseDigitAt ? title.at(kBaseDigitAt) : QChar();
        const int base = digit.unicode() - u'0';
        if (base < 0 || base >= kBaseThemes) {
            // The lists stay parallel: a theme without base pictures is left out.
            ShellLog(__LINE__, CLog::LOG_WARNING, "The theme file %s names no base theme; it is not listed.",
                     file.fileName());
            continue;
        }
        m_arrThemeFolders.append(m_arrThemeFolders.at(base));
        m_arrThemeNames.append(title.mid(kDisplayNameAt));
        m_arrThemeResources.append(title);
    }
}
