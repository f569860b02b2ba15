#pragma once

#include "CommonKit/RealRect.h"
#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QPainter;

// The vertical two-level menu of the screens ("Standard.MenuBarCtrl.1"): a column of
// top-level items, each followed by its children, which a click on the top-level item
// shows or hides (an accordion). A click on any item selects it and fires OnClick with
// the item's code and name. Items come from a ".cmb" file of the "Ini" folder (Data when
// the installation names none), one line "level=code<DEL>name" each in the ANSI code
// page, and from the script's InsertMenu.
//
// An item is the entry at the same index of the five lists m_arrRect, m_arrShow,
// m_arrLevel, m_arrName and m_arrCode; lists of different lengths count as no items.
class KAVRA_EXPORT CStdMenuBarCtrl : public CCtrlBase, public IWindowProc {
public:
    CStdMenuBarCtrl();
    ~CStdMenuBarCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void AfterLoad() override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    // Change the layout width (height) only: the window keeps its size.
    int setWidth(const QString& text) override;
    int setHeight(const QString& text) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- own operations
    void LoadData();
    int LoadCmbFile(const QString& path);
    void RemoveAll();
    // The item count, or -1 when the lists differ in length.
    int GetCountMenu() const;
    // Opens or closes the group of top-level item i.
    void SelectMenu(int i);
    // Lays the shown items out, 30 units high, in unzoomed client coordinates.
    void ResizeHeight();
    void RePaint(int relayout);
    void DrawArrow(QPainter* dc, const CRect& rect, COLORREF color);

    // Mouse handling (client coordinates of the window).
    void OnMouseMove(int x, int y);
    void OnMouseLeave();
    void OnLButtonDown(int x, int y);
    void OnLButtonUp();
    void OnPaint(QPainter* target, const CRect& client);

    int fnInsertMenu(void* args, const QString& format, void*& result);
    int getDataFile(QString& out);
    int setDataFile(const QString& text);

    QWidget* GetMenuWindow() const;

    int m_nSelected = -1;
    int m_nHover = -1;
    int m_nMargin = 3;
    int m_nPadTop = 5;
    int m_nPadBottom = 5;
    int m_nPadLeft = 8;
    int m_nPadRight = 8;
    CZoomRate m_Zoom{1.0};
    int m_bTracking = 0;
    int m_bPressed = 0;
    int m_bBusy = 0;
    int m_bLoaded = 0;
    QList<CRealRect> m_arrRect;
    QStringList m_arrShow;
    QStringList m_arrLevel;
    QStringList m_arrName;
    QStringList m_arrCode;

    CColorRes m_clrForeNormal;
    CColorRes m_clrForeOver;
    CColorRes m_clrForeDown;
    CColorRes m_clrForeSelect;
    CColorRes m_clrBackNormal;
    CColorRes m_clrBackOver;
    CColorRes m_clrBackDown;
    CColorRes m_clrBackSelect;
    CColorRes m_clrBoardNormal;
    CColorRes m_clrBoardOver;
    CColorRes m_clrBoardDown;
    CColorRes m_clrBoardSelect;
    CColorRes m_clrSubFore;
    CColorRes m_clrSubBack;
    CColorRes m_clrSubForeOver;
    CColorRes m_clrSubBackOver;

    QString m_strDataFile;

private:
    void DeleteWindow();
    void AppendItem(const QString& level, const QString& code, const QString& name);
    // The first item whose rectangle, zoomed by m_Zoom, holds the point; shownOnly skips
    // hidden ones. -1 when none.
    int HitItem(int x, int y, bool shownOnly) const;
    // The zoomed rectangle, cut to the control's size.
    CRealRect PaintRect(int i) const;
    // The text area of an item's inner rectangle, inside the padding.
    CRect TextArea(const CRealRect& inner) const;
    void DrawItemText(QPainter* dc, const CRealRect& inner, const QString& name, COLORREF color);

    QPointer<QWidget> m_pWindow;
};
