#pragma once

// The event bar: a strip along the control's bottom edge listing the chart-event notices of
// its charts, newest on top, with buttons for the rule dialog, save, print, clear, pause and
// close, two radio buttons for the watched scope and a top edge that drags its height.

#include "platform/Export.h"

#include "ChartKernel/EventHistoryInfo.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>

class COddColorListCtrl;
class QFont;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace event_bar {
constexpr int IDC_EVENT_LIST = 23062;
constexpr int IDC_ALL_CHART = 23064, IDC_SELECT_CHART = 23065, IDC_CLOSE = 23066, IDC_SETTING = 23067,
              IDC_SAVE = 23068, IDC_PRINT = 23069, IDC_CLEAR = 23070, IDC_RUN_STOP = 23071;
constexpr int kMinHeight = 20;
constexpr int kRowsPerPage = 38;
} // namespace event_bar

class KAVRA_EXPORT CChartEventBar : public QWidget {
public:
    explicit CChartEventBar(QWidget* parentCtrl);
    ~CChartEventBar() override;

    bool CreateEventDlg(QWidget* parent);
    void AddEventText(const QString& text);
    void ClearEventList(int key);
    void InitObserveStatus();
    void ClearFrameNames() { m_arFrameName.clear(); }
    void AddFrameName(const QString& title) { m_arFrameName.append(title); }
    void RedrawControls();

    // The buttons' and radios' actions.
    void OnButtonRunStop();
    void OnButtonClose();
    void OnButtonClear() { ClearEventList(-1); }
    void OnButtonSetting();
    void OnButtonSave();
    void OnButtonPrint();
    void OnRadioAllChart();
    void OnRadioSelectChart();

    // The pages of one print job: the first and the last, and the one printed now.
    struct PrintInfo {
        int nMinPage = 1;
        int nMaxPage = 0;
        int nCurPage = 1;
    };
    // The list printed on that printer, 38 rows a page; the pages printed, -1 with no rows.
    int PrintEventList(QPrinter& printer);
    // The page's units (twips, y growing upwards), the three fonts and the page count.
    void OnBeginPrinting(QPainter& dc, QPrinter& printer, PrintInfo& info);
    // The last page for the list's rows ((n + 37) / 38, returned); with no rows 0, and -1 returned.
    int CalcPrintPages(PrintInfo& info) const;
    // The current page of info: title, rows, page number and the frame.
    void OnPrint(QPainter& dc, const PrintInfo& info);
    void PrintHeader(QPainter& dc);
    void PrintRows(QPainter& dc, int page);
    void PrintFooter(QPainter& dc, int page);
    // The fonts of the job are gone.
    void OnEndPrinting();
    // The list written to path in code page 949 with CR LF: "csv" (exact case) drops the
    // content's commas, any other extension turns them into tabs. False (and *errorText) when
    // not written; the file replaces the old one only when whole.
    bool SaveEventList(const QString& path, QString* errorText = nullptr) const;

    COddColorListCtrl* GetList() const { return m_pList; }
    QPushButton* GetButton(int id) const;
    QRadioButton* GetRadio(int id) const;
    int IsObserveRun() const { return m_bObserveRun; }
    int GetBarHeight() const { return m_nBarHeight; }
    QRect GetResizeBand() const { return m_rcResizeBand; }
    // The drag's tracker on the control's window (its client coordinates); empty when none
    // is drawn.
    // test seam
    QRect TrackerRect() const;
    // The cursor over the grip band and during the drag.
    static QCursor GripCursor();
    // The chart window of the control's selected frame, handed to the rule dialog.
    QWidget* ChangeFrameWnd(QWidget* chartWnd)
    {
        m_pChartWnd = chartWnd;
        return chartWnd;
    }

    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    QStringList m_arFrameName;
    tagEventHistoryCate m_EventCate;
    QWidget* m_pChartWnd = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayoutControls();
    // Inverts rect (bar coordinates) on the control's window: drawn twice it is gone.
    void DrawResizeTracker(const QRect& rect);
    long SendToControl(unsigned message, quintptr wParam, quintptr lParam, bool post) const;

    QWidget* m_pParentCtrl = nullptr;
    COddColorListCtrl* m_pList = nullptr;
    QList<QPushButton*> m_buttons;
    QRadioButton* m_pAllChart = nullptr;
    QRadioButton* m_pSelectChart = nullptr;
    int m_bObserveRun = 1;
    int m_nBarHeight = -1;
    int m_bTrackResize = 0;
    QRect m_rcResizeBand;
    QPoint m_ptLButtonDown{-1, -1};
    // A child of the control's window, which may go first.
    QPointer<QWidget> m_pTracker;

    // A print job's title, fonts (only between OnBeginPrinting and OnEndPrinting), the place
    // of the next line in twips and the device pixels of one twip.
    QString m_strPrintTitle;
    std::unique_ptr<QFont> m_pTitleFont, m_pTextFont, m_pPageFont;
    int m_nPrintY = 0;
    double m_dTwipX = 0, m_dTwipY = 0;
};
