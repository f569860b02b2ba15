#include "ScreenBarFixture.h"

#include "FakeApplication.h"

#include "ScreenShell/QuickMenuBar.h"

#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

// The quick menu panel: its groups from "MainConfig" / "QuickMenu", its zones, its clicks
// and its drag.

namespace {

void setQuickMenu(const char* key, const char* value)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("QuickMenu"), QString::fromLatin1(key),
                           QString::fromUtf8(value));
}

// The mouse over the panel with no button down, delivered to it as the window system would.
void Hover(QWidget* panel, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(panel->mapToGlobal(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
}

// An application that records the screens it is asked to open.
class OpeningApp : public FakeApplication {
public:
    int OpenScreen(HWND, const QString& code, const QString& args, int) override
    {
        opened.append(code + QLatin1Char('|') + args);
        return 0;
    }
    QStringList opened;
};

// A main frame stand-in: a window with an MDI-like client area whose handle records the
// screens asked for by 1025 (the text is read while the message lasts).
class FrameDouble {
public:
    FrameDouble()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_SHELL_OPEN_SCREEN)
                opened.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam))
                              + (lParam ? QStringLiteral("|arg") : QString()));
            return 0;
        })
    {
        frame.setGeometry(100, 100, 800, 600);
        client = new QWidget(&frame);
        frame.setCentralWidget(client);
        frame.show();
        QCoreApplication::processEvents();
    }
    HWND GetSafeHwnd() const { return m_window.GetSafeHwnd(); }

    QMainWindow frame;
    QWidget* client = nullptr;
    QStringList opened;

private:
    CMessageWindow m_window;
};

class QuickMenuBarTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::m_fdpi = 1.0;
        g_pApplication = &app;
    }
    void TearDown() override
    {
        g_pApplication = nullptr;
        ShellTest::TearDown();
    }

    // Title strip 12 high, band 8 high, bottom strip of four 16 x 14 cells; colours for the
    // background, the header and the hot row.
    void LoadTheme()
    {
        ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Data"))));
        const struct {
            int id;
            QSize size;
            QColor colour;
        } bitmaps[] = {{119, {64, 12}, QColor(200, 0, 0)}, {118, {64, 8}, QColor(0, 200, 0)},
                       {120, {64, 14}, QColor(0, 0, 200)}};
        QByteArray theme = "<Theme><Color id=\"263\" name=\"QBack\">#F0F0F0</Color>"
                           "<Color id=\"264\" name=\"QText\">#000000</Color>"
                           "<Color id=\"265\" name=\"QHot\">#3060A0</Color>"
                           "<Color id=\"266\" name=\"QHotText\">#FFFFFF</Color>";
        for (const auto& b : bitmaps) {
            QImage image(b.size, QImage::Format_RGB32);
            image.fill(b.colour);
            const QString name = QStringLiteral("quick%1.bmp").arg(b.id);
            ASSERT_TRUE(image.save(install.path(QStringLiteral("Data/") + name)));
            theme += QStringLiteral("<Bitmap id=\"%1\" file=\"%2\"/>").arg(b.id).arg(name).toUtf8();
        }
        theme += "</Theme>";
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/quick.xml"), theme));
        ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Data/quick.xml"))));
    }

    // Two groups: "Stocks" with two entries and "Orders" with three.
    std::unique_ptr<CQuickMenuBar> MakePanel()
    {
        setQuickMenu("GroupList", "Stocks,Orders");
        setQuickMenu("Stocks_LIST", "Quote,0101,q|Lookup,0102,l");
        setQuickMenu("Orders_LIST", "Entry,0201,e|Options,0202,o|Edit,0203,x");
        auto panel = std::make_unique<CQuickMenuBar>();
        panel->SetMainFrame(&frame.frame, frame.GetSafeHwnd(), frame.client);
        panel->SetBarScreenWnd(barScreen.GetSafeHwnd());
        panel->LoadConfig();
        panel->LoadColors();
        return panel;
    }

    OpeningApp app;
    FrameDouble frame;
    screenbar::MessageRecorder barScreen;
};

// The zones with the theme above at scale 1 and two entries: title 0-11, caption 13-28,
// band 30-37, header 39-68, entries 70-99 and 101-130, bottom strip 132-145.
const struct {
    const char* name;
    int y;
    int code;
} kZoneRows[] = {
    {"title strip", 5, CQuickMenuBar::kZoneTitle},
    {"gap after the title", 12, CQuickMenuBar::kZoneNone},
    {"caption strip", 20, CQuickMenuBar::kZoneDrag},
    {"band", 33, CQuickMenuBar::kZoneDrag},
    {"header top", 39, CQuickMenuBar::kZoneHeader},
    {"header bottom", 68, CQuickMenuBar::kZoneHeader},
    {"gap after the header", 69, CQuickMenuBar::kZoneNone},
    {"first entry", 70, 0},
    {"second entry", 115, 1},
    {"bottom strip", 140, CQuickMenuBar::kZoneBottom},
    {"below everything", 160, CQuickMenuBar::kZoneNone},
};

} // namespace

TEST_F(QuickMenuBarTest, GroupsFromTheConfiguration)
{
    const struct {
        const char* name;
        const char* groupList;
        const char* stocks;  // Stocks_LIST, null for none
        const char* futures; // Futures_LIST, null for none
        QStringList groups;  // "name:screen,screen"
    } cases[] = {
        {"a group without a list is left out", "Stocks,Futures", "Quote,0101,q|Lookup,0102,l", nullptr,
         {"Stocks:0101,0102"}},
        {"an empty piece is skipped", "Stocks", "Quote,0101,q||Lookup,0102,l|", nullptr, {"Stocks:0101,0102"}},
        {"a malformed entry gives up its group only", "Stocks,Futures", "Quote,0101,q|Bad,0201|Lookup,0102,l",
         "Spread,0301,s", {"Futures:0301"}},
        {"four fields are malformed too", "Futures", nullptr, "Spread,0301,s,extra", {}},
        {"only empty pieces give an empty group", "Stocks", "|", nullptr, {":"}},
        {"no group list, no groups", "", "Quote,0101,q", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("QuickMenu::"));
        setQuickMenu("GroupList", c.groupList);
        if (c.stocks)
            setQuickMenu("Stocks_LIST", c.stocks);
        if (c.futures)
            setQuickMenu("Futures_LIST", c.futures);
        CQuickMenuBar panel;
        panel.LoadConfig();
        QStringList groups;
        for (int i = 0; i < panel.GetGroupCount(); ++i) {
            QStringList screens;
            for (const auto& entry : panel.GetGroup(i)->arrMenu)
                screens.append(entry->strScreenNo);
            groups.append(panel.GetGroup(i)->strName + QLatin1Char(':') + screens.join(QLatin1Char(',')));
        }
        EXPECT_EQ(groups, c.groups);
    }
    // The entry keeps its label and third value.
    setQuickMenu("GroupList", "Stocks");
    setQuickMenu("Stocks_LIST", "Quote Board,0101,third");
    CQuickMenuBar panel;
    panel.LoadConfig();
    ASSERT_EQ(panel.GetGroupCount(), 1);
    EXPECT_EQ(panel.GetGroup(0)->arrMenu[0]->strLabel, QStringLiteral("Quote Board"));
    EXPECT_EQ(panel.GetGroup(0)->arrMenu[0]->strValue, QStringLiteral("third"));
}

TEST_F(QuickMenuBarTest, ShownFirstAtTheTopRightOfTheClientAreaWithItsZones)
{
    LoadTheme();
    auto panel = MakePanel();
    EXPECT_FALSE(panel->isVisible()) << "the panel starts hidden";
    panel->ShowBar(SW_SHOW);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    const QPoint client = frame.client->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(panel->geometry(),
              QRect(client.x() + frame.client->width() - 64, client.y() + 10, 64, 82 + 30 + 2 * 30 + 2));
    EXPECT_EQ(panel->GetCurGroup(), 0);

    for (const auto& row : kZoneRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(panel->HitTest(QPoint(30, row.y)), row.code);
    }
    EXPECT_EQ(panel->HitTest(QPoint(64, 80)), CQuickMenuBar::kZoneNone) << "right of the panel";

    // The picture: the title strip, the band, the group header and the strip at the bottom.
    const QImage picture = panel->grab().toImage();
    EXPECT_EQ(picture.pixelColor(30, 5), QColor(200, 0, 0));
    EXPECT_EQ(picture.pixelColor(30, 31), QColor(0, 200, 0)) << "band at 16 below the title";
    EXPECT_EQ(picture.pixelColor(2, 50), QColor(0xF0, 0xF0, 0xF0)) << "the header, not hot";
    const int stripTop = 36 + 30 + 2 * 31 + 1;
    EXPECT_EQ(picture.pixelColor(30, stripTop + 2), QColor(0, 0, 200)) << "first cell of the bottom strip";
    EXPECT_EQ(picture.pixelColor(2, stripTop + 2), QColor(0xF0 - 0x1B, 0xF0 - 0x1B, 0xF0 - 0x1B));

    // Hot rows take the hot colours.
    Hover(panel.get(), QPoint(30, 85));
    EXPECT_EQ(panel->GetHotCode(), 0);
    EXPECT_EQ(panel->grab().toImage().pixelColor(2, 85), QColor(0x30, 0x60, 0xA0));
}

TEST_F(QuickMenuBarTest, ClicksOpenScreensHideThePanelAndOpenTheConfiguration)
{
    LoadTheme();
    auto panel = MakePanel();
    panel->ShowBar(SW_SHOW);
    QCoreApplication::processEvents();

    // The second entry sends 1025 with its screen and no argument.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 115));
    EXPECT_EQ(frame.opened, QStringList{QStringLiteral("0102")});
    // The title strip clicks the screen bar's quick-menu button (posted).
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 5));
    screenbar::DeliverPosted();
    EXPECT_EQ(barScreen.received, (QList<screenbar::ReceivedMessage>{{kNButtonClicked, 114, 0}}));
    // The bottom strip opens the configuration at the quick-menu page.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 140));
    EXPECT_EQ(app.opened, QStringList{QStringLiteral("0001|2001,Quick Menubar")});
    // Gaps do nothing.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 69));
    EXPECT_EQ(frame.opened.size(), 1);
    EXPECT_EQ(app.opened.size(), 1);
}

TEST_F(QuickMenuBarTest, GroupMenuSwitchesTheGroupAndTheHeightKeepingTheTopLeft)
{
    LoadTheme();
    auto panel = MakePanel();
    panel->ShowBar(SW_SHOW);
    QCoreApplication::processEvents();
    panel->move(panel->pos() - QPoint(200, 0));
    const QRect before = panel->geometry();

    // The second group is chosen from the menu once it is open.
    QStringList offered;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chooser.stop();
        for (QAction* action : menu->actions())
            offered.append(action->text());
        menu->setActiveAction(menu->actions().value(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    chooser.start(10);
    Hover(panel.get(), QPoint(30, 50));
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Stocks"), QStringLiteral("Orders")}));
    EXPECT_EQ(panel->GetCurGroup(), 1);
    EXPECT_EQ(panel->geometry().topLeft(), before.topLeft());
    EXPECT_EQ(panel->height(), before.height() + 31) << "one entry more";
    EXPECT_EQ(panel->HitTest(QPoint(30, 140)), 2);
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(30, 140));
    EXPECT_EQ(frame.opened, QStringList{QStringLiteral("0203")});

    // A reload keeps the group shown while it exists.
    panel->LoadConfig();
    EXPECT_EQ(panel->GetCurGroup(), 1);
    EXPECT_EQ(panel->height(), before.height() + 31);
}

TEST_F(QuickMenuBarTest, DragByTheCaptionMovesThePanelAndHoverFollowsTheZones)
{
    LoadTheme();
    auto panel = MakePanel();
    panel->ShowBar(SW_SHOW);
    QCoreApplication::processEvents();
    const QPoint start = panel->pos();

    // Hovering from row to row moves the hot zone and the cursor.
    const struct {
        int y;
        int hot;
        Qt::CursorShape cursor;
    } hovers[] = {{20, CQuickMenuBar::kZoneDrag, Qt::SizeAllCursor}, {85, 0, Qt::ArrowCursor},
                  {115, 1, Qt::ArrowCursor}, {140, CQuickMenuBar::kZoneBottom, Qt::PointingHandCursor}};
    for (const auto& h : hovers) {
        Hover(panel.get(), QPoint(30, h.y));
        EXPECT_EQ(panel->GetHotCode(), h.hot) << h.y;
        EXPECT_EQ(panel->cursor().shape(), h.cursor) << h.y;
    }

    // Pressed on the band and moved by (-40, 25): the panel follows; across the entries
    // nothing is opened.
    QTest::mousePress(panel.get(), Qt::LeftButton, {}, QPoint(30, 33));
    EXPECT_TRUE(panel->IsDragging());
    QTest::mouseMove(panel.get(), QPoint(-10, 58));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->pos(), start + QPoint(-40, 25));
    QTest::mouseRelease(panel.get(), Qt::LeftButton, {}, QPoint(30, 33));
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_TRUE(frame.opened.isEmpty());

    // Leaving the panel ends a drag and clears the hot zone.
    QTest::mousePress(panel.get(), Qt::LeftButton, {}, QPoint(30, 20));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel.get(), &leave);
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_EQ(panel->GetHotCode(), CQuickMenuBar::kZoneNone);

    // Hidden and shown again, the panel goes back to the top right of the client area.
    panel->ShowBar(SW_HIDE);
    EXPECT_FALSE(panel->isVisible());
    panel->ShowBar(SW_SHOW);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), start);
}
