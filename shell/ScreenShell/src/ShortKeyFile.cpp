// The user's short keys: the file "UserHotKeys.xml" of the user's folder, read into the
// application's short-key table.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"

#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "platform/TextFile.h"

#include <QRegularExpression>

QString CMainFrame::SplitToken(QString& line, const QString& delimiter)
{
    const qsizetype at = delimiter.isEmpty() ? -1 : line.indexOf(delimiter);
    if (at < 0) {
        QString whole;
        whole.swap(line);
        return whole;
    }
    const QString token = line.left(at);
    line.remove(0, at + delimiter.size());
    return token;
}

QString CMainFrame::UserHotKeysPath()
{
    // The same per-user folder as the user's other files ("Guest" before a login), so that
    // a user id never names a path outside it.
    return CMemoryImpl::GetUserDataDir() + QLatin1Char('/') + CMemoryImpl::SafeFolderName(UserId())
        + QStringLiteral("/UserHotKeys.xml");
}

void CMainFrame::InitShortKeyTable()
{
    CHotKeyStore* table = g_pApplication ? g_pApplication->GetMenu3() : nullptr;
    CMenuStore* catalogue = g_pApplication ? g_pApplication->GetMenu() : nullptr;
    // The table learns the catalogue and the file, so that the short-key dialog writes the
    // file the frame reads.
    if (table && catalogue)
        table->Load(*catalogue, UserHotKeysPath());
}

void CMainFrame::LoadUserHotKeys()
{
    CHotKeyStore* table = g_pApplication ? g_pApplication->GetMenu3() : nullptr;
    CMenuStore* catalogue = g_pApplication ? g_pApplication->GetMenu() : nullptr;
    if (!table || !catalogue)
        return;
    QString text;
    // A Unicode text file: UTF-16 unless a byte-order mark says otherwise.
    if (!ReadTextFile(UserHotKeysPath(), &text, CP_UTF16LE))
        return;
    table->Clear();
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    for (QString line : text.split(lineBreak)) {
        if (!line.contains(QStringLiteral("Ctrl+")))
            continue;
        // "Ctrl+", the key, a tab, any caption, then the screen number in brackets.
        SplitToken(line, QStringLiteral("+"));
        const QString key = SplitToken(line, QStringLiteral("\t"));
        SplitToken(line, QStringLiteral("["));
        const QString screenNo = SplitToken(line, QStringLiteral("]"));
        if (key.isEmpty() || screenNo.isEmpty())
            continue;
        if (IMenuItemData* entry = catalogue->FindByScreenNo(screenNo))
            table->Add(key, entry);
    }
}
