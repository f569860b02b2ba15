#pragma once

#include "ChartTitleBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QWidget>

// The frame's scroll bar place: a child window of the frame that the frame lays out (19
// pixels high) and that keeps what the frame hands it. The title bar is CChartTitleBar.
class CChartScrollBar : public QWidget {
public:
    explicit CChartScrollBar(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

    void SetScrollBoundary(int type, int total, int view)
    {
        m_nType = type;
        m_nTotal = total;
        m_nView = view;
    }
    int GetBoundaryType() const { return m_nType; }
    int GetTotal() const { return m_nTotal; }
    int GetView() const { return m_nView; }
    void RedrawControls() {}
    // The quote window itself comes with the scroll bar; the state asked for is kept.
    void ChangeShowQuoteWnd(int show) { m_bShowQuoteWnd = show; }
    int IsShowQuoteWnd() const { return m_bShowQuoteWnd; }

private:
    int m_bShowQuoteWnd = 0;
    int m_nType = -1;
    int m_nTotal = -1;
    int m_nView = -1;
};
