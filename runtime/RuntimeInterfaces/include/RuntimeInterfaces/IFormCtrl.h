#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

class CCtrlBase;
class CPrintInfo;
class CRealRect;
class CXmlNode;
class CZoomRate;
class IApplication;
class IComDialog;
class IControlGrapperWnd;
class IDataSource;
class IFormFrame;
class IMenuItemData;
class IScript;
class ISkinPainter;
class QIODevice;
class QPainter;

// How a form follows the size of its window.
enum e_ResizeType : int {
    RESIZE_NOT_SPECIFIED = 0,
    RESIZE_ENLARGEMENT = 1,
    RESIZE_BIDIRECTIONAL = 2,
    RESIZE_HORIZONTAL = 3,
    RESIZE_VERTICAL = 4,
    RESIZE_FIXED = 5,
};

// A screen at run time (and the designer's form): the form window, the holder of the
// screen's controls and of its script. Other libraries see a form only through this
// interface; the order of the operations is shared by every implementation.
//
// Int results are 0 for failure or false and non-zero for success or true unless an
// operation says otherwise. A null text (QString()) stands for "no name".
class KAVRA_EXPORT IFormCtrl {
public:
    // Reads a form file and builds the form.
    virtual int Open(HWND parent, const QString& path, int show) = 0;
    virtual int OpenFromXML(HWND parent, const CXmlNode& form, int show) = 0;
    // The form as a complete UTF-16 XML file, or as its element without the file head.
    virtual int SavePlainText(QIODevice& file) = 0;
    virtual int SaveEncodedText(QIODevice& file) = 0;
    // With a null name the form's own control part (never null); otherwise the control of
    // that name in the form, else the one the hosting frame finds; null when none.
    virtual CCtrlBase* FindControl(const QString& name) = 0;
    // Calls a script method of a named control or object through the script engine; the
    // arguments follow the format letters as IScript::MakeArgs reads them ("s" a const
    // QString*, "i" an int ...). The method's text result goes to *result when given.
    // 0 without a running engine or before the form is created; otherwise 1, also when
    // the object or the method is unknown.
    virtual int ControlFunction(const QString& object, const QString& method, QString* result, const char* format,
                                ...) = 0;
    virtual IScript* GetScript() = 0;
    virtual QString GetScriptText() = 0;
    virtual void SetScriptText(const QString& text) = 0;
    virtual QString GetScriptLanguage() = 0;
    virtual ISkinPainter* GetSkinPainter() = 0;
    virtual COLORREF GetBackColor() = 0;
    // The form window; 0 before the form is created.
    virtual HWND GetFormHwnd() = 0;
    // Non-zero while the form reads its file and creates its controls.
    virtual int IsLoading() = 0;
    virtual int PasteControls(const CXmlNode& controls) = 0;
    virtual int IsPasting() = 0;
    virtual int IsCut() = 0;
    virtual void SetApplication(IApplication* application) = 0;
    virtual IApplication* GetApplication() = 0;
    virtual void SetFormDlg(IComDialog* dialog) = 0;
    virtual IComDialog* GetFormDlg() = 0;
    // Shows a text in the status line of the hosting frame or dialog.
    virtual void AddLogMessage(const QString& text, BYTE level) = 0;
    // The designer's selection-handle window; null at run time.
    virtual IControlGrapperWnd* GetControlGrapperWnd() = 0;
    virtual void GoNextTab() = 0;
    virtual void GoFirstTab() = 0;
    virtual void GoLastTab() = 0;
    virtual void AddToTabOrder(CCtrlBase* control) = 0;
    virtual void RemoveFromTabOrder(CCtrlBase* control) = 0;
    virtual void OnPrint(QPainter* dc, CPrintInfo* info) = 0;
    virtual void OnPreparePrinting(CPrintInfo* info) = 0;
    virtual void OnBeginPrinting(QPainter* dc, CPrintInfo* info) = 0;
    virtual void OnEndPrinting(QPainter* dc, CPrintInfo* info) = 0;
    virtual void SetTrCode(const QString& trCode) = 0;
    // The TR code; an empty one is replaced by "0000".
    virtual QString GetTrCode() = 0;
    virtual void SetArgument(const QString& argument) = 0;
    // Empties the list, then appends every data source among the form's controls.
    virtual void GetDataSource(QList<IDataSource*>* list) = 0;
    // 1 fires "OnLoadBefore", 0 "OnLoad".
    virtual void CallOnLoad(int beforeKeepValues) = 0;
    virtual void CallOnLoadAfter() = 0;
    virtual void CallOnApplyLinkInfo(int scope, const QString& text) = 0;
    virtual int CallOnOK() = 0;
    virtual int CallOnCancel() = 0;
    virtual QString CallOnUserEvent(int code, const QString& text) = 0;
    // The tooltip of a rectangle of the form window (a windowless control), or of a window.
    virtual void AddTooltip(const QString& text, const RECT* rect, int id) = 0;
    virtual void AddTooltip(HWND window, const QString& text) = 0;
    virtual void SetMenuItem(IMenuItemData* item) = 0;
    virtual IMenuItemData* GetMenuItem() = 0;
    // The smaller zoom factor times 100.
    virtual double GetFontZoom() = 0;
    virtual CZoomRate& GetZoomRate() = 0;
    virtual void SetZoomRate(CZoomRate& zoom) = 0;
    // Scales in place: axis 'x', 'y', 'm' (the larger factor) or any other (the smaller).
    virtual void AdjustZoom(int& value, char axis) = 0;
    virtual void AdjustZoom(CSize& size) = 0;
    // Also by the display scale factor.
    virtual void AdjustZoom(CRealRect& rect) = 0;
    virtual void AdjustZoom(CRect& rect) = 0;
    virtual void NormalizeZoom(int& value) = 0;
    virtual void NormalizeZoom(CSize& size) = 0;
    virtual void NormalizeZoom(CRealRect& rect) = 0;
    virtual void NormalizeZoom(CRect& rect) = 0;
    virtual int IsZooming() = 0;
    virtual void SetZooming(int zooming) = 0;
    virtual void ThemeChanged() = 0;
    virtual void SaveKeepValue() = 0;
    // 1 when a query starts, 0 when it ended.
    virtual void QueryNotify(int starting) = 0;
    virtual void ReSelectControl(CCtrlBase* control) = 0;
    virtual int GetFormGroup() = 0;
    virtual void SetFormGroup(int group) = 0;
    virtual void SetKeepValue(const CXmlNode& keepValues) = 0;
    virtual void SetVirtualScreen(int screen) = 0;
    virtual int GetVirtualScreen() = 0;
    // The form's current rectangle (a copy).
    virtual CRect GetFormRect() = 0;
    virtual void SetFormRect(const RECT* rect) = 0;
    virtual void SetFormDesignRect(const RECT* rect) = 0;
    virtual e_ResizeType GetResizeType() = 0;
    virtual void SetResizeType(e_ResizeType type) = 0;
    virtual int GetShowStatusBar() = 0;
    virtual void SetShowStatusBar(int show) = 0;
    virtual void BroadLinkInfo(int scope, CCtrlBase* sender, QString& text) = 0;
    virtual void ApplyLinkInfo(CCtrlBase* sender, int scope, QString& text) = 0;
    virtual int GetBoldUse() = 0;
    virtual void SetBoldUse(int use) = 0;
    virtual CPoint& GetLastPos() = 0;
    virtual void SetLastPos(CPoint& point) = 0;
    virtual CRect& GetDesignFormRect() = 0;
    virtual int IsExistMbyN() = 0;
    virtual int SetResize(int width, int height) = 0;
    virtual void IgnoreRBtnUp(int ignore) = 0;
    // The form of the hosting frame, and the frame when `frame` is given; may be null.
    virtual IFormCtrl* GetTopMostParent(IFormFrame** frame) = 0;
    // The outermost form of the chain of parent forms.
    virtual IFormCtrl* GetTopParent() = 0;
    virtual IFormCtrl* GetParentForm() = 0;
    virtual int OpenKeepValue(HWND parent, const QString& path, int layout) = 0;
    virtual int OnSaveKeepValue(QIODevice& file, int depth, int layout) = 0;
    virtual void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                const QString& value, int all) = 0;
    virtual void SetWaitCursor() = 0;
    virtual void ReleaseWaitCursor() = 0;
    virtual void ResetWaitCursor() = 0;
    virtual void RedrawAll() = 0;
    virtual void SetSizeType(int type) = 0;
    virtual int GetSizeType() = 0;
    virtual void ResetOriginRect() = 0;
    virtual void SetIsTabScreen(int tabScreen) = 0;
    virtual int GetIsTabScreen() = 0;
    virtual QString GetFormArg() = 0;
    virtual void SetFirstFocusCtrl(const QString& name) = 0;
    virtual QString GetFirstFocusCtrl() = 0;
    virtual void SetFocusCtrl(HWND window) = 0;
    virtual HWND GetFocusCtrl() = 0;
    // The control under a point in the form window's client coordinates, or null.
    virtual CCtrlBase* GetControlByPos(CPoint& point) = 0;
    virtual QString GetFullPath() = 0;

protected:
    ~IFormCtrl() = default;
};

// The exports of a form library:
//   KAVRA_EXTERN_C IFormCtrl* CreateMainForm();        (design library: CreateDesignForm)
//   KAVRA_EXTERN_C void DestroyMainForm(IFormCtrl*);   (design library: DestroyDesignForm)
using PFN_CreateForm = IFormCtrl* (*)();
using PFN_DestroyForm = void (*)(IFormCtrl* form);
