// Clipboard text in the ANSI page and as Unicode, on Qt's offscreen clipboard.
#include "AppImpl.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBrowser>

// Text is put on the clipboard by SetClipboardText or by Qt itself. The tests then look at it from
// two sides: the raw mime data another program would find, and the string GetClipboardText hands
// back.
TEST(ClipboardText, RoundTripKeepsBothPages)
{
    const QString text = QStringLiteral("가나다 ABC 123");
    ASSERT_EQ(CAppImpl::SetClipboardText(text), TRUE);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), text);
    // The ANSI copy is CP949: 가 B0A1, 나 B3AA, 다 B4D9.
    EXPECT_EQ(data->data(CAppImpl::AnsiClipboardFormat()).toHex(), QByteArray("b0a1b3aab4d920414243203132 33").replace(" ", ""));
    QString back;
    ASSERT_EQ(CAppImpl::GetClipboardText(back), TRUE);
    EXPECT_EQ(back, text);
}

TEST(ClipboardText, TextOutsideTheAnsiPageTravelsAsUnicode)
{
    const QString text = QStringLiteral("Thử lại 😀");
    ASSERT_EQ(CAppImpl::SetClipboardText(text), TRUE);
    // CP949 has no code for the emoji, so the ANSI format must be absent altogether. A lossy copy
    // beside the Unicode text could be picked up by a reader that prefers the ANSI format.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(CAppImpl::AnsiClipboardFormat()));
    QString back;
    ASSERT_EQ(CAppImpl::GetClipboardText(back), TRUE);
    EXPECT_EQ(back, text);
}

TEST(ClipboardText, TextOfOtherProgramsIsReadAndAnEmptyClipboardAnswersFalse)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("plain 한글"));
    QString back;
    ASSERT_EQ(CAppImpl::GetClipboardText(back), TRUE);
    EXPECT_EQ(back, QStringLiteral("plain 한글"));

    QGuiApplication::clipboard()->clear();
    // The preset value shows that a failed read leaves the caller's string as it was.
    back = QStringLiteral("unchanged");
    EXPECT_EQ(CAppImpl::GetClipboardText(back), FALSE);
    EXPECT_EQ(back, QStringLiteral("unchanged"));
}
