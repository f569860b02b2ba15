#pragma once

#include "ChartDialogs/Dialog.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CCandleCtrl;
class CListCtrlEx;
class CUGCell;
class QMenu;
class QPushButton;
namespace data_grid {
class DataGridList;
struct GridTable;
}

// The chart's data as a table ("수치조회"): one row per bar of the main pane (row 0 the
// newest, after the empty bars kept right of it), one column per value of the pane's
// objects. The chart window makes it once, refills it on every show and feeds it real-time
// rows; the table follows the chart's mouse (or its clicks while the data is fixed).
//
// In edit mode a side panel shows the selected bar in a value list beside a candle the user
// drags; Apply sends the changed bar, Add a new bar after the newest one, the context menu
// deletes a bar: WM_CHART_DATAGRID_EDIT to the owner, which changes its data and refills
// the table. Closing hides the window and sends WM_CHART_DATAGRID_UPDATE (-1, 0).
//
// The window draws its own frame: a 20-pixel strip titled "수치조회" with seven buttons (fix
// data, edit mode, HTML, text, clipboard, Excel, close) and a light-grey border; the strip
// moves the window, a double click on it docks the window under its owner again. The
// exports are the forms of DataGridExport (.xls, .csv, .txt, .html, the clipboard).
class KAVRA_EXPORT CDataGridDlg : public CDialog {
public:
    // The seven buttons of the strip, left to right.
    enum FrameButton { BTN_FIX, BTN_EDIT, BTN_HTML, BTN_TEXT, BTN_CLIP, BTN_EXCEL, BTN_CLOSE, BTN_COUNT };
    static constexpr int kStripHeight = 20;
    static constexpr int kBorder = 4;
    static constexpr int kPanelWidth = 200;

    // Where a save dialog comes from (the desktop's by default): the proposed path, the
    // filter ("name|pattern|...||") and the default extension; the chosen path or empty.
    using SaveFileDialog = std::function<QString(const QString& proposed, const QString& filter, const QString& ext)>;
    // What opens a written file (the desktop's program by default): kind 0 a spreadsheet,
    // 1 a page, 2 a text file.
    using FileOpener = std::function<void(int kind, const QString& path)>;
    static SaveFileDialog SetSaveFileDialog(SaveFileDialog dialog); // test seam
    static FileOpener SetFileOpener(FileOpener opener);             // test seam

    explicit CDataGridDlg(QWidget* parent = nullptr);
    ~CDataGridDlg() override;

    // Keeps the owner (the chart window, which gets every message) and makes the window,
    // hidden, with ChartDialogs' templates.
    BOOL CreateDataGridDlg(QWidget* owner);
    BOOL OnInitDialog() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetBaseCodeMarket(const QString& market) { m_strCodeMarket = market; }
    // The item's name (also the window's text) and the period text ("5분", "1일").
    void SetBaseCodeName(const QString& name, const QString& period);
    void SetPacketPeriod(int period) { m_nPacketPeriod = period; }
    void SetPacketFreqValue(int value) { m_nPacketFreqValue = value; }
    void SetPacketTotSize(int size) { m_nPacketTotSize = size; }
    void SetPacketViewSize(int size) { m_nPacketViewSize = size; }
    void SetShiftXSize(int size) { m_nShiftXSize = size; }
    void SetFloatPoint(int decimals) { m_nFloatPoint = decimals; }
    void SetEditDataViewMode(int on) { m_bEditDataViewMode = on; }
    void SetFixDataViewPos(int on) { m_bFixDataViewPos = on; }
    int IsEditDataViewMode() const { return m_bEditDataViewMode; }
    int IsFixDataViewPos() const { return m_bFixDataViewPos; }

    // ===== The table.
    // Appends the titles of the pane's object list and makes one column each; an empty text
    // does nothing.
    void SetBlockObjTitles(const QString& titles);
    // insert 1: the row goes in front; 0: it is appended.
    void AddBlockObjValueList(const QString& row, int insert);
    // The oldest row leaves, the new one goes in front; nothing without rows.
    void AddShiftBlockObjValueList(const QString& row);
    // Replaces row max(index, 0) (nothing past the rows); with refresh 1 a panel showing the
    // newest row shows it again.
    void UpdateBlockObjValueList(const QString& row, int index, int refresh);
    // The list shows the rows (its row count set once, after a fill).
    void SetBlockObjValues();
    void ClearBlockObjDataList(int titles, int rows);
    void ClearViewData_List();
    void ResizeViewColumnSize();
    // Docks the window under its owner with the owner's width and lays the columns out; 0
    // (nothing shown) when the owner's client area is under 2 pixels wide or the window's
    // client area is empty.
    int InitMousePosition(int unused = 0);
    void BottomWindowOnOwner(QWidget* owner);
    void SetCurrentPosIndex(int index);
    void SetSelectedItem(int index);
    // The pane's chart type; the three-line break, point and figure, counter-clockwise,
    // renko and kagi kinds (10-14) cannot be edited here.
    void ReloadDataModify(int priceKind);
    void ShowDataWindow(int show);
    void DrawCurrentDataList();
    // The strip's shared button pictures.
    static void InitBitmap();
    static void DestroyBitmap();
    static const QPixmap* ButtonBitmap(int id);

    // ===== Exports (the table as it stands; open 1 opens the written file). A file that could
    // not be written is told in a box with the reason; the old file stays as it was.
    void SaveDataToExcel(const QString& path, int open);
    void SaveDataToHtml(const QString& path, int open);
    void SaveDataToText(const QString& path, int open);
    void SaveDataToClipBoard(int mode);
    data_grid::GridTable Table() const;

    // ===== Edit mode (the panel's controls run these).
    void OnAddButton();
    void OnApplyButton();
    void OnDeleteRow();
    void OnDataListClicked(int row);
    void OnDataListSelChange(int row);
    // A number typed into the selected row of the value list.
    void OnValueEditChange(const QString& text);
    void OnCandleMoved();
    // The data list's question for a visible cell: 0 with the cell filled, -1 for none.
    int OnGetCellInfo(int col, long row, CUGCell* cell) const;

    // ===== The frame.
    QRect ClientRect() const;
    QRect ButtonRect(int button) const;
    // The button under a point of the window (-1: none).
    int ButtonAt(QPoint point) const;
    static QString ButtonTipText(int button);
    void PressFrameButton(int button);
    // The context menu's three commands and the menu itself.
    void OnMenuCommand(UINT id);
    void FillContextMenu(QMenu& menu) const;
    void ShowContextMenu(QPoint global);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    // The edit panel's "적용" and "추가".
    void OnCommand(UINT id) override;
    // A close hides the window and tells the owner.
    void OnCancel() override;

    data_grid::DataGridList* DataList() const { return m_pDataList; } // test seam
    CListCtrlEx* ValueList() const { return m_pValueList; } // test seam
    CCandleCtrl* Candle() const { return m_pCandle; }
    QPushButton* ApplyButton() const { return m_pApply; } // test seam
    QPushButton* AddButton() const { return m_pAdd; }
    HWND OwnerHandle() const { return m_hOwner; }

    QWidget* m_pOwner = nullptr;
    QStringList m_arrTitles;
    QStringList m_arrRows;
    QString m_strCodeName;
    QString m_strPeriodText;
    QString m_strCodeMarket;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nPacketPeriod = 4;
    int m_nPacketFreqValue = -1;
    int m_nPacketTotSize = 0;
    int m_nPacketViewSize = 0;
    int m_nShiftXSize = 0;
    int m_nFloatPoint = 1;
    int m_nPriceKind = 0;
    int m_bEditDataViewMode = 0;
    int m_bFixDataViewPos = 0;
    int m_nCurrentPosIndex = -1;
    int m_nClickedRow = -1;
    int m_nListCurItem = 0;
    int m_bAddMode = 0;
    // The list shows the two-column form of DrawCurrentDataList until the next titles.
    bool m_bTitleValueForm = false;
    int m_bHasOHLC = 1;
    tagPacketCoreData m_recEdit;
    QRect m_rcLastClient;
    std::array<int, 4> m_bPress{}; // Excel, HTML, text, clipboard pressed and pending
    // What the last pressed export did (for the owner's checks): the path written.
    QString m_strLastExport;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void TellExportFailed(const QString& path, const QString& error);
    enum PressIndex { PRESS_EXCEL, PRESS_HTML, PRESS_TEXT, PRESS_CLIP };
    void LayoutChildren();
    void FillSidePanel(int row, bool newBar);
    void ApplyPanelEnabled(bool enabled);
    void SendEdit(WPARAM code, LPARAM value);
    void RunPendingExports();
    QString ProposedName(const QString& extension) const;
    QString AskSavePath(const QString& extension, const QString& filter) const;
    void OpenWritten(int kind, const QString& path) const;
    void PaintFrame(QPainter& painter) const;
    int FirstColumnWidth() const;
    int RowFlag(int button) const;

    data_grid::DataGridList* m_pDataList = nullptr;
    CListCtrlEx* m_pValueList = nullptr;
    CCandleCtrl* m_pCandle = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pAdd = nullptr;
    HWND m_hOwner = 0;
    double m_dCandleMax = CHART_EMPTY_VALUE;
    double m_dCandleMin = CHART_EMPTY_VALUE;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};
