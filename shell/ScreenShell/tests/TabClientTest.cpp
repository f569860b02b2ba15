// The desktop background of the MDI area: fill colour and picture by placement, probed in
// the pixels of the area's viewport.
#include "MainFrameFixture.h"

#include "ScreenShell/CommandIds.h"
#include "ScreenShell/ScreenShellApp.h"
#include "ScreenShell/TabClientWnd.h"
#include "platform/GdiColor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

const QColor kDesktopFill(0, 0, 255);
const QColor kUserPicture(255, 0, 0);
const QColor kThemePicture(0, 160, 0);
constexpr int kAreaWidth = 200;
constexpr int kAreaHeight = 100;

class TabClient : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        area.resize(kAreaWidth, kAreaHeight);
        area.show();
        ASSERT_EQ(area.viewport()->size(), QSize(kAreaWidth, kAreaHeight));
        // The theme's own picture stays out of the way unless a test gives one.
        area.SetThemeBitmap(QString());
        area.SetBackColor(int(RefFromColor(kDesktopFill)));
    }
    // A BMP of one colour.
    QString bitmap(const char* name, const QSize& size, const QColor& color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    QImage desktop() { return area.viewport()->grab().toImage(); }

    QTemporaryDir folder;
    CMyXTPTabClientWnd area;
};

TEST_F(TabClient, UserPictureByPlacement)
{
    // A 20 x 10 picture; probes inside and just outside where each placement puts it.
    const QString picture = bitmap("user.bmp", QSize(20, 10), kUserPicture);
    const struct {
        const char* name;
        int position;
        QPoint inside;
        QPoint outside;
    } cases[] = {
        {"centred", 1, {90, 45}, {89, 45}},
        {"bottom-right", 2, {199, 99}, {179, 99}},
        {"stretched", 3, {150, 80}, {-1, -1}},
        {"top-left", 0, {0, 0}, {20, 0}},
        {"unset is top-left", -1, {19, 9}, {19, 10}},
    };
    area.SetBackImage(picture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area.SetImagePosition(c.position);
        const QImage image = desktop();
        EXPECT_EQ(image.pixelColor(c.inside), kUserPicture);
        if (c.outside.x() >= 0) {
            EXPECT_EQ(image.pixelColor(c.outside), kDesktopFill);
        }
    }
}

TEST_F(TabClient, ThemePictureSitsBottomRightAndALargeOneFromTheCorner)
{
    area.SetThemeBitmap(bitmap("frame_bg.bmp", QSize(30, 20), kThemePicture));
    QImage image = desktop();
    EXPECT_EQ(image.pixelColor(170, 80), kThemePicture);
    EXPECT_EQ(image.pixelColor(169, 80), kDesktopFill);
    EXPECT_EQ(image.pixelColor(0, 0), kDesktopFill);

    // Larger than the area: the clamped corner is (0, 0), so the picture covers it all.
    area.SetThemeBitmap(bitmap("large.bmp", QSize(300, 150), kThemePicture));
    image = desktop();
    EXPECT_EQ(image.pixelColor(0, 0), kThemePicture);
    EXPECT_EQ(image.pixelColor(199, 99), kThemePicture);
}

TEST_F(TabClient, UnreadableUserPictureShowsTheFillAlone)
{
    area.SetThemeBitmap(bitmap("frame_bg.bmp", QSize(30, 20), kThemePicture));
    area.SetBackImage(folder.filePath(QStringLiteral("missing.bmp")));
    area.SetImagePosition(0);
    const QImage image = desktop();
    for (const QPoint& probe : {QPoint(0, 0), QPoint(100, 50), QPoint(199, 99)})
        EXPECT_EQ(image.pixelColor(probe), kDesktopFill);
}

TEST_F(TabClient, ThemeColourWithoutAUserColour)
{
    // Colour 259 of a theme with only that colour.
    ASSERT_TRUE(folder.isValid());
    const QString theme = folder.filePath(QStringLiteral("theme.xml"));
    QFile file(theme);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Theme>\n<Color id=\"259\">#0A141E</Color>\n</Theme>\n");
    file.close();
    ASSERT_TRUE(CResourceFactory::DoThemeChange(theme));
    area.SetBackColor(-1);
    EXPECT_EQ(desktop().pixelColor(100, 50), QColor(10, 20, 30));
}

// A theme switch gives the desktop the theme's "frame_bg.bmp" from the theme's picture
// folder, bottom-right, while the user has no picture of their own.
class FrameTabClient : public MainFrameTest {
protected:
    CScreenShellApp app{{QStringLiteral("ScreenShell"), QStringLiteral("-main"), QStringLiteral("-offline")}};
};

TEST_F(FrameTabClient, ThemeSwitchBringsTheThemesPicture)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/I18N/vi/Resource%1.xml").arg(i),
                                      "<Theme><Color id=\"259\">#0000FF</Color></Theme>"));
    app.LoadThemeList();
    ASSERT_GE(app.m_arrThemeFolders.size(), 2);
    const QString folder = CMemoryImpl::GetImageDir() + QLatin1Char('/') + app.m_arrThemeFolders.at(1);
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(QSize(30, 20), QImage::Format_RGB32);
    picture.fill(kThemePicture);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/frame_bg.bmp"), "BMP"));

    CMainFrame& frame = makeFrame();
    send(WM_COMMAND, ID_THEME_FIRST + 1);
    QWidget* desktop = frame.GetMDIClient()->viewport();
    const QImage image = desktop->grab().toImage();
    const QPoint corner(image.width() - 1, image.height() - 1);
    EXPECT_EQ(image.pixelColor(corner), kThemePicture);
    EXPECT_EQ(image.pixelColor(corner - QPoint(30, 0)), kDesktopFill);
}

} // namespace
