// The side toolbar's file: the user's own copy, made from the default when it is missing
// or cannot be read, and its "CUSTOM", "MORE" and "SYSTEM" lists.
#include "ScreenShell/SideToolbar.h"

#include "ShellLog.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

const char* const kSideToolbarLog = "SideToolbar";
constexpr int kSideToolbarLogLevel = 4;

QString SideFileValue(const char* key)
{
    return CMemoryImpl::GetValue2(QStringLiteral("File"), QString::fromLatin1(key)).trimmed();
}

// A file that is there but could not be read is kept beside itself before the default
// replaces it, so that the user's buttons are not lost for good.
bool KeepUnreadableSideFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString kept = path + QStringLiteral(".bak");
    QFile::remove(kept);
    if (QFile::rename(path, kept))
        return true;
    ShellLogFrom(kSideToolbarLog, __LINE__, kSideToolbarLogLevel, "Failed to copy %s to %s.", path, kept);
    return false;
}

} // namespace

QString CSideToolbar::ConfigPath()
{
    QString path = SideFileValue("ToolbarConfig");
    if (path.isEmpty())
        return {};
    const QString user = CMemoryImpl::SafeFolderName(CMemoryImpl::GetValue2(QStringLiteral("Login"),
                                                                             QStringLiteral("USERID")));
    path.replace(QLatin1String("[UserId]"), user, Qt::CaseInsensitive);
    return ResolvePath(path);
}

QString CSideToolbar::DefaultConfigPath()
{
    const QString path = SideFileValue("ToolbarConfigDefault");
    return path.isEmpty() ? QString() : ResolvePath(path);
}

bool CSideToolbar::OpenConfig(CXmlParser& parser)
{
    const QString path = ConfigPath();
    if (!path.isEmpty() && parser.Open(path))
        return true;

    const QString defaultPath = DefaultConfigPath();
    if (defaultPath.isEmpty()) {
        ShellLogFrom(kSideToolbarLog, __LINE__, kSideToolbarLogLevel,
                     "%s Toolbar ConfigKey is not defined in File Config Section", "ToolbarConfigDefault");
    } else if (path.isEmpty()) {
        ShellLogFrom(kSideToolbarLog, __LINE__, kSideToolbarLogLevel,
                     "%s Toolbar ConfigKey is not defined in File Config Section", "ToolbarConfig");
    } else if (KeepUnreadableSideFile(path)) {
        CMemoryImpl::MakeSavePath(path);
        if (!CopyFileAtomically(defaultPath, path))
            ShellLogFrom(kSideToolbarLog, __LINE__, kSideToolbarLogLevel, "Failed to copy %s to %s.", defaultPath,
                         path);
    }
    if (!path.isEmpty() && parser.Open(path))
        return true;
    ShellLogFrom(kSideToolbarLog, __LINE__, kSideToolbarLogLevel,
                 "Unable to open '%s'. Failed to proceed with toolbar setting.", path);
    return false;
}

int CSideToolbar::LoadConfig()
{
    ClearItems();
    CXmlParser parser;
    if (OpenConfig(parser)) {
        for (const CXmlNode& child : parser.GetRoot().GetChildNodes()) {
            if (!child.IsElement())
                continue;
            const QString name = child.GetNodeName();
            if (name == u"CUSTOM") {
                ReadItems(child, m_arrUserItems);
            } else if (name == u"MORE") {
                const CRect kept = m_more.rect;
                m_more = _tag_Toolbar_cfg();
                ReadItem(child, m_more);
                m_more.rect = kept;
            } else if (name == u"SYSTEM") {
                ReadItems(child, m_arrSystemItems);
            }
        }
    }
    RecalcLayout(m_nLastWidth, m_nLastHeight);
    update();
    return 0;
}

void CSideToolbar::ReadItems(const CXmlNode& list, QList<_tag_Toolbar_cfg*>& items)
{
    qDeleteAll(items);
    items.clear();
    for (const CXmlNode& node : list.GetChildNodes()) {
        // Texts and comments carry no attributes and give no button.
        if (!node.IsElement() || node.GetAttributes().isEmpty())
            continue;
        auto* item = new _tag_Toolbar_cfg;
        ReadItem(node, *item);
        items.append(item);
    }
}

void CSideToolbar::ReadItem(const CXmlNode& node, _tag_Toolbar_cfg& item)
{
    item.name.clear();
    item.show = 0;
    item.image.clear();
    item.help.clear();
    item.trid.clear();
    item.state = 0;
    for (const auto& [key, value] : node.GetAttributes()) {
        const auto is = [&attribute = key](const char* name) { return attribute.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("NAME")) {
            item.name = value;
        } else if (is("SHOW")) {
            item.show = value.startsWith(QLatin1Char('1')) ? 1 : 0;
        } else if (is("IMG")) {
            item.image = value;
        } else if (is("RESID")) {
            item.resId = value.trimmed().toInt();
            if (item.resId != -1)
                item.bitmap.FromID(item.resId);
        } else if (is("HELP")) {
            item.help = value;
        } else if (is("TRID")) {
            item.trid = value;
        } else if (is("TYPE")) {
            item.type = value;
        }
    }
}

void CSideToolbar::ClearItems()
{
    m_pHotItem = nullptr;
    qDeleteAll(m_arrUserItems);
    m_arrUserItems.clear();
    qDeleteAll(m_arrSystemItems);
    m_arrSystemItems.clear();
}
