#include "DialogTestSupport.h"
#include "RecordingWindow.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartWidgets/HotStatic.h"

#include "ChartKernel/ChartMessages.h"


#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

template <class Condition> bool Within(int ms, Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// An owner window that records what it is sent, placed on the screen.
struct Owner : RecordingWindow {
    Owner()
    {
        setGeometry(200, 150, 400, 300);
        show();
    }
    QStringList EndTexts() const
    {
        QStringList texts;
        for (const Message& m : messages) {
            if (m.message == WM_CHART_MESSAGE_DLG_END && m.wParam == 20)
                texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(m.lParam));
        }
        return texts;
    }
};

} // namespace

TEST(MessageDlg, IsBuiltFromItsOwnTemplateWhateverTheHostHolds)
{
    dialog_tests::AddHostTemplate(IDD_MESSAGE_DLG);
    Owner owner;
    CMessageDlg dialog(&owner);
    ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.MessageLabel() && dialog.StopButton());
    EXPECT_EQ(dialog.MessageLabel()->text(), QStringLiteral("서버 조회 중입니다."));
    EXPECT_EQ(dialog.StopButton()->text(), QStringLiteral("취\n소"));
    EXPECT_FALSE(dialog.StopButton()->isVisibleTo(&dialog));
    // The template's area is the client area; the window is that and its frame.
    const QSize frame(2 * CMessageDlg::kFrame, 2 * CMessageDlg::kFrame);
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 181, 23)).size() + frame);
    EXPECT_EQ(dialog.ClientRect().size(), dialog.MapDialogRect(QRect(0, 0, 181, 23)).size());
    EXPECT_EQ(dialog.MessageLabel()->font().pixelSize(), 13);
    EXPECT_EQ(dialog.MessageLabel()->font().weight(), QFont::Bold);
    EXPECT_EQ(dialog.GetDisplayTime(), 1500);
    // The message is a hot label: it paints its fill and text in the colours it is given.
    EXPECT_NE(dynamic_cast<CHotStatic*>(dialog.MessageLabel()), nullptr);
    dialog.ChangeMessageColor(RGB(255, 255, 255), RGB(0, 0, 128));
    EXPECT_EQ(dialog.MessageLabel()->textColor(), RGB(255, 255, 255));
    EXPECT_EQ(dialog.MessageLabel()->BrushColor(), RGB(0, 0, 128));
    const QImage painted = dialog.MessageLabel()->grab().toImage();
    EXPECT_EQ(painted.pixelColor(1, 1), QColor(0, 0, 128));
    dialog.ShowStopButton(1);
    EXPECT_TRUE(dialog.StopButton()->isVisibleTo(&dialog));
    dialog.ShowStopButton(2);
    EXPECT_FALSE(dialog.StopButton()->isVisibleTo(&dialog));
}

TEST(MessageDlg, SizesItselfToTheTextAndCentresOnTheRectangle)
{
    Owner owner;
    struct Case {
        int mode;
        int extra;
    };
    for (const Case c : {Case{0, 10}, Case{1, 20}}) {
        SCOPED_TRACE(c.mode);
        CMessageDlg dialog(&owner);
        ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
        dialog.SetMessageDlgMode(c.mode);
        const QString text = QStringLiteral("차트 데이터를 조회 중입니다");
        const int textWidth = QFontMetrics(dialog.MessageLabel()->font()).horizontalAdvance(text);
        const int clientHeight = dialog.MapDialogRect(QRect(0, 0, 181, 23)).height();
        const QRect reference(300, 200, 400, 100);
        // The window is the client area plus its frame, however often it starts.
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(start);
            dialog.StartMessageDlg(text, reference, -1);
            EXPECT_EQ(dialog.width(), textWidth + c.extra);
            EXPECT_EQ(dialog.height(), clientHeight + 10);
            EXPECT_EQ(dialog.x(), (300 + 700) / 2 - dialog.width() / 2);
            EXPECT_EQ(dialog.y(), (200 + 300) / 2 - dialog.height() / 2);
            EXPECT_FALSE(dialog.IsTimerRunning());
        }
        EXPECT_EQ(dialog.MessageLabel()->text(), text);
        // The label covers the window but the stop button's strip: the text is not clipped.
        EXPECT_EQ(dialog.MessageLabel()->geometry(), QRect(0, 0, dialog.width() - (c.mode == 1 ? 20 : 0), dialog.height()));
        EXPECT_GE(dialog.MessageLabel()->width(), textWidth);
        // Without a rectangle it centres on the owner.
        dialog.StartMessageDlg(text, QRect(), -1);
        EXPECT_NEAR(dialog.geometry().center().x(), owner.frameGeometry().center().x(), 1);
        EXPECT_NEAR(dialog.geometry().center().y(), owner.frameGeometry().center().y(), 1);
    }
}

TEST(MessageDlg, ShowingTheStoredMessageAgainKeepsTheSize)
{
    Owner owner;
    CMessageDlg dialog(&owner);
    ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
    dialog.StartMessageDlg(QStringLiteral("조회 중"), QRect(), -1);
    const QSize placed = dialog.size();
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        dialog.StartMessageDlg(60000);
        EXPECT_EQ(dialog.size(), placed);
        EXPECT_NEAR(dialog.geometry().center().x(), owner.frameGeometry().center().x(), 1);
        EXPECT_NEAR(dialog.geometry().center().y(), owner.frameGeometry().center().y(), 1);
    }
    dialog.StopMessageDlg(1);
}

TEST(MessageDlg, TheOwnerHearsTheEndInStopButtonModeOnly)
{
    Owner owner;
    CMessageDlg dialog(&owner);
    ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
    dialog.SetMessageDlgMode(1);
    dialog.ShowStopButton(1);
    dialog.StartMessageDlg(QStringLiteral("조회 중"), QRect(), 300);
    dialog.show();
    ASSERT_TRUE(dialog.IsTimerRunning());
    QTest::mouseClick(dialog.StopButton(), Qt::LeftButton);
    EXPECT_EQ(owner.EndTexts(), QStringList{"ALL"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.IsTimerRunning());
    ASSERT_TRUE(Within(20000, [&] { return owner.EndTexts().size() == 2; }));
    EXPECT_FALSE(dialog.IsTimerRunning());

    // Message mode 0: neither the timer nor the button tells the owner.
    Owner quiet;
    CMessageDlg plain(&quiet);
    ASSERT_TRUE(plain.CreateMessageDlg(&quiet));
    plain.ShowStopButton(1);
    plain.StartMessageDlg(QStringLiteral("조회 중"), QRect(), 10);
    plain.show();
    QTest::mouseClick(plain.StopButton(), Qt::LeftButton);
    ASSERT_TRUE(Within(20000, [&] { return !plain.IsTimerRunning(); }));
    EXPECT_EQ(quiet.Count(WM_CHART_MESSAGE_DLG_END), 0);
}

TEST(MessageDlg, ANegativeTimeKeepsTheMessageUpUntilStopped)
{
    Owner owner;
    CMessageDlg dialog(&owner);
    ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
    dialog.StartMessageDlg(QStringLiteral("조회 중"), QRect(), 50);
    dialog.show();
    ASSERT_TRUE(Within(20000, [&] { return !dialog.isVisible(); }));
    dialog.StartMessageDlg(QStringLiteral("계속"), QRect(), -1);
    dialog.show();
    EXPECT_FALSE(dialog.IsTimerRunning());
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    dialog.StartMessageDlg(QStringLiteral("계속"), QRect(), 60000);
    dialog.show();
    dialog.StopMessageDlg(0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.IsTimerRunning());
    dialog.StopMessageDlg(1);
    EXPECT_FALSE(dialog.IsTimerRunning());
}

TEST(MessageDlg, TheUsersRatioBelowAHundredMakesTheWindowTranslucent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* ratio; // null: no file
        double opacity;
    };
    // A ratio of 0 would hide the window: it takes the lowest opacity, 30.
    for (const Case c : {Case{nullptr, 1.0}, Case{"100", 1.0}, Case{"120", 1.0}, Case{"60", 0.6}, Case{"0", 0.3}}) {
        SCOPED_TRACE(c.ratio ? c.ratio : "none");
        const QString folder = dialog_tests::UserFolderWithRatio(dir, c.ratio);
        ASSERT_FALSE(folder.isEmpty());
        Owner owner;
        CMessageDlg dialog(&owner);
        dialog.SetPathChtInfo(folder);
        ASSERT_TRUE(dialog.CreateMessageDlg(&owner));
        EXPECT_NEAR(dialog.windowOpacity(), c.opacity, 0.01);
    }
}
