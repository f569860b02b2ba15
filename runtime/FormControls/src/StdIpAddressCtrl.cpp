// The IP address control: creation, script members, binding, events and painting.
#include "FormControls/StdIpAddressCtrl.h"

#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "IpAddressWindow.h"
#include "LogService/Log.h"
#include "MemberProperty.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QKeyEvent>
#include <QPainter>

using namespace formcontrols;

namespace {

constexpr const char* kIpAddressLogSource = "StdIpAddressCtrl";

} // namespace

CStdIpAddressCtrl::CStdIpAddressCtrl()
{
    m_nDefWidth = 80;
    m_nDefHeight = 23;
    AddKeepValue(QStringLiteral("Text"));
    AddBindable(kTextField, 1);
    DefineClass(QStringLiteral("{18D41D7D-4D98-4e8e-4784-92E9DCD25845}"), QStringLiteral("Standard.IPAddressCtrl.1"));
}

CStdIpAddressCtrl::~CStdIpAddressCtrl()
{
    // The window was given a pointer to this control, so it goes before the control does.
    DeleteWindow();
}

void CStdIpAddressCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdIpAddressCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    // PlainText neither reads nor sets the window; Align and ReadOnly take effect at creation.
    AddMemberProperty(*this, "PlainText", look, "s", 1, &C::m_strText, nullptr, {}, {}, "PlainText");
    AddMemberProperty(*this, "Align", look, "i", 3, &C::m_nAlign, nullptr, "Left\nCenter\nRight", {},
                      "Text Alignment");
    // A change repaints at once, which updates the background chosen in Paint; the fields
    // themselves are locked or unlocked in Create.
    AddMemberProperty(*this, "ReadOnly", look, "b", 2, &C::m_bReadOnly, &C::Repaint, {}, {}, "ReadOnly");
    AddMemberProperty(*this, "WhenEnterMoveToNext", look, "b", 2, &C::m_bWhenEnterMoveToNext, nullptr, {}, {},
                      "if user press enter key, move to next tabstop control");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnSetFocus", "(self)", "Invoked when edit get focus");
    AddEvent("OnKillFocus", "(self)", "Invoked when edit lose focus");
    AddEvent("OnChange", "(self, strText)", "Invoked when text is changed");
}

// ---- window

QWidget* CStdIpAddressCtrl::GetIpWindow() const
{
    return m_pWindow.data();
}

QLineEdit* CStdIpAddressCtrl::GetField(int index) const
{
    // Gives null for an index outside 0 to 3 and also while there is no window, so callers have to
    // test the result.
    return m_pWindow && index >= 0 && index < 4 ? m_pWindow->Field(index) : nullptr;
}

void CStdIpAddressCtrl::DeleteWindow()
{
    // Detaching needs a live window, so it precedes the delete. The pointer is cleared afterwards
    // because the other methods test it to see whether a window exists.
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdIpAddressCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = WidgetOf(parent);
    // Even when creation fails, the form and its script are stored before the error is logged and
    // 0 is returned.
    if (!holder) {
        m_pFormCtrl = form;
        SetScript(form ? form->GetScript() : nullptr);
        CLog::SetInfo(__LINE__, kIpAddressLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create CStdIpAddressCtrl");
        return 0;
    }
    TakeForm(*this, parent, form, id);

    auto* window = new CIpAddressWindow(this, holder);
    // Set before the calls below, since ApplyFieldColors reaches the window only through this
    // member.
    m_pWindow = window;
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->SetFieldAlign(m_nAlign);
    window->SetFieldsReadOnly(m_bReadOnly != 0);
    // Brings in text set earlier: before there is a window, setText only stores it in m_strText.
    window->SetText(m_strText);
    ApplyFont(window, m_ZoomFont);
    ApplyFieldColors();
    AttachWindow(window, this, QStringLiteral("SysIPAddress32"));
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

void CStdIpAddressCtrl::ApplyFieldColors()
{
    // The colours are resolved to plain values first, then passed to the fields. Without a window
    // they are just remembered, and Create calls this again once the window is there.
    m_clrBack = m_BackColor.GetColor();
    m_clrText = m_ForeColor.GetColor();
    if (m_pWindow) {
        m_pWindow->SetFieldColors(m_clrBack, m_clrText);
        m_pWindow->update();
    }
}

LRESULT CStdIpAddressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Text queries are answered from the window's current text rather than m_strText. Without a
    // window the message goes on to the switch.
    if (m_pWindow && AnswerTextMessage(message, wParam, lParam, m_pWindow->Text(), result))
        return result;
    switch (message) {
    case WM_SETTEXT: {
        // lParam carries a pointer to zero-terminated UTF-16 text; a null pointer clears the text.
        // The 1 returned by setText also serves as the success answer to the message.
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return setText(text ? QString::fromUtf16(text) : QString());
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CStdIpAddressCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    // Script events are raised in run mode only, so editing a form in the designer runs no
    // handlers.
    if (IsRunMode())
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

// ---- properties

int CStdIpAddressCtrl::getText(QString& out)
{
    // Refreshes the stored text from the window first; without a window the last stored text is
    // returned.
    if (m_pWindow)
        m_strText = m_pWindow->Text();
    return ReturnStr(out, m_strText);
}

int CStdIpAddressCtrl::setText(const QString& text)
{
    m_strText = text;
    // The bound field is written only when a window exists. Earlier text stays in m_strText alone.
    if (m_pWindow) {
        m_pWindow->SetText(text);
        if (m_pTextField)
            m_pTextField->SetAtValid(0, m_strText);
    }
    return 1;
}

void CStdIpAddressCtrl::Repaint()
{
    if (m_pWindow)
        m_pWindow->update();
}

int CStdIpAddressCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    // Pushes the new colour into the fields too; a repaint of the window alone would leave them
    // with the old one.
    ApplyFieldColors();
    return 1;
}

// ---- binding and links

void CStdIpAddressCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    // Outside run mode the field pointer is left untouched, so a form being designed does not pick
    // up a field here.
    if (IsRunMode())
        m_pTextField = GetBind(kTextField);
}

void CStdIpAddressCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    SetLinkControlPosition();
}

QString CStdIpAddressCtrl::GetLinkValue()
{
    if (m_pWindow)
        m_strText = m_pWindow->Text();
    return m_strText;
}

// ---- what the window hands over

void CStdIpAddressCtrl::OnEnChange()
{
    if (!m_pWindow)
        return;
    // The stored text is updated in every mode, but the field and the event are for run mode only.
    // The field is written before OnChange fires, so a handler reading it finds the new text.
    m_strText = m_pWindow->Text();
    if (!IsRunMode())
        return;
    if (m_pTextField)
        m_pTextField->SetAtValid(0, m_strText);
    Fire("OnChange", "s", {m_strText});
}

void CStdIpAddressCtrl::OnSetFocus()
{
    Fire("OnSetFocus", "");
}

void CStdIpAddressCtrl::OnEnKillFocus()
{
    Fire("OnKillFocus", "");
}

// Returns true when the key has been dealt with here. Both the main Enter key and the one on the
// keypad count; other keys give false.
bool CStdIpAddressCtrl::OnKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Ctrl+Enter is swallowed: neither the event nor the move to the next control follows.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    // The script handler runs before the focus moves on, so its work is done while this control is
    // still the current one.
    Fire("OnEnter", "");
    if (m_bWhenEnterMoveToNext && m_pFormCtrl)
        m_pFormCtrl->GoNextTab();
    return true;
}

void CStdIpAddressCtrl::Paint(QPainter* dc, const CRect& client)
{
    // The control's own flags and the window's enabled state are both checked, as either can make
    // the control inactive.
    const bool inactive = !m_bEnable || m_bReadOnly == 1 || (m_pWindow && !m_pWindow->isEnabled());
    const QColor back = inactive ? ColorFromRef(GetSysColor(COLOR_HIGHLIGHTTEXT)) : m_BackColor.GetQColor();
    dc->fillRect(client.ToQRect(), back);
    if (!m_pWindow)
        return;
    // A dot in the gap before each field after the first, at half the height.
    const QColor dot = m_Color9.GetQColor();
    for (int i = 1; i < 4; ++i) {
        // The dot is 2 wide and starts 4 before the field, which leaves 2 free: a field at x = 30
        // has its dot at 26 and 27. At a height of 23 it sits at y = 11 and 12.
        const int left = m_pWindow->Field(i)->geometry().left() - 4;
        dc->fillRect(QRect(left, client.Height() / 2, 2, 2), dot);
    }
}
