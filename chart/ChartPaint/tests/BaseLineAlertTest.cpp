// The pane's base lines across the price block: which entries are drawn, their pens, their
// labels and where those sit, and the breakout alerts of the close crossing a line.
#include "BaseLineSettings.h"
#include "BlockPaintFixture.h"
#include "FixedMetricsFont.h"
#include "PaintRecorder.h"
#include "PaintSupport.h"
#include "TextRecordingWindow.h"

#include "pane/BaseLinePieces.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

namespace {

// A price block over 90..110 filling the block (50,20)-(150,220) wholly: 100 lies on row
// 120, 95 on row 170; 110 and 90 on the top and bottom edges. Its drawing is recorded with
// the fixed-metrics font (12 pixels high, 6 wide a character).
struct BaseLineBlock : BlockOnCanvas {
    BaseLineBlock()
    {
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("Price"))->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
        Block(0).m_dFillRatio = 1.0;
        Block(0).m_dPriceYMax = 110;
        Block(0).m_dPriceYMin = 90;
        info.nShow = 1;
        info.nLabelPos = -1;
        info.nCrossNotice = 0;
    }
    // Entry i shown as a line of the kind at the value (user kinds only), in red.
    tagBaseLineEntry& Entry(int i, int kind, double value = DBL_MAX, int width = 1)
    {
        return ShowBaseLine(info, i, kind, value, width);
    }
    void Draw()
    {
        pane.SetBaseLineInfo(info, BASE_LINE_KIND_COUNT);
        device.Clear();
        QPainter painter(&device);
        QFont font(FixedMetricsFontFamily());
        font.setPixelSize(12);
        painter.setFont(font);
        Block(0).m_pDC = &painter;
        Block(0).DrawBaseLines();
        Block(0).m_pDC = &canvas.painter;
    }
    void Close(double close) { pane.GetPacket(0)->SetLastValue(PDT_CLOSE, close); }
    QStringList Lines() const { return device.Describe(PaintRecord::Line); }

    tagBaseLineInfo info;
    RecordingPaintDevice device{QSize(200, 260)};
};

TEST(BaseLineAlert, EveryKindIsLabelledWithItsName)
{
    const char* names[] = {"전일 시가",      "전일 고가",      "전일 저가",     "전일 종가",     "시가",
                           "고가",           "저가",           "종가",          "(시+고+저)/3",  "(고+저)/2",
                           "상한가",         "하한가",         "Pivot 기준선",  "Pivot 1차저항", "Pivot 2차저항",
                           "Pivot 1차지지",  "Pivot 2차지지",  "Demark 기준선", "Demark 목표고가", "Demark 목표저가"};
    for (int kind = 0; kind < 20; ++kind) {
        tagBaseLineEntry entry;
        entry.nKind = kind;
        entry.strText.SetText(QStringLiteral("ignored"));
        EXPECT_EQ(BaseLineLabel(entry, QStringLiteral("100")),
                  QStringLiteral("[%1]100").arg(QString::fromUtf8(names[kind])))
            << kind;
    }
    // User lines show their own name, or the value alone; a percent line ends in "%".
    const struct {
        int kind;
        const char* name;
        int percent;
        const char* label;
    } users[] = {
        {20, "목표", 0, "[목표]100"}, {21, "", 0, "100"}, {22, "반", 1, "[반]100%"}, {23, "", 1, "100%"}};
    for (const auto& u : users) {
        tagBaseLineEntry entry;
        entry.nKind = u.kind;
        entry.nPercent = u.percent;
        entry.strText.SetText(QString::fromUtf8(u.name));
        EXPECT_EQ(BaseLineLabel(entry, QStringLiteral("100")), QString::fromUtf8(u.label)) << u.kind;
    }
}

TEST(BaseLineAlert, LabelsSitJustAboveTheirLineAtTheChosenPlace)
{
    // "[전일 종가]100" is 10 characters, 60 pixels wide; the line at 100 is row 120.
    const struct {
        int position;
        int left, right;
    } cases[] = {{0, 51, 111}, {1, 89, 149}, {2, 69, 129}};
    for (const auto& c : cases) {
        BaseLineBlock f;
        f.pane.SetPrevClose(100);
        f.Entry(3, 3);
        f.info.nLabelPos = c.position;
        f.Draw();
        const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 1) << c.position;
        EXPECT_EQ(texts[0].text, QStringLiteral("[전일 종가]100")) << c.position;
        EXPECT_EQ(texts[0].rect.left(), c.left) << c.position;
        EXPECT_EQ(texts[0].rect.left() + texts[0].rect.width(), c.right) << c.position;
        EXPECT_EQ(texts[0].rect.top(), 120 - 12 - 1) << c.position;
    }

    // Label values by the block's decimals, divided by its unit; the show-value field and
    // position -1 leave the label out.
    const struct {
        const char* what;
        int decimals, unit, labelField, position;
        QStringList texts;
    } values[] = {
        {"two decimals", 2, 0, 1, 0, {"[User1]100.00"}},
        {"divided by ten", 0, 1, 1, 0, {"[User1]10"}},
        {"show value off", 0, 0, 0, 0, {}},
        {"no labels", 0, 0, 1, -1, {}},
    };
    for (const auto& v : values) {
        BaseLineBlock f;
        f.Block(0).m_nForcedDecimals = v.decimals;
        f.Block(0).m_nDepressUnit = v.unit;
        f.Entry(20, 20, 100).strText.SetText(QStringLiteral("User1"));
        f.info.lines[20].nLabel = v.labelField;
        f.info.nLabelPos = v.position;
        f.Draw();
        EXPECT_EQ(f.device.Texts(), v.texts) << v.what;
        EXPECT_EQ(f.Lines().size(), 1) << v.what;
    }
}

TEST(BaseLineAlert, LinesTheirPensAndWhatIsLeftOut)
{
    // Width 0 is one dotted pixel, 2 a two-pixel solid pen; across the block at the row.
    BaseLineBlock pens;
    pens.Entry(20, 20, 100, 0);
    pens.Entry(21, 21, 95, 2);
    pens.Draw();
    const QList<PaintRecord> lines = pens.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2) << pens.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0].points[0], QPoint(50, 120));
    EXPECT_EQ(lines[0].points[1], QPoint(150, 120));
    EXPECT_EQ(lines[0].pen.style(), Qt::DotLine);
    EXPECT_LE(lines[0].pen.width(), 1);
    EXPECT_EQ(lines[1].points[0].y(), 170);
    EXPECT_EQ(lines[1].pen.style(), Qt::SolidLine);
    EXPECT_EQ(lines[1].pen.width(), 2);
    EXPECT_EQ(lines[1].pen.color(), QColor(255, 0, 0));

    const struct {
        const char* what;
        double value;
        int percent, on;
        int row; // -1: no line
    } cases[] = {
        {"on the top edge", 110, 0, 1, -1},
        {"on the bottom edge", 90, 0, 1, -1},
        {"no value", DBL_MAX, 0, 1, -1},
        {"switched off", 100, 0, 0, -1},
        {"50 % of the range", 50, 1, 1, 120},
        {"25 % of the range", 25, 1, 1, 170},
        {"a percentage above 100", 150, 1, 1, -1},
        {"a negative percentage", -5, 1, 1, -1},
    };
    for (const auto& c : cases) {
        BaseLineBlock f;
        f.Entry(22, 22, c.value).nPercent = c.percent;
        f.info.lines[22].nOn = c.on;
        f.Draw();
        const QList<PaintRecord> drawn = f.device.Of(PaintRecord::Line);
        ASSERT_EQ(drawn.size(), c.row < 0 ? 0 : 1) << c.what;
        if (c.row >= 0) {
            EXPECT_EQ(drawn[0].points[0].y(), c.row) << c.what;
        }
    }

    BaseLineBlock off;
    off.Entry(20, 20, 100);
    off.info.nShow = 0;
    off.Draw();
    EXPECT_TRUE(off.Lines().isEmpty()) << "the settings switched off";

    BaseLineBlock flat;
    flat.Entry(20, 20, 100);
    flat.Block(0).m_dPriceYMin = 110;
    flat.Draw();
    EXPECT_TRUE(flat.Lines().isEmpty()) << "a flat range";

    // A pivot line marks the block even without a value; the close line (entry 7) asks the
    // pane to redraw on scrolling.
    BaseLineBlock pivot;
    pivot.Entry(12, 12);
    pivot.Entry(7, 7);
    pivot.Close(100);
    pivot.Draw();
    EXPECT_EQ(pivot.Block(0).m_bPivotDemarkBase, 1);
    EXPECT_EQ(pivot.pane.IsScrollPosForceRedraw(), 1);
    EXPECT_EQ(pivot.Lines().size(), 1) << "the close line only";
}

// The chart window and the beeps of one pane.
struct AlertingBlock : BaseLineBlock {
    AlertingBlock()
    {
        pane.SetParentWnd(window.hwnd);
        pane.SetBaseCodeName(QStringLiteral("삼성전자"));
        info.nCrossNotice = 1;
    }
    // The closes drawn one after another, and the texts told the chart window.
    QStringList DrawCloses(std::initializer_list<double> closes)
    {
        for (double close : closes) {
            Close(close);
            Draw();
        }
        QStringList told;
        for (qsizetype i = 0; i < window.messages.size(); ++i)
            if (window.messages[i].message == WM_CHART_USER_MESSAGE)
                told << window.texts[i];
        return told;
    }
    void Refill() { Bars({1, 2, 3}, {101, 101, 101}); }
    TextRecordingWindow window;
    CSoundRecorder sounds;
};

TEST(BaseLineAlert, ACrossingIsToldOnceWithMessageAndBeep)
{
    AlertingBlock f;
    f.Entry(20, 20, 100);
    EXPECT_EQ(f.DrawCloses({99, 101, 101}), QStringList{QStringLiteral("삼성전자 100위치 User1 상향돌파")});
    ASSERT_EQ(f.window.Count(0x400 + 1010), 1);
    EXPECT_EQ(f.window.Last(WM_CHART_USER_MESSAGE)->wParam, WPARAM(0));
    EXPECT_EQ(f.sounds.BeepCount(), 1);
    EXPECT_EQ(f.sounds.Requests().at(0).beepType, 0xFFFFFFFFu);
}

TEST(BaseLineAlert, WhichMovesOfTheCloseAreBreakouts)
{
    ExpectBaseLineBreakouts<AlertingBlock>();

    // A line on the block's edge is not drawn and not told.
    AlertingBlock edge;
    edge.Entry(20, 20, 110);
    EXPECT_TRUE(edge.DrawCloses({109, 111}).isEmpty()) << "a line on the top edge";

    // The value in the message keeps the label's decimals and shows the price undivided; a
    // percent line's ends in "%".
    AlertingBlock decimals;
    decimals.Block(0).m_nForcedDecimals = 2;
    decimals.Block(0).m_nDepressUnit = 1;
    decimals.Entry(20, 20, 100);
    EXPECT_EQ(decimals.DrawCloses({99, 101}), QStringList{QStringLiteral("삼성전자 100.00위치 User1 상향돌파")});
    AlertingBlock percent;
    percent.Entry(21, 21, 50).nPercent = 1;
    EXPECT_EQ(percent.DrawCloses({49, 51}), QStringList{QStringLiteral("삼성전자 50%위치 User2 상향돌파")});
}

TEST(BaseLineAlert, NewDataStartsWithoutACloseToCompare)
{
    ExpectClearedDataComparesAfresh<AlertingBlock>();
}

} // namespace
