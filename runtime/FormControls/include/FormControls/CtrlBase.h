#pragma once

#include "CommonKit/DragSupport.h"
#include "CommonKit/RealRect.h"
#include "CommonKit/TypeImpl.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QMap>
#include <QString>
#include <QStringList>

class CContextMenu;
class CPrintInfo;
class CXmlNode;
class IBindable;
class IDataSource;
class IFormCtrl;
class ISkinPainter;
class QIODevice;
class QPainter;
class QWidget;

// How far a control's link information reaches (4 and more reach other forms through the
// application object).
enum _enum_LINKINFO_SCOPE : int {
    LINKINFO_SCOPE_NONE = 0,
    LINKINFO_SCOPE_FORM = 1,
    LINKINFO_SCOPE_COMPOSITEFORM = 2,
    LINKINFO_SCOPE_GROUP = 3,
};

// Whether a control publishes link information, receives it, or both.
enum : int {
    LINKIO_NONE = 0,
    LINKIO_SEND = 1,
    LINKIO_RECV = 2,
    LINKIO_BOTH = 3,
};

// The base of every control a form can hold, in this library and in every control
// library. It is not a window: a windowed control is a QWidget class that also derives
// from CCtrlBase (window class first) and gives its widget a handle with AttachWindow; a
// windowless control (flag CTL_TYPE_WINDOWLESS) derives from CCtrlBase alone and is
// painted by its container through OnDrawProc.
//
// The form container drives a control through the virtual operations below, in this
// order: the registry sets the tag; the form sets the form, parent control and window,
// script engine and control id, and loads the properties; Create makes the window, then
// AfterCreate; AfterLoad, FindBindables and the load events follow. The form deletes the
// control through the library that made it.
//
// Design mode: a script engine is attached and reports that it does not run; run mode:
// the engine reports that it runs.
class KAVRA_EXPORT CCtrlBase : public CTypeImpl, public IDragSupport {
public:
    CCtrlBase();
    ~CCtrlBase() override;

    // ---- IDragSupport: no drop effect, a drop counts as taken.
    DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(QWidget* window) override;
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;

    // ---- ITypeImpl operations the control base replaces
    // Stores the engine and registers the control with it under the control's name.
    void SetScript(IScript* script) override;
    void SetActiveXInfo(int persist, int windowLess, const QString& text) override;
    int PaneproperiesPages() override;
    // The dirty flag of the form's own type (0 without a form, or for the form itself).
    int IsDirty() override;
    void SetDirty(int dirty) override;
    // Renames the control and tells its parent control the old name.
    int setName(const QString& text) override;
    void InitTypeLibrary() override;

    // ---- operations the control base adds, in their fixed order
    virtual void CopyRtRectToPrintRect();

    // Common script properties: getters answer through ReturnInt, ReturnBool or ReturnStr.
    virtual int getRect(QString& out);
    virtual int getLeft(QString& out);
    virtual int setLeft(const QString& text);
    virtual int getTop(QString& out);
    virtual int setTop(const QString& text);
    virtual int getWidth(QString& out);
    virtual int setWidth(const QString& text);
    virtual int getHeight(QString& out);
    virtual int setHeight(const QString& text);
    virtual int getScreenLeft(QString& out);
    virtual int getScreenTop(QString& out);
    virtual int getEnable(QString& out);
    virtual int setEnable(const QString& text);
    virtual int getShow(QString& out);
    virtual int setShow(const QString& text);
    virtual int getTabStop(QString& out);
    virtual int setTabStop(const QString& text);
    virtual int getTabOrder(QString& out);
    virtual int setTabOrder(const QString& text);
    virtual int getTooltip(QString& out);
    virtual int setTooltip(const QString& text);
    virtual int getKeepValue(QString& out);
    virtual int setKeepValue(const QString& text);
    virtual int getIgnoreRMenu(QString& out);
    virtual int setIgnoreRMenu(const QString& text);
    virtual int getFont(QString& out);
    virtual int setFont(const QString& text);
    virtual int getForeColor(QString& out);
    virtual int setForeColor(const QString& text);
    virtual int getBackColor(QString& out);
    virtual int setBackColor(const QString& text);
    virtual int getBorderColor(QString& out);
    virtual int setBorderColor(const QString& text);
    virtual int getLeftControlName(QString& out);
    virtual int setLeftControlName(const QString& text);
    virtual int getRightControlName(QString& out);
    virtual int setRightControlName(const QString& text);
    virtual int getControlGap(QString& out);
    virtual int setControlGap(const QString& text);
    virtual int getVAnchor(QString& out);
    virtual int setVAnchor(const QString& text);
    virtual int getHAnchor(QString& out);
    virtual int setHAnchor(const QString& text);
    virtual int getDockingType(QString& out);
    virtual int setDockingType(const QString& text);
    virtual int getLinkInfoScope(QString& out);
    virtual int setLinkInfoScope(const QString& text);
    virtual int getLinkInfoKey(QString& out);
    virtual int setLinkInfoKey(const QString& text);
    virtual int getLinkIOType(QString& out);
    virtual int setLinkIOType(const QString& text);

    virtual int IsIgnoreRMenu(const CPoint* point);
    // Fires the script event "OnDragDrop" with the text and the point.
    virtual void CallDragDrop(const QString& text, CPoint& point);
    // Replaces the painter shared by all controls; returns the previous one.
    virtual ISkinPainter* SetSkinPainter(ISkinPainter* painter);
    virtual IBindable* GetBindable();
    virtual IDataSource* AsDataSource();
    // Containers search their children; a plain control has none.
    virtual CCtrlBase* GetControl(HWND window);
    virtual CCtrlBase* GetControl(const QString& name);
    virtual void SetRect(RECT* rect);
    virtual void SetDesignRect(RECT* rect);
    virtual void SetOriginRect(RECT* rect);
    virtual void SetLeftTop(int x, int y);
    virtual void SetLeftTop(CPoint point);
    virtual void SetParentControl(CCtrlBase* parent);
    virtual CCtrlBase* GetParentControl();
    // Containers list the tags and names of their children.
    virtual void GetControlList(QStringList& tags, QStringList& names);
    // Stores the holding window and, when the control has a window, re-parents it there.
    virtual void SetParentWindow(HWND parent);
    virtual HWND GetParentWindow();
    // The design rectangle.
    virtual void GetRect(RECT* rect);
    // The current rectangle, rounded.
    virtual void GetRectForHitTest(RECT* rect);
    // True when the control is enabled and shown and the point lies in its current
    // rectangle, edges included.
    virtual BOOL CtrlHitTest(CPoint& point);
    // Makes r the current rectangle and shows it there.
    virtual void ReposWindow(const CRealRect& rect);
    virtual HWND GetHwnd();
    // Each windowed control creates its window here; the base makes none.
    virtual int Create(HWND parent, IFormCtrl* form, int id);
    virtual void FindBindables();
    virtual void AfterLoad();
    // Windowless controls paint here when their container asks.
    virtual void OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor);
    virtual int OnMouseProc(MSG* message);
    virtual int OnKeyboardProc(MSG* message);
    // The tab order, or -1 when TabStop is off.
    virtual int GetTabOrder();
    virtual int ReDraw();
    virtual int Update();
    virtual void RegisterDnd();
    virtual void OnParentSize(int dx, int dy);
    virtual int CanHasDesignFocus();
    virtual void OnParentZoom(CZoomRate& zoom);
    // SW_HIDE always hides the window; SW_SHOWNORMAL shows it only while Show is on.
    virtual void ShowControl(int cmdShow);
    virtual int NeedUpDownKey();
    virtual int NeedTabKey();
    virtual void OnContextMenu(CContextMenu* menu, CPoint& point);
    virtual void GetGrapRect(RECT* rect);
    virtual void GetGrapRectForHitTest(RECT* rect);
    virtual CRect* GetOriginRect();
    virtual void SetGrapRect(RECT* rect);
    virtual void AdjustDocking(CRect& rect);
    virtual void GetDefaultSize(CSize& size);
    virtual void Print(QPainter* dc, CPrintInfo* info);
    virtual void PreparePrinting(CPrintInfo* info);
    virtual void BeginPrinting(QPainter* dc, CPrintInfo* info);
    virtual void EndPrinting(QPainter* dc, CPrintInfo* info);
    virtual void ClearOutput();
    // The real-time hook: redraws the control.
    virtual void LiveUpdates(int kind, const char* data, int length);
    virtual void RealTimeProc();
    virtual int RenameChildControl(CCtrlBase* child, const QString& oldName);
    virtual int SetTabNotify(int notify);
    virtual int IsReportCtrl();
    virtual int IsVariableHeightCtrl();
    virtual int GetIncreaseHeight(int pageHeight);
    virtual int ReportGetMaxPage(int pageHeight);
    virtual void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                             int textOnly);
    // Registers the tooltip with the form.
    virtual void AfterCreate();
    // Stores the form and zooms the font by the form's font zoom.
    virtual void SetFormCtrl(IFormCtrl* form);
    virtual IFormCtrl* GetFormCtrl();
    virtual void OnThemeChanged();
    virtual void CallGlobalMessage(const QString& message);
    virtual void AddKeepValue(const QString& property);
    virtual int OnLoadKeepValue(const CXmlNode& node, int arg);
    virtual int OnLoadKeepValue(const QString& property, const QString& value, int arg);
    virtual int OnSaveKeepValue(const QString& property, QString& value, int arg);
    virtual int OnSaveKeepValue(QIODevice& file, int indent, int arg);
    virtual QString& GetLinkKey();
    // The value the control publishes; empty in the base.
    virtual QString GetLinkValue();
    virtual int CheckLinkInfoKey(const QString& key);
    // True for a window of the class "Edit" (any case).
    virtual BOOL IsEditCtrl(HWND window);
    virtual void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value);
    virtual void ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& value);
    virtual void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value);
    // The form's answer to the script event "OnUserEvent".
    virtual QString UserEvent(int code, const QString& text);
    virtual int fnGetRealRect(void* args, const QString& format, void*& result);
    virtual int fnSetRealRect(void* args, const QString& format, void*& result);
    virtual int IsImportCtrl();
    virtual void SetImportCtrl(int import);
    virtual void InvokeOnLoadEvent();
    virtual void InvokeOnLoadAfterEvent();
    virtual void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                const QString& value, int all);
    virtual QString GetJsonParsorText();
    virtual void SetJsonParsorText(const QString& text);
    virtual void SetLinkControlPosition();

    // ---- plain members
    short GetControlId() const { return m_nCtrlId; }
    void SetControlId(short id) { m_nCtrlId = id; }
    int GetResizeTypeX() const { return m_nResizeTypeX; }
    void SetResizeTypeX(int type) { m_nResizeTypeX = type; }

    // Common script methods.
    int fnUpdate(void* args, const QString& format, void*& result);
    int fnRedraw(void* args, const QString& format, void*& result);
    int fnSetFocus(void* args, const QString& format, void*& result);
    int fnGetDesignRect(void* args, const QString& format, void*& result);
    int fnSetDesignRect(void* args, const QString& format, void*& result);
    int fnGetOriginRect(void* args, const QString& format, void*& result);

    // A script engine is attached and reports that it runs, or that it does not.
    bool IsRunMode();
    bool IsDesignMode();
    // The control's window (null for a windowless control or before Create).
    QWidget* GetCtrlWindow() const;
    // The widget of a window handle of this process, or null.
    static QWidget* WidgetOf(HWND window);

    // ---- data
    QStringList m_arrKeepValue;
    CCtrlBase* m_pParentCtrl = nullptr;
    // An optional outer window around the control's window.
    QWidget* m_pWrapWnd = nullptr;
    short m_nCtrlId = 0;
    int m_nResizeTypeX = 1;
    HWND m_hWnd = 0;
    HWND m_hParentWnd = 0;
    IFormCtrl* m_pFormCtrl = nullptr;
    int m_bImportCtrl = 0;
    // 0 None, 1 Move, 2 Resize.
    int m_nVAnchor = 0;
    int m_nHAnchor = 0;
    // 0 None, 1 Left, 2 Top, 3 Right, 4 Bottom, 5 Body.
    int m_nDocking = 0;
    // The design rectangle after zoom, in client coordinates of the parent window.
    CRealRect m_rcReal;
    // The rectangle of the form file.
    CRect m_rcDesign;
    // The rectangle as first loaded.
    CRect m_rcOrigin;
    CFontRes m_Font;
    // m_Font zoomed by the form's font zoom times the display scale.
    CFontRes m_ZoomFont;
    CColorRes m_BackColor;
    CColorRes m_ForeColor;
    CColorRes m_BorderColor;
    // Colours derived controls draw with: the frame under the mouse, an inner fill, one
    // without default, the frame, background and text of a disabled control.
    CColorRes m_Color4;
    CColorRes m_Color5;
    CColorRes m_Color6;
    CColorRes m_Color7;
    CColorRes m_Color8;
    CColorRes m_Color9;
    int m_bEnable = 1;
    int m_nTabOrder = 0;
    int m_bTabStop = 1;
    // "^" in it stands for a line break.
    QString m_strTooltip;
    int m_bShow = 1;
    int m_bDragDrop = 0;
    int m_nDefWidth = 50;
    int m_nDefHeight = 23;
    int m_bIgnoreRMenu = 0;
    int m_bPersist = 0;
    int m_bWindowLess = 0;
    int m_bKeepValue = 1;
    QString m_strLinkKey;
    QMap<QString, char> m_mapLinkKey;
    int m_nLinkScope = 0;
    QString m_strLeftCtrlName;
    QString m_strRightCtrlName;
    int m_nCtrlGap = 4;
    int m_nLinkIOType = 0;
    // Set by the designer's form when the control was just dropped from the palette.
    BYTE m_bFromPalette = 0;
    CRealRect m_rcPrint;

    // The painter every control of every library paints with; null until the first form
    // sets it.
    static ISkinPainter* m_pSkinPainter;

protected:
    // The registration reads the control type and whether the control takes drops.
    QString TypeLibraryVariant() const override;
    // Gives the control's window a handle: messages sent to m_hWnd reach `proc` on the
    // window's thread. The handle goes with DetachWindow or the control.
    HWND AttachWindow(QWidget* window, IWindowProc* proc, const QString& className = {});
    void DetachWindow();
    // m_ZoomFont from m_Font with the form's font zoom times the display scale.
    void RecalcZoomFont();

private:
    CWindowHandle m_windowHandle;
};
