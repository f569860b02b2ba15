// The quote board of the sample, end to end: screen 1540's two boards ask the double for
// their lists, fill from its answers, register their codes, and the double's pushed trades
// and quotes change cells and flash them; a double click names the row's code.
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "QuoteBoard/BoardCellText.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QFrame>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// The grid of a quote board control.
CUGCtrl* BoardGrid(CCtrlBase* control)
{
    QWidget* window = control ? control->GetCtrlWindow() : nullptr;
    if (!window)
        return nullptr;
    for (QFrame* frame : window->findChildren<QFrame*>()) {
        if (auto* grid = dynamic_cast<CUGCtrl*>(frame))
            return grid;
    }
    return nullptr;
}

QStringList Column(CUGCtrl* grid, int col)
{
    QStringList texts;
    for (long row = 0; row < grid->GetNumberRows(); ++row)
        texts << grid->QuickGetText(col, row);
    return texts;
}

TEST(SampleBoard, TheBoardsFillFromTheDoublesAnswersAndAPushedTradeFlashesItsCell)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1540"),
                                                     QStringLiteral("Quote Board"));
    ASSERT_TRUE(screen) << "the quote board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CUGCtrl* stocks = nullptr;
    CUGCtrl* futures = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        stocks = BoardGrid(form->FindControl(QStringLiteral("board")));
        futures = BoardGrid(form->FindControl(QStringLiteral("futures")));
        return stocks && futures;
    })) << "the screen's boards were not made";

    // The stock board shows the user's five codes, the pinned FPT first, from the answer to
    // TR 110011; the futures board the contract of TR 110020.
    SampleServer& sample = terminal.sample;
    const QStringList codes{"FPT", "ACB", "HPG", "SSI", "VNM"};
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }, 15000))
        << Column(stocks, 1).join(QLatin1Char(',')).toStdString() << "\n"
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Column(stocks, 4), QStringList({"118.00", "25.50", "27.80", "33.00", "71.00"}))
        << "the reference prices of the answer";
    EXPECT_EQ(stocks->QuickGetText(0, 0), QStringLiteral("1")) << "FPT is pinned";
    EXPECT_TRUE(WaitUntil([&] { return Column(futures, 0) == QStringList{"VN30F2412"}; }, 15000));
    EXPECT_EQ(futures->QuickGetText(1, 0), QStringLiteral("12/2024"));
    EXPECT_EQ(futures->QuickGetText(4, 0), QStringLiteral("1300.0"));
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        const QString lines = sample.serverLines.join(QLatin1Char('\n'));
        return lines.contains(QStringLiteral("tr=110011")) && lines.contains(QStringLiteral("tr=110020"))
            && lines.contains(QStringLiteral("REGISTER request type=18 keys=VNM,FPT,ACB,SSI,HPG"))
            && lines.contains(QStringLiteral("REGISTER request type=40 keys=VN30F2412"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // The double's futures trades (every second, the price walking by 0.1) change the
    // contract's last price and flash the cell; FPT's own market's quotes (about its
    // reference of 118.00) replace its best bid of 119.90 and flash that cell.
    const auto changedAndFlashing = [](CUGCtrl* grid, int col, const QString& before) {
        CUGCell cell;
        grid->GetCell(col, 0, &cell);
        return cell.GetText() != before && !cell.GetText().isEmpty() && cell.GetBackColor().GetID() == 445;
    };
    EXPECT_TRUE(WaitUntil([&] { return changedAndFlashing(futures, 11, QStringLiteral("1301.5")); }, 15000))
        << "the contract shows " << futures->QuickGetText(11, 0).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return changedAndFlashing(stocks, 10, QStringLiteral("119.90")); }, 15000))
        << "FPT's best bid shows " << stocks->QuickGetText(10, 0).toStdString();

    // A double click on a row names its code in the screen's status line.
    QRect cell;
    stocks->GetCellRect(5, 2, &cell);
    QTest::mouseDClick(stocks->GetDataWindow(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("status"))) == QStringLiteral("selected HPG"); }))
        << TextOf(form->FindControl(QStringLiteral("status"))).toStdString();
}

// The stock board's columns: ceiling, floor, reference, the bids from the third to the
// best, the last price, the offers from the best to the third.
constexpr int kCeiling = 2, kFloor = 3, kReference = 4, kAverage = 5, kBid3 = 6, kBid2 = 8, kBid1 = 10, kLast = 12,
              kChange = 14, kOffer1 = 18, kOffer2 = 20, kOffer3 = 22, kHigh = 29, kLow = 30;

// Every row of the stock board shows its own code's market: the double trades the five
// codes, each about the reference its row shows, and once its market stands still each row
// shows what that code's last trade and quote said, the bids below the offers, within the
// row's limits, near its reference and with its change against it; no row gets another
// code's records.
TEST(SampleBoard, EachQuoteBoardRowShowsItsOwnCodesQuotes)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1540"),
                                                     QStringLiteral("Quote Board"));
    ASSERT_TRUE(screen && screen->GetActiveForm()) << "the quote board screen did not open";
    CUGCtrl* stocks = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (stocks = BoardGrid(screen->GetActiveForm()->FindControl(QStringLiteral("board")))); }));
    const QStringList codes{"FPT", "ACB", "HPG", "SSI", "VNM"};
    ASSERT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }, 15000)) << Column(stocks, 1).join(u',').toStdString();

    // Each code's own trades and quotes reach the terminal.
    SampleServer& sample = terminal.sample;
    ASSERT_TRUE(WaitUntil(
        [&] {
            sample.TakeServerLines();
            for (const QString& code : codes) {
                for (const char* type : {"17", "18"}) {
                    if (!sample.serverLines.contains(QStringLiteral("PUSHED market-%1 %2").arg(QLatin1String(type), code)))
                        return false;
                }
            }
            return true;
        },
        15000))
        << sample.serverLines.filter(QStringLiteral("PUSHED")).join(u'\n').toStdString();

    sample.server->process().write("market still\n");
    ASSERT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.contains(QStringLiteral("OK market still"));
    }, 10000));
    struct Book {
        QString last, ask, bid;
    };
    QHash<QString, Book> books;
    static const QRegularExpression bookLine(QStringLiteral("^BOOK (\\S+) last=(\\S+) ask=(\\S+) bid=(\\S+) volume=\\d+$"));
    for (const QString& line : std::as_const(sample.serverLines)) {
        if (const QRegularExpressionMatch m = bookLine.match(line); m.hasMatch()) {
            const auto text = [&m](int at) { return BoardPriceText(m.captured(at).toDouble(), kStockRowFormat); };
            books.insert(m.captured(1), Book{text(2), text(3), text(4)});
        }
    }
    // What each row shows once the records on their way are in.
    const auto unlike = [&] {
        QStringList rows;
        for (long row = 0; row < stocks->GetNumberRows(); ++row) {
            const QString code = stocks->QuickGetText(1, row);
            const Book book = books.value(code);
            const QString shown = QStringLiteral("%1/%2/%3").arg(stocks->QuickGetText(kBid1, row), stocks->QuickGetText(kLast, row),
                                                              stocks->QuickGetText(kOffer1, row));
            if (shown != QStringLiteral("%1/%2/%3").arg(book.bid, book.last, book.ask))
                rows << QStringLiteral("%1 shows %2, its market %3/%4/%5").arg(code, shown, book.bid, book.last, book.ask);
        }
        return rows;
    };
    EXPECT_TRUE(WaitUntil([&] { return unlike().isEmpty(); }, 10000)) << unlike().join(u'\n').toStdString();

    for (long row = 0; row < stocks->GetNumberRows(); ++row) {
        const QString code = stocks->QuickGetText(1, row);
        SCOPED_TRACE(code.toStdString());
        const auto value = [&](int col) { return stocks->QuickGetText(col, row).toDouble(); };
        const double ceiling = value(kCeiling), floor = value(kFloor), reference = value(kReference);
        const QList<double> prices{value(kBid3), value(kBid2), value(kBid1), value(kLast), value(kOffer1), value(kOffer2), value(kOffer3)};
        for (qsizetype i = 0; i < prices.size(); ++i) {
            EXPECT_GE(prices[i], floor) << "price " << i;
            EXPECT_LE(prices[i], ceiling) << "price " << i;
            if (i > 0 && i != 3 && i != 4)
                EXPECT_LT(prices[i - 1], prices[i]) << "the levels rise from the third bid to the third offer";
        }
        EXPECT_LT(value(kBid1), value(kOffer1)) << "the best bid below the best offer";
        EXPECT_LE(value(kBid1), value(kLast));
        EXPECT_GE(value(kOffer1), value(kLast));
        EXPECT_LE(std::abs(value(kLast) - reference) / reference, 0.03) << "the last price near the row's reference";
        EXPECT_EQ(stocks->QuickGetText(kChange, row), QString::asprintf("%.2f", std::abs(value(kLast) - reference)))
            << "the change against the row's reference";
        EXPECT_TRUE(value(kAverage) >= value(kLow) && value(kAverage) <= value(kHigh)) << "the day's average";
    }
    sample.TakeServerLines();
    for (const QString& code : codes) {
        EXPECT_FALSE(sample.serverLines.contains(QStringLiteral("PUSHED trade %1").arg(code)));
        EXPECT_FALSE(sample.serverLines.contains(QStringLiteral("PUSHED quote10 %1").arg(code)));
    }
}

// Clicks a button that opens a modal form dialog of the form file and, while it runs,
// clicks the dialog's button of the name; the label "what" of the dialog's form, read
// before the click, is the answer (empty when the dialog did not show).
QString AnswerDialog(IFormCtrl* form, const char* opener, const QString& formFile, const char* answer)
{
    QString seen;
    bool done = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* dialog = ShownDialogOf(formFile);
        IFormCtrl* shown = dialog ? dialog->GetFormCtrl() : nullptr;
        CCtrlBase* button = shown ? shown->FindControl(QString::fromLatin1(answer)) : nullptr;
        if (!button || !button->GetCtrlWindow() || !button->GetCtrlWindow()->isVisible())
            return;
        seen = TextOf(shown->FindControl(QStringLiteral("what")));
        done = true;
        user.stop();
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    });
    user.start(50);
    ClickFormButton(form, opener);
    WaitUntil([&] { return done; }, 10000);
    return seen;
}

// The screen's buttons reach the board's members: the screen's own code list, every code,
// the board again, finding and selecting a row, the settings form and its "CHANGE", the
// re-read, a plain form dialog, what the board answers of its kind, and the scroll board.
TEST(SampleBoard, TheButtonsReachTheBoardsListsSettingsAndScrollBoard)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1540"),
                                                     QStringLiteral("Quote Board"));
    IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
    ASSERT_TRUE(form);
    CCtrlBase* board = form->FindControl(QStringLiteral("board"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CUGCtrl* stocks = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (stocks = BoardGrid(board)) != nullptr; }));
    const QStringList codes{"FPT", "ACB", "HPG", "SSI", "VNM"};
    ASSERT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }, 15000)) << Column(stocks, 1).join(u' ').toStdString();

    // The screen's own list: its codes in its order, the future's row from TR 110020.
    ClickFormButton(form, "mine");
    EXPECT_EQ(TextOf(status), u"my codes");
    EXPECT_TRUE(WaitUntil([&] {
        return Column(stocks, 1) == QStringList{"VNM", "ACB", "VN30F2412"} && !stocks->QuickGetText(12, 2).isEmpty();
    })) << Column(stocks, 1).join(u' ').toStdString();

    ClickFormButton(form, "filtered");
    EXPECT_EQ(TextOf(status), u"the board's codes");
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }));
    ClickFormButton(form, "find");
    EXPECT_EQ(TextOf(status), u"ACB in row 1");
    EXPECT_EQ(stocks->GetCurrentRow(), 1);

    // The settings form names the board's kind; OK has the board read its file again.
    EXPECT_EQ(AnswerDialog(form, "settings", QStringLiteral("BoardSetting.xml"), "ok"), u"The HSX board reads board.cfg");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(u"settings"); })) << TextOf(status).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }));

    // Every code the server sends (the board's list set aside), the pinned FPT once on top;
    // reading the file again brings the board's own list back.
    ClickFormButton(form, "whole");
    EXPECT_EQ(TextOf(status), u"every code");
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; })) << Column(stocks, 1).join(u' ').toStdString();
    ClickFormButton(form, "reload");
    EXPECT_EQ(TextOf(status), u"reloaded");
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }));
    ClickFormButton(form, "filtered");
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; })) << "the list is the board's again";

    // The plain dialog has no kind to name.
    EXPECT_EQ(AnswerDialog(form, "about", QStringLiteral("BoardSetting.xml"), "cancel"), u"The board reads board.cfg");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(u"about"); }));
    ClickFormButton(form, "kind");
    EXPECT_TRUE(TextOf(status).startsWith(u"kind")) << TextOf(status).toStdString();

    // The scroll board keeps FPT pinned and turns the other rows every 2 seconds.
    ClickFormButton(form, "scroll");
    EXPECT_EQ(TextOf(status), u"scrolling");
    CUGCtrl* scrolling = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        scrolling = BoardGrid(board);
        return scrolling && scrolling->GetNumberRows() == 5 && scrolling->QuickGetText(1, 0) == u"FPT";
    }, 15000));
    const QString second = scrolling->QuickGetText(1, 1);
    EXPECT_TRUE(WaitUntil([&] { return !scrolling->QuickGetText(1, 1).isEmpty() && scrolling->QuickGetText(1, 1) != second; },
                          6000))
        << "the rows did not turn from " << second.toStdString();
    EXPECT_EQ(scrolling->QuickGetText(1, 0), u"FPT");
}

} // namespace
