#include "ChannelHost.h"

#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <set>

namespace {

const QString kCaption = QStringLiteral("LinkManager");

// A number read as the C library's wide-text conversion does: leading blanks, a sign,
// then the leading digits; 0 when there are none.
int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = qMin<qint64>(value * 10 + (text[i].unicode() - '0'), qint64(1) << 31);
    return int(negative ? -value : value);
}

} // namespace

ChannelHost::~ChannelHost()
{
    Unload();
}

QString ChannelHost::ListFile()
{
    const QString name = CMemoryImpl::GetValue2(QStringLiteral("File"), QStringLiteral("ChannelPlugIn"), QString());
    return name.isEmpty() ? QStringLiteral("BasicChannel.dll") : name;
}

QList<ChannelHost::Entry> ChannelHost::ReadList()
{
    QList<Entry> entries;
    CXmlParser parser;
    if (!parser.Open(ListFile(), 1)) {
        CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_WARNING);
        CLog::Log("The channel plug-in list %s cannot be read: %s", ListFile(), parser.GetError());
        return entries;
    }
    for (const CXmlNode& group : parser.GetRoot().GetChildNodes()) {
        if (!group.IsElement())
            continue;
        for (const CXmlNode& item : group.GetChildNodes()) {
            if (!item.IsElement())
                continue;
            Entry entry;
            for (const auto& [name, value] : item.GetAttributes()) {
                if (name == QLatin1String("ProgID")) {
                    entry.progId = value;
                } else if (name == QLatin1String("Channel")) {
                    entry.channel = leadingNumber(value);
                } else if (name == QLatin1String("ModuleDLL")) {
                    entry.moduleName = value;
                    entry.hasModule = true;
                }
            }
            entries.append(entry);
        }
    }
    return entries;
}

HMODULE ChannelHost::ModuleFor(const QString& moduleName)
{
    if (HMODULE known = m_modules.value(moduleName))
        return known;
    QString error;
    HMODULE module = LoadLibrary(CMemoryImpl::GetBinDir() + QLatin1Char('\\') + moduleName, 0, &error);
    if (!module) {
        CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_ERROR);
        CLog::Log("%s", error);
        MessageBox(HWND(0), QStringLiteral("Can not load Channel PlugIn : %1").arg(moduleName), kCaption);
        return nullptr;
    }
    m_modules.insert(moduleName, module);
    return module;
}

void ChannelHost::Load(HWND host, const std::function<void(const QString&)>& loaded)
{
    for (const Entry& entry : ReadList()) {
        HMODULE module = entry.hasModule ? ModuleFor(entry.moduleName) : nullptr;
        if (!module)
            continue;
        auto create = reinterpret_cast<CreatePlugInFunction>(GetProcAddress(module, "CreatePlugIn"));
        if (!create) {
            MessageBox(HWND(0), QStringLiteral("Channel PlugIn Has no CreatePlugIn Function"), kCaption);
            continue;
        }
        IChannelPlugIn* plugIn = create(reinterpret_cast<LPCWSTR>(entry.progId.utf16()));
        if (!plugIn) {
            MessageBox(HWND(0), QStringLiteral("Can not load Channel PlugIn : %1").arg(entry.progId), kCaption);
            continue;
        }
        m_made.push_back({plugIn, module});
        m_channels[entry.channel] = plugIn;
        plugIn->Create(host, entry.channel);
        if (loaded)
            loaded(entry.progId);
    }
}

void ChannelHost::Destroy(IChannelPlugIn* plugIn)
{
    for (auto it = m_made.begin(); it != m_made.end(); ++it) {
        if (it->plugIn != plugIn)
            continue;
        const HMODULE module = it->module;
        m_made.erase(it);
        auto destroy = reinterpret_cast<DestroyPlugInFunction>(GetProcAddress(module, "DestroyPlugIn"));
        if (destroy) {
            destroy(plugIn);
        } else {
            // Without its destroy export the object cannot go; its module must then stay.
            CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_ERROR);
            CLog::Log("Channel PlugIn module %s has no DestroyPlugIn function; it stays loaded.",
                      GetModuleFileName(module));
            m_made.push_back({nullptr, module});
        }
        return;
    }
}

void ChannelHost::Unload()
{
    if (m_made.empty() && m_modules.isEmpty())
        return;
    // In the order of the plug-in list as it reads now...
    for (const Entry& entry : ReadList()) {
        if (!entry.hasModule || !m_modules.contains(entry.moduleName))
            continue;
        auto it = m_channels.find(entry.channel);
        if (it == m_channels.end())
            continue;
        IChannelPlugIn* plugIn = it->second;
        m_channels.erase(it);
        Destroy(plugIn);
    }
    m_channels.clear();
    // ...then whatever the list no longer names or a later entry replaced.
    std::vector<IChannelPlugIn*> left;
    for (const Made& made : m_made) {
        if (made.plugIn)
            left.push_back(made.plugIn);
    }
    for (IChannelPlugIn* plugIn : left)
        Destroy(plugIn);

    std::set<HMODULE> keep;
    for (const Made& made : m_made)
        keep.insert(made.module);
    for (HMODULE module : std::as_const(m_modules)) {
        if (!keep.count(module))
            FreeLibrary(module);
    }
    m_modules.clear();
    m_made.clear();
}

IChannelPlugIn* ChannelHost::Find(int channel) const
{
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : it->second;
}

QList<IChannelPlugIn*> ChannelHost::All() const
{
    QList<IChannelPlugIn*> plugIns;
    for (const auto& entry : m_channels)
        plugIns.append(entry.second);
    return plugIns;
}
