/*
 * Registers the composite form's script members and carries commands, link information,
 * broadcasts, load events and kept values between the composite form and the forms in its areas.
 * The areas form a binary tree under m_pRoot: a leaf may hold a form, a split node has a left and
 * a right part, and an operation either looks up one area by name or walks the leaves. Two levels
 * of form matter here: the leaf's own form, and the screen hosted in that form's "subform1"
 * control, which the Local operations address. Kept values are saved and loaded along the same
 * tree, so the two walks must stay in step.
 */
#include "FormControls/CompositeForm.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CompositeSupport.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/ISubFormCtrl.h"

#include <QWidget>

namespace {

const QString kShellSubForm = QStringLiteral("subform1");
const QString kLinkFormDlg = QStringLiteral("Runtime.LinkFormDlg.1");

// Calls f for the leaves below the area that hold a form, left part before right. A null area and
// a leaf without a form are skipped, so a callback may use m_pForm without a check.
template <class F>
void eachLeafForm(CGroupInfo* area, F&& f)
{
    if (!area)
        return;
    if (area->IsLeaf()) {
        if (area->m_pForm)
            f(area);
        return;
    }
    // f goes down as an lvalue, so one callable serves both parts and is not moved away after the
    // left one.
    eachLeafForm(area->m_pLeft, f);
    eachLeafForm(area->m_pRight, f);
}

// Puts a comma after each code, the last one included: the codes 1001 and 1002 give "1001,1002,",
// and an empty list gives an empty text.
QString listText(const QStringList& codes)
{
    QString text;
    for (const QString& code : codes)
        text += code + QLatin1Char(',');
    return text;
}

QStringList splitList(const QString& text)
{
    // QString::split turns an empty text into a list of one empty string, so the empty text is
    // caught first to give a list without codes.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

// The area's form is a shell whose "subform1" control hosts the actual screen. The result is null
// for a split area, for a leaf without a form, and when that control is absent or is not an
// ISubFormCtrl.
ISubFormCtrl* shellSubForm(CGroupInfo* area)
{
    if (!area || !area->IsLeaf() || !area->m_pForm)
        return nullptr;
    return dynamic_cast<ISubFormCtrl*>(area->m_pForm->FindControl(kShellSubForm));
}

} // namespace

void CCompositeForm::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    AddProperty("DesignEnable", look, "b", 2, &CCompositeForm::getDesignEnable, &CCompositeForm::setDesignEnable,
                "Select design mode during execution");
    AddProperty("GapWidth", look, "s", 1, &CCompositeForm::getGapWidth, &CCompositeForm::setGapWidth,
                "Set margins between screens");
    // The letters name the arguments that the fn method unpacks, one "s" for each text. They must
    // agree in number and order with the v.value(n) reads in that method.
    AddMethod("AddForm", "()", "", &CCompositeForm::fnAddForm, "Create a list of screens to use.");
    AddMethod("SetForm", "(strAreaName, strMenuIdList)", "ss", &CCompositeForm::fnSetForm,
              "Specifies the list of screens to use.");
    AddMethod("SwitchArea", "(strAreaName1, strAreaName2)", "ss", &CCompositeForm::fnSwitchArea,
              "Swap the screens of the two specified areas to each other.");
    AddMethod("DoCommand", "(strCmd, strName, strValue)", "sss", &CCompositeForm::fnDoCommand,
              "Deliver the command.");
    AddMethod("LocalApplyLinkInfo", "(strTarget, strLinkInfo)", "ss", &CCompositeForm::fnLocalApplyLinkInfo,
              "Deliver connection information to specific areas");
    AddMethod("LocalDoCommand", "(strTarget, strCmd, strName, strValue)", "ssss", &CCompositeForm::fnLocalDoCommand,
              "Deliver commands to specific areas.");
    AddMethod("GetSubModule", "(strGrpName)", "s", &CCompositeForm::fnGetSubModule, "Get SubArea Script Module");
    AddEvent("OnMessageFromChild", "(self, strKey, strArg)", "Invoked when child form send message");
    AddEvent("OnApplyLinkInfo", "(self, nLinkScope, strLinkInfo)", "Recv LinkInfo");
    AddEvent("OnBroadLinkInfo", "(self, nLinkScope, strLinkData)", "Broad LinkInfo Event");
    AddEvent("OnChangeArea", "(self, strGroupName, strOldGrpName)", "GroupArea Changed");
}

// ---- area information and commands from the areas

void CCompositeForm::SendAreaInfo(CGroupInfo* area)
{
    // Each form gets four separate events, each a key and a text: NAME, WIDTH, HEIGHT and TRIDS.
    // The numbers travel as decimal text because the format is "ss" for all four.
    eachLeafForm(area, [](CGroupInfo* leaf) {
        // The empty name asks for the form's own control part, the one that receives the form's
        // events. The other walks in this file use the same lookup.
        CCtrlBase* self = leaf->m_pForm->FindControl(QString());
        if (!self)
            return;
        const QString event = QStringLiteral("OnMessageFromParent");
        const QString format = QStringLiteral("ss");
        self->EventCallV(event, nullptr, format, {QStringLiteral("NAME"), leaf->m_strName}, false);
        self->EventCallV(event, nullptr, format, {QStringLiteral("WIDTH"), QString::number(leaf->Width())}, false);
        self->EventCallV(event, nullptr, format, {QStringLiteral("HEIGHT"), QString::number(leaf->Height())},
                         false);
        self->EventCallV(event, nullptr, format, {QStringLiteral("TRIDS"), listText(leaf->m_arrForms)}, false);
    });
}

// Reads or changes one area by command. The GET commands answer with text; the SET commands,
// LINKINFO and an unknown command return an empty string, and so does a missing area, which is
// told apart only by its log line.
QString CCompositeForm::RecvMsgFromSub(const QString& cmd, const QString& areaName, const QString& value)
{
    if (areaName.isEmpty()) {
        compositeLog(CLog::LOG_ERROR, __LINE__, QStringLiteral("The name of the screen area is not specified."));
        return {};
    }
    CGroupInfo* area = FindGroupByName(areaName);
    if (!area) {
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("The specified area could not be found.(%1)").arg(areaName));
        return {};
    }
    if (cmd == QLatin1String("GETTRCODE"))
        return listText(area->m_arrForms);
    if (cmd == QLatin1String("SETTRCODE")) {
        // This replaces only the stored codes and loads nothing; fnSetForm is the operation that
        // also makes the shell load them.
        area->m_arrForms = splitList(value);
    } else if (cmd == QLatin1String("GETWIDTH")) {
        return QString::number(area->Width());
    } else if (cmd == QLatin1String("GETHEIGHT")) {
        return QString::number(area->Height());
    } else if (cmd == QLatin1String("SETWIDTH")) {
        // The last argument chooses the direction: true resizes the width, false the height.
        ResizeArea(area, CUtilFunc::ToInt(value), true);
    } else if (cmd == QLatin1String("SETHEIGHT")) {
        ResizeArea(area, CUtilFunc::ToInt(value), false);
    } else if (cmd == QLatin1String("LINKINFO")) {
        eachLeafForm(area, [&](CGroupInfo* leaf) {
            // A leaf may hold the very form that owns this composite form; passing the link back
            // to it is avoided here.
            if (leaf->m_pForm == m_pFormCtrl)
                return;
            // ApplyLinkInfo takes a modifiable reference, so each form works on its own copy and
            // cannot change what the next one receives.
            QString text = value;
            leaf->m_pForm->ApplyLinkInfo(nullptr, LINKINFO_SCOPE_COMPOSITEFORM, text);
        });
    }
    return {};
}

IFormCtrl* CCompositeForm::AreaScreen(CGroupInfo* area)
{
    ISubFormCtrl* sub = shellSubForm(area);
    return sub ? sub->GetSubForm() : nullptr;
}

// Returns 1 as soon as the area exists, even when it has no screen to receive the event, and 0
// only for an unknown name. The screen gets its OnApplyLinkInfo event directly, with scope 0, and
// its own areas are not walked from here.
int CCompositeForm::LocalApplyLinkInfo(const QString& target, const QString& info)
{
    CGroupInfo* area = FindGroupByName(target);
    if (!area)
        return 0;
    if (IFormCtrl* screen = AreaScreen(area)) {
        if (CCtrlBase* self = screen->FindControl(QString()))
            self->EventCallV(QStringLiteral("OnApplyLinkInfo"), nullptr, QStringLiteral("is"), {0, info}, false);
    }
    return 1;
}

int CCompositeForm::LocalDoCommand(const QString& target, const QString& cmd, const QString& name,
                                   const QString& value, void*& result)
{
    // The area is checked here because the text version returns an empty string both for an
    // unknown area and for a screen that gives no answer.
    if (!FindGroupByName(target))
        return 0;
    SetResultText(LocalDoCommand(target, cmd, name, value), result);
    return 1;
}

// ---- link information and broadcasts

void CCompositeForm::ApplyLinkInfo(CCtrlBase* sender, _enum_LINKINFO_SCOPE scope, QString& value)
{
    // The composite form's own script hears of the link before the areas do.
    EventCallV(QStringLiteral("OnApplyLinkInfo"), nullptr, QStringLiteral("is"), {int(scope), value}, false);
    IFormCtrl* senderForm = sender ? sender->GetFormCtrl() : nullptr;
    eachLeafForm(m_pRoot, [&](CGroupInfo* leaf) {
        // The form that sent the link is left out, or it would receive its own information again.
        // Without a sender senderForm is null, and since the walk visits only leaves with a form,
        // none is skipped.
        if (leaf->m_pForm == senderForm)
            return;
        QString text = value;
        leaf->m_pForm->ApplyLinkInfo(nullptr, scope, text);
    });
}

// Spreads a link downwards, then upwards. Above form scope it first reaches this form's own areas.
// A composite form without a parent control then hands it to the application from scope 4 on,
// while one inside a control tagged "window" hands it to the form holding that control. Under a
// parent with another tag it goes no further.
void CCompositeForm::BroadLinkInfo(_enum_LINKINFO_SCOPE scope, CCtrlBase* sender, QString& value)
{
    if (scope == LINKINFO_SCOPE_NONE || value.isEmpty())
        return;
    EventCallV(QStringLiteral("OnBroadLinkInfo"), nullptr, QStringLiteral("is"), {int(scope), value}, false);
    if (scope > LINKINFO_SCOPE_FORM)
        ApplyLinkInfo(sender, scope, value);
    if (!m_pParentCtrl) {
        if (scope >= 4 && m_pFormCtrl) {
            if (IApplication* app = m_pFormCtrl->GetApplication())
                app->BroadLinkInfo(this, scope, QString(), value);
        }
        return;
    }
    if (m_pParentCtrl->GetTag() == QLatin1String("window") && scope > LINKINFO_SCOPE_FORM) {
        if (IFormCtrl* form = m_pParentCtrl->GetFormCtrl())
            form->BroadLinkInfo(scope, this, value);
    }
}

void CCompositeForm::OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                    const QString& value, int all)
{
    if (!IsRunMode() || !m_pRoot)
        return;
    // Unlike ApplyLinkInfo, this walk does not leave out the sender's form; the sender is passed
    // on, so a receiver can compare it itself.
    eachLeafForm(m_pRoot,
                 [&](CGroupInfo* leaf) { leaf->m_pForm->OnBroadMessage(sender, message, data, value, all); });
}

void CCompositeForm::InvokeOnLoadEvent()
{
    eachLeafForm(m_pRoot, [](CGroupInfo* leaf) {
        if (CCtrlBase* self = leaf->m_pForm->FindControl(QString()))
            self->InvokeOnLoadEvent();
    });
    // The window is shown after the load events of the areas have run, so what their handlers set
    // up is in place before it appears.
    if (m_bShow && GetCtrlWindow())
        GetCtrlWindow()->setVisible(true);
}

void CCompositeForm::InvokeOnLoadAfterEvent()
{
    eachLeafForm(m_pRoot, [](CGroupInfo* leaf) {
        if (CCtrlBase* self = leaf->m_pForm->FindControl(QString()))
            self->InvokeOnLoadAfterEvent();
    });
}

void CCompositeForm::OnAreaClick(const CPoint& screenPoint)
{
    CPoint point = screenPoint;
    CGroupInfo* hit = FindGroupByPt(point);
    // A click outside the areas or in the current one changes nothing, so OnChangeArea is raised
    // only on a real change.
    if (!hit || hit == m_pCurGroup)
        return;
    const QString previous = m_pCurGroup ? m_pCurGroup->m_strName : QString();
    // The current area is switched before the event, so a handler that leads back here with the
    // same point finds no change and raises no second event. The old name is taken first; it is
    // empty when there was no current area.
    m_pCurGroup = hit;
    EventCallV(QStringLiteral("OnChangeArea"), nullptr, QStringLiteral("ss"), {hit->m_strName, previous}, false);
}

// ---- script methods

int CCompositeForm::fnAddForm(void*, const QString&, void*&)
{
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!app || !m_pRoot)
        return 1;
    IComDialog* dialog = app->CreateDialogByType(kLinkFormDlg, 0, GetCtrlWindow());
    if (!dialog)
        return 1;
    dialog->SetValuePtr(QStringLiteral("Application"), app);
    // The dialog receives the address of the root's own list, so that list must stay alive until
    // the dialog has closed.
    dialog->SetValuePtr(QStringLiteral("Array"), &m_pRoot->m_arrForms);
    void* array = nullptr;
    // The list is taken over only when the dialog returns 1 and hands back an array. It is copied
    // while the dialog still exists, because the pointer may lead into the dialog's data or to
    // m_arrForms itself.
    if (dialog->DoModalDlg(nullptr) == 1 && dialog->GetValuePtr(QStringLiteral("Array"), array) && array)
        m_pRoot->m_arrForms = QStringList(*static_cast<const QStringList*>(array));
    // The dialog is destroyed whatever the user chose, and only after its array has been copied.
    app->DestroyDialogByType(kLinkFormDlg, dialog, 0);
    return 1;
}

namespace {

// Unpacks with the owner form's engine, as DoCommand, SetForm and SwitchArea do; fails
// without a log line.
bool unpackWithForm(CCtrlBase& ctrl, void* args, const QString& format, QVariantList& values)
{
    IScript* saved = ctrl.GetScript();
    IScript* formScript = ctrl.m_pFormCtrl ? ctrl.m_pFormCtrl->GetScript() : nullptr;
    // The qualified call swaps just the stored engine. A plain SetScript would go through the
    // override, and the one in CCtrlBase also adds the control to the engine as a named object.
    if (formScript)
        ctrl.CTypeImpl::SetScript(formScript);
    const bool ok = ctrl.ParseArgs(args, format, values, kCompositeLogSource, 0) != 0;
    // The control's own engine comes back before the result is returned, also when unpacking
    // failed, so later calls do not run on the form's engine.
    if (formScript)
        ctrl.CTypeImpl::SetScript(saved);
    return ok;
}

} // namespace

int CCompositeForm::fnSetForm(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!unpackWithForm(*this, args, format, v))
        return 0;
    const QString list = v.value(1).toString();
    CGroupInfo* area = FindGroupByName(v.value(0).toString());
    if (!area) {
        if (IScript* engine0 = GetScript())
            engine0->SetBool(0, result);
        return 1;
    }
    // The codes are stored even when the area has no shell to load them, so GETTRCODE answers with
    // the new list either way.
    area->m_arrForms = splitList(list);
    if (ISubFormCtrl* sub = shellSubForm(area))
        sub->LoadFormArray(list, 1);
    return 1;
}

int CCompositeForm::fnSwitchArea(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!unpackWithForm(*this, args, format, v))
        return 0;
    const QString first = v.value(0).toString();
    const QString second = v.value(1).toString();
    CGroupInfo* a = FindGroupByName(first);
    CGroupInfo* b = FindGroupByName(second);
    if (a && b) {
        // The codes and the form pointers trade places while the nodes keep their names. If "left"
        // held form A and "right" form B, "left" now leads to B. Both names must be found;
        // otherwise nothing is swapped and the missing one is logged.
        std::swap(a->m_arrForms, b->m_arrForms);
        std::swap(a->m_pForm, b->m_pForm);
        return 1;
    }
    if (!a && !b)
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("The specified area does not exist.('%1', '%2')").arg(first, second));
    else
        compositeLog(CLog::LOG_ERROR, __LINE__,
                     QStringLiteral("The specified area does not exist.('%1')").arg(a ? second : first));
    return 1;
}

int CCompositeForm::fnDoCommand(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!unpackWithForm(*this, args, format, v))
        return 0;
    // The script's order is command, area name, value: DoCommand("GETWIDTH", "left", "") on an
    // area 320 wide returns the text "320".
    SetResultText(RecvMsgFromSub(v.value(0).toString(), v.value(1).toString(), v.value(2).toString()), result);
    return 1;
}

int CCompositeForm::fnLocalApplyLinkInfo(void* args, const QString& format, void*& result)
{
    QVariantList v;
    // The arguments are unpacked with the control's own engine and a warning level for the log,
    // not through unpackWithForm.
    if (!ParseArgs(args, format, v, kCompositeLogSource, CLog::LOG_WARNING))
        return 0;
    const int found = LocalApplyLinkInfo(v.value(0).toString(), v.value(1).toString());
    if (IScript* engine0 = GetScript())
        engine0->SetBool(found, result);
    return 1;
}

int CCompositeForm::fnLocalDoCommand(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCompositeLogSource, CLog::LOG_WARNING))
        return 0;
    void* answer = nullptr;
    const int found = LocalDoCommand(v.value(0).toString(), v.value(1).toString(), v.value(2).toString(),
                                     v.value(3).toString(), answer);
    // The script hears whether the area exists; the screen's answer stays with the
    // operation's callers.
    if (IScript* engine0 = GetScript())
        engine0->SetBool(found, result);
    return 1;
}

int CCompositeForm::fnGetSubModule(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCompositeLogSource, CLog::LOG_WARNING))
        return 0;
    CGroupInfo* area = FindGroupByName(v.value(0).toString());
    if (!area)
        return 0;
    // The module comes from the engine of the hosted screen, not of the shell form around it. When
    // the area has no screen or the screen no engine, result is left untouched.
    IFormCtrl* screen = AreaScreen(area);
    IScript* engine = screen ? screen->GetScript() : nullptr;
    IScript* own = GetScript();
    if (engine && own)
        own->SetValue(result, engine->GetModule());
    return 1;
}

// ---- kept values

void CCompositeForm::SaveKeptArea(QIODevice& file, CGroupInfo* area, const QString& tag, int depth, int flag)
{
    // Writes one area and, nested inside it, its parts. A split root with two leaves becomes an
    // "area" element holding a "larea" and a "rarea", each with a "controls" element if it has a
    // form. LoadKeptArea relies on these tag names.
    CXMLData::WriteString(file, QStringLiteral("<%1 Name=\"%2\">\n").arg(tag, CXMLData::Escape(area->m_strName)),
                          depth);
    if (area->IsLeaf() && area->m_pForm) {
        CXMLData::WriteString(file, QStringLiteral("<controls>\n"), depth + 1);
        area->m_pForm->OnSaveKeepValue(file, depth + 2, flag);
        CXMLData::WriteString(file, QStringLiteral("</controls>\n"), depth + 1);
    }
    if (area->m_pLeft)
        SaveKeptArea(file, area->m_pLeft, QStringLiteral("larea"), depth + 1, flag);
    if (area->m_pRight)
        SaveKeptArea(file, area->m_pRight, QStringLiteral("rarea"), depth + 1, flag);
    CXMLData::WriteString(file, QStringLiteral("</%1>\n").arg(tag), depth);
}

int CCompositeForm::OnSaveKeepValue(QIODevice& file, int depth, int flag)
{
    // Without m_bKeepValue nothing is written, and 0 tells the caller so.
    if (!m_bKeepValue)
        return 0;
    CXMLData::WriteString(file, QStringLiteral("<compositeform Name=\"%1\">\n").arg(CXMLData::Escape(GetName())),
                          depth);
    if (m_pRoot)
        SaveKeptArea(file, m_pRoot, QStringLiteral("area"), depth + 1, flag);
    CXMLData::WriteString(file, QStringLiteral("</compositeform>\n"), depth);
    return 1;
}

// Matches elements to areas by their place in the tree; the saved Name is not compared. A "larea"
// or "rarea" for a part that the present layout lacks arrives with a null area and is ignored.
void CCompositeForm::LoadKeptArea(CGroupInfo* area, const CXmlNode& node, int flag)
{
    if (!area)
        return;
    for (CXmlNode child = node.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        const QString name = child.GetNodeName();
        if (name.compare(QLatin1String("controls"), Qt::CaseInsensitive) == 0) {
            // The area's form reads the area element as it reads its own file: its first
            // element is the "controls" one.
            if (area->IsLeaf() && area->m_pForm) {
                if (CCtrlBase* self = area->m_pForm->FindControl(QString()))
                    self->OnLoadKeepValue(node, flag);
            }
        } else if (name.compare(QLatin1String("larea"), Qt::CaseInsensitive) == 0) {
            LoadKeptArea(area->m_pLeft, child, flag);
        } else if (name.compare(QLatin1String("rarea"), Qt::CaseInsensitive) == 0) {
            LoadKeptArea(area->m_pRight, child, flag);
        }
    }
}

int CCompositeForm::OnLoadKeepValue(const CXmlNode& node, int flag)
{
    if (!IsRunMode())
        return 0;
    CXmlNode first = node.GetFirstChild();
    // Text between the tags, such as line breaks, forms nodes of its own, so the search goes on to
    // the first element. That element stands for the root area whatever its tag, and any later
    // ones are not read.
    while (first && !first.IsElement())
        first = first.GetNextSibling();
    if (first)
        LoadKeptArea(m_pRoot, first, flag);
    return 1;
}
