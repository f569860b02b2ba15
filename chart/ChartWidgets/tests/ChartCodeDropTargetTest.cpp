// The chart-code drop target: the dropped text's conversion, the confirmation box, message
// 2095 with the text, the effects answered to a drag, and the picture shown for a code.
#include "ChartWidgets/ChartCodeDropTarget.h"
#include "WidgetTestSupport.h"

#include "platform/WinStyles.h"

#include <QDropEvent>
#include <QDir>
#include <QMimeData>
#include <QUrl>

namespace {

// Keeps the text each drop message carries, read while the message is handled.
class DropRecorder : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The lParam is taken as a zero-terminated UTF-16 string, so no length travels with it;
        // fromUtf16 makes a copy that stays valid after the sender's buffer is gone.
        if (message == WM_CHART_DROPTEXT)
            texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        // The drop message goes on to the base class too, because the confirmation test looks it
        // up again with Last() to check its wParam.
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QStringList texts;
};

TEST(DropTarget, DroppedTextBecomesCommaFieldsAndCrLfLines)
{
    struct Case {
        const char* dropped;
        const char* delivered;
    };
    // Tabs become commas and both LF and CRLF become CRLF. A last line without an ending gains
    // one, as in "one", while "d\r\n" does not get a second. Two bare line feeds are two empty
    // lines, but empty text stays empty instead of turning into a lone CRLF.
    const Case cases[] = {
        {"005930\t삼성전자\n000660", "005930,삼성전자\r\n000660\r\n"},
        {"a\tb\tc\r\nd\r\n", "a,b,c\r\nd\r\n"},
        {"one", "one\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDropTarget::ConvertDroppedText(QString::fromUtf8(c.dropped)), QString::fromUtf8(c.delivered))
            << c.dropped;
}

// A file dragged from the desktop arrives as its address: the window gets the file's path;
// an address of no local file leaves the dragged text.
TEST(DropTarget, ADraggedFileIsDeliveredAsItsPath)
{
    QMimeData file;
    // The web address stands first on purpose: the path has to come from the first local address
    // in the list, not from the first entry.
    file.setUrls({QUrl(QStringLiteral("https://example.org/a.csv")), QUrl::fromLocalFile(QStringLiteral("/tmp/bars.csv"))});
    EXPECT_EQ(CDropTarget::DroppedText(&file), QDir::toNativeSeparators(QStringLiteral("/tmp/bars.csv")));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/a.csv"))});
    remote.setText(QStringLiteral("005930"));
    EXPECT_EQ(CDropTarget::DroppedText(&remote), QStringLiteral("005930"));
    // A null data pointer is answered with an empty string, so a caller need not test for it
    // first.
    EXPECT_EQ(CDropTarget::DroppedText(nullptr), QString());
}

TEST(DropTarget, ADropIsConfirmedAndSentToTheWindow)
{
    DropRecorder window;
    window.resize(200, 120);
    // Declared after the window, the target is destroyed before it, so the window it is registered
    // on outlives it.
    CDropTarget target;
    ASSERT_TRUE(target.Register(&window));
    EXPECT_TRUE(window.acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("005930\t삼성전자\n000660"));
    {
        // This object answers the confirmation and notes its text. It lives in this block alone,
        // so it is gone before the cancelling hook is installed further down.
        AnsweredMessageBoxes boxes;
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        target.HandleDragEvent(&drop); // as the drag manager delivers it
        EXPECT_TRUE(drop.isAccepted());
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts[0], QStringLiteral("다른 프로그램에서 Drag&Drop을 실행했습니다.계속 진행 하시겠습니까?"));
    }
    // Comparing the whole list also proves that one drop sends one message, already converted to
    // commas and CRLF.
    ASSERT_EQ(window.texts, QStringList{QStringLiteral("005930,삼성전자\r\n000660\r\n")});
    EXPECT_EQ(window.Last(WM_CHART_DROPTEXT)->wParam, 0u);

    // Cancelled: nothing is sent and the drop is refused.
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDCANCEL; });
    QDropEvent cancelled(QPointF(50, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    target.HandleDragEvent(&cancelled);
    // The hook is global to the process, so it is put back before the checks; left in place, it
    // would answer IDCANCEL to later boxes as well.
    SetMessageBoxHook(previous);
    EXPECT_FALSE(cancelled.isAccepted());
    // The count is still 1 from the accepted drop, so the cancelled one added nothing.
    EXPECT_EQ(window.texts.size(), 1);

    // No text: nothing asked, nothing sent.
    AnsweredMessageBoxes boxes;
    QMimeData image;
    // The data has neither text nor addresses, so there is nothing to convert and the target must
    // stop before it asks.
    image.setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
    QDropEvent binary(QPointF(50, 50), Qt::CopyAction, &image, Qt::LeftButton, {});
    target.HandleDragEvent(&binary);
    EXPECT_TRUE(boxes.texts.isEmpty());
    EXPECT_EQ(window.texts.size(), 1);
}

TEST(DropTarget, ThePictureShowsTheWholeCodeAfterThePrefix)
{
    const struct {
        QString dragged;
        QString pictured;
    } cases[] = {
        {QStringLiteral("[ChartCode] : 005930\t삼성전자"), QStringLiteral("005930\t삼성전자")},
        {QStringLiteral("[ChartCode] : A"), QStringLiteral("A")},
        {QStringLiteral("[ChartCode] : "), QString()},
        {QStringLiteral("005930"), QString()},
    };
    // What follows the prefix is returned whole, tab and name included. The bare prefix and text
    // without the prefix both give an empty string, which means no picture.
    for (const auto& c : cases)
        EXPECT_EQ(CDropTarget::DraggedCode(c.dragged), c.pictured) << c.dragged.toStdString();

    // A code of one character still gets its picture.
    DropRecorder window;
    window.resize(200, 120);
    CDropTarget target;
    target.Register(&window);
    QMimeData code;
    code.setText(QStringLiteral("[ChartCode] : A"));
    target.OnDragEnter(&window, &code, 0, CPoint(10, 10));
    EXPECT_TRUE(target.IsDragImageShown());
}

TEST(DropTarget, EffectsAndThePictureOfADraggedCode)
{
    DropRecorder window;
    window.resize(200, 120);
    CDropTarget target;
    target.Register(&window);
    QMimeData code;
    code.setText(QStringLiteral("[ChartCode] : X005930\t삼성전자"));
    QMimeData plain;
    plain.setText(QStringLiteral("005930"));
    QMimeData none;

    // On entry the Ctrl key fits the answers: text with Ctrl gives copy, no text without Ctrl
    // gives move, and the chart code entering below without Ctrl also gives move.
    EXPECT_EQ(target.OnDragEnter(&window, &plain, MK_CONTROL, CPoint(10, 10)), DROPEFFECT_COPY);
    EXPECT_FALSE(target.IsDragImageShown()); // plain text: no picture
    EXPECT_EQ(target.OnDragEnter(&window, &none, 0, CPoint(10, 10)), DROPEFFECT_MOVE);
    // While the drag moves over the window the text decides instead: without text the answer is
    // none even with Ctrl held, and with text it is copy even without Ctrl.
    EXPECT_EQ(target.OnDragOver(&window, &none, MK_CONTROL, CPoint(10, 10)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(&window, &plain, 0, CPoint(10, 10)), DROPEFFECT_COPY);

    QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction | Qt::MoveAction, &code, Qt::LeftButton, {});
    // The event is sent to the window, not to the target, so this also checks that a registered
    // target receives its window's drag events.
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
    ASSERT_TRUE(target.IsDragImageShown());
    const QImage picture = target.DragImage();
    // The mask drops the alpha byte, so the comparison looks at red, green and blue alone.
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u); // white rows on black
    bool white = false;
    // Both loop conditions test the flag, so the search ends at the first white pixel; one is
    // enough to show that the code was drawn.
    for (int y = 0; y < picture.height() && !white; ++y)
        for (int x = 0; x < picture.width() && !white; ++x)
            white = (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_TRUE(white);
    QDragLeaveEvent leave;
    target.HandleDragEvent(&leave);
    EXPECT_FALSE(target.IsDragImageShown());

    // Revoking undoes what Register did to the window, which stops accepting drops.
    target.Revoke();
    EXPECT_FALSE(window.acceptDrops());
}

} // namespace
