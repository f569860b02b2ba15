#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "GridKit/UGCtrl.h"
#include "platform/Export.h"
#include "platform/Window.h"

// The grid as a form control: the grid kit's CUGCtrl (the window, first) joined with the
// bindable control base, with the grid's text settings as control properties and its
// clicks as script events ("OnBodyLButtonDown" and "OnBodyLButtonUp" with column and row).
// Controls that show a grid derive from it and override the grid's and the control's
// operations; window messages to the grid's handle (WM_TIMER ...) reach WindowProc.
class KAVRA_EXPORT CUGridCtrl : public CUGCtrl, public CCtrlBindableBase, public IWindowProc {
public:
    CUGridCtrl();
    ~CUGridCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    // Creates the grid window in the holding window at the control's rectangle
    // (WS_CHILD | WS_VISIBLE | WS_BORDER) with the control id.
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int setBackColor(const QString& text) override;
    int setForeColor(const QString& text) override;
    void OnThemeChanged() override;
    // The grid's font follows the zoomed font.
    void OnParentZoom(CZoomRate& zoom) override;
    int CanHasDesignFocus() override { return 1; }
    int NeedUpDownKey() override { return 1; }
    int NeedTabKey() override { return 0; }

    // WM_TIMER goes to OnTimer; WM_ERASEBKGND erases nothing.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A timer set on the grid's handle (SetTimer(GetHwnd(), id, ...)) ticked.
    virtual void OnTimer(UINT_PTR id);

    // ---- grid notifications turned into script events
    void OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed) override;

    // ---- property getters (the setters are the grid's)
    int getAllowSort(QString& out);
    int getUseLiveUpdatesColor(QString& out);
    int getFullRowSelect(QString& out);
    int getHeadRows(QString& out);
    int getScrollBar(QString& out);
    int getRows(QString& out);
    int getCols(QString& out);
    int getTailRows(QString& out);
    int getUseColsInitRMenu(QString& out);
    int getDblClickEditEnable(QString& out);
    int getUseDragAndDrop(QString& out);
    int getUseOddColor(QString& out);
    int getCheckBoxColumn(QString& out);
};
