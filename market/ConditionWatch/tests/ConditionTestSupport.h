#pragma once

#include "ConditionWatch/ConditionDataLink.h"
#include "ConditionWatch/ConditionTypes.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "CommonKit/PacketData.h"
#include "FakeApplication.h"
#include "PackCodec/CCompressImpl.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <memory>

// Stands in for the manager's data-hub window: keeps what the manager asked for and
// answers the TR code or real type of the delivery a test makes.
class FakeConditionLink : public IConditionDataLink {
public:
    int DoRequest(const QString& trCode, const QByteArray& body) override
    {
        requests.append({trCode, body});
        return 1;
    }
    void DoRegister(const QString& type, const QString& code) override { registered.append(type + '.' + code); }
    void DoUnRegister(const QString& type, const QString& code) override { released.append(type + '.' + code); }
    void DoUnRegisterAll() override { ++releasedAll; }
    QString GetReceiveRQTrCode() override { return trCode; }
    QString GetReceiveRTTrCode() override { return realType; }

    QList<QPair<QString, QByteArray>> requests;
    QStringList registered;
    QStringList released;
    int releasedAll = 0;
    QString trCode;
    QString realType;
};

// An application object whose file packing is the application's: the content and one zero
// byte, packed by the compression service.
class PackingApplication : public FakeApplication {
public:
    ICompress* GetCompress() override { return &compress; }
    BOOL EncryptFile2(const QString& path) override;
    CCompressImpl compress;
};

// A window that records the condition events and quotes it is sent.
class ListWindow : public IWindowProc {
public:
    ListWindow();
    ~ListWindow();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND hwnd() const { return m_hWnd; }

    QStringList events; // "ADDROW 00001", "REMOVEROWS 00001,00002", "QUOTE 005930"

private:
    QObject m_owner;
    HWND m_hWnd = 0;
};

// A manager on a fake link, its window under a parent widget, the condition file in a
// temporary folder (none unless a path is given).
struct ManagerFixture {
    explicit ManagerFixture(const QString& dictPath = {}, IApplication* app = nullptr);
    ~ManagerFixture();

    // Adds a condition from its dictionary text (sendRequest and newId 1).
    bool add(const QString& dict) { return manager->AddDictString(dict, 1, 1); }
    // Delivers a snapshot response or a real-time record.
    void respond(const QString& tr, const QByteArray& bytes);
    void push(const QString& type, const QByteArray& bytes);

    QWidget parent;
    FakeConditionLink link;
    std::unique_ptr<ConditionWatchManager> manager;
};

// Snapshot records as the server sends them: big-endian, a text as its word length and
// bytes, a price as its sign byte and a long (stock) or float bits (futures, index).
namespace conditiontest {
void addText(CPacketData& p, const QByteArray& text);
void addPrice(CPacketData& p, int sign, LONG value);
void addFloatPrice(CPacketData& p, int sign, float value);
void addFloat(CPacketData& p, float value);
QByteArray bytesOf(const CPacketData& p);
// One stock record of TR 100012 with this last price, change, rate, volume, bid and offer.
void addStockRecord(CPacketData& p, const QByteArray& code, int sign, LONG price, LONG change, float rate,
                    LONG volume, LONG bid, LONG offer);
void addFuturesRecord(CPacketData& p, const QByteArray& code, int sign, float price, float bid, float offer);
// A 160-byte real-time trade record (real type 17) with this code, last price and volume.
QByteArray stockTrade(const QByteArray& code, int sign, LONG last, ULONG volume);
} // namespace conditiontest
