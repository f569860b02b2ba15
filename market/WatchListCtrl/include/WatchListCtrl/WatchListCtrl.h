#pragma once

#include "WatchListCtrl/WatchColumns.h"
#include "WatchListCtrl/WatchItem.h"
#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

#include <array>

class CInterestPage;
class IApplication;
class IFormFrame;
class IWatchDataLink;

// Message numbers of the watch list's window.
constexpr UINT WM_WATCH_RQ_DATA = WM_USER + 4;   // a TR response (wParam bytes, lParam length)
constexpr UINT WM_WATCH_REAL_DATA = WM_USER + 5; // a real-time record
constexpr UINT WM_WATCH_VIEW_ITEM = WM_USER + 55; // a double click: wParam points to the position text

// The watch list ("Extend.WatchListCtrl.1"): the script's list of codes as a live quote
// table split over one to three grid pages of RowCount rows. Editing commands ask the user,
// raise an event for the script and take effect when the script calls ItemChanged.
class KAVRA_EXPORT CWatchListCtrl : public QWidget, public CCtrlBindableBase, public IWindowProc {
public:
    static constexpr UINT_PTR kFlashTimer = 2;
    static constexpr UINT kFlashElapse = 100;

    // List commands (menu ids).
    enum {
        CmdInsert = 1001,
        CmdChange = 1002,
        CmdDelete = 1003,
        CmdInsertBlank = 1004,
        CmdMove = 1005,
        CmdSettingScreen = 1011,
        CmdSettingFavorites = 1012,
        CmdSettingMenubar = 1013,
        CmdSettingShortcut = 1014,
    };

    struct PendingCommand {
        int id = 0;
        int index = 0;
        int destination = 0;
        QString current;
        QString code;
    };

    CWatchListCtrl();
    ~CWatchListCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnParentSize(int dx, int dy) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    void OnThemeChanged() override;
    int getKeepValue(QString& out) override;
    int setKeepValue(const QString& text) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties
    virtual int getGridCount(QString& out);
    virtual int setGridCount(const QString& text);
    virtual int getRowCount(QString& out);
    virtual int setRowCount(const QString& text);
    virtual int getColumnInfos(QString& out);
    virtual int setColumnInfos(const QString& text);
    virtual int getIsDesignTime(QString& out);
    virtual int setIsDesignTime(const QString& text);
    virtual int getControlKeyPressed(QString& out);
    virtual int getOrderedInterestGroupList(QString& out);
    virtual int setOrderedInterestGroupList(const QString& text);

    // ---- methods
    int fnSetItems(void* args, const QString& format, void*& result);
    int fnItemChanged(void* args, const QString& format, void*& result);
    int fnFitWindow(void* args, const QString& format, void*& result);
    int fnBeginLoad(void* args, const QString& format, void*& result);
    int fnEndLoad(void* args, const QString& format, void*& result);

    // ---- the list (WatchListEditing.cpp)
    // Replaces the list by the first count pieces of the "|"-separated text.
    void SetItems(int count, const QString& items);
    // Applies the pending command to the list.
    void ApplyPendingCommand();
    void Distribute();
    void OnListCommand(int id, const QString& text, const CPoint& point);
    QString SearchCode(const CPoint& point);
    QString DisplayText(const QString& code, const QString& fallback);
    // Drag and drop of the page grids.
    void OnDragStart(CInterestPage* page, int col, int row);
    void OnDropRow(CInterestPage* page, int col, int row);
    void OnDragEnd(bool droppedNowhere);
    void MoveRow(CInterestPage* fromPage, int fromRow, CInterestPage* toPage, int toRow);
    void DeleteByDrag(CInterestPage* page, int row);

    // ---- quotes (WatchListQuotes.cpp)
    void RequestQuotes();
    void RequestQuote(const QString& code);
    void RegisterCode(const QString& code, bool isStock);
    void UnregisterCode(const QString& code, bool isStock);
    LRESULT OnRecvRQData(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecvRealData(WPARAM wParam, LPARAM lParam);
    void ParseSnapshot(const QByteArray& buffer, bool futures);
    void RefreshRow(CItem& item, bool flash, bool hint);
    void RefreshAll();
    void StartFlashTimer();
    void OnFlashTimer();

    // ---- layout (WatchListLayout.cpp)
    void LayoutPages();
    int FitFrame(bool parentSize);
    // The hosting frame's window (an IFormFrame among the parents), or null.
    QWidget* FindFrame() const;
    void RebuildColumns();

    // ---- state for tests and the pages
    CInterestPage* GetPage(int index) const { return m_pages[size_t(index)]; }
    int GetGridCount() const { return m_nGridCount; }
    int GetRowCountValue() const { return m_nRowCount; }
    const QStringList& GetCodes() const { return m_codes; }
    CItem* FindItem(const QString& code) const { return m_items.value(code); }
    const PendingCommand& GetPending() const { return m_pending; }
    bool IsDragging() const { return m_bDragging; }
    bool IsRequestPending() const { return m_bRequestPending; }
    int GetTimerState() const { return m_nTimerState; }
    int GetDesignTime() const { return m_nIsDesignTime; }
    const QList<CColumn>& GetCatalogue() const { return m_columns; }
    QColor SignColor(QChar sign) const;
    // The data window to use instead of a data hub (set before Create; the caller keeps it).
    void SetDataLink(IWatchDataLink* link) { m_pLink = link; }
    IWatchDataLink* GetDataLink() const { return m_pLink; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Begin(void* args, const QString& format, QVariantList& values);
    CItem* AddItem(const QString& code);
    // Takes the item out and unregisters its code when it occurs once in the grids.
    void DropItemIfSingle(const QString& code);
    void ClearList();
    void LoadSignColors();
    void UpdateDesignRect();
    void ResizeFrame(QWidget* frame, int width, int height);
    void SetResizeType(int type);
    int Confirm(const QString& text, const QString& title, UINT type);
    void FireListEvent(const QString& name, const QVariantList& args);
    QString Tr(const QString& text) const;

    std::array<CInterestPage*, 3> m_pages{};
    CInterestPage* m_pMenuPage = nullptr;
    CPoint m_ptMenu;
    int m_nGridCount = 1;
    int m_nRowCount = 15;
    bool m_bRequestPending = false;
    bool m_bFitting = false;
    bool m_bLoading = false;
    bool m_bCreating = false;
    bool m_bMoving = false;
    bool m_bDragging = false;
    CInterestPage* m_pDragPage = nullptr;
    std::array<CColorRes, 5> m_signColors;
    int m_nTimerState = -1;
    IApplication* m_pApplication = nullptr;
    QMap<QString, CItem*> m_items;
    QStringList m_codes;
    QList<CColumn> m_columns;
    double m_zoomX = 1.0;
    double m_zoomY = 1.0;
    CRect m_rcDesignForm;
    int m_nGridWidth[2] = {0, 0};
    PendingCommand m_pending;
    QString m_strNewFlags;
    QString m_strOldFlags;
    bool m_bCreated = false;
    bool m_bKorean = false;
    IWatchDataLink* m_pLink = nullptr;
    IWatchDataLink* m_pOwnLink = nullptr;
    int m_nIsDesignTime = 1;
};
