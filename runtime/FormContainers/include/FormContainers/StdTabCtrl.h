#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class CStdTabItem;

// The tab control of a form ("Standard.TabCtrl.1"): a row of owner-drawn tabs over one
// page per tab. Tab i is the pane "Tab<i>" with its own page window (a CStdTabItem) that
// holds the pane's controls and the tab's caption; only the current tab's page is
// visible. Every page and its controls are made when the form loads. A selection by the
// user fires "OnSelchange" (old, new) unless the form is still loading; the "CurItem"
// setter selects silently, "SetIndex" fires the event only when asked to.
//
// The control is its own window (window class first, as every windowed container); the
// window keeps the tab row: the tab texts, the selection and the height of a tab.
class KAVRA_EXPORT CStdTabCtrl : public QWidget, public CCtrlContainerBase, public IWindowProc {
public:
    CStdTabCtrl();
    ~CStdTabCtrl() override;

    // ---- container and control operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    HWND CreatePaneWindow(const QString& name) override;
    void DestroyPaneWindow(HWND window) override;
    void ProcessPaneArrtibute(CContainerPane* pane, const CXmlAttributes& attributes) override;
    QString GetPaneArrtibute(CContainerPane* pane) override;
    CContainerPane* GetCurrentPane() override;
    QString GetPaneNameFromPoint(POINT* point) override;
    CCtrlContainerBase* GetContainer(CPoint& point) override;
    void GetControlsPtInRect(CPoint& point, QList<CCtrlBase*>& result) override;
    void GetControlsInRect(CRect& rect, QList<CCtrlBase*>& result) override;
    void RedrawWindowLessChild(QPainter* dc, RECT* rect) override;
    int IsIgnoreRMenu(const CPoint* point) override;
    int CanHasDesignFocus() override { return 1; }
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    int OnLoadKeepValue(const QString& property, const QString& value, int layout) override;
    using CCtrlContainerBase::OnLoadKeepValue;
    int OnSaveKeepValue(QIODevice& file, int depth, int layout) override;
    using CCtrlContainerBase::OnSaveKeepValue;
    using CCtrlContainerBase::ApplyLinkInfo;
    void ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& text) override;
    void InvokeOnLoadEvent() override;
    void InvokeOnLoadAfterEvent() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the tab control's own accessors, in their fixed order
    virtual int getTabCount(QString& out);
    virtual int setTabCount(const QString& text);
    virtual int getCurItem(QString& out);
    virtual int setCurItem(const QString& text);
    virtual int getTabSelForeColor(QString& out);
    virtual int setTabSelForeColor(const QString& text);
    virtual int getTabSelBackColor(QString& out);
    virtual int setTabSelBackColor(const QString& text);
    virtual int getTabSelBorderColor(QString& out);
    virtual int setTabSelBorderColor(const QString& text);
    virtual int getTabBackColor(QString& out);
    virtual int setTabBackColor(const QString& text);
    // The designer's "Set Tab Name..." command for the tab under the screen point.
    virtual void OnSetTabName(int id, const QString& text, const CPoint& point);

    // ---- script methods
    int fnSetTabHeaderText(void* args, const QString& format, void*& result);
    int fnGetTabHeaderText(void* args, const QString& format, void*& result);
    int fnSetIndex(void* args, const QString& format, void*& result);
    int fnSetTab2LineColor(void* args, const QString& format, void*& result);

    // ---- the tab row of the window
    int GetItemCount() const { return int(m_arrTabText.size()); }
    int GetCurSel() const { return m_nCurSel; }
    // The rectangle of tab i in the window's client coordinates; empty for no such tab.
    CRect GetItemRect(int index) const;
    // The last tab whose rectangle holds the client point, or -1.
    int HitTestTab(CPoint point) const;
    // The height of a tab: 26 zoomed by the form.
    int TabHeight();
    // The page of tab i (the window of the pane of that index), or null.
    CStdTabItem* GetPage(int index) const;
    // A selection change by the user (a click or an arrow key): shows the new page and
    // fires "OnSelchange" unless the form is loading.
    void OnSelchange(int index);
    // Draws tab i into the painter (the owner-draw routine).
    void DrawItem(QPainter* dc, int index, CRect rect);
    // The text the window shows for a caption: translated while the script runs.
    QString TabText(const QString& caption);

    int m_nTabCount = 3;
    int m_nCurItem = 0;
    CColorRes m_clrTabSelFore;
    CColorRes m_clrTabBack;
    CColorRes m_clrTabSelBack;
    CColorRes m_clrTabSelBorder;
    CColorRes m_clrTab2Line;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Hides the current page, makes `index` current on the control and the window, shows
    // its page.
    void SwitchTo(int index);
    void LayoutPages();

    QStringList m_arrTabText;
    int m_nCurSel = -1;
    int m_nItemHeight = 26;
};
