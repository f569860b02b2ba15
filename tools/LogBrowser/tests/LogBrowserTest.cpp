// The log viewer: what it shows of log bytes, a view following a log that the process log
// writes, the refusal of a file too large, the filter dialog and saving.
#include "FilterDlg.h"
#include "LogBrowserView.h"
#include "LogText.h"

#include "LogService/Log.h"
#include "LogService/LogScramble.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using logbrowser::CompleteLength;
using logbrowser::ShownBytes;

QByteArray Scrambled(const QByteArray& text)
{
    return LogScramble(text);
}

void Append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

bool WaitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

TEST(LogText, LinesAreUnscrambledThenFiltered)
{
    const QByteArray lines = Scrambled("alpha one") + "\r\n" + Scrambled("beta two") + "\r\n" + Scrambled("gamma");
    const struct {
        bool raw;
        bool filterOn;
        QStringList filters;
        QByteArray shown;
    } cases[] = {
        {false, false, {}, "alpha one\r\nbeta two\r\ngamma"},
        {false, true, {}, ""},
        {false, true, {"two", "gam"}, "beta two\r\ngamma"},
        {false, true, {"TWO"}, ""},
        {true, false, {}, lines},
        // The test runs on the unscrambled text: a filter that matches only the stored bytes
        // keeps nothing.
        {false, true, {QString::fromLatin1(Scrambled("beta"))}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownBytes(lines, c.raw, c.filterOn, c.filters), c.shown) << c.filters.join(u',').toStdString();

    // Raw mode filters the bytes as they are: a plain text log.
    EXPECT_EQ(ShownBytes("plain one\r\nplain two\r\n", true, true, {"two"}), QByteArray("plain two\r\n"));
    // NUL and Ctrl+Z are shown as blanks; the transform leaves CR and LF alone.
    EXPECT_EQ(ShownBytes(Scrambled(QByteArray("a\0b\x1a" "c", 5)), false, false, {}), QByteArray("a b c"));
    EXPECT_EQ(CompleteLength("one\r\ntwo\r\nthr"), 10);
    EXPECT_EQ(CompleteLength("half"), 0);
    EXPECT_EQ(CompleteLength("x\r"), 0);
}

class LogBrowserViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_hook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_hook);
        CLog::SetLogFile(QString());
    }

    QTemporaryDir dir;
    QStringList boxes;

private:
    MessageBoxHook m_hook;
};

TEST_F(LogBrowserViewTest, FollowsAProcessLogAndHoldsBackAHalfLine)
{
    const QString path = dir.filePath(QStringLiteral("terminal.log"));
    CLog::SetLogFile(path);
    CLog::Write(QStringLiteral("first record"));
    CLog::Write(QStringLiteral("second record 확인"));

    CLogBrowserView view;
    ASSERT_TRUE(view.LoadFile(path));
    EXPECT_TRUE(view.IsFollowing());
    EXPECT_EQ(view.ReadPosition(), quint64(QFile(path).size()));
    EXPECT_TRUE(view.toPlainText().contains(QLatin1String("first record")));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("second record 확인")));

    CLog::Write(QStringLiteral("third record"));
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText().contains(QLatin1String("third record")); }));

    // Half a line waits for its end; then the whole line shows once, filtered as a whole.
    view.SetFilterOn(true);
    view.SetFilterTexts({QStringLiteral("keep")});
    const int blocks = view.document()->blockCount();
    Append(path, Scrambled("drop this, kee"));
    const quint64 before = view.ReadPosition();
    view.Tail();
    EXPECT_EQ(view.ReadPosition(), before);
    Append(path, Scrambled("p it") + "\r\n" + Scrambled("dropped") + "\r\n");
    EXPECT_TRUE(WaitUntil([&] { return view.ReadPosition() == quint64(QFile(path).size()); }));
    EXPECT_EQ(view.document()->blockCount(), blocks + 1);
    EXPECT_TRUE(view.toPlainText().endsWith(QLatin1String("drop this, keep it")));
    // What was shown before the filter stays.
    EXPECT_TRUE(view.toPlainText().contains(QLatin1String("first record")));

    // A log cut and written again shows nothing until it is longer than before, then only
    // the part beyond.
    const QByteArray longer = Scrambled("keep a") + "\r\n" + QByteArray(int(view.ReadPosition()), 'x') + "\r\n" +
                              Scrambled("keep b") + "\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Scrambled("keep short") + "\r\n");
    }
    view.Tail();
    EXPECT_FALSE(view.toPlainText().contains(QLatin1String("keep short")));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(longer);
    }
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText().endsWith(QLatin1String("keep b")); }));
    EXPECT_FALSE(view.toPlainText().contains(QLatin1String("keep a")));
    EXPECT_TRUE(boxes.isEmpty());

    // Saved as shown, in CR LF lines.
    const QString saved = dir.filePath(QStringLiteral("saved.log"));
    ASSERT_TRUE(view.SaveFile(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString(view.toPlainText()).replace(u'\n', QLatin1String("\r\n")) + "\r\n");
}

TEST_F(LogBrowserViewTest, AFileTooLargeIsRefusedAndTheViewKeepsItsText)
{
    const QString small = dir.filePath(QStringLiteral("small.log"));
    Append(small, Scrambled("kept") + "\r\n");
    const QString large = dir.filePath(QStringLiteral("large.log"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A sparse file: no disk is used for its length.
        ASSERT_TRUE(file.resize(CLogBrowserView::kMaxFileSize + 1));
    }
    CLogBrowserView view;
    ASSERT_TRUE(view.LoadFile(small));
    EXPECT_FALSE(view.LoadFile(large));
    EXPECT_EQ(boxes, QStringList{"File too large"});
    EXPECT_EQ(view.toPlainText(), QStringLiteral("kept"));
    EXPECT_FALSE(view.IsFollowing());
    EXPECT_FALSE(view.LoadFile(dir.filePath(QStringLiteral("missing.log"))));
    EXPECT_EQ(boxes.size(), 2);
}

TEST(FilterDlg, AddDeleteAndOnlyTheOkButtonKeepsTheList)
{
    CFilterDlg dialog({QStringLiteral("error")});
    const auto button = [&](const char* text) {
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text))
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_TRUE(button("ADD") && button("DEL") && button("확인"));
    dialog.Edit()->setText(QStringLiteral("warn"));
    button("ADD")->click();
    button("ADD")->click();
    dialog.Edit()->clear();
    button("ADD")->click();
    EXPECT_EQ(dialog.Filters(), (QStringList{"error", "warn", "warn"}));
    dialog.List()->setCurrentRow(0);
    button("DEL")->click();
    EXPECT_EQ(dialog.Filters(), (QStringList{"warn", "warn"}));
    button("확인")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
