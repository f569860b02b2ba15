// The date picker: creation, properties, the value's text and binding.
#include "FormControls/StdDateTimeCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "DatePickerFormat.h"
#include "DatePickerWindow.h"
#include "LinkPublish.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WinStyles.h"

#include <QScreen>

using namespace formcontrols;

namespace {

// The constructor registers the binding under this name and TextField looks it up by the same one,
// so the two must agree.
const QString kDateTimeTextItem = QStringLiteral("Text");

} // namespace

CStdDateTimeCtrl::CStdDateTimeCtrl()
{
    m_nDefWidth = 113;
    m_nDefHeight = 23;
    AddKeepValue(QStringLiteral("Text"));
    m_BackColor.FromID(2);
    m_Color8.FromID(82);
    m_bmpButton.FromID(23);
    m_clrHotFrame.FromID(125);
    m_clrPressedFrame.FromID(126);
    AddBindable(kDateTimeTextItem, 1);
    DefineClass(QStringLiteral("{5B628E5D-EC48-4acd-8CF0-A44E08073018}"), QStringLiteral("Standard.DateTimeCtrl.1"));
}

CStdDateTimeCtrl::~CStdDateTimeCtrl()
{
    DeleteWindow();
}

void CStdDateTimeCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    using C = CStdDateTimeCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("WhenEnterMoveToNext", look, "b", 2, &C::getWhenEnterMoveToNext, &C::setWhenEnterMoveToNext,
                "if user press enter key, move to next tabstop control");
    AddProperty("WithDelimeter", look, "b", 2, &C::getWithDelimeter, &C::setWithDelimeter, "data with delimeter");
    AddProperty("NotUsePreDate", look, "b", 2, &C::getNotUsePreDate, &C::setNotUsePreDate,
                "Make previous dates unavailable as of today");
    AddProperty("Format", look, "s", 1, &C::getFormat, &C::setFormat, "Date Format yyyy - MM - dd");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnChange", "(self, sText)", "Invoked when date is changed");
    AddMethod("NextDate", "(dayDelta)", "i", &C::fnNextDate, "Move To Next Data");
    AddMethod("GetLastDay", "(nAddMonth)", "i", &C::fnGetLastDay, "Get the last day of the month added.");
    AddMethod("GetTextFormat", "([strFormat])", "|s", &C::fnGetTextFormat, "Get Text Format");
    AddMethod("InitValues", "()", "", &C::fnInitValues, "Init Text");
}

// ---- windows

CMaskedEdit* CStdDateTimeCtrl::GetEditWindow() const
{
    return m_pEdit.data();
}

QWidget* CStdDateTimeCtrl::GetPickerWindow() const
{
    return m_pWindow.data();
}

QWidget* CStdDateTimeCtrl::GetCalendar() const
{
    return m_pCalendar.data();
}

void CStdDateTimeCtrl::DeleteWindow()
{
    // The control is detached before its windows go. The edit was created on the picker window, so
    // it gets no delete of its own; its pointer is just cleared.
    DetachWindow();
    delete m_pCalendar.data();
    delete m_pWindow.data();
    m_pWindow = nullptr;
    m_pEdit = nullptr;
}

int CStdDateTimeCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    // Create may be called again: the windows of an earlier call are removed before new ones are
    // made.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kDateTimeLogSource);
    if (!holder)
        return 0;
    auto* window = new CDateTimePickerWindow(this, holder);
    m_pWindow = window;
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    ApplyFont(window, m_ZoomFont);
    AttachWindow(window, this);
    // The calendar starts at the loaded value, or at today.
    QDate loaded;
    // Either way m_dtPicker ends up a real date, which the calendar and AfterLoad rely on.
    m_dtPicker = ParseDateDigits(m_strFormat, DateDigits(m_strText), loaded) ? loaded : QDate::currentDate();

    auto* edit = new CDateTimeCtrlBuddyEdit(this, window);
    m_pEdit = edit;
    // The edit reports to the picker's handle, so its validation notices arrive in WindowProc as
    // MEN_VALIDATE. The handle must therefore belong to the new window by now.
    edit->SetNotifyWindow(m_hWnd);
    // The mask has to be in place before LayText fills in the value below.
    edit->SetMask(MaskOfDateFormat(m_strFormat));
    edit->setFocusPolicy(window->focusPolicy());
    // Focus given to the picker lands in the edit, where the typing happens.
    window->setFocusProxy(edit);
    ApplyEditColors();
    LayText();
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    PlaceEdit();
    // In the designer the control is visible even when it is set to be hidden, so that it can
    // still be selected.
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

void CStdDateTimeCtrl::ApplyEditColors()
{
    // The cast holds because Create is where m_pEdit is filled, and it stores this very type.
    auto* edit = static_cast<CDateTimeCtrlBuddyEdit*>(GetEditWindow());
    if (!edit)
        return;
    const bool enabled = m_bEnable != 0;
    // While the calendar is open the edit is locked. Whoever changes m_bDropped or m_bEnable has
    // to call this method afterwards, as OnDropDown, OnCloseUp and setEnable do.
    edit->setEnabled(enabled && !m_bDropped);
    edit->SetColors(enabled ? COLORREF(m_BackColor) : COLORREF(m_Color8),
                    enabled ? COLORREF(m_ForeColor) : COLORREF(m_Color9));
}

LRESULT CStdDateTimeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        // A null pointer stands for an empty text. A finished entry from OnValidate and a text
        // sent by ShowDate both come in through this message.
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return OnSetText(text ? QString::fromUtf16(text) : QString());
    }
    case WM_KEYDOWN:
        OnPickerKeyDown(UINT(wParam));
        return 0;
    case MEN_VALIDATE: {
        // The notice is used when its own code agrees with the message; otherwise it is ignored.
        const auto* record = reinterpret_cast<const MASKEDITNOTIFY*>(lParam);
        if (record && record->code == MEN_VALIDATE)
            OnValidate(record->nReason);
        return 0;
    }
    case WM_ERASEBKGND:
        // A nonzero answer tells Windows that the background needs no erasing.
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

// ---- the value

IField* CStdDateTimeCtrl::TextField()
{
    // Null outside run mode, so the guarded writes to the field throughout this class do nothing
    // in the designer.
    return IsRunMode() ? GetBind(kDateTimeTextItem) : nullptr;
}

bool CStdDateTimeCtrl::Loading()
{
    return FormLoading(*this);
}

void CStdDateTimeCtrl::FireChange(const QString& before, bool always)
{
    // While the form loads, neither the event nor the changed mark is wanted. Afterwards the mark
    // is set even if the text is the same; just the event depends on the comparison or on
    // `always`. Callers must save `before` ahead of assigning m_strText.
    if (Loading())
        return;
    if ((always || m_strText != before) && IsRunMode())
        EventCallV(QStringLiteral("OnChange"), nullptr, QStringLiteral("s"), {m_strText}, true);
    m_bChanged = 1;
}

void CStdDateTimeCtrl::LayText()
{
    if (CMaskedEdit* edit = GetEditWindow())
        edit->SetInputData(m_strText);
}

void CStdDateTimeCtrl::ShowDate(const QDate& date, bool invalid, bool updateWindow)
{
    // Without a window nothing changes, so text set before creation stays as it is for Create to
    // parse.
    if (!GetPickerWindow())
        return;
    const QString shown = ShowDateText(m_strFormat, invalid ? QDate() : date);
    const QString before = m_strText;
    // With the format yyyy-MM-dd, 5 March 2024 is kept as "2024-03-05" with WithDelimeter on and
    // as "20240305" with it off.
    m_strText = m_bWithDelimeter ? shown : DateDigits(shown);
    // The message comes back through WindowProc to OnSetText, which calls this method with
    // updateWindow false, so the round ends there. SendMessage waits for the answer, so `shown`
    // outlives its use.
    if (updateWindow && m_strText != before)
        SendMessage(m_hWnd, WM_SETTEXT, 0, LPARAM(shown.utf16()));
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
}

bool CStdDateTimeCtrl::RefusePastDate(const QDate& date)
{
    // True means that the date was replaced by today and that field and edit are done; the caller
    // must then stop. Today itself is accepted. On 10 June, the 9th turns into the 10th.
    if (!m_bNotUsePreDate)
        return false;
    const QDate today = QDate::currentDate();
    // With the check on, the stored text is overwritten even when the date is accepted. Callers go
    // on to ShowDate, which puts it into the control's own layout if there is a window.
    m_strText = date.toString(QStringLiteral("yyyyMMdd"));
    if (date >= today)
        return false;
    ShowDate(today, false, false);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    m_dtPicker = today;
    LayText();
    return true;
}

BOOL CStdDateTimeCtrl::OnSetText(const QString& value)
{
    QString text = value;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const QString before = m_strText;
    // Fewer than eight characters cannot be a full date. Such a text, an empty one included, is
    // stored unparsed, and m_dtPicker keeps its date.
    if (text.size() < 8) {
        m_strText = text;
        LayText();
        if (IField* field = TextField())
            field->SetAtValid(0, m_strText);
    } else {
        QDate date;
        // An unreadable text is refused: m_strText has not been touched yet, so LayText puts the
        // previous value back into the edit.
        if (!ParseDateDigits(m_strFormat, DateDigits(text), date)) {
            LayText();
            return FALSE;
        }
        if (RefusePastDate(date))
            return TRUE;
        m_dtPicker = date;
        // updateWindow is false because this already answers the message that ShowDate would send.
        ShowDate(date, false, false);
    }
    FireChange(before);
    return TRUE;
}

void CStdDateTimeCtrl::OnValidate(int reason)
{
    CMaskedEdit* edit = GetEditWindow();
    if (!IsRunMode() || !edit)
        return;
    const QString typed = edit->GetInputData().trimmed();
    // Leaving the edit counts as an entry if the text differs from the stored one; a completely
    // filled mask counts in any case.
    if ((reason == MASKEDIT_REASON_KILLFOCUS && typed != m_strText) || reason == MASKEDIT_REASON_FULL)
        SendMessage(m_hWnd, WM_SETTEXT, 0, LPARAM(typed.utf16()));
    // The message above has been handled by now, so m_strText is the outcome and not the raw
    // typing. Focus moves on when that is exactly eight characters long.
    if (reason == MASKEDIT_REASON_FULL && m_strText.size() == 8 && m_pFormCtrl)
        m_pFormCtrl->GoNextTab();
}

void CStdDateTimeCtrl::OnEditChange()
{
    CMaskedEdit* edit = GetEditWindow();
    if (!edit)
        return;
    // The field follows every reported edit, while m_strText waits until OnValidate accepts the
    // entry.
    if (IField* field = TextField())
        field->SetAtValid(0, edit->GetInputData().trimmed());
}

void CStdDateTimeCtrl::OnEditSetFocus()
{
    CMaskedEdit* edit = GetEditWindow();
    IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr;
    // The form is told the picker's handle rather than the edit's, since the picker stands for the
    // control.
    if (edit && top)
        top->SetFocusCtrl(m_hWnd);
}

void CStdDateTimeCtrl::OnPickerKeyDown(UINT key)
{
    if (key == VK_RETURN) {
        // OnEnter runs before the focus moves, so its handler still finds this control active.
        if (IsRunMode() && !Loading())
            EventCallV(QStringLiteral("OnEnter"), nullptr, QString(), {}, true);
        if (m_bWhenEnterMoveToNext && m_pFormCtrl)
            m_pFormCtrl->GoNextTab();
        return;
    }
    if (key != kVkAdd && key != kVkSubtract)
        return;
    QDate date;
    // The keys step from the stored text, not from m_dtPicker; a text that is no date makes them
    // do nothing.
    if (!ParseDateDigits(m_strFormat, DateDigits(m_strText), date))
        return;
    // addDays carries over months and years: from 31 December 2024, plus gives 1 January 2025.
    date = date.addDays(key == kVkAdd ? 1 : -1);
    const QString before = m_strText;
    m_dtPicker = date;
    ShowDate(date, false, false);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    LayText();
    FireChange(before);
}

// ---- the calendar

void CStdDateTimeCtrl::OnDropDown()
{
    QWidget* window = GetPickerWindow();
    // The designer moves the control; only a running form opens its calendar.
    if (!window || m_pCalendar || !IsRunMode() || !m_bEnable)
        return;
    m_nButtonState = 2;
    m_bDropped = 1;
    // The pending text starts as the current value, so closing the calendar without a choice
    // brings that value back.
    m_strDropDownText = m_strText;
    window->setFocus();
    // This has to follow the m_bDropped assignment, which it reads to lock the edit.
    ApplyEditColors();
    auto* calendar = new CDatePickerCalendar(this, window);
    m_pCalendar = calendar;
    calendar->setSelectedDate(m_dtPicker);
    // The calendar is placed in screen coordinates, with its corner at the picker's lower left.
    calendar->move(window->mapToGlobal(QPoint(0, window->height())));
    calendar->show();
    window->update();
}

void CStdDateTimeCtrl::OnDateTimeChange(const QDate& date)
{
    // While the calendar is open a choice is merely noted. Field, stored text and OnChange wait
    // for OnCloseUp, so browsing through dates reports nothing.
    if (m_bDropped) {
        m_strDropDownText = PrintDateFormat(m_strFormat, date);
        return;
    }
    const QString before = m_strText;
    // With the calendar closed the value is first written year first; if it differs from the old
    // one, ShowDate lays it out in the control's format.
    m_strText = m_bWithDelimeter ? date.toString(QStringLiteral("yyyy-MM-dd")) : date.toString(QStringLiteral("yyyyMMdd"));
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    if (m_strText != before)
        ShowDate(date, false, true);
    FireChange(before);
}

void CStdDateTimeCtrl::OnCloseUp()
{
    QWidget* window = GetPickerWindow();
    const bool onButton = window && m_rcButton.PtInRect(CPoint(window->mapFromGlobal(QCursor::pos())));
    // m_bDropped is read here and cleared on the next line, so the order matters. The button drops
    // to 1 with the mouse over it and to 0 otherwise.
    m_nButtonState = onButton && m_bDropped ? 1 : 0;
    m_bDropped = 0;
    if (window)
        window->update();
    const QString before = m_strText;
    m_strText = m_strDropDownText;
    QDate date;
    // A pending text that is no date, such as an empty one, is stored and laid out, but the date
    // stays and no change is raised.
    if (!ParseDateDigits(m_strFormat, DateDigits(m_strText), date)) {
        LayText();
    } else if (!RefusePastDate(date)) {
        // Reached for an accepted date. For a refused one RefusePastDate has already set today,
        // the field and the edit.
        m_dtPicker = date;
        ShowDate(date, false, false);
        if (IField* field = TextField())
            field->SetAtValid(0, m_strText);
        LayText();
        FireChange(before);
    }
    // This unlocks the edit now that m_bDropped is 0. It must precede setFocus, because a disabled
    // widget cannot take the focus.
    ApplyEditColors();
    if (CMaskedEdit* edit = GetEditWindow())
        edit->setFocus();
}

// ---- properties

int CStdDateTimeCtrl::getText(QString& out)
{
    return ReturnStr(out, m_strText);
}

int CStdDateTimeCtrl::setText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    // Kept for the time before creation: ShowDate returns early then, and Create parses this text.
    m_strText = digits;
    QDate date = QDate::currentDate();
    // "2024-03-05" arrives here as "20240305" and is parsed. Fewer than eight characters leave
    // `date` at today, while a longer text that cannot be read makes it invalid.
    if (digits.size() >= 8 && !ParseDateDigits(m_strFormat, DateDigits(digits), date))
        date = QDate();
    // An invalid date is checked as today, which passes, so that it reaches ShowDate below as
    // invalid.
    if (RefusePastDate(date.isValid() ? date : QDate::currentDate()))
        return 1;
    ShowDate(date, !date.isValid(), false);
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    if (GetPickerWindow()) {
        // An invalid date is not stored; the calendar keeps opening at the last good one.
        if (date.isValid())
            m_dtPicker = date;
        LayText();
    }
    return 1;
}

int CStdDateTimeCtrl::getWhenEnterMoveToNext(QString& out)
{
    return ReturnBool(out, m_bWhenEnterMoveToNext);
}

int CStdDateTimeCtrl::setWhenEnterMoveToNext(const QString& text)
{
    m_bWhenEnterMoveToNext = CUtilFunc::ToInt(text);
    return 1;
}

int CStdDateTimeCtrl::getWithDelimeter(QString& out)
{
    return ReturnBool(out, m_bWithDelimeter);
}

int CStdDateTimeCtrl::setWithDelimeter(const QString& text)
{
    // Text already stored keeps its form until the next ShowDate writes it again.
    m_bWithDelimeter = CUtilFunc::ToInt(text);
    return 1;
}

int CStdDateTimeCtrl::getNotUsePreDate(QString& out)
{
    return ReturnBool(out, m_bNotUsePreDate);
}

int CStdDateTimeCtrl::setNotUsePreDate(const QString& text)
{
    m_bNotUsePreDate = CUtilFunc::ToInt(text);
    return 1;
}

int CStdDateTimeCtrl::getFormat(QString& out)
{
    return ReturnStr(out, m_strFormat);
}

int CStdDateTimeCtrl::setFormat(const QString& text)
{
    m_strFormat = text;
    if (CMaskedEdit* edit = GetEditWindow()) {
        // The new mask comes first, then the stored text is laid into it.
        edit->SetMask(MaskOfDateFormat(m_strFormat));
        LayText();
    }
    return 1;
}

// ---- colours and enabling

int CStdDateTimeCtrl::setEnable(const QString& text)
{
    // The base setter runs first, because ApplyEditColors works from the enabled state it leaves
    // behind.
    CCtrlBindableBase::setEnable(text);
    ApplyEditColors();
    return 1;
}

int CStdDateTimeCtrl::setForeColor(const QString& text)
{
    CCtrlBindableBase::setForeColor(text);
    ApplyEditColors();
    return 1;
}

int CStdDateTimeCtrl::setBackColor(const QString& text)
{
    CCtrlBindableBase::setBackColor(text);
    ApplyEditColors();
    if (QWidget* window = GetPickerWindow())
        window->update();
    return 1;
}

void CStdDateTimeCtrl::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    // These are the ids the constructor uses; they are resolved again so that the values follow
    // the new theme.
    m_BackColor.FromID(2);
    m_bmpButton.FromID(23);
    m_clrHotFrame.FromID(125);
    m_clrPressedFrame.FromID(126);
    ApplyEditColors();
    if (QWidget* window = GetPickerWindow())
        window->update();
}

// ---- binding

void CStdDateTimeCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    LayText();
    // Raised without comparing texts: binding announces the initial value, unless the form is
    // still loading.
    if (!Loading())
        EventCallV(QStringLiteral("OnChange"), nullptr, QStringLiteral("s"), {m_strText}, true);
}

void CStdDateTimeCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    if (GetPickerWindow()) {
        // m_dtPicker is today if the loaded text held no date, so an empty control shows today
        // once loading ends. No OnChange is raised here.
        ShowDate(m_dtPicker, false, false);
        LayText();
    }
    SetLinkControlPosition();
}

int CStdDateTimeCtrl::Update()
{
    if (!GetPickerWindow())
        return 1;
    IField* field = TextField();
    // Today is the fallback for a missing field, a field without entries and a value shorter than
    // eight characters.
    QDate date = QDate::currentDate();
    if (field && field->GetCount() > 0) {
        QString raw = field->GetAtStr(0);
        raw.remove(QLatin1Char('-'));
        if (raw.size() >= 8) {
            const QString format = m_strFormat.toUpper();
            // The start of the format tells how the digits are ordered. With DD first, "05032024"
            // is read as day 05, month 03, year 2024; with YYYY first the same day is "20240305".
            // Other formats leave today in place.
            if (format.startsWith(QLatin1String("DD")))
                date = QDate(raw.right(4).toInt(), raw.mid(2, 2).toInt(), raw.left(2).toInt());
            else if (format.startsWith(QLatin1String("YYYY")))
                date = QDate(raw.left(4).toInt(), raw.mid(4, 2).toInt(), raw.right(2).toInt());
        }
    }
    const QString before = m_strText;
    // Digits such as "20240230" make an invalid QDate. The calendar then keeps its earlier date
    // and ShowDate receives the invalid flag.
    if (date.isValid())
        m_dtPicker = date;
    ShowDate(date, !date.isValid(), false);
    LayText();
    // An unchanged text skips FireChange altogether, so the changed mark is not set either.
    if (m_strText != before)
        FireChange(before);
    return 1;
}
