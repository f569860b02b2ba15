#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "ResourceStore/MenuXP.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include "TestInstall.h"
#include <QTest>
#include <QTimer>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A strip of three 8 x 8 cells: red; magenta with a green 4 x 4 centre; blue.
QImage makeStrip()
{
    QImage strip(24, 8, QImage::Format_RGB32);
    strip.fill(kMagenta);
    QPainter p(&strip);
    p.fillRect(0, 0, 8, 8, QColor(kRed));
    p.fillRect(10, 2, 4, 4, QColor(kGreen));
    p.fillRect(16, 0, 8, 8, QColor(kBlue));
    return strip;
}

class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CLog::SetLogFile(install.path(QStringLiteral("test.log")), FALSE);
        CMemoryImpl::Reset();
        CResourceFactory::ResetTheme();
        QDir().mkpath(install.path(QStringLiteral("Image")));
        ASSERT_TRUE(makeStrip().save(install.path(QStringLiteral("Image/Strip.bmp")), "BMP"));
    }
    void TearDown() override
    {
        CResourceFactory::ResetTheme();
        CMemoryImpl::Reset();
        CLog::SetLogFile(QString(), FALSE);
    }
    QString path(const QString& relative) const { return install.path(relative); }

    TestInstall install;
};

TEST_F(ResourceStoreTest, ColourPropertyTextsRoundTrip)
{
    const struct {
        const char* input;
        const char* property;
        COLORREF value;
    } good[] = {
        {"#D6DCE4", "#D6DCE4", RGB(0xD6, 0xDC, 0xE4)},
        {"d6dce4", "#D6DCE4", RGB(0xD6, 0xDC, 0xE4)},
        {"RGB(1, 2, 3)", "#010203", RGB(1, 2, 3)},
        {"10,20,30", "#0A141E", RGB(10, 20, 30)},
        {"255", "#FF0000", RGB(255, 0, 0)}, // a decimal COLORREF
        {"res:12", "res:12", RGB(0xD6, 0xDC, 0xE4)},
        {" RES:17 ", "res:17", RGB(255, 255, 255)},
    };
    for (const auto& c : good) {
        CColorRes color;
        ASSERT_TRUE(color.FromPropertyString(c.input)) << c.input;
        EXPECT_EQ(color.ToPropertyString(), c.property) << c.input;
        EXPECT_EQ(COLORREF(color), c.value) << c.input;
        CColorRes back;
        ASSERT_TRUE(back.FromPropertyString(color.ToPropertyString()));
        EXPECT_EQ(back.ToPropertyString(), color.ToPropertyString());
        EXPECT_EQ(back.GetID(), color.GetID());
    }
    for (const char* bad : {"", "#12345", "#GGHHII", "res:", "res:x", "300,0,0", "16777216", "blue"}) {
        CColorRes color;
        color.FromID(13);
        EXPECT_FALSE(color.FromPropertyString(bad)) << bad;
        EXPECT_EQ(color.ToPropertyString(), "res:13") << bad;
    }
    CColorRes assigned;
    assigned = RGB(1, 2, 3);
    EXPECT_EQ(assigned.GetID(), -1);
    EXPECT_EQ(COLORREF(assigned), RGB(1, 2, 3));
    EXPECT_EQ(CColorRes(assigned).ToPropertyString(), "#010203");
}

TEST_F(ResourceStoreTest, ThemeChangeSwitchesPaletteFontsAndTexts)
{
    CColorRes heading;
    heading.FromID(12);
    CColorRes missing;
    missing.FromID(300);
    EXPECT_EQ(heading.GetLogicalName(), "GridHeadBack");
    EXPECT_TRUE(missing.GetLogicalName().contains("Empty"));

    install.writeFile("Data/I18N/vi/Blue.xml", R"(<Theme>
        <Color id="300" name="FrameBack">#102030</Color>
        <Color id="12" name="Heading">0,0,255</Color>
        <Color id="7">#FFFFFF</Color>
        <Color id="8" name="Broken">not a colour</Color>
        <Font id="0" name="Standard" face="Noto Sans CJK KR" size="10" weight="700"/>
        <Font id="3" face="Monospace" size="8"/>
        <Text id="Name">Blue</Text>
      </Theme>)");
    const int generation = CResourceFactory::GetThemeGeneration();
    ASSERT_TRUE(CResourceFactory::DoThemeChange(path("Data/I18N/vi/Blue.xml")));
    EXPECT_GT(CResourceFactory::GetThemeGeneration(), generation);

    // Palette colours follow the theme; free colours do not.
    EXPECT_EQ(COLORREF(heading), RGB(0, 0, 255));
    EXPECT_EQ(COLORREF(missing), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(missing.GetLogicalName(), "FrameBack");
    CColorRes gone;
    gone.FromID(13); // the built-in palette is replaced, not merged
    EXPECT_TRUE(gone.GetLogicalName().contains("Empty"));
    EXPECT_EQ(CResourceFactory::GetCachedColor().GetIDs(), (QList<int>{7, 12, 300}));
    EXPECT_EQ(CResourceFactory::GetCachedColor().GetColorNames(), (QStringList{"", "Heading", "FrameBack"}));
    EXPECT_EQ(CResourceFactory::GetThemeText("Name"), "Blue");

    CFontRes font;
    ASSERT_TRUE(font.FromID(0));
    EXPECT_EQ(font.GetFont().pointSizeF(), 10.0);
    EXPECT_EQ(font.GetFont().weight(), QFont::Bold);
    EXPECT_TRUE(font.FromID(3, 150));
    EXPECT_EQ(font.GetFont().pointSizeF(), 12.0);
    EXPECT_FALSE(font.FromID(99));

    // A broken theme file is logged and the theme stays.
    install.writeFile("Data/Broken.xml", "<Theme><Color id=\"1\">#000000</Color>");
    EXPECT_FALSE(CResourceFactory::DoThemeChange(path("Data/Broken.xml")));
    EXPECT_FALSE(CResourceFactory::DoThemeChange(path("Data/Missing.xml")));
    EXPECT_EQ(COLORREF(heading), RGB(0, 0, 255));
    EXPECT_EQ(CResourceFactory::GetThemeFile(), path("Data/I18N/vi/Blue.xml"));
}

// A palette colour's COLORREF is its colour's at every number, in the built-in theme, a
// loaded one (numbers near and past the end of the table kept by number too) and the
// built-in one again: black where the theme has no colour of the number.
TEST_F(ResourceStoreTest, PaletteColoursAsColorrefsAreTheirColoursInEveryTheme)
{
    const auto check = [](const char* where, const QMap<int, COLORREF>& expected) {
        for (int id = 0; id < 5100; ++id) {
            CColorRes color;
            ASSERT_TRUE(color.FromID(id));
            const COLORREF value = expected.value(id, RefFromColor(color.GetQColor()));
            EXPECT_EQ(color.GetColor(), value) << where << " " << id;
            EXPECT_EQ(color.GetColor(), RefFromColor(color.GetQColor())) << where << " " << id;
        }
    };
    check("built-in", {{12, RGB(0xD6, 0xDC, 0xE4)}, {17, RGB(255, 255, 255)}, {6, 0}, {4096, 0}});

    install.writeFile("Data/Wide.xml", R"(<Theme>
        <Color id="0">#010203</Color>
        <Color id="4095">#FEFDFC</Color>
        <Color id="4096">#0A0B0C</Color>
        <Color id="5000">255</Color>
      </Theme>)");
    ASSERT_TRUE(CResourceFactory::DoThemeChange(path("Data/Wide.xml")));
    check("loaded", {{0, RGB(1, 2, 3)}, {4095, RGB(0xFE, 0xFD, 0xFC)}, {4096, RGB(10, 11, 12)},
                     {5000, RGB(255, 0, 0)}, {12, 0}, {4094, 0}});

    CResourceFactory::ResetTheme();
    check("reset", {{12, RGB(0xD6, 0xDC, 0xE4)}, {0, RGB(255, 255, 255)}, {4095, 0}, {5000, 0}});
}

TEST_F(ResourceStoreTest, FontZoomAndPropertyText)
{
    CFontRes standard;
    ASSERT_TRUE(standard.FromID(0));
    EXPECT_EQ(standard.ToPropertyString(), "res:0");
    CFontRes zoomed;
    standard.GetZoomFont(zoomed, 150.0);
    EXPECT_DOUBLE_EQ(zoomed.GetFont().pointSizeF(), standard.GetFont().pointSizeF() * 1.5);
    EXPECT_NE(zoomed.ToPropertyString(), "res:0"); // a zoomed font is described in full
    CFontRes same;
    standard.GetZoomFont(same, 0);
    EXPECT_EQ(same.GetFont(), standard.GetFont());

    CFontRes described;
    ASSERT_TRUE(described.FromPropertyString(QStringLiteral("굴림체,9.5,700,1,0,1")));
    EXPECT_EQ(described.GetFont().family(), QStringLiteral("굴림체"));
    EXPECT_EQ(described.GetFont().pointSizeF(), 9.5);
    EXPECT_TRUE(described.GetFont().italic());
    EXPECT_TRUE(described.GetFont().strikeOut());
    CFontRes back;
    ASSERT_TRUE(back.FromPropertyString(described.ToPropertyString()));
    EXPECT_EQ(back.GetFont(), described.GetFont());
    EXPECT_FALSE(back.FromPropertyString(",9"));
    EXPECT_FALSE(back.FromPropertyString("Face,-3"));

    QSize size;
    described.GetFontSize(size, QStringLiteral("ABC"));
    EXPECT_GT(size.width(), 0);
    EXPECT_GT(size.height(), 0);
}

TEST_F(ResourceStoreTest, BitmapStripCellsDrawWithMagentaTransparent)
{
    CBitmapRes bitmap;
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    // Relative to the image folder, with or without a leading separator, or a full path.
    for (const QString& name : {QStringLiteral("Strip.bmp"), QStringLiteral("/Strip.bmp"), QStringLiteral("\\strip.BMP"),
                                path("Image/Strip.bmp")}) {
        CBitmapRes b;
        EXPECT_TRUE(b.Load(name)) << name.toStdString();
        EXPECT_EQ(b.GetSize(), QSize(24, 8));
    }
    ASSERT_TRUE(bitmap.Load("Strip.bmp"));
    ASSERT_NE(bitmap.GetSafeHandle(), nullptr);

    QImage canvas(16, 8, QImage::Format_RGB32);
    canvas.fill(kWhite);
    {
        QPainter painter(&canvas);
        // Cell 1 transparently at (0, 0): the magenta border leaves the white showing.
        EXPECT_TRUE(bitmap.Draw(&painter, 1, QPoint(0, 0), 0, 1, 3));
        // Cell 1 opaquely at (8, 0): magenta is drawn.
        EXPECT_TRUE(bitmap.Draw(&painter, 1, QPoint(8, 0), 0, 0, 3));
        EXPECT_FALSE(bitmap.Draw(&painter, 3, QPoint(0, 0), 0, 1, 3));
        EXPECT_FALSE(bitmap.Draw(&painter, 0, QPoint(0, 0), 0, 1, 0));
    }
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(3, 3), kGreen);
    EXPECT_EQ(canvas.pixel(8, 0), kMagenta);
    EXPECT_EQ(canvas.pixel(11, 3), kGreen);

    QImage stretched(32, 32, QImage::Format_RGB32);
    stretched.fill(kWhite);
    {
        QPainter painter(&stretched);
        EXPECT_TRUE(bitmap.Stretch(&painter, 2, QPoint(0, 0), QSize(16, 16), 1, 1, 3));
        EXPECT_TRUE(bitmap.Stretch(&painter, QPoint(0, 16), QSize(32, 16), 0, 1));
    }
    EXPECT_EQ(stretched.pixel(15, 15), kBlue);
    EXPECT_EQ(stretched.pixel(16, 0), kWhite);
    EXPECT_EQ(stretched.pixel(2, 20), kRed);

    EXPECT_FALSE(bitmap.Load("NoSuch.bmp"));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    install.writeFile("Image/Broken.bmp", "BM not really a bitmap");
    EXPECT_FALSE(bitmap.Load("Broken.bmp"));
}

TEST_F(ResourceStoreTest, ThemeBitmapsAndImageLists)
{
    QDir().mkpath(path("Image/Blue"));
    ASSERT_TRUE(makeStrip().save(path("Image/Blue/frame_bg.bmp"), "BMP"));
    install.writeFile("Data/Blue.xml", R"(<Theme>
        <Bitmap id="100" file="frame_bg.bmp"/>
        <Bitmap id="101" file="absent.bmp"/>
        <ImageList id="0" file="frame_bg.bmp" width="8"/>
      </Theme>)");
    CMemoryImpl::SetValue("Directory", "Theme", path("Image/Blue/"));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(path("Data/Blue.xml")));

    CBitmapRes bitmap;
    EXPECT_TRUE(bitmap.FromID(100));
    EXPECT_EQ(bitmap.GetWidth(), 24);
    EXPECT_FALSE(bitmap.FromID(101));
    EXPECT_FALSE(bitmap.FromID(102));
    EXPECT_TRUE(bitmap.FromPropertyString("res:100"));
    EXPECT_TRUE(bitmap.FromPropertyString("Strip.bmp"));

    CImageListRes list;
    ASSERT_TRUE(list.FromID(0));
    ASSERT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(list.GetImageSize(), QSize(8, 8));
    const QImage middle = list.GetPixmap(1).toImage();
    EXPECT_EQ(qAlpha(middle.pixel(0, 0)), 0);
    EXPECT_EQ(middle.pixel(3, 3), kGreen);
    EXPECT_EQ(list.ToPropertyString(), "res:0");

    CImageListRes fromFile;
    ASSERT_TRUE(fromFile.FromPropertyString("Strip.bmp,8"));
    EXPECT_EQ(fromFile.GetImageCount(), 3);
    EXPECT_EQ(fromFile.ToPropertyString(), "Strip.bmp,8");
    ASSERT_TRUE(fromFile.FromPropertyString("Strip.bmp"));
    EXPECT_EQ(fromFile.GetImageCount(), 3); // square images by default
    EXPECT_FALSE(fromFile.FromPropertyString("Strip.bmp,100"));

    // Without a theme image list 0 still answers with the built-in tree images.
    CResourceFactory::ResetTheme();
    CImageListRes builtIn;
    ASSERT_TRUE(builtIn.FromID(0));
    EXPECT_EQ(builtIn.GetImageCount(), 3);
    EXPECT_FALSE(builtIn.FromID(5));
}

TEST_F(ResourceStoreTest, MenuItemsByCommandAndPosition)
{
    CMenuXP menu;
    auto* sub = new CMenuXP(&menu);
    sub->AppendMenuX(MF_STRING, 201, "Sub item");
    EXPECT_TRUE(menu.AppendMenuX(MF_STRING, 101, "Open"));
    EXPECT_TRUE(menu.AppendMenuX(MF_SEPARATOR));
    EXPECT_TRUE(menu.AppendMenuX(MF_STRING | MF_GRAYED, 102, "Close"));
    EXPECT_TRUE(menu.AppendMenuX(MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "More"));
    EXPECT_FALSE(menu.AppendMenuX(MF_POPUP, 0, "No submenu"));
    EXPECT_TRUE(menu.InsertMenuX(0, MF_BYPOSITION | MF_CHECKED, 100, "First"));
    EXPECT_TRUE(menu.InsertMenuX(102, MF_BYCOMMAND, 103, "Before close"));

    ASSERT_EQ(menu.GetMenuItemCount(), 6);
    const UINT ids[] = {100, 101, 0, 103, 102, UINT(-1)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(menu.GetMenuItemID(i), ids[i]) << i;
    EXPECT_EQ(menu.GetStringX(103), "Before close");
    EXPECT_EQ(menu.GetStringX(0, MF_BYPOSITION), "First");
    EXPECT_EQ(menu.GetSubMenu(5), sub);
    EXPECT_EQ(menu.GetMenuState(100, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(menu.GetMenuState(102, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(102, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(102, MF_BYCOMMAND), 0u);
    EXPECT_EQ(menu.CheckMenuItem(100, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(menu.GetMenuState(999, MF_BYCOMMAND), UINT(-1));
    EXPECT_TRUE(menu.DeleteMenu(2, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 5);
    EXPECT_FALSE(menu.DeleteMenu(999, MF_BYCOMMAND));

    menu.SetBackColor(RGB(1, 2, 3));
    EXPECT_TRUE(menu.styleSheet().contains("#010203"));
    menu.Clear();
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

TEST_F(ResourceStoreTest, TrackedMenuReturnsOrPostsTheChosenCommand)
{
    CMenuXP menu;
    menu.AppendMenuX(MF_STRING, 301, "One");
    menu.AppendMenuX(MF_STRING, 302, "Two");
    auto chooseSecond = [&menu] {
        QTimer::singleShot(50, &menu, [&menu] {
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
    };
    chooseSecond();
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10), 302);

    QList<WPARAM> commands;
    CMessageWindow owner([&](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_COMMAND)
            commands << wParam;
        return 0;
    });
    chooseSecond();
    EXPECT_EQ(menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, owner.GetSafeHwnd()), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(commands, QList<WPARAM>{302});

    QTimer::singleShot(50, &menu, [&menu] { QTest::keyClick(&menu, Qt::Key_Escape); });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10), 0);
}

} // namespace
