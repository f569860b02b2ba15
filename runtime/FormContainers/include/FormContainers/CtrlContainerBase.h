#pragma once

#include "FormContainers/ContainerPane.h"
#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CXmlNode;

// The attributes of a form-file element, in document order.
using CXmlAttributes = QList<QPair<QString, QString>>;

// The base of every control that holds other controls: the form, panels, tab controls,
// boxes and report containers. Children live in named panes ("self" for one-pane
// containers) and are made from form-file elements through the control registry; the
// container finds them by name, window, point or rectangle, passes its own life events
// down to them, paints its windowless children and hands them mouse input.
//
// The container owns its children: RemoveAllPanes (also run by the destructor) destroys
// them through the registry, data sources after every other child, because bound
// controls unsubscribe from their data source when they go. RemoveControl and DeletePane
// only take children out of a pane.
//
// A derived container decides how its panes look: by default every pane shows in the
// container's own window; a container with one page window per pane overrides
// CreatePaneWindow and DestroyPaneWindow.
class KAVRA_EXPORT CCtrlContainerBase : public CCtrlBindableBase {
public:
    CCtrlContainerBase();
    // Destroys every pane and child. A derived class whose children call back into it
    // while they go (the form) removes the panes in its own destructor first.
    ~CCtrlContainerBase() override;

    // ---- control operations the container replaces
    // Hands the engine to every child when it changes.
    void SetScript(IScript* script) override;
    // The bindable members, then "CreateControlByXml" and "DestoryControl".
    void InitTypeLibrary() override;
    // The bindings, then every pane of the first "controls" element and its controls.
    int LoadXMLChild(const CXmlNode& node) override;
    int SaveXMLChild(QIODevice& file, int depth) override;
    // The child with that window, searched depth first; null for the handle 0.
    CCtrlBase* GetControl(HWND window) override;
    // The container itself when the name is its own; else by pane, depth first.
    CCtrlBase* GetControl(const QString& name) override;
    // With null every child and the container take their current rectangle as design
    // rectangle; otherwise every child goes back to its origin rectangle and the
    // container takes the given one.
    void SetDesignRect(RECT* rect) override;
    // The whole tree depth first; the form (a container without parent control) first.
    void GetControlList(QStringList& tags, QStringList& names) override;
    void FindBindables() override;
    void AfterLoad() override;
    int ReDraw() override;
    void OnParentZoom(CZoomRate& zoom) override;
    void ShowControl(int cmdShow) override;
    void ClearOutput() override;
    int RenameChildControl(CCtrlBase* child, const QString& oldName) override;
    void OnThemeChanged() override;
    // The children of the current pane, then the container's window when Show is on.
    void InvokeOnLoadEvent() override;
    // The container children and the sub-form kinds of the current pane.
    void InvokeOnLoadAfterEvent() override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;

    // ---- link information between the controls of a screen
    using CCtrlBase::ApplyLinkInfo;
    // Delivers every key-TAB-value line of the text to the children except the sender:
    // a receiving child takes the value once per key of the line it holds, container-like
    // children get the whole text. A line without keys ends the delivery.
    void ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& text) override;
    // Spreads a publication: scope 1 through the chain of containers up to the outermost
    // one and back down to every child, scope 3 and more up to the next container-like
    // ancestor, scope 2 no further than the composite form that applies it itself.
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& text) override;

    // ---- operations the container adds, in their fixed order
    // The first pane, or null.
    virtual CContainerPane* GetCurrentPane();
    virtual int SetCurrentPane(int index);
    // The window a new pane's children live in: the container's own window.
    virtual HWND CreatePaneWindow(const QString& name);
    virtual void DestroyPaneWindow(HWND window);
    virtual void ProcessPaneArrtibute(CContainerPane* pane, const CXmlAttributes& attributes);
    // The attribute text written into the pane's start tag; empty.
    virtual QString GetPaneArrtibute(CContainerPane* pane);
    // Appends the children under the point (container window coordinates), innermost
    // first; the form appends itself last.
    virtual void GetControlsPtInRect(CPoint& point, QList<CCtrlBase*>& result);
    // Appends the children that meet the rectangle (container window coordinates).
    virtual void GetControlsInRect(CRect& rect, QList<CCtrlBase*>& result);
    virtual int IsZooming();
    virtual void SetZooming(int zooming);
    // The key-TAB-value lines of the direct children that send and have a value.
    virtual QString MakeLinkInfoData();
    // The innermost container under the point, or null.
    virtual CCtrlContainerBase* GetContainer(CPoint& point);
    virtual int GetPaneCount();
    // The first pane's name (empty without panes); the point is not looked at.
    virtual QString GetPaneNameFromPoint(POINT* point);
    virtual void GetPaneList(QStringList& names);
    // Adds a child at the end of the pane; 0 for a null pane or a name the pane has.
    virtual int AddControl(CContainerPane* pane, CCtrlBase* control);
    virtual int AddControl(const QString& paneName, CCtrlBase* control);
    // Takes a child out of the pane without destroying it.
    virtual int RemoveControl(CContainerPane* pane, CCtrlBase* control);
    virtual int RemoveControl(CCtrlBase* control);
    // Lays out a pane after a child came or went; nothing here.
    virtual void ReArange(CContainerPane* pane);
    // Every windowless child paints itself.
    virtual void RedrawWindowLessChild(QPainter* dc, RECT* rect);
    // Gives a mouse message to the windowless child under its point; 0 when none takes it.
    virtual int MouseProcWindowLessChild(MSG* message);
    // Button messages go to the windowless child under them; never consumes (0).
    virtual int PreTranslateMessage(MSG* message);
    // Every child zooms by the rate.
    virtual void OnZoomChange(CZoomRate& zoom);
    // Script methods "CreateControlByXml" (strXML) and "DestoryControl" (strControl).
    virtual int fnCreateControlByXML(void* args, const QString& format, void*& result);
    virtual int fnDestoryControl(void* args, const QString& format, void*& result);

    // ---- kept values
    // Loads a container's kept values: the elements inside the node's first child
    // ("control", "subform", "panel", "tabctrl", "compositeform", "UserKeepValue");
    // 0 when the script engine is not running. The container-like controls (sub-form,
    // composite, repeated cells) call it for their children.
    int OnLoadKeepValue(const CXmlNode& node, int layout) override;
    using CCtrlBindableBase::OnLoadKeepValue;
    // A container without an element of its own writes nothing: its controls are in the
    // flattened control list of the form, which writes each of them once (written here
    // too, they would stand in the file twice).
    int OnSaveKeepValue(QIODevice& file, int depth, int layout) override;
    // Lets every control of the flattened list but the container write its element at
    // `depth` when the container keeps values: the form's controls, and those inside a
    // scroll panel's element.
    int SaveControlListKeepValues(QIODevice& file, int depth, int layout);
    using CCtrlBindableBase::OnSaveKeepValue;
    // Applies one kept element: "Name" picks the control of the container's tree (an
    // unknown name other than "$$USERKEEPVALUE$$" drops the element), the other
    // attributes go to that control or, without one, to the "OnLoadKeepValue" event;
    // with `content` the control then applies the element's content itself.
    void ApplyKeepValueElement(const CXmlNode& element, int layout, bool content);
    // Writes an element of a container control that keeps its own children: the tag with
    // "Name" and the extra attributes (name, value ...; escaped here), the elements of
    // the descendants at depth + 1, the end tag.
    int SaveKeepValueElement(QIODevice& file, int depth, int layout, const QString& tag,
                             const QStringList& extraAttributes = {});

    // ---- plain operations
    // The pane of that name, or a new one at the end.
    CContainerPane* AddPane(const QString& name);
    // 0 when a pane of that name exists; else a new pane at the index (clamped).
    int InsertPane(int index, const QString& name);
    // 0 when there is no such pane; the pane's children are not destroyed.
    int DeletePane(const QString& name);
    // Destroys every pane and every child; data sources after every other child.
    void RemoveAllPanes();
    CContainerPane* GetPane(const QString& name);
    // The first pane that knows the control's name, or null.
    CContainerPane* GetControlPane(CCtrlBase* control);
    int IsExistControl(CContainerPane* pane, CCtrlBase* control);
    // To the front or the end of its pane; 0 when it is in no pane.
    int MoveUp(CCtrlBase* control);
    int MoveDown(CCtrlBase* control);
    // Re-keys a renamed child in one pane; 0 when the old name is not that child's.
    int RenameChildControl(CContainerPane* pane, CCtrlBase* control, const QString& oldName);
    // Makes one child from its element, loads it and adds it to the pane. Null when the
    // registry cannot make it, or when the pane refuses it (its name is taken): a refused
    // control is destroyed again.
    CCtrlBase* CreateChildControl(CContainerPane* pane, const CXmlNode& node, int id);
    // The container takes the new size; its children follow by their anchors.
    void ResizeChildren(int sizeType, int width, int height);

    const QList<CContainerPane*>& GetPanes() const { return m_arrPane; }
    // Every child of every pane, depth first (the container itself not included).
    void CollectControls(QList<CCtrlBase*>& result);

    // ---- drop
    // Copy (Ctrl held) or move when a windowless child that takes drops lies under the
    // point, else none.
    DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    // Every windowless child that takes drops under the point gets the drop. Always 1.
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;

protected:
    // True while this container is the form's own control part.
    bool IsFormItself();

    QList<CContainerPane*> m_arrPane;
    int m_bZooming = 0;

private:
    // As CreateChildControl; `idTaken` tells the loader whether the element used up an
    // id (a control refused by its pane does).
    CCtrlBase* CreateChild(CContainerPane* pane, const CXmlNode& node, int id, bool& idTaken);
    // Gives a pasted control the first free name "<tag><n>".
    void RenamePasted(CCtrlBase* control);
    // Takes the child out of the form's tab order and destroys it through the registry.
    void DestroyChild(CCtrlBase* control);
};
