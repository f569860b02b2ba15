#pragma once

#include "ChartWidgets/ReportListCtrl.h"

#include <QEvent>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>

// What the dialogs' line lists share: a row's check box drawn as its picture, and a left
// click on the rows told with the row and the point.
namespace list_rows {

constexpr int kCheckImageSize = 16;
// The check box of a row picture lies at x 2 to 14.
constexpr int kCheckBoxLeft = 2;
constexpr int kCheckBoxRight = 14;

// A row's pictures: its check box clear and set.
inline QList<QPixmap> CheckImages(QWidget& list)
{
    QList<QPixmap> images;
    for (const bool on : {false, true}) {
        QPixmap image(kCheckImageSize, kCheckImageSize);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionButton option;
        option.rect = QRect(kCheckBoxLeft, 2, kCheckBoxRight - kCheckBoxLeft, 12);
        option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        list.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &list);
        images << image;
    }
    return images;
}

// Tells of a left click on a list's rows with the row (-1 below the rows) and the point in
// the rows' area; owned by the list.
class ListClicks : public QObject {
public:
    ListClicks(CReportListCtrl* list, std::function<void(int, QPoint)> clicked)
        : QObject(list), m_list(list), m_clicked(std::move(clicked))
    {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() == Qt::LeftButton && m_list->rect().contains(m_list->viewport()->mapToParent(at)))
                m_clicked(m_list->HitTest(at), at);
        }
        return false;
    }

private:
    CReportListCtrl* m_list;
    std::function<void(int, QPoint)> m_clicked;
};

} // namespace list_rows
