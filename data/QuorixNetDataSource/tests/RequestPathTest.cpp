// The request path: the buffer handed to the LinkManager, the refusals, the sequence
// numbers, the synchronous wait and the request options by key.
#include "NetSource.h"
#include "TestSupport.h"

#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

// A data source under a running form, with its window, and a LinkManager double.
struct Sender {
    explicit Sender(int async = 1)
    {
        setup.form.trCode = QStringLiteral("301001");
        source.Create(0, &setup.form, 1);
        setProperty(source, "Async", QString::number(async));
        source.SetInput(QStringLiteral("005930"));
        errors = 0;
        source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++*reinterpret_cast<int*>(user); },
                                  reinterpret_cast<LPARAM>(&errors));
    }
    const QList<LinkManagerDouble::Packet>& Packets() const { return linkManager->packets; }
    QByteArray Frame(int i) const { return Packets().at(i).bytes.mid(LocalPacketHeader::kSize); }
    WireHeader Header(int i) const
    {
        return WireHeader::read(reinterpret_cast<const BYTE*>(Frame(i).constData()) + WirePacket::kLengthSize);
    }

    FormSetup setup;
    NetSource source;
    std::unique_ptr<LinkManagerDouble> linkManager = std::make_unique<LinkManagerDouble>();
    int errors = 0;
};

} // namespace

TEST(RequestPath, RequestBufferGoesToTheLinkManagerWithTheOwnWindow)
{
    Sender s;
    setProperty(s.source, "ProcID", QStringLiteral("301"));
    setProperty(s.source, "SvcID", QStringLiteral("1"));
    setProperty(s.source, "Encrypt", QStringLiteral("1"));
    setProperty(s.source, "Compress", QStringLiteral("1"));
    setProperty(s.source, "Timeout", QStringLiteral("0"));
    EXPECT_EQ(s.source.DoSubmit(0, 1), 1);

    ASSERT_EQ(s.Packets().size(), 1);
    const auto& packet = s.Packets()[0];
    EXPECT_EQ(packet.kind, ULONG_PTR(LCD_CHANNEL_PACKET));
    EXPECT_EQ(packet.sender, WPARAM(s.source.m_hWnd));
    EXPECT_EQ(packet.count, DWORD(packet.bytes.size()));
    const auto request = RequestBuffer::parse(packet.bytes);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->selector(), 1);
    EXPECT_EQ(request->header().messageCode, 301);
    EXPECT_EQ(request->header().secondWord, 1);
    EXPECT_EQ(request->header().window, s.source.m_hWnd);
    EXPECT_EQ(request->header().flags, 0x40) << "encrypt wins over compress";
    EXPECT_EQ(request->header().trailingWord, 301001 & 0xFFFF);
    EXPECT_EQ(s.Frame(0).mid(WirePacket::kPrefixSize), QByteArray("005930pw      "));

    // The time-out runs, the form waits, and a time-out of 0 stands for three hours.
    EXPECT_EQ(s.source.ResponseTimer(), int(CQuorixNetDataSourceImpl::kResponseTimer));
    EXPECT_EQ(s.source.Timeout(), CQuorixNetDataSourceImpl::kUnlimitedTimeout);
    EXPECT_EQ(property(s.source, "Timeout"), QStringLiteral("0"));
    EXPECT_EQ(s.setup.form.queryNotifies, QList<int>{1});
    EXPECT_EQ(s.setup.form.waitCursor, 1);
    EXPECT_EQ(s.source.IsBusy(), 0);
    EXPECT_EQ(s.errors, 0);
}

TEST(RequestPath, SequenceNumbersRunFrom0To128AndWrap)
{
    Sender s;
    for (int i = 0; i < 131; ++i) {
        s.source.tick += 200;
        s.source.SendAndReceive(0, 0);
    }
    ASSERT_EQ(s.Packets().size(), 131);
    for (int i = 0; i < 131; ++i)
        ASSERT_EQ(s.Header(i).codeByte, i % 129) << i;

    // With UseSeq the script's number is sent as it is (at most 255) and does not step.
    setProperty(s.source, "UseSeq", QStringLiteral("1"));
    setProperty(s.source, "SeqNo", QStringLiteral("300"));
    s.source.tick += 200;
    s.source.SendAndReceive(0, 0);
    EXPECT_EQ(s.Header(131).codeByte, 255);
    EXPECT_EQ(s.source.SeqNo(), 300);
}

TEST(RequestPath, RefusedRequests)
{
    const struct {
        const char* name;
        std::function<void(Sender&)> prepare;
        std::function<int(Sender&)> submit;
        const char* text;
        int code;
        bool onError;
    } rows[] = {
        {"busy", [](Sender& s) { setProperty(s.source, "Busy", QStringLiteral("1")); },
         [](Sender& s) { return s.source.SendAndReceive(0, 0); }, "Data is being processed.", 0, true},
        {"no next key", [](Sender&) {}, [](Sender& s) { return s.source.SendAndReceive(0, 1); }, "No more next data",
         -9998, true},
        {"no previous key", [](Sender&) {}, [](Sender& s) { return s.source.SendAndReceive(0, -1); },
         "No more prev data", -9998, true},
        {"no definition", [](Sender& s) { s.source.ClearDefinition(); },
         [](Sender& s) { return s.source.SendAndReceive(0, 0); }, "Validation Error", -9998, true},
        {"same input within 100 ms",
         [](Sender& s) {
             s.source.SendAndReceive(0, 0);
             s.linkManager->packets.clear();
             s.source.tick += 50;
         },
         [](Sender& s) { return s.source.SendAndReceive(0, 0); }, "Same input Error", -9998, false},
    };
    for (const auto& row : rows) {
        Sender s;
        row.prepare(s);
        LogCapture log;
        EXPECT_EQ(row.submit(s), 0) << row.name;
        EXPECT_TRUE(s.Packets().isEmpty()) << row.name;
        EXPECT_EQ(s.source.GetErrText(), QString::fromLatin1(row.text)) << row.name;
        EXPECT_EQ(s.source.GetErrCode(), row.code) << row.name;
        EXPECT_EQ(s.errors, row.onError ? 1 : 0) << row.name;
        EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet")).contains(QString::fromLatin1(row.text)))
            << row.name;
        if (QLatin1String(row.name) != QLatin1String("busy")) {
            EXPECT_EQ(s.source.IsBusy(), 0) << row.name;
        }
    }
}

TEST(RequestPath, SameInputGuardLetsChangedLaterAndOrderRequestsThrough)
{
    Sender s;
    s.source.SendAndReceive(0, 0);
    s.source.tick += 150;
    s.source.SendAndReceive(0, 0);
    EXPECT_EQ(s.Packets().size(), 2) << "150 ms later";
    s.source.tick += 10;
    s.source.SetInput(QStringLiteral("000660"));
    s.source.SendAndReceive(0, 0);
    EXPECT_EQ(s.Packets().size(), 3) << "another input";
    setProperty(s.source, "OrderTR", QStringLiteral("1"));
    s.source.tick += 10;
    s.source.SendAndReceive(0, 0);
    EXPECT_EQ(s.Packets().size(), 4) << "orders are never held back";
}

TEST(RequestPath, WithoutALinkManagerNothingWaits)
{
    Sender s;
    s.linkManager.reset();
    LogCapture log;
    EXPECT_EQ(s.source.SendAndReceive(0, 0), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet")).contains(QStringLiteral("LinkManager not found.")));
    EXPECT_EQ(s.source.ResponseTimer(), -1);
    EXPECT_EQ(s.source.SeqNo(), 0) << "nothing was sent";
    EXPECT_EQ(s.setup.form.queryNotifies, QList<int>{0}) << "closed";
    EXPECT_EQ(s.source.IsBusy(), 0);
}

// A submit answers whether its request went to the LinkManager: a caller (the ladder's order
// sending) must not take a request refused, or never handed over, for one on its way.
TEST(RequestPath, SubmitsAnswerWhetherTheRequestWasSent)
{
    const struct {
        const char* name;
        std::function<void(Sender&)> prepare;
        int answer;
    } rows[] = {
        {"sent", [](Sender&) {}, 1},
        {"busy", [](Sender& s) { setProperty(s.source, "Busy", QStringLiteral("1")); }, 0},
        {"no definition", [](Sender& s) { s.source.ClearDefinition(); }, 0},
        {"no LinkManager", [](Sender& s) { s.linkManager.reset(); }, 0},
    };
    for (const auto& row : rows) {
        Sender s;
        row.prepare(s);
        LogCapture log;
        EXPECT_EQ(s.source.DoSubmit(0, 1), row.answer) << row.name;
        EXPECT_EQ(s.linkManager ? s.Packets().size() : 0, row.answer) << row.name;
    }
    // The next page without a key to ask for is refused too.
    Sender s;
    EXPECT_EQ(s.source.DoSubmitNext(0), 0);
    EXPECT_EQ(s.source.DoSubmitPrev(0), 0);
}

TEST(RequestPath, SubmitsShowLoadingAndStartAtTheFirstPage)
{
    Sender s;
    setProperty(s.source, "NextKey", QStringLiteral("7"));
    s.source.SetNextPacket("\x01\x02", 2);
    s.source.DoSubmit(0, 1);
    EXPECT_EQ(s.setup.form.logMessages, QStringList{QStringLiteral("301001 : Loading...")});
    EXPECT_TRUE(s.source.Parser().m_strNextKey.isEmpty());
    EXPECT_TRUE(s.source.Parser().GetNextPacket().isEmpty());
    EXPECT_TRUE(fired(s.setup.script, QStringLiteral("OnBeforeSubmit")));

    // The next page carries the key's continuation bytes.
    setProperty(s.source, "NextKey", QStringLiteral("7"));
    s.source.SetNextPacket("\x01\x02", 2);
    s.source.tick += 200;
    s.source.DoSubmitNext(1);
    ASSERT_EQ(s.Packets().size(), 2);
    EXPECT_TRUE(s.Frame(1).endsWith(QByteArray("\x01\x02", 2)));
}

TEST(RequestPath, SynchronousWaitEndsWithTheAnswer)
{
    Sender s(0);
    s.linkManager->onPacket = [&](const LinkManagerDouble::Packet& packet) {
        QByteArray body = QByteArray("Samsung ") + QByteArray("\x00\x01\x15\x58", 4);
        deliver(HWND(packet.sender), PKT_KIND_PLAIN, DeliveryBytes(0x7FF8, 0, body));
    };
    EXPECT_EQ(s.source.SendAndReceive(0, 0), 1);
    EXPECT_EQ(s.source.Values(QStringLiteral("Out.name")), QStringList{QStringLiteral("Samsung ")});
    EXPECT_EQ(s.source.Values(QStringLiteral("Out.price")), QStringList{QStringLiteral("71000")});
    EXPECT_TRUE(fired(s.setup.script, QStringLiteral("OnReceived")));
    EXPECT_EQ(s.source.ResponseTimer(), -1);
    EXPECT_EQ(s.setup.form.waitCursor, 0);
}

TEST(RequestPath, SynchronousWaitRunsOutAndSwallowsInputToTheForm)
{
    Sender s(0);
    QWidget formWindow;
    CWindowHandle formHandle;
    CMessageWindow formProc;
    s.setup.form.formHwnd = formHandle.Create(&formWindow, &formProc);
    auto* edit = new QLineEdit(&formWindow);
    QWidget elsewhere;
    auto* otherEdit = new QLineEdit(&elsewhere);
    int posted = 0;
    CMessageWindow other([&](UINT message, WPARAM, LPARAM) {
        posted += message == WM_USER ? 1 : 0;
        return LRESULT(0);
    });

    // While the data source waits: a key for the form, a key elsewhere and a message.
    s.linkManager->onPacket = [&](const LinkManagerDouble::Packet&) {
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QCoreApplication::postEvent(otherEdit,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
        PostMessage(other.GetSafeHwnd(), WM_USER);
    };
    LogCapture log;
    EXPECT_EQ(s.source.SendAndReceive(0, 0), 0);
    EXPECT_EQ(s.source.LastWaitError(), QStringLiteral("Wait Time Out"));
    EXPECT_EQ(QString::fromUtf16(static_cast<const char16_t*>(s.source.GetDSData(QStringLiteral("lasterror")))),
              QStringLiteral("Wait Time Out"));
    EXPECT_EQ(s.errors, 0) << "a wait that runs out is no error event";
    EXPECT_EQ(s.source.ResponseTimer(), -1);
    EXPECT_EQ(edit->text(), QString()) << "input to the form is swallowed";
    EXPECT_EQ(otherEdit->text(), QStringLiteral("b"));
    EXPECT_EQ(posted, 1) << "other messages are handled";
    EXPECT_EQ(s.source.IsBusy(), 0);
}

TEST(RequestPath, CustomDataEndsTheBodyAndKeepsTheSequence)
{
    Sender s;
    int seq = 42;
    s.source.SetDSData(QStringLiteral("seqno"), &seq);
    EXPECT_EQ(s.source.SendCustomData("RAW", 3, QStringLiteral("A1  ")), 1);
    ASSERT_EQ(s.Packets().size(), 1);
    const QByteArray frame = s.Frame(0);
    EXPECT_EQ(WirePacket::readLength(reinterpret_cast<const BYTE*>(frame.constData())), DWORD(frame.size()));
    EXPECT_EQ(frame.mid(WirePacket::kPrefixSize), QByteArray("RAW")) << "no input records";
    EXPECT_EQ(s.Header(0).codeByte, 42);
    EXPECT_EQ(s.source.GetNextKey(), QStringLiteral("A1"));
    EXPECT_EQ(s.source.SeqNo(), 0) << "custom data does not step the number";

    // The same bytes at once again: custom data has no same-input guard.
    EXPECT_EQ(s.source.SendCustomUniData(QStringLiteral("RAWX"), 3, QString()), 1);
    EXPECT_EQ(s.Frame(1).mid(WirePacket::kPrefixSize), QByteArray("RAW"));
}

TEST(RequestPath, RequestOptionsByKey)
{
    Sender s;
    const QString routing = QStringLiteral("380013");
    const QString procId = QStringLiteral("380");
    const QString svcId = QStringLiteral("013x");
    const struct {
        const char* key;
        void* value;
        const char* property;
        const char* expected;
    } rows[] = {
        {"routing", const_cast<char16_t*>(reinterpret_cast<const char16_t*>(routing.utf16())), "Routing", "380013"},
        {"compress", reinterpret_cast<void*>(1), "Compress", "1"},
        {"encrypt", reinterpret_cast<void*>(1), "Encrypt", "1"},
        {"ProcID", const_cast<char16_t*>(reinterpret_cast<const char16_t*>(procId.utf16())), "ProcID", "380"},
        {"SvcID", const_cast<char16_t*>(reinterpret_cast<const char16_t*>(svcId.utf16())), "SvcID", "13"},
        {"server", reinterpret_cast<void*>(2), "Server", "2"},
        {"async", reinterpret_cast<void*>(0), "Async", "0"},
        {"customparsing", reinterpret_cast<void*>(1), "CustomParsing", "1"},
        {"busy", reinterpret_cast<void*>(1), "Busy", "1"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(s.source.SetDSData(QString::fromLatin1(row.key), row.value), 1) << row.key;
        EXPECT_EQ(property(s.source, row.property), QString::fromLatin1(row.expected)) << row.key;
    }
    EXPECT_EQ(QString::fromUtf16(static_cast<const char16_t*>(s.source.GetDSData(QStringLiteral("routing")))), routing);
    EXPECT_EQ(QString::fromUtf16(static_cast<const char16_t*>(s.source.GetDSData(QStringLiteral("trcode")))),
              QStringLiteral("301001"));
    EXPECT_EQ(reinterpret_cast<qintptr>(s.source.GetDSData(QStringLiteral("SvcID"))), 13);
    EXPECT_EQ(reinterpret_cast<qintptr>(s.source.GetDSData(QStringLiteral("busy"))), 1);
    s.source.SetDSData(QStringLiteral("usecomhead"), reinterpret_cast<void*>(1));
    EXPECT_EQ(s.source.GetUseCommonHeader(), 1);
    EXPECT_EQ(reinterpret_cast<qintptr>(s.source.GetDSData(QStringLiteral("usecomhead"))), 1);
    // Keys are exact; others set nothing and read null.
    EXPECT_EQ(s.source.SetDSData(QStringLiteral("procid"), reinterpret_cast<void*>(5)), 0);
    EXPECT_EQ(s.source.GetDSData(QStringLiteral("service")), nullptr);
    EXPECT_EQ(s.source.SetDSData(QStringLiteral("trcode"), nullptr), 0);
}

TEST(RequestPath, OrderAndLoginBodiesAreMaskedInLogsAndDumps)
{
    QTemporaryDir logFolder;
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Log"), logFolder.path());
    for (const char* kind : {"order", "login"}) {
        Sender s;
        s.source.SetInput(QStringLiteral("005930"), QStringLiteral("s3cret!!"));
        s.source.SetDump(1);
        if (QLatin1String(kind) == QLatin1String("order")) {
            setProperty(s.source, "OrderTR", QStringLiteral("1"));
            s.source.SetOrderText(QStringLiteral("buy 10"));
        } else {
            setProperty(s.source, "Server", QStringLiteral("0"));
        }
        LogCapture log;
        s.source.SendAndReceive(0, 0);
        ASSERT_EQ(s.Packets().size(), 1) << kind;
        EXPECT_TRUE(s.Frame(0).contains("s3cret!!")) << "the server gets the body: " << kind;

        QString logged;
        for (const auto& record : log.Records())
            logged += record.text + QLatin1Char('\n');
        EXPECT_FALSE(logged.contains(QStringLiteral("s3cret"))) << kind;
        EXPECT_FALSE(logged.contains(QString::fromLatin1(QByteArray("s3cret").toHex(' ').toUpper()))) << kind;
        const QString dumpName = QDir(logFolder.path()).filePath(s.source.DumpDatePrefix() + QStringLiteral("ds1_inbuf.dat"));
        QFile dump(dumpName);
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << kind;
        const QByteArray dumped = dump.readAll();
        EXPECT_FALSE(dumped.contains("s3cret")) << kind;
        EXPECT_TRUE(dumped.endsWith(s.Frame(0).left(WirePacket::kPrefixSize) + QByteArray(14, '*'))) << kind;
        dump.close();
        QFile::remove(dumpName);
        if (QLatin1String(kind) == QLatin1String("order")) {
            EXPECT_TRUE(logged.contains(QStringLiteral("Order Send: buy 10")));
        }
    }
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Log"), QString());
}

TEST(RequestPath, AnOrderTrAsRoutingKeyNamesTheServiceOnTheWire)
{
    // The source's own numbers stand for a day order (000801); the routing key the sender
    // sets before each request decides where it goes.
    const struct {
        const char* routing;
        int procId;
        int svcId;
    } rows[] = {
        {"DSBB000803", 0, 803},  // a night order
        {"DSBB000801", 0, 801},
        {"GSBB000201", 0, 201},  // a derivative order through the same source
        {"380013", 0, 801},      // a plain TR number routes nothing
        {"GETF", 0, 801},
        {"", 0, 801},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.routing);
        Sender s;
        setProperty(s.source, "ProcID", QStringLiteral("0"));
        setProperty(s.source, "SvcID", QStringLiteral("801"));
        const QString routing = QString::fromLatin1(row.routing);
        s.source.SetDSData(QStringLiteral("routing"), const_cast<char16_t*>(reinterpret_cast<const char16_t*>(routing.utf16())));
        EXPECT_EQ(s.source.DoSubmit(0, 1), 1);
        EXPECT_EQ(s.source.SendCustomData("RAW", 3, QString()), 1);
        ASSERT_EQ(s.Packets().size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(s.Header(i).messageCode, row.procId) << i;
            EXPECT_EQ(s.Header(i).secondWord, row.svcId) << i;
        }
        // The source keeps its own numbers.
        EXPECT_EQ(property(s.source, "SvcID"), QStringLiteral("801"));
    }
}
