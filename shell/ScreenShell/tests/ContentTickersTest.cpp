// The content tickers fed by fake real-time controls: order notices filed and drawn, a
// message sent to the main window as notice 0x915, the headline the news ticker shows.
#include "ScreenShell/IndexTicker.h"
#include "ScreenShell/MessageTicker.h"
#include "ScreenShell/OrderTicker.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/WatchListTicker.h"

#include "FakeApplication.h"
#include "FakeDataSource.h"

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

namespace {

// A real-time control whose current record is the output of a fake data source, as
// after a record arrived.
class FakeRealControl : public CLiveUpdatesImpl {
public:
    explicit FakeRealControl(FakeDataSource* source) { m_pCurRecords = &source->parseInfo.m_arrOutput; }
    ~FakeRealControl() override { m_pCurRecords = nullptr; }
};

// A data source whose one record has `count` fields f0, f1 ... holding the values.
struct OrderRecordSource {
    explicit OrderRecordSource(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("f%1").arg(i);
        source.AddRecord(QStringLiteral("OutBlock"), names);
    }
    void Set(int field, const QString& value)
    {
        source.Field(QStringLiteral("OutBlock"), QStringLiteral("f%1").arg(field))->values = {value};
    }
    FakeDataSource source{QStringLiteral("dsquorixnet5")};
};

void SetToolbarConfig(const char* key, const char* value)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ToolbarConfig"), QString::fromLatin1(key),
                           QString::fromLatin1(value));
}

// An order record of type "A" with the side and order number given.
void FillOrder(OrderRecordSource& record, const char* side, const char* number, const char* amend = "0")
{
    record.Set(0, QStringLiteral("0001234567AB"));
    record.Set(1, QStringLiteral("005930"));
    record.Set(3, QStringLiteral("HOSE"));
    record.Set(5, QStringLiteral("3"));
    record.Set(7, QStringLiteral("10"));
    record.Set(8, QString::fromLatin1(number));
    record.Set(9, QString::fromLatin1(amend));
    record.Set(10, QStringLiteral("01"));
    record.Set(11, QString::fromLatin1(side));
    record.Set(13, QStringLiteral("090000"));
    record.Set(14, QStringLiteral("1"));
}

// Receives the main window's messages a test looks at.
class NoticeWindow : public QWidget, public IWindowProc {
public:
    NoticeWindow() : m_hWnd(RegisterWindow(this, this)) {}
    ~NoticeWindow() override { UnregisterWindow(m_hWnd); }
    LRESULT WindowProc(UINT message, WPARAM, LPARAM lParam) override
    {
        if (message == WM_SHELL_MESSAGE_POPUP)
            notices << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        return 1;
    }
    QStringList notices;

private:
    HWND m_hWnd;
};

} // namespace

TEST(TickerOrder, NoticesFromFakeOrderControls)
{
    SetToolbarConfig("Line1", "1,3,0,1,3");
    SetToolbarConfig("A1ORDER", "S,1111,11,11111,010203040506070809,100000011");
    COrderTicker ticker(nullptr);
    ticker.SetPlace(0, 2);

    OrderRecordSource order(15);
    FillOrder(order, "4", "1234567");
    FakeRealControl accepts(&order.source);
    ticker.OnAfterRealtimeOrder(&accepts, QStringLiteral("A"), QStringLiteral("*"));
    ASSERT_EQ(ticker.GetNoticeCount(), 1);
    EXPECT_EQ(ticker.GetNoticeText(0),
              QStringLiteral("Accepted  1,234,567  10  000-1-234567-AB    005930   LO  HOSE  BUY  090000"));
    EXPECT_EQ(ticker.GetNoticeSide(0), 1);

    // The filters are read afresh for every notice.
    SetToolbarConfig("A1ORDER", "S,1111,10,11111,010203040506070809,100000011");
    FillOrder(order, "8", "7", "2");
    ticker.OnAfterRealtimeOrder(&accepts, QStringLiteral("A"), QStringLiteral("*"));
    EXPECT_EQ(ticker.GetNoticeCount(), 1) << "the sell notice is dropped by the new side filter";
    FillOrder(order, "4", "7", "3");
    ticker.OnAfterRealtimeOrder(&accepts, QStringLiteral("A"), QStringLiteral("*"));
    ASSERT_EQ(ticker.GetNoticeCount(), 2);
    EXPECT_TRUE(ticker.GetNoticeText(0).startsWith(QStringLiteral("Cancel  7  10  "))) << ticker.GetNoticeText(0).toStdString();

    // A match record goes through the match decoding.
    OrderRecordSource match(17);
    match.Set(1, QStringLiteral("ORDER-0000000042"));
    match.Set(6, QStringLiteral("2000"));
    match.Set(10, QStringLiteral("4"));
    match.Set(16, QStringLiteral("3"));
    FakeRealControl matches(&match.source);
    ticker.OnAfterRealtimeOrder(&matches, QStringLiteral("M"), QStringLiteral("*"));
    ASSERT_EQ(ticker.GetNoticeCount(), 3);
    EXPECT_TRUE(ticker.GetNoticeText(0).startsWith(QStringLiteral("Matched  2,000")));
    EXPECT_TRUE(ticker.GetNoticeText(0).endsWith(QStringLiteral("ATO    BUY  00000042")));

    // A record short of the fields the decoding reads files nothing.
    OrderRecordSource shortRecord(14);
    FakeRealControl shortControl(&shortRecord.source);
    ticker.OnAfterRealtimeOrder(&shortControl, QStringLiteral("A"), QStringLiteral("*"));
    EXPECT_EQ(ticker.GetNoticeCount(), 3);

    // A hidden line drops every notice.
    SetToolbarConfig("Line1", "0,3,0,1,3");
    ticker.OnAfterRealtimeOrder(&accepts, QStringLiteral("A"), QStringLiteral("*"));
    EXPECT_EQ(ticker.GetNoticeCount(), 3);
    SetToolbarConfig("Line1", "1,3,0,1,3");
}

TEST(TickerOrder, DrawsTheNewestNoticeInItsSideColour)
{
    SetToolbarConfig("Line1", "1,3,0,1,3");
    SetToolbarConfig("A1ORDER", "S,1111,11,11111,010203040506070809,111111111");
    COrderTicker ticker(nullptr);
    ticker.SetPlace(0, 2);
    ticker.SetCellRect(CRect(0, 0, 400, 23));
    ticker.m_clrBuy = COLORREF(0x0000FF);
    ticker.m_clrSell = COLORREF(0xFF0000);
    ticker.m_clrBack = COLORREF(0xFFFFFF);

    OrderRecordSource order(15);
    FillOrder(order, "8", "1234567");
    FakeRealControl control(&order.source);
    ticker.OnAfterRealtimeOrder(&control, QStringLiteral("A"), QStringLiteral("*"));
    ASSERT_EQ(ticker.GetNoticeCount(), 1);

    QImage back(400, 23, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter dc(&back);
    ticker.DrawFrame(&dc);
    const QImage& content = ticker.m_bmpContent;
    ASSERT_EQ(content.width(), 400 - 13 - 58 - 26);
    ASSERT_EQ(content.height(), 17);
    int sell = 0;
    int buy = 0;
    for (int y = 0; y < content.height(); ++y) {
        for (int x = 0; x < content.width(); ++x) {
            const QColor c = content.pixelColor(x, y);
            sell += c == ColorFromRef(0xFF0000);
            buy += c == ColorFromRef(0x0000FF);
        }
    }
    EXPECT_GT(sell, 20) << "the sell notice is written in the sell colour";
    EXPECT_EQ(buy, 0);
    EXPECT_EQ(ticker.IsDirty(), 0);
}

TEST(TickerMessage, EachMessageReachesTheMainWindow)
{
    NoticeWindow main;
    FakeApplication app;
    app.mainWnd = &main;
    CTickerBar bar;
    bar.m_pApp = &app;
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                           QStringLiteral("NewsPopup.Time"), QStringLiteral("5"));

    CMessageTicker ticker(nullptr);
    ticker.SetBar(&bar);
    FakeDataSource source(QStringLiteral("dsquorixnet6"));
    source.AddRecord(QStringLiteral("OutBlock"), {QStringLiteral("click"), QStringLiteral("snddate"),
                                                  QStringLiteral("sndtime"), QStringLiteral("filler"),
                                                  QStringLiteral("rcvrid"), QStringLiteral("sndrid"),
                                                  QStringLiteral("content"), QStringLiteral("title")});
    const auto set = [&source](const char* name, const char* value) {
        source.Field(QStringLiteral("OutBlock"), QString::fromLatin1(name))->values = {QString::fromUtf8(value)};
    };
    set("sndtime", "93005");
    set("rcvrid", "trader01");
    set("sndrid", "1");
    set("title", "Halt|resume");
    set("content", "Trading pauses");
    FakeRealControl control(&source);
    ticker.OnAfterRealtimeUpdate(&control, QStringLiteral("123"), QStringLiteral("*"));
    ASSERT_EQ(main.notices.size(), 1);
    EXPECT_EQ(main.notices.first(),
              QStringLiteral("title=Message|bodytext=Trading pauses|bottomtext=|timersec=5|type=yes|timeret=no|"
                             "linkformno=9820|targetindex=trader01|targetvalue=Emergency|stime=09:30:05|"
                             "titletext=Halt resume"));
    EXPECT_EQ(ticker.IsStepping(), 1);

    // The news ticker only redraws.
    CNewsTicker news(nullptr);
    news.SetBar(&bar);
    news.OnAfterRealtimeUpdate(&control, QStringLiteral("120"), QStringLiteral("*"));
    EXPECT_EQ(main.notices.size(), 1);
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                           QStringLiteral("NewsPopup.Time"), QString());
}

TEST(TickerNews, ShowsTheNewestSelectedHeadline)
{
    FakeDataSource source(QStringLiteral("dsquorixnet4"));
    source.AddRecord(QStringLiteral("OutBlock"), {QStringLiteral("id"), QStringLiteral("title")});
    FakeField* ids = source.Field(QStringLiteral("OutBlock"), QStringLiteral("id"));
    FakeField* titles = source.Field(QStringLiteral("OutBlock"), QStringLiteral("title"));
    ids->values = {QStringLiteral("B "), QStringLiteral("A"), QStringLiteral("A")};
    titles->values = {QStringLiteral("bonds"), QStringLiteral(" equities\nup "), QStringLiteral("older")};

    CNewsTicker news(nullptr);
    news.m_pIdField = ids;
    news.m_pTitleField = titles;
    news.m_strConfig = QStringLiteral(",1A,0B");
    EXPECT_EQ(news.ShownTitle(), QStringLiteral("equities up"));
    news.m_strConfig = QStringLiteral("1A,0B,1A");
    EXPECT_EQ(news.ShownTitle(), QString()) << "a pair at the very start selects nothing";

    CMessageTicker message(nullptr);
    message.m_pTitleField = titles;
    EXPECT_EQ(message.ShownTitle(), QStringLiteral("bonds")) << "messages show the newest title";
}

TEST(TickerIndex, AClickBesideTheArrowOpensThePreferencesAtTheTicker)
{
    // Records the dialogs the bar asks for.
    class DialogApplication : public FakeApplication {
    public:
        IComDialog* RunDialog(const QString& form, const QString& args, const QString&, int, int, int) override
        {
            runs << form + QLatin1Char('|') + args;
            return nullptr;
        }
        QStringList runs;
    };
    DialogApplication app;
    CTickerBar bar;
    bar.m_pApp = &app;
    CIndexTicker index(nullptr);
    index.SetBar(&bar);
    index.SetPlace(0, 3);
    index.OnDropDown(5, 5);
    CWatchListTicker watch(nullptr);
    watch.SetBar(&bar);
    watch.SetPlace(1, 2);
    watch.OnDropDown(5, 5);
    EXPECT_EQ(app.runs, (QStringList{"MainConfig\\ConfigMain.xml|2003,Ticker Toolbar,0,1",
                                     "MainConfig\\ConfigMain.xml|2003,Ticker Toolbar,1,0"}));
}
