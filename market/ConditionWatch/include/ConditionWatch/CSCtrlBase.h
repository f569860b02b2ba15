#pragma once

#include "platform/Export.h"
#include "CommonKit/RealRect.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Window.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class CCSGrid;
class CDataBase;
class CDictionary;
class CSise;
class ConditionWatchManager;
class IFormCtrl;
class ITypeImpl;

// What the wrapper hands a list control it creates.
struct CCSCreateInfo {
    int controlType = 0; // typeControl: 0 condition, 1 signal
    int subType = 0;
    HWND wrapper = 0;
    // The wrapper as the script sees it: list events are fired on it.
    ITypeImpl* wrapperType = nullptr;
    IFormCtrl* form = nullptr;
    ConditionWatchManager* manager = nullptr;
};

// The list inside a condition watch control: a window holding one grid that shows the
// manager's items of one control type, kept current by the manager's events
// (WM_CONDITION_EVENT) and quote changes (WM_CONDITION_QUOTE). The base shows nothing;
// the condition list fills its rows, the signal list shows only its header.
class KAVRA_EXPORT CCSCtrlBase : public QWidget, public IWindowProc {
public:
    explicit CCSCtrlBase(const CCSCreateInfo& info);
    ~CCSCtrlBase() override;

    // ---- list operations, overridden by the lists
    virtual void RebuildRowIndex() {}
    // Makes the window a child of the wrapper window over `rect`; false when it cannot.
    virtual bool CreateCtrl(QWidget* wrapper, int id, const QRect& rect);
    virtual void SetupGrid() {}
    virtual void AfterCreate() {}
    virtual void ApplyColorsAndRefresh();
    virtual void AddRow(CDataBase* item, bool redraw) {}
    virtual void UpdateRow(CDataBase* item) {}
    virtual bool GetHighlightedRowDict(CDictionary& dict) { return false; }
    virtual int GetHighlightedRowCount() { return 0; }
    virtual int GetSelectedRowCount() { return 0; }
    virtual void Refresh() {}
    virtual void GetSelectedIDs(QStringList& ids) {}
    virtual void RemoveRows(const QStringList& ids) {}
    virtual void RemoveRow(const QString& id) {}
    virtual int FindRow(const QString& id) { return -1; }
    virtual void UpdateQuote(CSise* sise, int row) {}
    // The wrapper's property dictionary; no list takes one.
    virtual void SetPropertyDict(const QString& text) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetControlType() const { return m_nControlType; }
    CCSGrid* GetGrid() const { return m_pGrid; }
    // Null once the manager is gone (it goes with the main frame, possibly before the list).
    ConditionWatchManager* GetManager() const;

    const QString& GetSearchCode() const { return m_strSearchCode; }
    int GetSearchItemType() const { return m_nSearchItemType; }
    void SetSearchCode(const QString& code) { m_strSearchCode = code; }
    void SetSearchItemType(int type) { m_nSearchItemType = type; }

    // The text colour of a sign mark; invalid (the grid's text colour) for no mark.
    QColor SignColor(const QString& mark) const;
    // Fires a script event on the wrapper control, with the row when withRow.
    void FireWrapperEvent(const QString& name, int row, bool withRow);
    // Unchecks the header check box and redraws.
    void ClearHeaderCheck();
    // The grid follows the wrapper's zoom: its font is scaled by it.
    void SetZoomRate(const CZoomRate& zoom);
    CFontRes& Font() { return m_font; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Loads the five sign colours.
    void LoadSignColors();

    int m_nControlType = 0;
    int m_nSubType = 0;
    HWND m_hWrapper = 0;
    ITypeImpl* m_pWrapperType = nullptr;
    IFormCtrl* m_pForm = nullptr;
    QPointer<ConditionWatchManager> m_pManager;
    QString m_strSearchCode;
    int m_nSearchItemType = -1;
    // Code -> the rows showing items of that code.
    QHash<QString, QList<int>> m_mapRows;
    // Sign marks 1 and 2, 3, 4 and 5.
    CColorRes m_clrUp;
    CColorRes m_clrSame;
    CColorRes m_clrDown;
    CCSGrid* m_pGrid = nullptr;
    CFontRes m_font;

private:
    CWindowHandle m_windowHandle;
    HWND m_hWnd = 0;
};
