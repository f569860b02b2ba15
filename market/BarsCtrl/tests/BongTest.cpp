#include "BarsCtrl/BarsCtrlEntry.h"
#include "BarsCtrl/Bong.h"
#include "FakeField.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

// The window a form gives its controls: a widget with a handle.
class HolderWindow : public QWidget, public IWindowProc {
public:
    HolderWindow()
    {
        resize(300, 200);
        m_handle.Create(this, this);
    }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A run-time candle box without border on a form whose script runs.
class BongTest : public ::testing::Test {
protected:
    BongTest()
    {
        form.script = &script;
        form.formHwnd = holder.hwnd();
        bong.SetName(QStringLiteral("bong1"));
        bong.SetScript(&script);
        bong.m_bBorder = 0;
    }

    void Place(int width, int height)
    {
        bong.m_rcReal = CRealRect(0, 0, width, height);
        ASSERT_EQ(bong.Create(holder.hwnd(), &form, 100), 1);
    }
    int SetBasicData(const QVariantList& values)
    {
        CTypeInfo* info = bong.GetTypeInfo(QStringLiteral("SetBasicData"));
        QVariantList args = values;
        void* result = nullptr;
        return info->doFunction(&bong, &args, info->GetFormat(), result);
    }
    QImage Picture() { return bong.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    HolderWindow holder;
    // Bound fields outlive the control, as their data sources do.
    FakeField open{QStringLiteral("open")}, high{QStringLiteral("high")}, low{QStringLiteral("low")},
        close{QStringLiteral("close")};
    CBong bong;
};

struct Probe {
    int x;
    int y;
    QRgb color;
};

struct CandleCase {
    const char* name;
    int width;
    int height;
    QVariantList values; // open, high, low, close, diff
    std::vector<Probe> probes;
};

// Prices run from 8 (low, at the shrunk bottom y = height - 2) up in steps of
// height / (high - low) pixels; the high lies 2 pixels above the top and is clipped.
const CandleCase kCandleCases[] = {
    // 21 wide (odd): the body loses column 20; x1 - x0 = 20 gives three wick lines at
    // 9, 10, 11. Open 10 -> y 26, close 12 -> y 12, low 8 -> y 40.
    {"RisingOddWidthThickWicks", 21, 42, {"10", "14", "8", "12", "0"},
     {{1, 20, kRed}, {19, 20, kRed}, {20, 20, kWhite}, {0, 20, kWhite}, {5, 12, kRed}, {5, 25, kRed},
      {5, 26, kWhite}, {5, 11, kWhite}, {9, 35, kRed}, {10, 35, kRed}, {11, 35, kRed}, {8, 35, kWhite},
      {12, 35, kWhite}, {10, 39, kRed}, {10, 40, kWhite}, {10, 5, kRed}, {12, 5, kWhite}}},
    // The same prices falling: open 12 -> y 12, close 10 -> y 26, in blue.
    {"FallingInBlue", 21, 42, {"12", "14", "8", "10", "0"},
     {{5, 20, kBlue}, {5, 12, kBlue}, {5, 25, kBlue}, {5, 26, kWhite}, {10, 35, kBlue}, {9, 35, kBlue},
      {10, 5, kBlue}}},
    // 15 wide: x1 - x0 = 14 after the odd adjustment, below 16: one wick line at x 7.
    {"NarrowBoxThinWick", 15, 42, {"10", "14", "8", "12", "0"},
     {{7, 35, kRed}, {6, 35, kWhite}, {8, 35, kWhite}, {13, 20, kRed}, {14, 20, kWhite}}},
    // 16 wide: x1 - x0 = 16 draws three lines around x 8.
    {"SixteenPixelsThickWick", 16, 42, {"10", "14", "8", "12", "0"},
     {{7, 35, kRed}, {8, 35, kRed}, {9, 35, kRed}, {6, 35, kWhite}, {10, 35, kWhite}}},
    // All four equal: one blue line at the shrunk bottom from x 1 to x 19; nothing else.
    {"FlatCandleOneBlueLine", 21, 42, {"10", "10", "10", "10", "0"},
     {{1, 40, kBlue}, {19, 40, kBlue}, {0, 40, kWhite}, {20, 40, kWhite}, {10, 39, kWhite}, {10, 41, kWhite},
      {10, 20, kWhite}}},
    // A zero low (an empty text) draws nothing at all.
    {"ZeroLowDrawsNothing", 21, 42, {"10", "14", "", "12", "0"},
     {{5, 20, kWhite}, {10, 35, kWhite}, {10, 5, kWhite}, {5, 40, kWhite}}},
    {"ZeroOpenDrawsNothing", 21, 42, {"0", "14", "8", "12", "0"}, {{5, 20, kWhite}, {10, 35, kWhite}}},
};

TEST_F(BongTest, CandlePixels)
{
    for (const CandleCase& c : kCandleCases) {
        SCOPED_TRACE(c.name);
        Place(c.width, c.height);
        ASSERT_EQ(SetBasicData(c.values), 1);
        const QImage image = Picture();
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        for (const Probe& p : c.probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
    }
}

TEST_F(BongTest, RunTimeBoxWithoutDataShowsOnlyBackground)
{
    Place(21, 42);
    const QImage image = Picture();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
}

TEST_F(BongTest, DesignTimeShowsTheSampleCandle)
{
    script.enabled = 0;
    Place(21, 42);
    const QImage image = Picture();
    // Rising sample in red between y = bottom - t and bottom - 2t (bottom 40, t = 38/3).
    EXPECT_EQ(image.pixel(5, 20), kRed);
    EXPECT_EQ(image.pixel(10, 35), kRed);
}

TEST_F(BongTest, SetBasicDataNeedsFiveTexts)
{
    Place(21, 42);
    LogCapture log;
    EXPECT_EQ(SetBasicData({"10", "14", "8", "12"}), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("Bong")).contains(QStringLiteral("Argument Parsing Error")));
    EXPECT_EQ(bong.HasData(), 0);
    ASSERT_EQ(SetBasicData({"10.5abc", "14", "8", "12", "x"}), 1);
    EXPECT_FLOAT_EQ(bong.m_fLastHigh, 14);
    EXPECT_FLOAT_EQ(bong.m_fLastLow, 8);
    EXPECT_FLOAT_EQ(bong.Cell().Minimum(), 8);
    EXPECT_FLOAT_EQ(bong.Cell().Maximum(), 14);
}

TEST_F(BongTest, BoundCloseRedrawsOnlyWhenItHasAValue)
{
    Place(21, 42);
    ASSERT_TRUE(bong.SetBind(QStringLiteral("Open"), &open));
    ASSERT_TRUE(bong.SetBind(QStringLiteral("High"), &high));
    ASSERT_TRUE(bong.SetBind(QStringLiteral("Low"), &low));
    ASSERT_TRUE(bong.SetBind(QStringLiteral("Close"), &close));
    bong.FindBindables();
    // Binding writes the (empty) field texts into the fields: the Close value is empty.
    ASSERT_EQ(close.values, QStringList{QString()});
    EXPECT_EQ(bong.Update(), 0);
    EXPECT_EQ(bong.HasData(), 0);

    open.values = {"10"};
    high.values = {"14"};
    low.values = {"8"};
    close.values = {"12"};
    EXPECT_EQ(bong.Update(), 1);
    EXPECT_EQ(Picture().pixel(5, 20), kRed);
    close.values = {"9"};
    open.values = {"12"};
    EXPECT_EQ(bong.Update(), 1);
    EXPECT_EQ(Picture().pixel(5, 20), kBlue);

    CPoint anywhere(0, 0);
    EXPECT_EQ(bong.FindBindablesByPoint(anywhere).count(QStringLiteral(" [ ")), 4);
    EXPECT_TRUE(bong.FindBindablesByPoint(anywhere).endsWith(QStringLiteral(",Diff")));
}

TEST(BarsCtrlEntry, AnyIdMakesACandleBox)
{
    for (const char16_t* id : {u"Extend.BarsCtrl.1", u"extend.barsctrl.1", u"StockCodeCombo.Stock.1", u""}) {
        ITypeImpl* control = CreateFormControl(id);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(dynamic_cast<CBong*>(control), nullptr);
        EXPECT_EQ(control->GetClassNameW(), QStringLiteral("Extend.BarsCtrl.1"));
        DestroyFormControl(u"Other.Id.1", control);
    }
    DestroyFormControl(u"Extend.BarsCtrl.1", nullptr);
}

} // namespace
