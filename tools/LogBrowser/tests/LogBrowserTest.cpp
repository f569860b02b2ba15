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
}

// A growing log read in pieces: half a line shows at once, its rest is filtered on its own
// and still ends the shown half, and a CR waits for its LF.
TEST(LogText, PiecesOfAGrowingLogShowAsTheyCome)
{
    const struct {
        const char* name;
        QStringList filters;
        QList<QByteArray> pieces;
        QString text;
        bool owesLineEnd;
    } cases[] = {
        {"half lines unfiltered", {}, {"one\r\ntw", "o\r\nthr", "ee"}, "one\ntwo\nthree", false},
        {"a CR LF cut in two", {}, {"one\r", "\ntwo\r", "\n"}, "one\ntwo", true},
        {"text with LF only", {}, {"a\nb"}, "a\nb", false},
        {"the rest of a kept half is dropped", {"keep"}, {"keep this ha", "lf\r\nkeep next\r\ndrop\r\n"},
         "keep this ha\nkeep next", true},
        {"a dropped half, its rest kept", {"keep"}, {"drop this, ", "keep it\r\n"}, "keep it", true},
        {"nothing kept", {"keep"}, {"drop\r\n", "dr", "op\r\n"}, "", false},
    };
    for (const auto& c : cases) {
        logbrowser::TailText tail;
        QString text;
        for (const QByteArray& piece : c.pieces)
            text += tail.Next(Scrambled(piece), false, !c.filters.isEmpty(), c.filters);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(tail.OwesLineEnd(), c.owesLineEnd) << c.name;
    }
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

TEST_F(LogBrowserViewTest, FollowsAProcessLogAndShowsAHalfLineAtOnce)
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

    // Half a line shows at once; its rest is filtered on its own and the next kept line
    // starts a line of its own.
    view.SetFilterOn(true);
    view.SetFilterTexts({QStringLiteral("keep")});
    const int blocks = view.document()->blockCount();
    Append(path, Scrambled("keep this ha"));
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText().endsWith(QLatin1String("keep this ha")); }));
    EXPECT_EQ(view.ReadPosition(), quint64(QFile(path).size()));
    Append(path, Scrambled("lf") + "\r\n" + Scrambled("dropped") + "\r\n" + Scrambled("keep next") + "\r\n");
    EXPECT_TRUE(WaitUntil([&] { return view.toPlainText().endsWith(QLatin1String("keep this ha\nkeep next")); }));
    EXPECT_EQ(view.document()->blockCount(), blocks + 2);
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

    // A text file without CR LF line ends shows whole, its last line too; it saves in CR LF
    // lines.
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    Append(plain, Scrambled("line one\nline two"));
    view.SetFilterOn(false);
    ASSERT_TRUE(view.LoadFile(plain));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("line one\nline two"));
    ASSERT_TRUE(view.SaveFile(saved));
    QFile again(saved);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("line one\r\nline two"));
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
