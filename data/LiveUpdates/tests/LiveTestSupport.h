#pragma once

#include "FakeScript.h"
#include "LiveUpdates/RealSubscriber.h"
#include "LiveUpdates/RealTickSource.h"
#include "QuorixNetDataSource/ParserQuorixNet.h"
#include "TestInstall.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A stand-in LinkManager window, found by the title the manager looks for (Memory
// "Application::LinkManager") while it lives; it keeps every copy-data sent to it.
class FakeLinkManager {
public:
    struct Packet {
        WPARAM sender = 0;
        ULONG_PTR kind = 0;
        QByteArray bytes;
    };
    // A registration packet's body: 3 register or 4 release, the type byte, the keys.
    struct Registration {
        int flag = 0;
        int type = 0;
        QStringList keys;
    };

    explicit FakeLinkManager(const QString& title = QStringLiteral("LM_live_updates_test"));
    ~FakeLinkManager();
    FakeLinkManager(const FakeLinkManager&) = delete;
    FakeLinkManager& operator=(const FakeLinkManager&) = delete;

    HWND hwnd() const { return m_window.GetSafeHwnd(); }
    // The senders of LCD_REG_REAL, in order.
    QList<WPARAM> RealRegistrations() const;
    // The registration packets that reached it, in order, decoded.
    QList<Registration> Registrations() const;
    QList<Packet> packets;

private:
    CMessageWindow m_window;
};

// Memory "Application::LinkManager" names a title for the test's life.
class LinkManagerTitle {
public:
    explicit LinkManagerTitle(const QString& title = QStringLiteral("LM_live_updates_test"));
    ~LinkManagerTitle();

private:
    QString m_previous;
};

// A tick source the test drives by hand: Fire(n) runs n ticks on the test's thread.
class ManualTicks : public IRealTickSource {
public:
    UINT Start(UINT periodMs, Tick tick) override
    {
        period = periodMs;
        m_tick = std::move(tick);
        m_running = true;
        return kId;
    }
    void Stop() override { m_running = false; }
    bool IsRunning() const override { return m_running; }
    void Fire(int count = 1)
    {
        for (int i = 0; i < count && m_running; ++i)
            m_tick(kId);
    }
    void FireWithId(UINT id) { m_tick(id); }

    static constexpr UINT kId = 77;
    UINT period = 0;

private:
    Tick m_tick;
    bool m_running = false;
};

// The real codec, with a record of the registrations asked of it.
class RecordingParser : public CParserQuorixNet {
public:
    struct Call {
        QStringList types;
        QStringList keys;
        QStringList servers;
        int flag = 0;
    };
    int SendRegRealPacket(HWND window, const QStringList& types, const QStringList& keys, const QStringList& servers,
                          int flag) override
    {
        calls.append({types, keys, servers, flag});
        return CParserQuorixNet::SendRegRealPacket(window, types, keys, servers, flag);
    }
    QList<Call> calls;
};

// A subscriber that writes "<name> <type>.<key> [<market>]" to a shared journal for each
// record and counts its refresh ticks.
class RecordingControl : public IRealSubscriber {
public:
    RecordingControl(QString name, QStringList* journal, IParser* parser = nullptr)
        : m_name(std::move(name))
        , m_journal(journal)
        , m_parser(parser)
    {
    }
    virtual ~RecordingControl() = default;

    int ProcessRealRecord(const QString& type, const QString& key, const QString& market, QList<CRecordInfo*>* records,
                          const char*, int) override;
    void OnRealTimerTick() override { ++ticks; }
    IParser* GetRealParser() override { return m_parser; }
    void SetParser(IParser* parser) { m_parser = parser; }

    int ticks = 0;
    // The first field value of the first record of the last record list.
    QString firstValue;
    std::function<void()> onRecord;

private:
    QString m_name;
    QStringList* m_journal;
    IParser* m_parser;
};

// A record definition file of one single-row output record: code (12 bytes, binding name
// codeBinding), price (8 bytes, "Price") and market (1 byte, "MarketField").
QByteArray RealDefinition(const QString& codeBinding = QStringLiteral("KeyField"));
// A market push as the channel delivers it: the real type byte at 589, the channel at
// 564 and the record (code blank-padded to 12 bytes, price to 8, market) from 602.
QByteArray RealPush(int typeByte, int channel, const QString& code, const QString& price,
                    const QString& market = QStringLiteral("K"));
// The events a control raised through its script, as "<event> <type>.<key>".
QStringList RaisedEvents(const FakeScript& script);
// Sends bytes to a window as WM_COPYDATA and lets the posted copy be handled.
void DeliverPush(HWND window, const QByteArray& bytes);
