// The spin edit: properties, the button step, the band table and the script members.
#include "FormControls/StdSpinEditCtrl.h"

#include "EditWindow.h"
#include "LinkPublish.h"
#include "LogService/Log.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

using namespace formcontrols;

namespace {

constexpr const char* kSpinLogSource = "StdSpinEditCtrl";

// Text that does not parse as a number in the C locale counts as 0, so an empty field and a
// grouped "1,234" both give 0. Callers get no sign of the failure.
double NumberOf(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

CStdSpinEditCtrl::CStdSpinEditCtrl()
{
    DefineClass(QStringLiteral("{6523F1A8-CBD0-44e9-B2EB-E47698FE1085}"), QStringLiteral("Standard.SpinEditCtrl.1"));
}

CStdSpinEditCtrl::~CStdSpinEditCtrl() = default;

void CStdSpinEditCtrl::InitTypeLibrary()
{
    // The base call comes first, so that the deletions below work on properties it has already
    // registered.
    CStdCurEditCtrl::InitTypeLibrary();
    for (const char* removed : {"PlainText", "Case", "Password", "MultiLine", "AutoHScroll", "IMEMode"})
        DeleteProperty(QString::fromLatin1(removed));
    const QString look = QStringLiteral("Appearance");
    using C = CStdSpinEditCtrl;
    AddProperty("Increase", look, "i", 1, &C::getIncrease, &C::setIncrease, "Increase");
    AddProperty("RangeMax", look, "i", 1, &C::getRangeMax, &C::setRangeMax, "RangeMax");
    AddProperty("RangeMin", look, "i", 1, &C::getRangeMin, &C::setRangeMin, "RangeMin");
    AddMethod("ClickButton", "(bUp[, nCount])", "b|i", &C::fnClickButton, "Run spin button click");
    AddMethod("ChangeValidValue", "()", "", &C::fnChangeValidValue, "ChangeValidValue");
    AddMethod("RemoveCodeRange", "()", "", &C::fnRemoveCodeRange, "RemoveCodeRange");
    // Screens that know their code's tick sizes set the bands from the script.
    AddMethod("SetCodeRange", "(strStarts, strEnds, strSteps[, nDecimal])", "sss|i", &C::fnSetCodeRange,
              "Set tick bands: comma-separated starts, ends and steps");
    AddEvent("OnButtonClick", "(self, strValue, bUp)", "Invoked when button click");
}

// The one place that turns a number into the control's text. A negative m_nDecimal is treated as
// 0, and the getters use this too: with 0 decimals an increase of 0.05 reads back as "0", while
// the stored double stays exact.
QString CStdSpinEditCtrl::FormatValue(double value) const
{
    return QString::asprintf("%.*f", std::max(0, m_nDecimal), value);
}

double CStdSpinEditCtrl::Value() const
{
    return NumberOf(m_strText);
}

// ---- properties

int CStdSpinEditCtrl::getIncrease(QString& out)
{
    return ReturnStr(out, FormatValue(m_dIncrease));
}

int CStdSpinEditCtrl::setIncrease(const QString& text)
{
    m_dIncrease = NumberOf(text);
    return 1;
}

int CStdSpinEditCtrl::getRangeMax(QString& out)
{
    return ReturnStr(out, FormatValue(m_dRangeMax));
}

int CStdSpinEditCtrl::setRangeMax(const QString& text)
{
    m_dRangeMax = NumberOf(text);
    return 1;
}

int CStdSpinEditCtrl::getRangeMin(QString& out)
{
    return ReturnStr(out, FormatValue(m_dRangeMin));
}

int CStdSpinEditCtrl::setRangeMin(const QString& text)
{
    m_dRangeMin = NumberOf(text);
    return 1;
}

// ---- the band table

int CStdSpinEditCtrl::SetCodeRange(const QStringList& start, const QStringList& end, const QStringList& step,
                                   int decimal)
{
    // StepValue indexes ends and steps by the position of a start, so both lists need at least as
    // many entries as the starts. A shorter list also drops the previous table, but leaves the
    // decimals alone.
    if (end.size() < start.size() || step.size() < start.size()) {
        RemoveCodeRange();
        CLog::SetInfo(__LINE__, kSpinLogSource, CLog::LOG_WARNING);
        CLog::Log("Band table refused: %d starts, %d ends, %d steps", int(start.size()), int(end.size()),
                  int(step.size()));
        return 0;
    }
    m_arrStart = start;
    // Surplus ends and steps are cut off, which keeps the three lists the same length.
    m_arrEnd = end.mid(0, start.size());
    m_arrStep = step.mid(0, start.size());
    m_nDecimal = decimal;
    return 1;
}

// Clears the bands only. The decimals set with them stay in force, and StepValue goes back to
// Increase and the range.
void CStdSpinEditCtrl::RemoveCodeRange()
{
    m_arrStart.clear();
    m_arrEnd.clear();
    m_arrStep.clear();
}

double CStdSpinEditCtrl::StepValue(double value, bool up) const
{
    // Without bands the step is Increase, stopped at RangeMax or RangeMin. With bands neither
    // limit is consulted.
    if (m_arrStart.isEmpty())
        return up ? std::min(m_dRangeMax, value + m_dIncrease) : std::max(m_dRangeMin, value - m_dIncrease);
    for (qsizetype i = 0; i < m_arrStart.size(); ++i) {
        const double start = NumberOf(m_arrStart.at(i));
        const double end = NumberOf(m_arrEnd.at(i));
        const double step = NumberOf(m_arrStep.at(i));
        // Going up, a band holds its start but not its end; going down it is the other way round.
        // With bands 0-1000 step 1 and 1000-5000 step 5, the value 1000 goes up to 1005 but down
        // to 999. A step never crosses the band's edge: 4998 goes up to 5000, not 5003.
        if (up && start <= value && value < end)
            return std::min(end, value + step);
        if (!up && start < value && value <= end)
            return std::max(start, value - step);
    }
    // A value outside the bands, or at the outer edge in the direction of the step, stays as it
    // is.
    return value;
}

// ---- steps

void CStdSpinEditCtrl::ButtonStep(bool up)
{
    // The script is asked first and sees the text from before the step. A non-empty answer becomes
    // the new text as it stands, with no range check or formatting; otherwise the computed step is
    // used.
    QString answer;
    if (IsRunMode())
        EventCallV(QStringLiteral("OnButtonClick"), &answer, QStringLiteral("sb"), {m_strText, up ? 1 : 0}, true);
    if (!answer.isEmpty()) {
        setText(answer);
    } else {
        setText(FormatValue(StepValue(Value(), up)));
        if (IEditWindow* edit = EditWindow(); edit && !edit->Text().isEmpty())
            edit->SelectAll();
    }
    // OnChange fires after the text is set, so handlers get the new value. The changed flag is
    // cleared next, so a later Enter does not treat the step as typed input.
    Fire("OnChange", "s", {m_strText});
    m_bChanged = 0;
    PublishValue();
}

void CStdSpinEditCtrl::ClickButton(bool up, int count)
{
    // Each round is a full step with its own events and publishing. A count of zero or less does
    // nothing.
    for (int i = 0; i < count; ++i)
        ButtonStep(up);
}

void CStdSpinEditCtrl::PublishValue()
{
    // The last text is remembered even when the link does not send, so the comparison is with the
    // last text seen here, not the last one sent.
    if (LinkSends(*this) && m_strText != m_strLastPublished)
        PublishLinkValue(*this, m_strText);
    m_strLastPublished = m_strText;
}

void CStdSpinEditCtrl::ChangeValidValue()
{
    // std::clamp needs a lower bound no greater than the upper one, hence the inner min. If
    // RangeMin is 10 and RangeMax is 5, both bounds become 5.
    setText(FormatValue(std::clamp(Value(), std::min(m_dRangeMin, m_dRangeMax), m_dRangeMax)));
}

void CStdSpinEditCtrl::OnChar(QChar c)
{
    const bool minus = c == QLatin1Char('-');
    // A minus sign is swallowed when the range holds no negative number.
    if (minus && m_dRangeMin >= 0)
        return;
    CStdCurEditCtrl::OnChar(c);
    // The range is checked after digits only, so a lone minus can stand while a negative number is
    // being typed. With a RangeMin of 10, typing 1 into an empty field gives 10 at once.
    if (!minus && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return;
    const double value = Value();
    if (value < m_dRangeMin || value > m_dRangeMax)
        ChangeValidValue();
}

bool CStdSpinEditCtrl::WindowEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A typed value is brought into the range before Enter reports it.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_bChanged && !m_bReadOnly)
            ChangeValidValue();
    }
    // Leaving the control reports a typed change as the plain edit does.
    if (event->type() == QEvent::FocusOut)
        return false;
    // The buttons get the event first; the base class sees only what OnMouse does not consume.
    return OnMouse(event) || CStdCurEditCtrl::WindowEvent(event);
}

// ---- script members

int CStdSpinEditCtrl::fnClickButton(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("b|i"), values, kSpinLogSource) || values.isEmpty())
        return 0;
    ClickButton(values.at(0).toInt() != 0, values.size() > 1 ? values.at(1).toInt() : 1);
    return 1;
}

int CStdSpinEditCtrl::fnChangeValidValue(void*, const QString&, void*&)
{
    ChangeValidValue();
    return 1;
}

int CStdSpinEditCtrl::fnSetCodeRange(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("sss|i"), values, kSpinLogSource) || values.size() < 3)
        return 0;
    // Empty pieces are skipped, so "0,,1000" yields two entries and the later ones move up a
    // place.
    const auto list = [&](int i) { return values.at(i).toString().split(QLatin1Char(','), Qt::SkipEmptyParts); };
    // Without the fourth argument the current number of decimals is kept.
    const int decimal = values.size() > 3 ? values.at(3).toInt() : m_nDecimal;
    return SetCodeRange(list(0), list(1), list(2), decimal);
}

int CStdSpinEditCtrl::fnRemoveCodeRange(void*, const QString&, void*&)
{
    RemoveCodeRange();
    return 1;
}
