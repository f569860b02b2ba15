// The buttons of the sample's chart screen (0501) in the running terminal: their script
// calls the chart box, which adds MACD in a pane of its own, draws VNM over VIC with the
// double's bars for VNM, and arms the trend-line tool; pressed again, the compare buttons take
// their item off (VNM by its code, the VN-Index by its place among the pane's compared items).
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartPaint/BasicBlock.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// Pixels that differ between two pictures of the same size.
int ChangedPixels(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return before.width() * before.height();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    return changed;
}

QImage Grab(const ChartScreen& s)
{
    return s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ChartAddItems, TheButtonsAddAComparedItemAndAnIndicatorPane)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IFormCtrl* form = s.control->GetFormCtrl();
    ASSERT_TRUE(form);
    const int panesBefore = s.pane->GetBlockCount();
    const QImage before = Grab(s);

    // MACD: a new pane.
    PressScreenButton(form, "addIndicator");
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() == panesBefore + 1; }))
        << "panes: " << s.pane->GetBlockCount();
    EXPECT_EQ(s.pane->GetChartKindObjCount(OBJECT_KIND_INDICATOR, 0) > 0, true);

    // VNM over VIC: the comparison object, and the double's bars for it.
    PressScreenButton(form, "addCompare");
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetCompareObjCount(0) == 1; }));
    EXPECT_EQ(s.pane->GetCompareSubCode(0), QStringLiteral("VNM"));
    ASSERT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n')).contains(QStringLiteral("code=VNM"));
    })) << "the double was not asked for VNM's bars";

    // The picture shows more than before: the second line and the new pane.
    QImage after;
    ASSERT_TRUE(WaitUntil([&] {
        after = Grab(s);
        return ChangedPixels(before, after) > after.width() * 4;
    })) << "the chart's picture did not change";
    const QString folder = QDir::tempPath();
    before.save(folder + QStringLiteral("/chart-add-items-before.png"));
    after.save(folder + QStringLiteral("/chart-add-items-after.png"));

}

TEST(ChartAddItems, TheCompareButtonsTakeTheirOwnItemOffWhenPressedAgain)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IFormCtrl* form = s.control->GetFormCtrl();
    ASSERT_TRUE(form);
    const auto codes = [&] {
        QStringList shown;
        for (int n = 0; n < s.pane->GetCompareObjCount(0); ++n)
            shown << s.pane->GetCompareSubCode(n).trimmed();
        return shown.join(u',');
    };
    const auto press = [&](const char* button, const QString& expected) {
        PressScreenButton(form, button);
        return WaitUntil([&] { return codes() == expected && s.widget->isEnabled(); }, 15000);
    };
    ASSERT_TRUE(press("addCompare", QStringLiteral("VNM"))) << codes().toStdString();
    ASSERT_TRUE(press("addCompareIndex", QStringLiteral("VNM,VNINDEX"))) << codes().toStdString();
    // The index sits second in the pane: taking off the first would take VNM.
    ASSERT_TRUE(press("addCompareIndex", QStringLiteral("VNM"))) << codes().toStdString();
    ASSERT_TRUE(press("addCompareIndex", QStringLiteral("VNM,VNINDEX"))) << codes().toStdString();
    // VNM goes by its code and market, whatever its place.
    ASSERT_TRUE(press("addCompare", QStringLiteral("VNINDEX"))) << codes().toStdString();
    ASSERT_TRUE(press("addCompareIndex", QString())) << codes().toStdString();
}

} // namespace
