#pragma once

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/ChartWindowSurface.h"

#include "ChartKernel/ChartTypes.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinScroll.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CGlobalMemDC;
class CProperty_ANAL;
class CProperty_BASE;
class CProperty_YLAYER;
class CTitleTipEx;
class QFile;
class QImage;
class QPainter;
class QScrollBar;

// The zoom requests of OnZoomChange and RePosHScrollBar: -1 out, 0 show all or back, 1 in,
// 2 and 5 a view size from a start, 3 the current size from a start, 4 nothing.
using ENZoomEventType = int;
// What the chart must redo after its settings were applied: 0 nothing, 2 recalculate the
// objects, 5 request the data again (the dialogs' type).
enum EnPropertyAfterType : int;

// A full draw of a frame of type 0 is done; wParam 0, lParam 0.
constexpr UINT WM_CHART_DATATRACE_SHOW = 0x7F4;
// Keys asking the parent window to scroll one step (wParam 0 left, 1 right; lParam 1) or to
// zoom one step (wParam 1 in, -1 out; lParam 0).
constexpr UINT WM_CHART_HSCROLL = 0x7EA;
constexpr UINT WM_CHART_ZOOM = 0x7EB;
// The data tooltip dialog's notices go as the pane's WM_CHART_DATATIP_EVENT (0x880), posted:
// (10, data index) shows the bar (-1 hides the dialog), (6, yyyymmdd) a news date.
constexpr WPARAM CHART_DATATIP_SHOW_INDEX = 10;
constexpr WPARAM CHART_DATATIP_NEWS_DATE = 6;

// The chart area of one chart window: its one pane, the off-screen surface the pane paints
// into, the picture the window shows, the horizontal scroll bar state, the zoom state and
// the data tooltip. The window's events (paint, size, scroll, zoom, mouse, keys) become
// pane operations here, and the chart's settings record goes into the pane and back.
//
// Hosts drive it in this order: create it on the host window, set the system folder, user
// folder and TR number, InitBlockChain, set the parent control, manager and window, push
// the settings, feed data (InitPacketSize or ReloadPacketData), draw on every change and
// paint, resize on every size change, forward mouse, key and scroll events, clear before a
// new item, delete.
class KAVRA_EXPORT CBlockChain {
public:
    // A pending operation of the live sheet: a record added (0x892) or updated (0x893), its
    // data index and the data count when it was queued.
    struct _excel_display_msg {
        int kind = 0;
        int index = 0;
        int total = 0;
    };

    // The chart area of the window: rect, or the window's client area when rect is empty.
    // The pane, the off-screen surface and the tooltip are made here.
    CBlockChain(HWND parent, CRect rect);
    // The defaults alone: no pane, no surface, no tooltip, no window.
    CBlockChain();
    virtual ~CBlockChain();
    CBlockChain(const CBlockChain&) = delete;
    CBlockChain& operator=(const CBlockChain&) = delete;

    CBasicBlock* GetBasicBlock() const { return m_pBasicBlock; }
    CRect GetBlockChain() const { return m_rcBlockChain; }
    CGlobalMemDC* GetMemDC() const { return m_pMemDC; }
    HWND GetParentWnd() const { return m_hParentWnd; }
    HWND GetParentCtrl() const { return m_hParentCtrl; }
    HWND GetParentMger() const { return m_hParentMger; }
    QString GetPathChtSys() const { return m_strPathChtSys; }
    QString GetPathChtUser() const { return m_strPathChtUser; }
    QString GetChtTRNumber() const { return m_strChtTRNumber; }
    int GetShowAllStatus() const { return m_nShowAllStatus; }
    void SetShowAllStatus(int status) { m_nShowAllStatus = status; }
    int IsShowAllStatus() const { return m_nShowAllStatus; }
    int IsExcelOpened() const { return m_bExcelOpened; }
    int IsRealExcelTopDown() const { return m_bRealExcelTopDown; }
    void SetShowToolTipDlg(int show) { m_bShowToolTipDlg = show; }
    int GetFastModeViewSize() const { return m_nFastModeViewSize; }
    ENPacketPeriodType GetPacketPeriodType() const { return m_ePacketPeriodType; }
    QScrollBar* GetHScrollBar() const { return m_pHScroll; }
    CTitleTipEx* GetTitleTip() const { return m_pTitleTip.get(); }
    // The picture the parent window shows; its paint event shows it (ChartWindowSurface).
    ChartWindowSurface& GetWindowSurface() { return m_WindowSurface; }

    // Set-up (BlockChain.cpp). The folders and the TR number go to the pane first; set them
    // before InitBlockChain, which copies them into the pane and reads the fast-mode size
    // from the user's local "MainProperty.inf" [FASTMODE] "Count" (default 1000).
    void InitBlockChain(QScrollBar* hScroll);
    void SetParentWnd(HWND window);
    void SetParentCtrl(HWND window);
    void SetParentMger(HWND window);
    void SetPathChtSys(const QString& path);
    void SetPathChtUser(const QString& path);
    void SetChtTRNumber(const QString& number);
    void SetPacketPeriodType(ENPacketPeriodType type);
    void SetFastModeViewSize(int size);
    // The pane's value-axis placement for its ordinary and its special-chart mode alike.
    void SetYLayerExist(ENYLayerExistType type);
    // The cross-hair's kind (-1 none) and whether it follows the mouse without a button
    // held; the next draw shows it.
    void ChangeMouseTraceType(int type, int over);
    // Shows (1) or hides (0) the volume chart; the data windows are told and the chart
    // drawn again only when that changes anything.
    void ChangeVolumeShow(int show);

    // Data (BlockChain.cpp).
    // The pane sized for the data, the scroll range set; with calcWidth 1 the bar width of
    // an equal-width pane follows.
    void InitPacketSize(int size, int calcWidth);
    // After new data: the view and the scroll bar follow (mode 1 to the newest bar).
    void ReloadPacketData(int mode, int param, int setCurrent);
    // Before a new item: an open live sheet is closed first (with a beep and a notice).
    void ClearAllBlockData(int initSize, int arg1, int arg2);

    // Device contexts (BlockChain.cpp). The off-screen picture's DC; a DC for the parent
    // window (the picture it shows), given back with ReleaseChartWndDC.
    QPainter* GetCMemDC() const;
    QPainter* GetChartWndDC();
    void ReleaseChartWndDC(QPainter* dc);
    // The characters of the text and a 0 after them; the buffer holds length + 1.
    static void CStringToChar(const QString& text, unsigned short* buffer);

    // Drawing (BlockChainDrawing.cpp). Nothing is drawn where the window's drawing reaches
    // nothing, or (a real-time draw) where it does not reach the last two bars; from 501
    // bars in view a real-time draw may take the pane's fast path. A real-time draw that
    // needs more redraws only the part a tick on the last bar can change, when the picture
    // holds the full redraw of the same view and the rest of it stays as that redraw drew it.
    void DrawBlockChain(ENDataParsingType parsing);
    // How many real-time draws took the partial redraw. // test seam
    int GetLastBarPartDraws() const { return m_nLastBarPartDraws; }
    // How many drew the part and some blocks' bands whole (their scales or marks moved; not
    // counted among the partial redraws). // test seam
    int GetLastBarBandDraws() const { return m_nLastBarBandDraws; }
    void ResizeBlockChain(int mode);
    void ResizeMemDC(int cx, int cy);
    void ResizeMemDC(int x, int y, int cx, int cy);
    // The off-screen picture copied onto the window's picture.
    void CopyToMemDC();

    // ===== Horizontal scrolling and zoom (BlockChainScroll.cpp). The view window is the
    // pane's start and end index and view size; the scroll bar (none: skipped) runs from 0
    // to the bar count - 1 with the view size as its page and the view start as position.
    // A scroll-bar message (SB_LINELEFT ... SB_THUMBTRACK); a relative thumb drag moves by
    // what the thumb moved since the last message. Up to 100 empty slots follow the last bar.
    void OnHScroll(UINT nSBCode, UINT nPos, int bRelative);
    // One bar or one page; 1 when the view moved. They do not draw.
    int MoveToLeft1Step(int bPage);
    int MoveToRight1Step(int bPage);
    // -1 zoom out and 1 in by a step that grows with the view, 0 show all (nValue 1) or
    // give the saved view back (0), 2 and 5 a view of nValue bars from nStart (negative:
    // the right edge stays), 3 the current size from nStart, 4 nothing. 0 when nothing can
    // change.
    int OnZoomChange(ENZoomEventType eType, int nValue, int nStart, int bRedraw, int bCompare);
    void RePosHScrollBar(ENZoomEventType eType, int nView, int nStep, int nStart);
    // Re-positions the view and the scroll bar after the data count changed: mode 1 takes
    // the view size nParam, others follow the newest bar when the view showed it.
    void ResizePacketScroll(int nMode, int nParam);
    // The scroll bar's range nMin..nMax - 1, its page and position (nMax - 1 for a negative
    // position).
    void SetHScrollRange(int nMin, int nMax, int nPage, int nPos);
    // Inside 0 .. bar count - 1.
    void SetHScrollPos(int nPos);
    // Zero-filled without a scroll bar.
    SCROLLINFO GetHScrollInfo() const;
    int IsHScrollShowWnd() const;
    // The bar width of an equal-width pane for a view size (below 1: the pane's).
    void CalcEquiXWidthSize(int nView);

    // ===== Mouse and keyboard (BlockChainInput.cpp). Every button hides the data tooltip;
    // the events go on to the pane. Flags are the MK_* bits.
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    // The pane's answer; 1 also ran the pane's selection check.
    int OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonDblClk(UINT nFlags, CPoint pt);
    // Decides what the data tooltip shows for the point, or hides it.
    void OnMouseMove(UINT nFlags, CPoint pt);
    // Ends a continued drawing-tool input; 1 when one was in progress.
    int OnRbtnReleaseContinue();
    // Page Up/Down, End, Home, the arrows, numeric-pad + and -, Delete (virtual keys).
    void TranslateKeyMessage(int nVirtKey);
    // The host's menu command: the selected chart object deleted.
    void DeleteSelectedChartObj();
    CPoint GetLastMousePoint() const { return m_ptLastMouse; }

    // ===== Data tooltip (BlockChainToolTip.cpp): the pane's text for the bar under the
    // mouse in the chart area's tooltip window. Type 0 shows none, 2 links to the parent's
    // data tooltip dialog for the chart's own item, 3 hands the bar to that dialog.
    void SetShowToolTipWnd(int eType);
    void SetHideToolTipWnd();
    // The stored text shown again; 1 when shown.
    int ShowForceToolTipWnd();
    // The pane's text read again into the window (after real-time data); 1.
    int ReloadToolTipExText();
    int IsShowToolTipWnd() const;
    CPoint GetToolTipAnchor() const { return m_ptToolTip; }
    QString GetToolTipText() const { return m_strToolTip; }
    int GetToolTipDataIndex() const { return m_nToolTipDataIndex; }
    int IsToolTipLinked() const { return m_bToolTipLinked; }

    // ===== User data import (BlockChainUserImport.cpp). A user's table as the chart's main
    // series, a rebuilt chart, an indicator or a compared series, by the pane's import
    // event type: from a comma-separated (0) or tab-separated (2) file named by path (in
    // the system's code page), or from the text itself (1, 3); rows end with CR LF. Without
    // the import wizard the separator is the first of tab, ",", ";", ":", "@" and space that
    // the header holds. With it (the pane's import-select flag, through the chart dialog
    // factory) the user maps the columns and picks the kind; a kind that replaces the
    // chart's own data (0, 1) stops the real-time feed first (WM_CHART_DATA_EVENT
    // CHART_DATA_EVENT_STOP_REAL to the parent control). A file whose whole read fails is
    // read again line by line ("Data Loading Failure!!"). The pane parser's result (1
    // done); 0 for a missing or unreadable file, a table without a line, and a wizard
    // cancelled or left incomplete.
    int MakeUserDataChart(const QString& strPath, const QString& strData, int eType);
    // How an opened table file is read whole: (file, text, error) -> false when it cannot be.
    // Tests set one that fails to reach the line-by-line read.
    using TableReader = bool (*)(QFile& file, QString& text, QString& error);
    static TableReader& ImportTableReader();
    // The first of the separators above the header line holds; fallback when it holds none.
    static QString ImportSeparator(const QString& header, const QString& fallback);
    // A table file's bytes as text: the system's code page, up to the first 0 byte.
    static QString DecodeImportText(QByteArray bytes);
    // What an import may change of the area, kept before it (MarkUserImport), and the way back
    // to it (TakeBackUserImport) from an import that only added to the chart or replaced its
    // bars or rebuilt the chart (which also clears the feed's day values: an area no feed
    // filled holds none): the bars, the blocks an indicator added or a rebuilt chart made (the
    // pane's first blocks made again), the compared series, the close sign, previous close
    // and price notation the rows set, the import settings the wizard set. False for an import
    // that went further (another price kind, a special chart, a series the area held before),
    // whose area only a new one equals. A test seam: the import fuzz target's
    // way back to its areas' set-up; the product keeps what a user imported until the user
    // changes the chart.
    struct UserImportMark {
        QList<tagPacketCoreData> bars;
        int blocks = 0, objects = 0;
        ENPriceKindType priceKind = 0;
        int analysis = 0;
        double prevClose = 0.0;
        int closeSign = -1, floatingPoint = 0, compareAligned = 0, compareScale = -1;
        int importSelect = 0, importKind = 0;
    };
    UserImportMark MarkUserImport() const; // test seam
    bool TakeBackUserImport(const UserImportMark& mark); // test seam

    // ===== Drawing-tool defaults (BlockChainToolDefaults.cpp). A tool dialog's record applied
    // to the pane's selected tool; with save exactly 1 (the dialog's OK) it also becomes the
    // kind's defaults in the user's "ANALToolProperty.atp", which new tools read. The symbol
    // with toSelected 0 only becomes the next symbol's settings.
    void ChangeANALInfo_Arrow(const tagANALArrowInfo* record, int save);
    void ChangeANALInfo_M(const tagANALFreePointInfo* record, int save);
    void ChangeANALInfo_N(const tagANALNPointInfo* record, int save);
    void ChangeANALInfo_NEX(const tagANALNExPointInfo* record, int save);
    void ChangeANALInfo_One(const tagANALOnePointInfo* record, int save);
    void ChangeANALInfo_Points(const tagANALPointsInfo* record, int save);
    void ChangeANALInfo_Signal(const tagANALSignalInfo* record, int save);
    void ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int save, int toSelected);
    void ChangeANALInfo_Text(const tagANALTextInfo* record, int save);
    void ChangeANALInfo_Value(const tagANALValueInfo* record, int save);
    // The writers: the record's keys set one by one in the kind's section of the settings
    // file path, other keys and sections kept. A record of no tool kind (an arrow kind
    // outside 0-4, a command kind) writes nothing. False, logged, when a key could not be
    // written; the keys after it are not tried.
    static bool SetANALToolInfo_Arrow(const QString& path, const tagANALArrowInfo* record);
    static bool SetANALToolInfo_M(const QString& path, const tagANALFreePointInfo* record);
    static bool SetANALToolInfo_N(const QString& path, const tagANALNPointInfo* record);
    static bool SetANALToolInfo_NEX(const QString& path, const tagANALNExPointInfo* record);
    static bool SetANALToolInfo_One(const QString& path, const tagANALOnePointInfo* record);
    static bool SetANALToolInfo_Points(const QString& path, const tagANALPointsInfo* record);
    static bool SetANALToolInfo_Signal(const QString& path, const tagANALSignalInfo* record);
    static bool SetANALToolInfo_Symbol(const QString& path, const tagANALSymbolInfo* record);
    static bool SetANALToolInfo_Text(const QString& path, const tagANALTextInfo* record);
    static bool SetANALToolInfo_Value(const QString& path, const tagANALValueInfo* record);
    // GetPath(user chart folder) + "ANALToolProperty.atp"; empty without a user folder.
    QString ANALToolSettingsPath() const;

    // ===== Logic settings files (BlockChainLogicFiles.cpp). The object dialogs' records
    // applied to the pane; with save exactly 1 their settings are kept in files first.
    // An indicator's definition ("New_<name>.ind" of the user chart folder, else the shipped
    // "<name>.ind") loaded, its display settings taken from the record and saved as the
    // user's "New_" copy (a temporary file renamed over it); the shipped file is never
    // written. 0 with "File Open Error" or "파일 저장 오류" shown, the pane unchanged; else the
    // record is applied and 1. A name with a separator or ".." names no file.
    int ChangeLogicIndicaDB(const tagLogicIndicaDB* record, int save);
    // A market (scale 6) or comparison (9-15) indicator's keys kept in its user copy
    // "New_<name>.ind" (made from the copy or else the shipped file, the keys written, then
    // renamed over it); other scales are only applied. Then the record goes to the pane.
    void ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record, int save);
    // The record's keys in the section of its scale of the profile file path. False, logged,
    // when a key could not be written.
    static bool SaveLogicMarketDB(const QString& path, const tagLogicIndicaMarketDB* record);
    // The record applied to the pane's selected news object (Apply and OK); on OK its keys
    // ("NEWSNOTICE_YSCALE") are also kept in its user copy as above.
    void ChangeLogicNewsInfo(const tagNewsNoticeInfo* record, int save);
    // "IssueInfos.inf" [ISSUEINFO] and "SwingPoints.inf" [SWINGPOINT] of the chart's local
    // folder, then the price block's marks and (issues) a redraw.
    void ChangeLogicIssueInfo(const tagIssueInfo* record, int save);
    void ChangeLogicSwingPoint(const tagSwingPointInfo* record, int save);
    static bool SaveIssueInfo(const QString& path, const tagIssueInfo* record);
    static bool SaveSwingPoint(const QString& path, const tagSwingPointInfo* record);
    // The chart's local folder (user chart folder and TR number); empty without a user folder.
    QString MarkSettingsFolder() const;
    // The compare base kept by the pane (save 1), then applied.
    void ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* record, int save);
    // The strategy, pattern, region and signal dialogs' records go to the main pane's
    // selected object, then the chart area redraws (Apply and OK alike: the chart status
    // file keeps them).
    void ChangeLogicOptimizeInfo(const tagOptimizeLogic* record, int save);
    void ChangeLogicPatternInfo(const tagPatternInfo* record, int save);
    void ChangeLogicRegionInfo(const tagRegionInfo* record, int save);
    void ChangeLogicSignalInfo(const tagSignalInfo* record, int save);

    // ===== Live spreadsheet feed (BlockChainRealExcel.cpp). The chart's series as a
    // workbook file "<item>-<period>.xlsx" in the user's local data folder (sheet of the
    // same name), opened once in the user's spreadsheet program and kept current: real-time
    // records are queued (0x892 a new bar, 0x893 a changed bar), replayed into the sheet by
    // ExcelDisplay, and the file is rewritten at most once a second. Every write of every
    // chart of the user is serialised by the named lock "RealExcel", taken with a bounded
    // wait: a write that cannot get it in time is dropped and the feed stops.
    // The menu command: an open feed closed, then OpenRealExcel and RunRealExcel.
    int DoRealExcel();
    // 1; 0 (with a message box) when a sheet is still being made.
    int OpenRealExcel();
    // Writes the sheet: 1; 0 when the chart has no data or the file cannot be written.
    int RunRealExcel();
    // A new bar: a row inserted and filled (row 2 when the newest is on top); 0 when no
    // feed is open. A changed bar: its row rewritten.
    int ExcelAddRecordDisplay(UINT nIndex, long nTotal);
    int ExcelUpdateRecordDisplay(UINT nIndex, long nTotal);
    // The newest record into row nRow (1 the header); 0 when the sheet is gone.
    int ExcelUpdateItem(int bNew, int nRow);
    // Queue an add (data index T - 1) or an update with the total T; only for nKind 0; 0
    // when T < 1, nIndex > T - 1 or nKind is not 0.
    int ExcelAddRecord(int nKind);
    int ExcelUpdateRecord(int nKind, int nIndex);
    // Replays the queue into the sheet; 0 (the queue emptied) when no feed is open.
    int ExcelDisplay();
    // Closes the live sheet and its objects; 1.
    int CloseAllExcel();
    // Lets the sheet go (bClearOpen 1 also clears the open flag); the file stays.
    void DeleteRealExcelAPP(int bClearOpen);
    // The live sheet's file; empty while none is open.
    QString GetRealExcelFile() const;
    QString GetRealExcelItemName() const { return m_strRealExcelItemName; }
    QStringList GetRealExcelKeys() const { return m_arRealExcelKeys; }
    int GetExcelQueueSize() const { return int(m_arExcelDisplayMsg.size()); }
    // Test seam: how a written workbook is shown; the desktop's opener (RunExcelFile) when
    // empty. Returns the one replaced.
    using SheetOpener = std::function<void(const QString& file)>;
    // test seam
    static SheetOpener SetSheetOpener(SheetOpener opener);

    // ===== Spreadsheet chart export (BlockChainExcelChart.cpp). The last 2000 bars at most
    // (date, volume, open, high, low, close, oldest first) as "<item>-<period>_chart.xlsx" in
    // the user's local data folder, with a price chart and a volume chart, shown by the
    // sheet opener. 1 when written; 0 without data or when the file cannot be written.
    int SaveDataToExcelChart();

    // ===== PDF export (BlockChainPdf.cpp). The window's picture as a one-page PDF of the
    // window's client size in points (one point a pixel). The user names the file in the
    // pane's save dialog (CBasicBlock::SetImageSaveDialog); ".pdf" is added to the chosen
    // name. The saved file's name; empty when cancelled or when the file cannot be written
    // (the user is told why).
    QString PrintAsPDF(HWND window, const QImage& picture);
    // Test seam: sets the pane's save dialog (CBasicBlock::SetImageSaveDialog) for the exports
    // of this library; returns the one replaced. For tests that link a copy of the pane.
    // test seam
    static CBasicBlock::ImageSaveDialog SetExportSaveDialog(CBasicBlock::ImageSaveDialog dialog);

    // ===== Chart property synchronisation (BlockChainProperty.cpp).
    // The chart's settings record applied to the pane, in full (change -1, or 10 which also
    // lays the pane out from scratch) or the part a dialog page changed (0 frame, 1 and 9
    // drawing, 2 events, 3 price, 4, 6 and 7 the Y layers, 5 the time axis, 8 nothing but
    // the chart kind, 11 and 12 groups of parts). With rebuildFlag 1 the blocks are made anew
    // from the record's Y layers, with toolFlag 0 together with their stored drawing tools.
    // 5: the data must be requested again; 2: the objects must be recalculated; 0: nothing
    // more. A negative chart kind in the record is corrected to 0 (candles) in the record.
    EnPropertyAfterType ChangeChtGlobalProperty(CProperty_BASE* record, int toolFlag, int rebuildFlag,
                                                ENPropertyChgType change);
    // The live settings read back into the record (change -1 all, else the part it names;
    // 8 the Y layers alone), so that a dialog opens on what the chart shows. Always 1.
    int GetChtGlobalProperty(CProperty_BASE* record, ENPropertyChgType change, int yLayerArg);
    // The volume settings of the record's volume part to the pane, with its data bindings
    // (0), and read back (the defaults of a volume chart when the pane has none). Neither
    // the apply nor the read above runs them.
    int ChangeChartProperty_Volume(CProperty_BASE* record, int& count);
    void GetChartProperty_Volume(CProperty_BASE* record, int arg);

private:
    // The steps of the apply: frame and drawing return how many layout settings changed
    // (drawing also raises recalcCount), events and the time axis 1.
    int ChangeChartProperty_Frame(CProperty_BASE* record);
    int ChangeChartProperty_Draw(CProperty_BASE* record, int& recalcCount);
    int ChangeChartProperty_Event(CProperty_BASE* record);
    int ChangeChartProperty_XLayer(CProperty_BASE* record);
    int ChangeChartProperty_Base(CProperty_BASE* record);
    // The mouse settings of the event part alone (change 12).
    void ChangeChartProperty_EventMouse(CProperty_BASE& record);
    // The base lines of the drawing part: a notice line whose slot is outside the 24 slots
    // or whose name does not fit a slot's name is skipped.
    void ChangeChartProperty_BaseLines(const CProperty_BASE& record);
    void GetChartProperty_Frame(CProperty_BASE* record);
    void GetChartProperty_Draw(CProperty_BASE* record);
    void GetChartProperty_Event(CProperty_BASE* record);
    void GetChartProperty_XLayer(CProperty_BASE* record);
    void GetChartProperty_Base(CProperty_BASE* record);

public:
    // ===== Y-layer and drawing-tool rebuild (BlockChainRebuild.cpp).
    // The stored drawing tools of the record's layers made again in their blocks (mode 7
    // only): the price layer's in the price block, the volume layer's in the volume block,
    // another layer's in the block of its first object's name. Always 1.
    int ChangeChartProperty_ANAL(CProperty_BASE* record, ENPropertyChgType mode);

private:
    // The record's Y layers applied to the blocks: with rebuildFlag 1 every block is made
    // again (one special-chart block in the special-chart mode) with its objects in their
    // order positions. 1 when a rebuilt object needs data of its own to be requested.
    int ChangeChartProperty_YLayer(CProperty_BASE* record, int& resizeCount, int& recalcCount, int toolFlag,
                                   int rebuildFlag, ENPropertyChgType mode);
    // The objects of a rebuilt layer placed in block by their order positions; the result
    // of the Y-layer step grows to 1 for an object that needs data of its own.
    void PlaceLayerObjects(CProperty_YLAYER& layer, int block, int placed, int& resizeCount, int& recalcCount,
                           int& result);
    // A layer's objects changed in place (no rebuild).
    void ChangeLayerObjects(CProperty_YLAYER& layer, int block, ENPropertyChgType mode, int& resizeCount);
    // A stored drawing tool made again in a block.
    void AddStoredTool(const CProperty_ANAL& tool, int block, bool orderLines);

public:

private:
    // The zoom step for a view size: 2 below 21 bars up to 240 from 12001.
    int Get1ZoomCountFromViewSize(int view) const;
    // The scroll position; -1 without a scroll bar.
    int HScrollPos() const;
    void SetView(int start, int end);
    // The off-screen surface, pane and tooltip of the window constructor.
    void CreateWindowParts();
    // The defaults both constructors set.
    void SetDefaults();
    // The parent window's client rectangle; empty without a widget.
    CRect ParentClientRect() const;

    // The live sheet's rows, file and write pacing (BlockChainRealExcel.cpp).
    struct RealSheet;
    std::shared_ptr<RealSheet> m_pRealSheet;
    // The live sheet's file written now or, within a second of the last write, once that
    // second is over; false when the write failed (the feed is stopped then).
    bool WriteRealSheet(bool now);
    // Stops the feed after a failed write: beep, "[Error]Real Excel Stop", closed.
    void StopRealSheet(const QString& reason);
    // The import wizard through the dialog factory: false when cancelled or incomplete;
    // else the user's choices, with the feed stopped for a kind that replaces the data.
    bool RunImportWizard(const QStringList& head, const QString& path, QString& separator, QString& name,
                         QString& close, QString& date, QString& time, int& newestFirst);
    // The item's sheet caption "<code name>-<interval><unit>".
    QString SheetCaption() const;
    // The live sheet's values of a data index, by its column keys.
    QList<double> RealSheetRow(int index) const;

    int m_bRealExcelTopDown = 1;
    int m_bExcelOpened = 0;
    QString m_strRealExcelItemName;
    int m_nRealExcelUpdateMode = 0;
    int m_nRealExcelRow = 0;
    QStringList m_arRealExcelKeys;
    QList<_excel_display_msg> m_arExcelDisplayMsg;
    CGlobalMemDC* m_pMemDC = nullptr;
    CRect m_rcBlockChain;
    HWND m_hParentWnd = 0;
    HWND m_hParentCtrl = 0;
    HWND m_hParentMger = 0;
    CBasicBlock* m_pBasicBlock = nullptr;
    QScrollBar* m_pHScroll = nullptr;
    int m_nShowAllStatus = -1;
    int m_nLastThumbPos = -1;
    int m_nPrevScrollMax = -1;
    int m_nSaveViewStart = -1;
    int m_nSaveViewEnd = -1;
    int m_nSaveScrollPos = -1;
    int m_nToolTipDataIndex = -1;
    CPoint m_ptLastMouse = CPoint(-1, -1);
    ENPacketPeriodType m_ePacketPeriodType = ENPacketPeriodType(4);
    int m_nReserved = 0;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QString m_strPathChtSys;
    std::unique_ptr<CTitleTipEx> m_pTitleTip;
    CPoint m_ptToolTip = CPoint(-1, -1);
    QString m_strToolTip;
    int m_bToolTipLinked = 0;
    int m_bShowToolTipDlg = 0;
    int m_nFastModeViewSize = 1000;
    // The picture the parent window shows.
    ChartWindowSurface m_WindowSurface;
    // The tick's partial redraw (BlockChainDrawing.cpp): whether the memory picture holds a
    // full redraw, and what the pane's picture outside the tick's part depended on then.
    bool DrawLastBarPart();
    // A tick whose drawing of `drawn` (the part, and the bands drawnBands) changed some
    // blocks' scales or marks: those blocks' bands drawn whole too, where they were not.
    bool DrawLastBarPartWithBands(QPainter* dib, const QRegion& drawn, const QRegion& drawnBands);
    // The pane drawn as its full redraw, clipped to `clip` (the picture's pixels), walking only
    // the bars that reach `part` where one is given.
    void DrawPaneWithin(QPainter* dib, const QRegion& clip, const QRegion* part);
    // The memory picture's pixels in `device` shown in the window.
    void ShowPicturePart(const QRegion& device);
    bool m_bLastBarPartReady = false;
    int m_nLastBarPartDraws = 0;
    int m_nLastBarBandDraws = 0;
    std::vector<double> m_LastBarPartKey;
    std::vector<int> m_LastBarPartStarts;
    // The key a tick finds before and after its drawing.
    std::vector<double> m_LastBarPartKeyNow;
    std::vector<int> m_LastBarPartStartsNow;
    // The bands of the blocks the last ticks drew whole (logical), which the next draw whole
    // with their part until that many ticks in a row left them as they were.
    QRegion m_LastBarBands;
    int m_nLastBarBandTicksLeft = 0;
    static constexpr int kLastBarBandTicks = 16;
};
