// The annotation text box: its size from the extent of "한" and its lines, growing with
// typed lines, Ctrl+V and the menu command appending the clipboard's text, and the end
// record sent once to the parent with the text and the rectangle in parent coordinates.
#include "ChartWidgets/ANALTextEdit.h"
#include "WidgetTestSupport.h"

#include "ChartKernel/GdiObjects.h"

#include "platform/GdiFont.h"
#include "platform/GdiText.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace {

// Keeps the end records, read while the message is handled.
class AnalRecorder : public RecordingWindow {
public:
    explicit AnalRecorder(QWidget* parent = nullptr) : RecordingWindow(parent) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The record is copied, so the tests can still read it after the sender's structure is
        // gone.
        if (message == WM_CHART_ANAL_TEXT_KILLFOCUS)
            records << *reinterpret_cast<const tagANALTextKillFocus*>(lParam);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<tagANALTextKillFocus> records;
};

// Measures text as the box is expected to. The painter needs some surface, but one pixel is enough
// because nothing is drawn.
CSize AnalExtent(const QFont& font, const QString& text)
{
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter dc(&surface);
    dc.setFont(font);
    return GetTextExtent(&dc, text);
}

std::unique_ptr<CFont> AnalFont()
{
    LOGFONT description{};
    // A negative height asks for a character height of 14 pixels rather than a cell height.
    description.lfHeight = -14;
    SetLogFontFaceName(description, QStringLiteral("DejaVu Sans"));
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&description);
    return font;
}

TEST(AnalTextEdit, SizedByItsLinesAndTheExtentOfHan)
{
    AnalRecorder host;
    host.resize(400, 300);
    auto font = AnalFont();
    // Taken before the CFont is released, since the expected sizes below are measured with it.
    const QFont qfont = font->GetFont();
    CANALTextEdit box(&host, CPoint(30, 40), 7, 8, L"", font.get());
    font.reset(); // the box keeps its own copy
    const CSize han = AnalExtent(qfont, QStringLiteral("한"));
    EXPECT_EQ(box.ReferenceSize(), han);
    // An empty box follows the rule checked in the loop below: its widest line counts as 1, and 1
    // + han.cx + 2 is han.cx + 3.
    EXPECT_EQ(box.geometry(), QRect(30, 40, han.cx + 3, han.cy + 4));

    struct Case {
        const char* text;
        int lines;
    };
    // A closing line break counts as one more, empty line, hence 3 for the second text.
    const Case cases[] = {{"ab\r\nc", 2}, {"ab\r\nc\r\n", 3}, {"one line", 1}};
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        box.SetRect(text);
        int widest = 1;
        int tallest = 1;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            widest = std::max<int>(widest, AnalExtent(qfont, line).cx);
            tallest = std::max<int>(tallest, AnalExtent(qfont, line).cy);
        }
        // If the widest line measures 20 and the reference character 14, the width has to be 36.
        EXPECT_EQ(box.width(), std::max<int>(widest + han.cx + 2, han.cx + 1)) << c.text;
        EXPECT_EQ(box.height(), std::max<int>(c.lines * tallest + 4, han.cy + 4)) << c.text;
        // Resizing has to leave the top left corner in place.
        EXPECT_EQ(box.pos(), QPoint(30, 40)) << c.text;
    }

    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter dc(&surface);
    const CRect measured = box.GetRect(&dc, QStringLiteral("ab\r\nc"), QStringLiteral("DejaVu Sans"), 10, FW_NORMAL, 0);
    EXPECT_EQ(measured.left, 1);
    EXPECT_EQ(measured.top, 1);
    // Only a lower bound is checked: two lines have to reach below twice the reference height.
    EXPECT_GT(measured.bottom, 2 * box.ReferenceSize().cy);
}

TEST(AnalTextEdit, TypedLinesAndPastesAtTheEnd)
{
    AnalRecorder host;
    host.resize(400, 300);
    auto font = AnalFont();
    auto* box = new CANALTextEdit(&host, CPoint(10, 10), 1, 2, L"abc", font.get());
    ShowActive(&host);
    box->setFocus();
    // Focus arrives through the event loop, so the test waits for it and stops here if it never
    // comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    const int oneLine = box->height();
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_D);
    // Return has to come back as a CR LF pair, and the box has to have grown for the second line.
    EXPECT_EQ(box->WindowText(), QStringLiteral("abc\r\nd"));
    EXPECT_GT(box->height(), oneLine);

    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    // The caret goes to the start so that appending can be told from pasting at the caret, which
    // would put xyz in front.
    box->moveCursor(QTextCursor::Start);
    QTest::keyPress(box, Qt::Key_Control);
    QTest::keyPress(box, Qt::Key_V, Qt::ControlModifier);
    // Checked before the keys are released, so the press alone has to do the paste.
    EXPECT_EQ(box->WindowText(), QStringLiteral("abc\r\ndxyz")); // at the end, not at the caret
    QTest::keyRelease(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(box, Qt::Key_Control);

    EXPECT_TRUE(box->OnCmdMsg(ID_ANALTEXT_PASTE, 0));
    EXPECT_EQ(box->WindowText(), QStringLiteral("abc\r\ndxyzxyz"));
    // An id that is not the box's own has to be reported as not handled.
    EXPECT_FALSE(box->OnCmdMsg(ID_ANALTEXT_PASTE + 1, 0));
    QGuiApplication::clipboard()->clear();
    box->OnCmdMsg(ID_ANALTEXT_PASTE, 0); // an empty clipboard leaves the text
    EXPECT_EQ(box->WindowText(), QStringLiteral("abc\r\ndxyzxyz"));
    // Deleted while its host still exists, because host leaves the scope only afterwards.
    delete box;
}

TEST(AnalTextEdit, EscapeOrFocusLossReportsOnceInParentCoordinates)
{
    struct Case {
        const char* what;
        bool escape;
        const wchar_t* text;
        int records;
    };
    // An empty text closes the box as well but must send no record.
    const Case cases[] = {{"Escape", true, L"abc", 1}, {"focus loss", false, L"abc", 1}, {"empty text", true, L"", 0}};
    for (const Case& c : cases) {
        // Each case builds its own windows, so the count of records starts at 0.
        QWidget top;
        top.resize(500, 400);
        auto* host = new AnalRecorder(&top);
        // The host is offset inside the top window so that the two coordinate systems differ: the
        // box at 30 in the host lies at 80 in the top window.
        host->setGeometry(50, 60, 400, 300);
        auto* other = new QLineEdit(&top);
        other->setGeometry(0, 0, 40, 20);
        auto* box = new CANALTextEdit(host, CPoint(30, 40), 5, 6, c.text, nullptr);
        ShowActive(&top);
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); })) << c.what;
        // Noted before the box closes, as the rectangle the record has to carry.
        const QRect placed = box->geometry();
        if (c.escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            other->setFocus();
        // Closing ends the box's window but not the object, which is still queried below and
        // deleted at the end of the case.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box->HasWindow(); })) << c.what;
        // Gives the box another chance to lose focus after closing; a second record would show up
        // in the count.
        box->clearFocus();
        QApplication::processEvents();
        // An assertion rather than an expectation, because records[0] is read next.
        ASSERT_EQ(host->records.size(), c.records) << c.what;
        EXPECT_FALSE(box->isVisible()) << c.what;
        if (c.records) {
            const tagANALTextKillFocus& record = host->records[0];
            EXPECT_EQ(record.nFirst, 5);
            EXPECT_EQ(record.nSecond, 6);
            EXPECT_EQ(record.strText, QStringLiteral("abc"));
            EXPECT_EQ(record.rect, CRect(placed)) << c.what;
            // Rules out top window coordinates, where the left edge would be 80.
            EXPECT_EQ(record.rect.left, 30);
        }
        delete box;
    }
}

} // namespace
