/*
 * Drives the spin edit through its properties, script methods, mouse and keys, and checks the
 * value it holds, the events and link messages it sends, and what it paints and prints. A step
 * takes its size from the band table if one is set, and otherwise from Increase, held between
 * RangeMin and RangeMax. A script's answer to OnButtonClick overrides both. The stored text is the
 * plain number, while the line on screen adds the thousands separators, so the tests compare the
 * two separately.
 */
#include "FormControls/StdSpinEditCtrl.h"

#include "CurEditFixture.h"
#include "LogCapture.h"
#include "PixelCanvas.h"
#include "RuntimeInterfaces/PrintInfo.h"

#include <QImage>

namespace {

class SpinEditTest : public NumericEditFixture<CStdSpinEditCtrl> {
protected:
    // The tick bands of a market: below 1000 by 5, up to 5000 by 10.
    void SetBands()
    {
        // Three parallel arrays: entry i of each gives a band's start, its end and its step. The
        // last argument is the number of decimal places, which the control takes over with the
        // table.
        ASSERT_EQ(edit.SetCodeRange({QStringLiteral("0"), QStringLiteral("1000")},
                                    {QStringLiteral("1000"), QStringLiteral("5000")},
                                    {QStringLiteral("5"), QStringLiteral("10")}, 0),
                  1);
    }
    QPoint Centre(const CRect& rect) { return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
    // Counts the calls recorded since script.calls was last cleared, so a test clears the list
    // before the action it wants to count.
    int CountOf(const QString& event) const { return int(Events().count(event)); }
};

// One press of a button: the text before it, the direction and the text expected after it.
struct StepCase {
    const char* name;
    QString from;
    bool up;
    QString to;
};

} // namespace

TEST_F(SpinEditTest, BandTableStepsByTheBandHoldingTheValue)
{
    // A value on a border belongs to the band it is about to enter. Going up, a band holds its
    // start but not its end, so 1000 steps by 10 to 1010. Going down, it holds its end but not its
    // start, so 1000 steps by 5 to 995. Where no band fits, as for 0 down or 5000 up, the text
    // stays as it is.
    const StepCase cases[] = {
        {"up to the end of the first band", "995", true, "1000"},
        {"up from a band start uses that band", "1000", true, "1010"},
        {"down from a band end uses the band below", "1000", false, "995"},
        {"down from 0: no band holds it", "0", false, "0"},
        {"up inside the second band", "4995", true, "5000"},
        {"up past the last band: unchanged", "5000", true, "5000"},
        {"ranges do not apply to bands", "2000", true, "2010"},
    };
    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    SetBands();
    for (const StepCase& c : cases) {
        Set("Text", c.from);
        // The first argument is the direction, 1 for up and 0 for down; an optional second one
        // repeats the step.
        EXPECT_EQ(CallMethod("ClickButton", {c.up ? 1 : 0}), 1) << c.name;
        EXPECT_EQ(Get("Text"), c.to) << c.name;
    }

    // A screen's script sets the same kind of table, and a short one is refused.
    EXPECT_EQ(CallMethod("SetCodeRange", {QStringLiteral("0,100"), QStringLiteral("100,1000"),
                                          QStringLiteral("0.5,1"), 1}),
              1);
    Set("Text", QStringLiteral("99.5"));
    // The band is chosen again for each repeat: 99.5 + 0.5 = 100.0 in the first band, then + 1 =
    // 101.0 in the second.
    CallMethod("ClickButton", {1, 2});
    EXPECT_EQ(Get("Text"), QStringLiteral("101.0"));
    // Two starts but only one end.
    EXPECT_EQ(CallMethod("SetCodeRange", {QStringLiteral("0,100"), QStringLiteral("100"), QStringLiteral("1,1")}), 0);

    // Without the table the steps are Increase again, inside the range.
    EXPECT_EQ(CallMethod("RemoveCodeRange", {}), 1);
    Set("Text", QStringLiteral("99"));
    // The first repeat reaches 100 and the other two are held there by RangeMax.
    CallMethod("ClickButton", {1, 3});
    EXPECT_EQ(Get("Text"), QStringLiteral("100.0")) << "at the places the script's table set";
}

TEST_F(SpinEditTest, IncreaseStepsStayInsideTheRange)
{
    EXPECT_EQ(Get("Increase"), QStringLiteral("1"));
    EXPECT_EQ(Get("RangeMax"), QStringLiteral("100"));
    EXPECT_EQ(Get("RangeMin"), QStringLiteral("-100"));
    Set("Decimal", QStringLiteral("1"));
    EXPECT_EQ(Get("RangeMax"), QStringLiteral("100.0")) << "read at the decimal places";
    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    // A step that would pass a limit lands on the limit: 99.5 + 1 would be 100.5 and becomes
    // 100.0. The unreadable text counts as 0, and one step down makes it -1.0.
    const StepCase cases[] = {
        {"up is capped at RangeMax", "99.5", true, "100.0"},
        {"down is capped at RangeMin", "-99.5", false, "-100.0"},
        {"a plain step", "12.3", true, "13.3"},
        {"a text that is no number counts as 0", "1'2", false, "-1.0"},
    };
    for (const StepCase& c : cases) {
        Set("Text", c.from);
        CallMethod("ClickButton", {c.up ? 1 : 0});
        EXPECT_EQ(Get("Text"), c.to) << c.name;
    }
    Set("Increase", QStringLiteral("0.5"));
    Set("Text", QStringLiteral("1"));
    // Two steps of 0.5 from 1.
    CallMethod("ClickButton", {1, 2});
    EXPECT_EQ(Get("Text"), QStringLiteral("2.0"));
    EXPECT_EQ(CallMethod("ClickButton", {QStringLiteral("up")}), 0) << "an argument that is no flag";
}

TEST_F(SpinEditTest, ABandTableWithShortArraysIsRefused)
{
    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    SetBands();
    LogCapture log;
    // Two starts with one end. The 2 decimal places go with the refused table, so Decimal has to
    // stay at 0.
    EXPECT_EQ(edit.SetCodeRange({QStringLiteral("0"), QStringLiteral("1000")}, {QStringLiteral("1000")},
                                {QStringLiteral("5"), QStringLiteral("10")}, 2),
              0);
    EXPECT_EQ(log.Records().size(), 1);
    EXPECT_EQ(Get("Decimal"), QStringLiteral("0")) << "the refused table's places are not taken";
    // No band of the earlier table is left to step by.
    Set("Text", QStringLiteral("50"));
    CallMethod("ClickButton", {1});
    // 50 plus the default Increase of 1; the earlier table would have given 55.
    EXPECT_EQ(Get("Text"), QStringLiteral("51"));

    // Longer end and step arrays are fine; only the start array's length counts.
    EXPECT_EQ(edit.SetCodeRange({QStringLiteral("0")}, {QStringLiteral("100"), QStringLiteral("x")},
                                {QStringLiteral("0.25"), QStringLiteral("x")}, 2),
              1);
    CallMethod("ClickButton", {1});
    EXPECT_EQ(Get("Text"), QStringLiteral("51.25"));
}

TEST_F(SpinEditTest, ButtonClicksStepFireEventsAndPublish)
{
    Set("LinkIOType", QStringLiteral("1"));
    Set("LinkInfoKey", QStringLiteral("PRICE"));
    Set("Text", QStringLiteral("995"));
    CreateFocused();
    SetBands();
    // Creating and focusing the control may already have recorded events; from here on the list
    // holds only what the clicks cause.
    script.calls.clear();

    const QPoint up = Centre(edit.m_rcUp);
    const QPoint down = Centre(edit.m_rcDown);
    ASSERT_LT(up.y(), down.y());
    ASSERT_GT(up.x(), Line()->width() - 20) << "the buttons stand at the right edge";
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, up);
    // The stored text has no separator, the line shows one, and the whole line is selected after
    // the step.
    EXPECT_EQ(Get("Text"), QStringLiteral("1000"));
    EXPECT_EQ(Line()->text(), QStringLiteral("1,000"));
    EXPECT_EQ(Line()->selectedText(), QStringLiteral("1,000"));
    // The script gets the text from before the step and the direction; OnChange then gets the new
    // text.
    EXPECT_EQ(ArgsOf(QStringLiteral("OnButtonClick")), (QVariantList{QStringLiteral("995"), 1}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnChange")), QVariantList{QStringLiteral("1000")});
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    // The key, a tab, the plain value and a line end.
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("PRICE\t1000\n"));

    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(Get("Text"), QStringLiteral("995"));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnButtonClick")), (QVariantList{QStringLiteral("1000"), 0}));

    // A press on a button released elsewhere does nothing; a click on the text steps nothing.
    script.calls.clear();
    QTest::mousePress(Line(), Qt::LeftButton, Qt::NoModifier, up);
    // State 2 marks the up button as pressed. The step waits for a release on the same button, and
    // a release elsewhere just sets the state back to 0.
    EXPECT_EQ(edit.m_nButtonState, 2);
    QTest::mouseRelease(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(5, up.y()));
    QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_EQ(Get("Text"), QStringLiteral("995"));
    EXPECT_EQ(CountOf(QStringLiteral("OnButtonClick")), 0);
    EXPECT_EQ(edit.m_nButtonState, 0);
}

TEST_F(SpinEditTest, AnOnButtonClickAnswerWinsAndClickButtonRepeats)
{
    Set("Text", QStringLiteral("10"));
    ASSERT_EQ(edit.Create(parent.hwnd(), &form, 300), 1);
    // A value answered by the script replaces the step altogether and is not held to RangeMax,
    // which is 100 here.
    script.callResult = QStringLiteral("1234");
    CallMethod("ClickButton", {1});
    EXPECT_EQ(Get("Text"), QStringLiteral("1234")) << "outside the range, as the script says";

    // An empty answer lets the normal step go ahead.
    script.callResult = QVariant();
    script.calls.clear();
    Set("Text", QStringLiteral("10"));
    // Each repeat is a full step with events of its own: 10, 11, 12, 13.
    EXPECT_EQ(CallMethod("ClickButton", {1, 3}), 1);
    EXPECT_EQ(Get("Text"), QStringLiteral("13"));
    EXPECT_EQ(CountOf(QStringLiteral("OnButtonClick")), 3);
    EXPECT_EQ(CountOf(QStringLiteral("OnChange")), 3);
}

TEST_F(SpinEditTest, TypingStaysInRangeAndTakesNoMinusAboveZero)
{
    // Long enough that the range, and not the length, limits what is typed.
    Set("MaxLen", QStringLiteral("12"));
    CreateFocused();
    PlayKeys(Line(), QStringLiteral("-5"));
    EXPECT_EQ(Get("Text"), QStringLiteral("-5"));
    PlayKeys(Line(), QStringLiteral("0{BS}{BS}"));
    EXPECT_EQ(Get("Text"), QStringLiteral("-")) << "below -100: -500 would be clamped, -50 is not";
    // Del at the end of the text removes nothing and BS takes the minus sign away, so 150 is typed
    // into an empty line.
    PlayKeys(Line(), QStringLiteral("{Del}{BS}150"));
    EXPECT_EQ(Get("Text"), QStringLiteral("100")) << "above RangeMax the value is clamped";

    Set("RangeMin", QStringLiteral("0"));
    Set("Text", QString());
    PlayKeys(Line(), QStringLiteral("-7"));
    EXPECT_EQ(Get("Text"), QStringLiteral("7")) << "no minus sign when RangeMin >= 0";
    // The minus sign is refused at the very start of the text too, where it would otherwise make
    // -7.
    PlayKeys(Line(), QStringLiteral("{Home}-"));
    EXPECT_EQ(Get("Text"), QStringLiteral("7"));
}

TEST_F(SpinEditTest, EnterAfterTypingClampsThenPublishes)
{
    Set("LinkIOType", QStringLiteral("1"));
    Set("LinkInfoKey", QStringLiteral("QTY"));
    Set("Decimal", QStringLiteral("2"));
    Set("RangeMax", QStringLiteral("50"));
    CreateFocused();
    // 7.5 lies inside the range, so Enter only fills it up to two decimal places. One broadcast in
    // all means that the typing itself published nothing.
    PlayKeys(Line(), QStringLiteral("7.5{Enter}"));
    EXPECT_EQ(Get("Text"), QStringLiteral("7.50"));
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("QTY\t7.50\n"));
    EXPECT_EQ(form.nextTabCount, 1);
}

TEST_F(SpinEditTest, TypeAndButtonsPaint)
{
    EXPECT_EQ(edit.GetClassNameW(), QStringLiteral("Standard.SpinEditCtrl.1"));
    for (const char* gone : {"PlainText", "Case", "Password", "MultiLine", "AutoHScroll", "IMEMode"})
        EXPECT_EQ(edit.GetTypeInfo(QString::fromLatin1(gone)), nullptr) << gone;
    for (const char* kept : {"Text", "Comma", "Decimal", "NullToZero", "Increase", "RangeMax", "RangeMin", "ClickButton",
                             "ChangeValidValue", "RemoveCodeRange", "OnButtonClick"})
        EXPECT_NE(edit.GetTypeInfo(QString::fromLatin1(kept)), nullptr) << kept;

    // A colour value with red in its lowest byte, so 255 is the pure red looked for below.
    Set("BorderColor", QStringLiteral("255"));
    Set("Text", QStringLiteral("123456"));
    CreateFocused();
    const QImage image = Line()->grab().toImage();
    // The up button's arrow in the border colour, the text kept clear of the buttons.
    const CRect up = edit.m_rcUp;
    bool arrow = false;
    // Two pixels are left out on each side so that the button's edge can't pass for its arrow.
    for (int x = up.left + 2; x < up.right - 2; ++x) {
        for (int y = up.top + 2; y < up.bottom - 2; ++y)
            arrow = arrow || image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(arrow);
    EXPECT_LE(edit.m_rcFormat.right, up.left) << "no text under the buttons";
    EXPECT_EQ(Line()->text(), QStringLiteral("123,456"));
}

TEST_F(SpinEditTest, PrintsOnThePageOfItsBottomWithButtonsAndRightAlignedText)
{
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    edit.m_BackColor = kBlue;
    edit.m_BorderColor = kRed;
    edit.m_ForeColor = RGB(0, 0, 0);
    Set("Text", QStringLiteral("88"));
    // On pages 100 high the bottom at 143 falls on the second page, where the control covers 120 -
    // 100 = 20 up to 143 - 100 = 43.
    edit.m_rcReal = CRealRect(20, 120, 180, 143);
    edit.CopyRtRectToPrintRect();
    const auto print = [&](UINT page, int textOnly) {
        PixelCanvas canvas(200, 100);
        CPrintInfo info;
        info.m_nCurPage = page;
        info.m_rectDraw = CRect(0, 0, 200, 100);
        // The page goes in twice, counted from 1 in the print info and from 0 in the argument; the
        // two have to agree.
        edit.ReportPrint(&canvas.painter, &info, 100, 1.0, int(page) - 1, 0, textOnly);
        return canvas.Done();
    };
    const auto count = [](const QImage& image, QRect area, QColor color) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y) == color;
        return n;
    };
    const QImage first = print(1, 0);
    EXPECT_EQ(count(first, first.rect(), Qt::white), 200 * 100) << "the bottom is on page 2";

    const QImage second = print(2, 0);
    // Rows 20..42 of the second page: background, the buttons' strip of 17 on the right.
    EXPECT_EQ(second.pixelColor(30, 30), QColor(Qt::blue));
    // The control ends at x 180 and its button strip is 17 wide, so x 164 to 177 lies within the
    // strip.
    EXPECT_GT(count(second, QRect(164, 22, 14, 18), Qt::red), 10) << "the arrows and frames of the buttons";
    EXPECT_EQ(count(second, QRect(22, 22, 70, 18), Qt::black), 0) << "the text stands on the right";
    EXPECT_GT(count(second, QRect(100, 22, 60, 18), Qt::black), 0);

    // The same page with the text-only flag set: the strip loses its red, while the digits stay
    // where they were.
    const QImage text = print(2, 1);
    EXPECT_EQ(count(text, QRect(164, 22, 14, 18), Qt::red), 0) << "text only: no buttons";
    EXPECT_GT(count(text, QRect(100, 22, 60, 18), Qt::black), 0);
}
