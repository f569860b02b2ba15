#include "FormControls/EditMask.h"
#include "FormControls/MaskedEdit.h"
#include "FormControls/StdMaskEditCtrl.h"

#include "FakeField.h"
#include "ReportPdfPage.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTemporaryDir>

namespace {

// ---- the mask alone

struct LayCase {
    const char* name;
    const char* mask;
    const char* input;
    const char* windowText;
    const char* inputData;
};

TEST(MaskEditEngine, LayingTextIntoMasks)
{
    const LayCase cases[] = {
        {"digits", "###-####", "1234567", "123-4567", "1234567"},
        {"digits with the literal", "###-####", "123-4567", "123-4567", "1234567"},
        {"short input leaves prompts", "###-####", "12", "12 -    ", "12     "},
        {"a refused letter leaves a prompt", "###-####", "1x34567", "1 3-4567", "1 34567"},
        {"upper and lower", ">>-<<", "abCD", "AB-cd", "ABcd"},
        {"letter or digit, letter", "AA?", "a1b", "a1b", "a1b"},
        {"a letter refuses a digit", "??", "1a", " a", " a"},
        {"escaped input letter is a literal", "\\##", "5", "#5", "5"},
        {"no mask keeps the text", "", "free text", "free text", "free text"},
    };
    for (const LayCase& c : cases) {
        CEditMask mask;
        mask.SetMask(QString::fromLatin1(c.mask));
        mask.SetInputData(QString::fromLatin1(c.input));
        EXPECT_EQ(mask.WindowText(), QString::fromLatin1(c.windowText)) << c.name;
        EXPECT_EQ(mask.GetInputData(), QString::fromLatin1(c.inputData)) << c.name;
    }
}

TEST(MaskEditEngine, TypingOvertypesAndSkipsLiteralsBackspaceLeavesThePrompt)
{
    CEditMask mask;
    mask.SetMask(QStringLiteral("##-##"));
    int caret = 0;
    for (const QChar c : QStringLiteral("12"))
        caret = mask.Type(caret, c);
    EXPECT_EQ(caret, 3) << "the caret moves on over the literal";
    EXPECT_EQ(mask.Type(caret, u'x'), -1);
    caret = mask.Type(caret, u'3');
    caret = mask.Type(caret, u'4');
    EXPECT_TRUE(mask.IsFull());
    EXPECT_EQ(caret, 5);
    EXPECT_EQ(mask.Type(caret, u'5'), -1) << "nothing past the mask";
    EXPECT_EQ(mask.Type(0, u'9'), 1) << "typing over a filled position replaces it";
    EXPECT_EQ(mask.WindowText(), QStringLiteral("92-34"));

    caret = mask.Backspace(3);
    EXPECT_EQ(caret, 1) << "back over the literal to the input position";
    EXPECT_EQ(mask.WindowText(), QStringLiteral("9 -34"));
    EXPECT_FALSE(mask.IsFull());
}

// ---- the control

class MaskEditCtrlTest : public StdControlFixture {
protected:
    MaskEditCtrlTest()
    {
        edit.SetName(QStringLiteral("acct"));
        edit.m_rcReal = CRealRect(10, 10, 130, 33);
        edit.SetScript(&script);
    }

    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(edit.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&edit, value));
    }
    QString Get(const char* property) { return edit.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&edit); }
    void CreateFocused()
    {
        ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
        ASSERT_EQ(edit.SetBind(QStringLiteral("TextField"), &field), 1);
        ShowActive();
        edit.GetEditWindow()->setFocus();
        ASSERT_TRUE(edit.GetEditWindow()->hasFocus());
        script.calls.clear();
    }
    void Type(const QString& text) { QTest::keyClicks(edit.GetEditWindow(), text); }

    FakeField field{QStringLiteral("acct")};
    CStdMaskEditCtrl edit;
};

TEST_F(MaskEditCtrlTest, TypedAccountReadsWithTheDashAsTextAndWithoutAsPlainText)
{
    Set("Mask", QStringLiteral("###-####"));
    CreateFocused();
    Type(QStringLiteral("12a34567"));
    EXPECT_EQ(Get("Text"), QStringLiteral("123-4567")) << "the letter was refused";
    EXPECT_EQ(Get("PlainText"), QStringLiteral("1234567"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("1234567")});

    // Backspace at the end clears the last digit and leaves the dash.
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_Backspace);
    EXPECT_EQ(edit.GetEditWindow()->text(), QStringLiteral("123-456 "));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("123456 ")});
}

TEST_F(MaskEditCtrlTest, EachTypedCharacterFiresOnChangeAndTheFullTextOnMaxLenOnce)
{
    Set("Mask", QStringLiteral("###-####"));
    Set("MaxLen", QStringLiteral("8"));
    CreateFocused();
    Type(QStringLiteral("12345678"));
    QStringList expected(7, QStringLiteral("OnChange"));
    expected << QStringLiteral("OnMaxLen");
    EXPECT_EQ(Events(), expected) << "the eighth digit has no place and changes nothing";
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("1234567")});
}

TEST_F(MaskEditCtrlTest, AFreeTextLongerThanMaxLenIsShownWholeButTypingStaysLimited)
{
    ASSERT_EQ(Get("MaxLen"), QStringLiteral("10"));
    Set("Text", QStringLiteral("Download\\quotes.txt.gz"));
    CreateFocused();
    EXPECT_EQ(edit.GetEditWindow()->text(), QStringLiteral("Download\\quotes.txt.gz"));
    Set("Text", QStringLiteral("abc"));
    edit.GetEditWindow()->end(false);
    Type(QStringLiteral("defghijklm"));
    EXPECT_EQ(edit.GetEditWindow()->text(), QStringLiteral("abcdefghij"));
}

TEST_F(MaskEditCtrlTest, CaseConvertsWhatIsTypedWhatIsReportedAndWhatIsBound)
{
    struct Row {
        int charCase;
        const char* typed;
        const char* text;
    };
    const Row rows[] = {{0, "aB1", "aB1"}, {1, "aB1", "AB1"}, {2, "aB1", "ab1"}};
    for (const Row& row : rows) {
        CStdMaskEditCtrl ctrl;
        ctrl.SetName(QStringLiteral("code"));
        ctrl.m_rcReal = CRealRect(10, 40, 130, 63);
        ctrl.SetScript(&script);
        ctrl.GetTypeInfo(QStringLiteral("Mask"))->setPropAsString(&ctrl, QStringLiteral("AAA"));
        ctrl.GetTypeInfo(QStringLiteral("Case"))->setPropAsString(&ctrl, QString::number(row.charCase));
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 301), 1);
        FakeField bound{QStringLiteral("code")};
        ASSERT_EQ(ctrl.SetBind(QStringLiteral("TextField"), &bound), 1);
        ShowActive();
        ctrl.GetEditWindow()->setFocus();
        script.calls.clear();
        QTest::keyClicks(ctrl.GetEditWindow(), QString::fromLatin1(row.typed));
        const QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(ctrl.GetEditWindow()->text(), text) << row.charCase;
        EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{text}) << row.charCase;
        EXPECT_EQ(bound.values, QStringList{text}) << row.charCase;
    }
}

TEST_F(MaskEditCtrlTest, SpaceTrimTrimsTheTextSetReadAndReported)
{
    Set("SpaceTrim", QStringLiteral("1"));
    Set("Text", QStringLiteral("  AB12  "));
    CreateFocused();
    EXPECT_EQ(Get("Text"), QStringLiteral("AB12"));
    EXPECT_EQ(edit.GetEditWindow()->text(), QStringLiteral("AB12"));
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_End);
    Type(QStringLiteral("  "));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("AB12")});
    EXPECT_EQ(Get("Text"), QStringLiteral("AB12"));
}

TEST_F(MaskEditCtrlTest, EnterFiresOnEnterAndMovesOnButCtrlEnterDoesNothing)
{
    CreateFocused();
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Events().isEmpty());
    EXPECT_EQ(form.nextTabCount, 0);
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnEnter")});
    EXPECT_EQ(form.nextTabCount, 1);

    Set("WhenEnterMoveToNext", QStringLiteral("0"));
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Events().size(), 2);
    EXPECT_EQ(form.nextTabCount, 1);
}

TEST_F(MaskEditCtrlTest, PastingPassesOverTheMasksLiteralsAndStopsAtARefusedCharacter)
{
    struct Row {
        const char* clip;
        const char* text;
    };
    const Row rows[] = {
        {"123-4567", "123-4567"},
        {"1234567", "123-4567"},
        {"12x4567", "12 -    "},
        {"98765432", "987-6543"},
    };
    Set("Mask", QStringLiteral("###-####"));
    CreateFocused();
    for (const Row& row : rows) {
        edit.GetEditWindow()->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(row.clip));
        QTest::keyClick(edit.GetEditWindow(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.GetEditWindow()->text(), QString::fromLatin1(row.text)) << row.clip;
    }
    // Cutting copies the selection and leaves the prompts.
    edit.GetEditWindow()->selectAll();
    QTest::keyClick(edit.GetEditWindow(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("987-6543"));
    EXPECT_EQ(Get("PlainText").trimmed(), QString());
}

TEST_F(MaskEditCtrlTest, ImeModeBecomesAnInputHintWhenTheEditTakesTheFocus)
{
    struct Row {
        int mode;
        bool preferLatin;
    };
    const Row rows[] = {{1, true}, {2, false}};
    CreateFocused();
    for (const Row& row : rows) {
        Set("IMEMode", QString::number(row.mode));
        edit.GetEditWindow()->clearFocus();
        edit.GetEditWindow()->setFocus();
        EXPECT_EQ(bool(edit.GetEditWindow()->inputMethodHints() & Qt::ImhPreferLatin), row.preferLatin) << row.mode;
    }
    EXPECT_EQ(Events().count(QStringLiteral("OnSetFocus")), 2);
    EXPECT_EQ(Events().count(QStringLiteral("OnKillFocus")), 2);
}

TEST_F(MaskEditCtrlTest, ADataUpdateLaysTheFieldInAndAnEmptyFieldClearsIt)
{
    Set("Mask", QStringLiteral("###-####"));
    CreateFocused();
    field.values = QStringList{QStringLiteral("7654321")};
    edit.Update();
    EXPECT_EQ(Get("Text"), QStringLiteral("765-4321"));
    field.values.clear();
    edit.Update();
    EXPECT_EQ(Get("PlainText").trimmed(), QString());
    EXPECT_TRUE(script.calls.isEmpty()) << "data updates fire no event";
}

TEST_F(MaskEditCtrlTest, ReadOnlyColoursFollowTheSettingWhileTheStyleStays)
{
    Set("ReadOnly", QStringLiteral("1"));
    CreateFocused();
    QImage shot = edit.GetEditWindow()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 11), ColorFromRef(edit.m_Color8)) << "inactive background";
    Set("ReadOnly", QStringLiteral("0"));
    shot = edit.GetEditWindow()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 11), ColorFromRef(edit.m_BackColor));
    EXPECT_TRUE(edit.GetEditWindow()->isReadOnly()) << "the window keeps the style it was made with";
}

TEST_F(MaskEditCtrlTest, AReportPrintsTheBoxAndItsTextOnThePageOfItsBottom)
{
    Set("Mask", QStringLiteral("###-####"));
    Set("Text", QStringLiteral("1234567"));
    CreateFocused();
    edit.m_rcPrint = CRealRect(40, 40, 200, 63);
    edit.m_BackColor = RGB(255, 255, 0);
    edit.m_ForeColor = RGB(0, 0, 160);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage page = PrintOnePdfPage(dir, [this](QPainter& painter, CPrintInfo& info, double scale) {
        EXPECT_EQ(edit.ReportGetMaxPage(1000), 1);
        edit.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
    });
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(NearInPdf(page.pixelColor(45, 42), edit.m_BackColor)) << "the filled box";
    // The text's ink inside the box, in ForeColor.
    int ink = 0;
    for (int y = 42; y < 62; ++y)
        for (int x = 45; x < 195; ++x)
            ink += NearInPdf(page.pixelColor(x, y), edit.m_ForeColor) ? 1 : 0;
    EXPECT_GT(ink, 20);
}

} // namespace
