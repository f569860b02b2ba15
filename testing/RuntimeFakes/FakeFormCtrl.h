/*
 * Lets controls run against an IFormCtrl whose state is all in public fields. A test fills the
 * answer fields before it exercises a control, the control reads them through the getters, and the
 * test then looks at the lists and counters that the control's calls have changed. Many setters
 * write the very field that a getter answers from, so a control can overwrite a prepared answer.
 * The objects pointed to from here are not deleted by the form.
 */
#pragma once

#include "CommonKit/RealRect.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QHash>
#include <QList>
#include <QString>

// A form without a window or a file: its answers are plain fields that a test sets, and
// the calls the controls make on it are recorded.
class FakeFormCtrl : public IFormCtrl {
public:
    // A publication of link information through the form.
    struct LinkBroadcast {
        int scope = 0;
        CCtrlBase* sender = nullptr;
        QString text;
    };

    // One entry type serves both AddTooltip overloads: the one with a rectangle fills rect and id
    // and leaves window 0, while the one with a window leaves rect at its default and id 0.
    struct Tooltip {
        QString text;
        CRect rect;
        int id = 0;
        HWND window = 0;
    };

    FakeFormCtrl() = default;
    virtual ~FakeFormCtrl() = default;

    // ---- what the form answers
    IScript* script = nullptr;
    IApplication* application = nullptr;
    ISkinPainter* skinPainter = nullptr;
    IComDialog* formDlg = nullptr;
    IMenuItemData* menuItem = nullptr;
    HWND formHwnd = 0;
    int loading = 0;
    COLORREF backColor = 0;
    // The form's own control part (FindControl with a null name) and its controls by name.
    CCtrlBase* self = nullptr;
    // Plain pointers that nothing here removes: take a control out before deleting it, or
    // FindControl hands back a dangling pointer.
    QHash<QString, CCtrlBase*> controls;
    CZoomRate zoom;
    // The display scale factor that AdjustZoom(CRealRect&) applies.
    double dpi = 1.0;
    QString userEventAnswer;
    int okAnswer = 1;
    int cancelAnswer = 1;
    // GetTrCode writes "0000" into this field when it finds it empty, so a test for an unset code
    // must look at the field before any such read.
    QString trCode;
    QString argument;
    QString fullPath;
    CRect formRect;
    CRect designRect;
    // Null makes GetTopMostParent answer with this form. It is not derived from parentForm, so a
    // test that nests forms sets both.
    IFormCtrl* topMostParent = nullptr;
    IFormFrame* frame = nullptr;
    IFormCtrl* parentForm = nullptr;
    // The designer's selection-handle window; null for a run-time form.
    IControlGrapperWnd* grapper = nullptr;

    // ---- what the controls did
    QList<Tooltip> tooltips;
    QList<CCtrlBase*> tabOrder;
    QList<int> userEventCodes;
    int redrawAllCount = 0;
    int nextTabCount = 0;
    QList<LinkBroadcast> linkBroadcasts;
    // A nesting depth and not a flag: SetWaitCursor adds one, ReleaseWaitCursor takes one off and
    // ResetWaitCursor goes straight to 0. Two sets and one release leave 1, and a release without
    // a set gives -1, so unbalanced calls show up.
    int waitCursor = 0;

    // Remembers the path for GetFullPath and reports success without reading anything, so controls
    // has to be filled by hand.
    int Open(HWND, const QString& path, int) override { fullPath = path; return 1; }
    int OpenFromXML(HWND, const CXmlNode&, int) override { return 1; }
    int SavePlainText(QIODevice&) override { return 1; }
    int SaveEncodedText(QIODevice&) override { return 1; }
    CCtrlBase* FindControl(const QString& name) override;
    int ControlFunction(const QString&, const QString&, QString*, const char*, ...) override { return 0; }
    IScript* GetScript() override { return script; }
    QString GetScriptText() override { return scriptText; }
    // The text stays apart from the script object: nothing is passed on to the IScript that
    // GetScript returns.
    void SetScriptText(const QString& text) override { scriptText = text; }
    QString GetScriptLanguage() override { return QStringLiteral("Python"); }
    ISkinPainter* GetSkinPainter() override { return skinPainter; }
    COLORREF GetBackColor() override { return backColor; }
    HWND GetFormHwnd() override { return formHwnd; }
    int IsLoading() override { return loading; }
    int PasteControls(const CXmlNode&) override { return 0; }
    int IsPasting() override { return 0; }
    int IsCut() override { return 0; }
    void SetApplication(IApplication* app) override { application = app; }
    IApplication* GetApplication() override { return application; }
    void SetFormDlg(IComDialog* dialog) override { formDlg = dialog; }
    IComDialog* GetFormDlg() override { return formDlg; }
    void AddLogMessage(const QString& text, BYTE) override { logMessages.append(text); }
    IControlGrapperWnd* GetControlGrapperWnd() override { return grapper; }
    void GoNextTab() override { ++nextTabCount; }
    void GoFirstTab() override {}
    void GoLastTab() override {}
    void AddToTabOrder(CCtrlBase* control) override { tabOrder.append(control); }
    // AddToTabOrder appends without looking for duplicates, while this takes out every entry of
    // the control, so one removal undoes two adds.
    void RemoveFromTabOrder(CCtrlBase* control) override { tabOrder.removeAll(control); }
    void OnPrint(QPainter*, CPrintInfo*) override {}
    void OnPreparePrinting(CPrintInfo*) override {}
    void OnBeginPrinting(QPainter*, CPrintInfo*) override {}
    void OnEndPrinting(QPainter*, CPrintInfo*) override {}
    void SetTrCode(const QString& code) override { trCode = code; }
    QString GetTrCode() override;
    void SetArgument(const QString& arg) override { argument = arg; }
    void GetDataSource(QList<IDataSource*>* list) override;
    void CallOnLoad(int) override {}
    void CallOnLoadAfter() override {}
    void CallOnApplyLinkInfo(int, const QString&) override {}
    int CallOnOK() override { return okAnswer; }
    int CallOnCancel() override { return cancelAnswer; }
    QString CallOnUserEvent(int code, const QString&) override;
    void AddTooltip(const QString& text, const RECT* rect, int id) override;
    void AddTooltip(HWND window, const QString& text) override;
    void SetMenuItem(IMenuItemData* item) override { menuItem = item; }
    IMenuItemData* GetMenuItem() override { return menuItem; }
    double GetFontZoom() override { return zoom.GetFontZoom(); }
    // Hands out the zoom itself, so a caller can change it without SetZoomRate and the next
    // AdjustZoom works with the new rate.
    CZoomRate& GetZoomRate() override { return zoom; }
    void SetZoomRate(CZoomRate& z) override { zoom = z; }
    void AdjustZoom(int& value, char axis) override;
    void AdjustZoom(CSize& size) override;
    void AdjustZoom(CRealRect& rect) override;
    void AdjustZoom(CRect& rect) override;
    void NormalizeZoom(int& value) override;
    void NormalizeZoom(CSize& size) override;
    void NormalizeZoom(CRealRect& rect) override;
    void NormalizeZoom(CRect& rect) override;
    int IsZooming() override { return zooming; }
    void SetZooming(int on) override { zooming = on; }
    void ThemeChanged() override {}
    void SaveKeepValue() override {}
    void QueryNotify(int starting) override { queryNotifies.append(starting); }
    void ReSelectControl(CCtrlBase*) override {}
    int GetFormGroup() override { return formGroup; }
    void SetFormGroup(int group) override { formGroup = group; }
    void SetKeepValue(const CXmlNode&) override {}
    void SetVirtualScreen(int screen) override { virtualScreen = screen; }
    int GetVirtualScreen() override { return virtualScreen; }
    CRect GetFormRect() override { return formRect; }
    void SetFormRect(const RECT* rect) override { formRect = CRect(rect); }
    void SetFormDesignRect(const RECT* rect) override { designRect = CRect(rect); }
    e_ResizeType GetResizeType() override { return resizeType; }
    void SetResizeType(e_ResizeType type) override { resizeType = type; }
    int GetShowStatusBar() override { return 0; }
    void SetShowStatusBar(int) override {}
    void BroadLinkInfo(int scope, CCtrlBase* sender, QString& text) override
    {
        // The text is stored by value, so later changes to the sender's string do not show in the
        // record. The string is not written to, although it comes by reference.
        linkBroadcasts.append({scope, sender, text});
    }
    void ApplyLinkInfo(CCtrlBase*, int, QString&) override {}
    int GetBoldUse() override { return 0; }
    void SetBoldUse(int) override {}
    // A write through this reference has the effect of SetLastPos; GetDesignFormRect exposes
    // designRect in the same way.
    CPoint& GetLastPos() override { return lastPos; }
    void SetLastPos(CPoint& point) override { lastPos = point; }
    CRect& GetDesignFormRect() override { return designRect; }
    int IsExistMbyN() override { return 0; }
    int SetResize(int, int) override { return 0; }
    void IgnoreRBtnUp(int) override {}
    IFormCtrl* GetTopMostParent(IFormFrame** outFrame) override;
    // Climbs the parentForm links until a form has no parent, so the links must not form a loop.
    // With an inner form in a middle one in an outer one, the inner form answers with the outer
    // one.
    IFormCtrl* GetTopParent() override { return parentForm ? parentForm->GetTopParent() : this; }
    IFormCtrl* GetParentForm() override { return parentForm; }
    int OpenKeepValue(HWND, const QString&, int) override { return 0; }
    int OnSaveKeepValue(QIODevice&, int, int) override { return 1; }
    void OnBroadMessage(CCtrlBase*, const QString&, const QString&, const QString&, int) override {}
    void SetWaitCursor() override { ++waitCursor; }
    void ReleaseWaitCursor() override { --waitCursor; }
    void ResetWaitCursor() override { waitCursor = 0; }
    void RedrawAll() override { ++redrawAllCount; }
    void SetSizeType(int type) override { sizeType = type; }
    int GetSizeType() override { return sizeType; }
    void ResetOriginRect() override {}
    void SetIsTabScreen(int on) override { tabScreen = on; }
    int GetIsTabScreen() override { return tabScreen; }
    QString GetFormArg() override { return argument; }
    // Keeps the name alone: no focus moves, and the name is not looked up in controls.
    void SetFirstFocusCtrl(const QString& name) override { firstFocus = name; }
    QString GetFirstFocusCtrl() override { return firstFocus; }
    void SetFocusCtrl(HWND window) override { focusCtrl = window; }
    HWND GetFocusCtrl() override { return focusCtrl; }
    CCtrlBase* GetControlByPos(CPoint&) override { return nullptr; }
    QString GetFullPath() override { return fullPath; }

    QString scriptText;
    QStringList logMessages;
    // The arguments of every QueryNotify call in order.
    QList<int> queryNotifies;
    int zooming = 0;
    int formGroup = 0;
    int virtualScreen = -1;
    e_ResizeType resizeType = RESIZE_NOT_SPECIFIED;
    // Starts at -1, -1 and not at the origin, so a position that was never set can be told from
    // one set to 0, 0.
    CPoint lastPos{-1, -1};
    int sizeType = 0;
    int tabScreen = 0;
    QString firstFocus;
    HWND focusCtrl = 0;
};
