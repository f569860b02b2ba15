// The edit control: creation, script members, binding, link information and kept values.
#include "FormControls/StdEditCtrl.h"

#include "AnsiLimit.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "EditWindow.h"
#include "LinkPublish.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QWidget>

using namespace formcontrols;

namespace {

// The mask has one fixed length, so it does not tell how long the password is.
const QString kPasswordMask = QStringLiteral("****");

// Context-menu commands of the edit.
constexpr int kCommandCopy = 57634;
constexpr int kCommandCut = 57635;
constexpr int kCommandPaste = 57637;

} // namespace

// Sets up what must be known before any window exists: the default size, the one bindable slot for
// the text, the property to be kept and the class identity.
CStdEditCtrl::CStdEditCtrl()
{
    m_nDefWidth = 80;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(410);
    AddBindable(kTextField, 0);
    AddKeepValue(QStringLiteral("Text"));
    DefineClass(QStringLiteral("{1C339A9C-1EB2-4158-9F72-6CA822C52A6C}"), QStringLiteral("Standard.EditCtrl.1"));
}

CStdEditCtrl::~CStdEditCtrl()
{
    DeleteWindow();
}

// Registers the script names over the base class's own. The getters and setters pass values as
// text, whatever the property's type.
void CStdEditCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdEditCtrl;
    // Text and PlainText read the same string; they differ in writing, as PlainText touches
    // neither window nor field.
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("PlainText", look, "s", 1, &C::getPlainText, &C::setPlainText, "Text");
    AddProperty("Align", look, "i", 3, "Left\nCenter\nRight", {}, &C::getAlign, &C::setAlign, "Text Alignment");
    // A choice is stored as its place in the list, counted from 0: CaseOf takes 1 as Upper and 2
    // as Lower. Reordering such a list would change what stored forms mean.
    AddProperty("Case", look, "i", 3, "Any\nUpper\nLower", {}, &C::getCase, &C::setCase);
    AddProperty("MaxLen", look, "i", 1, &C::getMaxLen, &C::setMaxLen, "Max Length");
    AddProperty("Border", look, "b", 2, &C::getBorder, &C::setBorder, "Border");
    AddProperty("Password", look, "b", 2, &C::getPassword, &C::setPassword, "Password");
    AddProperty("ReadOnly", look, "b", 2, &C::getReadOnly, &C::setReadOnly, "ReadOnly");
    AddProperty("MultiLine", look, "b", 2, &C::getMultiLine, &C::setMultiLine, "MultiLine");
    AddProperty("AutoHScroll", look, "b", 2, &C::getAutoHScroll, &C::setAutoHScroll, "AutoHScroll");
    AddProperty("WhenEnterMoveToNext", look, "b", 2, &C::getWhenEnterMoveToNext, &C::setWhenEnterMoveToNext,
                "if user press enter key, move to next tabstop control");
    AddProperty("IMEMode", look, "i", 3, "None\nKorean\nEnglish", {}, &C::getImeMode, &C::setImeMode,
                "Text Input Language Mode");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnSetFocus", "(self)", "Invoked when edit get focus");
    AddEvent("OnKillFocus", "(self)", "Invoked when edit lose focus");
    AddEvent("OnChange", "(self, strText)", "Invoked when text is changed");
    AddEvent("OnMaxLen", "(self)", "Invoked when text reached max length");
    AddEvent("OnClick", "(self)", "Invoked when mouse clicked");
}

// ---- window

QWidget* CStdEditCtrl::GetEditWindow() const
{
    return m_pWindow.data();
}

// The interface pointer is handed out only while the window pointer is set, so callers need test
// just this one result.
IEditWindow* CStdEditCtrl::EditWindow() const
{
    return m_pWindow ? m_pEdit : nullptr;
}

// Detaches before deleting, so the control is no longer tied to the window when it goes. Calling
// it without a window is harmless to the pointers, and Create relies on that.
void CStdEditCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
    m_pEdit = nullptr;
}

// Builds the window from the stored properties and can be called again, since any earlier window
// is deleted first. Answers 0 when no holder could be made.
int CStdEditCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kEditLogSource);
    if (!holder)
        return 0;

    // A password edit is never multi-line.
    IEditWindow* edit = NewEditWindow(this, holder, m_bMultiLine && !m_bPassword);
    QWidget* window = edit->Widget();
    // Both pointers are set before the window is filled, because EditWindow() answers null until
    // then.
    m_pEdit = edit;
    m_pWindow = window;
    edit->SetTextAlign(m_nAlign);
    edit->SetReadOnly(m_bReadOnly != 0);
    edit->SetPasswordMode(m_bPassword != 0);
    edit->SetText(m_strText);
    edit->SetMaxChars(m_nMaxLen);
    window->setEnabled(m_bEnable != 0);
    // An edit that is no tab stop can still take the focus by a click.
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    ApplyFont(window, m_ZoomFont);
    SetEditMargin(nullptr);
    AttachWindow(window, this);
    // In the designer a hidden edit is shown all the same, so that it can be selected and changed.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

// Text queries are answered first, from the text chosen here; only then come the clipboard
// messages and WM_SETTEXT, and the rest goes to the default procedure.
LRESULT CStdEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    IEditWindow* edit = EditWindow();
    LRESULT result = 0;
    // The window's text; a password edit answers its mask, never what was typed.
    const QString text = !edit ? QString() : m_bPassword ? ShownText() : edit->Text();
    if (edit && AnswerTextMessage(message, wParam, lParam, text, result))
        return result;
    switch (message) {
    case WM_COPY:
        if (edit)
            edit->Copy();
        return 0;
    case WM_CUT:
        if (edit)
            edit->Cut();
        return 0;
    case WM_PASTE:
        if (edit)
            edit->Paste();
        return 0;
    // Takes the same way as a script's change, so window and field follow; a null pointer clears
    // the text.
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return setText(text ? QString::fromUtf16(text) : QString());
    }
    case WM_ERASEBKGND:
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// The commands go out as messages instead of direct calls, so a derived WindowProc can answer them
// its own way, as the date-time edit does for WM_PASTE.
void CStdEditCtrl::fnCopyCut(int command, const QString&, const CPoint&)
{
    switch (command) {
    case kCommandCopy:
        SendMessage(m_hWnd, WM_COPY);
        break;
    case kCommandCut:
        SendMessage(m_hWnd, WM_CUT);
        break;
    case kCommandPaste:
        SendMessage(m_hWnd, WM_PASTE);
        break;
    default:
        break;
    }
}

void CStdEditCtrl::CheckMousePos()
{
    if (!IsRunMode())
        m_bHover = 0;
}

// ---- text

QString CStdEditCtrl::ShownText() const
{
    // An empty password shows as empty, so the user can tell whether one has been entered.
    if (m_bPassword)
        return m_strText.isEmpty() ? QString() : kPasswordMask;
    return m_strText;
}

// Null in the designer, which keeps text laid out there from reaching the bound field.
IField* CStdEditCtrl::TextField()
{
    return IsRunMode() ? GetBind(kTextField) : nullptr;
}

// Scripts hear nothing in the designer or while the form is loading, so setting up initial values
// does not run handlers.
void CStdEditCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    if (IsRunMode() && !FormLoading(*this))
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

// Fires only when the byte length is exactly the limit: with a limit of 10, a text of 10 bytes
// fires and one of 11 does not. A limit of 0 or less means none.
void CStdEditCtrl::FireMaxLenIfFull()
{
    if (m_nMaxLen > 0 && AnsiByteLength(m_strText) == m_nMaxLen)
        Fire("OnMaxLen", "");
}

int CStdEditCtrl::getText(QString& out)
{
    return ReturnStr(out, m_strText);
}

// Changes the stored text, the window and the bound field in that order. Without a window only the
// stored text changes, and Create shows it later. OnChange is not fired from here.
int CStdEditCtrl::setText(const QString& text)
{
    m_strText = text;
    if (IEditWindow* edit = EditWindow()) {
        if (m_bPassword)
            m_strText = m_strText.trimmed();
        edit->SetText(ShownText());
        if (IField* field = TextField())
            field->SetAtValid(0, m_strText);
    }
    // A longer text set by script stays as it is and fires nothing.
    FireMaxLenIfFull();
    return 1;
}

int CStdEditCtrl::getPlainText(QString& out)
{
    return ReturnStr(out, m_strText);
}

// Stores the text only; the window keeps what it shows and the bound field is not told.
int CStdEditCtrl::setPlainText(const QString& text)
{
    m_strText = text;
    return 1;
}

// Like setText, but leaves the bound field alone and never fires OnMaxLen.
void CStdEditCtrl::SetJsonParsorText(const QString& text)
{
    m_strText = text;
    if (IEditWindow* edit = EditWindow()) {
        if (m_bPassword)
            m_strText = m_strText.trimmed();
        edit->SetText(ShownText());
    }
}

// ---- the other properties

int CStdEditCtrl::getAlign(QString& out)
{
    return ReturnInt(out, m_nAlign);
}

// Only the number is stored; the window receives it in Create.
int CStdEditCtrl::setAlign(const QString& text)
{
    m_nAlign = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getCase(QString& out)
{
    return ReturnInt(out, m_nCase);
}

// Affects what CaseOf makes of typed text from now on; text already there is not converted.
int CStdEditCtrl::setCase(const QString& text)
{
    m_nCase = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getMaxLen(QString& out)
{
    return ReturnInt(out, m_nMaxLen);
}

// Reaches an existing window at once. Text already longer than the new limit is not cut here;
// OnEnChange does that at the next change in run mode.
int CStdEditCtrl::setMaxLen(const QString& text)
{
    m_nMaxLen = CUtilFunc::ToInt(text);
    if (IEditWindow* edit = EditWindow())
        edit->SetMaxChars(m_nMaxLen);
    return 1;
}

int CStdEditCtrl::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CStdEditCtrl::setBorder(const QString& text)
{
    m_bBorder = CUtilFunc::ToInt(text);
    ReDraw();
    return 1;
}

int CStdEditCtrl::getPassword(QString& out)
{
    return ReturnBool(out, m_bPassword);
}

int CStdEditCtrl::setPassword(const QString& text)
{
    m_bPassword = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getReadOnly(QString& out)
{
    return ReturnBool(out, m_bReadOnly);
}

// The focus and mouse handlers read the flag at once, while the window itself is told in Create.
int CStdEditCtrl::setReadOnly(const QString& text)
{
    m_bReadOnly = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getMultiLine(QString& out)
{
    return ReturnBool(out, m_bMultiLine);
}

// Create picks the kind of window by this flag, so an existing window stays as it is; OnKeyDown
// reads it at once to decide who gets Enter.
int CStdEditCtrl::setMultiLine(const QString& text)
{
    m_bMultiLine = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getWhenEnterMoveToNext(QString& out)
{
    return ReturnBool(out, m_bWhenEnterMoveToNext);
}

int CStdEditCtrl::setWhenEnterMoveToNext(const QString& text)
{
    m_bWhenEnterMoveToNext = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getAutoHScroll(QString& out)
{
    return ReturnBool(out, m_bAutoHScroll);
}

int CStdEditCtrl::setAutoHScroll(const QString& text)
{
    m_bAutoHScroll = CUtilFunc::ToInt(text);
    return 1;
}

int CStdEditCtrl::getImeMode(QString& out)
{
    return ReturnInt(out, m_nImeMode);
}

int CStdEditCtrl::setImeMode(const QString& text)
{
    m_nImeMode = CUtilFunc::ToInt(text);
    ApplyImeMode();
    return 1;
}

void CStdEditCtrl::ApplyImeMode()
{
    // The desktop offers no portable way to switch an input method's language; the mode
    // goes to the input method as a hint: English prefers Latin input, Korean drops that.
    QWidget* window = GetEditWindow();
    // Mode 0 leaves the window's hints untouched.
    if (!window || m_nImeMode == 0)
        return;
    Qt::InputMethodHints hints = window->inputMethodHints();
    // Only the Latin flags are changed; the other hints on the window are kept.
    if (m_nImeMode == 1)
        hints &= ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly);
    else if (m_nImeMode == 2)
        hints |= Qt::ImhPreferLatin;
    window->setInputMethodHints(hints);
}

int CStdEditCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    ReDraw();
    return 1;
}

// ---- binding

void CStdEditCtrl::FindBindables()
{
    // The base class looks up the bindings first; after that the field can be given the control's
    // text as its starting value.
    CCtrlBindableBase::FindBindables();
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
}

// Brings the field's value into the control. With data in the field, its formatted first value
// replaces the text if it differs from what the window shows; without data the text goes back to
// the last value remembered here.
int CStdEditCtrl::Update()
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return 1;
    IField* field = TextField();
    if (field && field->GetCount() > 0) {
        m_strLastData = edit->Text();
        const QString value = field->GetFmtAt(0);
        if (m_strLastData != value)
            m_strLastData = m_strText = value;
    } else {
        m_strText = m_strLastData;
    }
    // A password is also written back to the field, as the stored text and not the mask.
    if (m_bPassword && field)
        field->SetAt(0, m_strText);
    edit->SetText(ShownText());
    return 1;
}

// ---- link information

void CStdEditCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    // A control that is not set to receive ignores the value altogether.
    if (!LinkReceives(*this))
        return;
    setText(value);
    // For this scope the value is passed on, provided the control also sends.
    if (int(scope) == 5 && LinkSends(*this))
        PublishLinkValue(*this, value);
}

// Publishes the text once after an edit. OnEnChange raises m_bChanged and OnEnSetFocus notes the
// starting text: typing "AB" over "A" is published, while typing "AB" and going back to "A" is
// not.
void CStdEditCtrl::ReportChange(bool updateFocusText)
{
    if (!m_bChanged)
        return;
    // Cleared before the tests below, so a change that is not published now is not tried again
    // without new typing.
    m_bChanged = 0;
    if (!LinkSends(*this) || m_strText == m_strFocusText)
        return;
    PublishLinkValue(*this, m_strText);
    // After Enter the focus stays possible in this edit, so the published text becomes the new
    // starting point; when the focus leaves, the next OnEnSetFocus sets it.
    if (updateFocusText)
        m_strFocusText = m_strText;
}

// ---- kept values: a password is never kept

int CStdEditCtrl::getKeepValue(QString& out)
{
    return ReturnBool(out, m_bPassword ? 0 : m_bKeepValue);
}

int CStdEditCtrl::OnLoadKeepValue(const QString& property, const QString& value, int arg)
{
    // Answering 0 before the base class is reached keeps a stored value from filling a password
    // edit.
    if (m_bPassword)
        return 0;
    return CCtrlBindableBase::OnLoadKeepValue(property, value, arg);
}

int CStdEditCtrl::OnSaveKeepValue(QIODevice& file, int indent, int arg)
{
    // Nothing is written to the file for a password edit.
    if (m_bPassword)
        return 0;
    return CCtrlBindableBase::OnSaveKeepValue(file, indent, arg);
}
