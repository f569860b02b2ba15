// The sub-form control: script members, forwarding to the hosted form, form file and kept
// values.
#include "FormControls/StdSubForm.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/TypeInfo.h"
#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CtrlWindowOps.h"
#include "HostedScreen.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QIODevice>
#include <QTabBar>
#include <QWidget>

using namespace formcontrols;

namespace {

constexpr const char* kSubFormScriptSource = "StdSubForm";
constexpr int kSubFormAddFormId = 10;
// Where the parent's "Add/Delete Form..." entry goes.
constexpr int kSubFormRunMenu = CContextMenu::KindRun;

} // namespace

// ---- properties

int CStdSubForm::getCurItem(QString& out)
{
    // The tab strip is the authority while it is shown: its index is copied into the member first,
    // so a tab picked by hand is reported even if the member still holds the earlier one. Without
    // a strip the stored member is the answer.
    if (m_bShowTab && TabBar())
        m_nCurItem = TabBar()->currentIndex();
    return ReturnInt(out, m_nCurItem);
}

// An index at or past the tab count is refused with 0 and the old one stays, but this is checked
// only when the window and a shown strip exist. With three tabs, 2 is taken and 3 is refused.
// Before there is a window the number is merely stored and no form is created.
int CStdSubForm::setCurItem(const QString& text)
{
    const int index = CUtilFunc::ToInt(text);
    if (m_pWindow && m_bShowTab && TabBar() && index >= TabBar()->count())
        return 0;
    m_nCurItem = index;
    if (m_pWindow) {
        if (m_bShowTab && TabBar() && index >= 0) {
            // The strip stays silent while its index is set from here, so nothing that listens for
            // a tab change reacts. The single CreateSubForm call below then serves both cases,
            // with a strip and without.
            const QSignalBlocker blocker(TabBar());
            TabBar()->setCurrentIndex(index);
        }
        CreateSubForm();
    }
    return 1;
}

int CStdSubForm::getFormList(QString& out)
{
    return ReturnStr(out, m_arrFormList.join(QLatin1Char(',')));
}

int CStdSubForm::setFormList(const QString& text)
{
    // Takes the same path as the script method fnLoadFormArray, so setting the property and
    // calling the method have the same effect on the list. The extra repaint is for a list that
    // comes out empty.
    LoadFormArray(text, 0);
    if (m_arrFormList.isEmpty())
        InvalidateWhole(m_pWindow.data());
    return 1;
}

int CStdSubForm::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CStdSubForm::setBorder(const QString& text)
{
    m_bBorder = CUtilFunc::ToInt(text);
    PlaceSubForm();
    return 1;
}

int CStdSubForm::getShowTab(QString& out)
{
    return ReturnBool(out, m_bShowTab);
}

int CStdSubForm::setShowTab(const QString& text)
{
    m_bShowTab = CUtilFunc::ToInt(text);
    // With no window yet only the flag is kept; with one, the tabs are built again at once.
    if (m_pWindow)
        CreateTabItems();
    return 1;
}

int CStdSubForm::getGlobalTabStop(QString& out)
{
    return ReturnBool(out, m_bGlobalTabStop);
}

int CStdSubForm::setGlobalTabStop(const QString& text)
{
    m_bGlobalTabStop = CUtilFunc::ToInt(text);
    return 1;
}

// ---- methods

int CStdSubForm::fnLoadForm(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s|s"), values, kSubFormScriptSource) || values.isEmpty())
        return 0;
    // The second argument is optional. QVariantList::value(1) gives an invalid variant, and so an
    // empty string, when the script passed one argument, while at(0) relies on the isEmpty test
    // above.
    return LoadForm(values.at(0).toString(), values.value(1).toString());
}

int CStdSubForm::fnLoadFormArray(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s"), values, kSubFormScriptSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    LoadFormArray(values.at(0).toString(), 0);
    return 1;
}

int CStdSubForm::fnLoadFormFromTrCode(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s"), values, kSubFormScriptSource) || values.isEmpty())
        return 0;
    return LoadFormFromTrCode(values.at(0).toString());
}

int CStdSubForm::fnGetModule(void*, const QString&, void*& result)
{
    // Two scripts take part: the module comes from the hosted form's script, but the result is set
    // through this control's own script. If either is absent, result stays as it came and the call
    // still returns 1.
    IScript* hosted = m_pSubForm ? m_pSubForm->GetScript() : nullptr;
    IScript* script = GetScript();
    if (hosted && script)
        script->SetValue(result, hosted->GetModule());
    return 1;
}

int CStdSubForm::fnSendToChild(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("ss"), values, kSubFormScriptSource, CLog::LOG_WARNING) ||
        values.size() < 2)
        return 0;
    // Without a hosted form there is nobody to ask; the script call still succeeds and result is
    // left untouched.
    CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr;
    if (!child)
        return 1;
    QString answer;
    child->EventCall(QStringLiteral("OnMessageFromParent"), &answer, QStringLiteral("ss"), values.at(0).toString(),
                     values.at(1).toString());
    // The answer goes back to the calling script, in its own engine.
    SetResultText(answer, result);
    return 1;
}

int CStdSubForm::fnSetTab2LineColor(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("i"), values, kSubFormScriptSource) || values.isEmpty())
        return 0;
    m_arrColors[7].FromID(values.at(0).toInt());
    InvalidateWhole(m_pWindow.data());
    return 1;
}

// ---- forwarding

void CStdSubForm::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (m_pSubForm)
        m_pSubForm->ApplyLinkInfo(nullptr, int(scope), value);
}

// The sender handed in is dropped and this control passes itself on instead, so a broadcast from
// inside the hosted form goes out in the name of the sub-form control. A NONE scope or an empty
// value ends here.
void CStdSubForm::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase*, QString& value)
{
    if (scope == LINKINFO_SCOPE_NONE || value.isEmpty())
        return;
    CCtrlBase::BroadLinkInfo(scope, this, value);
}

void CStdSubForm::OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                 const QString& value, int all)
{
    // Only run mode lets a broadcast into the hosted form. Unlike in BroadLinkInfo, the sender is
    // passed on unchanged.
    if (m_pSubForm && IsRunMode())
        m_pSubForm->OnBroadMessage(sender, message, data, value, all);
}

void CStdSubForm::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    if (!menu)
        return;
    // This control adds its own entry before the hosted one is given the same menu and the same
    // point, so the entries of nested sub-forms are added from the outside in.
    menu->AddRMenu(I18NScreen(QStringLiteral("Add/Delete Form...")), kSubFormAddFormId, kSubFormRunMenu, this,
                   &CStdSubForm::fnAddForm, 0);
    if (CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr)
        child->OnContextMenu(menu, point);
}

void CStdSubForm::InvokeOnLoadEvent()
{
    // The loading flag is cleared before the hosted control's load event, so code run by that
    // event finds this control already loaded. The window is shown last, after the event has done
    // its work.
    m_bLoading = 0;
    if (CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr)
        child->InvokeOnLoadEvent();
    if (m_pWindow)
        m_pWindow->setVisible(m_bShow != 0);
}

void CStdSubForm::InvokeOnLoadAfterEvent()
{
    if (CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr)
        child->InvokeOnLoadAfterEvent();
}

int CStdSubForm::IsIgnoreRMenu(const CPoint* point)
{
    if (!m_pSubForm || !point)
        return 0;
    // The point comes in screen coordinates. It is converted for the hit test in the hosted form,
    // but the control found is asked with the original point, because a nested sub-form does this
    // same conversion itself.
    CPoint inForm = ScreenToClient(m_pSubForm->GetFormHwnd(), *point);
    CCtrlBase* control = m_pSubForm->GetControlByPos(inForm);
    return control ? control->IsIgnoreRMenu(point) : 0;
}

void CStdSubForm::OnParentZoom(CZoomRate& zoom)
{
    // The base class handles the zoom first, then the hosted form gets the rate, and only then is
    // it placed, so the placing works with the new zoom on both sides.
    CCtrlBase::OnParentZoom(zoom);
    if (!m_pSubForm)
        return;
    m_pSubForm->SetZoomRate(zoom);
    PlaceSubForm();
}

void CStdSubForm::OnThemeChanged()
{
    InvalidateWhole(m_pWindow.data());
    if (m_pSubForm)
        m_pSubForm->ThemeChanged();
}

void CStdSubForm::ShowControl(int cmdShow)
{
    // The hosted control is told even when this control has no window; the base class is called
    // only when there is one.
    if (CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr)
        child->ShowControl(cmdShow);
    if (m_pWindow)
        CCtrlBase::ShowControl(cmdShow);
}

// A positive notify moves to the first tab stop of the hosted form, a negative one to the last,
// and both return 0. Only a notify of 0 with m_bGlobalTabStop off returns 1; without a hosted form
// the answer is 0.
int CStdSubForm::SetTabNotify(int notify)
{
    if (!m_pSubForm)
        return 0;
    if (notify > 0) {
        m_pSubForm->GoFirstTab();
        return 0;
    }
    if (notify < 0) {
        m_pSubForm->GoLastTab();
        return 0;
    }
    return m_bGlobalTabStop ? 0 : 1;
}

// ---- form file

int CStdSubForm::SaveXMLChild(QIODevice& file, int depth)
{
    bool ok = CXMLData::WriteString(file, QStringLiteral("<forms>\r\n"), depth);
    // Once a write fails, ok stays false and the short-circuit skips the remaining writes. Entries
    // are escaped so that an ampersand or angle bracket in one cannot break the element around it.
    for (const QString& entry : std::as_const(m_arrFormList))
        ok = ok && CXMLData::WriteString(
                       file, QStringLiteral("<form>%1</form>\r\n").arg(CXMLData::Escape(entry)), depth + 1);
    ok = ok && CXMLData::WriteString(file, QStringLiteral("</forms>\r\n"), depth);
    return ok ? 1 : 0;
}

int CStdSubForm::LoadXMLChild(const CXmlNode& node)
{
    CCtrlBase::LoadXMLChild(node);
    const CXmlNode forms = node.GetChild(QStringLiteral("forms"));
    m_arrFormList.clear();
    for (const CXmlNode& child : forms.GetChildNodes()) {
        // SaveXMLChild puts line breaks between the entries, so nodes that are not elements may
        // turn up here and must not become list entries.
        if (child.IsElement())
            m_arrFormList.append(child.GetText());
    }
    // The tabs are built from the new list before the form is created. Between the two steps the
    // index goes back to the first entry if no strip is shown; with a strip it is left alone.
    CreateTabItems();
    if (!(m_bShowTab && TabBar()))
        m_nCurItem = 0;
    CreateSubForm();
    return forms ? 1 : 0;
}

// ---- kept values

int CStdSubForm::OnSaveKeepValue(QIODevice& file, int depth, int arg)
{
    if (!m_bKeepValue)
        return 0;
    const QString head = QStringLiteral("<subform Name=\"%1\" CurItem=\"%2\" menuids=\"%3\">\n")
                             .arg(CXMLData::Escape(GetName()))
                             .arg(m_nCurItem)
                             .arg(CXMLData::Escape(m_arrFormList.join(QLatin1Char(','))));
    bool ok = CXMLData::WriteString(file, head, depth);
    // The hosted form's values are nested two levels deeper: at depth 1 the controls element is
    // written at 2 and its content at 3. Without a hosted form that element is left out and only
    // the index and the form list are kept.
    if (m_pSubForm) {
        ok = ok && CXMLData::WriteString(file, QStringLiteral("<controls>\n"), depth + 1);
        m_pSubForm->OnSaveKeepValue(file, depth + 2, arg);
        ok = ok && CXMLData::WriteString(file, QStringLiteral("</controls>\n"), depth + 1);
    }
    ok = ok && CXMLData::WriteString(file, QStringLiteral("</subform>\n"), depth);
    return ok ? 1 : 0;
}

int CStdSubForm::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (!m_bKeepValue)
        return 0;
    if (property == QLatin1String("CurItem")) {
        const int index = CUtilFunc::ToInt(value);
        // The range is that of the list as it stands when this property arrives: with three
        // entries, 0 to 2 are taken and anything else is ignored, though the call still returns 1.
        if (index >= 0 && index < m_arrFormList.size()) {
            if (CTypeInfo* info = GetTypeInfo(QStringLiteral("CurItem")))
                info->setPropAsString(this, value);
        }
    } else if (property == QLatin1String("menuids")) {
        // Entries are separated by commas and so must not contain one. Empty parts are dropped:
        // "a,,b" gives two entries and an empty text gives none. The titles belonged to the former
        // entries, so they go before the tabs are built again.
        m_arrFormList = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        m_arrTitles.clear();
        CreateTabItems();
    }
    return 1;
}

int CStdSubForm::OnLoadKeepValue(const CXmlNode& node, int arg)
{
    if (!IsRunMode())
        return 0;
    // The hosted form reads the element as it reads its own file: the first element
    // inside is its "controls".
    CCtrlBase* child = m_pSubForm ? m_pSubForm->FindControl(QString()) : nullptr;
    if (child)
        child->OnLoadKeepValue(node, arg);
    return 1;
}
