// Server notices as the LinkManager passes them on: a LinkManager window of the test sends
// crafted copy-data to the frame, and what the frame shows, writes and closes is checked
// after its own message loop ran the posted handlers.
#include "FrameLifeFixture.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/WirePacket.h"

#include <QCoreApplication>
#include <QtEndian>

// Stands outside the unnamed namespace because a friend declaration in the frame's class names a
// global class; inside that namespace this would be another type without access.
class NoticeTestAccess {
public:
    static int& masterReloadPending(CMainFrame& frame) { return frame.m_bMasterReloadPending; }
};

namespace {

constexpr int kHeader = 568;
// The notice record: after the local header, the frame's 16 bytes and the real-time
// record's 18-byte head in the body.
constexpr int kRecord = 568 + 16 + 18;

// A real-time notice: the local header, the frame's bytes, the real-time head, then the
// record.
QByteArray realNotice(char kind, qint32 number, const QByteArray& second, const QByteArray& headline,
                      const QByteArray& body, int size = 1000)
{
    // The record's fields start at fixed offsets from kRecord: the kind at 3, the number at 4 in
    // little-endian order, the second text at 16, the headline at 28 and the body at 140. That
    // leaves 12 bytes for the second text and 112 for the headline.
    QByteArray bytes(size, '\0');
    bytes[kRecord + 3] = kind;
    qToLittleEndian(number, bytes.data() + kRecord + 4);
    // Written before the headline on purpose of the order: a text longer than 12 bytes runs into
    // the headline's field and is overwritten there, so "123456789012345" leaves "123456789012"
    // with no zero byte after it.
    bytes.replace(kRecord + 16, second.size(), second);
    bytes.replace(kRecord + 28, headline.size(), headline);
    // A body that does not fit is left out, because replace() past the end would make the array
    // longer than the size the case asks for.
    if (kRecord + 140 + body.size() <= size)
        bytes.replace(kRecord + 140, body.size(), body);
    return bytes;
}

// A login notice: the local header, the server frame's head and the 39-byte record.
QByteArray loginNotice(const char* mode, const char* first, const char* second, const char* address)
{
    // leftJustified() with true both pads and cuts, so the fields keep their places: the mode at
    // 15, the numbers at 16 and 20, the address at 24. With the two heads the notice has 568 + 16
    // + 39 = 623 bytes.
    QByteArray record = QByteArray(15, ' ') + QByteArray(mode).leftJustified(1, ' ', true)
        + QByteArray(first).leftJustified(4, ' ', true) + QByteArray(second).leftJustified(4, ' ', true)
        + QByteArray(address).leftJustified(15, ' ', true);
    return QByteArray(kHeader + 16, '\0') + record;
}

QByteArray marketRecord(char kind, const char* date, char notify, char master, int size = 112)
{
    // The filler is visible text, so a handler that reads one byte too far picks up "#" instead of
    // a harmless zero. Byte 9 and those from 12 on keep it.
    QByteArray bytes(size, '#');
    bytes[0] = kind;
    // The date must have exactly eight characters, blanks included; another length would shift the
    // bytes behind it.
    bytes.replace(1, 8, QByteArray(date));
    bytes[10] = notify;
    bytes[11] = master;
    return bytes;
}

// Notices go in through deliver(), and the replaced sinks note the popups in shown. Plain message
// boxes are in boxes and other calls in application.calls, so a test can also prove that nothing
// appeared.
class ServerNoticeTest : public FrameLifeTest {
protected:
    struct Shown {
        QString what;
        QStringList texts;
    };

    // Some tests call this again for each row to get a new frame. It empties boxes but not shown,
    // which a test clears itself where it needs to.
    void SetUp() override
    {
        FrameLifeTest::SetUp();
        ASSERT_TRUE(makeFrame());
        frame->m_noticeSinks.alarm = [this](const QString& code, const QString& headline, const QString& text,
                                            const QString& body) {
            shown.append({QStringLiteral("alarm"), {code, headline, text, body}});
        };
        frame->m_noticeSinks.emergency = [this](int level, const QString& text1, const QString& text2) {
            shown.append({QStringLiteral("emergency"), {QString::number(level), text1, text2}});
            return 1;
        };
        // Only noted, so the test process goes on and can check that the end was asked for.
        frame->m_noticeSinks.endProcess = [this] { shown.append({QStringLiteral("end"), {}}); };
        // Cleared last, so boxes shown while the frame was being built do not count.
        boxes.clear();
    }

    // The peer sends the notice; the frame's posted handler runs afterwards.
    BOOL deliver(DWORD code, QByteArray bytes)
    {
        // The array is a by-value parameter and data() detaches it, so the overwriting below does
        // not reach the caller's case table.
        COPYDATASTRUCT data{code, DWORD(bytes.size()), bytes.data()};
        const LRESULT answer = SendMessage(frame->GetSafeHwnd(), WM_COPYDATA, WPARAM(peer.hwnd()), LPARAM(&data));
        // The sender's buffer is gone before the posted handler runs.
        bytes.fill('\xEE');
        // The first pass runs the posted handler; the second gives a turn to what that handler
        // posted.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // This is the answer to the copy-data message alone. It is TRUE even for records that are
        // dropped later, so a test has to look at the effects as well.
        return BOOL(answer);
    }

    LinkManagerPeer peer;
    QList<Shown> shown;
};

TEST_F(ServerNoticeTest, RealNoticesShowTheirPopupByKind)
{
    // 112 bytes fill the headline's field from offset 28 up to the body at 140.
    const QByteArray longHeadline(112, 'H'); // no zero byte before the body begins
    // An alarm has the kind '0' and shows for the classes 11 to 14; the rows at 10 and 15 test
    // both edges. Its first text is "10" whatever the class. An emergency has the kind '7', passes
    // its number as the level and shows the headline twice. The unterminated row ends at kRecord +
    // 180, which leaves exactly 40 bytes of body. In the news row the byte at offset 3 is a '2'
    // from the year, so it matches neither kind.
    const struct {
        const char* name;
        QByteArray notice;
        QString what;     // the popup, or empty for none
        QStringList texts;
        QString box;      // a plain message box's text
    } cases[] = {
        {"alarm of class 11", realNotice('0', 11, "second", "Headline", "Body text"), QStringLiteral("alarm"),
         {"10", "Headline", "second", "Body text"}, {}},
        {"alarm of class 14", realNotice('0', 14, "", "Last", "B"), QStringLiteral("alarm"), {"10", "Last", "", "B"}, {}},
        {"alarm of class 10", realNotice('0', 10, "", "Low", "B"), {}, {}, {}},
        {"alarm of class 15", realNotice('0', 15, "", "High", "B"), {}, {}, {}},
        // Unterminated texts end where their field ends, and the body at the end of the data.
        {"unterminated alarm texts", realNotice('0', 12, "123456789012345", longHeadline, QByteArray(40, 'b'), kRecord + 180),
         QStringLiteral("alarm"), {"10", QString(112, u'H'), "123456789012", QString(40, u'b')}, {}},
        {"emergency notice", realNotice('7', 70, "", "Market halted", ""), QStringLiteral("emergency"),
         {"70", "Market halted", "Market halted"}, {}},
        {"emergency notice at the minimum size", realNotice('7', 3, "", "Cut", "", kRecord + 32), QStringLiteral("emergency"),
         {"3", "Cut", "Cut"}, {}},
        {"plain text notice", [] {
             QByteArray bytes(700, '\0');
             bytes.replace(568, 12, "Hello world!");
             return bytes;
         }(), {}, {}, QStringLiteral("Unknown Message|Hello world!")},
        // A news headline as the real-time socket delivers it: the frame head zero, the
        // record's date where an alarm has its kind.
        {"news headline", [] {
             QByteArray bytes(700, '\0');
             const QByteArray headline = "1202612180915000A       VNX     0VN-Index opens higher on bank shares";
             bytes.replace(kRecord, headline.size(), headline);
             return bytes;
         }(), {}, {}, {}},
        {"empty plain notice", QByteArray(700, '\0'), {}, {}, {}},
    };
    for (const auto& c : cases) {
        shown.clear();
        boxes.clear();
        EXPECT_EQ(deliver(LCD_REAL_NOTICE, c.notice), TRUE) << c.name;
        if (c.what.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << c.name;
        } else {
            // Must stop the test on failure, because shown[0] is read next.
            ASSERT_EQ(shown.size(), 1) << c.name;
            EXPECT_EQ(shown[0].what, c.what) << c.name;
            EXPECT_EQ(shown[0].texts, c.texts) << c.name;
        }
        // Compared for the popup rows too, so a notice cannot show both a popup and a plain box.
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.name;
    }
}

TEST_F(ServerNoticeTest, AlarmNoticesOfClasses11To14ArriveAsTheChannelDeliversThem)
{
    // The server's push of real type 120 on the login socket, delivered as the channel
    // delivers it: the local header, the frame's length and header, the body (five bytes,
    // the real type, the key "*"), the notice record, less the body's last 3 bytes.
    for (const qint32 noticeClass : {11, 12, 13, 14, 15}) {
        SCOPED_TRACE(noticeClass);
        // 160 bytes are the 140 before the body text and 20 for the text, of which "VNM at 80k"
        // fills ten; the zero after it ends the text.
        QByteArray record(160, '\0');
        record[3] = '0';
        qToLittleEndian(noticeClass, record.data() + 4);
        record.replace(16, 5, "sect.");
        record.replace(28, 13, "Price alert A");
        record.replace(140, 10, "VNM at 80k");
        // The head before the record is 5 + 1 + 12 = 18 bytes, the same 18 that kRecord counts.
        // The three zeros at the end are what the delivery cuts off, so the record itself arrives
        // whole.
        const QByteArray body = QByteArray(5, '\0') + char(120) + QByteArray("*").leftJustified(12, ' ') + record
            + QByteArray(3, '\0');
        const QByteArray frameBytes = WirePacket::build(WireHeader{}, body);
        // Built with the program's own packet and delivery code instead of realNotice(), so a
        // wrong offset in that helper would show as a difference between the two tests.
        DeliveryBuffer buffer(LCD_REAL_NOTICE, QByteArrayView(frameBytes).first(WirePacket::kPrefixSize), body,
                              DeliverySize::marketRealTime(DWORD(frameBytes.size())));
        shown.clear();
        const COPYDATASTRUCT data = buffer.copyData();
        EXPECT_EQ(deliver(LCD_REAL_NOTICE, QByteArray(static_cast<const char*>(data.lpData), int(data.cbData))),
                  TRUE);
        // Class 15 travels the same way as the others, so its missing popup comes from the class
        // check and not from a damaged notice.
        if (noticeClass > 14) {
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].what, QStringLiteral("alarm"));
        EXPECT_EQ(shown[0].texts, (QStringList{"10", "Price alert A", "sect.", "VNM at 80k"}));
    }
}

TEST_F(ServerNoticeTest, CopiesStillWaitingAreFreedWithTheFrame)
{
    // The counter belongs to the class and not to one frame, so the test compares with its value
    // at the start.
    const int before = CMainFrame::LiveNoticeCopies();
    // Sent, not yet handled: the copies wait in the frame's queue.
    QByteArray notice = realNotice('0', 12, "", "Waiting", "B");
    QByteArray market = marketRecord('4', "20261218", '0', '0');
    // Sent without deliver(), which would run the event loop and let the handlers use up the
    // copies.
    COPYDATASTRUCT first{LCD_REAL_NOTICE, DWORD(notice.size()), notice.data()};
    COPYDATASTRUCT second{LCD_MARKET_OPER_INFO, DWORD(market.size()), market.data()};
    SendMessage(frame->GetSafeHwnd(), WM_COPYDATA, WPARAM(peer.hwnd()), LPARAM(&first));
    SendMessage(frame->GetSafeHwnd(), WM_COPYDATA, WPARAM(peer.hwnd()), LPARAM(&second));
    EXPECT_EQ(CMainFrame::LiveNoticeCopies(), before + 2);
    // Destroys the frame while both handlers are still pending; each copy must be freed although
    // its handler never runs.
    frame.reset();
    // Shows that no pending handler reaches the destroyed frame.
    QCoreApplication::processEvents();
    EXPECT_EQ(CMainFrame::LiveNoticeCopies(), before);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ServerNoticeTest, LoginNoticesInformOrCloseWithoutAsking)
{
    // The second number is the newcomer's and comes first in the text, so "0003", "0002" reads
    // (0002 / 0003). In mode M the session closes only when the newcomer's number is higher; equal
    // numbers keep it. Another mode closes it even with equal numbers. Code 20002 closes in mode M
    // with equal numbers as well, and its text has only the address.
    const struct {
        const char* name;
        DWORD code;
        QByteArray notice;
        const char* text;
        bool closes;
    } cases[] = {
        {"mode M, equal numbers", 20000, loginNotice("M", "0002", "0002", "10.0.0.7"),
         "Other Person connected using this ID (0002 / 0002). New Connected PC IP is 10.0.0.7.", false},
        {"mode M, lower newcomer", 20001, loginNotice("M", "0003", "0002", "10.0.0.7"),
         "Other Person connected using this ID (0002 / 0003). New Connected PC IP is 10.0.0.7.", false},
        {"mode M, higher newcomer", 20000, loginNotice("M", "0002", "0003", "10.0.0.8"),
         "Other Person connected using this ID (0003 / 0002). New Connected PC IP is 10.0.0.8, you will be "
         "disconnected.",
         true},
        {"other mode", 20001, loginNotice("S", "0001", "0001", "10.0.0.9"),
         "Other Person connected using this ID (0001 / 0001). New Connected PC IP is 10.0.0.9, you will be "
         "disconnected.",
         true},
        {"forced close", 20002, loginNotice("M", "0002", "0002", "192.168.1.20"),
         "Your session (192.168.1.20) are disconnected from our system. Please contact administrator!", true},
    };
    for (const auto& c : cases) {
        // Each row needs its own frame, because a closing row leaves its frame closed. The frame
        // made by the test framework's SetUp() is replaced in the first pass.
        SetUp();
        EXPECT_EQ(deliver(c.code, c.notice), TRUE) << c.name;
        ASSERT_EQ(boxes.size(), 1) << c.name;
        // A box is noted as its title, a bar and its text, so the bar in front makes this a
        // comparison of the whole text.
        EXPECT_TRUE(boxes[0].endsWith(QLatin1Char('|') + QString::fromLatin1(c.text))) << c.name << " " << boxes[0].toStdString();
        EXPECT_EQ(MainFrameLifeAccess::confirmClose(*frame), c.closes ? 0 : 1) << c.name;
        EXPECT_EQ(frame->isVisible(), !c.closes) << c.name;
        // A close that asks nothing shows no confirmation.
        EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseDialog|")).isEmpty()) << c.name;
        TearDown();
    }
    // The last row has already torn its frame down; this makes one for the TearDown() that the
    // framework runs after the test.
    SetUp();
}

TEST_F(ServerNoticeTest, MarketRecordsUpdateTheLoginValuesAndReloadOnlyWhenReady)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/MasterDown.xml"), "<form/>"));
    // A reload needs the market state 3, a master flag of '1' and, if a question is asked, a yes.
    // The question needs NotifyPopup and the notify flag. Pending also becomes 1 for the notify
    // flag alone, without a reload, as in the row with no question. A refusal leaves it at 0 but
    // the date and type are still stored. DomeBatchOff stops kind 5 before the values and the
    // question, but not kind 2.
    const struct {
        const char* name;
        QByteArray record;
        int marketChange;
        QStringList settings; // MainConfig values "section::key=value"
        int answer;
        const char* domeDate;
        const char* operType;
        bool asked;
        int pending;
        bool reload;
    } cases[] = {
        {"111 bytes are dropped", marketRecord('4', "20260105", '1', '1', 111), 3, {}, 1, "", "", false, 0, false},
        {"kind 4, both flags 0", marketRecord('4', "20260105", '0', '0'), 3, {}, 1, "20260105", "1", false, 0, false},
        {"500 bytes, notify while not ready", marketRecord('4', "20260106", '1', '0', 500), 2,
         {"ScreenConfig::NotifyPopup=1"}, 1, "20260106", "1", false, 0, false},
        {"ready, no question asked", marketRecord('1', "        ", '1', '0'), 3, {}, 1, "", "2", false, 1, false},
        {"ready, asked and confirmed, master", marketRecord('4', "20260107", '1', '1'), 3,
         {"ScreenConfig::NotifyPopup=1"}, 1, "20260107", "1", true, 1, true},
        {"ready, asked and refused", marketRecord('4', "20260108", '1', '1'), 3, {"ScreenConfig::NotifyPopup=1"}, 0,
         "20260108", "1", true, 0, false},
        {"domestic batch off", marketRecord('5', "20260109", '1', '1'), 3,
         {"ScreenConfig::DomeBatchOff=1", "ScreenConfig::NotifyPopup=1"}, 1, "", "", false, 0, false},
        {"domestic batch off does not stop kind 2", marketRecord('2', "20260110", '0', '1'), 3,
         {"ScreenConfig::DomeBatchOff=1"}, 1, "", "", false, 1, true},
    };
    for (const auto& c : cases) {
        SetUp();
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Form"), install.path(QStringLiteral("Form")));
        for (const QString& setting : c.settings) {
            // "ScreenConfig::NotifyPopup=1" becomes the key "ScreenConfig::NotifyPopup" and the
            // value "1".
            const QStringList pair = setting.split(QLatin1Char('='));
            CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), pair[0], pair[1]);
        }
        application.messageBoxAnswer = c.answer;
        // Cleared after SetUp(), so the counts below include only calls made by this delivery.
        application.calls.clear();
        MainFrameLifeAccess::marketChange(*frame) = c.marketChange;
        EXPECT_EQ(deliver(LCD_MARKET_OPER_INFO, c.record), TRUE) << c.name;
        EXPECT_EQ(value("Login", "DomeBsnsDT"), QString::fromLatin1(c.domeDate)) << c.name;
        EXPECT_EQ(value("Login", "DomeOperTp"), QString::fromLatin1(c.operType)) << c.name;
        const QStringList asked = application.CallsStartingWith(QStringLiteral("MessageBox|"));
        EXPECT_EQ(asked.size(), c.asked ? 1 : 0) << c.name;
        if (c.asked) {
            // The whole call is compared, so a change to its size, timer or default answer fails
            // here.
            EXPECT_EQ(asked[0], QStringLiteral("MessageBox|market operation Information Incoming Alarm|Market operation "
                                               "information was received.|width=320|height=100|timersec=10|type=yesno|"
                                               "timeret=ok"));
        }
        EXPECT_EQ(NoticeTestAccess::masterReloadPending(*frame), c.pending) << c.name;
        // The reload is seen through the close dialog it opens, so one such call stands for one
        // reload.
        EXPECT_EQ(application.CallsStartingWith(QStringLiteral("CloseDialog|")).size(), c.reload ? 1 : 0) << c.name;
        TearDown();
    }
    SetUp();
}

// The question runs its own events: a market record that comes while it is open is answered
// with it (its reload too), and the next record after the answer asks again.
TEST_F(ServerNoticeTest, AMarketRecordWhileItsQuestionIsOpenIsAnsweredWithIt)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/MasterDown.xml"), "<form/>"));
    // Both records carry the notify flag, so each would ask if it came alone. The answer covers
    // the two together: one master flag is enough for the reload, and two still give one. With no
    // master flag a yes leaves pending at 1 without a reload.
    const struct {
        const char* name;
        char firstMaster, laterMaster;
        int answer;
        int pending;
        bool reload;
    } cases[] = {
        {"the later one asks for the reload", '0', '1', 1, 1, true},
        {"both ask for it: one reload", '1', '1', 1, 1, true},
        {"refused: neither reloads", '1', '1', 0, 0, false},
        {"neither asks for it", '0', '0', 1, 1, false},
    };
    for (const auto& c : cases) {
        SetUp();
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Form"), install.path(QStringLiteral("Form")));
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig::NotifyPopup"), QStringLiteral("1"));
        application.messageBoxAnswer = c.answer;
        application.calls.clear();
        MainFrameLifeAccess::marketChange(*frame) = 3;
        // Runs from inside the question, before the first record's handler has its answer. The
        // inner deliver() processes events, so the second record is handled completely while the
        // first still waits.
        application.whileAsked = [&] {
            EXPECT_EQ(deliver(LCD_MARKET_OPER_INFO, marketRecord('4', "20260112", '1', c.laterMaster)), TRUE) << c.name;
            // The later date is stored at once and does not wait for the answer.
            EXPECT_EQ(value("Login", "DomeBsnsDT"), QStringLiteral("20260112")) << c.name << ": its values are taken";
        };
        EXPECT_EQ(deliver(LCD_MARKET_OPER_INFO, marketRecord('4', "20260111", '1', c.firstMaster)), TRUE) << c.name;
        // One question for two records; a second here would mean that the inner record opened its
        // own.
        EXPECT_EQ(application.CallsStartingWith(QStringLiteral("MessageBox|")).size(), 1) << c.name;
        EXPECT_EQ(NoticeTestAccess::masterReloadPending(*frame), c.pending) << c.name;
        EXPECT_EQ(application.CallsStartingWith(QStringLiteral("CloseDialog|")).size(), c.reload ? 1 : 0) << c.name;
        // Its master flag is '0', so it tests only the question. If the mark for an open question
        // were not cleared after the answer, this record would be taken in silently.
        EXPECT_EQ(deliver(LCD_MARKET_OPER_INFO, marketRecord('4', "20260113", '1', '0')), TRUE) << c.name;
        EXPECT_EQ(application.CallsStartingWith(QStringLiteral("MessageBox|")).size(), 2) << c.name << ": asked again";
        TearDown();
    }
    SetUp();
}

TEST_F(ServerNoticeTest, OtherCopyDataAndShortNoticesChangeNothing)
{
    // Created before the first delivery, so that it catches the errors counted at the end.
    LogCapture log;
    // The record is a valid alarm, so only the unknown code can be the reason that nothing shows.
    EXPECT_EQ(deliver(12345, realNotice('0', 12, "", "Ignored", "")), TRUE);
    EXPECT_EQ(deliver(LCD_REAL_NOTICE, realNotice('0', 12, "", "Short", "", 707)), TRUE);
    // 622 bytes are one less than a whole login notice. The numbers would close the session if it
    // were read.
    EXPECT_EQ(deliver(LCD_DUP_CONNECT, loginNotice("M", "1", "9", "x").left(622)), TRUE);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(frame->isVisible());
    // Two errors are expected for three deliveries, so a new error record on one of these paths
    // breaks this count.
    EXPECT_EQ(log.RecordsAt(QStringLiteral("ERROR")).size(), 2);
}

TEST_F(ServerNoticeTest, ScriptNetworkCloseEndsTheProcessAtOnce)
{
    // The message box comes as well as the end of the process, and the sink from SetUp() lets the
    // call return.
    EXPECT_EQ(send(WM_SHELL_SCREEN_CLOSED, 99999, 99999), 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("|Please connect after checking the network status.")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].what, u"end");
    // Only both parameters at 99999 end it.
    shown.clear();
    // The answer is still 1, so it does not tell the two outcomes apart; the empty list does.
    EXPECT_EQ(send(WM_SHELL_SCREEN_CLOSED, 99999, 5), 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(frame->isVisible());
}

} // namespace
