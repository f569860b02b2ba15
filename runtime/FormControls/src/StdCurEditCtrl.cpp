// The currency edit: creation, properties, the stored text and binding.
#include "FormControls/StdCurEditCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlText.h"
#include "CurEditText.h"
#include "EditWindow.h"
#include "RuntimeInterfaces/IField.h"

#include <QEvent>
#include <QLineEdit>

using namespace formcontrols;

// Hands the window's events to the control before the window sees them.
class CStdCurEditCtrl::CWindowHook : public QObject {
public:
    // The window is the hook's parent, so Qt deletes the hook along with the window. The control
    // deletes it sooner in its destructor and at the start of Create.
    CWindowHook(CStdCurEditCtrl* ctrl, QObject* window) : QObject(window), m_pCtrl(ctrl) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true keeps the event from the window. m_bPassing is up while PassToWindow
        // sends an event on; without that test the hook would catch its own resend and call
        // WindowEvent again without end.
        return !m_pCtrl->m_bPassing && m_pCtrl->WindowEvent(event);
    }

private:
    CStdCurEditCtrl* m_pCtrl;
};

CStdCurEditCtrl::CStdCurEditCtrl()
{
    m_nAlign = 2;
    DefineClass(QStringLiteral("{1C339A9C-1EB2-4158-9F72-6CA822C52A6C}"), QStringLiteral("Standard.CurEditCtrl.1"));
}

CStdCurEditCtrl::~CStdCurEditCtrl()
{
    // The window outlives this part of the control: its last events must not reach it.
    delete m_pHook.data();
}

void CStdCurEditCtrl::InitTypeLibrary()
{
    // The base list is built first, because the deletions below take entries out of it.
    CStdEditCtrl::InitTypeLibrary();
    DeleteProperty(QStringLiteral("Case"));
    DeleteProperty(QStringLiteral("Password"));
    DeleteProperty(QStringLiteral("MultiLine"));
    const QString look = QStringLiteral("Appearance");
    using C = CStdCurEditCtrl;
    AddProperty("Comma", look, "b", 2, &C::getComma, &C::setComma, "Use Comma or not");
    AddProperty("Decimal", look, "i", 1, &C::getDecimal, &C::setDecimal, "Decimal number count");
    AddProperty("NullToZero", look, "b", 2, &C::getNullToZero, &C::setNullToZero, "set null to 0");
}

int CStdCurEditCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    // A repeated Create must drop the hook of the previous window, or two hooks could answer for
    // one control.
    delete m_pHook.data();
    // A number is never a password nor several lines, whatever the file says.
    m_bPassword = 0;
    m_bMultiLine = 0;
    if (!CStdEditCtrl::Create(parent, form, id))
        return 0;
    IEditWindow* edit = EditWindow();
    // MaxLen counts the clean text; the separators shown must not meet a window limit.
    edit->SetMaxChars(0);
    QWidget* window = edit->Widget();
    auto* hook = new CWindowHook(this, window);
    window->installEventFilter(hook);
    m_pHook = hook;
    // setText stores the text as given while there is no window, so the loaded text gets its
    // cleaning here, before it is first shown.
    m_strText = NormaliseCurEditText(m_strText, 0, 0).text;
    ShowFormatted(int(m_strText.size()));
    return 1;
}

QLineEdit* CStdCurEditCtrl::LineWindow() const
{
    // Null without a window, and also when the window is not a QLineEdit. OnKeyPress tests this
    // once for the key handlers it calls.
    return qobject_cast<QLineEdit*>(GetEditWindow());
}

QString CStdCurEditCtrl::ZeroValue() const
{
    return CurEditZero(m_nDecimal);
}

void CStdCurEditCtrl::ShowFormatted(int caret)
{
    // m_strText stays clean; grouping is applied to a copy that goes to the window. The caret
    // handed in counts positions in the clean text.
    IEditWindow* edit = EditWindow();
    if (!edit)
        return;
    QString shown = m_strText;
    if (m_bComma) {
        // This zero is for display: m_strText remains empty, so getText still returns an empty
        // text.
        if (m_bNullToZero && shown.isEmpty())
            shown = QStringLiteral("0");
        shown = GroupCurEditText(shown, caret);
    }
    edit->SetText(shown);
    edit->SetCaret(caret);
}

void CStdCurEditCtrl::CommitTyped(const QString& clean, int caret)
{
    // The order matters to scripts: text, window and field are all up to date before OnChange is
    // raised, so a handler reads the new value from each of them.
    m_strText = clean;
    if (m_bNullToZero && m_strText.isEmpty())
        m_strText = ZeroValue();
    ShowFormatted(caret);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    // Heard also while the form loads.
    if (IsRunMode())
        EventCallV(QStringLiteral("OnChange"), nullptr, QStringLiteral("s"), {m_strText}, true);
    m_bChanged = 1;
}

// ---- text

int CStdCurEditCtrl::getText(QString& out)
{
    return ReturnStr(out, m_strText);
}

int CStdCurEditCtrl::setText(const QString& text)
{
    // With a window the text is cleaned and an empty one becomes ZeroValue(). Without one it is
    // kept raw for Create to clean, and an empty one becomes a plain "0".
    if (EditWindow()) {
        m_strText = NormaliseCurEditText(text, 0, 0).text;
        if (m_bNullToZero && m_strText.isEmpty())
            m_strText = ZeroValue();
        ShowFormatted(int(m_strText.size()));
    } else {
        m_strText = text;
        if (m_bNullToZero && m_strText.isEmpty())
            m_strText = QStringLiteral("0");
    }
    // The field is brought in line, but this method raises no OnChange itself, unlike CommitTyped.
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    return 1;
}

int CStdCurEditCtrl::setMaxLen(const QString& text)
{
    CStdEditCtrl::setMaxLen(text);
    // The window limit is put back to 0 after the base setter. OnChar enforces m_nMaxLen on the
    // clean text: "1,234" fills five places in the window but counts as four.
    if (IEditWindow* edit = EditWindow())
        edit->SetMaxChars(0);
    return 1;
}

int CStdCurEditCtrl::getComma(QString& out)
{
    return ReturnBool(out, m_bComma);
}

int CStdCurEditCtrl::setComma(const QString& text)
{
    // The flag is read by the next ShowFormatted; the text on screen is not laid out again here.
    m_bComma = CUtilFunc::ToInt(text);
    return 1;
}

int CStdCurEditCtrl::getDecimal(QString& out)
{
    return ReturnInt(out, m_nDecimal);
}

int CStdCurEditCtrl::setDecimal(const QString& text)
{
    // With 0, OnChar refuses the point. A value above 0 caps the digits typed after it.
    m_nDecimal = CUtilFunc::ToInt(text);
    return 1;
}

int CStdCurEditCtrl::getNullToZero(QString& out)
{
    return ReturnBool(out, m_bNullToZero);
}

int CStdCurEditCtrl::setNullToZero(const QString& text)
{
    m_bNullToZero = CUtilFunc::ToInt(text);
    return 1;
}

// ---- binding

void CStdCurEditCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    // In run mode the control's own text goes out to the bound field here; Update carries a value
    // the other way.
    if (m_bNullToZero && m_strText.isEmpty())
        m_strText = QStringLiteral("0");
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
}

void CStdCurEditCtrl::AfterLoad()
{
    SetLinkControlPosition();
}

int CStdCurEditCtrl::Update()
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return 1;
    // Both copies are emptied first, so a field without entries, or with an empty first entry,
    // leaves the control blank.
    m_strText.clear();
    edit->SetText(QString());
    IField* field = TextField();
    if (field && field->GetCount() > 0) {
        // The stored text is the field's plain value, while the window gets the field's formatted
        // one. ShowFormatted is not involved, so Comma and Decimal play no part.
        m_strText = field->GetAtStr(0);
        // The field's own format: its separators and decimal places.
        if (!m_strText.isEmpty())
            edit->SetText(field->GetFmtAt(0));
    }
    return 1;
}
