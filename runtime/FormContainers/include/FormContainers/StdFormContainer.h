#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "FormContainers/LocalImpl.h"
#include "CommonKit/XmlNode.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Export.h"
#include "platform/Modules.h"
#include "platform/Window.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qnamespace.h>

#include <functional>
#include <memory>
#include <optional>

class CFormWnd;
class CXmlParser;
class ICompositeForm;
class QMimeData;
class QPainter;
struct CFormWindowState;

// Frees the form window's tooltip and wait-cursor state where their type is known.
struct KAVRA_EXPORT CFormWindowStateDeleter {
    void operator()(CFormWindowState* state) const;
};

// A screen at run time: the form window, the container of the screen's controls (its
// pane "self") and the holder of the screen's script. Other libraries see it only as
// IFormCtrl; its control part is FindControl(QString()).
//
// Made by CreateMainForm and freed only by DestroyMainForm (the design-time form derives
// from it and has its own pair). It owns its controls and its window; it does not own the
// application, the hosting dialog, the menu item or the parent form. The script engine
// comes from the application and goes back to it when the form goes.
//
// The form window is a child of the window given to Create. While the script engine runs
// (run mode) it is created hidden: the load event shows it.
class KAVRA_EXPORT CStdFormContainer : public CCtrlContainerBase, public IFormCtrl {
public:
    CStdFormContainer();
    ~CStdFormContainer() override;
    CStdFormContainer(const CStdFormContainer&) = delete;
    CStdFormContainer& operator=(const CStdFormContainer&) = delete;

    // The next id of a form window: 12000, 12001 and so on, process-wide.
    static int NextFormId();

    // ---- control part
    // Makes the form window as a child of `parent` with the id, and adds the pane
    // "self". 0 when the parent names no window of this process.
    int Create(HWND parent, IFormCtrl* parentForm, int id) override;
    // The form's script engine; the same for the interface and the control part.
    IScript* GetScript() override;
    // The members of "Standard.FormContainer.1": the container base's, then the form's
    // own properties, methods and events.
    void InitTypeLibrary() override;
    // The form's load event: "OnLoad" (link information in the argument is applied
    // first), every child's load event, then the form window takes the focus and shows
    // (or stays hidden while "Show" is off).
    void InvokeOnLoadEvent() override;
    // "OnLoadAfter", then every child of every pane.
    void InvokeOnLoadAfterEvent() override;
    int IsZooming() override;
    void SetZooming(int zooming) override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;
    // Kept values of the form: the "Version" element, the script's kept text and, when
    // the form keeps values, the element of every control of the tree at `depth`.
    int OnSaveKeepValue(QIODevice& file, int depth, int layout) override;
    using CCtrlContainerBase::OnSaveKeepValue;

    // ---- link information between screens and linked forms
    using CCtrlContainerBase::ApplyLinkInfo;
    using CCtrlContainerBase::BroadLinkInfo;
    using CCtrlContainerBase::OnLoadKeepValue;
    // "OnApplyLinkInfo" with the scope and the whole text, then the delivery to the
    // controls.
    void ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& text) override;
    // As the container base; a screen of its own then hands scopes of 3 and more with its
    // form group ("%d") to the application, which passes them to the other screens.
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& text) override;

    // ---- kept values
    // Applies a "formscr" element (in layout mode the "controls" element itself); 0 when
    // the script engine is not running.
    int OnLoadKeepValue(const CXmlNode& node, int layout) override;
    // "LastPos": the frame's rectangle as "left,top,width,height" in screen coordinates.
    int OnSaveKeepValue(const QString& property, QString& value, int layout) override;
    // The script methods "CallLoadKeepValue" and "CallSaveKeepValue".
    int fnCallLoadKeepValue(void* args, const QString& format, void*& result);
    int fnCallSaveKeepValue(void* args, const QString& format, void*& result);

    // The control of that name in the form (the form's own name included), or null.
    CCtrlBase* GetControlByName(const QString& name);
    // Handles a message to the form window: the global message (WM_FORM_GLOBAL_MESSAGE);
    // everything else goes to the default handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the form window: the background, then the windowless controls.
    virtual void OnPaint(QPainter* dc, const CRect& clip);
    // Destroys the form window (its handle first); the object stays usable. The
    // windows of the controls stay alive until the controls go.
    void DestroyFormWindow();
    // Takes a script engine for the form's language from the application and hands it
    // to the form and its controls; the script text becomes the engine's text for a new
    // script. Nothing happens without an application; without an engine the form has none.
    virtual void InitScript();
    // The bindings, the panes with their controls, then the script in a CDATA section. The
    // script text is trimmed at its end first (the form keeps the trimmed text).
    int SaveXMLChild(QIODevice& file, int depth) override;
    // The attributes of an XML element given as text: with index 0 those of the document
    // element, otherwise those of its first child whose "id" attribute is that number.
    // None for an empty text, a text that does not parse or no such element.
    std::optional<CXmlAttributes> GetArrtibuteFromString(const QString& text, int index);

    // ---- IFormCtrl
    int Open(HWND parent, const QString& path, int show) override;
    int OpenFromXML(HWND parent, const CXmlNode& form, int show) override;
    int SavePlainText(QIODevice& file) override;
    int SaveEncodedText(QIODevice& file) override;
    CCtrlBase* FindControl(const QString& name) override;
    int ControlFunction(const QString& object, const QString& method, QString* result, const char* format,
                        ...) override;
    QString GetScriptText() override;
    void SetScriptText(const QString& text) override;
    QString GetScriptLanguage() override;
    ISkinPainter* GetSkinPainter() override;
    COLORREF GetBackColor() override;
    HWND GetFormHwnd() override;
    int IsLoading() override;
    int PasteControls(const CXmlNode& controls) override;
    int IsPasting() override;
    int IsCut() override;
    void SetApplication(IApplication* application) override;
    IApplication* GetApplication() override;
    void SetFormDlg(IComDialog* dialog) override;
    IComDialog* GetFormDlg() override;
    void AddLogMessage(const QString& text, BYTE level) override;
    IControlGrapperWnd* GetControlGrapperWnd() override;
    void GoNextTab() override;
    void GoFirstTab() override;
    void GoLastTab() override;
    void AddToTabOrder(CCtrlBase* control) override;
    void RemoveFromTabOrder(CCtrlBase* control) override;
    void OnPrint(QPainter* dc, CPrintInfo* info) override;
    void OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(QPainter* dc, CPrintInfo* info) override;
    void OnEndPrinting(QPainter* dc, CPrintInfo* info) override;
    void SetTrCode(const QString& trCode) override;
    QString GetTrCode() override;
    void SetArgument(const QString& argument) override;
    void GetDataSource(QList<IDataSource*>* list) override;
    void CallOnLoad(int beforeKeepValues) override;
    void CallOnLoadAfter() override;
    void CallOnApplyLinkInfo(int scope, const QString& text) override;
    int CallOnOK() override;
    int CallOnCancel() override;
    QString CallOnUserEvent(int code, const QString& text) override;
    void AddTooltip(const QString& text, const RECT* rect, int id) override;
    void AddTooltip(HWND window, const QString& text) override;
    void SetMenuItem(IMenuItemData* item) override;
    IMenuItemData* GetMenuItem() override;
    double GetFontZoom() override;
    CZoomRate& GetZoomRate() override;
    void SetZoomRate(CZoomRate& zoom) override;
    void AdjustZoom(int& value, char axis) override;
    void AdjustZoom(CSize& size) override;
    void AdjustZoom(CRealRect& rect) override;
    void AdjustZoom(CRect& rect) override;
    void NormalizeZoom(int& value) override;
    void NormalizeZoom(CSize& size) override;
    void NormalizeZoom(CRealRect& rect) override;
    void NormalizeZoom(CRect& rect) override;
    void ThemeChanged() override;
    void SaveKeepValue() override;
    void QueryNotify(int starting) override;
    void ReSelectControl(CCtrlBase* control) override;
    int GetFormGroup() override;
    void SetFormGroup(int group) override;
    void SetKeepValue(const CXmlNode& keepValues) override;
    void SetVirtualScreen(int screen) override;
    int GetVirtualScreen() override;
    CRect GetFormRect() override;
    void SetFormRect(const RECT* rect) override;
    void SetFormDesignRect(const RECT* rect) override;
    e_ResizeType GetResizeType() override;
    void SetResizeType(e_ResizeType type) override;
    int GetShowStatusBar() override;
    void SetShowStatusBar(int show) override;
    void BroadLinkInfo(int scope, CCtrlBase* sender, QString& text) override;
    void ApplyLinkInfo(CCtrlBase* sender, int scope, QString& text) override;
    int GetBoldUse() override;
    void SetBoldUse(int use) override;
    CPoint& GetLastPos() override;
    void SetLastPos(CPoint& point) override;
    CRect& GetDesignFormRect() override;
    int IsExistMbyN() override;
    int SetResize(int width, int height) override;
    void IgnoreRBtnUp(int ignore) override;
    IFormCtrl* GetTopMostParent(IFormFrame** frame) override;
    IFormCtrl* GetTopParent() override;
    IFormCtrl* GetParentForm() override;
    int OpenKeepValue(HWND parent, const QString& path, int layout) override;
    void SetWaitCursor() override;
    void ReleaseWaitCursor() override;
    void ResetWaitCursor() override;
    void RedrawAll() override;
    void SetSizeType(int type) override;
    int GetSizeType() override;
    void ResetOriginRect() override;
    void SetIsTabScreen(int tabScreen) override;
    int GetIsTabScreen() override;
    QString GetFormArg() override;
    void SetFirstFocusCtrl(const QString& name) override;
    QString GetFirstFocusCtrl() override;
    void SetFocusCtrl(HWND window) override;
    HWND GetFocusCtrl() override;
    CCtrlBase* GetControlByPos(CPoint& point) override;
    QString GetFullPath() override;

    // ---- keyboard, focus, tab order and drop
    // The form's look at a message before the window it is for: Escape may close the form,
    // keys and characters go to "OnKeyDown" first and then to ProcessKeyDown, system keys
    // to "OnKeyDown" only, and every message to the container base (mouse input of the
    // windowless children). 1 when the message is consumed.
    int PreTranslateMessage(MSG* message) override;
    // PreTranslateMessage with the modifier keys of the input event the message was made
    // from; without one the keyboard's state now counts.
    int PreTranslateInput(MSG* message, Qt::KeyboardModifiers modifiers);
    // The form's keys: F1 asks for the help screen when the menu has one (else the key
    // goes on to the main window, whose F1 is the first virtual screen), the keypad's "*" and "/", Tab,
    // Shift+Tab, Down and Up walk the tab order unless the control they are in wants the
    // key; nothing while Ctrl is held. 1 when consumed.
    int ProcessKeyDown(MSG* message);
    // From the focused control to the next or previous tab stop; 1 when handled.
    int DoNextTab();
    int DoPrevTab();
    // The focus walkers: the next (previous) acceptable tab stop after (before) the tab
    // order `start`, wrapping round; 1 when one was found.
    int SetFocusNextEnable(int start);
    int SetFocusPrevEnable(int start);
    // One above the highest tab order of the stops: SetFocusPrevEnable from here reaches
    // the last stop.
    int PastLastTabOrder() const;
    // The first-focus control once, else the first tab stop (through the delayed focus).
    int SetFisrtTabStopByName();
    // The delayed focus (WM_FORM_DELAY_FOCUS): the window, or the remembered one, or the
    // first tab stop again for half a second.
    LRESULT OnDelaySetFocus(WPARAM window);
    // Escape-close (WM_FORM_ESCAPE): WM_CLOSE to the hosting dialog or frame when the
    // configuration asks for it and the form's close is not locked.
    LRESULT OnEscape();
    // The form window got or lost the keyboard focus.
    void OnSetFocus();
    void OnKillFocus();
    // A drop carrying "tag=value" is taken when some windowed control has that tag.
    DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    // "tag=value": every windowed control of that tag gets the value ("OnDragDrop") at the
    // point in its own coordinates. Always 1.
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;
    // The tab stops in tab order.
    const QList<CCtrlBase*>& GetTabOrderList() const { return m_arrTabOrder; }
    // The millisecond clock of the delayed focus (a steady clock unless a test sets one).
    using TickSource = std::function<quint64()>;
    void SetTickSource(TickSource ticks);
    // Script methods "SetFocusNextEnable" and "SetFocusPrevEnable" (nStart).
    int fnSetFocusNextEnable(void* args, const QString& format, void*& result);
    int fnSetFocusPrevEnable(void* args, const QString& format, void*& result);

    // ---- script methods, window behaviour and zoom
    // The form window changed its size: by the resize type the controls follow the new
    // size (resize type 3 keeps the form's width, 4 its height) and "OnSize" fires unless
    // the form is loading. A fixed-size form (5) ignores it altogether.
    void OnSize(UINT type, int width, int height);
    // WM_SETCURSOR: the wait cursor while the wait count is at least 1; answers 1 then.
    LRESULT OnSetCursor();

protected:
    // Every form registers the same members, given its control type, whether it takes drops
    // and the image folder; a form class derived from it registers its own for each form.
    const std::type_info* SharedTypeLibrary() const override { return &typeid(CStdFormContainer); }
    QString TypeLibraryVariant() const override;
    // Takes the engine from the form and its controls and hands it back to the
    // application that gave it.
    void ClearScript();
    // The global message: "OnGlobalMessage" first; unless the script handled it, every
    // windowed control whose tag is the addressed one gets the text (run mode only).
    LRESULT OnGlobalMessage(const QString& tag, const QString& text);

    // Accessors of the form's script properties.
    int getResizeType(QString& out);
    int setResizeType(const QString& text);
    int getScriptLanguage(QString& out);
    // Restarts the script in the language of the index (0 Python, 1 VBScript, 2 JScript);
    // the current index on a form that has an engine changes nothing.
    int setScriptLanguage(const QString& text);
    // The title as set in the designer, the translated one on a running screen.
    int getTitle(QString& out);
    int setTitle(const QString& text);
    int getApproveImage(QString& out);
    int setApproveImage(const QString& text);
    int getShowStatusBar(QString& out);
    int setShowStatusBar(const QString& text);
    int getUserMenu(QString& out);
    // Keeps the text and its non-empty ","-separated pieces as the user-menu items.
    int setUserMenu(const QString& text);
    int getScreenBlock(QString& out);
    int setScreenBlock(const QString& text);
    int getScreenVersion(QString& out);
    int setScreenVersion(const QString& text);
    int getFirstFocusCtrl(QString& out);
    int setFirstFocusCtrl(const QString& text);

    QString m_strScript;
    QString m_strFullPath;
    QString m_strScriptLanguage = QStringLiteral("Python");
    // 0 Python, 1 VBScript, 2 JScript (any number a script sets is kept).
    int m_nScriptLanguage = 0;
    // Queries running now (QueryNotify); the query events fire when it passes 1 and 0.
    int m_nQueryCount = 0;
    QString m_strTitle;
    QString m_strTitleScreen;
    QString m_strApproveImage;
    QString m_strUserMenu;
    QStringList m_arrUserMenu;
    QString m_strScreenVersion;
    int m_bLoading = 1;
    IApplication* m_pApplication = nullptr;
    IComDialog* m_pFormDlg = nullptr;
    QList<CCtrlBase*> m_arrTabOrder;
    QString m_strTrCode;
    QString m_strFormArg;
    IMenuItemData* m_pMenuItem = nullptr;
    CZoomRate m_ZoomRate;
    HWND m_hFocusCtrl = 0;
    int m_nFormGroup = 0;
    int m_nVirtualScreen = -1;
    int m_bBoldUse = 0;
    CPoint m_ptLastPos{-1, -1};
    int m_bIgnoreRBtnUp = 0;
    int m_bScreenBlock = 1;
    int m_nWaitCount = 0;
    IFormCtrl* m_pTopParent = nullptr;
    IFormCtrl* m_pParentForm = nullptr;
    int m_nSizeType = 0;
    e_ResizeType m_nResizeType = RESIZE_NOT_SPECIFIED;
    int m_bTabScreen = 0;
    int m_bCloseLock = 0;
    int m_bShowStatusBar = 1;
    QString m_strFirstFocusCtrl;

    // ---- printing, the custom print head and tail, and the report engine
    // Accessors of "PrintControl", "PrintOrientation" and "CustomHeadTail".
    int getPrintControl(QString& out);
    int setPrintControl(const QString& text);
    int getPrintOrientation(QString& out);
    int setPrintOrientation(const QString& text);
    int getCustomHeadTail(QString& out);
    int setCustomHeadTail(const QString& text);
    // "Print" ([bPreview]): the screen view prints in the mode it is in.
    int fnPrint(void* args, const QString& format, void*& result);
    // "PrintBasicReport" ([bPreview]): the view prints through the form's print steps.
    int fnPrintBasicReport(void* args, const QString& format, void*& result);
    // "PrintBasicReportEx" (strFuncName [,bPreview]): as "PrintBasicReport" with the
    // custom head and tail, measured first when the name is not empty.
    int fnPrintBasicReportEx(void* args, const QString& format, void*& result);
    // "PrintReport" (strForm, strData [, strType]) and "PrintReportServer" (strReport
    // [,strType, strIp, strPort]): reports of the outside report engine.
    int fnPrintReport(void* args, const QString& format, void*& result);
    int fnPrintReportServer(void* args, const QString& format, void*& result);
    // How a print method has the view print: as the view is set, through the form's print
    // steps, or through them with the custom head and tail named by its first argument.
    enum class PrintRoute { View, Form, FormWithReportInfo };
    // A print method: its arguments, then the hosting view's print command. The result is
    // false without a hosting frame with a view.
    int RunPrintMethod(void* args, const QString& format, void*& result, PrintRoute route);
    // The standard head (approval image, title, left and right texts) and foot (a line
    // and the bottom text) of a page; the print control is then told the room left.
    BOOL PrintHead(QPainter* dc, CPrintInfo* info);
    // The measuring pass of the custom head and tail, into a new CPrintExtents of the job.
    void GetExtraPrintInfo(QPainter* dc, CPrintInfo* info);
    // The custom head and tail that "OnGetPrtInfo" describes: drawn around the page's
    // content (`printing`), or measured into the job's CPrintExtents. FALSE without a
    // script engine.
    BOOL PrintCustomReportInfo(QPainter* dc, CPrintInfo* info, BOOL printing);
    // What the application script's "Application_OnGetPrtInfo" answers for the key and
    // page; empty without one.
    QString GetApplicationPrintText(const QString& key, int page);

    QString m_strPrintControl;
    // 0 the printer's own, 1 portrait, 2 landscape.
    int m_nPrintOrientation = 0;
    int m_bCustomHeadTail = 0;
    // Set by "PrintBasicReportEx": a job then starts with the measuring pass.
    QString m_strReportInfoName;
    // The report engine that server reports load once and keep until the form goes.
    struct CReportEngineModule {
        HMODULE hModule = nullptr;
        FARPROC pfnRequestRpt = nullptr;
        CReportEngineModule() = default;
        CReportEngineModule(const CReportEngineModule&) = delete;
        CReportEngineModule& operator=(const CReportEngineModule&) = delete;
        ~CReportEngineModule();
    };
    CReportEngineModule m_ReportEngine;


    // ---- script methods, window behaviour and zoom
    // Hands the registered methods of the form's subjects (these, kept values, the
    // environment store, printing, link information, the focus walkers) their callbacks;
    // their names, formats and texts stay those of the type's table.
    void BindScriptMethods();
    // Forms, dialogs and messages.
    int fnAlarm(void* args, const QString& format, void*& result);
    int fnSpotMsgBox(void* args, const QString& format, void*& result);
    int fnOpenForm(void* args, const QString& format, void*& result);
    int fnLoad(void* args, const QString& format, void*& result);
    // Fails at once under the close lock; ends the form dialog (1 or 2), else posts
    // WM_CLOSE to the hosting frame.
    int fnClose(void* args, const QString& format, void*& result);
    int fnCloseModeless(void* args, const QString& format, void*& result);
    int fnRunDialog(void* args, const QString& format, void*& result);
    int fnBroadMessage(void* args, const QString& format, void*& result);
    int fnSendToParent(void* args, const QString& format, void*& result);
    int fnSendMsgToCF(void* args, const QString& format, void*& result);
    int fnSendMsgToStatusBar(void* args, const QString& format, void*& result);
    int fnWaitTerminateApp(void* args, const QString& format, void*& result);
    // Window, focus and script context.
    int fnGetTrCode(void* args, const QString& format, void*& result);
    int fnGetFormArgument(void* args, const QString& format, void*& result);
    int fnGetFormHwnd(void* args, const QString& format, void*& result);
    int fnGetModule(void* args, const QString& format, void*& result);
    int fnGetParentModule(void* args, const QString& format, void*& result);
    int fnGetTopmostForm(void* args, const QString& format, void*& result);
    int fnGetProjectName(void* args, const QString& format, void*& result);
    int fnGetCursorPos(void* args, const QString& format, void*& result);
    int fnGetFocusControlName(void* args, const QString& format, void*& result);
    int fnLockDrawUpdate(void* args, const QString& format, void*& result);
    int fnLockFormClose(void* args, const QString& format, void*& result);
    int fnMoveTopMost(void* args, const QString& format, void*& result);
    int fnBringWindowToTop(void* args, const QString& format, void*& result);
    int fnSetWindowTitle(void* args, const QString& format, void*& result);
    // Zoom and size.
    int fnGetZoomX(void* args, const QString& format, void*& result);
    int fnGetZoomY(void* args, const QString& format, void*& result);
    int fnGetDPIRate(void* args, const QString& format, void*& result);
    int fnGetSizeType(void* args, const QString& format, void*& result);
    int fnGetSizeStatus(void* args, const QString& format, void*& result);
    int fnDisableZoom(void* args, const QString& format, void*& result);
    int fnSetResize(void* args, const QString& format, void*& result);
    // The frame that hosts the form (GetTopMostParent), or null.
    IFormFrame* HostingFrame();

    // ---- link information between screens and linked forms
    int fnBroadLinkInfo(void* args, const QString& format, void*& result);
    int fnCFApplyLinkInfo(void* args, const QString& format, void*& result);
    int fnCFDoCommand(void* args, const QString& format, void*& result);
    // The composite form among the form's parent controls (tag "compositeScr"), or null.
    ICompositeForm* CompositeAround();
    // Repaints the form window with its frame and every child after a batch of changes.
    void RedrawFormWindow();
    // The tooltip and the wait cursor of the form window, made when first needed.
    CFormWindowState& WindowState();

    int m_bDisableZoom = 0;
    std::unique_ptr<CFormWindowState, CFormWindowStateDeleter> m_pWindowState;

    // ---- linked forms and the form's context menu
public:
    // Command ids of the context menu: system linked screens from 200, the user's from
    // 400, the entry that edits the user's linked screens, and the user menu from 5000.
    enum { LinkedFormSystemBase = 200, LinkedFormUserBase = 400, LinkedFormConfigId = 600, UserMenuBase = 5000 };
    // envoption: the entry that opens the environment options on the favourites page.
    enum { AddToFavoriteId = 601 };
    // Refills the system linked screens from the ","-separated list (the default four
    // when it is empty); nothing in design mode.
    void MakeSystemLinkedForm(const QString& list);
    // Refills the user's linked screens: the screen's own links in the user form-link
    // table, else the shared "UserMyPage::MyPage" list; nothing unless the script runs.
    void MakeUserLinkedForm();
    const QStringList& GetSystemLinkedForms() const { return m_arrSystemLinkedForm; }
    const QStringList& GetUserLinkedForms() const { return m_arrUserLinkedForm; }
    // The form's entries (linked screens, user menu, the linked-screen settings), then
    // those of the controls under the screen point.
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    // The menu handlers: (command id, entry text, screen point).
    void OnUserMenu(int id, const QString& text, const CPoint& point);
    void fnCFLinkedForm(int id, const QString& text, const CPoint& point);
    void fnCFAddToFavorite(int id, const QString& text, const CPoint& point);
    void fnCFUserLinkedFormCfg(int id, const QString& text, const CPoint& point);
    void fnCFsystemLinkedFormCfg(int id, const QString& text, const CPoint& point);
    // A right-button release over the form: shows the context menu at the screen point
    // unless a control or the form ignores it there; 1 when the message is consumed.
    int OnRButtonUpMenu(const CPoint& screenPoint);

protected:
    QStringList m_arrSystemLinkedForm;
    QStringList m_arrUserLinkedForm;

    // ---- environment store: the script's own values, configuration groups and their
    // files, and copies to and from the configuration memory all screens share. The
    // methods fail without a log line when their arguments do not unpack.
    int fnGetValue(void* args, const QString& format, void*& result);
    int fnSetValue(void* args, const QString& format, void*& result);
    int fnGetConfig(void* args, const QString& format, void*& result);
    int fnSetConfig(void* args, const QString& format, void*& result);
    int fnRmConfig(void* args, const QString& format, void*& result);
    int fnLoadConfig(void* args, const QString& format, void*& result);
    int fnSaveConfig(void* args, const QString& format, void*& result);
    int fnNewMemory(void* args, const QString& format, void*& result);
    int fnCopyMemoryFromMain(void* args, const QString& format, void*& result);
    int fnCopyMemoryToMain(void* args, const QString& format, void*& result);
    int fnCopyNamespaceFromMain(void* args, const QString& format, void*& result);
    int fnCopyNamespaceToMain(void* args, const QString& format, void*& result);
    // The form's store; it starts with the main namespace "$ROOT".
    CLocalImpl m_LocalImpl;

private:
    friend class CFormWnd;
    // The form window was deleted from outside (with its parent window): the windows of
    // the controls are taken out of it first, so that only their controls free them.
    void OnWindowGone(CFormWnd* window);
    // Takes every control window that lies directly in `window` out of it, hidden.
    void DetachControlWindows(QWidget* window);
    // Loads the kept values of a screen (by its TR code) or of a stock-code picker form
    // (by its path) as the form opens.
    void OpenKeepValuesOfScreen();

    // ---- kept values
    // Writes the keep-value file at the path (with "LastPos" for a screen file) through
    // a temporary file; false when it could not be written.
    bool WriteKeepValueFile(const QString& path, bool withLastPos);
    // The node SetKeepValue handed over, copied into a document of its own so that it
    // outlives the caller's parser; the next OpenKeepValue applies and drops it.
    std::shared_ptr<CXmlParser> m_pKeepValueNode;
    CXmlNode m_keepValueSource;

    // The form window; it lives from Create to the form's end, after the controls in it.
    CFormWnd* m_pWnd = nullptr;

    // ---- keyboard, focus, tab order and drop
    // A tab stop that may take the focus: windowless, or its window and the windows up to
    // the form's are visible and enabled.
    bool IsAcceptableTabStop(CCtrlBase* control);
    // Posts the delayed focus to the stop's window and tells the stop the direction.
    void FocusTabStop(CCtrlBase* control, int direction);
    // Without tab stops: the focus on the first enabled and shown control window.
    void FocusFirstChildWindow();
    // The windowed controls of the tag, anywhere in the form.
    QList<CCtrlBase*> WindowedControlsOfTag(const QString& tag);
    // The first control of the form met walking up from the widget, not beyond `last`
    // (beyond the top-level window when null).
    CCtrlBase* ControlAbove(QWidget* widget, QWidget* last);
    // Posts Escape-close to the form once until it has run.
    void RequestEscapeClose();
    // The modifier keys of the input being pre-translated, else the keyboard's now.
    Qt::KeyboardModifiers KeyModifiers() const;
    quint64 Ticks() const;

    TickSource m_tickSource;
    // Start of the half second in which the first tab stop is focused again; 0 none.
    quint64 m_nDelayFocusStart = 0;
    std::optional<Qt::KeyboardModifiers> m_inputModifiers;
    bool m_bEscapePending = false;
};

// The exports of this library that make and free forms.
KAVRA_EXTERN_C IFormCtrl* CreateMainForm();
KAVRA_EXTERN_C void DestroyMainForm(IFormCtrl* form);
