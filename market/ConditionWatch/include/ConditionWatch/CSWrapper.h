#pragma once

#include "platform/Export.h"
#include "FormControls/CtrlBindableBase.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class CCSCtrlBase;
class ConditionWatchManager;
class QWidget;

// The condition watch control of the screens ("Extend.ConditionWatch.1"): a thin window
// that holds one list of the process-wide condition watch manager's items. The screen's
// script chooses the list (SetControlType), narrows it to an item type and code, adds and
// changes condition items from dictionary texts, deletes the checked rows and starts or
// stops every condition.
class KAVRA_EXPORT CCSWrapper : public CCtrlBindableBase, public IWindowProc {
public:
    CCSWrapper();
    ~CCSWrapper() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnParentSize(int dx, int dy) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    void ReposWindow(const CRealRect& rect) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The manager the main program registered with the form's application; null when none.
    ConditionWatchManager* GetManager();
    // Makes the list of a control type (0 condition, 1 signal) over the whole window.
    bool SetControlType(int type, int subType);
    CCSCtrlBase* GetInnerCtrl() const { return m_pCtrl; }
    QWidget* GetWrapperWindow() const { return m_pWindow; }

    // ---- script methods
    int fnSetProperty(void* args, const QString& format, void*& result);
    int fnSetPropertyDict(void* args, const QString& format, void*& result);
    int fnGetPropertyDict(void* args, const QString& format, void*& result);
    int fnSetControlType(void* args, const QString& format, void*& result);
    int fnAddData(void* args, const QString& format, void*& result);
    int fnModifyData(void* args, const QString& format, void*& result);
    int fnDeleteSelectedRows(void* args, const QString& format, void*& result);
    int fnSetSearchItemType(void* args, const QString& format, void*& result);
    int fnSetSearchItemCode(void* args, const QString& format, void*& result);
    int fnSetSearchItem(void* args, const QString& format, void*& result);
    int fnRunAllData(void* args, const QString& format, void*& result);
    int fnGetHighlightedRowDict(void* args, const QString& format, void*& result);
    int fnGetSelectedRowCount(void* args, const QString& format, void*& result);
    int fnGetHighlightedRowCount(void* args, const QString& format, void*& result);

    // The text property of the control core.
    QString m_strText;
    CZoomRate m_zoom;
    int m_nBorder = 1;

private:
    // Destroys the inner list and takes it out of the manager's control lists, so the
    // manager never sends to a window that is gone.
    void DestroyInnerCtrl();
    void DeleteWindow();
    // False without a window, or (logged) when the arguments do not match the format.
    bool Begin(void* args, const QString& format, QVariantList& values);
    int SetIntResult(int value, void*& result);
    // AddData (add) and ModifyData.
    int EditData(void* args, bool add);
    // A count of the list: -1 with FALSE before a list is chosen.
    int CountResult(void* args, int (CCSCtrlBase::*count)(), void*& result);

    CCSCtrlBase* m_pCtrl = nullptr;
    QPointer<QWidget> m_pWindow;
};
