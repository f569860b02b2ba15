/*
 * Puts the condition watch on a form as a control that scripts can drive. Create makes an outer
 * window, and SetControlType then places a condition or signal list in it and registers that list
 * with the manager. The script methods check the window and parse their arguments through Begin,
 * then pass the work to the inner list or its manager. Their int result is the TRUE or FALSE
 * answer. Closing runs the other way: the list is unregistered and deleted before the window.
 */
#include "ConditionWatch/CSWrapper.h"

#include "ConditionWatch/CSCtrlBase.h"
#include "ConditionWatch/CSCtrlCondition.h"
#include "ConditionWatch/CSCtrlSignal.h"
#include "ConditionWatch/CSWrapperFactory.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Dictionary.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr const char* kWrapperLogSource = "CSWrapper";

// The wrapper's window: grey while the script has chosen no list.
class CSWrapperWindow : public QWidget {
public:
    CSWrapperWindow(CCSWrapper* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

protected:
    // The border is drawn after the grey so that it stays visible. The rectangle is one pixel
    // smaller because drawRect with a thin pen reaches one pixel past the width and height: for
    // 100 x 50 it gets 99 x 49.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_owner->GetInnerCtrl())
            painter.fillRect(rect(), QColor(200, 200, 200));
        if (m_owner->m_nBorder == 1) {
            painter.setPen(m_owner->m_BorderColor.GetQColor());
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (CCSCtrlBase* inner = m_owner->GetInnerCtrl())
            inner->setGeometry(QRect(QPoint(0, 0), size()));
    }

private:
    CCSWrapper* m_owner;
};

} // namespace

CCSWrapper::CCSWrapper()
{
    DefineClass(QStringLiteral("{B311D390-7AB4-53C7-B323-25191B948D37}"), QStringLiteral("Extend.ConditionWatch.1"));
}

CCSWrapper::~CCSWrapper()
{
    DeleteWindow();
}

// Each method is listed with its help text, argument format and handler: "s" is a text, "i" an
// integer, "b" a truth value. The handlers pass their own copy of the format to Begin, so a change
// here has to be made there too. The event names have to match those the lists and the grid fire.
void CCSWrapper::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    AddMethod(QStringLiteral("SetProperty"), QStringLiteral("(strPropertyType, strValue)"), QStringLiteral("ss"),
              &CCSWrapper::fnSetProperty);
    AddMethod(QStringLiteral("SetPropertyDict"), QStringLiteral("(strPropery)"), QStringLiteral("s"),
              &CCSWrapper::fnSetPropertyDict);
    AddMethod(QStringLiteral("GetPropertyDict"), QStringLiteral("()"), QString(), &CCSWrapper::fnGetPropertyDict);
    AddMethod(QStringLiteral("SetControlType"), QStringLiteral("(nControlType, nControlSubType)"),
              QStringLiteral("ii"), &CCSWrapper::fnSetControlType);
    AddMethod(QStringLiteral("AddData"), QStringLiteral("(strDictionaryData)"), QStringLiteral("s"),
              &CCSWrapper::fnAddData);
    AddMethod(QStringLiteral("ModifyData"), QStringLiteral("(strDictionaryData)"), QStringLiteral("s"),
              &CCSWrapper::fnModifyData);
    AddMethod(QStringLiteral("DeleteSelectedRows"), QStringLiteral("()"), QString(),
              &CCSWrapper::fnDeleteSelectedRows);
    AddMethod(QStringLiteral("SetSearchItemType"), QStringLiteral("(strItemType)"), QStringLiteral("s"),
              &CCSWrapper::fnSetSearchItemType, QStringLiteral("S:Stock, I:Index, F:Futures"));
    AddMethod(QStringLiteral("SetSearchItemCode"), QStringLiteral("(strCode)"), QStringLiteral("s"),
              &CCSWrapper::fnSetSearchItemCode);
    AddMethod(QStringLiteral("SetSearchItem"), QStringLiteral("(strItemType, strCode)"), QStringLiteral("ss"),
              &CCSWrapper::fnSetSearchItem);
    AddMethod(QStringLiteral("RunAllData"), QStringLiteral("(bRun)"), QStringLiteral("b"), &CCSWrapper::fnRunAllData,
              QStringLiteral("Run:True Stop:False"));
    AddMethod(QStringLiteral("GetHighlightedRowDict"), QStringLiteral("()"), QString(),
              &CCSWrapper::fnGetHighlightedRowDict);
    AddMethod(QStringLiteral("GetSelectedRowCount"), QStringLiteral("()"), QString(),
              &CCSWrapper::fnGetSelectedRowCount);
    AddMethod(QStringLiteral("GetHighlightedRowCount"), QStringLiteral("()"), QString(),
              &CCSWrapper::fnGetHighlightedRowCount);
    AddEvent(QStringLiteral("OnCheckBoxClick"), QStringLiteral("(self, nRow)"), QStringLiteral("Check/UnCheck Row"));
    AddEvent(QStringLiteral("OnRefresh"), QStringLiteral("(self)"));
}

// Returns 0 when parent has no widget. On success only the empty window exists; the list comes
// with SetControlType.
int CCSWrapper::Create(HWND parent, IFormCtrl* form, int id)
{
    // GetManager reaches the application through this form, so without one no list can be made
    // later.
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form)
        form->AdjustZoom(m_rcReal);
    // A repeated Create first takes down the earlier window and its list.
    DeleteWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kWrapperLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create the condition watch window");
        return 0;
    }
    m_pWindow = new CSWrapperWindow(this, holder);
    m_pWindow->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow->show();
    AttachWindow(m_pWindow, this, QStringLiteral("CSWrapper"));
    return 1;
}

// The list goes first because it is a child of the window: deleting the window would destroy it
// before it was unregistered from the manager.
void CCSWrapper::DeleteWindow()
{
    DestroyInnerCtrl();
    if (m_hWnd)
        DetachWindow();
    delete m_pWindow.data();
}

// Both DeleteWindow and WM_DESTROY lead here, so a second call has to find m_pCtrl null and do
// nothing.
void CCSWrapper::DestroyInnerCtrl()
{
    if (!m_pCtrl)
        return;
    // Unregistering needs the list's window handle, so it happens before the delete.
    if (ConditionWatchManager* manager = m_pCtrl->GetManager())
        manager->UnregistCSCtrl(m_pCtrl->GetSafeHwnd());
    delete m_pCtrl;
    m_pCtrl = nullptr;
}

// Null without a form or application. The cast checks nothing, so the application's shared pointer
// has to be a ConditionWatchManager.
ConditionWatchManager* CCSWrapper::GetManager()
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    return application ? static_cast<ConditionWatchManager*>(application->GetSharedPointer()) : nullptr;
}

// Type 0 makes a condition list, type 1 a signal list. Any other type returns false, and by then
// the previous list is already gone. A new list also starts without the search settings of the old
// one.
bool CCSWrapper::SetControlType(int type, int subType)
{
    ConditionWatchManager* manager = GetManager();
    if (!m_pWindow || !manager)
        return false;
    DestroyInnerCtrl();
    CCSCreateInfo info;
    info.controlType = type;
    info.subType = subType;
    info.wrapper = m_hWnd;
    info.wrapperType = this;
    info.form = m_pFormCtrl;
    info.manager = manager;
    if (type == 0)
        m_pCtrl = new CCSCtrlCondition(info);
    else if (type == 1)
        m_pCtrl = new CCSCtrlSignal(info);
    else
        return false;
    // On failure the list was not registered yet, so a plain delete is enough here.
    if (!m_pCtrl->CreateCtrl(m_pWindow, type, m_pWindow->rect())) {
        delete m_pCtrl;
        m_pCtrl = nullptr;
        return false;
    }
    m_pCtrl->SetupGrid();
    // The zoom may have arrived before there was a list, so the remembered rate is applied now. It
    // needs the grid from SetupGrid, since SetZoomRate does nothing without one.
    m_pCtrl->SetZoomRate(m_zoom);
    // Registers the list once for each item type: 0 stock, 1 index, 2 futures. DestroyInnerCtrl
    // takes it back with a single call by handle.
    for (int itemType = 0; itemType < 3; ++itemType)
        manager->RegistCSCtrl(itemType, type, m_pCtrl->GetSafeHwnd());
    m_pCtrl->ApplyColorsAndRefresh();
    m_pCtrl->Refresh();
    m_pWindow->update();
    return true;
}

// The rectangle is stored even without a window, so that a later Create starts from it.
void CCSWrapper::ReposWindow(const CRealRect& rect)
{
    m_rcReal = rect;
    if (m_pWindow)
        m_pWindow->setGeometry(rect.GetRect().ToQRect());
}

void CCSWrapper::OnParentSize(int dx, int dy)
{
    CCtrlBindableBase::OnParentSize(dx, dy);
    if (m_pCtrl && m_pWindow)
        m_pCtrl->setGeometry(QRect(QPoint(0, 0), m_pWindow->size()));
}

void CCSWrapper::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBindableBase::OnParentZoom(zoom);
    // Kept for lists made later by SetControlType.
    m_zoom = zoom;
    if (m_pCtrl)
        m_pCtrl->SetZoomRate(zoom);
}

// A condition list rebuilds its rows here, so the script also gets OnRefresh after a theme change.
void CCSWrapper::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    if (m_pCtrl)
        m_pCtrl->ApplyColorsAndRefresh();
}

LRESULT CCSWrapper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    // Condition events are meant for the inner lists, which register their own handles; the
    // wrapper swallows any that reach it.
    case WM_CONDITION_EVENT:
        return 0;
    // The window can be destroyed from outside without DeleteWindow, and the list still has to be
    // unregistered then.
    case WM_DESTROY:
        DestroyInnerCtrl();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- script methods

bool CCSWrapper::Begin(void* args, const QString& format, QVariantList& values)
{
    // Every method answers FALSE at once without a window.
    if (!m_pWindow)
        return false;
    // Methods without arguments pass an empty format and skip the parsing; values then stays
    // empty.
    return format.isEmpty() || ParseArgs(args, format, values, kWrapperLogSource) != 0;
}

// Answers 1 even without a script, in which case result is left untouched.
int CCSWrapper::SetIntResult(int value, void*& result)
{
    if (IScript* script = GetScript())
        script->SetInt(value, result);
    return 1;
}

int CCSWrapper::fnSetProperty(void* args, const QString& format, void*& result)
{
    QVariantList values;
    return Begin(args, QStringLiteral("ss"), values) ? 1 : 0;
}

// An empty text answers 0. Without a list the text is dropped and the answer is still 1.
int CCSWrapper::fnSetPropertyDict(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values) || values.value(0).toString().isEmpty())
        return 0;
    if (m_pCtrl)
        m_pCtrl->SetPropertyDict(values.value(0).toString());
    return 1;
}

int CCSWrapper::fnGetPropertyDict(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values))
        return 0;
    if (!m_pCtrl) {
        SetResultText(QString(), result);
        return 0;
    }
    return 1;
}

int CCSWrapper::fnSetControlType(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("ii"), values))
        return 0;
    return SetControlType(values.value(0).toInt(), values.value(1).toInt()) ? 1 : 0;
}

// Shared by AddData and ModifyData. The answer 1 means only that a text was given: it also comes
// without a list or manager, and whatever the manager made of the text.
int CCSWrapper::EditData(void* args, bool add)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values))
        return 0;
    const QString text = values.value(0).toString();
    if (text.isEmpty())
        return 0;
    ConditionWatchManager* manager = m_pCtrl ? m_pCtrl->GetManager() : nullptr;
    // The manager refuses texts that would not survive the condition file; a signal list
    // adds nothing.
    if (manager && add && m_pCtrl->GetControlType() == 0)
        manager->AddDictString(text, 1, 1);
    else if (manager && !add)
        manager->ModifyDictString(text);
    return 1;
}

int CCSWrapper::fnAddData(void* args, const QString& format, void*& result)
{
    return EditData(args, true);
}

int CCSWrapper::fnModifyData(void* args, const QString& format, void*& result)
{
    return EditData(args, false);
}

// The ids are collected before anything is removed, because the ticks live in the rows. Items are
// removed by id, so shifting rows do not matter.
int CCSWrapper::fnDeleteSelectedRows(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values) || !m_pCtrl)
        return 0;
    QStringList ids;
    m_pCtrl->GetSelectedIDs(ids);
    ConditionWatchManager* manager = m_pCtrl->GetManager();
    if (manager && !ids.isEmpty())
        manager->RemoveData(ids);
    // Unticked even when nothing was selected; otherwise the heading could stay ticked above rows
    // that are not.
    m_pCtrl->ClearHeaderCheck();
    return 1;
}

// "S", "I" and "F" choose one type. Any other text, "s" included, becomes -1, which the condition
// list takes as all types.
int CCSWrapper::fnSetSearchItemType(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values))
        return 0;
    if (m_pCtrl)
        m_pCtrl->SetSearchItemType(CDataBase::GetEnumItemType(values.value(0).toString()));
    return 1;
}

int CCSWrapper::fnSetSearchItemCode(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values))
        return 0;
    if (m_pCtrl) {
        // The list compares codes exactly, so " A1 " has to become "A1". A text of blanks only
        // becomes empty and removes the code filter.
        m_pCtrl->SetSearchCode(values.value(0).toString().trimmed());
        m_pCtrl->Refresh();
    }
    return 1;
}

// Sets both filters with a single Refresh, so the list is never rebuilt with the new type and the
// old code.
int CCSWrapper::fnSetSearchItem(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("ss"), values))
        return 0;
    if (!m_pCtrl)
        return 1;
    const int type = CDataBase::GetEnumItemType(values.value(0).toString());
    const QString code = values.value(1).toString().trimmed();
    // With the same filter the rows are left alone, which keeps the ticks a Refresh would lose.
    if (type == m_pCtrl->GetSearchItemType() && code == m_pCtrl->GetSearchCode())
        return 1;
    m_pCtrl->SetSearchItemType(type);
    m_pCtrl->SetSearchCode(code);
    m_pCtrl->Refresh();
    return 1;
}

// The call passes neither the search filter nor the ticked rows to the manager; it gets just 1 to
// run or 0 to stop.
int CCSWrapper::fnRunAllData(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("b"), values))
        return 0;
    ConditionWatchManager* manager = m_pCtrl ? m_pCtrl->GetManager() : nullptr;
    if (manager)
        manager->RunAllData(values.value(0).toInt() != 0 ? 1 : 0);
    return 1;
}

// With a list but no current row, the dictionary stays empty and the script gets an empty text
// with the answer 1. Without a list the text is empty too, but the answer is 0.
int CCSWrapper::fnGetHighlightedRowDict(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values))
        return 0;
    CDictionary dict;
    if (m_pCtrl)
        m_pCtrl->GetHighlightedRowDict(dict);
    SetResultText(dict.ToString(), result);
    return m_pCtrl ? 1 : 0;
}

// Runs the given count method on the list. A script can thus tell 0, a list with no such row, from
// a list not chosen yet.
int CCSWrapper::CountResult(void* args, int (CCSCtrlBase::*count)(), void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values))
        return 0;
    // -1 with FALSE before a list is chosen.
    SetIntResult(m_pCtrl ? (m_pCtrl->*count)() : -1, result);
    return m_pCtrl ? 1 : 0;
}

int CCSWrapper::fnGetSelectedRowCount(void* args, const QString& format, void*& result)
{
    return CountResult(args, &CCSCtrlBase::GetSelectedRowCount, result);
}

int CCSWrapper::fnGetHighlightedRowCount(void* args, const QString& format, void*& result)
{
    return CountResult(args, &CCSCtrlBase::GetHighlightedRowCount, result);
}

// The new object has no window until Create and no list until SetControlType.
ITypeImpl* CreateConditionWatchWrapper()
{
    return new CCSWrapper;
}
