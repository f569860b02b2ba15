// The tab control's script members, kept values, link information and the queries that
// look at the current page only.
#include "FormContainers/StdTabCtrl.h"

#include "FormContainers/StdTabItem.h"
#include "WindowMapping.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/UtilFunc.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QVariantList>

#include <utility>

using formcontainers::MapPoint;
using formcontainers::MapRect;

namespace {

// Connects the tab control to scripts, the designer, saved values and link data, and narrows the
// container's queries to the current page. InitTypeLibrary binds the script names to the members
// that follow. A caption is held twice, as entered in the page's m_strText and as displayed in
// m_arrTabText, so code that renames a tab updates both and repaints. Tab texts, panes and pages
// share one index, which setTabCount preserves when it adds or removes tabs. The count and the
// current item may be set before the window exists; they are then only stored, and Create acts on
// them.
constexpr const char* kTabScriptSource = "StdTabCtrl";
// The designer's context-menu command that renames a tab.
constexpr int kSetTabNameCommand = 10;
const QString kPromptDialogType = QStringLiteral("Runtime.PromptDialog.1");

// While it lives the container's pane list holds only the given pane (or none), so that
// the container base's queries look at the current page alone.
class CurrentPaneOnly {
public:
    // The full list is copied before the body clears it. The guard holds a reference to the
    // container's own list, so it must not outlive the container.
    CurrentPaneOnly(QList<CContainerPane*>& panes, CContainerPane* current) : m_panes(panes), m_saved(panes)
    {
        m_panes.clear();
        if (current)
            m_panes.append(current);
    }
    // Restoring in the destructor covers early returns too. The saved copy replaces the list as a
    // whole, so a pane added or removed while the guard lives would be lost from it.
    ~CurrentPaneOnly() { m_panes = std::move(m_saved); }
    // A copied guard would write the saved list back a second time, so copying is ruled out.
    CurrentPaneOnly(const CurrentPaneOnly&) = delete;
    CurrentPaneOnly& operator=(const CurrentPaneOnly&) = delete;

private:
    QList<CContainerPane*>& m_panes;
    QList<CContainerPane*> m_saved;
};

} // namespace

void CStdTabCtrl::InitTypeLibrary()
{
    CCtrlContainerBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    const QString tab = QStringLiteral("Tab");
    using C = CStdTabCtrl;
    AddProperty("TabSelForeColor", look, "s", 13, &C::getTabSelForeColor, &C::setTabSelForeColor,
                "Selected Tab Foreground Color");
    AddProperty("TabSelBackColor", look, "s", 13, &C::getTabSelBackColor, &C::setTabSelBackColor,
                "Selected Tab Background Color");
    AddProperty("TabSelBorderColor", look, "s", 13, &C::getTabSelBorderColor, &C::setTabSelBorderColor,
                "Selected Tab Border Color");
    AddProperty("TabBackColor", look, "s", 13, &C::getTabBackColor, &C::setTabBackColor, "Tab Background Color");
    AddProperty("TabCount", tab, "i", 1, &C::getTabCount, &C::setTabCount, "Tab Count");
    AddProperty("CurItem", tab, "i", 1, &C::getCurItem, &C::setCurItem, "Selected Item");
    AddEvent("OnSelchange", "(self, nOldIdx, nNewIdx)", "Invoked when selection is changed");
    // The format string gives the argument types, with optional ones after the bar. Each handler
    // parses with its own literal and ignores the format passed in, so a change here has to be
    // repeated there.
    AddMethod("SetTabHeaderText", "(nTabIndex, strText)", "is", &C::fnSetTabHeaderText, "Change Tab Header Text");
    AddMethod("GetTabHeaderText", "([nTabIndex])", "|i", &C::fnGetTabHeaderText, "Get Tab Header Text.");
    AddMethod("SetIndex", "(nTabIndex, [bEvent])", "i|b", &C::fnSetIndex, "Find index and event");
    AddMethod("SetTab2LineColor", "(nColor", "i", &C::fnSetTab2LineColor, "SetTab2LineColor");
}

// ---- properties

int CStdTabCtrl::getTabCount(QString& out)
{
    return ReturnInt(out, m_nTabCount);
}

int CStdTabCtrl::setTabCount(const QString& text)
{
    const int count = CUtilFunc::ToInt(text);
    // A negative count names no tabs: refused, so that no page is ever made before the first.
    if (count < 0)
        return 0;
    if (count == m_nTabCount)
        return 1;
    // Without a window there are no pages to add or remove; Create makes them from the stored
    // count.
    if (!m_hWnd) {
        m_nTabCount = count;
        return 1;
    }
    // Removal runs from the last tab down, so the remaining indexes and names stay valid: going
    // from 5 to 3 removes Tab4, then Tab3.
    for (int i = m_nTabCount - 1; i >= count && i >= 0; --i) {
        if (i < m_arrTabText.size())
            m_arrTabText.removeAt(i);
        const QString name = QStringLiteral("Tab%1").arg(i);
        // The page's controls go with it: their windows live on the page.
        if (CContainerPane* pane = GetPane(name)) {
            // The loop walks a copy, because taking a control out of the pane may change the
            // pane's own list.
            const QList<CCtrlBase*> controls = pane->m_arrCtrl;
            for (CCtrlBase* control : controls) {
                // A control is destroyed only after the pane has given it up; one that could not
                // be removed is left alone.
                if (RemoveControl(pane, control))
                    CCtrlFactory::DestroyControlFromFactory(control->GetTag(), control);
            }
        }
        DeletePane(name);
    }
    // Going from 3 to 5 adds Tab3 and Tab4 behind the existing tabs.
    for (int i = m_nTabCount; i < count; ++i) {
        const QString name = QStringLiteral("Tab%1").arg(i);
        // The position is held to the end of the list, so a text list shorter than the tab count
        // cannot be overrun.
        m_arrTabText.insert(std::min<qsizetype>(i, m_arrTabText.size()), name);
        // The new page stays hidden: the current item does not change.
        InsertPane(i, name);
        if (CStdTabItem* page = GetPage(i))
            page->hide();
    }
    // When the selected tab was among those removed, no tab is drawn as current and no other page
    // is chosen in its place.
    if (m_nCurSel >= GetItemCount())
        m_nCurSel = -1;
    m_nTabCount = count;
    update();
    return 1;
}

int CStdTabCtrl::getCurItem(QString& out)
{
    return ReturnInt(out, m_nCurItem);
}

int CStdTabCtrl::setCurItem(const QString& text)
{
    const int index = CUtilFunc::ToInt(text);
    // Any number is accepted here, since the tab count may be set later; Create checks the range
    // before it selects.
    if (!m_hWnd) {
        m_nCurItem = index;
        return 1;
    }
    if (index < 0 || index >= GetItemCount())
        return 0;
    // SwitchTo raises no event, so setting the property does not run the script's OnSelchange
    // handler.
    SwitchTo(index);
    return 1;
}

int CStdTabCtrl::getTabSelForeColor(QString& out)
{
    return ReturnStr(out, m_clrTabSelFore.ToPropertyString());
}

int CStdTabCtrl::setTabSelForeColor(const QString& text)
{
    // The four colour setters work alike: they parse the text, redraw at once and report 1
    // whatever the text held.
    m_clrTabSelFore.FromPropertyString(text);
    ReDraw();
    return 1;
}

int CStdTabCtrl::getTabSelBackColor(QString& out)
{
    return ReturnStr(out, m_clrTabSelBack.ToPropertyString());
}

int CStdTabCtrl::setTabSelBackColor(const QString& text)
{
    m_clrTabSelBack.FromPropertyString(text);
    ReDraw();
    return 1;
}

int CStdTabCtrl::getTabSelBorderColor(QString& out)
{
    return ReturnStr(out, m_clrTabSelBorder.ToPropertyString());
}

int CStdTabCtrl::setTabSelBorderColor(const QString& text)
{
    m_clrTabSelBorder.FromPropertyString(text);
    ReDraw();
    return 1;
}

int CStdTabCtrl::getTabBackColor(QString& out)
{
    return ReturnStr(out, m_clrTabBack.ToPropertyString());
}

int CStdTabCtrl::setTabBackColor(const QString& text)
{
    m_clrTabBack.FromPropertyString(text);
    ReDraw();
    return 1;
}

// ---- methods

int CStdTabCtrl::fnSetTabHeaderText(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("is"), values, kTabScriptSource) || values.size() < 2)
        return 0;
    const int index = values.at(0).toInt();
    // Only the upper bound is tested here; GetPage turns a negative index into null.
    CStdTabItem* page = index < m_nTabCount ? GetPage(index) : nullptr;
    if (!page)
        return 0;
    page->m_strText = values.at(1).toString();
    // The tab's width is measured from this text, so it has to be the form that is displayed.
    // m_strText keeps the caption as given, because DrawItem translates it again at each paint.
    if (index < m_arrTabText.size())
        m_arrTabText[index] = TabText(page->m_strText);
    update();
    return 1;
}

int CStdTabCtrl::fnGetTabHeaderText(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("|i"), values, kTabScriptSource))
        return 0;
    // A missing or invalid index means the current item.
    const int index = values.isEmpty() || !values.at(0).isValid() ? m_nCurItem : values.at(0).toInt();
    CStdTabItem* page = index < m_nTabCount ? GetPage(index) : nullptr;
    if (!page)
        return 0;
    // Returns the caption as it was entered, not its translation.
    return SetResultText(page->m_strText, result);
}

int CStdTabCtrl::fnSetIndex(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("i|b"), values, kTabScriptSource))
        return 0;
    const int index = values.isEmpty() ? m_nCurItem : values.at(0).toInt();
    // The event is off unless the script asks for it with a nonzero second argument.
    const bool event = values.size() > 1 && values.at(1).toInt() != 0;
    if (index < 0 || index >= m_nTabCount || index >= m_arrPane.size())
        return 0;
    // Kept for the event, since SwitchTo overwrites m_nCurItem.
    const int old = m_nCurItem;
    if (m_hWnd) {
        SwitchTo(index);
        // Unlike a click, this raises the event even when index is already the current item.
        if (event)
            EventCall(QStringLiteral("OnSelchange"), nullptr, QStringLiteral("ii"), old, index);
    } else {
        m_nCurItem = index;
    }
    update();
    return 1;
}

int CStdTabCtrl::fnSetTab2LineColor(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("i"), values, kTabScriptSource) || values.isEmpty())
        return 0;
    m_clrTab2Line.FromID(values.at(0).toInt());
    return 1;
}

// ---- panes

void CStdTabCtrl::ProcessPaneArrtibute(CContainerPane* pane, const CXmlAttributes& attributes)
{
    for (const auto& [name, value] : attributes) {
        if (name != QLatin1String("Name"))
            continue;
        // A pane not in the list gives -1, for which GetPage returns null, so its name is dropped.
        const int index = int(m_arrPane.indexOf(pane));
        if (CStdTabItem* page = GetPage(index)) {
            page->m_strText = value;
            if (index < m_arrTabText.size())
                m_arrTabText[index] = TabText(value);
        }
        update();
        // Only the Name attribute matters here, so the search ends with the first one.
        return;
    }
}

QString CStdTabCtrl::GetPaneArrtibute(CContainerPane* pane)
{
    const CStdTabItem* page = GetPage(int(m_arrPane.indexOf(pane)));
    // The leading space lets the text follow directly after a tag name. The caption is written
    // untranslated, as ProcessPaneArrtibute stores it again on loading, and escaped so that a
    // quote cannot end the attribute early.
    return page ? QStringLiteral(" Name=\"%1\"").arg(page->m_strText.toHtmlEscaped()) : QString();
}

CContainerPane* CStdTabCtrl::GetCurrentPane()
{
    // Null when no valid page is chosen; callers then treat the control as having no children.
    return m_nCurItem >= 0 && m_nCurItem < m_arrPane.size() ? m_arrPane.at(m_nCurItem) : nullptr;
}

QString CStdTabCtrl::GetPaneNameFromPoint(POINT*)
{
    // The point plays no part, because only the current page can lie under it.
    CContainerPane* pane = GetCurrentPane();
    return pane ? pane->m_strName : QString();
}

// ---- the current page's controls

CCtrlContainerBase* CStdTabCtrl::GetContainer(CPoint& point)
{
    {
        // The inner block ends the guard before the control answers for itself below, so the pane
        // list is whole again by then.
        CurrentPaneOnly only(m_arrPane, GetCurrentPane());
        // An answer of "this" from the base is not taken over; the control's own bounds decide
        // that below.
        if (CCtrlContainerBase* inner = CCtrlContainerBase::GetContainer(point); inner && inner != this)
            return inner;
    }
    return CRect(0, 0, width(), height()).PtInRect(point) ? this : nullptr;
}

void CStdTabCtrl::GetControlsPtInRect(CPoint& point, QList<CCtrlBase*>& result)
{
    // Controls on hidden pages occupy the same area as the visible ones, and without the guard
    // they would be found as well.
    CurrentPaneOnly only(m_arrPane, GetCurrentPane());
    CCtrlContainerBase::GetControlsPtInRect(point, result);
}

void CStdTabCtrl::GetControlsInRect(CRect& rect, QList<CCtrlBase*>& result)
{
    CContainerPane* pane = GetCurrentPane();
    if (!pane)
        return;
    for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
        CRect place;
        child->GetRectForHitTest(place);
        // A child's rectangle is relative to its page, while rect is relative to the tab control,
        // so it is mapped before the comparison. With rect from 0 to 100, a control ending at 99
        // is taken and one ending at 100 is not.
        place = MapRect(pane->m_hWnd, m_hWnd, place);
        // Only a control lying wholly inside (the right and bottom edges are outside).
        if (rect.PtInRect(place.TopLeft()) && rect.PtInRect(place.BottomRight()))
            result.append(child);
    }
}

void CStdTabCtrl::RedrawWindowLessChild(QPainter* dc, RECT* rect)
{
    CContainerPane* pane = GetCurrentPane();
    if (!pane)
        return;
    for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
        // Windowless controls get no paint event of their own and have to be drawn here; those
        // with a window paint themselves.
        if (child->GetControlType() & CTL_TYPE_WINDOWLESS)
            child->OnDrawProc(dc, rect, child->m_BackColor);
    }
}

int CStdTabCtrl::IsIgnoreRMenu(const CPoint* point)
{
    if (!point)
        return 0;
    // The point arrives in screen coordinates. The mapped copy serves only the search, and the
    // children get the original point, which they map themselves if they are containers like this
    // one.
    CPoint client = MapPoint(0, m_hWnd, *point);
    QList<CCtrlBase*> under;
    GetControlsPtInRect(client, under);
    for (CCtrlBase* control : std::as_const(under)) {
        // Leaving out this control prevents endless recursion should the query return the tab
        // control itself.
        if (control != this && control->IsIgnoreRMenu(point))
            return 1;
    }
    return 0;
}

void CStdTabCtrl::InvokeOnLoadEvent()
{
    // Goes through all panes, not just the current one, so controls on hidden pages get their load
    // event too.
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl))
            child->InvokeOnLoadEvent();
    }
}

void CStdTabCtrl::InvokeOnLoadAfterEvent()
{
    // A separate walk from InvokeOnLoadEvent, again over every page, hidden ones included.
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl))
            child->InvokeOnLoadAfterEvent();
    }
}

// ---- designer

void CStdTabCtrl::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    // The command is offered only when the click landed on a tab, not on the rest of the control.
    if (!menu || HitTestTab(MapPoint(0, m_hWnd, point)) < 0)
        return;
    menu->AddRMenu(QStringLiteral("Set Tab Name..."), kSetTabNameCommand, CContextMenu::KindDesign, this,
                   &CStdTabCtrl::OnSetTabName, 0);
}

void CStdTabCtrl::OnSetTabName(int, const QString&, const CPoint& point)
{
    // The command gets the point of the click rather than a tab index, so the tab is looked up
    // again. A miss gives -1 and therefore no page.
    const int index = HitTestTab(MapPoint(0, m_hWnd, point));
    CStdTabItem* page = GetPage(index);
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!page || !application)
        return;
    IComDialog* dialog = application->CreateDialogByType(kPromptDialogType, 1, this);
    if (!dialog)
        return;
    dialog->SetValueString(QStringLiteral("OLDVALUE"), page->m_strText.trimmed());
    dialog->SetValueString(QStringLiteral("LAVEL"), QStringLiteral("Name"));
    // Only a result of 1 takes over the new name; after any other the caption stays as it was.
    if (dialog->DoModalDlg(nullptr) == 1) {
        QString name;
        dialog->GetValueString(QString(), name);
        // The name has been read out by now, so the dialog can go before the caption is changed.
        // Both ways out of this method destroy the dialog they were given.
        application->DestroyDialogByType(kPromptDialogType, dialog, 1);
        page->m_strText = name;
        if (index < m_arrTabText.size())
            m_arrTabText[index] = TabText(name);
        update();
        return;
    }
    application->DestroyDialogByType(kPromptDialogType, dialog, 1);
}

// ---- kept values

int CStdTabCtrl::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (!m_bKeepValue)
        return 0;
    // Other properties are passed over without counting as a failure.
    if (property != QLatin1String("CurItem"))
        return 1;
    const int index = CUtilFunc::ToInt(value);
    // The number of tabs may have changed since the value was saved: a saved 4 is ignored when
    // only three pages exist.
    if (index < 0 || index >= m_arrPane.size())
        return 1;
    // Setting the value through the registered property leads to setCurItem, so the page switches
    // as it would for a script, without the event.
    if (CTypeInfo* info = GetTypeInfo(QStringLiteral("CurItem")))
        info->setPropAsString(this, value);
    return 1;
}

int CStdTabCtrl::OnSaveKeepValue(QIODevice& file, int depth, int layout)
{
    // Nothing is written when values are not kept, not even an empty element.
    if (!m_bKeepValue)
        return 0;
    // The index is saved as a decimal number, which OnLoadKeepValue reads back.
    SaveKeepValueElement(file, depth, layout, QStringLiteral("tabctrl"),
                         {QStringLiteral("CurItem"), QString::number(m_nCurItem)});
    return 1;
}

// ---- link information

void CStdTabCtrl::ApplyLinkInfo(CCtrlBase*, _enum_LINKINFO_SCOPE scope, QString& text)
{
    if (text.isEmpty())
        return;
    // Only controls on the selected tab's page can receive link data; those on other pages are not
    // asked.
    CContainerPane* pane = m_nCurSel >= 0 && m_nCurSel < m_arrPane.size() ? m_arrPane.at(m_nCurSel) : nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A line holds comma-separated keys, a tab and the value: "A,B", a tab and "5" offer the
        // value 5 under the keys A and B. Only the first tab divides, so the value may contain
        // more, and a line without one has an empty value.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString keyPart = tab < 0 ? line : line.left(tab);
        const QString value = tab < 0 ? QString() : line.mid(tab + 1);
        QStringList keys;
        CUtilFunc::GetArgs(keyPart, &keys, QLatin1Char(','));
        // A line that yields no keys ends the whole delivery, not just its own turn.
        if (keys.isEmpty())
            return;
        if (!pane)
            continue;
        // Controls form the outer loop, so their order in the pane counts before the order of the
        // keys.
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
            for (const QString& key : std::as_const(keys)) {
                if (child->CheckLinkInfoKey(key) != 1)
                    continue;
                // The first control that knows a key ends the delivery.
                if (child->m_nLinkIOType & LINKIO_RECV) {
                    // The child takes its text by non-const reference, so it gets a copy that it
                    // may change.
                    QString delivered = value;
                    child->ApplyLinkInfo(scope, delivered);
                }
                // Later lines are dropped as well, even when the control that knew the key does
                // not receive link data.
                return;
            }
        }
    }
}
