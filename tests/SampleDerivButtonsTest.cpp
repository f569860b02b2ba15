// The buttons of the sample's futures and options boards (screens 1560 and 1570), end to
// end: each board kind the screen's script chooses lists the master's series and shows the
// double's quotes; the value boards cycle their values; night mode, flashing, the code
// display and the selection by click reach the board.
#include "SampleRunSupport.h"

#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QMouseEvent>

namespace {

void ClickButton(IFormCtrl* form, const char* name)
{
    CCtrlBase* button = form->FindControl(QString::fromLatin1(name));
    ASSERT_TRUE(button) << "no button " << name;
    // The screen's buttons wait while a request of the screen is out, as a user does.
    QWidget* window = button->GetCtrlWindow();
    ASSERT_TRUE(WaitUntil([&] { return window->isEnabled(); }, 15000)) << name << " stays disabled";
    // Clicks one after another land a little apart, so that none is taken for a double click.
    static int next = 0;
    next = (next + 1) % 4;
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(8 + 12 * next, 11));
}

CGridManBase* GridOf(IFormCtrl* form)
{
    auto* board = dynamic_cast<CHogaJMWrapper*>(form->FindControl(QStringLiteral("board")));
    return board ? board->GetGridMan() : nullptr;
}

CDNCell_Base* BodyCell(IFormCtrl* form, int row, int kind)
{
    CGridManBase* grid = GridOf(form);
    return grid ? grid->GetPanelCell(2, row, grid->GetColIndex(kind)) : nullptr;
}

QString BodyText(IFormCtrl* form, int row, int kind)
{
    CDNCell_Base* cell = BodyCell(form, row, kind);
    return cell ? cell->GetText() : QStringLiteral("<no cell>");
}

QString StatusOf(IFormCtrl* form)
{
    return TextOf(form->FindControl(QStringLiteral("status")));
}

// The body cell that shows a text, and its texts a board kind is known by.
struct Expect {
    int row;
    int kind;
    const char* text;
};

struct BoardCase {
    const char* button;
    const char* status;
    std::vector<Expect> listed; // from the master at once
    std::vector<Expect> quoted; // from the double's answer
};

void CheckBoards(SampleTerminal& terminal, IFormCtrl* form, const std::vector<BoardCase>& cases)
{
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.button);
        ClickButton(form, c.button);
        EXPECT_EQ(StatusOf(form), QString::fromUtf8(c.status));
        for (const Expect& e : c.listed)
            EXPECT_EQ(BodyText(form, e.row, e.kind), QString::fromUtf8(e.text)) << "row " << e.row << " column " << e.kind;
        for (const Expect& e : c.quoted) {
            EXPECT_TRUE(WaitUntil([&] { return BodyText(form, e.row, e.kind) == QString::fromUtf8(e.text); }, 15000))
                << "row " << e.row << " column " << e.kind << " shows '" << BodyText(form, e.row, e.kind).toStdString()
                << "'\n" << (terminal.sample.TakeServerLines(), terminal.sample.serverLines.join(u'\n').toStdString());
        }
    }
}

void ClickCell(IFormCtrl* form, int row, int kind)
{
    CGridManBase* grid = GridOf(form);
    ASSERT_TRUE(grid);
    CDNCell_Base* cell = BodyCell(form, row, kind);
    ASSERT_TRUE(cell);
    const CRect rect = grid->GetPanel(2)->PanelToWindow(cell->GetRect());
    const QPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QWidget* window = grid->GetGrid();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
}

TEST(SampleDerivBoard, TheFuturesButtonsChooseEachBoardWithItsSeriesAndQuotes)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1560"),
                                                     QStringLiteral("Futures Board"));
    ASSERT_TRUE(screen) << "the futures board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form && GridOf(form));

    CheckBoards(terminal, form,
                {
                    // Change and price: the same rows, with a price column laid out.
                    {"prices", "코스피200 futures prices", {{0, 57, "KR4101"}, {2, 57, "KR4103"}}, {{0, 59, "1.25"}}},
                    // The three months side by side: codes in their groups, the price shown.
                    {"months",
                     "코스피200 futures months",
                     {{0, 70, "KR4101"}, {0, 71, "KR4102"}, {0, 72, "KR4103"}, {0, 73, "K4101D"}},
                     {{0, 76, "251.35"}, {0, 81, "252.10"}, {0, 77, "182,345"}}},
                    // The index sector's front-month futures, prices in the product's notation.
                    {"overseas",
                     "overseas futures IDX",
                     {{0, 57, "ESH5"}, {0, 68, "  [03월]E-mini S&P 500"}, {0, 69, "CME"}},
                     {{0, 59, "12.50"}, {0, 60, "5012.25"}}},
                    // The commodity's months, ordered by month.
                    {"overseasMonths",
                     "overseas futures months ES",
                     {{0, 70, "ESH5"}, {0, 71, "ESM5"}, {0, 73, "ES"}},
                     {{0, 76, "5012.25"}, {0, 81, "5040.00"}, {0, 77, "1,520,311"}}},
                    {"domestic", "코스피200 futures", {{0, 57, "KR4101"}, {1, 57, "KR4102"}}, {{2, 59, "-0.35"}}},
                });

    // The value cycle of the month board: only that board has values to cycle.
    ClickButton(form, "nextValue");
    EXPECT_EQ(StatusOf(form), QStringLiteral("value -"));
    ClickButton(form, "months");
    CGridManBase* months = GridOf(form);
    ASSERT_TRUE(months);
    for (const char* title : {"거래량", "이론가", "베이시스", "괴리율", "현재가"}) {
        ClickButton(form, "nextValue");
        EXPECT_EQ(StatusOf(form), QStringLiteral("value ") + QString::fromUtf8(title));
    }
    ClickButton(form, "nextValue");
    EXPECT_TRUE(months->IsColVisible(77));
    EXPECT_FALSE(months->IsColVisible(76));
}

TEST(SampleDerivBoard, NightFlashCodeDisplayAndSelectionReachTheFuturesBoard)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1560"),
                                                     QStringLiteral("Futures Board"));
    ASSERT_TRUE(screen) << "the futures board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form && GridOf(form));
    ASSERT_TRUE(WaitUntil([&] { return BodyText(form, 1, 59) == QStringLiteral("1.10"); }, 15000));

    // A click on a series selects it: its row turns yellow, the status names it.
    ClickCell(form, 1, 57);
    EXPECT_EQ(StatusOf(form), QStringLiteral("series KR4102"));
    EXPECT_EQ(BodyCell(form, 1, 57)->GetBackColor(), COLORREF(0x00FFFF));
    EXPECT_NE(BodyCell(form, 0, 57)->GetBackColor(), COLORREF(0x00FFFF));
    ClickCell(form, 0, 57);
    EXPECT_EQ(StatusOf(form), QStringLiteral("series KR4101"));
    EXPECT_EQ(BodyCell(form, 0, 57)->GetBackColor(), COLORREF(0x00FFFF));
    EXPECT_NE(BodyCell(form, 1, 57)->GetBackColor(), COLORREF(0x00FFFF));

    // Flashing is on as the screen opens and switches with the button.
    EXPECT_TRUE(GridOf(form)->IsBlinkOn());
    ClickButton(form, "flash");
    EXPECT_EQ(StatusOf(form), QStringLiteral("flashing off"));
    EXPECT_FALSE(GridOf(form)->IsBlinkOn());

    // The code display is a board property: it holds for the boards chosen after it.
    ClickButton(form, "codeMode");
    EXPECT_EQ(GridOf(form)->GetOption(36), 1);
    EXPECT_EQ(BodyCell(form, 0, 57)->GetAltTextIndex(), 0);
    ClickButton(form, "months");
    ClickButton(form, "domestic");
    EXPECT_EQ(GridOf(form)->GetOption(36), 1);
    EXPECT_FALSE(GridOf(form)->IsBlinkOn());

    // The night session lists the series of its own rows: the front month with its night
    // real-time code, quoted by the double.
    ClickButton(form, "night");
    EXPECT_EQ(StatusOf(form), QStringLiteral("코스피200 futures, night session"));
    EXPECT_EQ(BodyText(form, 0, 57), QStringLiteral("KR4101"));
    EXPECT_EQ(BodyText(form, 0, 58), QStringLiteral("K4101N"));
    EXPECT_EQ(BodyCell(form, 1, 57) ? BodyCell(form, 1, 57)->GetText() : QString(), QString());
    EXPECT_TRUE(WaitUntil([&] { return BodyText(form, 0, 59) == QStringLiteral("1.25"); }, 15000));
}

TEST(SampleDerivBoard, TheOptionsButtonsSwitchColumnsAndBoards)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1570"),
                                                     QStringLiteral("Options Board"));
    ASSERT_TRUE(screen) << "the options board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form && GridOf(form));
    ASSERT_TRUE(WaitUntil([&] { return BodyText(form, 1, 30) == QStringLiteral("3.60"); }, 15000));

    // Order mode shows the four quantity columns of each side instead of price and change.
    const auto widths = [&](std::initializer_list<int> kinds) {
        std::vector<int> w;
        for (int kind : kinds)
            w.push_back(GridOf(form)->GetColWidth(kind));
        return w;
    };
    ClickButton(form, "orderMode");
    EXPECT_EQ(StatusOf(form), QStringLiteral("open orders and positions"));
    for (int w : widths({29, 30, 46, 47}))
        EXPECT_EQ(w, 0);
    for (int w : widths({25, 26, 27, 28, 42, 43, 44, 45}))
        EXPECT_GT(w, 0);
    ClickButton(form, "priceMode");
    for (int w : widths({29, 30, 46, 47}))
        EXPECT_GT(w, 0);
    for (int w : widths({25, 28, 42, 45}))
        EXPECT_EQ(w, 0);

    CheckBoards(terminal, form,
                {
                    // The value board of the same strikes, calls and puts paired by strike.
                    {"values",
                     "코스피200 option values 2025-03",
                     {{0, 19, "245.00"}, {1, 23, "2KR41C250"}, {1, 40, "3KR41C250"}},
                     {{1, 30, "3.60"}, {1, 47, "2.45"}, {1, 31, "9,321"}}},
                    // The overseas board: the March strikes, highest first, prices in notation.
                    {"overseas",
                     "overseas option values ES 2025-03",
                     {{0, 19, "5100"}, {1, 19, "5000"}, {1, 23, "OESH5_C5000"}, {1, 40, "OESH5_P5000"}, {1, 41, "OESP5000"}},
                     {{1, 30, "85.50"}, {1, 47, "72.75"}, {0, 31, "1904"}}},
                });

    // A click on a put selects it and names it.
    ClickCell(form, 1, 47);
    EXPECT_EQ(StatusOf(form), QStringLiteral("series OESH5_P5000"));

    // The overseas board cycles two values; the title names the one shown.
    for (const char* title : {"거래량", "현재가", "거래량"}) {
        ClickButton(form, "nextValue");
        EXPECT_EQ(StatusOf(form), QStringLiteral("value ") + QString::fromUtf8(title));
    }
    EXPECT_TRUE(GridOf(form)->IsColVisible(31));
    EXPECT_FALSE(GridOf(form)->IsColVisible(30));
}

} // namespace
