// The ticker bar of the sample user: two lines along the main window (indices, watch list
// and order notices; messages and news). The index ticker asks the double for the sample's
// indices 001 and 002 and holds their values; a ticker's drop-down list opens the screen of
// the row the user clicks.
#include "SampleRunSupport.h"
#include "SampleTickers.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "ScreenShell/MessageTicker.h"
#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/OrderSnd.h"
#include "ScreenShell/OrderTicker.h"
#include "ScreenShell/TickerBar.h"

#include <QMouseEvent>

namespace {

QStringList FieldValues(IDataSource* source, const QString& name)
{
    IField* field = source ? source->GetField(name) : nullptr;
    QStringList values;
    for (int row = 0; field && row < int(field->GetCount()); ++row)
        values << field->GetAtStr(row).trimmed();
    return values;
}

TEST(SampleTicker, TheBarShowsTwoLinesAndTheIndexTickerTheDoublesIndices)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* bar = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(bar) << "the main window has no ticker bar";
    EXPECT_TRUE(bar->isVisible());
    // Two shown lines of 23 pixels and a border each.
    EXPECT_EQ(bar->GetBarHeight(), 48);
    const QList<QList<CTickerBase*>>& lines = bar->DataCell().GetLines();
    ASSERT_EQ(lines.size(), 2);
    QList<int> kinds;
    for (const auto& line : lines)
        for (CTickerBase* ticker : line)
            kinds << ticker->GetKind();
    EXPECT_EQ(kinds, QList<int>({CTickerBase::KindIndex, CTickerBase::KindWatch, CTickerBase::KindOrder,
                                 CTickerBase::KindMessage, CTickerBase::KindNews}));

    // The answer of TR 380013: one row per index, with the values of the double. The bar is
    // rebuilt when the interest groups arrive after the login, so the index ticker and its
    // data source are looked up afresh on every check.
    auto indexSource = [&]() -> IDataSource* {
        const QList<QList<CTickerBase*>>& now = bar->DataCell().GetLines();
        if (now.isEmpty() || now.at(0).isEmpty())
            return nullptr;
        return CTickerBase::DataSourceOf(now.at(0).at(0)->m_pSource1);
    };
    auto values = [&](const char* field) {
        return FieldValues(indexSource(), QStringLiteral("dsquorix1.Occurs_list.") + QLatin1String(field));
    };
    ASSERT_TRUE(indexSource()) << "the index ticker made no data source";
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return values("idxcode").size() == 2; }, 15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(values("idxcode"), QStringList({QStringLiteral("001"), QStringLiteral("002")}));
    // Values travel as 4-byte floats.
    const QStringList last = values("last");
    const QStringList rate = values("rate");
    ASSERT_EQ(last.size(), 2);
    ASSERT_EQ(rate.size(), 2);
    EXPECT_NEAR(last[0].toDouble(), 1250.75, 1e-3);
    EXPECT_NEAR(last[1].toDouble(), 235.10, 1e-3);
    EXPECT_NEAR(rate[0].toDouble(), 0.26, 1e-3);
    EXPECT_NEAR(rate[1].toDouble(), -0.51, 1e-3);

    // The watch-list ticker reads the stock and futures snapshots in the layout the
    // condition watch reads them: codes, last prices and volumes come through whole.
    auto watchSource = [&](bool futures) -> IDataSource* {
        const QList<QList<CTickerBase*>>& now = bar->DataCell().GetLines();
        if (now.isEmpty() || now.at(0).size() < 2)
            return nullptr;
        CTickerBase* watch = now.at(0).at(1);
        return CTickerBase::DataSourceOf(futures ? watch->m_pSource2 : watch->m_pSource1);
    };
    auto watchValues = [&](bool futures, const char* field) {
        return FieldValues(watchSource(futures), QStringLiteral("dsquorix1.Occurs_list.") + QLatin1String(field));
    };
    EXPECT_TRUE(WaitUntil([&] { return watchValues(false, "stkcd").size() == 2 && watchValues(true, "stkcd").size() == 1; },
                          15000));
    EXPECT_EQ(watchValues(false, "stkcd"), QStringList({QStringLiteral("005930"), QStringLiteral("000660")}));
    EXPECT_EQ(watchValues(false, "last"), QStringList({QStringLiteral("71000"), QStringLiteral("120000")}));
    EXPECT_EQ(watchValues(true, "stkcd"), QStringList({QStringLiteral("VN30F2412")}));
    const QStringList futuresLast = watchValues(true, "last");
    ASSERT_EQ(futuresLast.size(), 1);
    EXPECT_NEAR(futuresLast[0].toDouble(), 1301.5, 1e-3);

    // The tickers print the values as the user reads them: prices in groups of three,
    // rates with two decimals and a percent sign (the display formats of the requests).
    const auto shown = [](IDataSource* source, const char* field) {
        IField* values = source ? source->GetField(QStringLiteral("dsquorix1.Occurs_list.") + QLatin1String(field)) : nullptr;
        return values && values->GetCount() > 0 ? values->GetFmtAt(0) : QString();
    };
    const QRegularExpression price(QStringLiteral("^\\d{2},\\d{3}$"));
    EXPECT_TRUE(price.match(shown(watchSource(false), "last")).hasMatch()) << shown(watchSource(false), "last").toStdString();
    EXPECT_EQ(shown(watchSource(false), "rate"), QStringLiteral("0.71%"));
    EXPECT_EQ(shown(watchSource(true), "rate"), QStringLiteral("0.19%"));
    const QRegularExpression index(QStringLiteral("^1,2\\d\\d\\.\\d\\d$"));
    EXPECT_TRUE(index.match(shown(indexSource(), "last")).hasMatch()) << shown(indexSource(), "last").toStdString();
}

} // namespace

namespace {

TEST(SampleTicker, PushedIndexMessageNewsAndOrderNoticeReachTheTickers)
{
    QStringList played;
    const COrderSnd::Player previous = COrderSnd::SetPlayer([&](const QString& path) { played << path; });
    {
        SampleTerminal terminal;
        ASSERT_TRUE(terminal.Start());
        auto* bar = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
        ASSERT_TRUE(bar);
        auto indexLast = [&] {
            CTickerBase* index = TickerOfKind(bar, CTickerBase::KindIndex);
            return FieldValues(index ? CTickerBase::DataSourceOf(index->m_pSource1) : nullptr,
                               QStringLiteral("dsquorix1.Occurs_list.last"));
        };
        ASSERT_TRUE(WaitUntil([&] { return indexLast().size() == 2; }, 15000));
        // The index ticker registered its indices for type 25: the double's records (1250.50
        // and up) replace the answer's 1250.75.
        EXPECT_TRUE(WaitUntil([&] {
            const QStringList last = indexLast();
            return last.size() == 2 && qAbs(last[0].toDouble() - 1250.75) > 1e-3;
        }, 15000)) << indexLast().join(u' ').toStdString();
        const QStringList pushed = indexLast();
        ASSERT_EQ(pushed.size(), 2);
        EXPECT_GE(pushed[0].toDouble(), 1250.5 - 1e-3);
        // The index name comes from the local master table.
        EXPECT_EQ(g_pApplication->GetCodeName(QStringLiteral("001"), 0), QStringLiteral("VN-Index"));

        // A message to the user: the message ticker hands its notice text to the main
        // window, which shows the message popup with it.
        terminal.sample.server->process().write("push message\n");
        IComDialog* popup = nullptr;
        EXPECT_TRUE(WaitUntil([&] { return (popup = ShownDialogOf(QStringLiteral("Message_Msg.xml"))) != nullptr; },
                              15000))
            << (terminal.sample.TakeServerLines(),
                terminal.sample.serverLines.filter(QStringLiteral("REGISTER")).join(u'\n').toStdString());
        if (popup) {
            QString args;
            popup->GetValueString(QStringLiteral("Args"), args);
            EXPECT_TRUE(args.startsWith(QStringLiteral("title=Message|bodytext=Trading in VNM resumes at 10:00"))) << args.toStdString();
            EXPECT_TRUE(args.contains(QStringLiteral("|targetvalue=Emergency|stime=09:30:05|"))) << args.toStdString();
            EXPECT_TRUE(args.contains(QStringLiteral("|titletext=Market notice")))
                << args.toStdString();
        }

        // A headline of the kind the news ticker's configuration selects becomes its title.
        terminal.sample.server->process().write("push news\n");
        auto newsTitle = [&] {
            auto* news = dynamic_cast<CNewsTicker*>(TickerOfKind(bar, CTickerBase::KindNews));
            return news ? news->ShownTitle() : QString();
        };
        EXPECT_TRUE(WaitUntil([&] { return newsTitle() == u"VN-Index opens higher on bank shares"; }, 15000))
            << newsTitle().toStdString();

        // An order from the order notices screen: its "A" notice is filed by the order
        // ticker as "Accepted" and plays the acceptance sound.
        CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0204"),
                                                         QStringLiteral("Order Notices"));
        ASSERT_TRUE(screen);
        CCtrlBase* send = screen->GetActiveForm()->FindControl(QStringLiteral("send"));
        ASSERT_TRUE(send && send->GetCtrlWindow());
        QTest::mouseClick(send->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        auto orderTexts = [&] {
            QStringList texts;
            auto* order = dynamic_cast<COrderTicker*>(TickerOfKind(bar, CTickerBase::KindOrder));
            for (int i = 0; order && i < order->GetNoticeCount(); ++i)
                texts << order->GetNoticeText(i);
            return texts;
        };
        EXPECT_TRUE(WaitUntil([&] { return !orderTexts().filter(QStringLiteral("Accepted")).isEmpty(); }, 15000))
            << orderTexts().join(u'\n').toStdString();
        EXPECT_TRUE(WaitUntil([&] { return !played.isEmpty(); }));
        ASSERT_FALSE(played.isEmpty());
        EXPECT_TRUE(played.first().endsWith(QStringLiteral("/Sound/en/orderreceipt.wav"))) << played.first().toStdString();

        // The order's match notice is filed as "Matched" with its price, quantity, account,
        // order number, order type, code, side and time, each read where the layout has it.
        terminal.sample.server->process().write("push match-notice\n");
        EXPECT_TRUE(WaitUntil([&] { return !orderTexts().filter(QStringLiteral("Matched")).isEmpty(); }, 15000))
            << orderTexts().join(u'\n').toStdString();
        EXPECT_EQ(orderTexts().value(0).simplified(),
                  QStringLiteral("Matched 71,000 4 000-1-234567 0000000001 LO 005930 BUY 09:00:05"));
    }
    COrderSnd::SetPlayer(previous);
}

// The watch-list ticker's drop-down list as the user opens it: a click on the ticker's
// drop-down arrow (the right end of its cell) shows the list window above the cell, as wide as it, one row per stock and futures item of the
// double; a click on a row opens the quote screen of the ticker settings' "ItemD" (0101)
// for the stock of that row (the second, SK Hynix), which asks for it, and hides the list.
TEST(SampleTicker, TheWatchListTickersListOpensAboveItAndARowOpensItsQuoteScreen)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* bar = terminal.frame->findChild<CTickerBar*>(QStringLiteral("TckerBar"));
    ASSERT_TRUE(bar);
    const auto rows = [&](bool futures) {
        CTickerBase* watch = TickerOfKind(bar, CTickerBase::KindWatch);
        return FieldValues(watch ? CTickerBase::DataSourceOf(futures ? watch->m_pSource2 : watch->m_pSource1) : nullptr,
                           QStringLiteral("dsquorix1.Occurs_list.stkcd"));
    };
    ASSERT_TRUE(WaitUntil([&] { return rows(false).size() == 2 && rows(true).size() == 1; }, 15000));
    CTickerBase* watch = TickerOfKind(bar, CTickerBase::KindWatch);
    ASSERT_TRUE(watch);
    const CRect cell = watch->GetCellRect();
    const QPoint at(cell.right - 6, (cell.top + cell.bottom) / 2);
    QMouseEvent over(QEvent::MouseMove, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &over);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    CNewsWnd* list = bar->GetPopup();
    ASSERT_TRUE(list);
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible(); })) << "the list did not open";
    EXPECT_EQ(list->GetMode(), 2);
    EXPECT_EQ(list->RowCount(), 3);
    const QRect anchor(bar->mapToGlobal(QPoint(cell.left, cell.top)), QSize(cell.Width(), cell.Height()));
    EXPECT_EQ(list->frameGeometry().bottom() + 1, anchor.top());
    EXPECT_EQ(list->frameGeometry().width(), anchor.width());

    const qsizetype before = Screens(*terminal.frame).size();
    const QPoint row = list->RowRect(1).ToQRect().center();
    // The pointer comes over the row (the window system's move), then presses it.
    QMouseEvent move(QEvent::MouseMove, QPointF(row), list->mapToGlobal(QPointF(row)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    EXPECT_EQ(list->GetHover(), 1);
    QTest::mouseClick(list, Qt::LeftButton, {}, row);
    ASSERT_TRUE(WaitUntil([&] { return Screens(*terminal.frame).size() > before; }, 15000)) << "no screen opened";
    CShellChildFrame* quote = ScreenNo(*terminal.frame, QStringLiteral("0101"));
    ASSERT_TRUE(quote);
    IFormCtrl* form = quote->GetActiveForm();
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("code1"))), QStringLiteral("000660"));
    // The screen asks the double for that code ("000660" in its request's body).
    const QRegularExpression asked(QStringLiteral("REQUEST request tr=100200 .*body=303030363630"));
    EXPECT_TRUE(WaitUntil(
        [&] {
            terminal.sample.TakeServerLines();
            return terminal.sample.serverLines.join(u'\n').contains(asked);
        },
        15000))
        << terminal.sample.serverLines.filter(QStringLiteral("tr=100200")).join(u'\n').toStdString();
    EXPECT_TRUE(WaitUntil([&] { return !list->isVisible(); }));
}

} // namespace
