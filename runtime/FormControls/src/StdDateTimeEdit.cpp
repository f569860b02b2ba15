// The date-time edit: properties, creation, the stored digits, binding and IsValid.
#include "FormControls/StdDateTimeEdit.h"

#include "CommonKit/UtilFunc.h"
#include "DateTimeFormat.h"
#include "LinkPublish.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IScript.h"

#include <QLineEdit>

#include <algorithm>

using namespace formcontrols;

CStdDateTimeEdit::CStdDateTimeEdit()
{
    m_nDefWidth = 90;
    m_bWhenEnterMoveToNext = 1;
    DefineClass(QStringLiteral("{F67BBE26-6883-4e4a-9CB8-A2E9F3417B9D}"), QStringLiteral("Standard.DateTimeEdit.1"));
}

CStdDateTimeEdit::~CStdDateTimeEdit() = default;

void CStdDateTimeEdit::InitTypeLibrary()
{
    CStdEditCtrl::InitTypeLibrary();
    // The window shows digits in a fixed layout: none of these apply.
    for (const char* name : {"Password", "Case", "MultiLine", "AutoHScroll", "IMEMode", "PlainText"})
        DeleteProperty(QString::fromLatin1(name));
    const QString look = QStringLiteral("Appearance");
    using C = CStdDateTimeEdit;
    AddProperty("Format", look, "s", 1, &C::getFormat, &C::setFormat, "Date Time Format");
    AddProperty("Delta", look, "i", 1, &C::getDelta, &C::setDelta, "Date Time Delta");
    AddMethod("IsValid", "()", "", &C::fnIsValid, "Check whether datetime is valid or not");
}

QLineEdit* CStdDateTimeEdit::Line() const
{
    // Null before creation, so the methods that may run early test it.
    return qobject_cast<QLineEdit*>(GetEditWindow());
}

int CStdDateTimeEdit::SelectionStart() const
{
    QLineEdit* line = Line();
    if (!line)
        return 0;
    return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

void CStdDateTimeEdit::MoveCaret(int position)
{
    // A text laid out anew can be shorter than the old caret position, hence the clamp.
    if (QLineEdit* line = Line())
        line->setCursorPosition(std::clamp(position, 0, int(line->text().size())));
}

// ---- showing values

void CStdDateTimeEdit::ShowText(const QString& shown, bool notify)
{
    QLineEdit* line = Line();
    if (!line)
        return;
    const QString old = m_strText;
    // The stored value is digits alone: "2024-03-05 14:30" is kept as "202403051430".
    m_strText = DateTimeDigits(shown);
    // Without notify the window is left alone, and just the stored digits and the field follow
    // `shown`.
    if (notify && (old != m_strText || line->text() != shown)) {
        // QLineEdit::setText moves the cursor to the end, so the caret is saved and put back
        // around it.
        const int caret = SelectionStart();
        line->setText(shown);
        MoveCaret(caret);
    }
    // The field is written before NotifyChange, so an OnChange handler finds it current.
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    if (notify)
        NotifyChange();
}

void CStdDateTimeEdit::ShowLenient(const QString& text, const QString& format, bool notify)
{
    // `format` says how to read the text, while m_strFormat says how to show it. The two differ
    // when setFormat converts what is on screen.
    const auto value = ParseDateTimeText(text, format, false, QDate::currentDate());
    ShowText(ShowDateTimeText(value, m_strFormat), notify);
}

void CStdDateTimeEdit::ReportEdit()
{
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    NotifyChange();
}

void CStdDateTimeEdit::NotifyChange()
{
    // In the designer and during loading neither the event nor the changed mark is set.
    if (IsRunMode() && !FormLoading(*this)) {
        Fire("OnChange", "s", {m_strText});
        m_bChanged = 1;
    }
}

// ---- creation and binding

int CStdDateTimeEdit::Create(HWND parent, IFormCtrl* form, int id)
{
    if (!CStdEditCtrl::Create(parent, form, id))
        return 0;
    QLineEdit* line = Line();
    // The edit lays out every text itself; the window must not cut a long format short.
    line->setMaxLength(32767);
    // This is what the designer shows: the loaded digits in the format. In run mode the start
    // value below takes their place.
    line->setText(LayDigitsIntoFormat(m_strText, m_strFormat));
    InstallKeyFilter();
    if (IsRunMode()) {
        // Delta counts days from now and may be negative: 7 on 28 February 2024 starts at 6 March,
        // and -1 starts at yesterday, same time of day.
        const QDateTime start = QDateTime::currentDateTime().addDays(m_nDelta);
        ShowText(ShowDateTimeText(DateTimeParts::From(start), m_strFormat), true);
    }
    return 1;
}

int CStdDateTimeEdit::Update()
{
    QLineEdit* line = Line();
    IField* field = TextField();
    // A field without entries leaves the present text alone; an entry that exists but is empty
    // clears it below.
    if (!line || !field || field->GetCount() <= 0)
        return 1;
    const QString raw = field->GetAtStr(0);
    if (!raw.isEmpty()) {
        // Going through ShowText also writes the digits back to the field and raises OnChange.
        ShowLenient(raw, m_strFormat, true);
    } else if (!m_strText.isEmpty()) {
        // Clearing is reported just when there was something to clear.
        m_strText.clear();
        line->clear();
        NotifyChange();
    }
    return 1;
}

// ---- properties

int CStdDateTimeEdit::getText(QString& out)
{
    return ReturnStr(out, m_strText);
}

int CStdDateTimeEdit::setText(const QString& text)
{
    // The digits are stored and laid out without checking that they form a date; a script can ask
    // IsValid for that.
    m_strText = DateTimeDigits(text);
    if (QLineEdit* line = Line())
        line->setText(LayDigitsIntoFormat(m_strText, m_strFormat));
    ReportEdit();
    return 1;
}

int CStdDateTimeEdit::setMaxLen(const QString& text)
{
    // The number is merely stored. The window keeps the wide limit set in Create, which long
    // formats need.
    m_nMaxLen = CUtilFunc::ToInt(text);
    return 1;
}

int CStdDateTimeEdit::getFormat(QString& out)
{
    return ReturnStr(out, m_strFormat);
}

int CStdDateTimeEdit::setFormat(const QString& text)
{
    QLineEdit* line = Line();
    if (line && IsRunMode()) {
        // The text on screen still follows the old format, so both are saved before m_strFormat
        // changes; ShowLenient then reads with the old one and shows with the new.
        const QString shown = line->text();
        const QString previous = m_strFormat;
        m_strFormat = text;
        ShowLenient(shown, previous, true);
    } else {
        m_strFormat = text;
    }
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    return 1;
}

int CStdDateTimeEdit::getDelta(QString& out)
{
    return ReturnInt(out, m_nDelta);
}

int CStdDateTimeEdit::setDelta(const QString& text)
{
    // Create uses this for the start value; setting it later does not shift the date shown.
    m_nDelta = CUtilFunc::ToInt(text);
    return 1;
}

int CStdDateTimeEdit::fnIsValid(void*, const QString&, void*& result)
{
    // An empty text is neither valid nor invalid: the method succeeds and leaves `result`
    // untouched.
    if (m_strText.isEmpty())
        return 1;
    // The stored digits are parsed with the flag true, where ShowLenient passes false. A text the
    // edit accepts for display can therefore still be reported as 0 here.
    const bool valid = ParseDateTimeText(m_strText, m_strFormat, true, QDate::currentDate()).has_value();
    if (IScript* script = GetScript())
        script->SetInt(valid ? 1 : 0, result);
    return 1;
}
