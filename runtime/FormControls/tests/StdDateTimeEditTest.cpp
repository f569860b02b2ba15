// The date-time edit under real key events, with the calendar's answers from Python.
#include "FormControls/StdDateTimeEdit.h"

#include "CommonKit/TypeInfo.h"
#include "ExternalTool.h"
#include "FakeField.h"
#include "FormControls/FormControlsEntry.h"
#include "StdControlFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// For each "YYYYMMDD" argument: whether it is a date of 1900-9990 (strict reading), and
// the date its parts clamped into their ranges give (lenient reading; "-" when none).
const char kReadingScript[] = R"(
import datetime, sys
def clamp(v, lo, hi): return max(lo, min(hi, v))
for text in sys.argv[1:]:
    y, m, d = int(text[:4]), int(text[4:6]), int(text[6:])
    try:
        datetime.date(y, m, d); strict = 1 if 1900 <= y <= 9990 else 0
    except ValueError:
        strict = 0
    try:
        lenient = datetime.date(clamp(y, 1900, 9990), clamp(m, 1, 12), clamp(d, 1, 31)).strftime("%Y%m%d")
    except ValueError:
        lenient = "-"
    print(text, strict, lenient)
)";

// For each "YYYYMMDDhhmmss,letter,step": the value with that one part stepped, or "-"
// when the calendar has no such date-time.
const char kStepScript[] = R"(
import datetime, sys
names = dict(Y="year", M="month", D="day", h="hour", m="minute", s="second")
for case in sys.argv[1:]:
    text, letter, step = case.split(",")
    parts = dict(year=int(text[:4]), month=int(text[4:6]), day=int(text[6:8]),
                 hour=int(text[8:10]), minute=int(text[10:12]), second=int(text[12:]))
    parts[names[letter]] += int(step)
    try:
        print(case, datetime.datetime(**parts).strftime("%Y%m%d%H%M%S"))
    except ValueError:
        print(case, "-")
)";

const char kTodayScript[] = R"(
import datetime, sys
print((datetime.date.today() + datetime.timedelta(days=int(sys.argv[1]))).strftime("%Y%m%d"))
)";

// Python's answer lines, "<case> <answer...>", by case.
QHash<QString, QStringList> AskPython(const char* script, const QStringList& cases)
{
    const ToolRun run = runExternalTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"),
                                                                              QString::fromLatin1(script)} + cases);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    QHash<QString, QStringList> answers;
    for (const QByteArray& line : run.out.split('\n')) {
        QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            answers.insert(words.takeFirst(), words);
    }
    return answers;
}

QString DigitsOf(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return text;
}

class StdDateTimeEditTest : public StdControlFixture {
protected:
    StdDateTimeEditTest()
    {
        edit.SetName(QStringLiteral("date1"));
        edit.m_rcReal = CRealRect(10, 10, 160, 33);
        edit.SetScript(&script);
    }

    QLineEdit* Line() { return qobject_cast<QLineEdit*>(edit.GetEditWindow()); }
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(edit.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&edit, value));
    }
    QString Get(const char* property) { return edit.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&edit); }
    void CreateFocused()
    {
        ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
        ShowActive();
        edit.GetEditWindow()->setFocus();
        ASSERT_TRUE(edit.GetEditWindow()->hasFocus());
    }
    // IsValid's answer: 1, 0, or an invalid variant for no value.
    QVariant IsValid()
    {
        QVariantList args;
        void* result = nullptr;
        EXPECT_EQ(edit.GetTypeInfo(QStringLiteral("IsValid"))->doFunction(&edit, &args, QString(), result), 1);
        return result ? FakeScript::ValueOf(result) : QVariant();
    }
    // Puts the window text and the caret without going through the keyboard.
    void Show(const QString& text, int caret)
    {
        Set("Text", text);
        Line()->setCursorPosition(caret);
    }

    FakeField field{QStringLiteral("orddate")};
    CStdDateTimeEdit edit;
};

} // namespace

TEST_F(StdDateTimeEditTest, StrictAndLenientReadingsAgreeWithPythonsCalendar)
{
    const QStringList texts = {
        QStringLiteral("20240231"), QStringLiteral("20240229"), QStringLiteral("20230229"), QStringLiteral("21000229"),
        QStringLiteral("20000229"), QStringLiteral("19000101"), QStringLiteral("18991231"), QStringLiteral("99901231"),
        QStringLiteral("99910101"), QStringLiteral("20241301"), QStringLiteral("20240015"), QStringLiteral("20240100"),
        QStringLiteral("20241232"), QStringLiteral("20240431"), QStringLiteral("00000000"), QStringLiteral("20241231"),
    };
    const QHash<QString, QStringList> python = AskPython(kReadingScript, texts);
    ASSERT_EQ(python.size(), texts.size());

    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    edit.FindBindables();
    for (const QString& text : texts) {
        const QStringList answer = python.value(text);
        Set("Text", text);
        EXPECT_EQ(IsValid(), QVariant(answer.at(0).toInt())) << text.toStdString();

        // New data in the bound field is read leniently; no date shows as 1900-01-00.
        field.values = QStringList{text};
        edit.Update();
        const QString expected = answer.at(1) == QLatin1String("-") ? QStringLiteral("19000100") : answer.at(1);
        EXPECT_EQ(Get("Text"), expected) << text.toStdString();
        EXPECT_EQ(Line()->text(), expected.left(4) + u'-' + expected.mid(4, 2) + u'-' + expected.mid(6));
    }

    // A separated text reads as its digits do; an empty one has no answer.
    Set("Text", QStringLiteral("2024/02/29"));
    EXPECT_EQ(Get("Text"), QStringLiteral("20240229"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(IsValid(), QVariant(1));
    Set("Text", QString());
    EXPECT_FALSE(IsValid().isValid());

    // An emptied field empties the edit and tells the script.
    Set("Text", QStringLiteral("20240105"));
    script.calls.clear();
    field.values = QStringList{QString()};
    edit.Update();
    EXPECT_EQ(Get("Text"), QString());
    EXPECT_EQ(Line()->text(), QString());
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QString()});
}

TEST_F(StdDateTimeEditTest, PageUpAndDownStepTheFieldAtTheCaretAloneAsPythonAllows)
{
    Set("Format", QStringLiteral("YYYY-MM-DD hh:mm:ss"));
    CreateFocused();
    struct Case {
        const char* start;
        int caret;
        int step;
    };
    // Carets on a letter step that field; on a separator, the field before it.
    const Case cases[] = {
        {"20240105120000", 9, 1},  {"20240131120000", 8, 1},  {"20240331120000", 5, 1},  {"20240331120000", 7, 1},
        {"20241215120000", 6, 1},  {"20240115120000", 5, -1}, {"20240229120000", 0, 1},  {"20240229120000", 3, -1},
        {"20240101230000", 11, 1}, {"20240101000000", 14, -1}, {"20240101000059", 18, 1}, {"20240101000000", 10, -1},
        {"20240301000000", 4, -1}, {"20241231235959", 13, -1},
    };
    QStringList asked;
    for (const Case& c : cases) {
        const QChar letter = QStringLiteral("YYYY-MM-DD hh:mm:ss").at(c.caret);
        const QChar field = letter.isLetter() ? letter : QStringLiteral("YYYY-MM-DD hh:mm:ss").at(c.caret - 1);
        asked << QStringLiteral("%1,%2,%3").arg(QString::fromLatin1(c.start), field).arg(c.step > 0 ? 1 : -1);
    }
    const QHash<QString, QStringList> python = AskPython(kStepScript, asked);

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        Show(QString::fromLatin1(c.start), c.caret);
        script.calls.clear();
        // One press of the key per step; a refused step leaves the value for the next one.
        QTest::keyClick(Line(), c.step > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
        const QString context = asked[i];
        ASSERT_TRUE(python.contains(context)) << context.toStdString();
        const QString expected = python.value(context).value(0);
        if (expected == QLatin1String("-")) {
            EXPECT_EQ(Get("Text"), QString::fromLatin1(c.start)) << context.toStdString();
            EXPECT_TRUE(script.calls.isEmpty()) << context.toStdString();
        } else {
            EXPECT_EQ(Get("Text"), expected) << context.toStdString();
            EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{expected}) << context.toStdString();
        }
        EXPECT_EQ(Line()->cursorPosition(), c.caret) << "the caret stays: " << context.toStdString();
    }

    // Past the format the keys do nothing to the value.
    Show(QStringLiteral("20240105120000"), 19);
    QTest::keyClick(Line(), Qt::Key_PageUp);
    EXPECT_EQ(Get("Text"), QStringLiteral("20240105120000"));
}

TEST_F(StdDateTimeEditTest, TypedDigitsOvertypeInPlaceAndTheCaretSkipsSeparators)
{
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    CreateFocused();
    edit.FindBindables();
    Set("Text", QString());
    script.calls.clear();

    TypeCharacters(Line(), QStringLiteral("2024"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024-"));
    EXPECT_EQ(Line()->cursorPosition(), 5);
    TypeCharacters(Line(), QStringLiteral("0105"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024-01-05"));
    EXPECT_EQ(Get("Text"), QStringLiteral("20240105"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("20240105")});
    EXPECT_EQ(Events().count(QStringLiteral("OnChange")), 8);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("20240105")});

    struct Case {
        const char* name;
        int caret;
        Qt::Key key;
        const char* typed;
        const char* shown;
        int caretAfter;
    };
    const Case cases[] = {
        {"a digit replaces the one at the caret", 6, Qt::Key_unknown, "2", "2024-02-05", 8},
        {"a digit before a separator jumps it", 3, Qt::Key_unknown, "5", "2025-01-05", 5},
        {"a digit on a separator only moves on", 4, Qt::Key_unknown, "9", "2024-01-05", 5},
        {"a letter moves one on", 1, Qt::Key_unknown, "x", "2024-01-05", 2},
        {"\"&\" moves one back", 6, Qt::Key_unknown, "&", "2024-01-05", 5},
        {"Backspace at the end zeroes the last digit", 10, Qt::Key_Backspace, "", "2024-01-00", 9},
        {"Backspace after a separator zeroes the digit before it", 5, Qt::Key_Backspace, "", "2020-01-05", 3},
        {"Backspace at the start does nothing", 0, Qt::Key_Backspace, "", "2024-01-05", 0},
        {"Delete is ignored", 2, Qt::Key_Delete, "", "2024-01-05", 2},
        {"Insert is ignored", 2, Qt::Key_Insert, "", "2024-01-05", 2},
        {"the arrows move the caret", 2, Qt::Key_Right, "", "2024-01-05", 3},
    };
    for (const Case& c : cases) {
        Show(QStringLiteral("20240105"), c.caret);
        if (c.key == Qt::Key_unknown)
            TypeCharacters(Line(), QString::fromLatin1(c.typed));
        else
            QTest::keyClick(Line(), c.key);
        EXPECT_EQ(Line()->text(), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(Get("Text"), DigitsOf(QString::fromLatin1(c.shown))) << c.name;
        EXPECT_EQ(Line()->cursorPosition(), c.caretAfter) << c.name;
    }
}

TEST_F(StdDateTimeEditTest, StartsAtTodayMovedByDeltaAndKeepsTheValueAcrossFormats)
{
    Set("Delta", QStringLiteral("-40"));
    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"),
                                                                    QString::fromLatin1(kTodayScript),
                                                                    QStringLiteral("-40")});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QString start = QString::fromLatin1(run.out).trimmed();
    EXPECT_EQ(Get("Text"), start);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{start});

    // The shown value is read with the old format and written with the new one.
    Set("Text", QStringLiteral("2024-01-05"));
    Set("Format", QStringLiteral("DD.MM.YYYY"));
    EXPECT_EQ(Line()->text(), QStringLiteral("05.01.2024"));
    EXPECT_EQ(Get("Text"), QStringLiteral("05012024"));
    Set("Format", QStringLiteral("YYYY/MM/DD"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024/01/05"));

    // Digits beyond the format follow it; fewer stop where they end.
    Set("Text", QStringLiteral("2024010599"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024/01/0599"));
    Set("Text", QStringLiteral("202401"));
    EXPECT_EQ(Line()->text(), QStringLiteral("2024/01"));
    EXPECT_EQ(IsValid(), QVariant(0)) << "a date without its day";
}

TEST_F(StdDateTimeEditTest, CtrlVPastesOnlyAsManyDigitsAsTheFormatHolds)
{
    CreateFocused();
    QApplication::clipboard()->setText(QStringLiteral("2024/02/29 10:30"));
    Line()->selectAll();
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("20240229")});

    // Pasted over the day alone, the rest of the text stays.
    QApplication::clipboard()->setText(QStringLiteral("31"));
    Line()->setSelection(8, 2);
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), QStringLiteral("1900-01-00")) << "there is no 31 February";
    Line()->setSelection(0, 10);
    QApplication::clipboard()->setText(QStringLiteral("20240331"));
    SendMessage(edit.GetHwnd(), WM_PASTE);
    EXPECT_EQ(Get("Text"), QStringLiteral("20240331"));
}

TEST_F(StdDateTimeEditTest, TheFactoryMakesItWithoutTheTextOnlyProperties)
{
    ITypeImpl* made = CreateFormControl(u"Standard.DateTimeEdit.1");
    auto* date = dynamic_cast<CStdDateTimeEdit*>(made);
    ASSERT_NE(date, nullptr);
    for (const char* gone : {"Password", "Case", "MultiLine", "AutoHScroll", "IMEMode", "PlainText"})
        EXPECT_EQ(date->GetTypeInfo(QString::fromLatin1(gone)), nullptr) << gone;
    EXPECT_EQ(date->GetTypeInfo(QStringLiteral("Format"))->getPropAsString(date), QStringLiteral("YYYY-MM-DD"));
    EXPECT_EQ(date->GetTypeInfo(QStringLiteral("WhenEnterMoveToNext"))->getPropAsString(date), QStringLiteral("1"));
    EXPECT_EQ(date->m_nDefWidth, 90);
    DestroyFormControl(u"Standard.DateTimeEdit.1", made);
}
