// KeptDrawings draws a small drawing from the pixels it set before: each drawing of the table
// is drawn through it three times (drawn, kept, written from what was kept) on fresh pictures
// with lines of other colours under it, under each clip and translation, and compared pixel
// for pixel with the same drawing drawn directly.
#include "platform/GdiKeptDrawing.h"
#include "platform/GdiGradient.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <vector>

namespace {

QImage Fresh()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    for (int x = 0; x < 120; x += 2)
        p.fillRect(QRect(x, 30, 1, 1), QColor(211, 211, 211));
    p.fillRect(QRect(44, 0, 1, 60), QColor(128, 0, 128));
    return image;
}

void Prepare(QPainter& p, const QFont& font, const QRegion& clip, QPoint shift)
{
    p.setRenderHints(QPainter::RenderHints(~0), false);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(QColor(0, 0, 255)));
    p.setBrush(QBrush(QColor(255, 0, 0)));
    p.translate(shift);
    if (!clip.isEmpty())
        p.setClipRegion(clip);
}

struct Drawing {
    const char* name;
    QFont font;
    QRect box; // the box the drawing is said to stay in
    bool kept; // written from its pixels from the second time on
    std::function<void(QPainter*)> draw;
};

// A last-value mark: a gradient box, a pointer and a text.
void Mark(QPainter* p)
{
    TRIVERTEX corners[] = {{30, 20, 0xFF00, 0, 0, 0}, {90, 38, 0x9300, 0, 0, 0}};
    GRADIENT_RECT rect{0, 1};
    GradientFill(p, corners, 2, &rect, 1, GRADIENT_FILL_RECT_V);
    POINT pointer[] = {{23, 29}, {30, 20}, {30, 37}};
    Polygon(p, pointer, 3);
    p->setPen(QPen(QColor(255, 255, 255)));
    RECT line{26, 20, 90, 37};
    DrawText(p, QStringLiteral("49,845"), &line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

} // namespace

TEST(GdiKeptDrawing, DrawsTheSamePixelsAsTheDrawingItself)
{
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPixelSize(11);
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    const std::vector<Drawing> drawings{
        {"mark", plain, QRect(QPoint(20, 18), QPoint(92, 40)), true, Mark},
        // Glyph edges blended over the mark's own box: kept.
        {"blended text in the box", korean, QRect(QPoint(20, 18), QPoint(92, 40)), true, Mark},
        // Glyph edges blended with the picture's pixels: drawn by itself every time.
        {"blended text", korean, QRect(QPoint(20, 18), QPoint(92, 40)), false,
         [](QPainter* p) {
             RECT line{26, 20, 90, 37};
             DrawText(p, QStringLiteral("종가:49,845"), &line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
         }},
        // Pixels past its box: drawn by itself every time.
        {"past its box", plain, QRect(QPoint(20, 18), QPoint(60, 30)), false, Mark},
        {"outline and fill", plain, QRect(QPoint(8, 8), QPoint(70, 50)), true,
         [](QPainter* p) {
             Rectangle(p, RECT{10, 10, 50, 40});
             POINT triangle[] = {{40, 12}, {68, 30}, {40, 48}};
             Polygon(p, triangle, 3);
         }},
    };
    const std::vector<QRegion> clips{QRegion(), QRegion(0, 0, 35, 60) + QRegion(40, 25, 80, 10),
                                     QRegion(50, 0, 20, 60)};
    for (const Drawing& drawing : drawings)
        for (size_t c = 0; c < clips.size(); ++c)
            for (const QPoint shift : {QPoint(0, 0), QPoint(7, -3)})
                for (const bool apart : {false, true}) {
                    SCOPED_TRACE(testing::Message() << drawing.name << " clip " << c << " shift " << shift.x() << ","
                                                    << shift.y() << (apart ? " drawn on the painter apart" : ""));
                    QImage expected = Fresh();
                    {
                        QPainter p(&expected);
                        Prepare(p, drawing.font, clips[c], shift);
                        drawing.draw(&p);
                    }
                    KeptDrawings kept;
                    int drawn = 0, onPainter = 0;
                    const auto counted = [&](QPainter* p) {
                        ++drawn;
                        drawing.draw(p);
                    };
                    // The same pixels by way of the painter alone.
                    const auto itself = [&](QPainter* p) {
                        ++onPainter;
                        drawing.draw(p);
                    };
                    for (int round = 0; round < 3; ++round) {
                        QImage image = Fresh();
                        drawn = 0;
                        {
                            QPainter p(&image);
                            Prepare(p, drawing.font, clips[c], shift);
                            if (apart)
                                kept.Draw(&p, QString::fromLatin1(drawing.name), drawing.box, counted, itself);
                            else
                                kept.Draw(&p, QString::fromLatin1(drawing.name), drawing.box, counted);
                        }
                        ASSERT_EQ(image, expected) << "round " << round;
                    }
                    EXPECT_EQ(drawn, apart || drawing.kept ? 0 : 1);
                    EXPECT_EQ(onPainter, !apart ? 0 : drawing.kept ? 1 : 3);
                }
}
