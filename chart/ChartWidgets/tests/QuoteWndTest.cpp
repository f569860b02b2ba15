// The quote strip: the yellow head before "$" and the tail without "$", line breaks as
// blanks, and the parent told of mouse moves.
#include "ChartWidgets/QuoteWnd.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>

namespace {

// Checks the quote strip first through its text splitting alone and then as a painted child of a
// recording window. The painted part counts pixels of exact colours to show that head and tail
// were drawn, and a synthetic mouse move shows that the parent receives a message.
int QuoteColourCount(const QImage& image, QRgb colour)
{
    int count = 0;
    // The mask drops the alpha byte, so a colour given as plain RGB matches an opaque pixel. Each
    // match adds 1.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

TEST(QuoteWnd, HeadInYellowAndTailWithoutDollars)
{
    struct Case {
        const char* text;
        const char* head;
        const char* tail;
        bool hasHead;
    };
    // Only the first dollar sign ends the head; later ones are dropped from the tail. The flag
    // separates a text with no dollar sign from one that starts with it, as both have an empty
    // head.
    const Case cases[] = {{"삼성전자$71,000$ ▲500", "삼성전자", "71,000 ▲500", true},
                          {"71,000", "", "71,000", false},
                          {"$tail", "", "tail", true}};
    for (const Case& c : cases) {
        QString head, tail;
        bool hasHead = false;
        CQuoteWnd::SplitQuote(QString::fromUtf8(c.text), &head, &tail, &hasHead);
        EXPECT_EQ(head, QString::fromUtf8(c.head)) << c.text;
        EXPECT_EQ(tail, QString::fromUtf8(c.tail)) << c.text;
        EXPECT_EQ(hasHead, c.hasHead) << c.text;
    }

    RecordingWindow host;
    host.resize(300, 40);
    auto* quote = new CQuoteWnd(&host);
    quote->setGeometry(0, 0, 300, 18);
    quote->m_strText = QStringLiteral("HEAD$tail\nmore");
    ShowActive(&host);
    const QImage picture = quote->grab().toImage();
    // The line break is replaced in the member itself, not just in the drawn text, so it is read
    // after the grab.
    EXPECT_EQ(quote->m_strText, QStringLiteral("HEAD$tail more"));
    EXPECT_GT(QuoteColourCount(picture, 0xFFFF00), 0);  // yellow head (RGB)
    EXPECT_GT(QuoteColourCount(picture, 0xFFFFFF), 0);  // white tail
    EXPECT_EQ(picture.pixel(299, 1) & 0xFFFFFF, 0x8D9CB6u); // the strip's colour

    // sendEvent delivers at once, so the count can be checked without running the event loop.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), quote->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(quote, &move);
    EXPECT_EQ(host.Count(WM_QUOTEWND_MOUSEMOVE), 1);
}

} // namespace
