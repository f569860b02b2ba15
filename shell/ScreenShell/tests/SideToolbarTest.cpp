/*
 * Tests drive a CSideToolbar on its own, from an XML file to placed, painted and clickable
 * buttons. A test writes the user's or the default file into the install folder, then calls Make,
 * which loads and shows a strip of the wanted height; the checks read item rectangles, states,
 * pixels, the log or the screens asked of RecordingApplication. The file must be there, and the
 * scale set, before Make. SetUp supplies the pictures and configuration keys that loading relies
 * on, and TearDown puts the scale and log settings back. The last test lets a main frame own the
 * strip.
 */
#include "MainFrameFixture.h"
#include "ScreenBarFixture.h"

#include "ScreenShell/SideToolbar.h"

#include "DataKeeper/MenuStore.h"
#include "LogService/Log.h"
#include "LogService/LogScramble.h"
#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The side toolbar: its file (the user's copy of the default), its layout, its buttons
// and its more menu.

namespace sidetoolbar {

// Pictures of 59 pixels' height, as the sample's: each item advances by its picture.
constexpr int kPictureHeight = 59;
constexpr int kWidth = 57;

// An application object that records the screens asked for.
class RecordingApplication : public FakeApplication {
public:
    // One OpenScreen call. The defaulted comparison lets a test compare the whole list at once, so
    // a missing, extra or reordered call fails it.
    struct Opened {
        QString screen;
        QString args;
        friend bool operator==(const Opened&, const Opened&) = default;
    };
    QList<Opened> opened;
    // Records the screen and its arguments and opens nothing. The window and the last number are
    // dropped, so tests cannot check them through this class.
    int OpenScreen(HWND, const QString& screen, const QString& args, int) override
    {
        opened.append({screen, args});
        return 0;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace. A
// failed comparison then prints, for example, 0001(3,Basic).
inline void PrintTo(const RecordingApplication::Opened& o, std::ostream* os)
{
    *os << o.screen.toStdString() << "(" << o.args.toStdString() << ")";
}

// An item element of the file: "Q" a screen button, "-Q" the same not shown, "Split" and
// "Split2" separators.
QString ItemXml(const QString& code, int index)
{
    // A separator gets no HELP and no TRID, and its RESID of -1 loads no picture.
    if (code == u"Split" || code == u"Split2")
        return QStringLiteral(R"(<Item NAME="%1" SHOW="1" RESID="-1"/>)").arg(code);
    const bool hidden = code.startsWith(u'-');
    // The first arg call fills both places of %1, the name and the help. Code "-Q" at index 1
    // gives NAME B1, SHOW 0, HELP "Button 1" and TRID 1001.
    return QStringLiteral(R"(<Item NAME="B%1" SHOW="%2" RESID="900" HELP="Button %1" TRID="%3" TYPE="Screen"/>)")
        .arg(index)
        .arg(hidden ? 0 : 1)
        .arg(1000 + index);
}

// Builds a whole file: the user's items under CUSTOM, the more button, then the system items under
// SYSTEM. The index counts separators and hidden items too, so in {"Q", "Split", "Q"} the last
// button is "Button 2".
QByteArray ToolbarXml(const QStringList& user, int systemItems)
{
    QString xml = QStringLiteral("<Toolbar><CUSTOM>");
    for (int i = 0; i < user.size(); ++i)
        xml += ItemXml(user.at(i), i);
    xml += QStringLiteral(R"(</CUSTOM><MORE NAME="More" RESID="901" HELP="More"/><SYSTEM>)");
    for (int i = 0; i < systemItems; ++i)
        xml += QStringLiteral(R"(<Item NAME="S%1" SHOW="1" RESID="902" HELP="System %1" TRID="%2"/>)")
                   .arg(i)
                   .arg(2000 + i);
    return (xml + QStringLiteral("</SYSTEM></Toolbar>")).toUtf8();
}

// ---- case tables

struct LayoutCase {
    const char* name;
    QStringList user;
    int height;
    QList<int> tops; // each user item's top, -1 when it is not placed
    // 1 when a shown button was cut off, else 0; a separator that is cut off does not count by
    // itself.
    int moreNeeded;
};

struct FailureCase {
    const char* name;
    const char* userKey;    // File / ToolbarConfig, null for none
    const char* defaultKey; // File / ToolbarConfigDefault, null for none
    const char* logged;
};

inline void PrintTo(const LayoutCase& row, std::ostream* os)
{
    *os << row.name;
}

inline void PrintTo(const FailureCase& row, std::ostream* os)
{
    *os << row.name;
}


// A strip at scale 1 in a theme whose button pictures are strips of four 57 x 59 cells
// coloured by state; the user "u/ser" (folder "u_ser").
class SideToolbarTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::m_fdpi = 1.0;
        QImage strip(4 * kWidth, kPictureHeight, QImage::Format_RGB32);
        // One colour per cell, so that the paint test can tell the images apart: cell 0 is the
        // normal image, cell 1 the one under the mouse and cell 3 the inactive one.
        const QRgb cells[4] = {0xFF102030, 0xFF20C020, 0xFF2020C0, 0xFF808080};
        for (int cell = 0; cell < 4; ++cell)
            for (int y = 0; y < kPictureHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    strip.setPixel(cell * kWidth + x, y, cells[cell]);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(strip.save(&buffer, "BMP"));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Theme/button.bmp"), bmp));
        // The paint test finds colour 260 as the background, 261 as the separator's line and 262
        // as the dots. All three bitmap ids share one picture, so user, more and system buttons
        // have the same height.
        ASSERT_TRUE(install.writeFile(QStringLiteral("Theme/Theme.xml"), R"(<Theme>
  <Color id="260">#303030</Color><Color id="261">#A0A0A0</Color><Color id="262">#E0E0E0</Color>
  <Bitmap id="900" file="button.bmp"/><Bitmap id="901" file="button.bmp"/><Bitmap id="902" file="button.bmp"/>
</Theme>)"));
        // The theme file and its picture must be written before this call reads them, and the
        // theme must be in force before Make, because an item's height comes from its picture.
        ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Theme/Theme.xml"))));
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("ToolbarConfig"),
                              QStringLiteral("UserData\\[UserId]\\SideToolbar.xml"));
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("ToolbarConfigDefault"),
                              QStringLiteral("Data\\SideToolbarDefault.xml"));
        // The slash cannot be part of a folder name; the [UserId] part of the path becomes u_ser,
        // which UserFile and WriteUser spell out.
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("u/ser"));
        // Log file and level are shared by the whole process, so the old values are kept before
        // they are replaced, for TearDown to restore.
        m_previousLog = CLog::GetLogFile();
        m_previousLevel = CLog::GetLoggingLevel();
        CLog::SetLogFile(m_logFolder.filePath(QStringLiteral("shell.log")), FALSE);
        CLog::SetLoggingLevel(0xFFFF);
        application.mainWnd = &mainWindow;
    }
    void TearDown() override
    {
        // The strip holds a pointer to the application object, so it goes first, while that object
        // and the base fixture's set-up still exist.
        bar.reset();
        // One test sets 1.5; without this reset the scale would carry over to later tests in the
        // same process.
        CMemoryImpl::m_fdpi = 1.0;
        CLog::SetLogFile(m_previousLog, FALSE);
        CLog::SetLoggingLevel(m_previousLevel);
        ShellTest::TearDown();
    }

    QString UserFile() const { return install.path(QStringLiteral("UserData/u_ser/SideToolbar.xml")); }
    void WriteUser(const QByteArray& xml) { ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/u_ser/SideToolbar.xml"), xml)); }
    void WriteDefault(const QByteArray& xml) { ASSERT_TRUE(install.writeFile(QStringLiteral("Data/SideToolbarDefault.xml"), xml)); }

    // The strip at the size, loaded and shown.
    CSideToolbar& Make(int height)
    {
        bar = std::make_unique<CSideToolbar>();
        bar->SetApplication(&application);
        // The layout depends on the height, so the size is set before the file is loaded.
        bar->resize(kWidth, height);
        bar->LoadConfig();
        bar->show();
        // EXPECT_TRUE is used because ASSERT_TRUE cannot return from a function that has a result.
        // The wait lets mouse events and grabs work on a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        return *bar;
    }
    // Gives null for an index past the end, so a test must know the number of items before it
    // follows the pointer.
    _tag_Toolbar_cfg* User(int index) const { return bar->GetUserItems().value(index); }
    QPoint Centre(const _tag_Toolbar_cfg* item) const { return item->rect.ToQRect().center(); }

    // The log is stored scrambled, and LogScramble turns its bytes back into text. A log that
    // cannot be opened gives an empty string, so the searches for a message fail instead of
    // passing.
    QString LogText() const
    {
        QFile file(m_logFolder.filePath(QStringLiteral("shell.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(LogScramble(file.readAll())) : QString();
    }

    RecordingApplication application;
    QWidget mainWindow;
    std::unique_ptr<CSideToolbar> bar;

private:
    QTemporaryDir m_logFolder;
    QString m_previousLog;
    int m_previousLevel = 0;
};

// ---- layout

const LayoutCase kLayoutRows[] = {
    // 3 system items at scale 1 reserve 303 pixels: an item is placed while H - T > 303.
    {"AllFit", {"Q", "Split", "Q", "Split2", "Q"}, 1000, {0, 59, 63, 122, 129}, 0},
    {"OnePixelAboveTheReserve", {"Q", "Q", "Q", "Q", "Q", "Q"}, 540, {0, 59, 118, 177, 236, -1}, 1},
    {"AtTheReserve", {"Q", "Q", "Q", "Q", "Q", "Q"}, 539, {0, 59, 118, 177, -1, -1}, 1},
    {"HiddenItemsTakeNoRoom", {"Q", "-Q", "Q"}, 1000, {0, -1, 59}, 0},
    {"SeparatorsAfterTheCutAreHiddenToo", {"Q", "Q", "Q", "Q", "Split", "Q"}, 539, {0, 59, 118, 177, -1, -1}, 1},
    {"ACutSeparatorAloneNeedsNoMore", {"Q", "Q", "Q", "Q", "Split2"}, 539, {0, 59, 118, 177, -1}, 0},
};

class SideToolbarLayout : public SideToolbarTest, public ::testing::WithParamInterface<LayoutCase> {};

// The reserve is (system items + 2) × 59 + 8, here 5 × 59 + 8 = 303. At height 540 the fifth
// button, at top 236, has 304 pixels left and is placed; at 539 it has exactly 303 and is cut.
// Split advances the next top by 4 pixels (59 to 63) and Split2 by 7 (122 to 129).
TEST_P(SideToolbarLayout, PlacesUserItemsAboveTheReserve)
{
    const LayoutCase& c = GetParam();
    WriteUser(ToolbarXml(c.user, 3));
    Make(c.height);
    // Hidden and cut items stay in the list, so its size matches the row. The loop below indexes
    // by it, hence ASSERT.
    ASSERT_EQ(bar->GetUserItems().size(), c.user.size());
    for (int i = 0; i < int(c.user.size()); ++i) {
        const CRect& r = User(i)->rect;
        // An empty rectangle means not placed, which the table writes as -1; a hidden item and a
        // cut one look the same here.
        EXPECT_EQ(r.IsRectEmpty() ? -1 : int(r.top), c.tops.at(i)) << "item " << i;
        if (!r.IsRectEmpty()) {
            EXPECT_EQ(r.Width(), kWidth);
        }
    }
    EXPECT_EQ(bar->IsMoreNeeded(), c.moreNeeded);
}

INSTANTIATE_TEST_SUITE_P(Rows, SideToolbarLayout, ::testing::ValuesIn(kLayoutRows), screenbar::RowName());

// At 539 four buttons end at 4 × 59 = 236, where the more button takes the fifth one's place. The
// system buttons start 7 pixels below it, at 295 + 7 = 302, and follow each other every 59 pixels.
TEST_F(SideToolbarTest, MoreAndSystemButtonsFollowTheLastPlacedItem)
{
    WriteUser(ToolbarXml({"Q", "Q", "Q", "Q", "Q"}, 3));
    Make(539);
    EXPECT_EQ(bar->GetMoreButton().rect, CRect(0, 236, kWidth, 295));
    QList<CRect> system;
    for (const _tag_Toolbar_cfg* item : bar->GetSystemItems())
        system.append(item->rect);
    EXPECT_EQ(system, (QList<CRect>{CRect(0, 302, kWidth, 361), CRect(0, 361, kWidth, 420),
                                    CRect(0, 420, kWidth, 479)}));

    // A taller window lays out again, and no button stays hidden.
    bar->resize(kWidth, 800);
    QCoreApplication::processEvents();
    // At 800 the fifth button has 800 - 236 = 564 pixels left, well over the 303 reserved.
    EXPECT_FALSE(User(4)->rect.IsRectEmpty());
    EXPECT_EQ(bar->IsMoreNeeded(), 0);
}

TEST_F(SideToolbarTest, ScaledStepsAreTruncatedOneByOne)
{
    // At 1.5 the pitch is 88.5: each step is truncated, so the third item starts at 176,
    // not 177; three system items reserve 5 × 88.5 + 12 = 454 pixels.
    CMemoryImpl::m_fdpi = 1.5;
    WriteUser(ToolbarXml({"Q", "Q", "Q", "Q"}, 3));
    Make(700);
    QList<int> tops;
    for (const _tag_Toolbar_cfg* item : bar->GetUserItems())
        tops.append(item->rect.IsRectEmpty() ? -1 : int(item->rect.top));
    // The third item has 700 - 176 = 524 pixels left, more than 454; a fourth at 264 would have
    // 436 and is cut. The more button starts there instead and ends at 264 + 88.5, truncated to
    // 352.
    EXPECT_EQ(tops, (QList<int>{0, 88, 176, -1}));
    EXPECT_EQ(bar->GetMoreButton().rect, CRect(0, 264, kWidth, 352));
}

// The user items start at 0, 59, 63 and 122. The last has 400 - 122 = 278 pixels left against a
// reserve of 3 × 59 + 8 = 185, so all fit and the more button must be painted inactive.
TEST_F(SideToolbarTest, PaintsEachButtonInTheImageOfItsState)
{
    WriteUser(ToolbarXml({"Q", "Split", "Q", "Q"}, 1));
    Make(400);
    ASSERT_TRUE(User(2)->rect.IsRectEmpty() == false);
    // The hover must come before the grab, since the picture shows the states of that moment.
    QTest::mouseMove(bar.get(), Centre(User(2)));
    ASSERT_EQ(bar->GetHotItem(), User(2));
    const QImage image = bar->grab().toImage();
    // The mask drops the alpha byte, so the colours compare as plain RGB.
    const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(10, User(0)->rect.top + 10), 0x102030u) << "normal image";
    EXPECT_EQ(at(10, User(2)->rect.top + 10), 0x20C020u) << "the image under the mouse";
    EXPECT_EQ(at(10, User(1)->rect.top + 1), 0xA0A0A0u) << "the separator's line";
    EXPECT_EQ(at(2, User(1)->rect.top + 1), 0x303030u) << "which starts 5 pixels in";
    const CRect more = bar->GetMoreButton().rect;
    EXPECT_EQ(at(10, more.top + 10), 0x808080u) << "the more button is inactive while all fit";
    // Columns 4 and 5 of the same row differ, dot and gap, which tells a dotted line from a solid
    // one.
    EXPECT_EQ(at(4, more.bottom + 4), 0xE0E0E0u) << "dotted lines under the more button";
    EXPECT_EQ(at(5, more.bottom + 4), 0x303030u);
}

// ---- the file

TEST_F(SideToolbarTest, AMissingUserFileIsACopyOfTheDefault)
{
    // No user file is written, so loading has to go through the default. Comparing the bytes at
    // the end proves a plain copy, not XML written out anew.
    const QByteArray defaults = ToolbarXml({"Q", "Q"}, 1);
    WriteDefault(defaults);
    Make(600);
    EXPECT_EQ(bar->GetUserItems().size(), 2);
    QFile user(UserFile());
    ASSERT_TRUE(user.open(QIODevice::ReadOnly)) << "the user's file is made in the user's safe folder";
    EXPECT_EQ(user.readAll(), defaults);
}

// The text breaks off inside an attribute, so it cannot be parsed. The strip must then load the
// default's single button and leave the old bytes in a file with .bak added to its name.
TEST_F(SideToolbarTest, AnUnreadableUserFileIsKeptBesideTheNewCopy)
{
    const QByteArray broken = "<Toolbar><CUSTOM><Item NAME=";
    WriteUser(broken);
    WriteDefault(ToolbarXml({"Q"}, 1));
    Make(600);
    EXPECT_EQ(bar->GetUserItems().size(), 1);
    QFile kept(UserFile() + QStringLiteral(".bak"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), broken);
}

const FailureCase kFailureRows[] = {
    {"NoDefaultKey", "UserData\\[UserId]\\SideToolbar.xml", nullptr,
     "ToolbarConfigDefault Toolbar ConfigKey is not defined in File Config Section"},
    {"NoUserKey", nullptr, "Data\\SideToolbarDefault.xml",
     "ToolbarConfig Toolbar ConfigKey is not defined in File Config Section"},
    {"NoDefaultFile", "UserData\\[UserId]\\SideToolbar.xml", "Data\\Missing.xml", "Failed to copy "},
};

class SideToolbarFailure : public SideToolbarTest, public ::testing::WithParamInterface<FailureCase> {};

// A good default file is on disk for each row, so the failure comes from the keys or from the path
// they name. No user file exists, which is why a missing default matters at all.
TEST_P(SideToolbarFailure, IsLoggedAndLeavesNoButtons)
{
    const FailureCase& c = GetParam();
    WriteDefault(ToolbarXml({"Q"}, 1));
    // These replace the values from SetUp. A null pointer becomes a null QString, which the
    // toolbar reports as a key that is not defined.
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("ToolbarConfig"), QString::fromLatin1(c.userKey));
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("ToolbarConfigDefault"),
                          QString::fromLatin1(c.defaultKey));
    Make(600);
    EXPECT_TRUE(bar->GetUserItems().isEmpty());
    EXPECT_TRUE(bar->GetSystemItems().isEmpty());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to proceed with toolbar setting."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("SideToolbar"))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, SideToolbarFailure, ::testing::ValuesIn(kFailureRows), screenbar::RowName());

// The lower-case custom list is passed over, so "Lost" must not appear, while the Button element
// counts as an item like the others. Text, comments and unknown attributes are ignored, which
// leaves four items.
TEST_F(SideToolbarTest, ReadsAttributesInAnyCaseButListNamesExactly)
{
    WriteUser(R"(<Toolbar>
  <!-- a comment is skipped -->
  <custom><Item NAME="Lost" SHOW="1" RESID="900" TRID="9"/></custom>
  <CUSTOM>
    text
    <Button name="Lower" Show="1" resid="900" Help="Lower help" trid="0101" type="Screen" extra="x"/>
    <Item NAME="NoShow" RESID="900" TRID="0102"/>
    <Item NAME="Zero" SHOW="0" RESID="900" TRID="0103"/>
    <Item NAME="Ten" SHOW="10" RESID="-1" TRID="0104"/>
  </CUSTOM>
  <MORE NAME="More" RESID="901"/>
</Toolbar>)");
    Make(800);
    ASSERT_EQ(bar->GetUserItems().size(), 4);
    const _tag_Toolbar_cfg* lower = User(0);
    EXPECT_EQ(lower->name, QStringLiteral("Lower"));
    EXPECT_EQ(lower->show, 1);
    EXPECT_EQ(lower->help, QStringLiteral("Lower help"));
    EXPECT_EQ(lower->trid, QStringLiteral("0101"));
    EXPECT_EQ(lower->resId, 900);
    EXPECT_TRUE(lower->bitmap.GetSafeHandle());
    EXPECT_EQ(User(1)->show, 0) << "no SHOW is not shown";
    EXPECT_EQ(User(2)->show, 0);
    EXPECT_EQ(User(3)->show, 1) << "SHOW starting with 1";
    EXPECT_FALSE(User(3)->bitmap.GetSafeHandle()) << "RESID -1 loads nothing";
    EXPECT_TRUE(User(1)->rect.IsRectEmpty());
    // The first button covers y 0 to 58 and the two hidden items take no room, so y 70 falls on
    // "Ten", which can be hit although it has no picture.
    EXPECT_EQ(bar->HitTest(QPoint(10, 70)), User(3)) << "hidden items are not hit";
}

// ---- buttons

TEST_F(SideToolbarTest, ButtonsOpenScreensConfigurationPagesAndChartCommands)
{
    WriteUser(R"(<Toolbar><CUSTOM>
  <Item NAME="Quote" SHOW="1" RESID="900" TRID="0101" TYPE="Screen"/>
  <Item NAME="Basic" SHOW="1" RESID="900" TRID="3" TYPE="$Config"/>
  <Item NAME="Chart" SHOW="1" RESID="900" TRID="12" TYPE="$Chart"/>
  <Item NAME="Zero" SHOW="1" RESID="900" TRID="0" TYPE="Screen"/>
  <Item NAME="Empty" SHOW="1" RESID="900" TRID="" TYPE="Screen"/>
</CUSTOM><MORE RESID="901"/></Toolbar>)");
    screenbar::ReceivedMessage chart{};
    CWindowHandle mainHandle;
    struct Recorder : IWindowProc {
        screenbar::ReceivedMessage* out;
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
        {
            *out = {m, w, l};
            return 0;
        }
    } recorder;
    recorder.out = &chart;
    // SetUp made mainWindow the application's main window, so a chart command sent there ends up
    // in the recorder, which keeps just the latest message.
    mainHandle.Create(&mainWindow, &recorder);
    Make(900);

    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(User(i)));
    // Five clicks open two screens. "$Config" passes its TRID and name as "3,Basic", on screen
    // 0001 as no menu store is set; "$Chart" sends a message instead, and a TRID of 0 or an empty
    // one opens nothing.
    EXPECT_EQ(application.opened, (QList<RecordingApplication::Opened>{{"0101", ""}, {"0001", "3,Basic"}}));
    EXPECT_EQ(chart, (screenbar::ReceivedMessage{CSideToolbar::kChartCommandMessage, 12, 0}));

    // Pressed on one button and released on empty space: nothing runs.
    application.opened.clear();
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, Centre(User(0)));
    EXPECT_EQ(User(0)->state, 2);
    // The five buttons end at 295 and the more button at 354, so y 880 is inside the window but on
    // no button.
    QTest::mouseMove(bar.get(), QPoint(10, 880));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(10, 880));
    EXPECT_TRUE(application.opened.isEmpty());
    EXPECT_EQ(User(0)->state, 0);

    // Nothing runs without the application object.
    bar->SetApplication(nullptr);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, Centre(User(0)));
    EXPECT_TRUE(application.opened.isEmpty());
}

// State 1 marks the button under the mouse. Moving to another button must clear the old one's
// state, so that no two buttons look hot at once.
TEST_F(SideToolbarTest, HoverShowsTheHelpAndLeavingForgetsIt)
{
    WriteUser(ToolbarXml({"Q", "Q"}, 1));
    Make(600);
    QTest::mouseMove(bar.get(), Centre(User(1)));
    EXPECT_EQ(bar->GetHotItem(), User(1));
    EXPECT_EQ(User(1)->state, 1);
    EXPECT_EQ(bar->GetToolTipText(), QStringLiteral("Button 1"));
    QTest::mouseMove(bar.get(), Centre(User(0)));
    EXPECT_EQ(User(1)->state, 0);
    EXPECT_EQ(User(0)->state, 1);
    // Sent by hand, because moving the mouse within the strip never makes it leave.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar.get(), &leave);
    EXPECT_EQ(bar->GetHotItem(), nullptr);
    EXPECT_EQ(User(0)->state, 0);
}

// The more menu lists the buttons that do not fit; a choice runs it, "$Config" on the
// first configuration screen the menu knows.
TEST_F(SideToolbarTest, TheMoreMenuOffersOnlyTheHiddenButtons)
{
    WriteUser(R"(<Toolbar><CUSTOM>
  <Item NAME="A" SHOW="1" RESID="900" HELP="First" TRID="0101"/>
  <Item NAME="B" SHOW="1" RESID="900" HELP="Second" TRID="0102"/>
  <Item NAME="Split" SHOW="1"/>
  <Item NAME="Basic" SHOW="1" RESID="900" HELP="Settings" TRID="3" TYPE="$Config"/>
  <Item NAME="C" SHOW="0" RESID="900" HELP="Never" TRID="0103"/>
  <Item NAME="D" SHOW="1" RESID="900" HELP="Fourth" TRID="0104"/>
</CUSTOM><MORE RESID="901"/><SYSTEM><Item NAME="S" SHOW="1" RESID="902" TRID="0901"/></SYSTEM></Toolbar>)");
    CMenuStore menu;
    ASSERT_TRUE(menu.LoadFromText(R"(<Menu><Item name="Config">
  <Item screen="2001" tr="2001" name="Settings" file="Settings.xml" type="1" kind="1"/>
</Item></Menu>)"));
    application.menuStore = &menu;
    // Room for one user button above the reserve of one system item (3 × 59 + 8).
    Make(59 + 185);
    // At height 244 the first button has 244 pixels left and is placed; the second has 244 - 59 =
    // 185, just the reserve, and is cut.
    ASSERT_FALSE(User(0)->rect.IsRectEmpty());
    ASSERT_TRUE(User(1)->rect.IsRectEmpty());
    ASSERT_EQ(bar->IsMoreNeeded(), 1);

    QStringList offered;
    QString choice = QStringLiteral("Settings");
    QTimer chooser;
    // The open menu holds up the mouse click that opened it, so the choice is made from this
    // timer. It does nothing until the popup is active, then stops itself before Return closes the
    // menu.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        chooser.stop();
        for (QAction* action : popup->actions()) {
            offered << action->text();
            if (action->text() == choice)
                popup->setActiveAction(action);
        }
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // Must start before the click, which does not return until the menu is closed.
    chooser.start(20);
    const QPoint more = Centre(&bar->GetMoreButton());
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, more);
    // The placed button, the separator and the item with SHOW 0 are left out. The menu shows the
    // HELP text, while the screen's argument below uses the NAME, hence "Settings" but "3,Basic".
    EXPECT_EQ(offered, (QStringList{"Second", "Settings", "Fourth"}));
    EXPECT_EQ(application.opened, (QList<RecordingApplication::Opened>{{"2001", "3,Basic"}}));

    offered.clear();
    choice = QStringLiteral("Fourth");
    // An ordinary screen button opens by its own TRID, so the choice must work without a menu
    // store.
    application.menuStore = nullptr;
    chooser.start(20);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, more);
    // The list still holds the first choice, so this one is at index 1; value gives an empty entry
    // if it is missing, and the check fails without a crash.
    EXPECT_EQ(application.opened.value(1), (RecordingApplication::Opened{"0104", ""}));
}

// ---- the frame

class SideToolbarFrame : public MainFrameTest {};

TEST_F(SideToolbarFrame, MessageReloadBarOneReadsTheFileAgain)
{
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("ToolbarConfig"),
                          QStringLiteral("UserData\\[UserId]\\SideToolbar.xml"));
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader7"));
    // The user id and the file must be in place before makeFrame, since the first count is checked
    // without any reload.
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/trader7/SideToolbar.xml"), ToolbarXml({"Q"}, 1)));
    makeFrame();
    CSideToolbar* strip = frame->GetSideToolbar();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->objectName(), QStringLiteral("SideToolBar"));
    EXPECT_EQ(strip->width(), CSideToolbar::kBarWidth);
    EXPECT_EQ(strip->GetUserItems().size(), 1);

    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/trader7/SideToolbar.xml"), ToolbarXml({"Q", "Q", "Q"}, 1)));
    // The file now has three buttons, so a count that stays at 1 proves that this message did not
    // read it.
    send(WM_SHELL_RELOAD_BAR, 2, 0);
    EXPECT_EQ(strip->GetUserItems().size(), 1) << "wParam 2 is the quick menu bar's";
    send(WM_SHELL_RELOAD_BAR, 1, 0);
    EXPECT_EQ(strip->GetUserItems().size(), 3);
}

} // namespace sidetoolbar
