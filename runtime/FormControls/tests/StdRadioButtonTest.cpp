/*
 * Tests radio buttons on screen, in scripts, with a bound field and linked controls, and on a PDF
 * page. Add creates a button on a given window with its group and state, and Click sends a real
 * mouse click to its mark. Checking a button, by click, property, CheckEx or received link value,
 * unchecks others of its group below the same parent. The tests then read the check states, the
 * script events, the field's values and the form's broadcasts to see what each way of checking
 * sets off.
 */
#include "FormControls/StdCheckBoxCtrl.h"
#include "FormControls/StdRadioButtonCtrl.h"

#include "ChoiceTestSupport.h"
#include "FakeField.h"
#include "ReportPdfPage.h"
#include "StdControlFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace {

class StdRadioButtonTest : public StdControlFixture {
protected:
    // A radio button of the group on the window, checked or not.
    CStdRadioButtonCtrl& Add(TestParentWindow& holder, const char* name, const char* group, int top, int checked = 0)
    {
        // The button lives on the heap, so the reference returned by Add stays valid when the
        // vector grows.
        auto ctrl = std::make_unique<CStdRadioButtonCtrl>();
        ctrl->SetName(QString::fromLatin1(name));
        ctrl->m_rcReal = CRealRect(5, top, 125, top + 23);
        ctrl->m_BackColor = RGB(255, 255, 255);
        ctrl->m_ForeColor = RGB(0, 0, 0);
        EXPECT_TRUE(SetProp(*ctrl, "RadioGroup", QString::fromLatin1(group)));
        // Control ids run from 1 with the number of buttons already added, so they stay unique as
        // long as none is removed.
        EXPECT_EQ(ctrl->Create(holder.hwnd(), &form, int(buttons.size()) + 1), 1);
        // The state comes last, when the button already has its group and window. Checking it can
        // therefore uncheck buttons added earlier to the same group.
        EXPECT_TRUE(SetProp(*ctrl, "CheckState", QString::number(checked)));
        buttons.push_back(std::move(ctrl));
        return *buttons.back();
    }
    static void Click(CStdRadioButtonCtrl& button)
    {
        // The point is in the button's own coordinates: on the mark at the left, halfway down the
        // 23 pixels given by Add.
        QTest::mouseClick(button.GetRadioWindow(), Qt::LeftButton, {}, QPoint(7, 11));
    }

    // Before the buttons: a bound button lets go of its field when it goes.
    FakeField field{QStringLiteral("side")};
    // Members are destroyed in reverse order, so the buttons go while the field and the fixture's
    // parent window still exist.
    std::vector<std::unique_ptr<CStdRadioButtonCtrl>> buttons;
};

} // namespace

TEST_F(StdRadioButtonTest, ACheckedButtonUnchecksItsGroupInEveryContainerBelowItsParent)
{
    // Two containers inside the screen's window, each holding radio buttons.
    auto* left = new TestParentWindow(190, 200, &parent);
    auto* right = new TestParentWindow(190, 200, &parent);
    left->move(0, 60);
    right->move(200, 60);
    CStdRadioButtonCtrl& buy = Add(parent, "buy", "side", 5);
    CStdRadioButtonCtrl& sell = Add(*left, "sell", "side", 5, 1);
    CStdRadioButtonCtrl& sellShort = Add(*right, "short", "side", 5, 0);
    CStdRadioButtonCtrl& market = Add(*right, "market", "kind", 35, 1);
    // Another control type hears the group message and ignores it.
    CStdCheckBoxCtrl other;
    other.m_rcReal = CRealRect(5, 65, 125, 88);
    ASSERT_EQ(other.Create(left->hwnd(), &form, 50), 1);
    ASSERT_TRUE(SetProp(other, "CheckState", QStringLiteral("1")));
    ShowActive();

    // Now sell in the left window and sellShort in the right one are both checked, which is the
    // state the click on buy has to clear.
    ASSERT_TRUE(SetProp(sellShort, "CheckState", QStringLiteral("1")));
    EXPECT_EQ(sell.m_nCheckState, 1) << "a button checks only below its own parent";
    EXPECT_TRUE(script.calls.isEmpty()) << "the CheckState property fires nothing";

    // The buy button sits directly on the screen's window, so both containers are below its parent
    // and its click reaches them.
    Click(buy);
    EXPECT_EQ(buy.m_nCheckState, 1);
    EXPECT_EQ(sell.m_nCheckState, 0) << "same group, first container";
    EXPECT_EQ(sellShort.m_nCheckState, 0) << "same group, second container";
    EXPECT_EQ(market.m_nCheckState, 1) << "another group";
    EXPECT_EQ(other.m_nCheckState, 1) << "another control type";
    // One event in all: the buttons that lose their check fire nothing.
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")});
    EXPECT_EQ(script.calls.first().self, QStringLiteral("buy"));

    // Group names compare exactly.
    CStdRadioButtonCtrl& upper = Add(*left, "upper", "SIDE", 120, 1);
    Click(buy);
    EXPECT_EQ(upper.m_nCheckState, 1);
}

TEST_F(StdRadioButtonTest, ClickWritesTheCheckValueAndPublishesTheTextCheckExFiresOnDemand)
{
    CStdRadioButtonCtrl& buy = Add(parent, "buy", "side", 5);
    CStdRadioButtonCtrl& sell = Add(parent, "sell", "side", 35);
    ASSERT_TRUE(SetProp(sell, "CheckValue", QStringLiteral("B")));
    ASSERT_TRUE(SetProp(sell, "Text", QStringLiteral("Sell")));
    ASSERT_TRUE(SetProp(sell, "LinkIOType", QStringLiteral("3")));
    ASSERT_TRUE(SetProp(sell, "LinkInfoKey", QStringLiteral("side")));
    // The field starts with a value that differs from the button's CheckValue, so that any write
    // would show.
    field.values = {QStringLiteral("S")};
    ASSERT_EQ(sell.SetBind(QStringLiteral("TextField"), &field), 1);
    sell.FindBindables();
    EXPECT_EQ(field.values, QStringList{QStringLiteral("S")}) << "an unchecked button writes nothing";
    ShowActive();

    Click(sell);
    // The bound field gets the CheckValue, while the linked controls get the Text: B here and Sell
    // in the broadcast below.
    EXPECT_EQ(field.values, QStringList{QStringLiteral("B")});
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    // A broadcast is the link key, a tab, the value and a line feed.
    EXPECT_EQ(form.linkBroadcasts.first().text, QStringLiteral("side\tSell\n"));

    struct Case {
        const char* what;
        QVariantList args;
        QStringList events;
    };
    const Case cases[] = {
        {"CheckEx with the event by default", {QStringLiteral("1")}, {QStringLiteral("OnClick")}},
        {"CheckEx without the event", {QStringLiteral("1"), false}, {}},
        {"CheckEx with the event asked for", {QStringLiteral("1"), true}, {QStringLiteral("OnClick")}},
    };
    for (const Case& c : cases) {
        // Each round starts with sell checked, which unchecks buy, so CheckEx has a change to
        // make. The calls are cleared afterwards, so that only events from CheckEx are counted.
        ASSERT_TRUE(SetProp(sell, "CheckState", QStringLiteral("1")));
        script.calls.clear();
        EXPECT_EQ(CallScriptMethod(buy, "CheckEx", c.args), 1) << c.what;
        EXPECT_EQ(buy.m_nCheckState, 1) << c.what;
        EXPECT_EQ(sell.m_nCheckState, 0) << c.what;
        EXPECT_EQ(Events(), c.events) << c.what;
    }

    // A received value sets the state; scope 5 passes it on.
    form.linkBroadcasts.clear();
    QString value = QStringLiteral("1");
    // The received value is the check state and not the CheckValue or the Text, and it is passed
    // on as it came: the broadcast carries 1 and not Sell.
    sell.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), value);
    EXPECT_EQ(sell.m_nCheckState, 1);
    EXPECT_EQ(buy.m_nCheckState, 0);
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts.first().text, QStringLiteral("side\t1\n"));

    // Disabled: the click changes nothing.
    ASSERT_TRUE(SetProp(buy, "Enable", QStringLiteral("0")));
    script.calls.clear();
    Click(buy);
    EXPECT_EQ(buy.m_nCheckState, 0);
    EXPECT_TRUE(script.calls.isEmpty());
}

TEST_F(StdRadioButtonTest, TextLinesMarkAndAutoFitOnScreen)
{
    CStdRadioButtonCtrl& radio = Add(parent, "radio1", "g", 5);
    radio.m_rcReal = CRealRect(5, 5, 125, 45);
    // The window exists already, so the new rectangle has to be applied to it. The 40 pixels of
    // height leave room for two lines.
    radio.ReposWindow(radio.m_rcReal);
    ShowActive();
    // The text holds a backslash and the letter n, not a line feed; the control itself turns the
    // pair into a line break.
    ASSERT_TRUE(SetProp(radio, "Text", QStringLiteral("Buy\\nSell")));
    // Without the focus, no focus frame can add dark pixels to the rows counted below.
    radio.GetRadioWindow()->clearFocus();
    QImage image = Grab(radio.GetRadioWindow());
    // Two lines: ink in the upper half and in the lower half, a gap between.
    const int width = image.width();
    QList<int> inkRows;
    // Counting starts at x 20 to leave out the mark, whose dark pixels would fill the gap between
    // the lines.
    for (int y = 0; y < image.height(); ++y)
        inkRows << CountPixels(image, QRect(20, y, width - 20, 1), IsDark);
    // A band begins where a row with ink follows an empty one: rows with 0, 3, 5, 0, 4 dark pixels
    // make two bands. The first row only serves as a predecessor.
    int bands = 0;
    for (int y = 1; y < inkRows.size(); ++y)
        bands += inkRows[y] > 0 && inkRows[y - 1] == 0;
    EXPECT_EQ(bands, 2) << "one band of text per line";

    const int centre = image.height() / 2;
    // The mark's centre is sampled unchecked first; the dot must then make the same pixel darker
    // by more than 60.
    const QColor empty = image.pixelColor(7, centre);
    ASSERT_TRUE(SetProp(radio, "CheckState", QStringLiteral("1")));
    EXPECT_LT(Grab(radio.GetRadioWindow()).pixelColor(7, centre).lightness() + 60, empty.lightness())
        << "the checked mark's dot";

    ASSERT_TRUE(SetProp(radio, "Text", QStringLiteral("x")));
    ASSERT_TRUE(SetProp(radio, "AutoFit", QStringLiteral("1")));
    // AutoFit is already on, so this is the width fitted to one letter, and the next Text must
    // widen the window without another call.
    const int narrow = radio.GetRadioWindow()->width();
    ASSERT_TRUE(SetProp(radio, "Text", QStringLiteral("a much longer radio text")));
    EXPECT_GT(radio.GetRadioWindow()->width(), narrow + 40);
}

TEST_F(StdRadioButtonTest, ACheckedButtonPrintsItsMarkAndTextOnAPdfPage)
{
    CStdRadioButtonCtrl radio;
    radio.m_BackColor = RGB(255, 255, 0);
    radio.m_ForeColor = RGB(0, 0, 0);
    radio.m_rcReal = CRealRect(20, 20, 220, 50);
    // Printing and the page count use the print rectangle, which does not follow m_rcReal by
    // itself here.
    radio.CopyRtRectToPrintRect();
    ASSERT_TRUE(SetProp(radio, "Text", QStringLiteral("SELL ORDER")));
    ASSERT_EQ(radio.Create(parent.hwnd(), &form, 1), 1);
    ASSERT_TRUE(SetProp(radio, "CheckState", QStringLiteral("1")));
    EXPECT_EQ(radio.ReportGetMaxPage(1000), 1);
    // The print top is 20, so pages of 10 give 20 / 10 + 1 = 3. The bottom at 50 would give 6:
    // unlike the edit and the button, this control counts by its top.
    EXPECT_EQ(radio.ReportGetMaxPage(10), 3) << "the page of the print top, counted from 1";

    QTemporaryDir dir;
    const QImage page = PrintOnePdfPage(dir, [&](QPainter& painter, CPrintInfo& info, double scale) {
        radio.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
    });
    ASSERT_FALSE(page.isNull());
    const QColor back = page.pixelColor(210, 25);
    // The yellow comes back from the PDF only roughly, so the channels are checked against limits.
    EXPECT_GT(back.red(), 230);
    EXPECT_GT(back.green(), 230);
    EXPECT_LT(back.blue(), 30) << "the background fills the print rectangle";
    // The mark's centre is 7 pixels in from the left side at 20, and 35 is halfway between 20 and
    // 50.
    EXPECT_LT(page.pixelColor(27, 35).lightness(), 100) << "the checked mark's dot";
    EXPECT_GT(CountPixels(page, QRect(38, 22, 170, 26), IsDark), 20) << "the text beside the mark";
    EXPECT_EQ(CountPixels(page, QRect(300, 300, 40, 40), IsDark), 0);
}
