#include "TickerFixture.h"

#include "ScreenShell/NewsWnd.h"

#include "FakeField.h"

#include <QScrollBar>

// The ticker bar's drop-down list: its rows by mode, its size above the ticker, the news
// filter, its scrolling and the screens its rows open.

namespace {

class RecordingApp : public FakeApplication {
public:
    int OpenScreen(HWND, const QString& screen, const QString& args, int) override
    {
        opened.append(screen + QLatin1Char('|') + args);
        return 0;
    }
    QStringList opened;
};

FakeField* Field(const QStringList& values)
{
    auto* field = new FakeField;
    field->values = values;
    return field;
}

QStringList Numbered(const QString& prefix, int n)
{
    QStringList values;
    for (int i = 0; i < n; ++i)
        values.append(prefix + QString::number(i));
    return values;
}

class NewsWnd : public TickerTest {
protected:
    void SetUp() override
    {
        TickerTest::SetUp();
        Config(QStringLiteral("Line1"), QStringLiteral("1,1,2"));
        CTickerBar& tickerBar = MakeBar(400);
        tickerBar.m_pApp = &recording;
        tickerBar.show();
        ticker = tickerBar.DataCell().GetLines().at(0).at(0);
        popup = tickerBar.GetPopup();
        ASSERT_NE(popup, nullptr);
        popup->SetTicker(ticker);
        CMemoryImpl::SetValue(QStringLiteral("TickerScreen"), QStringLiteral("News1"), QStringLiteral("0501"));
        CMemoryImpl::SetValue(QStringLiteral("TickerScreen"), QStringLiteral("ItemD"), QStringLiteral("0101"));
        CMemoryImpl::SetValue(QStringLiteral("TickerScreen"), QStringLiteral("ItemF"), QStringLiteral("0201"));
    }
    void TearDown() override
    {
        if (popup)
            popup->hide();
        qDeleteAll(fields);
        TickerTest::TearDown();
    }
    FakeField* Keep(FakeField* field)
    {
        fields.append(field);
        return field;
    }

    RecordingApp recording;
    CTickerBase* ticker = nullptr;
    CNewsWnd* popup = nullptr;
    QList<FakeField*> fields;
};

} // namespace

TEST_F(NewsWnd, RowCountsAndHeightsByMode)
{
    struct Row {
        const char* name;
        int mode;
        int countA;  // -1 no list
        int countB;
        int rows;
        int visible;
    };
    const Row rows[] = {
        {"index without items opens five empty rows", CNewsWnd::ModeIndex, 0, -1, 5, 5},
        {"index of three", CNewsWnd::ModeIndex, 3, -1, 3, 3},
        {"watch list of 3 and 2", CNewsWnd::ModeWatch, 3, 2, 5, 5},
        {"25 items scroll in ten rows", CNewsWnd::ModeIndex, 25, -1, 25, 10},
        {"messages without a field", CNewsWnd::ModeMessages, -1, -1, 5, 5},
    };
    const CRect cell = ticker->GetCellRect();
    for (const Row& row : rows) {
        popup->SetWatchFields(row.countA >= 0 ? Keep(Field(Numbered(QStringLiteral("A"), row.countA))) : nullptr, {});
        popup->SetFuturesFields(row.countB >= 0 ? Keep(Field(Numbered(QStringLiteral("B"), row.countB))) : nullptr, {});
        popup->SetListFields(nullptr, nullptr, nullptr, QString());
        popup->ShowFor(row.mode);
        EXPECT_EQ(popup->RowCount(), row.rows) << row.name;
        EXPECT_EQ(popup->height(), row.visible * 24) << row.name;
        EXPECT_EQ(popup->width(), cell.Width()) << row.name;
        EXPECT_EQ(popup->GetDisplayHeight(), row.rows * 24 - 2) << row.name;
        EXPECT_EQ(popup->geometry().bottom() + 1, ticker->GetBar()->mapToGlobal(QPoint(0, cell.top)).y()) << row.name;
        // Only more rows than fit scroll.
        EXPECT_EQ(popup->GetScrollBar()->maximum() > 0, row.rows > row.visible) << row.name;
    }
}

TEST_F(NewsWnd, NewsFilterTimesAndClicks)
{
    FakeField* ids = Keep(Field({QStringLiteral(" 7"), QStringLiteral("8"), QStringLiteral("9 ")}));
    FakeField* times = Keep(Field({QStringLiteral("93015"), QStringLiteral("101500"), QStringLiteral("120000")}));
    FakeField* titles = Keep(Field({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third ")}));
    popup->SetListFields(ids, times, titles, QStringLiteral("x17,19"));
    popup->ShowFor(CNewsWnd::ModeNews);
    // Row 8 is not in the filter: neither counted nor clickable.
    EXPECT_EQ(popup->RowCount(), 2);
    EXPECT_EQ(popup->NewsSourceRow(0), 0);
    EXPECT_EQ(popup->NewsSourceRow(1), 2);
    EXPECT_EQ(popup->NewsSourceRow(2), -1);
    EXPECT_EQ(CNewsWnd::FormatTime(QStringLiteral("93015")), QStringLiteral("09:30:15"));
    EXPECT_EQ(CNewsWnd::FormatTime(QStringLiteral("101500")), QStringLiteral("10:15:00"));
    popup->ClickRow(1);
    EXPECT_EQ(recording.opened, QStringList({QStringLiteral("0501|third")}));
    EXPECT_FALSE(popup->isVisible());
    // Messages list every row.
    popup->ShowFor(CNewsWnd::ModeMessages);
    EXPECT_EQ(popup->RowCount(), 3);
    popup->ClickRow(1);
    EXPECT_EQ(recording.opened.last(), QStringLiteral("0501|second"));
    // Without a "News1" screen nothing opens.
    CMemoryImpl::SetValue(QStringLiteral("TickerScreen"), QStringLiteral("News1"), QString());
    popup->ShowFor(CNewsWnd::ModeMessages);
    popup->ClickRow(0);
    EXPECT_EQ(recording.opened.size(), 2);
}

TEST_F(NewsWnd, QuoteRowsOpenTheirListsScreenAndOrderRowsOpenNothing)
{
    popup->SetWatchFields(Keep(Field({QStringLiteral("VNM "), QStringLiteral("FPT"), QStringLiteral("HPG")})), {});
    popup->SetFuturesFields(Keep(Field({QStringLiteral("VN30F2401"), QStringLiteral("VN30F2402")})), {});
    popup->ShowFor(CNewsWnd::ModeWatch);
    popup->ClickRow(0);
    popup->ShowFor(CNewsWnd::ModeWatch);
    popup->ClickRow(3);
    popup->ShowFor(CNewsWnd::ModeWatch);
    popup->ClickRow(7);
    EXPECT_EQ(recording.opened, QStringList({QStringLiteral("0101|VNM"), QStringLiteral("0201|VN30F2401")}));

    QStringList notices = {QStringLiteral("Accepted")};
    QList<int> sides = {1};
    popup->SetOrderRows(&notices, &sides);
    popup->ShowFor(CNewsWnd::ModeOrders);
    EXPECT_EQ(popup->RowCount(), 1);
    EXPECT_TRUE(popup->isVisible());
    popup->ClickRow(0);
    EXPECT_EQ(recording.opened.size(), 2);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(NewsWnd, WheelScrollsOneLineForSmallTurnsAndAThirdOfTheLinesForLarge)
{
    popup->SetWatchFields(Keep(Field(Numbered(QStringLiteral("C"), 40))), {});
    popup->SetFuturesFields(nullptr, {});
    popup->ShowFor(CNewsWnd::ModeIndex);
    ASSERT_GT(popup->GetScrollBar()->maximum(), 0);
    popup->ScrollByWheel(-120, 3);
    EXPECT_EQ(popup->GetScrollPos(), CNewsWnd::kLineStep);
    popup->ScrollByWheel(-720, 3);
    EXPECT_EQ(popup->GetScrollPos(), 7 * CNewsWnd::kLineStep);
    popup->ScrollByWheel(120, -1);
    EXPECT_EQ(popup->GetScrollPos(), 7 * CNewsWnd::kLineStep - popup->height());
    // The first visible row follows the position.
    EXPECT_EQ(popup->RowAt(QPoint(20, 2)), popup->GetScrollPos() / 24);
}
