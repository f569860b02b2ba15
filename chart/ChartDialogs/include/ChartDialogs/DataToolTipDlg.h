#pragma once

#include "ChartDialogs/Dialog.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class CProperty_BASE;
class IMiniChart;
namespace chart_dialogs {
class EdgeSizer;
}

// A small chart of the item beside the mouse that hides itself after a while: a popup that
// hosts the mini chart (IMiniChart), keeps the settings it hands on, forwards the bars, the
// clicks and the paging keys to it, and places itself left of the mouse (above it when it
// would reach below the chart). Without a mini chart (no maker registered) the forwarding
// operations do nothing.
class KAVRA_EXPORT CDataToolTipDlg : public CDialog {
public:
    static constexpr int kDefaultHideMs = 10000;
    // The sizing frame around the mini chart.
    static constexpr int kFrameWidth = 3;

    explicit CDataToolTipDlg(QWidget* parent = nullptr);
    ~CDataToolTipDlg() override;

    void CreateDataToolTipDlg(QWidget* chartWindow);
    BOOL OnInitDialog() override;
    // Makes the mini chart once.
    void InitDataToolTipDlg();
    IMiniChart* MiniChart() const { return m_pToolTipWnd.get(); }

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetPacketPeriodType(int period) { m_nPacketPeriodType = period; }
    void SetPacketFloatingPoint(int decimals) { m_nFloatingPoint = decimals; }
    void SetPrevCloseValue(double close) { m_dPrevClose = close; }
    void SetExistOnlyClose(int only) { m_bExistOnlyClose = only; }
    void SetExistVolumeData(int exist) { m_bExistVolumeData = exist; }
    void SetShowLastPrevLine(int show) { m_bShowLastPrevLine = show; }
    // Below 100 the window is made translucent at once.
    void SetTransParent(int ratio);

    void ClearAllBasicPacket();
    void AddBasicPacket(const tagPacketCoreData& bar);
    void AddBasicPacketReverse(const tagPacketCoreData& bar, int position);
    void InsertBasicPacket(int index, const tagPacketCoreData& bar);
    void UpdateBasicPacket(const tagPacketCoreData& bar);
    // apply 1 hands the kept settings over first.
    void CompleteReceiveData(int chartFrameType, int apply);
    void RedrawToolTipChart();
    void SetCurrentToolTipIdx(int index);
    void SetBaseCodeName(const QString& name);
    void SetChartGlobalProperty(const CProperty_BASE* property);
    void SetSkinColor(COLORREF text, COLORREF back, COLORREF xGrid, COLORREF grid0, COLORREF grid1, COLORREF up,
                      COLORREF down, COLORREF line, COLORREF volumeExtra);

    // The chart in the chart window's coordinates, the mouse on the screen.
    void InitMousePosition(const QRect& chart, QPoint mouse);
    // Where the window goes for a chart and the mouse, both on the screen.
    static QPoint TipPosition(const QRect& chartOnScreen, QPoint mouse, QSize size);
    // Hides the window after ms milliseconds (10 seconds for a negative value).
    void StartTTTimer(int ms);
    void StopTTTimer();
    int IsTimerOn() const { return m_bTimerOn; }
    int TimerInterval() const { return m_hideTimer.interval(); }

    void OnOK() override {}
    void OnCancel() override {}

    QWidget* m_pParentWnd = nullptr;
    int m_bTimerOn = 0;
    int m_nPacketPeriodType = 2;
    int m_nFloatingPoint = 0;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    double m_dPrevClose = CHART_EMPTY_VALUE;
    int m_bExistOnlyClose = 0;
    int m_bExistVolumeData = 1;
    int m_nTransparent = 80;
    int m_bShowLastPrevLine = 0;

    // The client area inside the sizing frame, which the mini chart fills.
    QRect ClientRect() const { return rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth); }
    // HTLEFT, HTRIGHT, HTTOP or HTBOTTOM on the sizing frame (which sizes the window), else
    // HTCLIENT; HTNOWHERE outside the window.
    int OnNcHitTest(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnHideTimer();

    std::unique_ptr<IMiniChart> m_pToolTipWnd;
    QTimer m_hideTimer;
    std::unique_ptr<chart_dialogs::EdgeSizer> m_pSizer;
};
