// The radio button control: groups, state, binding, link information, painting and printing.
#include "FormControls/StdRadioButtonCtrl.h"

#include "ChoiceFace.h"
#include "ChoiceWindow.h"
#include "CommonKit/MemDC.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "MemberProperty.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QVariantList>

using namespace formcontrols;

namespace {

constexpr int kRadioBitmap = 22;
// The colour resource of a disabled radio button's text.
constexpr int kRadioDisabledTextColor = 83;
// The command that limits a WM_RADIO_GROUP message to one group; receivers compare its text, not
// its address.
const QString kGroupCheck = QStringLiteral("Check");

} // namespace

CStdRadioButtonCtrl::CStdRadioButtonCtrl()
{
    AddBindable(kTextField, 1);
    AddKeepValue(QStringLiteral("CheckState"));
    DefineClass(QStringLiteral("{109DA323-1CF7-4d1e-861F-61D363F83CCD}"), QStringLiteral("Standard.RadioBoxCtrl.1"));
    m_nDefWidth = 60;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(2);
}

CStdRadioButtonCtrl::~CStdRadioButtonCtrl()
{
    DeleteWindow();
}

void CStdRadioButtonCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdRadioButtonCtrl;
    // Text goes through its own accessors because reading depends on the mode and writing also
    // updates the translated copy, the width and the accessible name.
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddMemberProperty(*this, "Align", look, "i", 3, &C::m_nAlign, &C::Repaint, "Left\nCenter\nRight\n", {},
                      "Text Alignment");
    AddProperty("CheckState", look, "i", 3, "Unchecked\nChecked\n", {}, &C::getCheckState, &C::setCheckState,
                "RadioButton State");
    AddProperty("CheckValue", look, "s", 1, &C::getCheckValue, &C::setCheckValue);
    AddMemberProperty(*this, "RadioGroup", look, "s", 1, &C::m_strRadioGroup);
    AddMemberProperty(*this, "AutoFit", look, "b", 2, &C::m_bAutoFit, &C::FitWidth, {}, {}, "AutoFit");
    AddMethod("CheckEx", "(strCheck, [bEvent])", "s|b", &C::fnCheckEx, "Changed check state. (bEvent:TRUE)");
    AddEvent("OnClick", "(self)", "Invoked when button is clicked");
}

// ---- window

QWidget* CStdRadioButtonCtrl::GetRadioWindow() const
{
    return m_pWindow.data();
}

void CStdRadioButtonCtrl::DeleteWindow()
{
    // Detaching comes before the delete so that the control lets go of a widget that still exists.
    // Create and the destructor both come through here, with or without a window.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdRadioButtonCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginChoiceCreate(*this, parent, form, id, kRadioButtonLogSource, "StdRadioCtrl");
    if (!holder)
        return 0;
    // The window is a child of the holder and owns the host object, through which it reaches this
    // control.
    auto* window = new CChoiceWindow(std::make_unique<ChoiceHostFor<CStdRadioButtonCtrl>>(this), holder);
    // The mark and text are painted by hand, so assistive tools get the caption from the
    // accessible name; setText keeps it current.
    window->setAccessibleName(m_strText);
    m_pWindow = window;
    // The theme's strip, or the built-in one of the same cells when the theme has none.
    if (!m_Image.FromID(kRadioBitmap))
        m_Image.SetBitmap(BuiltInMarkStrip(ChoiceMark::Round));
    AttachWindow(window, this, GetClassNameW());
    SetUpChoiceWindow(*this, window);
    return 1;
}

// Text messages are answered from m_strText first; only the rest reach the switch.
LRESULT CStdRadioButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (AnswerTextMessage(message, wParam, lParam, m_strText, result))
        return result;
    switch (message) {
    case WM_ERASEBKGND:
        // OnPaint fills the whole client area itself, so a separate erase would only add flicker.
        return 1;
    case WM_RADIO_GROUP:
        // The record lives on the sender's stack and is valid only during this call; no pointer
        // from it may be kept.
        return OnGroupMessage(wParam, reinterpret_cast<const RadioGroupMessage*>(lParam));
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CStdRadioButtonCtrl::Repaint()
{
    if (m_pWindow)
        m_pWindow->update();
}

void CStdRadioButtonCtrl::AfterLoad()
{
    SetLinkControlPosition();
}

// ---- the group

void CStdRadioButtonCtrl::SendGroupCheck()
{
    // Reaches every descendant of the parent widget, nested ones included, and leaves the choice
    // to the receivers: each compares class and group in OnGroupMessage. Without a window or a
    // parent nothing is sent.
    QWidget* parent = m_pWindow ? m_pWindow->parentWidget() : nullptr;
    if (!parent)
        return;
    const QString className = GetClassNameW();
    // The record only points at local and member strings. That is sound because SendMessage
    // returns after the receiver has finished; a posted message would find them gone.
    const RadioGroupMessage record{&className, &kGroupCheck, &m_strRadioGroup, nullptr};
    // Synchronously, so that the others are unchecked before this button's event fires.
    const auto descendants = parent->findChildren<QWidget*>();
    for (QWidget* window : descendants) {
        // Plain Qt widgets without a handle of their own are skipped.
        if (const HWND handle = WindowFromObject(window))
            SendMessage(handle, WM_RADIO_GROUP, WPARAM(m_hWnd), LPARAM(&record));
    }
}

LRESULT CStdRadioButtonCtrl::OnGroupMessage(WPARAM sender, const RadioGroupMessage* record)
{
    // The sender is among the descendants it addresses, so it must ignore its own message or it
    // would clear the state just set. Controls of another class are ignored too.
    if (HWND(sender) == m_hWnd || !record || !record->className || *record->className != GetClassNameW())
        return 1;
    // The group is compared only for the "Check" command: a button in group "A" ignores a check in
    // "B". Two empty group names match. A message with another command, or none, clears the button
    // whatever its group.
    if (record->command && *record->command == kGroupCheck && (!record->group || *record->group != m_strRadioGroup))
        return 1;
    // Unchecking is silent: no event is fired and the bound field is left to the button that
    // became checked.
    m_nCheckState = 0;
    Repaint();
    return 1;
}

// ---- clicks

void CStdRadioButtonCtrl::WriteCheckValue()
{
    // The field receives the button's CheckValue, not its 0 or 1 state. An unbound button writes
    // nothing.
    if (m_pBoundField)
        m_pBoundField->SetAtValid(0, m_strCheckValue);
}

void CStdRadioButtonCtrl::OnLButtonUp()
{
    // Anything other than 1 ends the hover look, and the next mouse move then sets 1 again and
    // repaints.
    m_nMouseState = 2;
}

// State, group and bound field are all settled before OnClick fires, so a script handler sees the
// final situation. Clicking a button that is already checked runs the same sequence again.
void CStdRadioButtonCtrl::OnClicked()
{
    if (IsDesignMode())
        return;
    m_nCheckState = 1;
    SendGroupCheck();
    WriteCheckValue();
    Repaint();
    EventCall(QStringLiteral("OnClick"), nullptr, QString());
    // Publishing comes after the event, so a caption changed by the OnClick handler is the one
    // sent.
    if (LinkSends(*this))
        PublishLinkValue(*this, m_strText);
}

void CStdRadioButtonCtrl::OnMouseMove()
{
    // The test on the state limits repainting to the moment of entry; otherwise each mouse move
    // would repaint.
    if (m_bEnable && m_nMouseState != 1) {
        m_nMouseState = 1;
        Repaint();
    }
}

void CStdRadioButtonCtrl::OnMouseLeave()
{
    m_nMouseState = 0;
    Repaint();
}

void CStdRadioButtonCtrl::OnSetFocus()
{
    TellTopFormOfFocus(*this);
}

// ---- binding and link information

void CStdRadioButtonCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    // The field is looked up only in run mode. A button that is already checked writes its value
    // at once, so field and picture agree from the start.
    m_pBoundField = GetBind(kTextField);
    if (m_nCheckState != 0)
        WriteCheckValue();
}

void CStdRadioButtonCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (!LinkReceives(*this))
        return;
    // The received value is taken as a check state, so linking fires no OnClick and writes no
    // bound field.
    setCheckState(value);
    // Only scope 5 passes the value on, and only when this control also sends.
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, value);
}

// ---- script members

QString CStdRadioButtonCtrl::GetShownText()
{
    return IsRunMode() ? m_strDispText : m_strText;
}

int CStdRadioButtonCtrl::getText(QString& out)
{
    return ReturnStr(out, GetShownText());
}

int CStdRadioButtonCtrl::setText(const QString& text)
{
    // Both copies must be set before FitWidth, which measures the translated one.
    m_strText = text;
    m_strDispText = I18NScreen(text);
    if (m_pWindow)
        m_pWindow->setAccessibleName(m_strText);
    FitWidth();
    Repaint();
    return 1;
}

int CStdRadioButtonCtrl::getCheckState(QString& out)
{
    return ReturnInt(out, m_nCheckState);
}

int CStdRadioButtonCtrl::setCheckState(const QString& text)
{
    // Silent: neither OnClick nor the bound field.
    m_nCheckState = CUtilFunc::ToInt(text);
    // Before the window exists the state is only stored, and no other button is told.
    if (m_pWindow) {
        if (m_nCheckState != 0)
            SendGroupCheck();
        Repaint();
    }
    return 1;
}

int CStdRadioButtonCtrl::getCheckValue(QString& out)
{
    return ReturnStr(out, m_strCheckValue);
}

int CStdRadioButtonCtrl::setCheckValue(const QString& text)
{
    m_strCheckValue = text;
    Repaint();
    // A checked button passes its new value on at once, so the field does not keep the old one.
    if (m_nCheckState != 0)
        WriteCheckValue();
    return 1;
}

void CStdRadioButtonCtrl::FitWidth()
{
    if (!m_pWindow || !m_bAutoFit)
        return;
    // The width goes through the property setter, as if a script had assigned it. Measuring needs
    // the window, so nothing happens before Create.
    setWidth(QString::number(TextWidthOn(m_pWindow, m_strDispText) + kFitExtra));
    Repaint();
}

int CStdRadioButtonCtrl::fnCheckEx(void* args, const QString&, void*&)
{
    QVariantList values;
    // Arguments that do not parse, or none at all, give 0 and change nothing.
    if (!ParseArgs(args, QStringLiteral("s|b"), values, kRadioButtonLogSource) || values.isEmpty())
        return 0;
    // Without a window the call reports success but leaves the state as it was.
    if (!m_pWindow)
        return 1;
    // A missing second argument means the event fires: CheckEx("1") fires OnClick, CheckEx("1",
    // false) does not. CheckEx("0") unchecks and fires as well, without touching the rest of the
    // group.
    const bool fire = values.size() < 2 || values.at(1).toBool();
    m_nCheckState = CUtilFunc::ToInt(values.at(0).toString());
    if (m_nCheckState != 0)
        SendGroupCheck();
    if (fire)
        EventCall(QStringLiteral("OnClick"), nullptr, QString());
    Repaint();
    return 1;
}

int CStdRadioButtonCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    Repaint();
    return 1;
}

void CStdRadioButtonCtrl::OnThemeChanged()
{
    ReDraw();
}

// ---- painting and printing

int CStdRadioButtonCtrl::Cell() const
{
    // Any non-zero state counts as checked. Hover has a cell only for an enabled, unchecked
    // button; a checked one looks the same under the mouse.
    if (m_nCheckState != 0)
        return m_bEnable ? kCellChecked : kCellCheckedDisabled;
    if (!m_bEnable)
        return kCellUncheckedDisabled;
    return m_nMouseState == 1 ? kCellHover : kCellUnchecked;
}

void CStdRadioButtonCtrl::OnPaint(QPainter* target, const CRect& client, bool focused)
{
    CMemDC dc(target, client.ToQRect());
    FillSolidRect(dc, client, m_BackColor);
    // The disabled colour is looked up at each paint and not held in a member.
    CColorRes disabled;
    disabled.FromID(kRadioDisabledTextColor);
    SetTextColor(dc, m_bEnable ? COLORREF(m_ForeColor) : COLORREF(disabled));
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    PaintChoiceFace(dc, *this, client, m_Image, kChoiceCellSize, Cell(), GetShownText(), m_nAlign, focused);
}

int CStdRadioButtonCtrl::ReportGetMaxPage(int pageHeight)
{
    // Pages count from 1: a top of 2500 on pages 1000 high gives page 3. A page height of 0 or
    // less answers 1, which also avoids the division.
    return pageHeight > 0 ? m_rcPrint.Top() / pageHeight + 1 : 1;
}

void CStdRadioButtonCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int,
                                      int printAll, int textOnly)
{
    if (!dc)
        return;
    CDCStateGuard guard(dc);
    CRect target;
    // False means there is nothing to draw in this call; otherwise target holds the place on the
    // page.
    if (!ChoicePrintTarget(*this, dc, info, pageHeight, scale, printAll, target))
        return;
    // Text-only printing uses black and leaves out the background, whatever colours the control
    // has.
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
    } else {
        SetTextColor(dc, m_ForeColor);
        FillSolidRect(dc, target, m_BackColor);
    }
    PrintChoiceFace(dc, target, m_Image, kChoiceCellSize, Cell(), GetShownText(), m_nAlign, scale);
}
