#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/ICompositeForm.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QStringList>

class CCompositeForm;
class CompositeWindow;

// One area of a composite form: a leaf that hosts one form, or an area split in two
// ('H': left and right, 'V': top and bottom) with a gap between the two children.
class KAVRA_EXPORT CGroupInfo {
public:
    CGroupInfo() = default;
    CGroupInfo(const CGroupInfo&) = delete;
    CGroupInfo& operator=(const CGroupInfo&) = delete;
    // Destroys the right/bottom child, then the left/top one, then the area's own form
    // (through the application object of that form).
    ~CGroupInfo();

    bool IsLeaf() const { return !m_pLeft && !m_pRight; }
    int Width() const { return m_rcArea.Width(); }
    int Height() const { return m_rcArea.Height(); }
    // Forgets both children without destroying them.
    void ClearChildren() { m_pLeft = m_pRight = nullptr; }

    CRect m_rcBase;
    CRect m_rcArea;
    int m_nSavedWidth = 0;
    int m_nSavedHeight = 0;
    QChar m_chDirect = QLatin1Char(' ');
    // Kept as a full integer: a gap above 127 stays what the control's GapWidth says.
    int m_nGap = 0;
    CGroupInfo* m_pRight = nullptr;
    CGroupInfo* m_pLeft = nullptr;
    CGroupInfo* m_pParent = nullptr;
    CGroupInfo* m_pSibling = nullptr;
    CCompositeForm* m_pOwner = nullptr;
    QStringList m_arrForms;
    IFormCtrl* m_pForm = nullptr;
    QString m_strName;
    // 0 root, 1 left/top child, 2 right/bottom child, 255 not set.
    int m_nUDLR = 255;
};

// The composite form ("Standard.Composite.1"): a window divided into areas that form a
// binary tree of CGroupInfo. Each leaf shows an area shell form whose sub-form control
// "subform1" shows the area's screens. The tree comes from the form file (run time) or
// from splitting areas in the designer; scripts fill the areas and the screens inside
// talk back through RecvMsgFromSub.
class KAVRA_EXPORT CCompositeForm : public CCtrlBase, public ICompositeForm, public IWindowProc {
public:
    CCompositeForm();
    ~CCompositeForm() override;

    using CCtrlBase::ApplyLinkInfo;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int LoadXMLChild(const CXmlNode& node) override;
    int SaveXMLChild(QIODevice& file, int depth) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    void OnParentZoom(CZoomRate& zoom) override;
    int ReDraw() override;
    int CanHasDesignFocus() override { return 1; }
    int IsIgnoreRMenu(const CPoint* point) override;
    void InitTypeLibrary() override;
    void ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& value) override;
    void BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value) override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;
    void InvokeOnLoadEvent() override;
    void InvokeOnLoadAfterEvent() override;
    int OnSaveKeepValue(QIODevice& file, int depth, int flag) override;
    int OnLoadKeepValue(const CXmlNode& node, int flag) override;

    // ---- ICompositeForm: a command from a screen inside an area
    QString RecvMsgFromSub(const QString& cmd, const QString& area, const QString& value) override;
    // Deliver to one area's screen; 1 when the area exists.
    int LocalApplyLinkInfo(const QString& target, const QString& info);
    int LocalDoCommand(const QString& target, const QString& cmd, const QString& name, const QString& value,
                       void*& result);

    // ---- link hooks: what "CFApplyLinkInfo" and "CFDoCommand" of a form inside an area
    // hand to the composite form around it.
    void LocalApplyLinkInfo(const QString& area, QString& text) override;
    QString LocalDoCommand(const QString& area, const QString& command, const QString& name,
                           const QString& value) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the area tree
    int CreateChildGroup(CGroupInfo* area);
    IFormCtrl* CreateNewSubForm(const QString* path);
    IFormCtrl* DeleteLeafNode(CGroupInfo* area);
    // Converts the screen point to client coordinates in place, then hit-tests the leaves.
    CGroupInfo* FindGroupByPt(CPoint& point);
    // The leaf under a client point, or null (also in a gap).
    CGroupInfo* FindGroupByClientPt(const CPoint& point);
    CGroupInfo* FindGroupByName(const QString& name);
    CCtrlBase* GetControlByPos(CPoint& point);
    int GetGapWidth() const { return m_nGapWidth; }
    int LoadXMLChildGroup(CGroupInfo* area, const CXmlNode& node);
    // Splits the area under the screen point ('H' or 'V'), or merges it away.
    void SplitArea(const CPoint& screenPoint, QChar direct);
    void DeleteArea(const CPoint& screenPoint);
    // The proportional layout of an area and its subtree into (x, y, w, h).
    void SetGroupRect(CGroupInfo* area, int x, int y, int w, int h);
    // Moves every leaf form below the area to its rectangle; with `equal` the area's two
    // children are made equal first.
    void LayoutGroup(CGroupInfo* area, bool equal);
    // Sends "NAME", "WIDTH", "HEIGHT" and "TRIDS" to every leaf form below the area.
    void SendAreaInfo(CGroupInfo* area);
    // Tracks the clicked area and fires "OnChangeArea" when it changes.
    void OnAreaClick(const CPoint& screenPoint);

    // ---- script properties and methods
    virtual int getDesignEnable(QString& out);
    virtual int setDesignEnable(const QString& text);
    virtual int getGapWidth(QString& out);
    virtual int setGapWidth(const QString& text);
    int fnAddForm(void* args, const QString& format, void*& result);
    int fnSetForm(void* args, const QString& format, void*& result);
    int fnSwitchArea(void* args, const QString& format, void*& result);
    int fnDoCommand(void* args, const QString& format, void*& result);
    int fnLocalApplyLinkInfo(void* args, const QString& format, void*& result);
    int fnLocalDoCommand(void* args, const QString& format, void*& result);
    int fnGetSubModule(void* args, const QString& format, void*& result);

    // The script runs and DesignEnable is off: areas behave as at run time.
    bool IsDesignBehaviour();

    CGroupInfo* m_pRoot = nullptr;
    CGroupInfo* m_pCurGroup = nullptr;
    int m_bDesignEnable = 0;
    int m_nGapWidth = 8;
    CColorRes m_clrGap;

private:
    friend class CompositeWindow;
    void DestroyTree();
    // Reparents a leaf's form to the composite window and makes the composite the parent
    // control of the form's control part.
    void AdoptForm(IFormCtrl* form);
    void MoveForm(CGroupInfo* area);
    void ResizeArea(CGroupInfo* area, int change, bool horizontal);
    void ResizeAlong(CGroupInfo* parent, int change, CGroupInfo* sibling, bool horizontal);
    void ShiftAlong(CGroupInfo* area, int change, bool horizontal);
    void ShiftGap(CGroupInfo* area, int a, int b);
    void SaveGroup(QIODevice& file, CGroupInfo* area, int depth);
    void SaveKeptArea(QIODevice& file, CGroupInfo* area, const QString& tag, int depth, int flag);
    void LoadKeptArea(CGroupInfo* area, const CXmlNode& node, int flag);
    void PaintGaps(QPainter& painter);
    void OnSize(int cx, int cy);
    // The screen shown by the area's "subform1", or null.
    IFormCtrl* AreaScreen(CGroupInfo* area);

    CompositeWindow* m_pWindow = nullptr;
};
