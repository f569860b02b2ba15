#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QWidget>

// The places of a frame's title bar and scroll bar: child windows of the frame that the frame
// lays out (19 pixels high) and that keep what the frame hands them. Their controls and their
// own messages come with the bars themselves; until then the title bar shows the item and
// its period on a plain strip and the scroll bar a plain strip, so that nothing of an earlier
// window shows through them.
class CChartTitleBar : public QWidget {
public:
    explicit CChartTitleBar(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

    void SetCodePeriodValue(const QString& code, const QString& name, const QString& period)
    {
        m_strCode = code;
        m_strName = name;
        m_strPeriod = period;
    }
    QString GetCode() const { return m_strCode; }
    QString GetName() const { return m_strName; }
    QString GetPeriod() const { return m_strPeriod; }
    // -1 while the sync check box is not shown.
    int GetFrameSyncChecked() const { return m_nFrameSyncChecked; }
    void CheckFrameSync(int check) { m_nFrameSyncChecked = check; }
    void SetFrameIndex(int index) { m_nFrameIndex = index; }
    void SetFrameCount(int count) { m_nFrameCount = count; }
    void SetFrameMaxStatus(int status) { m_nFrameMaxStatus = status; }
    void SetFocusStatus(int focus) { m_bFocus = focus; }
    int GetFocusStatus() const { return m_bFocus; }
    void SetChartTitle(const QString& title) { m_strTitle = title; }
    QString GetChartTitle() const { return m_strTitle; }
    void SetWarningText(const QString& text) { m_strWarning = text; }
    QString GetWarningText() const { return m_strWarning; }
    // 1 new high, -1 new low (a price limit reached), 0 none.
    void SetChartTitleHighLowest(int state) { m_nHighLowest = state; }
    int GetChartTitleHighLowest() const { return m_nHighLowest; }
    // 1 when the real-time state changed.
    int SetRealCommStatus(int status)
    {
        const int changed = m_nRealCommStatus != status ? 1 : 0;
        m_nRealCommStatus = status;
        return changed;
    }
    int GetRealCommStatus() const { return m_nRealCommStatus; }
    void RedrawControls() { update(); }
    // The text the strip shows: the title a host gave, else code, name and period.
    QString DisplayText() const
    {
        if (!m_strTitle.isEmpty())
            return m_strTitle;
        QStringList parts;
        for (const QString& part : {m_strCode, m_strName, m_strPeriod}) {
            if (!part.isEmpty())
                parts << part;
        }
        return parts.join(u' ');
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect text = rect().adjusted(4, 0, -4, 0);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(DisplayText(), Qt::ElideRight, text.width()));
    }

private:
    QString m_strCode, m_strName, m_strPeriod, m_strTitle, m_strWarning;
    int m_nHighLowest = 0;
    int m_nRealCommStatus = 1;
    int m_nFrameSyncChecked = 0;
    int m_nFrameIndex = -1;
    int m_nFrameCount = -1;
    int m_nFrameMaxStatus = 0;
    int m_bFocus = 0;
};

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
