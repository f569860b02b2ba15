#pragma once

#include "WireProtocol/IChannelPlugIn.h"
#include "platform/Modules.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <map>
#include <vector>

// The channel plug-ins of the LinkManager: the plug-in list, the modules it names (each
// loaded once) and the plug-ins by channel number.
class ChannelHost {
public:
    ChannelHost() = default;
    ~ChannelHost();
    ChannelHost(const ChannelHost&) = delete;
    ChannelHost& operator=(const ChannelHost&) = delete;

    // Loads every entry of the plug-in list in document order; each plug-in is created
    // under the host window and its ProgID handed to loaded().
    void Load(HWND host, const std::function<void(const QString& progId)>& loaded);
    // Destroys every plug-in through the module that made it and frees the modules.
    void Unload();

    // The plug-in registered under the number, or null.
    IChannelPlugIn* Find(int channel) const;
    // Every registered plug-in, by channel number.
    QList<IChannelPlugIn*> All() const;

    // The file of the plug-in list: Memory "File::ChannelPlugIn", else "BasicChannel.dll".
    static QString ListFile();

private:
    struct Entry {
        QString progId;
        int channel = 0;
        QString moduleName;
        bool hasModule = false;
    };
    struct Made {
        IChannelPlugIn* plugIn = nullptr;
        HMODULE module = nullptr;
    };

    // The entries of the plug-in list; empty when it cannot be opened.
    static QList<Entry> ReadList();
    HMODULE ModuleFor(const QString& moduleName);
    void Destroy(IChannelPlugIn* plugIn);

    QMap<QString, HMODULE> m_modules;
    std::map<int, IChannelPlugIn*> m_channels;
    // Every plug-in made, in order, with its module: a plug-in whose channel number a later
    // entry took is still destroyed before its module goes.
    std::vector<Made> m_made;
};
