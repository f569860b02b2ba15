/*
 * Drives a date picker control as a user, a form and a script would, and compares what arrives in
 * three places: the control's text, the field bound to it and the events recorded by the script.
 * Keys go to the edit window, properties and script methods go through the type information, and
 * the calendar is worked by emitting its signal. Most tests create the picker through the fixture,
 * which empties the event record last, so expected event lists start with the test's own first
 * action. Month and day arithmetic is checked against dates worked out by a Python run, so one
 * test needs python3.
 */
#include "FormControls/MaskedEdit.h"
#include "FormControls/StdDateTimeCtrl.h"

#include "ExternalTool.h"
#include "FakeField.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QCalendarWidget>
#include <QMap>

namespace {

// The picker gets its name, place and script here, but no window yet. That leaves a test free to
// set properties or colours first and call CreateFocused() afterwards.
class DatePickerTest : public StdControlFixture {
protected:
    DatePickerTest()
    {
        picker.SetName(QStringLiteral("date1"));
        picker.m_rcReal = CRealRect(10, 10, 123, 33);
        picker.SetScript(&script);
    }

    // Sets a property from text, as a form file or script would. A refused value fails the test,
    // but ASSERT_TRUE leaves only this helper: the calling test runs on.
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(picker.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&picker, value));
    }
    QString Text() { return picker.GetTypeInfo(QStringLiteral("Text"))->getPropAsString(&picker); }
    // Order matters: the window must exist before it can be shown and focused, and the script
    // record is emptied last so that events from creation, binding and focusing don't count in the
    // test.
    void CreateFocused()
    {
        ASSERT_EQ(picker.Create(parent.hwnd(), &form, 400), 1);
        ASSERT_EQ(picker.SetBind(QStringLiteral("Text"), &field), 1);
        ShowActive();
        picker.GetEditWindow()->setFocus();
        ASSERT_TRUE(picker.GetEditWindow()->hasFocus());
        script.calls.clear();
    }
    QWidget* Edit() { return picker.GetEditWindow(); }
    // Calls a script method; the text it hands back, or "<none>".
    QString Call(const char* method, QVariantList args, int* answer = nullptr)
    {
        CTypeInfo* info = picker.GetTypeInfo(QString::fromLatin1(method));
        void* result = nullptr;
        const int done = info->doFunction(&picker, &args, info->GetFormat(), result);
        if (answer)
            *answer = done;
        return result ? FakeScript::ValueOf(result).toString() : QStringLiteral("<none>");
    }

    // Declared before the picker, so it is destroyed after it: the picker is bound to this field
    // and must not outlive it.
    FakeField field{QStringLiteral("date")};
    CStdDateTimeCtrl picker;
};

// The reference dates, computed by Python's datetime: "<case> <YYYY-MM-DD or invalid>".
QMap<QString, QString> PythonDates()
{
    // add_months counts months from zero, so 2024-01-15 minus 1 gives m = -1, which floor division
    // turns into year 2023, month 12. If the day doesn't exist in the target month, the result is
    // the first of the month after: 2024-01-31 plus 1 would be February 31 and becomes 2024-03-01.
    // In that branch m already runs from 1 to 12, so m % 12 + 1 is the following month.
    const QString script = QStringLiteral(R"(
import datetime as dt
def add_months(d, n):
    m = d.month - 1 + n
    y, m = d.year + m // 12, m % 12 + 1
    try:
        return dt.date(y, m, d.day)
    except ValueError:
        return dt.date(y + m // 12, m % 12 + 1, 1)
def valid(y, m, d):
    try:
        dt.date(y, m, d); return "valid"
    except ValueError:
        return "invalid"
print("lastday+1", add_months(dt.date(2024, 1, 31), 1))
print("lastday-1", add_months(dt.date(2024, 1, 15), -1))
print("lastday+12", add_months(dt.date(2024, 12, 15), 12))
print("lastday+1-leap", add_months(dt.date(2023, 1, 29), 1))
print("next-1", dt.date(2024, 3, 1) - dt.timedelta(days=1))
print("next+366", dt.date(2024, 2, 29) + dt.timedelta(days=366))
print("plus", dt.date(2024, 2, 29) + dt.timedelta(days=1))
print("minus", dt.date(2024, 1, 1) - dt.timedelta(days=1))
print("20240231", valid(2024, 2, 31))
print("20240229", valid(2024, 2, 29))
)");
    // If python3 can't be run, the map stays empty. The caller checks the number of entries, so
    // this shows up as a failed test and not as a silent pass.
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    QMap<QString, QString> dates;
    if (!run.ok())
        return dates;
    // Each line is a case name, one space and a result. Case names must therefore contain no
    // space, or the date would be cut off.
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        dates.insert(parts.value(0), parts.value(1));
    }
    return dates;
}

} // namespace

// Typing always shows delimiters in the edit, while WithDelimeter decides whether the stored text
// has them too. Only the undelimited row expects the focus to move on after the eighth digit.
TEST_F(DatePickerTest, TypingEightDigitsStoresTheDateFiresOnChangeAndMovesOnUnlessDelimited)
{
    struct Row {
        int withDelimiter;
        const char* text;
        int moves;
    };
    const Row rows[] = {{0, "20240105", 1}, {1, "2024-01-05", 0}};
    for (const Row& row : rows) {
        // A new control for each row, because the property is set before the window is created.
        CStdDateTimeCtrl ctrl;
        ctrl.SetName(QStringLiteral("d"));
        ctrl.m_rcReal = CRealRect(10, 40, 123, 63);
        ctrl.SetScript(&script);
        ctrl.GetTypeInfo(QStringLiteral("WithDelimeter"))->setPropAsString(&ctrl, QString::number(row.withDelimiter));
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 401), 1);
        FakeField bound{QStringLiteral("d")};
        ASSERT_EQ(ctrl.SetBind(QStringLiteral("Text"), &bound), 1);
        ShowActive();
        ctrl.GetEditWindow()->setFocus();
        script.calls.clear();
        // The form is shared by both rows, so the count from the first row has to be cleared.
        form.nextTabCount = 0;

        QTest::keyClicks(ctrl.GetEditWindow(), QStringLiteral("20240105"));
        const QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(ctrl.m_strText, text) << row.withDelimiter;
        EXPECT_EQ(ctrl.GetEditWindow()->text(), QStringLiteral("2024-01-05"));
        // Exactly one event for eight keys: the seven incomplete texts before the last digit must
        // not reach the script.
        EXPECT_EQ(Events(), QStringList{QStringLiteral("OnChange")}) << row.withDelimiter;
        EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{text});
        EXPECT_EQ(bound.values, QStringList{text});
        EXPECT_EQ(form.nextTabCount, row.moves) << row.withDelimiter;
        EXPECT_EQ(ctrl.GetPickerDate(), QDate(2024, 1, 5));
    }
}

// An incomplete date is not stored while it is typed; Enter stores it as it stands. OnChange has
// to come first so that a script handling OnEnter already finds the new text.
TEST_F(DatePickerTest, EnterAfterAYearStoresItFiresOnChangeThenOnEnter)
{
    CreateFocused();
    QTest::keyClicks(Edit(), QStringLiteral("2024"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(Text(), QStringLiteral("2024"));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnChange"), QStringLiteral("OnEnter")}));
    EXPECT_EQ(form.nextTabCount, 1);
}

TEST_F(DatePickerTest, DatesAgreeWithPythonDatetime)
{
    const QMap<QString, QString> python = PythonDates();
    // Ten is the number of print lines in the Python script. Change both together when a case is
    // added.
    ASSERT_EQ(python.size(), 10) << "python3 with datetime is needed";
    CreateFocused();

    // A day the month lacks is refused: the old text comes back into the edit.
    Set("Text", QStringLiteral("20240105"));
    // The eight digits are complete but February has no day 31, so the stored text stays 20240105
    // and the edit shows it again. The next eight digits then replace that text without any
    // clearing in between.
    QTest::keyClicks(Edit(), QStringLiteral("20240231"));
    EXPECT_EQ(python.value(QStringLiteral("20240231")), QStringLiteral("invalid"));
    EXPECT_EQ(Text(), QStringLiteral("20240105"));
    EXPECT_EQ(picker.GetEditWindow()->text(), QStringLiteral("2024-01-05"));
    QTest::keyClicks(Edit(), QStringLiteral("20240229"));
    EXPECT_EQ(python.value(QStringLiteral("20240229")), QStringLiteral("valid"));
    EXPECT_EQ(Text(), QStringLiteral("20240229"));

    struct Row {
        const char* reference;
        const char* text;
        const char* method;
        int argument;
    };
    // GetLastDay takes a number of months and NextDate a number of days. From 2024-02-29, 366 days
    // lead to 2025-03-01, since the leap day itself is already the start.
    const Row rows[] = {
        {"lastday+1", "20240131", "GetLastDay", 1},   {"lastday-1", "20240115", "GetLastDay", -1},
        {"lastday+12", "20241215", "GetLastDay", 12}, {"lastday+1-leap", "20230129", "GetLastDay", 1},
        {"next-1", "20240301", "NextDate", -1},       {"next+366", "20240229", "NextDate", 366},
    };
    for (const Row& row : rows) {
        Set("Text", QString::fromLatin1(row.text));
        const QString expected = python.value(QString::fromLatin1(row.reference));
        int answer = 0;
        const QString handed = Call(row.method, {row.argument}, &answer);
        EXPECT_EQ(answer, 1) << row.reference;
        // Wrapped in QByteArray so that the characters are compared; == on two plain char pointers
        // would compare addresses.
        if (QByteArray(row.method) == "GetLastDay") {
            EXPECT_EQ(handed, expected) << row.reference << ": printed with the format YYYY-MM-DD";
        } else {
            // NextDate hands nothing back and changes the picker itself. So the new date must show
            // up in the text without delimiters, in the bound field, and in the edit with
            // delimiters.
            EXPECT_EQ(handed, QStringLiteral("<none>"));
            EXPECT_EQ(Text(), QString(expected).remove(QLatin1Char('-'))) << row.reference;
            EXPECT_EQ(field.values.value(0), Text());
            EXPECT_EQ(picker.GetEditWindow()->text(), expected);
        }
    }
    // Counted before the keypad keys add more events. Setting Text from code, the refused date and
    // GetLastDay contribute nothing.
    EXPECT_EQ(Events().count(QStringLiteral("OnChange")), 3) << "the valid typed date and the two NextDate calls";

    // The keypad moves the date by a day.
    Set("Text", QStringLiteral("20240229"));
    // The keypad modifier marks the key as coming from the number pad. February 29 goes to
    // 20240301, and below January 1 goes back over the year to 20231231.
    QTest::keyClick(Edit(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Text(), QString(python.value(QStringLiteral("plus"))).remove(QLatin1Char('-')));
    Set("Text", QStringLiteral("20240101"));
    QTest::keyClick(Edit(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(Text(), QString(python.value(QStringLiteral("minus"))).remove(QLatin1Char('-')));
    EXPECT_EQ(picker.GetEditWindow()->text(), python.value(QStringLiteral("minus")));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("20231231")});
}

// Without an argument the stored text comes back unchanged. A pattern places year, month and day
// freely and is read in either letter case.
TEST_F(DatePickerTest, GetTextFormatReordersTheTextAndABadArgumentEndsQuietly)
{
    CreateFocused();
    Set("Text", QStringLiteral("20240105"));
    EXPECT_EQ(Call("GetTextFormat", {}), QStringLiteral("20240105"));
    EXPECT_EQ(Call("GetTextFormat", {QStringLiteral("DD/MM/YYYY")}), QStringLiteral("05/01/2024"));
    EXPECT_EQ(Call("GetTextFormat", {QStringLiteral("yyyy.mm.dd")}), QStringLiteral("2024.01.05"));

    int answer = -1;
    // An argument that is no number gives the answer 0 and leaves the date alone.
    EXPECT_EQ(Call("NextDate", {QStringLiteral("x")}, &answer), QStringLiteral("<none>"));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Text(), QStringLiteral("20240105"));

    // InitValues really empties the text, unlike setting Text to an empty string, which another
    // test here expects to give today's date. The field then holds one empty value, not an empty
    // list.
    Call("InitValues", {});
    EXPECT_EQ(Text(), QString());
    EXPECT_EQ(field.values, QStringList{QString()});
}

TEST_F(DatePickerTest, TheCalendarDropsDownAndAChosenDayBecomesTheText)
{
    CreateFocused();
    Set("Text", QStringLiteral("20240105"));
    // Called directly instead of clicking the button, so this test doesn't depend on where the
    // button is drawn.
    picker.OnDropDown();
    auto* calendar = qobject_cast<QCalendarWidget*>(picker.GetCalendar());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 1, 5));
    EXPECT_FALSE(Edit()->isEnabled()) << "the edit waits while the calendar is open";
    // Emitting the signal stands in for a mouse click on that day.
    emit calendar->clicked(QDate(2024, 2, 14));
    // Objects handed to deleteLater() normally wait for an event loop, and this test runs none.
    // Handling those deletions here lets the next line see the calendar gone; the local pointer
    // must not be used afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker.GetCalendar(), nullptr);
    EXPECT_EQ(Text(), QStringLiteral("20240214"));
    EXPECT_TRUE(Edit()->isEnabled());
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnChange")});
}

// With NotUsePreDate on, choosing yesterday must end as today in the text, the picker date and the
// edit, while a later day is taken as it is.
TEST_F(DatePickerTest, NotUsePreDateTurnsAPastDayIntoTodayAndAnEmptyTextShowsToday)
{
    Set("NotUsePreDate", QStringLiteral("1"));
    CreateFocused();
    const QDate today = QDate::currentDate();
    const QString todayText = today.toString(QStringLiteral("yyyyMMdd"));

    picker.OnDropDown();
    auto* calendar = qobject_cast<QCalendarWidget*>(picker.GetCalendar());
    ASSERT_NE(calendar, nullptr);
    emit calendar->clicked(today.addDays(-1));
    EXPECT_EQ(Text(), todayText);
    EXPECT_EQ(picker.GetPickerDate(), today) << "the calendar shows today too";
    EXPECT_TRUE(Edit()->isEnabled()) << "the edit is usable again";
    EXPECT_EQ(picker.GetEditWindow()->GetInputData(), todayText);

    picker.OnDropDown();
    // The calendar is asked for again after the second drop-down, since the earlier pointer may no
    // longer be valid.
    calendar = qobject_cast<QCalendarWidget*>(picker.GetCalendar());
    ASSERT_NE(calendar, nullptr);
    emit calendar->clicked(today.addDays(3));
    EXPECT_EQ(Text(), today.addDays(3).toString(QStringLiteral("yyyyMMdd"))) << "a later day is taken";

    // With the option off a past date is accepted again.
    Set("NotUsePreDate", QStringLiteral("0"));
    Set("Text", QString());
    EXPECT_EQ(Text(), todayText);
    Set("Text", QStringLiteral("2024-01-05"));
    EXPECT_EQ(Text(), QStringLiteral("20240105")) << "the text is kept without delimiters";
}

TEST_F(DatePickerTest, TheFlatBoxHasItsFrameAndTheButtonAndGreysOutWhenDisabled)
{
    // The four colours differ from one another, so a pixel shows which member was used to paint
    // it. The first two belong to the enabled box, the last two to the disabled one.
    picker.m_BackColor = RGB(255, 255, 255);
    picker.m_BorderColor = RGB(0, 128, 0);
    picker.m_Color7 = RGB(128, 0, 0);
    picker.m_Color8 = RGB(200, 200, 200);
    CreateFocused();
    QWidget* box = picker.GetPickerWindow();
    QImage shot = box->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 10), ColorFromRef(picker.m_BorderColor));
    EXPECT_EQ(shot.pixelColor(3, 3), ColorFromRef(picker.m_BackColor));
    ASSERT_FALSE(picker.m_rcButton.IsRectEmpty());
    // The right side of a CRect is exclusive. In a box 113 pixels wide, right is 112, the button's
    // last column is 111, and column 112 is left for the frame.
    EXPECT_EQ(picker.m_rcButton.right, box->width() - 1) << "the button stands at the right edge, inside the frame";
    EXPECT_EQ(shot.pixelColor(box->width() - 1, 10), ColorFromRef(picker.m_BorderColor));
    EXPECT_LE(picker.GetEditWindow()->geometry().right(), picker.m_rcButton.left) << "the edit ends before it";

    Set("Enable", QStringLiteral("0"));
    // The first image is a snapshot, so the box has to be grabbed again to see the disabled
    // colours.
    shot = box->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 10), ColorFromRef(picker.m_Color7));
    EXPECT_EQ(shot.pixelColor(3, 3), ColorFromRef(picker.m_Color8));
    EXPECT_FALSE(Edit()->isEnabled());
}
