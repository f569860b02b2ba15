/*
 * Tests the data source object without any server: its factory, the property, method and event
 * tables, its window, packet delivery, the response time-out, paging by key and the commands to
 * the link manager. A subclass replaces the send and packet handlers with recorders, so a test can
 * read back what the real message handling called. Window messages drive much of this, so those
 * tests call Create with a form first. SendMessage acts at once, while delivered packets wait in
 * the queue until processEvents runs.
 */
#include "TestSupport.h"

#include "CommonKit/TypeInfo.h"
#include "QuorixNetDataSource/QuorixNetDataSourceEntry.h"
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <memory>

namespace {

// A data source that records what the request and response paths would be asked to do.
class RecordingDataSource : public CQuorixNetDataSourceImpl {
public:
    // The submit hook and the send both write into this one list, so a test can check their order
    // as well as their arguments.
    QStringList calls;
    QList<QByteArray> packets;
    QList<QByteArray> filePackets;

    int SendAndReceive(int keep, int direction) override
    {
        // Nothing is sent; the arguments are kept as text, so keep 1 and direction 1 read
        // "SendAndReceive(1,1)".
        calls << QStringLiteral("SendAndReceive(%1,%2)").arg(keep).arg(direction);
        return 1;
    }
    // Simulates a request in flight.
    void StartResponseTimer()
    {
        // The member and the window timer are set together, because ResponseTimer() answers from
        // the object's own record, where -1 means that no timer runs. The 60 seconds outlast any
        // of these tests, so the time-out is triggered by hand with WM_TIMER.
        m_nResponseTimer = int(kResponseTimer);
        SetTimer(m_hWnd, kResponseTimer, 60000);
    }

protected:
    void BeforeSubmit() override { calls << QStringLiteral("BeforeSubmit"); }
    void OnDsPacket(WPARAM n, BYTE* p) override
    {
        // The handler owns the buffer: the n bytes are copied first, since p must not be read
        // after FreePacket.
        packets << QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
        FreePacket(p);
    }
    void OnDsFilePacket(WPARAM n, BYTE* p) override
    {
        // The same ownership holds here; a list of its own shows which handler the packet kind led
        // to.
        filePackets << QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
        FreePacket(p);
    }
};

} // namespace

// The object is made and destroyed through the library's own pair of functions, never with delete.
// A type name the factory does not know gives null and a log line, not some default object.
TEST(NetDataSource, FactoryMakesOnlyItsOwnType)
{
    LogCapture log;
    ITypeImpl* object = CreateFormControl(u"DataSource.QuorixNet.1");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetClassID(), QStringLiteral("{77CBEA21-A31E-4D34-9CD3-BD72D781A3CF}"));
    EXPECT_EQ(object->GetClassNameW(), QStringLiteral("DataSource.QuorixNet.1"));
    EXPECT_EQ(object->GetControlType(), 5);
    auto* control = dynamic_cast<CCtrlBase*>(object);
    ASSERT_NE(control, nullptr);
    IDataSource* source = control->AsDataSource();
    ASSERT_NE(source, nullptr);
    // Both results fit 120 plus the number passed in.
    EXPECT_EQ(source->GetChannelID(2), 122);
    EXPECT_EQ(source->GetChannelID(0), 120);
    EXPECT_EQ(source->ConvertStockUpDown(5, 2), 5);
    // The real-time parser is the library's shared codec, the same for every object.
    EXPECT_EQ(source->GetRealtimeParser(), static_cast<IParser*>(&SharedRealtimeParser()));
    // Each object's own codec holds its next key and next packet, so it has to stay apart from the
    // shared one, or two data sources would overwrite each other's paging state.
    EXPECT_NE(source->GetRealtimeParser(), static_cast<IParser*>(&dynamic_cast<CQuorixNetDataSourceImpl*>(control)->Parser()));
    DestroyFormControl(u"DataSource.QuorixNet.1", object);

    EXPECT_EQ(CreateFormControl(u"DataSource.Watch.1"), nullptr);
    EXPECT_TRUE(log.Texts(QStringLiteral("DataSourceQuorixNet")).contains(QStringLiteral("Unknown Control DataSource.Watch.1")));
}

TEST(NetDataSource, PropertiesWithTheirDefaultsAndHelp)
{
    CQuorixNetDataSourceImpl source;
    // Every row is checked against an untouched object, so the last column is the default as text.
    // The kind column is the number GetEditKind must return.
    const struct {
        const char* name;
        const char* format;
        int kind;
        const char* help;
        const char* value;
    } rows[] = {
        {"Async", "i", 2, "Async/Sync mode", "1"},
        {"CustomParsing", "i", 2, "Set whether to apply self-parsing logic", "0"},
        {"Server", "s", 3, "Application Server", "1"},
        {"Routing", "s", 1, "Routing Key", ""},
        {"UseAppHeader", "b", 1, "UseAppHeader", "0"},
        {"ProcID", "i", 1, "ProcID", "0"},
        {"SvcID", "i", 1, "SvcID", "0"},
        {"BulkFile", "s", 1, "Bulk TR save path.", ""},
        {"Encrypt", "b", 2, "Encrypt", "0"},
        {"Compress", "b", 2, "Compress", "0"},
        {"Busy", "b", 2, "Busy Settings", "0"},
        {"UseSeq", "b", 2, "Set whether to use sequential numbers", "0"},
        {"SeqNo", "i", 1, "Set Sequential Number", "0"},
        {"RecvSeqNo", "i", 1, "Received sequence number", "0"},
        {"NextKey", "s", 1, "Key for next data lookup", ""},
        {"BeforeKey", "s", 1, "Key for previous data lookup", ""},
        {"Timeout", "i", 1, "Timeout setting", "10"},
        {"Log", "b", 2, "Whether the log is output", "0"},
        {"AutoRequery", "b", 2, "Set automatic rescan", "0"},
    };
    for (const auto& row : rows) {
        CTypeInfo* info = source.GetTypeInfo(QString::fromLatin1(row.name));
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_TRUE(info->IsProperty()) << row.name;
        EXPECT_EQ(info->GetCategory(), QStringLiteral("DataSource")) << row.name;
        EXPECT_EQ(info->GetFormat(), QString::fromLatin1(row.format)) << row.name;
        EXPECT_EQ(info->GetEditKind(), row.kind) << row.name;
        EXPECT_EQ(info->GetHelp(), QString::fromLatin1(row.help)) << row.name;
        EXPECT_EQ(info->getPropAsString(&source), QString::fromLatin1(row.value)) << row.name;
    }
    // The choices are one string split by line feeds, while the property itself holds a number, 1
    // by default.
    EXPECT_EQ(source.GetTypeInfo(QStringLiteral("Server"))->GetListText(), QStringLiteral("login\nNetServer\nAutoServer"));
    EXPECT_TRUE(source.GetTypeInfo(QStringLiteral("RecvSeqNo"))->IsReadOnly());
    // The base's members stay.
    EXPECT_NE(source.GetTypeInfo(QStringLiteral("DefFile")), nullptr);
    EXPECT_EQ(source.GetDelimiter(), QStringLiteral("|"));
    EXPECT_EQ(source.GetUseCommonHeader(), 0);
    EXPECT_EQ(source.DumpDatePrefix(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd_")));
}

TEST(NetDataSource, PropertyRules)
{
    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    // Create is not called: an attached form is enough for Busy to reach the wait cursor.
    source.SetFormCtrl(&setup.form);

    // Timeout: 0 reads back 0 (sent as 3 hours); 3 hours also reads back 0.
    for (const char* value : {"0", "10800"}) {
        // 10800 is 3 × 60 × 60 seconds, so both inputs mean the same wait and read back alike.
        setProperty(source, "Timeout", QString::fromLatin1(value));
        EXPECT_EQ(property(source, "Timeout"), QStringLiteral("0")) << value;
    }
    setProperty(source, "Timeout", QStringLiteral("25s"));
    EXPECT_EQ(property(source, "Timeout"), QStringLiteral("25"));

    // SeqNo changes only while UseSeq is set.
    setProperty(source, "SeqNo", QStringLiteral("5"));
    // The write made while UseSeq was 0 had no effect, so the test writes the number again once
    // UseSeq is on.
    EXPECT_EQ(property(source, "SeqNo"), QStringLiteral("0"));
    setProperty(source, "UseSeq", QStringLiteral("1"));
    setProperty(source, "SeqNo", QStringLiteral("5"));
    EXPECT_EQ(property(source, "SeqNo"), QStringLiteral("5"));

    // NextKey reaches the codec; BeforeKey is the previous key.
    setProperty(source, "NextKey", QStringLiteral("00A1"));
    // The codec has to hold the same key as the getter, because it also takes next keys out of
    // answers while it reads their records.
    EXPECT_EQ(source.Parser().m_strNextKey, QStringLiteral("00A1"));
    EXPECT_EQ(source.GetNextKey(), QStringLiteral("00A1"));
    setProperty(source, "BeforeKey", QStringLiteral("0099"));
    EXPECT_EQ(source.GetPrevKey(), QStringLiteral("0099"));

    // Busy drives the form's wait cursor.
    setProperty(source, "Busy", QStringLiteral("1"));
    EXPECT_EQ(setup.form.waitCursor, 1);
    setProperty(source, "Busy", QStringLiteral("0"));
    EXPECT_EQ(setup.form.waitCursor, 0);

    // Integer properties read text as a decimal number: leading digits, else 0.
    setProperty(source, "ProcID", QStringLiteral("301abc"));
    EXPECT_EQ(source.m_nProcID, 301);
    setProperty(source, "Server", QStringLiteral("NetServer"));
    // The names in the property's list are not looked up: "NetServer" has no leading digits, so it
    // becomes 0.
    EXPECT_EQ(property(source, "Server"), QStringLiteral("0"));
    setProperty(source, "UseAppHeader", QStringLiteral("1"));
    EXPECT_EQ(source.m_bUseAppHeader, 1);
}

TEST(NetDataSource, MethodsAndEvents)
{
    CQuorixNetDataSourceImpl source;
    // The format has one letter per argument: "ss" takes two strings, "bs" a flag and then a
    // string, and an empty format takes none. Calls that do not match it are refused, as the test
    // with bad arguments shows.
    const struct {
        const char* name;
        const char* signature;
        const char* format;
        const char* help;
    } methods[] = {
        {"GetFile", "(serverPath, localPath)", "ss", "Download file from server"},
        {"SendFile", "(localPath, serverPath)", "ss", "Send file to server"},
        {"SetVersionFileMa", "(seqNo, localPath)", "ss", "Serial number store link"},
        {"GetErrorCode", "()", "", "Import an error code."},
        {"GetErrorMsg", "()", "", "Import an error message."},
        {"LoadCertInfo", "(strCertPasswd, strCertDN, strCertPKey)", "sss", "SignKorea Certification Info"},
        {"LoadProxyInfo", "(bUse, strProxyPort)", "bs", "Proxy Info"},
        {"SetLogState", "(bLog)", "b", "Save whether to leave a log in the channel manager"},
        {"SetSecurity", "(nState)", "i", "Function for changing security settings in channel manager"},
        {"DisconnectServer", "(nServer)", "i", "Function to disconnect server"},
    };
    for (const auto& row : methods) {
        CTypeInfo* info = source.GetTypeInfo(QString::fromLatin1(row.name));
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_TRUE(info->IsMethod()) << row.name;
        EXPECT_EQ(info->GetSignature(), QString::fromLatin1(row.signature)) << row.name;
        EXPECT_EQ(info->GetFormat(), QString::fromLatin1(row.format)) << row.name;
        EXPECT_EQ(info->GetHelp(), QString::fromLatin1(row.help)) << row.name;
    }
    CTypeInfo* onFile = source.GetTypeInfo(QStringLiteral("OnFile"));
    ASSERT_NE(onFile, nullptr);
    EXPECT_TRUE(onFile->IsEvent());
    EXPECT_EQ(onFile->GetSignature(), QStringLiteral("(self, bRecv, sServerPath, sLocalPath, nResult, strErrMsg)"));
    EXPECT_EQ(onFile->GetHelp(), QStringLiteral("File Upload/Download result event"));
    CTypeInfo* onPush = source.GetTypeInfo(QStringLiteral("OnRecvPush"));
    ASSERT_NE(onPush, nullptr);
    // The text is compared exactly, so even the missing space after the first comma is part of
    // what is expected.
    EXPECT_EQ(onPush->GetSignature(), QStringLiteral("(self, strMsgType,strErrType, strErrCode, strTrCode, strMsg)"));
    EXPECT_EQ(onPush->GetHelp(), QStringLiteral("Receive Program Notify Message"));
    EXPECT_NE(source.GetTypeInfo(QStringLiteral("OnBeforeSubmit")), nullptr);
}

TEST(NetDataSource, WindowFollowsTheFormAndTheName)
{
    // The running form comes first, then the designer; only the visibility check differs between
    // the two passes.
    for (const int running : {1, 0}) {
        FormSetup setup(running);
        setup.form.zoom = CZoomRate(2.0);
        QWidget parent;
        CWindowHandle parentHandle;
        CMessageWindow parentProc;
        // The parent, its handle and its message procedure are declared before the data source, so
        // they are destroyed after it and its window never outlives its parent.
        parentHandle.Create(&parent, &parentProc);
        CQuorixNetDataSourceImpl source;
        source.SetName(QStringLiteral("ds1"));
        // The fractions show that zooming comes before rounding. With zoom 2, left 10.4 becomes
        // 20.8 and then 21, and top 20.6 becomes 41.2 and then 41; rounding first would give 20
        // and 42. The size is 50 × 2 = 100 by 23 × 2 = 46.
        source.m_rcReal.m_dLeft = 10.4;
        source.m_rcReal.m_dTop = 20.6;
        source.m_rcReal.m_dRight = 60.4;
        source.m_rcReal.m_dBottom = 43.6;
        ASSERT_EQ(source.Create(parentHandle, &setup.form, 7), 1);

        ASSERT_NE(source.m_hWnd, HWND(0));
        QWidget* window = source.GetCtrlWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), &parent);
        EXPECT_EQ(window->geometry(), QRect(21, 41, 100, 46)) << "zoomed by the form";
        EXPECT_EQ(GetWindowText(source.m_hWnd), QStringLiteral("ds1"));
        EXPECT_EQ(GetClassName(source.m_hWnd), QStringLiteral("STATIC"));
        // Shown only in the designer.
        EXPECT_EQ(window->isVisibleTo(&parent), running == 0) << running;
        EXPECT_EQ(source.GetScript(), &setup.script);

        // The first name was set before the window existed and was picked up by Create; this
        // change has to reach the live window's text as well.
        source.setName(QStringLiteral("query"));
        EXPECT_EQ(GetWindowText(source.m_hWnd), QStringLiteral("query"));
    }
}

TEST(NetDataSource, OpenAndClose)
{
    CQuorixNetDataSourceImpl alone;
    EXPECT_EQ(alone.Open(), 0) << "no form";
    // Close answers 1 even when Open was refused, so a caller may close without checking first.
    EXPECT_EQ(alone.Close(), 1);

    FormSetup designer(0);
    CQuorixNetDataSourceImpl designed;
    designed.SetFormCtrl(&designer.form);
    EXPECT_EQ(designed.Open(), 0) << "the designer's script does not run";

    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    source.SetFormCtrl(&setup.form);
    EXPECT_EQ(source.Open(), 1);
    EXPECT_EQ(source.m_bOpened, 1);
    // Set by hand as if a request were still pending, to show that Close takes the wait cursor
    // away.
    setup.form.waitCursor = 1;
    EXPECT_EQ(source.Close(), 1);
    EXPECT_EQ(source.m_bOpened, 0);
    // Comparing the whole list shows that the form was notified just once, with 0, over Open and
    // Close together.
    EXPECT_EQ(setup.form.queryNotifies, QList<int>{0});
    EXPECT_EQ(setup.form.waitCursor, 0);
}

TEST(NetDataSource, DeliveredPacketsArePostedToTheWindow)
{
    FormSetup setup;
    RecordingDataSource source;
    ASSERT_EQ(source.Create(0, &setup.form, 1), 1);
    source.StartResponseTimer();

    QByteArray packet(DeliveryBuffer::kBodyOffset + 20, '\0');
    // A mark inside a packet of zeros makes the later comparison fail if the bytes arrive shifted.
    // The index must lie inside the packet, so kBodyOffset has to be at least 581 here.
    packet[600] = 'r';
    deliver(source.m_hWnd, PKT_KIND_PLAIN, packet);
    // The copy is handled later, from the window's queue; the answer stopped the timer.
    EXPECT_TRUE(source.packets.isEmpty());
    // The timer stops on delivery, not on handling; otherwise an answer waiting in the queue could
    // still be reported as a time-out.
    EXPECT_EQ(source.ResponseTimer(), -1);
    // Sent before any event is processed, so both kinds wait in the queue together and each must
    // still reach its own handler. The timer is already stopped here, so this says nothing about
    // file packets and the timer.
    deliver(source.m_hWnd, PKT_KIND_FILE, "file");
    QCoreApplication::processEvents();
    EXPECT_EQ(source.packets, QList<QByteArray>{packet});
    EXPECT_EQ(source.filePackets, QList<QByteArray>{"file"});
}

TEST(NetDataSource, PacketsNotHandledYetGoWithTheObject)
{
    FormSetup setup;
    // Held by pointer so that the object can be destroyed while its packet is still queued.
    auto source = std::make_unique<RecordingDataSource>();
    ASSERT_EQ(source->Create(0, &setup.form, 1), 1);
    deliver(source->m_hWnd, PKT_KIND_PLAIN, QByteArray(700, 'x'));
    source.reset(); // frees the copy (a leak checker sees it)
    // Runs the queue once the object is gone: a message left behind would now reach a dead object.
    // There is nothing to compare, since OnDsPacket never ran and the recorder went with the
    // object.
    QCoreApplication::processEvents();
}

TEST(NetDataSource, ResponseTimeOut)
{
    FormSetup setup;
    RecordingDataSource source;
    source.SetName(QStringLiteral("ds1"));
    ASSERT_EQ(source.Create(0, &setup.form, 1), 1);
    int errors = 0;
    // The lambda captures nothing; the counter's address is handed over as the user value and
    // comes back with each call.
    source.AddOnErrorCallBack([](IDataSource*, LPARAM user) { ++*reinterpret_cast<int*>(user); },
                              reinterpret_cast<LPARAM>(&errors));
    source.StartResponseTimer();
    setup.form.waitCursor = 1;

    // SendMessage runs the handler before it returns, so the results can be checked at once
    // without waiting 60 seconds.
    SendMessage(source.m_hWnd, WM_TIMER, CQuorixNetDataSourceImpl::kResponseTimer, 0);
    EXPECT_EQ(source.ResponseTimer(), -1);
    EXPECT_EQ(errors, 1);
    // A time-out is reported twice over: to the native callback counted above and to the form's
    // script.
    EXPECT_TRUE(fired(setup.script, QStringLiteral("OnError")));
    EXPECT_EQ(setup.form.waitCursor, 0);
    EXPECT_EQ(callMethod(source, "GetErrorCode"), QStringLiteral("X-0001"));
    EXPECT_EQ(callMethod(source, "GetErrorMsg"), QStringLiteral("Request/Response time delayed."));
    // Other timers are not the response time-out.
    SendMessage(source.m_hWnd, WM_TIMER, 7, 0);
    // The count is still 1, so timer id 7 raised no second error.
    EXPECT_EQ(errors, 1);
}

TEST(NetDataSource, NextKeyMessagesAndTheNextSubmit)
{
    FormSetup setup;
    RecordingDataSource source;
    source.SetName(QStringLiteral("ds1"));
    ASSERT_EQ(source.Create(0, &setup.form, 1), 1);

    // Without a next key there is no next page.
    SendMessage(source.m_hWnd, WM_DS_NEXT_SUBMIT);
    EXPECT_TRUE(source.calls.isEmpty());

    const QString key = QStringLiteral("1A");
    // wParam 1 stores the key and 0 clears it. lParam points at UTF-16 text that is read during
    // the call, so the local string lives long enough; a posted message would not give that
    // guarantee.
    EXPECT_EQ(SendMessage(source.m_hWnd, WM_DS_SET_NEXT_KEY, 1, reinterpret_cast<LPARAM>(key.utf16())), 0);
    EXPECT_EQ(source.GetNextKey(), key);
    EXPECT_EQ(source.Parser().m_strNextKey, key);
    SendMessage(source.m_hWnd, WM_DS_NEXT_SUBMIT);
    // BeforeSubmit has to come before the send, while the request can still be changed. The
    // override here only records, so the script event checked next must be raised outside that
    // hook.
    EXPECT_EQ(source.calls, QStringList({"BeforeSubmit", "SendAndReceive(1,1)"}));
    EXPECT_TRUE(fired(setup.script, QStringLiteral("OnBeforeSubmit")));

    SendMessage(source.m_hWnd, WM_DS_SET_NEXT_KEY, 0, reinterpret_cast<LPARAM>(key.utf16()));
    // The message carried the same text as before, yet wParam 0 empties the key in both the data
    // source and its codec.
    EXPECT_TRUE(source.GetNextKey().isEmpty());
    EXPECT_TRUE(source.Parser().m_strNextKey.isEmpty());
}

TEST(NetDataSource, SetNextPacketFillsTheCodec)
{
    CQuorixNetDataSourceImpl source;
    // The first byte is zero on purpose: the length 4 decides what is taken, whereas reading up to
    // a terminator would give nothing.
    source.SetNextPacket("\0\x01xy", 4);
    EXPECT_EQ(source.Parser().GetNextPacket(), QByteArray("\0\x01xy", 4));
    // Null with length 0 has to drop the four bytes set above, not leave them for the next
    // request.
    source.SetNextPacket(nullptr, 0);
    EXPECT_TRUE(source.Parser().GetNextPacket().isEmpty());
}

TEST(NetDataSource, ChannelCommandsReachTheLinkManager)
{
    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    source.SetScript(&setup.script);
    // Must exist before the first command, because the data source looks the link manager up by
    // its window title.
    LinkManagerDouble linkManager;
    // 0x78 is 120, here as a four-byte little-endian number; it equals what GetChannelID(0)
    // returns.
    const QByteArray channel("\x78\0\0\0", 4);

    EXPECT_EQ(callMethod(source, "DisconnectServer", {2}), QStringLiteral("1"));
    // With the use flag 0 the port is ignored and the count sent is 0, although "8080" was passed.
    EXPECT_EQ(callMethod(source, "LoadProxyInfo", {0, QStringLiteral("8080")}), QStringLiteral("1"));
    EXPECT_EQ(callMethod(source, "LoadProxyInfo", {1, QStringLiteral("8080")}), QStringLiteral("1"));
    EXPECT_EQ(callMethod(source, "SetLogState", {1}), QStringLiteral("1"));
    EXPECT_EQ(callMethod(source, "SetSecurity", {6}), QStringLiteral("1"));
    // These commands carry their value in the packet's count, not in its bytes: server 2, port
    // 8080, log state 1 and security state 6.
    const struct {
        ULONG_PTR kind;
        DWORD count;
    } expected[] = {{DEF_IPINFO_DISCONNECT, 2}, {LCD_PROXY_INFO, 0}, {LCD_PROXY_INFO, 8080}, {LCD_LOG_STATE, 1},
                    {LCD_SECURITY, 6}};
    // Stops the test here on a wrong number of packets, since the loop below indexes five of them.
    ASSERT_EQ(linkManager.packets.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& packet = linkManager.packets[i];
        EXPECT_EQ(packet.sender, WPARAM(0)) << i;
        EXPECT_EQ(packet.kind, expected[i].kind) << i;
        EXPECT_EQ(packet.count, expected[i].count) << i;
        // The count's bytes are all there: the channel number, then zeros.
        EXPECT_EQ(packet.bytes.size(), qsizetype(expected[i].count)) << i;
        // The expected bytes are cut to the count: server 2 gives 78 00, log state 1 gives 78
        // alone, port 8080 gives 78 and 8079 zeros, and the proxy switched off gives no bytes.
        EXPECT_EQ(packet.bytes, (channel + QByteArray(8080, '\0')).left(expected[i].count)) << i;
    }
}

TEST(NetDataSource, CertificateSecretsStayInTheProcess)
{
    // The channel signs nothing: the password, DN and private key are never handed over.
    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    source.SetScript(&setup.script);
    LinkManagerDouble linkManager;
    // The answer is 1 although no packet goes out; without a link manager the same call answers 0,
    // as the next test shows.
    EXPECT_EQ(callMethod(source, "LoadCertInfo", {QString(30, QLatin1Char('p')), QStringLiteral("cn=user"),
                                                  QStringLiteral("key")}),
              QStringLiteral("1"));
    EXPECT_TRUE(linkManager.packets.isEmpty());
}

TEST(NetDataSource, CommandsWithoutALinkManagerOrWithBadArguments)
{
    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    source.SetScript(&setup.script);
    LogCapture log;
    {
        LinkManagerDouble linkManager; // sets the title the data source looks for, then goes
    }
    EXPECT_EQ(callMethod(source, "DisconnectServer", {1}), QStringLiteral("0"));
    EXPECT_EQ(callMethod(source, "LoadCertInfo", {"a", "b", "c"}), QStringLiteral("0"));
    EXPECT_EQ(callMethod(source, "DisconnectServer"), QStringLiteral("0"));
    // An integer property turns such text into 0, but a method argument of format "i" is refused.
    EXPECT_EQ(callMethod(source, "SetSecurity", {QStringLiteral("x")}), QStringLiteral("0"));
    EXPECT_EQ(callMethod(source, "GetFile", {"a"}), QStringLiteral("0"));
    // All five calls answer "0", so only the log lines tell a missing link manager from bad
    // arguments.
    const QStringList texts = log.Texts(QStringLiteral("DataSourceQuorixNet"));
    EXPECT_TRUE(texts.contains(QStringLiteral("LinkManager not found. Do not perform DisconnectServer().")));
    EXPECT_TRUE(texts.contains(QStringLiteral("LinkManager not found. Do not perform LoadCertInfo().")));
    EXPECT_TRUE(texts.contains(QStringLiteral("fnDisconnectServer : Argument Parsing Error")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Argument Parsing Error")));

    // A value the LinkManager would read as a byte count beyond any command's is refused.
    LinkManagerDouble linkManager;
    // A link manager is present now, so the 0 can only come from the value. As an unsigned 32-bit
    // count, -1 would announce 4294967295 bytes.
    EXPECT_EQ(source.SendDisconnect(-1), 0);
    EXPECT_EQ(source.LoadProxyInfo(1, QStringLiteral("700000")), 0);
    EXPECT_TRUE(linkManager.packets.isEmpty());
}

// The code is the type letter and the number padded with zeros to five places, where a minus sign
// takes one place: 12 gives 00012 and -1 gives -0001. A type of 0 adds no letter, so the text is
// just "00000".
TEST(NetDataSource, ErrorCodeText)
{
    FormSetup setup;
    CQuorixNetDataSourceImpl source;
    source.SetScript(&setup.script);
    const struct {
        char type;
        int code;
        const char* text;
    } rows[] = {{'E', 12, "E00012"}, {'X', -1, "X-0001"}, {'U', 0, "U00000"}, {0, 0, "00000"}};
    for (const auto& row : rows) {
        source.SetError(row.type, row.code, QStringLiteral("text"));
        EXPECT_EQ(callMethod(source, "GetErrorCode"), QString::fromLatin1(row.text)) << row.text;
        EXPECT_EQ(callMethod(source, "GetErrorMsg"), QStringLiteral("text")) << row.text;
    }
}
