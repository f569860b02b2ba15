#include "FormControls/StdImageCtrl.h"

#include "LogCapture.h"
#include "PixelCanvas.h"
#include "PropertyAccess.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kBack = RGB(255, 255, 0);
constexpr COLORREF kFrame = RGB(0, 0, 0);

class ImageCtrlTest : public StdControlFixture {
protected:
    ImageCtrlTest()
    {
        image.m_BackColor = kBack;
        image.m_ForeColor = kFrame;
        image.m_rcReal = CRealRect(10, 10, 50, 50);
    }

    // A picture file of the given size: red, with a magenta square from (4, 4) to (8, 8).
    QString Picture(int width, int height, const char* name = "red.png")
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(ColorFromRef(kRed));
        for (int y = 4; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                picture.setPixelColor(x, y, ColorFromRef(kMagenta));
        const QString path = dir.filePath(QString::fromLatin1(name));
        picture.save(path);
        return path;
    }
    void Set(const char* name, const QString& value) { SetProp(image, name, value); }
    COLORREF At(const QImage& shot, int x, int y) { return RefFromColor(shot.pixelColor(x, y)); }

    QTemporaryDir dir;
    CStdImageCtrl image;
};

struct ModeCase {
    const char* name;
    const char* border;
    const char* stretch;
    const char* transparent;
    double zoom;
    // Pixels probed on the window and the colour each must have.
    QList<QPair<QPoint, COLORREF>> probes;
};

} // namespace

TEST_F(ImageCtrlTest, NaturalStretchedZoomedAndMagentaKeyedPictures)
{
    const ModeCase cases[] = {
        {"natural size inside the frame", "1", "0", "0", 1.0,
         {{{0, 0}, kFrame}, {{1, 1}, kRed}, {{10, 10}, kRed}, {{6, 6}, kMagenta}, {{12, 12}, kBack}, {{30, 30}, kBack}}},
        {"natural size without a frame starts at the corner", "0", "0", "0", 1.0,
         {{{0, 0}, kRed}, {{9, 9}, kRed}, {{10, 10}, kBack}}},
        {"magenta is the transparent colour", "1", "0", "1", 1.0, {{{7, 7}, kBack}, {{2, 2}, kRed}}},
        {"stretched to the control inside the frame", "1", "1", "0", 1.0,
         {{{0, 0}, kFrame}, {{38, 38}, kRed}, {{30, 2}, kRed}, {{39, 39}, kFrame}}},
        {"stretched and keyed", "0", "1", "1", 1.0, {{{18, 18}, kBack}, {{35, 35}, kRed}}},
        {"a zoomed form stretches the picture to the zoomed control", "0", "0", "0", 1.5,
         {{{0, 0}, kRed}, {{20, 20}, kRed}, {{30, 30}, kMagenta}, {{45, 45}, kMagenta}, {{55, 55}, kRed}}},
    };
    const QString file = Picture(10, 10);
    for (const ModeCase& c : cases) {
        CStdImageCtrl ctrl;
        ctrl.m_BackColor = kBack;
        ctrl.m_ForeColor = kFrame;
        ctrl.m_rcReal = CRealRect(10, 10, 50, 50);
        form.zoom = CZoomRate(c.zoom);
        for (const auto& [name, value] : {std::pair{"Border", c.border}, std::pair{"Stretch", c.stretch},
                                          std::pair{"Transparent", c.transparent}})
            SetProp(ctrl, name, QString::fromLatin1(value));
        SetProp(ctrl, "ImageFile", file);
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 1), 1) << c.name;
        ASSERT_TRUE(ctrl.m_bmpImage.GetSafeHandle()) << c.name << ": the picture set before Create is loaded";
        const QImage shot = ctrl.Window()->grab().toImage();
        for (const auto& [point, color] : c.probes)
            EXPECT_EQ(At(shot, point.x(), point.y()), color)
                << c.name << " at " << point.x() << "," << point.y();
    }
    form.zoom = CZoomRate(1.0);
}

TEST_F(ImageCtrlTest, ClicksAndDoubleClicksFireTheirEventsAndAMissingFileShowsTheBackground)
{
    ASSERT_EQ(image.Create(parent.hwnd(), &form, 1), 1);
    ShowActive();
    QTest::mouseClick(image.Window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")});
    script.calls.clear();
    QTest::mouseDClick(image.Window(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Events().count(QStringLiteral("OnDoubleClick")), 1) << Events().join(u',').toStdString();

    Set("ImageFile", dir.filePath(QStringLiteral("missing.png")));
    EXPECT_FALSE(image.m_bmpImage.GetSafeHandle());
    const QImage shot = image.Window()->grab().toImage();
    EXPECT_EQ(At(shot, 5, 5), kBack);
    EXPECT_EQ(At(shot, 0, 0), kFrame);
}

TEST_F(ImageCtrlTest, CreateAnswersZeroWithoutAHoldingWindow)
{
    LogCapture log;
    EXPECT_EQ(image.Create(0, &form, 1), 0);
    EXPECT_FALSE(image.Window());
    EXPECT_EQ(log.Texts(QStringLiteral("StdImageCtrl")), QStringList{QStringLiteral("Cannot Create StdImageCtrl")});
}

TEST_F(ImageCtrlTest, ATallPicturePrintedAcrossTwoPagesContinuesWhereTheFirstPageCutItOff)
{
    // 20 x 150: red rows 0 to 74, blue rows 75 to 149.
    QImage tall(20, 150, QImage::Format_RGB32);
    tall.fill(ColorFromRef(kRed));
    for (int y = 75; y < 150; ++y)
        for (int x = 0; x < 20; ++x)
            tall.setPixelColor(x, y, ColorFromRef(kBlue));
    const QString file = dir.filePath(QStringLiteral("tall.png"));
    ASSERT_TRUE(tall.save(file));
    ASSERT_EQ(image.Create(parent.hwnd(), &form, 1), 1);
    Set("Border", QStringLiteral("0"));
    Set("ImageFile", file);
    image.m_rcPrint = CRealRect(10, 50, 30, 199);
    // Pages of 100 pixels: the control's rows 50 to 199 lie on pages 1 and 2.
    EXPECT_EQ(image.ReportGetMaxPage(100), 2);
    EXPECT_EQ(image.ReportGetMaxPage(0), 1);

    auto print = [&](UINT page, int printAll) {
        PixelCanvas canvas(100, 100, kGreen);
        CPrintInfo info;
        info.m_nCurPage = page;
        info.m_rectDraw = CRect(0, 0, 100, 100);
        image.ReportPrint(&canvas.painter, &info, 100, 1.0, int(page) - 1, printAll, 0);
        return canvas.Done();
    };
    const QImage first = print(1, 0);
    EXPECT_EQ(At(first, 15, 40), kGreen) << "above the control";
    EXPECT_EQ(At(first, 15, 55), kRed) << "picture row 5";
    EXPECT_EQ(At(first, 15, 99), kRed) << "picture row 49";
    EXPECT_EQ(At(first, 35, 70), kGreen) << "beside the control";

    const QImage second = print(2, 0);
    EXPECT_EQ(At(second, 15, 0), kRed) << "picture row 50 at the top of page 2";
    EXPECT_EQ(At(second, 15, 24), kRed) << "picture row 74";
    EXPECT_EQ(At(second, 15, 25), kBlue) << "picture row 75";
    EXPECT_EQ(At(second, 15, 98), kBlue) << "picture row 148";

    const QImage third = print(3, 0);
    EXPECT_EQ(At(third, 15, 10), kGreen) << "page 3 lies beyond the control";

    Set("Show", QStringLiteral("0"));
    EXPECT_EQ(At(print(1, 1), 15, 55), kGreen) << "a hidden picture never prints";
}
