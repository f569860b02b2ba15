#include "FormControls/StdCurEditCtrl.h"

#include "CurEditFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using CurEditTest = NumericEditFixture<CStdCurEditCtrl>;

struct KeyCase {
    const char* name;
    QString decimal;
    QString keys;
    QString stored;
    QString shown;
    int caret;
};

} // namespace

TEST_F(CurEditTest, KeystrokesKeepTheCleanTextAndShowItGrouped)
{
    const KeyCase cases[] = {
        {"digits are grouped by three", "0", "1234567", "1234567", "1,234,567", 9},
        {"the third decimal is refused", "2", "1.234", "1.23", "1.23", 4},
        {"a selected decimal is replaced", "2", "1.23{S-Left}4", "1.24", "1.24", 4},
        {"no point without decimals", "0", "12.3", "123", "123", 3},
        {"a second point is not typed", "2", "1.2.3", "1.23", "1.23", 4},
        {"minus goes to the front", "0", "123-", "-123", "-123", 4},
        {"plus takes the minus away", "0", "123-+", "123", "123", 3},
        {"backspace after a separator removes the digit before it", "0", "1234{Left}{Left}{Left}{BS}", "234", "234",
         0},
        {"delete at a separator removes the digit after it", "0", "1234{Home}{Right}{Del}", "134", "134", 1},
        {"letters and other signs are dropped", "0", "1a2,3 4", "1234", "1,234", 5},
        {"the apostrophe counts in the grouping", "0", "1234'16", "1234'16", "1,234,'16", 9},
        {"a second apostrophe is refused", "0", "12'3'4", "12'34", "12,'34", 6},
        {"typing inside the number keeps the caret after the digit", "0", "1234{Home}{Right}{Right}9", "12934",
         "12,934", 4},
        {"a minus inside a negative number is not doubled", "0", "-12-", "-12", "-12", 3},
    };
    Set("MaxLen", QStringLiteral("20"));
    CreateFocused();
    for (const KeyCase& c : cases) {
        Set("Decimal", c.decimal);
        Set("Text", QString());
        PlayKeys(Line(), c.keys);
        EXPECT_EQ(Get("Text"), c.stored) << c.name;
        EXPECT_EQ(Line()->text(), c.shown) << c.name;
        EXPECT_EQ(Line()->cursorPosition(), c.caret) << c.name;
    }
}

TEST_F(CurEditTest, CaretSkipsSeparatorsBothWaysAndShiftSelectsAcrossThem)
{
    Set("Text", QStringLiteral("1234"));
    CreateFocused();
    ASSERT_EQ(Line()->text(), QStringLiteral("1,234"));
    PlayKeys(Line(), QStringLiteral("{End}"));
    QList<int> left;
    for (int i = 0; i < 5; ++i) {
        PlayKeys(Line(), QStringLiteral("{Left}"));
        left << Line()->cursorPosition();
    }
    EXPECT_EQ(left, (QList<int>{4, 3, 2, 0, 0})) << "never just before the separator; stays at 0";
    PlayKeys(Line(), QStringLiteral("{Right}"));
    EXPECT_EQ(Line()->cursorPosition(), 2);
    PlayKeys(Line(), QStringLiteral("{Up}"));
    EXPECT_EQ(Line()->cursorPosition(), 0) << "Up moves as Left";
    PlayKeys(Line(), QStringLiteral("{Down}"));
    EXPECT_EQ(Line()->cursorPosition(), 2) << "Down moves as Right";

    // Shift+Right from 0 takes "1," into the selection; typing replaces the 1.
    PlayKeys(Line(), QStringLiteral("{Home}{S-Right}"));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("1,"));
    PlayKeys(Line(), QStringLiteral("9"));
    EXPECT_EQ(Get("Text"), QStringLiteral("9234"));
    PlayKeys(Line(), QStringLiteral("{S-End}"));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("234"));
    PlayKeys(Line(), QStringLiteral("{Del}"));
    EXPECT_EQ(Get("Text"), QStringLiteral("9"));
}

TEST_F(CurEditTest, EachKeystrokeWritesTheFieldAndFiresOnChangeAndMaxLenStopsTyping)
{
    Set("MaxLen", QStringLiteral("4"));
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    CreateFocused();
    script.calls.clear();

    PlayKeys(Line(), QStringLiteral("1234"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("1234")}) << "the field never sees separators";
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnChange"), QStringLiteral("OnChange"), QStringLiteral("OnChange"),
                                     QStringLiteral("OnChange"), QStringLiteral("OnMaxLen")}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("1234")});

    // A fifth digit is refused with OnMaxLen and changes nothing.
    script.calls.clear();
    PlayKeys(Line(), QStringLiteral("5"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnMaxLen")});
    EXPECT_EQ(Get("Text"), QStringLiteral("1234"));
    EXPECT_EQ(Line()->text(), QStringLiteral("1,234"));
    EXPECT_EQ(Line()->cursorPosition(), 5);
}

TEST_F(CurEditTest, PasteKeepsWhatTheFilterAcceptsAndSelectsAll)
{
    Set("Decimal", QStringLiteral("2"));
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    CreateFocused();
    QGuiApplication::clipboard()->setText(QStringLiteral("12a,3.4x5"));
    PlayKeys(Line(), QStringLiteral("{C-V}"));
    EXPECT_EQ(Get("Text"), QStringLiteral("123.45"));
    EXPECT_EQ(Line()->text(), QStringLiteral("123.45"));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("123.45"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("123.45")});

    // The context menu's paste takes the same way; its cut leaves no separator behind.
    QGuiApplication::clipboard()->setText(QStringLiteral("9,876,5"));
    edit.fnCopyCut(57637, QString(), CPoint());
    EXPECT_EQ(Get("Text"), QStringLiteral("98765"));
    EXPECT_EQ(Line()->text(), QStringLiteral("98,765"));
    PlayKeys(Line(), QStringLiteral("{End}{S-Left}{S-Left}{S-Left}"));
    edit.fnCopyCut(57635, QString(), CPoint());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("765"));
    EXPECT_EQ(Get("Text"), QStringLiteral("98"));
}

TEST_F(CurEditTest, NullToZeroAndZerosOnFocusLoss)
{
    struct Case {
        const char* name;
        QString nullToZero;
        QString decimal;
        QString keys;
        QString storedWhileFocused;
        QString storedAfterFocusLoss;
    };
    const Case cases[] = {
        {"deleting everything gives the zero value", "1", "2", "5{BS}", "0.00", "0.00"},
        {"zeros become one zero", "1", "0", "00", "000", "0"},
        {"zeros without NullToZero are cleared", "0", "0", "00", "00", ""},
        {"one zero without NullToZero stays", "0", "0", "0", "0", "0"},
        {"a number with zeros is left alone", "0", "0", "100", "100", "100"},
    };
    CStdEditCtrl other;
    other.m_rcReal = CRealRect(10, 50, 110, 73);
    ASSERT_EQ(other.Create(parent.hwnd(), &form, 301), 1);
    CreateFocused();
    for (const Case& c : cases) {
        Set("NullToZero", c.nullToZero);
        Set("Decimal", c.decimal);
        edit.GetEditWindow()->setFocus();
        Line()->selectAll();
        PlayKeys(Line(), QStringLiteral("{Del}") + c.keys);
        EXPECT_EQ(Get("Text"), c.storedWhileFocused) << c.name;
        other.GetEditWindow()->setFocus();
        EXPECT_EQ(Get("Text"), c.storedAfterFocusLoss) << c.name;
        EXPECT_EQ(Line()->text(), c.storedAfterFocusLoss) << c.name;
    }
}

TEST_F(CurEditTest, FocusAndDoubleClickSelectTheFraction)
{
    Set("Decimal", QStringLiteral("2"));
    Set("Text", QStringLiteral("1234.56"));
    CreateFocused();
    EXPECT_EQ(Line()->text(), QStringLiteral("1,234.56"));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("56")) << "the focus selects the decimals";
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnSetFocus")});

    Line()->selectAll();
    QTest::mouseDClick(Line(), Qt::LeftButton);
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("56")) << "all selected: a double click takes the decimals";
    QTest::mouseDClick(Line(), Qt::LeftButton);
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("1,234.56")) << "otherwise everything";
}

TEST_F(CurEditTest, TextSetByScriptIsCleanedAndFiresNothing)
{
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    Set("NullToZero", QStringLiteral("1"));
    // Before the window: kept as given, an empty text as "0".
    Set("Text", QStringLiteral("1,234x"));
    EXPECT_EQ(Get("Text"), QStringLiteral("1,234x"));
    Set("Text", QString());
    EXPECT_EQ(Get("Text"), QStringLiteral("0"));

    Set("Text", QStringLiteral("12,345.6"));
    CreateFocused();
    EXPECT_EQ(Get("Text"), QStringLiteral("12345.6")) << "creation cleans the text";
    EXPECT_EQ(Line()->text(), QStringLiteral("12,345.6"));
    script.calls.clear();
    Set("Text", QStringLiteral("-9876543x"));
    EXPECT_EQ(Get("Text"), QStringLiteral("-9876543"));
    EXPECT_EQ(Get("PlainText"), QStringLiteral("-9876543"));
    EXPECT_EQ(Line()->text(), QStringLiteral("-9,876,543"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("-9876543")});
    EXPECT_TRUE(script.calls.isEmpty());

    Set("Comma", QStringLiteral("0"));
    Set("Text", QStringLiteral("1234567"));
    EXPECT_EQ(Line()->text(), QStringLiteral("1234567")) << "no separators without Comma";
}

TEST_F(CurEditTest, TypeHasNumberPropertiesInsteadOfTextOnes)
{
    EXPECT_EQ(edit.GetClassNameW(), QStringLiteral("Standard.CurEditCtrl.1"));
    for (const char* gone : {"Case", "Password", "MultiLine"})
        EXPECT_EQ(edit.GetTypeInfo(QString::fromLatin1(gone)), nullptr) << gone;
    EXPECT_EQ(Get("Align"), QStringLiteral("2")) << "numbers are right-aligned";
    EXPECT_EQ(Get("Comma"), QStringLiteral("1"));
    EXPECT_EQ(Get("Decimal"), QStringLiteral("0"));
    EXPECT_EQ(Get("NullToZero"), QStringLiteral("0"));
}

TEST_F(CurEditTest, NewFieldDataShowsTheFieldsFormatAndKeepsItsRawValue)
{
    ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
    Set("Text", QStringLiteral("77"));
    CreateFocused();
    field.values = QStringList{QStringLiteral("1234567")};
    edit.Update();
    EXPECT_EQ(Get("Text"), QStringLiteral("1234567"));
    EXPECT_EQ(Line()->text(), QStringLiteral("1234567")) << "the field's own format, here none";
    field.values.clear();
    edit.Update();
    EXPECT_EQ(Get("Text"), QString()) << "no value: nothing kept from before";
    EXPECT_EQ(Line()->text(), QString());

    // Keys that are not typed: Alt combinations and the window's own undo.
    PlayKeys(Line(), QStringLiteral("12"));
    QTest::keyClick(Line(), Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Get("Text"), QStringLiteral("12"));
    EXPECT_EQ(Line()->text(), QStringLiteral("12"));
}
