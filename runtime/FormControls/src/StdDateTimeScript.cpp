// The date picker's script methods: stepping and querying the date.
#include "FormControls/StdDateTimeCtrl.h"

#include "ControlLog.h"
#include "DatePickerFormat.h"
#include "FormControls/MaskedEdit.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IScript.h"

using namespace formcontrols;

// Reads the date by fixed positions, so the caller must have removed the dashes: "31012024" under
// a DD format, "20240131" under a YYYY one. Missing digits read as 0, which makes the date invalid
// and the answer false.
bool CStdDateTimeCtrl::DateOfText(QDate& date) const
{
    const QString format = m_strFormat.toUpper();
    if (format.startsWith(QLatin1String("DD")))
        date = QDate(m_strText.mid(4, 4).toInt(), m_strText.mid(2, 2).toInt(), m_strText.left(2).toInt());
    else if (format.startsWith(QLatin1String("YYYY")))
        date = QDate(m_strText.left(4).toInt(), m_strText.mid(4, 2).toInt(), m_strText.mid(6, 2).toInt());
    else
        return false;
    return date.isValid();
}

// Any format that does not begin with DD is written year first.
QString CStdDateTimeCtrl::TextOfDate(const QDate& date) const
{
    const bool dayFirst = m_strFormat.toUpper().startsWith(QLatin1String("DD"));
    const QString pattern = dayFirst ? (m_bWithDelimeter ? QStringLiteral("dd-MM-yyyy") : QStringLiteral("ddMMyyyy"))
                                     : (m_bWithDelimeter ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyyMMdd"));
    return date.toString(pattern);
}

int CStdDateTimeCtrl::fnNextDate(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kDateTimeLogSource) || values.isEmpty())
        return 0;
    // The change event needs the text as it was, dashes included, so it is kept before they go.
    const QString before = m_strText;
    m_strText.remove(QLatin1Char('-'));
    QDate date;
    if (!DateOfText(date))
        return 1;
    // A negative count steps back; month and year ends are carried by QDate.
    date = date.addDays(values.at(0).toInt());
    if (GetPickerWindow())
        m_dtPicker = date;
    m_strText = TextOfDate(date);
    // The bound field gets the new text before the change event fires, so a handler that reads the
    // field finds the new date.
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    LayText();
    FireChange(before, true);
    return 1;
}

int CStdDateTimeCtrl::fnGetLastDay(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kDateTimeLogSource) || values.isEmpty())
        return 0;
    m_strText.remove(QLatin1Char('-'));
    QDate date;
    if (!ParseDateDigits(m_strFormat, DateDigits(m_strText), date))
        return SetResultText(QString(), result);
    // The month moves with whole years carried; a day the month lacks rolls on to the
    // first of the month after.
    const int months = date.month() - 1 + values.at(0).toInt();
    // Division truncates towards zero, so negative months need the 11 to round down. January less
    // one month gives months = -1: the year drops by (-1 - 11) / 12 = -1 and the month comes out
    // as 12. November plus three gives 13: one year on, month 2.
    const int year = date.year() + (months >= 0 ? months / 12 : (months - 11) / 12);
    const int month = (months % 12 + 12) % 12 + 1;
    QDate moved(year, month, date.day());
    // 31 January plus one month has no 31 February, so it becomes 1 March.
    if (!moved.isValid())
        moved = QDate(year, month, 1).addMonths(1);
    return SetResultText(PrintDateFormat(m_strFormat, moved), result);
}

// Fills the caller's pattern with parts of the text: "DD/MM/YYYY" over 20240131 gives
// "31/01/2024". Dashes in the pattern are dropped, so "YYYY-MM" gives "202401".
int CStdDateTimeCtrl::fnGetTextFormat(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kDateTimeLogSource, 0))
        return 0;
    QString pattern = values.isEmpty() || values.at(0).toString().isEmpty() ? QStringLiteral("YYYYMMDD")
                                                                           : values.at(0).toString();
    pattern = pattern.toUpper().remove(QLatin1Char('-'));
    // The dashes are taken from a copy; the control's own text stays as it is.
    QString text = m_strText;
    text.remove(QLatin1Char('-'));
    const QString controlFormat = m_strFormat.toUpper();
    if (controlFormat.startsWith(QLatin1String("DD"))) {
        pattern.replace(QStringLiteral("YYYY"), text.right(4));
        pattern.replace(QStringLiteral("MM"), text.mid(2, 2));
        pattern.replace(QStringLiteral("DD"), text.left(2));
    } else if (controlFormat.startsWith(QLatin1String("YYYY"))) {
        pattern.replace(QStringLiteral("YYYY"), text.left(4));
        pattern.replace(QStringLiteral("MM"), text.mid(4, 2));
        pattern.replace(QStringLiteral("DD"), text.right(2));
    }
    return SetResultText(pattern, result);
}

// Empties the stored text, the edit and the bound field together, without calling FireChange.
int CStdDateTimeCtrl::fnInitValues(void*, const QString&, void*&)
{
    m_strText.clear();
    if (CMaskedEdit* edit = GetEditWindow())
        edit->SetInputData(QString());
    if (IField* field = TextField())
        field->SetAtValid(0, m_strText);
    return 1;
}
