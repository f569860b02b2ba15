#pragma once

#include "QuoteBoard/BoardCellText.h"
#include "QuoteBoard/QuoteBoardGrid.h"
#include "QuoteBoard/StockData.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class IBoardDataLink;
class IFormCtrl;
class QMenu;

// Timers of the board window.
inline constexpr UINT_PTR kScrollBoardTimer = 30001;
inline constexpr UINT_PTR kFlashTimer = 30004;
// From the data window: a TR response and a real-time record (wParam the bytes, lParam
// their length; valid only during the call).
inline constexpr UINT WM_BOARD_DATA_RESPONSE = WM_USER + 4;
inline constexpr UINT WM_BOARD_DATA_REALTIME = WM_USER + 5;
// Sent to the wrapper on a double click: wParam the code text (a QString*), lParam 20.
inline constexpr UINT WM_BOARD_SELECT_CODE = 3300;

// The board window: the grid of one market segment, its records and their code index, the
// filter and pinned lists of "board.cfg", the requests that fill it and the real-time
// records that keep it live, and the flashes of changed cells.
class KAVRA_EXPORT CQuoteBoardBase : public QWidget, public IWindowProc {
public:
    enum RowStyle { stylePinned, styleNormal, styleUpdate };

    CQuoteBoardBase(int type, HWND wrapper, IFormCtrl* form, IBoardDataLink* link);
    ~CQuoteBoardBase() override;

    virtual void ForwardContextMenu(QMenu* menu, const QPoint& point);
    virtual bool CreateBoard(QWidget* parent, int id);
    virtual void InitBoard(int type, int subType);
    virtual void OnResponse(int isFutures, const QByteArray& bytes);
    virtual void OnRealTime(int isTrade, const QByteArray& bytes, int isFutures);
    virtual void OnBoardHook() {}

    HWND GetSafeHwnd() const { return m_hWnd; }
    CQuoteBoardGrid* GetGrid() { return &m_grid; }

    // ---- configuration file
    void LoadBoardConfig();
    void SavePinnedCodes();

    // ---- layouts and mouse
    void SetupStockLayout(int subType);
    void SetupDerivativesLayout();
    void ApplyColumnMask();
    void DistributeWidths();
    void SetColumnBackgrounds(bool on);
    void OnBoardClick(int col, long row);
    void OnBoardDblClick(int col, long row);
    void SetCurRow(int row);

    // ---- requests and records
    void SetBoardCode(int code) { m_nBoardCode = code; }
    void SetIndexCode(const QString& code) { m_strIndexCode = code; }
    void SetName(const QString& name) { m_strName = name; }
    void RequestBoard();
    void RequestBoardWithoutList();
    void RequestDerivatives();
    void RequestCodeList(const QString& text);
    int FindRecord(const QString& code) const;
    int FindCodeRow(const QString& code) const;
    void FillStockBoard();
    void FillDerivativesBoard();
    void RegisterRealTime(bool stockLayout);
    void DropRegistrations();

    // ---- rows and flashes
    void DrawStockRow(long row, ST_STOCKDATA& record, RowStyle style, const BoardRowFormat& format);
    void DrawDerivativesRow(long row, ST_STOCKDATA& record, RowStyle style);
    void ClearRow(long row);
    void FlashCell(int col, long row);
    void ExpireFlashes();
    // Milliseconds of a monotonic clock; tests put their own in.
    void SetTickSource(std::function<qint64()> ticks) { m_ticks = std::move(ticks); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- state (read by the wrapper and tests)
    int GetBoardType() const { return m_nBoardType; }
    bool IsStockLayout() const { return m_bStockLayout != 0; }
    bool IsScrollBoard() const { return m_bScrollBoard != 0; }
    bool IsIndexMode() const { return m_bIndexMode != 0; }
    bool IsListMode() const { return m_bListMode != 0; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    const QStringList& GetFilterList() const { return m_arrFilter; }
    const QStringList& GetPinnedList() const { return m_arrPinned; }
    const QString& GetColumnMask() const { return m_strColumnMask; }
    const std::vector<ST_STOCKDATA>& GetRecords() const { return m_arrRecords; }
    bool IsFlashing(int col, long row) const { return m_mapFlash.contains(FlashKey(col, row)); }
    bool IsFlashTimerRunning() const { return m_nFlashTimer != -1; }
    // How many times the board was filled after a complete load.
    int GetFillCount() const { return m_nFillCount; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CodeIndexEntry {
        QByteArray code;
        int record;
    };

    static qint64 FlashKey(int col, long row) { return qint64(row) * 65536 + col; }
    void CreateGrid();
    void ApplyGridColours(bool stockLayout);
    void ApplyHeadings(bool stockLayout);
    void ApplyBoardFont(bool stockLayout);
    void StartLoad(bool clearListMode);
    void SendStockList();
    void SendRequest(const char* trCode, const QByteArray& body, const QString& next = {});
    void FinishLoad(bool stockFill, bool restartScroll);
    void BuildCodeIndex();
    void RepaintNow();
    void RotateScrollBoard();
    int PinnedRowCount() const;
    bool IsPinned(const QString& code) const { return m_arrPinned.contains(code); }
    void RestoreBackground(int col, long row);
    void DrawBook(long row, const ST_STOCKDATA& record, int bidCol, int offerCol, const BoardRowFormat& format);
    void ApplyRowBackgrounds(long row, bool pinned);
    bool IsShadedColumn(int col) const;
    void SetCellText(int col, long row, const QString& text, int colorId);
    void SetCellColour(int col, long row, int colorId);
    void PaintHintsIfVisible();
    void FlashChanged(long row, ST_STOCKDATA& record);

    HWND m_hWnd = 0;
    HWND m_hWrapper = 0;
    IFormCtrl* m_pForm = nullptr;
    IBoardDataLink* m_pLink = nullptr;
    CQuoteBoardGrid m_grid;

    int m_nBoardType = 0;
    int m_bStockLayout = 1;
    int m_bScrollBoard = 0;
    int m_nScrollPos = 0;
    int m_nSelectedRow = -1;
    int m_bListMode = 0;
    int m_bIndexMode = 0;
    int m_nFlashTimer = -1;
    int m_nBoardCode = 0;
    QString m_strIndexCode;
    QString m_strName;

    std::vector<ST_STOCKDATA> m_arrRecords;
    std::vector<CodeIndexEntry> m_arrCodeIndex;
    QStringList m_arrFilter;
    QHash<QString, QString> m_mapFilter;
    QStringList m_arrPinned;
    QString m_strColumnMask;
    int m_nFontSetting = 0;
    int m_nRequested = 0;
    int m_nNextFilter = 0;
    QString m_strCodeList;
    int m_nFillCount = 0;

    QHash<qint64, qint64> m_mapFlash;
    std::function<qint64()> m_ticks;
};

// The board that SetControlType makes: the base with the property reload of the script.
class KAVRA_EXPORT CQuoteBoardCommon : public CQuoteBoardBase {
public:
    using CQuoteBoardBase::CQuoteBoardBase;
    // "CHANGE": read the file again, ask again and repaint; other texts do nothing.
    virtual void LoadProperty(const QString& text);
};
