// The trade controls' candle box: its candle on the fixed scale of the day's high and
// low, SmallSize, the tooltip, bound fields and the design-mode sample.
#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "TradeControls/CandleBox.h"
#include "TradeControls/TradeControlsEntry.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

const QRgb kBoxWhite = qRgb(255, 255, 255);
const QRgb kBoxRed = qRgb(255, 0, 0);
const QRgb kBoxBlue = qRgb(0, 0, 255);

// A run-time candle box without border or SmallSize on a form whose script runs.
class CandleBoxTest : public ::testing::Test {
protected:
    CandleBoxTest()
    {
        form.script = &script;
        form.formHwnd = holder.hwnd;
        bong.SetName(QStringLiteral("bong1"));
        bong.SetScript(&script);
        bong.m_bBorder = 0;
        bong.m_bSmallSize = 0;
        bong.m_clrBack = 0xFFFFFF;
    }
    void Place(int width, int height)
    {
        bong.m_rcReal = CRealRect(0, 0, width, height);
        ASSERT_EQ(bong.Create(holder.hwnd, &form, 100), 1);
    }
    int SetBasicData(const QVariantList& values)
    {
        CTypeInfo* info = bong.GetTypeInfo(QStringLiteral("SetBasicData"));
        QVariantList args = values;
        void* result = nullptr;
        return info->doFunction(&bong, &args, info->GetFormat(), result);
    }
    QImage Picture() { return bong.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The rows that hold a pixel of that colour.
    std::pair<int, int> RowsOf(const QImage& image, QRgb color)
    {
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == color) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return {first, last};
    }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    RecordingWindow holder;
    FakeField open{QStringLiteral("open")}, high{QStringLiteral("high")}, low{QStringLiteral("low")},
        close{QStringLiteral("close")};
    CBong bong;
};

struct BoxProbe {
    int x;
    int y;
    QRgb color;
};

// A 31-pixel slot 44 high: the candle runs from y 2 to 42 between the day's low 1,180
// and high 1,250 (4/7 pixel a unit); the body spans x 1 to 29, the centre is 15 and the
// wick three lines wide (14, 15, 16).
TEST_F(CandleBoxTest, CandlePixelsOnTheDayScale)
{
    const struct {
        const char* name;
        QVariantList values;
        std::vector<BoxProbe> probes;
    } cases[] = {
        // Open 1,200 at y 30, close 1,230 at y 13.
        {"Rising",
         {"1,200", "1,250", "1,180", "1,230", "50"},
         {{1, 20, kBoxRed}, {29, 20, kBoxRed}, {30, 20, kBoxWhite}, {0, 20, kBoxWhite}, {5, 13, kBoxRed}, {5, 12, kBoxWhite},
          {5, 29, kBoxRed}, {5, 30, kBoxWhite}, {14, 5, kBoxRed}, {15, 5, kBoxRed}, {16, 5, kBoxRed}, {13, 5, kBoxWhite},
          {17, 5, kBoxWhite}, {15, 38, kBoxRed}}},
        {"Falling", {"1,230", "1,250", "1,180", "1,200", "-30"}, {{5, 20, kBoxBlue}, {15, 5, kBoxBlue}, {15, 38, kBoxBlue}}},
        // A flat candle without an older entry is drawn in the falling colour.
        {"FlatWithoutOlderEntry", {"1,200", "1,250", "1,180", "1,200", "0"},
         {{1, 30, kBoxBlue}, {29, 30, kBoxBlue}, {5, 20, kBoxWhite}, {15, 20, kBoxBlue}}},
        // The scale is the day's: a candle outside it is placed on it all the same.
        {"ZeroValueDrawsNothing", {"0", "1,250", "1,180", "1,200", "0"}, {{5, 20, kBoxWhite}, {15, 5, kBoxWhite}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(31, 44);
        ASSERT_EQ(SetBasicData(c.values), 1);
        const QImage image = Picture();
        for (const BoxProbe& p : c.probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
    }
}

TEST_F(CandleBoxTest, SmallSizeUsesTheMiddleThird)
{
    bong.m_bSmallSize = 1;
    Place(31, 60);
    ASSERT_EQ(SetBasicData({"1,200", "1,250", "1,180", "1,230", "50"}), 1);
    // The middle third is 20 to 40, less 2 pixels at each end.
    const auto rows = RowsOf(Picture(), kBoxRed);
    EXPECT_GE(rows.first, 22);
    EXPECT_LE(rows.second, 38);
    bong.m_bSmallSize = 0;
    ASSERT_EQ(SetBasicData({"1,200", "1,250", "1,180", "1,230", "50"}), 1);
    const auto whole = RowsOf(Picture(), kBoxRed);
    EXPECT_LE(whole.first, 3);
    EXPECT_GE(whole.second, 56);
}

TEST_F(CandleBoxTest, TooltipFromScriptAndFromBoundFields)
{
    Place(31, 44);
    ASSERT_EQ(SetBasicData({"1,200", "1,250", "1,180", "1,230", "50"}), 1);
    EXPECT_EQ(bong.m_strTooltip, QStringLiteral(" Open : 1,200\nHigh : 1,250\nLow : 1,180\nLast : 1,230"));
    // Bad arguments change nothing.
    EXPECT_EQ(SetBasicData({"1"}), 0);
    EXPECT_EQ(bong.m_strTooltip, QStringLiteral(" Open : 1,200\nHigh : 1,250\nLow : 1,180\nLast : 1,230"));

    bong.m_pFields = {&open, &high, &low, &close, nullptr};
    // An empty Close leaves the box as it is.
    close.values = {QString()};
    EXPECT_EQ(bong.Update(), 0);
    open.values = {QStringLiteral("1,230")};
    high.values = {QStringLiteral("1,250")};
    low.values = {QStringLiteral("1,180")};
    close.values = {QStringLiteral("1,200")};
    EXPECT_EQ(bong.Update(), 1);
    EXPECT_EQ(bong.m_strTooltip, QStringLiteral("Open : 1,230\nHigh : 1,250\nLow : 1,180\nLast : 1,200"));
    EXPECT_EQ(Picture().pixel(5, 20), kBoxBlue);
    // Without a bound Low nothing happens.
    bong.m_pFields[CBong::ItemLow] = nullptr;
    EXPECT_EQ(bong.Update(), 0);
}

TEST_F(CandleBoxTest, DesignModeShowsTheSampleAndRunModeWaitsForData)
{
    Place(31, 44);
    EXPECT_EQ(RowsOf(Picture(), kBoxRed).first, -1);
    script.enabled = 0;
    const QImage sample = Picture();
    EXPECT_NE(RowsOf(sample, kBoxRed).first, -1);
    EXPECT_EQ(sample.pixel(15, 20), kBoxRed);
}

TEST_F(CandleBoxTest, TheLibraryMakesTheCandleBox)
{
    ITypeImpl* control = CreateFormControl(u"TradeControls.BarsCtrl.1");
    ASSERT_NE(control, nullptr);
    EXPECT_NE(dynamic_cast<CBong*>(control), nullptr);
    DestroyFormControl(u"TradeControls.BarsCtrl.1", control);
}

} // namespace
