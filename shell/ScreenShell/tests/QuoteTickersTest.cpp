// The index and watch-list tickers drawing their rows from fake response fields: one row
// per item in vertical scrolling, coloured by the sign of the change, blank codes taking
// no row, futures after the stocks, "Empty" without fields.
#include "ScreenShell/IndexTicker.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/WatchListTicker.h"

#include "FakeApplication.h"
#include "FakeField.h"

#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

constexpr COLORREF kUp = 0x0000FF;
constexpr COLORREF kDown = 0xFF0000;
constexpr COLORREF kFlat = 0x00FF00;
constexpr COLORREF kBack = 0xFFFFFF;

// The response of one set: codes and the four value columns, row by row.
struct Rows {
    void Add(const char* code, const char* last, const char* change)
    {
        codes.values << QString::fromLatin1(code);
        values[0].values << QString::fromLatin1(last);
        values[1].values << QString::fromLatin1(change);
        values[2].values << QStringLiteral("1.00");
        values[3].values << QStringLiteral("1000");
    }
    IField* Value(int i) { return &values[i]; }
    FakeField codes;
    FakeField values[4];
};

// Which of the three colours each row band of the content holds, "" for none.
QStringList RowColours(const QImage& content, int rowHeight)
{
    QStringList rows;
    for (int top = 0; top + rowHeight <= content.height(); top += rowHeight) {
        QString found;
        for (int y = top; y < top + rowHeight && found.isEmpty(); ++y) {
            for (int x = 0; x < content.width(); ++x) {
                const QColor c = content.pixelColor(x, y);
                if (c == ColorFromRef(kUp)) {
                    found = QStringLiteral("up");
                    break;
                }
                if (c == ColorFromRef(kDown)) {
                    found = QStringLiteral("down");
                    break;
                }
                if (c == ColorFromRef(kFlat)) {
                    found = QStringLiteral("flat");
                    break;
                }
            }
        }
        rows << found;
    }
    return rows;
}

template <class Ticker>
void Colour(Ticker& ticker)
{
    ticker.m_clrUp = kUp;
    ticker.m_clrDown = kDown;
    ticker.m_clrFlat = kFlat;
    ticker.m_clrBack = kBack;
    ticker.SetCellRect(CRect(0, 0, 400, 23));
}

void Draw(CTickerBase& ticker)
{
    QImage back(400, 23, QImage::Format_RGB32);
    QPainter dc(&back);
    ticker.DrawFrame(&dc);
}

// An application that knows the name of one index.
class IndexNames : public FakeApplication {
public:
    QString GetCodeName(const QString& code, int) override
    {
        return code == QLatin1String("001") ? QStringLiteral("VN-Index") : QString();
    }
};

} // namespace

TEST(TickerWatchList, RowsByChangeWithFuturesAfterStocks)
{
    Rows stocks;
    stocks.Add("VNM", "76500", "-0.50");
    stocks.Add("   ", "1", "1");
    stocks.Add("FPT", "98200", "0");
    Rows futures;
    futures.Add("VN30F2412", "1342.5", "1.2");

    CWatchListTicker ticker(nullptr);
    Colour(ticker);
    ticker.m_pCodeField = &stocks.codes;
    ticker.m_pFuturesCodeField = &futures.codes;
    for (int i = 0; i < 4; ++i) {
        ticker.m_pValueFields[i] = stocks.Value(i);
        ticker.m_pFuturesValueFields[i] = futures.Value(i);
    }
    ticker.m_nStockCount = 3;
    ticker.m_nFuturesCount = 1;
    Draw(ticker);
    ASSERT_EQ(ticker.m_bmpContent.width(), 400 - 97);
    ASSERT_EQ(ticker.m_bmpContent.height(), 17 * 4);
    EXPECT_EQ(RowColours(ticker.m_bmpContent, 17), (QStringList{"down", "flat", "up", ""}))
        << "the blank code takes no row; the futures item follows the stocks";
    EXPECT_EQ(ticker.IsBusy(), 0);

    // Fewer codes than requested: that set waits, the other is drawn.
    stocks.codes.values.removeLast();
    ticker.SetDirty(1);
    Draw(ticker);
    EXPECT_EQ(RowColours(ticker.m_bmpContent, 17), (QStringList{"up", "", "", ""}));
}

TEST(TickerWatchList, EmptyWithoutResponseFields)
{
    CWatchListTicker ticker(nullptr);
    Colour(ticker);
    ticker.m_nStockCount = 1;
    Draw(ticker);
    ASSERT_FALSE(ticker.m_bmpContent.isNull());
    int dark = 0;
    for (int y = 0; y < ticker.m_bmpContent.height(); ++y)
        for (int x = 0; x < ticker.m_bmpContent.width(); ++x)
            dark += ticker.m_bmpContent.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10) << "the text \"Empty\" in black";
}

TEST(TickerIndex, RowsByChangeUntilTheAnswerFallsShort)
{
    IndexNames app;
    CTickerBar bar;
    bar.m_pApp = &app;
    Rows rows;
    rows.Add("001", "1250.50", "12.30");
    rows.Add("002", "235.10", "-1.20");
    CIndexTicker ticker(nullptr);
    ticker.SetBar(&bar);
    Colour(ticker);
    ticker.m_pCodeField = &rows.codes;
    for (int i = 0; i < 4; ++i)
        ticker.m_pValueFields[i] = rows.Value(i);
    ticker.m_nCodeCount = 2;
    Draw(ticker);
    ASSERT_EQ(ticker.m_bmpContent.height(), 34);
    EXPECT_EQ(RowColours(ticker.m_bmpContent, 17), (QStringList{"up", "down"}));

    // A third configured entry the server did not answer: nothing is drawn.
    ticker.m_nCodeCount = 3;
    ticker.SetDirty(1);
    Draw(ticker);
    ASSERT_EQ(ticker.m_bmpContent.height(), 51) << "the bitmap follows the number of codes";
    EXPECT_EQ(RowColours(ticker.m_bmpContent, 17), (QStringList{"", "", ""}));
}
