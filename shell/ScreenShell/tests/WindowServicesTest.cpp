// The frame's window services: magnetic snapping, the MDI background, the font settings of
// new screens, the screen lock, spanning the monitors and folder paths.
#include "../src/MonitorBounds.h"
#include "MainFrameFixture.h"

#include "FakeComDialog.h"
#include "LogService/Log.h"
#include "LogService/LogScramble.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/DirectoryPath.h"

#include <QImage>

#include <vector>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QRegularExpression>
#include <QTemporaryDir>

class WindowServicesAccess {
public:
    static void enterLockMode(CMainFrame& frame) { frame.EnterLockMode(); }
    static int confirmClose(const CMainFrame& frame) { return frame.m_bConfirmClose; }
    static IComDialog* lockDialog(const CMainFrame& frame) { return frame.m_pLockDialog; }
};

namespace {

void setScreenConfig(const char* key, const char* text)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"), QLatin1String(key),
                           QString::fromLatin1(text));
}

void setDesktop(const char* key, const char* text)
{
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("Desktop"), QLatin1String(key),
                           QString::fromLatin1(text));
}

// ---- snapping

using MagneticSnap = ShellTest;

TEST_F(MagneticSnap, WindowsClingToTheReferenceWithinTheDistance)
{
    // The reference spans x 100-300 and y 100-200; the moving window is 100 by 50.
    const CRect reference(100, 100, 300, 200);
    const CRect window(0, 0, 100, 50);
    const struct {
        const char* name;
        const char* magnetic; // null: not set
        QPoint from;
        int verticalIn;
        QPoint to;
        int vertical;
        int horizontal;
    } cases[] = {
        {"5 px below: top at the edge - 1, left edges aligned", nullptr, {120, 205}, 0, {100, 199}, 1, 0},
        {"above: bottom one pixel over the top edge", nullptr, {150, 40}, 0, {150, 51}, 1, 0},
        {"right of it: left at the edge - 1, tops aligned", nullptr, {310, 120}, 0, {299, 100}, 0, 1},
        {"left of it: bottoms aligned", nullptr, {-5, 150}, 0, {1, 150}, 0, 1},
        {"far away: unchanged", nullptr, {500, 500}, 0, {500, 500}, 0, 0},
        {"25 px below: out of reach", nullptr, {150, 225}, 0, {150, 225}, 0, 0},
        {"distance 5 set: 5 px below still snaps", "5", {150, 205}, 0, {150, 199}, 1, 0},
        {"distance 0: 5 px below stays", "0", {120, 205}, 0, {120, 205}, 0, 0},
        {"distance 0: edges that meet snap, no alignment", "0", {120, 200}, 0, {120, 199}, 1, 0},
        {"an earlier vertical snap lines up the left edges", nullptr, {112, 400}, 1, {100, 400}, 1, 0},
        {"an earlier vertical snap lines up the right edges", nullptr, {190, 400}, 1, {200, 400}, 1, 0},
        {"without it nothing is aligned", nullptr, {112, 400}, 0, {112, 400}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryImpl::Reset();
        if (c.magnetic)
            setScreenConfig("MagneticVal", c.magnetic);
        QPoint position = c.from;
        int vertical = c.verticalIn;
        int horizontal = 0;
        CMainFrame::SnapWindowRect(position, reference, window, vertical, horizontal);
        EXPECT_EQ(position, c.to);
        EXPECT_EQ(vertical, c.vertical);
        EXPECT_EQ(horizontal, c.horizontal);
    }
}

TEST_F(MagneticSnap, EmptyDistanceIsTwenty)
{
    EXPECT_EQ(CMainFrame::MagneticDistance(), 20);
    setScreenConfig("MagneticVal", "0");
    EXPECT_EQ(CMainFrame::MagneticDistance(), 0);
}

// ---- the frame's settings

using WindowServices = MainFrameTest;

TEST_F(WindowServices, DesktopBackgroundFromTheSettings)
{
    const struct {
        const char* name;
        const char* colorUse;
        const char* color;
        const char* imageUse;
        int expectedColor;
        QString expectedImage;
        int expectedPosition;
    } cases[] = {
        {"#255 is the number 255", "1", "#255", "0", 255, QString(), -1},
        {"every # goes", "1", "#16#711680", "0", 16711680, QString(), -1},
        {"colour off whatever it holds", "0", "#255", "0", -1, QString(), -1},
        {"image on", "0", "", "1", -1, QStringLiteral("Image/desk.bmp"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryImpl::Reset();
        setDesktop("BackColorUse", c.colorUse);
        setDesktop("BackColor", c.color);
        setDesktop("ImageFileUse", c.imageUse);
        setDesktop("ImageFile", "Image/desk.bmp");
        setDesktop("Position", "2");
        const CMainFrame::DesktopBackground background = CMainFrame::ReadDesktopBackground();
        EXPECT_EQ(background.color, c.expectedColor);
        EXPECT_EQ(background.imageFile, c.expectedImage);
        EXPECT_EQ(background.position, c.expectedPosition);
    }

    // The colour is a COLORREF: 255 paints the MDI area red.
    CMemoryImpl::Reset();
    setDesktop("BackColorUse", "1");
    setDesktop("BackColor", "#255");
    makeFrame().LoadDesktopBackground();
    const QImage desktop = frame->GetMDIClient()->viewport()->grab().toImage();
    EXPECT_EQ(desktop.pixelColor(desktop.width() / 2, desktop.height() / 2), QColor(255, 0, 0));
}

TEST_F(WindowServices, FontConfigSetsTheStepOfNewScreens)
{
    makeFrame();
    const struct {
        const char* name;
        int mode;
        const char* fontSize;
        const char* boldOnly;
        int step;
        int bold;
    } cases[] = {
        {"0 gives step 1", 0, "0", "1", 1, 1},
        {"1 gives step 2", 1, "1", "0", 2, 0},
        {"2 gives step 3", 0, "2", "0", 3, 0},
        {"5 keeps the step", 0, "5", "1", 2, 1},
        {"unset keeps the step", 0, "", "0", 2, 0},
        {"mode 2 reads nothing", 2, "0", "1", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainFrameTestAccess::setFontSizeStep(*frame, 2);
        MainFrameTestAccess::setBoldOnly(*frame, 0);
        setScreenConfig("FontSize", c.fontSize);
        setScreenConfig("BoldOnly", c.boldOnly);
        frame->LoadFontConfig(c.mode);
        EXPECT_EQ(frame->GetFontSizeStep(), c.step);
        EXPECT_EQ(frame->GetBoldOnly(), c.bold);
    }
}

TEST_F(WindowServices, SystemInfoNamesTheProcessorAndTheMemory)
{
    CMainFrame::CollectSystemInfo();
    EXPECT_FALSE(value("Application", "CPUName").isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+GB$")).match(value("Application", "Memory")).hasMatch())
        << value("Application", "Memory").toStdString();
}

TEST_F(WindowServices, SpanningNeedsASecondMonitor)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    makeFrame();
    const QRect before = frame->geometry();
    EXPECT_EQ(frame->SpanAllMonitors(FALSE), 0);
    EXPECT_EQ(MainFrameTestAccess::spanAllMonitors(*frame), 0);
    EXPECT_EQ(frame->RestoreFromSpan(), 0);
    EXPECT_EQ(frame->geometry(), before);
}

// The bounds of several monitors, from their full and work rectangles in the order the
// window system lists them.
TEST(MonitorBoundsTest, MonitorsSideBySideOrStackedKeepTheExtentTheyShare)
{
    struct Monitor {
        CRect full;
        CRect work;
    };
    const struct {
        const char* name;
        std::vector<Monitor> monitors;
        CRect desktop;
        CRect workArea;
    } cases[] = {
        {"one", {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}}, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
        {"a lower one on the right",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1000}}},
         {0, 0, 3200, 1024},
         {0, 0, 3200, 1000}},
        {"one on the left with its task bar on top",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{-1280, 0, 0, 1024}, {-1280, 30, 0, 1024}}},
         {-1280, 0, 1920, 1024},
         {-1280, 30, 1920, 1024}},
        {"a narrower one below",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{0, 1080, 1280, 2104}, {0, 1080, 1280, 2064}}},
         {0, 0, 1280, 2104},
         {0, 0, 1280, 2064}},
        {"one above",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{0, -1024, 1280, 0}, {0, -1024, 1280, -40}}},
         {0, -1024, 1280, 1080},
         {0, -1024, 1280, 1040}},
        {"one apart takes in its work area",
         {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}, {{2000, 100, 3000, 900}, {2000, 100, 3000, 860}}},
         {0, 0, 3000, 1080},
         {0, 0, 3000, 1040}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorBounds bounds;
        for (const Monitor& monitor : c.monitors)
            EXPECT_TRUE(MonitorBoundsProc(monitor.full, monitor.work, bounds));
        EXPECT_EQ(bounds.desktop.ToQRect(), c.desktop.ToQRect());
        EXPECT_EQ(bounds.workArea.ToQRect(), c.workArea.ToQRect());
    }
}

// ---- the screen lock

class ScreenLock : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        useFormFolder();
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader7"));
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERPW"), QStringLiteral("  Pa55word  "));
        m_previousLog = CLog::GetLogFile();
        m_previousLevel = CLog::GetLoggingLevel();
        CLog::SetLogFile(m_logFolder.filePath(QStringLiteral("shell.log")), FALSE);
        CLog::SetLoggingLevel(0xFFFF);
        makeFrame();
        application.mainWnd = frame.get();
    }
    void TearDown() override
    {
        CLog::SetLogFile(m_previousLog, FALSE);
        CLog::SetLoggingLevel(m_previousLevel);
        MainFrameTest::TearDown();
    }

    QString logText() const
    {
        QFile file(m_logFolder.filePath(QStringLiteral("shell.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(LogScramble(file.readAll())) : QString();
    }

    FakeComDialog lockForm;

private:
    QTemporaryDir m_logFolder;
    QString m_previousLog;
    int m_previousLevel = 0;
};

TEST_F(ScreenLock, LockFormGetsTheUserAndPasswordThatNeverReachTheLog)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/DUVLock.xml"), "<form/>"));
    application.fileDialog = &lockForm;

    WindowServicesAccess::enterLockMode(*frame);

    EXPECT_EQ(frame->GetLockMode(), 1);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(send(WM_SHELL_IS_LOCKED), 1);
    ASSERT_EQ(application.dialogFiles.size(), 1);
    EXPECT_TRUE(application.dialogFiles.first().endsWith(QStringLiteral("System/DUVLock.xml")));
    EXPECT_EQ(WindowServicesAccess::lockDialog(*frame), &lockForm);
    // User id, a comma and the trimmed password: what the lock form compares against.
    EXPECT_EQ(lockForm.strings.value(QStringLiteral("Args")), QStringLiteral("trader7,Pa55word"));
    EXPECT_EQ(lockForm.strings.value(QStringLiteral("Title")), QStringLiteral("Lock Screen"));
    // The dialog reads the style through the pointer (a form dialog takes it so).
    const auto* exStyle = static_cast<const DWORD*>(lockForm.pointers.value(QStringLiteral("EXSTYLE")));
    ASSERT_TRUE(exStyle);
    EXPECT_EQ(*exStyle, DWORD(0x40008));
    EXPECT_EQ(lockForm.modelessParents, QList<QWidget*>{nullptr});
    EXPECT_FALSE(logText().contains(QStringLiteral("Pa55word")));
}

TEST_F(ScreenLock, LockHidesTheFormDialogsAndTheUnlockShowsThemAgain)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/DUVLock.xml"), "<form/>"));
    application.fileDialog = &lockForm;

    WindowServicesAccess::enterLockMode(*frame);
    ASSERT_EQ(frame->GetLockMode(), 1);
    // The application's form dialogs went out of sight before the lock form came.
    EXPECT_EQ(application.modelessShows, QList<int>{0});
    EXPECT_EQ(lockForm.modelessParents.size(), 1);

    send(WM_SHELL_UNLOCK, 0);
    EXPECT_EQ(frame->GetLockMode(), 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(application.modelessShows, (QList<int>{0, 1}));
}

TEST_F(ScreenLock, MissingLockFormShowsTheFrameAgainUnlocked)
{
    application.fileDialog = &lockForm; // never asked: the form file is missing

    WindowServicesAccess::enterLockMode(*frame);

    EXPECT_EQ(frame->GetLockMode(), 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(send(WM_SHELL_IS_LOCKED), 0);
    EXPECT_TRUE(lockForm.modelessParents.isEmpty());
    EXPECT_TRUE(logText().contains(QStringLiteral("Could not create screen for screen lock.")));
}

TEST_F(ScreenLock, StepOutActionClosesInsteadOfLocking)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/System/DUVLock.xml"), "<form/>"));
    application.fileDialog = &lockForm;
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"), QStringLiteral("StepOutAction"),
                           QStringLiteral("1"));

    WindowServicesAccess::enterLockMode(*frame);

    EXPECT_EQ(frame->GetLockMode(), 0);
    EXPECT_EQ(WindowServicesAccess::confirmClose(*frame), 0);
    EXPECT_TRUE(application.dialogFiles.isEmpty());
}

// ---- folders

TEST(DirectoryPath, MissingFoldersBelowTheFirstPieceAreMade)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("a")));
    const QString base = root.path();
    QString windowsForm = base + QStringLiteral("\\a\\\\d\\e");

    EXPECT_TRUE(MakeDirectoryPath(base + QStringLiteral("/a/b/c")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/a/b/c")).isDir());
    EXPECT_TRUE(MakeDirectoryPath(base + QStringLiteral("/a/b/c")));
    EXPECT_TRUE(MakeDirectoryPath(windowsForm));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/a/d/e")).isDir());

    // A relative path's first piece is taken as the drive and never made.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base));
    EXPECT_FALSE(MakeDirectoryPath(QStringLiteral("x/y")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/x")));
    QDir::setCurrent(previous);

    // A file in the way stops the making.
    ASSERT_TRUE(QFile(base + QStringLiteral("/a/f")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(MakeDirectoryPath(base + QStringLiteral("/a/f/g")));
}

} // namespace
