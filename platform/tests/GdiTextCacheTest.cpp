// DrawText writes texts it has drawn before from the pixels it kept (single-colour masks, and
// antialiased glyphs kept per colour and background): each case is drawn through DrawText
// twice, on fresh pictures at two places, and compared pixel for pixel with the painter's own
// drawText of the same call, under the same clip.
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <vector>

namespace {

struct Picture {
    QImage image;
    QImage::Format format;
    QColor background;
    // A stripe of another colour across the text's rows: the background is not one value.
    bool striped;
};

QImage Fresh(const Picture& picture)
{
    QImage image(160, 48, picture.format);
    image.fill(picture.background);
    if (picture.striped) {
        QPainter p(&image);
        p.fillRect(QRect(30, 0, 3, 48), QColor(200, 40, 90));
    }
    return image;
}

// The painter's state as the chart's memory pictures have it: no antialiasing, transparent
// text.
void Prepare(QPainter& p, const QFont& font, const QColor& colour, const QRegion& clip)
{
    p.setRenderHints(QPainter::RenderHints(~0), false);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(colour));
    if (!clip.isEmpty())
        p.setClipRegion(clip);
}

} // namespace

TEST(GdiText, KeptTextsDrawTheSamePixelsAsThePainter)
{
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    const std::vector<QFont> fonts{korean, bold, QFont()};
    const std::vector<QString> texts{QStringLiteral("종가:"), QStringLiteral("49,845 "),
                                     QStringLiteral("10:49:00 종가:49,830("), QStringLiteral("시:49,850 고:49,860"),
                                     QStringLiteral("W")};
    const std::vector<QColor> colours{QColor(0, 0, 0), QColor(255, 0, 0), QColor(17, 130, 200)};
    const std::vector<Picture> pictures{
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), false},
        {QImage(), QImage::Format_RGB32, QColor(20, 20, 30), false},
        {QImage(), QImage::Format_ARGB32_Premultiplied, QColor(240, 236, 200), false},
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), true},
    };
    // Clips relative to the text's rectangle: none, a rectangle cutting through the text, two
    // rectangles (a partial redraw's parts), one missing the text.
    const std::vector<std::function<QRegion(QPoint)>> clips{
        [](QPoint) { return QRegion(); },
        [](QPoint at) { return QRegion(at.x() + 7, at.y(), 40, 9); },
        [](QPoint at) { return QRegion(at.x(), at.y(), 12, 30) + QRegion(at.x() + 20, at.y() + 4, 30, 30); },
        [](QPoint at) { return QRegion(at.x() + 130, at.y() + 30, 5, 5); },
    };
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    bool sawBlendedGlyphs = false;
    for (size_t f = 0; f < fonts.size(); ++f)
        for (size_t t = 0; t < texts.size(); ++t)
            for (size_t c = 0; c < colours.size(); ++c)
                for (size_t k = 0; k < pictures.size(); ++k)
                    for (size_t r = 0; r < clips.size(); ++r)
                        for (const QPoint at : {QPoint(4, 3), QPoint(11, 17)}) {
                            SCOPED_TRACE(testing::Message() << "font " << f << " text " << t << " colour " << c
                                                            << " picture " << k << " clip " << r << " at "
                                                            << at.x() << "," << at.y());
                            const QRect rect(at, QSize(140, 18));
                            const QRegion clip = clips[r](at);
                            QImage expected = Fresh(pictures[k]);
                            QRect drawn;
                            {
                                QPainter p(&expected);
                                Prepare(p, fonts[f], colours[c], clip);
                                p.drawText(rect, TextFlagsFromDrawText(format), texts[t], &drawn);
                            }
                            QImage image = Fresh(pictures[k]);
                            int height = 0;
                            {
                                QPainter p(&image);
                                Prepare(p, fonts[f], colours[c], clip);
                                RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
                                height = DrawText(&p, texts[t], &box, format);
                            }
                            EXPECT_EQ(height, drawn.height());
                            ASSERT_EQ(image, expected);
                            if (f == 0 && r == 0 && !pictures[k].striped) {
                                const QRgb back = Fresh(pictures[k]).pixel(0, 0);
                                for (int y = 0; y < expected.height(); ++y)
                                    for (int x = 0; x < expected.width(); ++x) {
                                        const QRgb pixel = expected.pixel(x, y);
                                        sawBlendedGlyphs = sawBlendedGlyphs
                                            || (pixel != back && pixel != colours[c].rgb());
                                    }
                            }
                        }
    // The Korean font's glyph edges are blended with the background: the kept-per-background
    // texts were drawn.
    EXPECT_TRUE(sawBlendedGlyphs);
}
