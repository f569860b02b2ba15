// The pane's cursors: the cursor type it keeps and the cursor each type shows on the chart
// window. The framework's standard cursors map to Qt's shapes; the chart's own cursors are
// drawn once and kept.
#include "ChartPaint/BasicBlock.h"

#include "platform/Window.h"

#include <QCursor>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

namespace {

constexpr int kHiddenCursor = -1;
constexpr int kToolArmedCursor = 11000;
constexpr int kCursorSize = 32;

// The cross-hair of an armed drawing tool, its hot spot in the middle.
QCursor DrawnCrossCursor()
{
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int mid = kCursorSize / 2;
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(mid, 4, mid, kCursorSize - 4);
    painter.drawLine(4, mid, kCursorSize - 4, mid);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(mid, 4, mid, kCursorSize - 4);
    painter.drawLine(4, mid, kCursorSize - 4, mid);
    painter.end();
    return QCursor(pixmap, mid, mid);
}

// An arrow with a small square beside its tip: the chart's cursors over objects, handles,
// buttons and drags. The hot spot is the tip.
QCursor DrawnHandleCursor()
{
    QPixmap pixmap(kCursorSize, kCursorSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(8, 19), QPoint(10, 18), QPoint(7, 11),
                          QPoint(12, 11)});
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.drawRect(14, 14, 6, 6);
    painter.end();
    return QCursor(pixmap, 0, 0);
}

} // namespace

QCursor CBasicBlock::ChartCursor(int resourceId)
{
    switch (resourceId) {
    case kHiddenCursor:
        return QCursor(Qt::BlankCursor);
    case 0:
        return QCursor(Qt::ArrowCursor);
    case 30980:
        return QCursor(Qt::SplitHCursor);
    case 30981:
        return QCursor(Qt::SplitVCursor);
    case 30982:
        return QCursor(Qt::ForbiddenCursor);
    case 30988:
        return QCursor(Qt::SizeAllCursor);
    case 3002:
    case 8013:
    case 10004:
    case 10005:
    case 18000:
    case 18001:
    case 18009:
    case 18010:
    case 18011:
    case 18014:
    case 18015:
    case 18016:
    case 18017:
    case kToolArmedCursor: {
        static QHash<int, QCursor> drawn;
        auto found = drawn.constFind(resourceId);
        if (found == drawn.constEnd())
            found = drawn.insert(resourceId, resourceId == kToolArmedCursor ? DrawnCrossCursor() : DrawnHandleCursor());
        return *found;
    }
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

int CBasicBlock::RBlockCursorResource(int type)
{
    switch (type) {
    case 1:
        return 30982;
    case 14:
        return kToolArmedCursor;
    case 15:
        return 18001;
    case 16:
        return 18000;
    case 17:
    case 18:
    case 19:
    case 20:
        return 18014 + (type - 17);
    default:
        return 0;
    }
}

void CBasicBlock::ShowChartCursor(int resourceId) const
{
    if (auto* window = qobject_cast<QWidget*>(WindowOwner(m_ParentWnd)))
        window->setCursor(ChartCursor(resourceId));
}

void CBasicBlock::SetRBlockCursor(int type)
{
    m_RBlockCursor = type;
    if (const int resource = RBlockCursorResource(type))
        ShowChartCursor(resource);
}
