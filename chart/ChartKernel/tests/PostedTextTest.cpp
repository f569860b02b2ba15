// A text posted with a message: the receiver takes its copy once; a copy whose window goes
// before the message is handled, or that its receiver never takes, is freed with the window;
// an lParam that names no posted copy reads as no text. The copy shares the sender's string
// until it is freed, so the sender's string being the only holder again shows the copy gone.
#include "ChartKernel/PostedText.h"
#include "RecordingWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr UINT kNotice = WM_USER + 77;

QString HeapText(const char* text)
{
    return QString::fromLatin1(text) + QString::number(7); // a string of its own, not a literal
}

void RunPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(PostedText, TheReceiverTakesItsCopyOnceAndAnythingElseReadsAsNoText)
{
    RecordingWindow window;
    const QString text = HeapText("MACD@");
    ASSERT_TRUE(PostMessageWithText(window.hwnd, kNotice, 3, text));
    EXPECT_FALSE(text.isDetached()); // the copy waits for the receiver
    RunPosted();
    const RecordingWindow::Message* notice = window.Last(kNotice);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(TakePostedText(notice->lParam), text);
    EXPECT_TRUE(text.isDetached());
    EXPECT_EQ(TakePostedText(notice->lParam), QString()); // taken already: freed, not read again

    QString notPosted = HeapText("x");
    const struct {
        const char* what;
        LPARAM lParam;
    } others[] = {
        {"none", 0},
        {"a number", 12345},
        {"a string nobody posted", reinterpret_cast<LPARAM>(&notPosted)},
    };
    for (const auto& other : others)
        EXPECT_EQ(TakePostedText(other.lParam), QString()) << other.what;
    EXPECT_EQ(notPosted, HeapText("x"));
}

TEST(PostedText, ACopyNeverTakenIsFreedWithItsWindow)
{
    const QString text = HeapText("Folder");
    {
        // Destroyed before the message is handled: the message is dropped.
        RecordingWindow window;
        ASSERT_TRUE(PostMessageWithText(window.hwnd, kNotice, 0, text));
    }
    RunPosted();
    EXPECT_TRUE(text.isDetached());
    {
        // Handled by a receiver that leaves the text.
        RecordingWindow window;
        ASSERT_TRUE(PostMessageWithText(window.hwnd, kNotice, 0, text));
        ASSERT_TRUE(PostMessageWithText(window.hwnd, kNotice, 1, text));
        RunPosted();
        EXPECT_EQ(window.Count(kNotice), 2);
        EXPECT_FALSE(text.isDetached());
    }
    EXPECT_TRUE(text.isDetached());
}

TEST(PostedText, NoWindowOfThisProcessNoPost)
{
    const QString text = HeapText("Gone");
    HWND gone = 0;
    {
        RecordingWindow window;
        gone = window.hwnd;
    }
    for (HWND window : {HWND(0), gone})
        EXPECT_FALSE(PostMessageWithText(window, kNotice, 0, text));
    EXPECT_TRUE(text.isDetached());
}
