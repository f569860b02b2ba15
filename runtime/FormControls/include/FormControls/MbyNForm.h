#pragma once

#include "FormControls/CtrlBase.h"
#include "FormControls/MbyNCells.h"
#include "platform/Export.h"

#include <QPointer>

class QWidget;

// The M-by-N form ("Standard.MbyNForm.1"): one screen repeated in a grid of RowCount x
// ColCount cells of one size, separated and surrounded by a gap. The user selects a cell
// by clicking it (a frame marks it); scripts and link information reach the selected cell
// or a cell by row and column. The grid sizes its owner form to fit.
class KAVRA_EXPORT CMbyNForm : public CCtrlBase, public IWindowProc {
public:
    CMbyNForm();
    ~CMbyNForm() override;

    using CCtrlBase::ApplyLinkInfo;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value) override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;
    void InvokeOnLoadEvent() override;
    void InvokeOnLoadAfterEvent() override;
    int IsIgnoreRMenu(const CPoint* point) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    int ReDraw() override;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(const QString& property, QString& value, int arg) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the grid's own accessors, in their fixed order
    virtual int getRowCount(QString& out);
    virtual int setRowCount(const QString& text);
    virtual int getColCount(QString& out);
    virtual int setColCount(const QString& text);
    virtual int getFileName(QString& out);
    virtual int setFileName(const QString& text);
    virtual int getGapWidth(QString& out);
    virtual int setGapWidth(const QString& text);

    int fnSendArg(void* args, const QString& format, void*& result);

    // The most rows and columns a grid takes (Memory "MbyN::MaxRowCol", default 20).
    static int MaxRowCol();
    // True when the count is one the grid accepts; a larger one is logged.
    static bool AcceptCount(int count, const char* what);

    // The selected cell's form, cell 0's until a cell is clicked.
    IFormCtrl* GetSelectedForm();
    // A click at a point of the control's client area selects the cell under it.
    void SelectAt(CPoint point);
    // Fits the grid to RowCount x ColCount cells of the cell size and relays it out.
    void ResetMbyN();
    void ResizeMbyN(CRect rect);
    void ResizeParent();
    QWidget* Window() const { return m_pWindow.data(); }
    CCellManager* CellManager() const { return m_pCellManager; } // test seam
    // Paints the background and, with more than one cell, the selection frame.
    void PaintGrid(class QPainter* painter);

    QString m_strFileName;
    int m_nRowCount = 1;
    int m_nColCount = 1;
    int m_bResetting = 0;
    CRect m_rcCell;
    CCellManager* m_pCellManager = nullptr;
    IFormCtrl* m_pSelectedForm = nullptr;
    int m_nGapWidth = 2;
    CColorRes m_clrBack;
    CColorRes m_clrSelect;

protected:
    IFormCtrl* CreateSubForm(const QString& screen);
    int DestorySubForm(IFormCtrl* form);
    LRESULT OnCreateCellWnd(int index);
    LRESULT OnDestoryCellWnd(int index);

private:
    void DeleteWindow();
    QString CellKeepFile(int index);

    QPointer<QWidget> m_pWindow;
};
