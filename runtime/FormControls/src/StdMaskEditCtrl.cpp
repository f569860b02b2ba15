// The masked edit control: creation, script members, events and binding.
#include "FormControls/StdMaskEditCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "LinkPublish.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "StdMaskEditWindow.h"
#include "platform/GdiColor.h"

#include <QKeyEvent>

using namespace formcontrols;

CStdMaskEditCtrl::CStdMaskEditCtrl()
{
    m_nDefWidth = 80;
    m_nDefHeight = 23;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(410);
    AddKeepValue(QStringLiteral("Text"));
    AddBindable(kTextField, 1);
    DefineClass(QStringLiteral("{18D41D7D-4D98-4e8e-8426-92E9DCD25845}"), QStringLiteral("Standard.MaskEditCtrl.1"));
}

CStdMaskEditCtrl::~CStdMaskEditCtrl()
{
    DeleteWindow();
}

void CStdMaskEditCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdMaskEditCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("PlainText", look, "s", 1, &C::getPlainText, &C::setPlainText, "PlainText");
    AddProperty("Mask", look, "s", 1, &C::getMask, &C::setMask,
                "#:0-9\nA:0-9 and a-Z\n?:a-Z\n>:A-Z\n<:a-z\n\\:Escape");
    AddProperty("Align", look, "i", 3, "Left\nCenter\nRight", {}, &C::getAlign, &C::setAlign, "Text Alignment");
    AddProperty("Case", look, "i", 3, "Any\nUpper\nLower", {}, &C::getCase, &C::setCase, "Text Alignment");
    AddProperty("MaxLen", look, "i", 1, &C::getMaxLen, &C::setMaxLen, "Max Length");
    AddProperty("Border", look, "b", 2, &C::getBorder, &C::setBorder, "Border");
    AddProperty("ReadOnly", look, "b", 2, &C::getReadOnly, &C::setReadOnly, "ReadOnly");
    AddProperty("SpaceTrim", look, "b", 2, &C::getSpaceTrim, &C::setSpaceTrim, "trim space");
    AddProperty("IMEMode", look, "i", 3, "Don't care\nEnglish\nVietnamese", {}, &C::getIMEMode, &C::setIMEMode,
                "IME when focused");
    AddProperty("WhenEnterMoveToNext", look, "b", 2, &C::getWhenEnterMoveToNext, &C::setWhenEnterMoveToNext,
                "if user press enter key, move to next tabstop control");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnSetFocus", "(self)", "Invoked when edit get focus");
    AddEvent("OnKillFocus", "(self)", "Invoked when edit lose focus");
    AddEvent("OnChange", "(self, strText)", "Invoked when text is changed");
    AddEvent("OnMaxLen", "(self)", "Invoked when text reached max length");
}

// ---- window

CMaskedEdit* CStdMaskEditCtrl::GetEditWindow() const
{
    return m_pWindow.data();
}

void CStdMaskEditCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdMaskEditCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        m_pFormCtrl = form;
        SetScript(form ? form->GetScript() : nullptr);
        CLog::SetInfo(__LINE__, kMaskEditLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create CStdMaskEditCtrl");
        return 0;
    }
    TakeForm(*this, parent, form, id);

    auto* window = new CMaskEditCtrlWindow(this, holder);
    m_pWindow = window;
    const Qt::Alignment horizontal = m_nAlign == 1 ? Qt::AlignHCenter : m_nAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    window->setAlignment(horizontal | Qt::AlignVCenter);
    // Case and ReadOnly are styles of the window: they hold from its creation on.
    window->SetCharCase(m_nCase);
    window->setReadOnly(m_bReadOnly != 0);
    window->SetMask(m_strMask);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setTextMargins(2, 0, 2, 0);
    ApplyFont(window, m_ZoomFont);
    if (m_bSpaceTrim)
        m_strText = m_strText.trimmed();
    window->SetInputData(m_strText);
    AttachWindow(window, this);
    window->SetLimitText(m_nMaxLen);
    ApplyColors();
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

void CStdMaskEditCtrl::ReposWindow(const CRealRect& rect)
{
    // The line edit centres its text vertically itself.
    CCtrlBindableBase::ReposWindow(rect);
}

LRESULT CStdMaskEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CMaskedEdit* edit = GetEditWindow();
    LRESULT result = 0;
    if (edit && AnswerTextMessage(message, wParam, lParam, edit->text(), result))
        return result;
    switch (message) {
    case WM_COPY:
        if (edit)
            edit->copy();
        return 0;
    case WM_CUT:
        if (edit)
            edit->CutSelection();
        return 0;
    case WM_PASTE:
        if (edit)
            edit->PasteClipboard();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- events

IField* CStdMaskEditCtrl::TextField()
{
    return IsRunMode() ? GetBind(kTextField) : nullptr;
}

void CStdMaskEditCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    if (IsRunMode() && !FormLoading(*this))
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

QString CStdMaskEditCtrl::Trimmed(const QString& text) const
{
    return m_bSpaceTrim ? text.trimmed() : text;
}

QString CStdMaskEditCtrl::CaseOf(const QString& text) const
{
    return m_nCase == 1 ? text.toUpper() : m_nCase == 2 ? text.toLower() : text;
}

void CStdMaskEditCtrl::OnEnChange()
{
    CMaskedEdit* edit = GetEditWindow();
    if (!edit)
        return;
    m_strText = Trimmed(CaseOf(edit->GetInputData()));
    if (!IsRunMode())
        return;
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    Fire("OnChange", "s", {m_strText});
    if (edit->text().trimmed().size() == m_nMaxLen)
        Fire("OnMaxLen", "");
}

bool CStdMaskEditCtrl::OnKeyDown(QKeyEvent* event)
{
    CMaskedEdit* edit = GetEditWindow();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (event->modifiers() & Qt::ControlModifier) {
        if (enter)
            return true;
        if (!edit)
            return false;
        switch (key) {
        case Qt::Key_A:
            edit->selectAll();
            return true;
        case Qt::Key_C:
            SendMessage(m_hWnd, WM_COPY);
            return true;
        case Qt::Key_V:
            SendMessage(m_hWnd, WM_PASTE);
            return true;
        case Qt::Key_X:
            SendMessage(m_hWnd, WM_CUT);
            return true;
        default:
            return false;
        }
    }
    if (!enter)
        return false;
    Fire("OnEnter", "");
    if (m_bWhenEnterMoveToNext && m_pFormCtrl)
        m_pFormCtrl->GoNextTab();
    return true;
}

void CStdMaskEditCtrl::OnSetFocus()
{
    CMaskedEdit* edit = GetEditWindow();
    if (!edit)
        return;
    // The desktop offers no portable switch of an input method's language: the mode goes
    // to the input method as a hint, English as Latin input, Vietnamese as native input.
    Qt::InputMethodHints hints = edit->inputMethodHints() & ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly);
    if (m_nIMEMode == 1)
        hints |= Qt::ImhPreferLatin;
    if (m_nIMEMode != 0)
        edit->setInputMethodHints(hints);
    edit->selectAll();
    if (FormLoading(*this))
        return;
    Fire("OnSetFocus", "");
    if (IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr)
        top->SetFocusCtrl(m_hWnd);
}

void CStdMaskEditCtrl::OnKillFocus()
{
    Fire("OnKillFocus", "");
}

// ---- text

int CStdMaskEditCtrl::getText(QString& out)
{
    if (CMaskedEdit* edit = GetEditWindow())
        m_strText = edit->text();
    m_strText = Trimmed(m_strText);
    return ReturnStr(out, m_strText);
}

int CStdMaskEditCtrl::setText(const QString& text)
{
    m_strText = Trimmed(text);
    if (CMaskedEdit* edit = GetEditWindow())
        edit->SetInputData(m_strText);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    return 1;
}

int CStdMaskEditCtrl::getPlainText(QString& out)
{
    CMaskedEdit* edit = GetEditWindow();
    return ReturnStr(out, edit ? Trimmed(edit->GetInputData()) : QString());
}

int CStdMaskEditCtrl::setPlainText(const QString& text)
{
    return setText(text);
}

QString CStdMaskEditCtrl::GetLinkValue()
{
    CMaskedEdit* edit = GetEditWindow();
    return edit ? edit->text() : QString();
}

// ---- the other properties

int CStdMaskEditCtrl::getMask(QString& out)
{
    return ReturnStr(out, m_strMask);
}

int CStdMaskEditCtrl::setMask(const QString& text)
{
    m_strMask = text;
    if (CMaskedEdit* edit = GetEditWindow())
        edit->SetMask(text);
    return 1;
}

int CStdMaskEditCtrl::getAlign(QString& out)
{
    return ReturnInt(out, m_nAlign);
}

int CStdMaskEditCtrl::setAlign(const QString& text)
{
    m_nAlign = CUtilFunc::ToInt(text);
    return 1;
}

int CStdMaskEditCtrl::getCase(QString& out)
{
    return ReturnInt(out, m_nCase);
}

int CStdMaskEditCtrl::setCase(const QString& text)
{
    m_nCase = CUtilFunc::ToInt(text);
    return 1;
}

int CStdMaskEditCtrl::getMaxLen(QString& out)
{
    return ReturnInt(out, m_nMaxLen);
}

int CStdMaskEditCtrl::setMaxLen(const QString& text)
{
    m_nMaxLen = CUtilFunc::ToInt(text);
    if (CMaskedEdit* edit = GetEditWindow())
        edit->SetLimitText(m_nMaxLen);
    return 1;
}

int CStdMaskEditCtrl::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CStdMaskEditCtrl::setBorder(const QString& text)
{
    m_bBorder = CUtilFunc::ToInt(text);
    if (CMaskedEdit* edit = GetEditWindow())
        edit->update();
    return 1;
}

int CStdMaskEditCtrl::getReadOnly(QString& out)
{
    return ReturnBool(out, m_bReadOnly);
}

int CStdMaskEditCtrl::setReadOnly(const QString& text)
{
    // The window keeps the read-only style it was made with; only the colours follow.
    m_bReadOnly = CUtilFunc::ToInt(text);
    ApplyColors();
    return 1;
}

int CStdMaskEditCtrl::getSpaceTrim(QString& out)
{
    return ReturnBool(out, m_bSpaceTrim);
}

int CStdMaskEditCtrl::setSpaceTrim(const QString& text)
{
    m_bSpaceTrim = CUtilFunc::ToInt(text);
    return 1;
}

int CStdMaskEditCtrl::getIMEMode(QString& out)
{
    return ReturnInt(out, m_nIMEMode);
}

int CStdMaskEditCtrl::setIMEMode(const QString& text)
{
    m_nIMEMode = CUtilFunc::ToInt(text);
    return 1;
}

int CStdMaskEditCtrl::getWhenEnterMoveToNext(QString& out)
{
    return ReturnBool(out, m_bWhenEnterMoveToNext);
}

int CStdMaskEditCtrl::setWhenEnterMoveToNext(const QString& text)
{
    m_bWhenEnterMoveToNext = CUtilFunc::ToInt(text);
    return 1;
}

int CStdMaskEditCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    ApplyColors();
    return 1;
}

// ---- binding

void CStdMaskEditCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    IField* field = TextField();
    CMaskedEdit* edit = GetEditWindow();
    if (field && edit)
        field->SetAtValid(0, Trimmed(CaseOf(edit->GetInputData())));
}

void CStdMaskEditCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    SetLinkControlPosition();
}

int CStdMaskEditCtrl::Update()
{
    CMaskedEdit* edit = GetEditWindow();
    IField* field = TextField();
    if (!edit || !field)
        return 1;
    if (field->GetCount() <= 0) {
        edit->SetInputData(QString());
        m_strText.clear();
    } else {
        edit->SetInputData(field->GetAtStr(0));
    }
    return 1;
}

// ---- colours

void CStdMaskEditCtrl::ApplyColors()
{
    CMaskedEdit* edit = GetEditWindow();
    if (!edit)
        return;
    const bool plain = edit->isEnabled() && !m_bReadOnly;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ColorFromRef(plain ? COLORREF(m_ForeColor) : COLORREF(m_Color9)));
    edit->setPalette(palette);
    edit->update();
}
