// The line graph engine and the common graph control: geometry, ids, ranges, the
// zero-scale axis, and the pixels of lines, title and legend.
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "TradeControls/CommonGraph.h"
#include "TradeControls/LineGraph.h"
#include "platform/GdiColor.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const QRgb kLineRed = qRgb(255, 0, 0);

TEST(GraphEngine, GeometryOfTwoHundredByHundredWithThreeSegments)
{
    C2DLineGraph graph(200, 100);
    for (const char* name : {"Q1", "Q2", "Q3"})
        graph.AddSegment(QString::fromLatin1(name));
    const C2DLineGraph::Geometry g = graph.GetGeometry();
    EXPECT_EQ(g.left, 20);
    EXPECT_EQ(g.right, 180);
    EXPECT_EQ(g.bottom, 90);
    EXPECT_EQ(g.cell, 53);
    EXPECT_EQ(g.SegmentX(0), 46);
    EXPECT_EQ(g.SegmentX(1), 99);
    EXPECT_EQ(g.SegmentX(2), 152);
    // The scale maximum 0.7 of the height above the axis; a scale of 0 keeps to the axis.
    EXPECT_EQ(graph.ValueY(20, 20), 20);
    EXPECT_EQ(graph.ValueY(10, 20), 55);
    EXPECT_EQ(graph.ValueY(0, 20), 90);
    EXPECT_EQ(graph.ValueY(-5, 0), 90);
    EXPECT_EQ(graph.ValueY(7, 0), 90);
}

TEST(GraphEngine, IdsCountFromZeroAndClearStartsAgain)
{
    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    C2DLineGraph graph(200, 100);
    EXPECT_EQ(graph.AddSegment(QStringLiteral("A")), 0);
    // One segment is not enough for a series.
    EXPECT_EQ(graph.AddSeries(QStringLiteral("S"), 0xFF, 0, 2), -1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("No graph segments...")});
    EXPECT_EQ(graph.AddSegment(QStringLiteral("B")), 1);
    EXPECT_EQ(graph.AddSeries(QStringLiteral("S"), 0xFF, 0, 2), 0);
    EXPECT_EQ(graph.AddSeries(QStringLiteral("T"), 0xFF00, 1, 0), 1);
    ASSERT_EQ(graph.SeriesList()[0].values.size(), 2u);
    graph.SetValue(1, 0, 12.5);
    graph.SetValue(5, 0, 99);  // no such segment
    graph.SetValue(1, 7, 99);  // no such series
    EXPECT_EQ(graph.SeriesList()[0].values[1].value, 12.5);
    EXPECT_EQ(graph.SeriesList()[0].values[0].value, 0);
    EXPECT_EQ(graph.SeriesList()[1].values[1].value, 0);
    graph.Clear();
    EXPECT_TRUE(graph.SeriesList().empty());
    EXPECT_EQ(graph.AddSegment(QStringLiteral("C")), 0);
    SetMessageBoxHook(previous);
}

TEST(GraphEngine, RangesPerAxis)
{
    C2DLineGraph graph(200, 100);
    graph.AddSegment(QStringLiteral("A"));
    graph.AddSegment(QStringLiteral("B"));
    graph.AddSegment(QStringLiteral("C"));
    graph.AddSeries(QStringLiteral("left"), 0, 0, 0);
    graph.AddSeries(QStringLiteral("right"), 0, 1, 0);
    graph.AddSeries(QStringLiteral("other"), 0, 2, 0);
    const double left[] = {5, 9, 3}, right[] = {-4, 2, 0}, other[] = {100, -100, 50};
    for (int k = 0; k < 3; ++k) {
        graph.SetValue(k, 0, left[k]);
        graph.SetValue(k, 1, right[k]);
        graph.SetValue(k, 2, other[k]);
    }
    double leftMax, leftMin, rightMax, rightMin;
    graph.ComputeRanges(leftMax, leftMin, rightMax, rightMin);
    EXPECT_EQ(leftMax, 9);
    EXPECT_EQ(leftMin, 3);
    // Axis kind 2 takes part in neither range.
    EXPECT_EQ(rightMax, 2);
    EXPECT_EQ(rightMin, -4);
}

TEST(GraphEngine, ValueLabelsStandOnlyBesideAnAxisWithAScale)
{
    C2DLineGraph graph(400, 100);
    EXPECT_TRUE(graph.ValueLabels(false).isEmpty()) << "no segments, no axes";
    for (const char* day : {"12/14", "12/15", "12/16"})
        graph.AddSegment(QString::fromLatin1(day));
    graph.AddSeries(QStringLiteral("volume"), 0, 0, 0);
    const double volumes[] = {91000, 120000, 87000};
    for (int k = 0; k < 3; ++k)
        graph.SetValue(k, 0, volumes[k]);
    EXPECT_EQ(graph.ValueLabels(false), QStringList({"120000.00", "103500.00", "87000.00"}));
    // Nothing is on the right axis: it has no scale and carries no labels.
    EXPECT_TRUE(graph.ValueLabels(true).isEmpty());
    graph.AddSeries(QStringLiteral("rate"), 0, 1, 0);
    graph.SetValue(0, 1, 2.5);
    EXPECT_EQ(graph.ValueLabels(true), QStringList({"2.50", "1.25", "0.00"}));
}

// The control on a form, 200 x 100, with a red series on the left axis.
class GraphControlTest : public ::testing::Test {
protected:
    GraphControlTest()
    {
        form.script = &script;
        form.formHwnd = holder.hwnd;
        graph.SetName(QStringLiteral("graph1"));
        graph.SetScript(&script);
        graph.m_BackColor = COLORREF(0xFFFFFF);
        graph.m_clrTitle = COLORREF(0xFF0000); // blue
        graph.m_rcReal = CRealRect(0, 0, 200, 100);
        EXPECT_EQ(graph.Create(holder.hwnd, &form, 100), 1);
    }
    int Call(const char* method, const QVariantList& values)
    {
        CTypeInfo* info = graph.GetTypeInfo(QString::fromLatin1(method));
        QVariantList args = values;
        void* result = nullptr;
        return info->doFunction(&graph, &args, info->GetFormat(), result);
    }
    QImage Picture() { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The pixels of the title's blue, anti-aliased edges included.
    static int Blue(const QImage& image, const QRect& area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += qBlue(p) > 200 && qRed(p) < 160 && qRed(p) == qGreen(p);
            }
        return n;
    }
    static int Count(const QImage& image, QRgb color, const QRect& area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) == color;
        return n;
    }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    RecordingWindow holder;
    CGraphObject graph;
};

TEST_F(GraphControlTest, SeriesLinesThroughTheSegmentCentres)
{
    for (const char* name : {"Q1", "Q2", "Q3"})
        ASSERT_EQ(Call("AddSegment", {name}), 1);
    ASSERT_EQ(Call("AddSeries", {"Sales", 0x0000FF, 0, 2}), 1);
    ASSERT_EQ(Call("SetValue", {0, 0, "10"}), 1);
    ASSERT_EQ(Call("SetValue", {1, 0, "20"}), 1);
    ASSERT_EQ(Call("SetValue", {2, 0, "5"}), 1);
    EXPECT_EQ(Call("SetValue", {0, 0}), 0);
    graph.InvalidatePlain();
    graph.m_bTitlePending = 0;
    const QImage image = Picture();
    // The maximum 20 stands 70 pixels above the axis at y 90: at (99, 20).
    EXPECT_GT(Count(image, kLineRed, QRect(97, 18, 5, 5)), 0);
    // Between 20 and 5 the line falls through the middle of Q2 and Q3.
    EXPECT_GT(Count(image, kLineRed, QRect(123, 30, 5, 35)), 0);
    EXPECT_EQ(Count(image, kLineRed, QRect(0, 0, 40, 100)), 0);

    // Only the left axis has a series: the right one shows no labels (no label blue there).
    const QColor labelBlue = ColorFromRef(graph.Engine()->m_clrLabelText);
    int rightInk = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 181; x < 200; ++x)
            rightInk += QColor(image.pixel(x, y)).blue() > 150 && QColor(image.pixel(x, y)).red() < 100;
    EXPECT_EQ(rightInk, 0) << labelBlue.name().toStdString();

    // All values 0: no scale, the line lies on the axis.
    ASSERT_EQ(Call("ClearGraph", {}), 1);
    for (const char* name : {"A", "B"})
        Call("AddSegment", {name});
    Call("AddSeries", {"Flat", 0x0000FF, 0, 0});
    graph.m_bTitlePending = 0;
    const QImage flat = Picture();
    EXPECT_GT(Count(flat, kLineRed, QRect(70, 89, 60, 3)), 40);
    EXPECT_EQ(Count(flat, kLineRed, QRect(0, 0, 200, 85)), 0);
}

TEST_F(GraphControlTest, TitleAndLegendOnlyAfterAnErase)
{
    for (const char* name : {"Q1", "Q2"})
        Call("AddSegment", {name});
    Call("AddSeries", {"Sales", 0x00FF00, 0, 2});
    graph.setTitle(QStringLiteral("Quarterly"));
    graph.InvalidateErased();
    const QImage first = Picture();
    const QRect titleBand(0, 0, 200, 15);
    // The title in blue, centred.
    const int titlePixels = Blue(first, titleBand);
    EXPECT_GT(titlePixels, 0);
    EXPECT_EQ(Blue(first, QRect(0, 0, 60, 15)), 0);
    // A repaint the window system asks for (a parent or a window over it repainted) shows
    // the picture as it was drawn, title included.
    graph.update();
    EXPECT_EQ(Blue(Picture(), titleBand), titlePixels);
    // A repaint without an erase leaves title and legend out.
    graph.InvalidatePlain();
    EXPECT_EQ(Blue(Picture(), titleBand), 0);
    // Left-aligned, the title starts at the left edge.
    ASSERT_EQ(graph.setTitleAlign(QStringLiteral("0")), 1);
    EXPECT_GT(Blue(Picture(), QRect(0, 0, 30, 15)), 0);
    // Alignment 3 centres it on the left edge: half of it is cut off.
    ASSERT_EQ(graph.setTitleAlign(QStringLiteral("3")), 1);
    const int cut = Blue(Picture(), titleBand);
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, titlePixels);
    // The title reads back as set while the form runs no script.
    script.enabled = 0;
    QString title;
    graph.getTitle(title);
    EXPECT_EQ(title, QStringLiteral("Quarterly"));
}

} // namespace
