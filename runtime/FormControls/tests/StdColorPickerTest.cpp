/*
 * Drives a colour picker with real mouse clicks and script properties, while the colour dialog is
 * replaced by a callback that answers from the fixture's own state. A test sets answer, clicks,
 * and follows the colour from the dialog to the ColorLong property, the bound field, the
 * OnColorChange arguments, the link broadcasts and the painted pixels. Create has to run before
 * Click, which aims at the picker's window.
 */
#include "FormControls/StdColorPickerCtrl.h"

#include "ChoiceTestSupport.h"
#include "FakeField.h"
#include "StdControlFixture.h"

#include <optional>

namespace {

constexpr COLORREF kRedRef = RGB(255, 0, 0);

class StdColorPickerTest : public StdControlFixture {
protected:
    StdColorPickerTest()
    {
        // The dialog is set through a static function and so is shared by later tests too. The
        // lambda captures this, so it must not outlive the fixture; the destructor puts the
        // previous dialog back.
        previous = CStdColorPickerCtrl::SetColorDialog([this](QWidget* owner, COLORREF initial, COLORREF& chosen) {
            asked.append(initial);
            owners.append(owner);
            // An empty answer plays a cancelled dialog: chosen stays as it was and the callback
            // returns false.
            if (answer)
                chosen = *answer;
            return answer.has_value();
        });
        picker.SetName(QStringLiteral("colour1"));
        // The rectangle is 22 high, so y = 11 in the clicks and pixel checks is its middle.
        picker.m_rcReal = CRealRect(10, 10, 110, 32);
    }
    ~StdColorPickerTest() override { CStdColorPickerCtrl::SetColorDialog(previous); }

    void Create()
    {
        ASSERT_EQ(picker.Create(parent.hwnd(), &form, 7), 1);
        ShowActive();
    }
    void Click(QPoint at = QPoint(20, 11)) { QTest::mouseClick(picker.GetPickerWindow(), Qt::LeftButton, {}, at); }

    CStdColorPickerCtrl::ColorDialog previous;
    std::optional<COLORREF> answer;
    QList<COLORREF> asked;
    QList<QWidget*> owners;
    // Declared ahead of picker and therefore destroyed after it, because SetBind hands the picker
    // this field's address.
    FakeField field{QStringLiteral("colour")};
    CStdColorPickerCtrl picker;
};

} // namespace

TEST_F(StdColorPickerTest, AClickAsksForAColourThatTheSwatchTheFieldAndTheEventTake)
{
    // Set before binding, so that FindBindables has a colour other than the field's "0" to write.
    picker.m_clrSel = RGB(0, 0, 255);
    field.values = {QStringLiteral("0")};
    Create();
    ASSERT_EQ(picker.SetBind(QStringLiteral("SelColorLong"), &field), 1);
    picker.FindBindables();
    EXPECT_EQ(field.values, QStringList{QString::number(RGB(0, 0, 255))}) << "bound: the colour goes in at once";

    answer = kRedRef;
    Click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), RGB(0, 0, 255)) << "the dialog starts at the current colour";
    EXPECT_EQ(owners.first(), &parent) << "over the form's window";
    // A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) is 255, while the event's string
    // has red first: "#FF0000".
    EXPECT_EQ(GetProp(picker, "ColorLong"), QStringLiteral("255"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("255")});
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnColorChange")});
    EXPECT_EQ(ArgsOf(QStringLiteral("OnColorChange")), (QVariantList{QStringLiteral("#FF0000"), 255}));
    const QImage image = Grab(picker.GetPickerWindow());
    EXPECT_EQ(image.pixelColor(10, 11), QColor(Qt::red)) << "the swatch";
    EXPECT_NE(image.pixelColor(image.width() - 8, 11), QColor(Qt::red)) << "the drop button";

    // A click on the drop button selects as well; cancelling changes nothing.
    answer.reset();
    // The first click's event is still recorded; without clearing it the check for no events would
    // fail.
    script.calls.clear();
    Click(QPoint(picker.GetPickerWindow()->width() - 6, 11));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(GetProp(picker, "ColorLong"), QStringLiteral("255"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("255")});
    EXPECT_TRUE(script.calls.isEmpty());

    // The field's value comes back on Update.
    field.values = {QString::number(RGB(0, 128, 0))};
    // Changing the field's values alone does not tell the picker; Update makes it read them.
    picker.Update();
    EXPECT_EQ(Grab(picker.GetPickerWindow()).pixelColor(10, 11), QColor(0, 128, 0));
}

TEST_F(StdColorPickerTest, InTheDesignerAndWhileDisabledClicksDoNothing)
{
    script.enabled = 0;
    Create();
    answer = kRedRef;
    Click();
    // The callback records each request before it looks at answer, so an empty list shows that the
    // dialog never opened, not that it was cancelled.
    EXPECT_TRUE(asked.isEmpty()) << "design mode";

    script.enabled = 1;
    ASSERT_TRUE(SetProp(picker, "Enable", QStringLiteral("0")));
    Click();
    EXPECT_TRUE(asked.isEmpty()) << "disabled";
}

TEST_F(StdColorPickerTest, ColorLongPublishesColorStringDoesNotAndReceivedValuesPassOnOnlyForScopeFive)
{
    // 3 lets the picker both send and receive link values, which the cases below need.
    ASSERT_TRUE(SetProp(picker, "LinkIOType", QStringLiteral("3")));
    ASSERT_TRUE(SetProp(picker, "LinkInfoKey", QStringLiteral("clr")));
    field.values = {QStringLiteral("0")};
    Create();
    ASSERT_EQ(picker.SetBind(QStringLiteral("SelColorLong"), &field), 1);
    picker.FindBindables();

    // The cases run in order on one picker. Each sets a colour different from the one before, so
    // each is a real change that must fire the event.
    struct Case {
        const char* what;
        std::function<void()> act;
        QString colourLong;
        QVariantList event;
        QStringList published;
    };
    const Case cases[] = {
        {"ColorLong 255", [&] { SetProp(picker, "ColorLong", QStringLiteral("255")); }, QStringLiteral("255"),
         {QStringLiteral("#FF0000"), 255}, {QStringLiteral("clr\t#FF0000\n")}},
        {"ColorString", [&] { SetProp(picker, "ColorString", QStringLiteral("#00FF00")); },
         QString::number(RGB(0, 255, 0)), {QStringLiteral("#00FF00"), int(RGB(0, 255, 0))}, {}},
        {"received in scope 1",
         [&] {
             QString v = QStringLiteral("#0000FF");
             picker.ApplyLinkInfo(LINKINFO_SCOPE_FORM, v);
         },
         QString::number(RGB(0, 0, 255)), {QStringLiteral("#0000FF"), int(RGB(0, 0, 255))}, {}},
        {"received in scope 5",
         [&] {
             QString v = QStringLiteral("#FFFF00");
             // The same call as in the case before, apart from the scope, so the broadcast
             // expected here comes from scope 5 alone.
             picker.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), v);
         },
         QString::number(RGB(255, 255, 0)), {QStringLiteral("#FFFF00"), int(RGB(255, 255, 0))},
         {QStringLiteral("clr\t#FFFF00\n")}},
    };
    for (const Case& c : cases) {
        script.calls.clear();
        form.linkBroadcasts.clear();
        c.act();
        EXPECT_EQ(GetProp(picker, "ColorLong"), c.colourLong) << c.what;
        // The field takes the number whichever way the colour came in: "#00FF00" is stored as
        // 65280 and "#FFFF00" as 65535.
        EXPECT_EQ(field.values, QStringList{c.colourLong}) << c.what;
        EXPECT_EQ(ArgsOf(QStringLiteral("OnColorChange")), c.event) << c.what;
        QStringList published;
        for (const auto& b : form.linkBroadcasts)
            published << b.text;
        EXPECT_EQ(published, c.published) << c.what;
    }
}

TEST_F(StdColorPickerTest, ADisabledPickerFramesInItsFrameColour)
{
    // Differs from the default black, so the pixel at x = 0 tells which of the two colours drew
    // the frame in each state.
    picker.m_clrFrame = RGB(0, 200, 0);
    Create();
    EXPECT_EQ(Grab(picker.GetPickerWindow()).pixelColor(0, 11), QColor(Qt::black)) << "enabled: the default pen";
    ASSERT_TRUE(SetProp(picker, "Enable", QStringLiteral("0")));
    const QImage image = Grab(picker.GetPickerWindow());
    EXPECT_EQ(image.pixelColor(0, 11), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(3, 11), QColor(0, 200, 0)) << "the swatch's frame";
}
