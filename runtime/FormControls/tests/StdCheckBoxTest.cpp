/*
 * Checks a CStdCheckBoxCtrl against three partners: the bound data field it writes to, the form it
 * broadcasts its state through and the script that gets OnClick. A state can come from a click,
 * from a property or from a kept value, and the tests tell these apart by what each one writes or
 * fires. The field is reached only after SetBind and FindBindables. The picture tests grab the
 * window and look at pixels or at the cell number left by the last painting.
 */
#include "FormControls/StdCheckBoxCtrl.h"

#include "ChoiceTestSupport.h"
#include "FakeField.h"
#include "StdControlFixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

class StdCheckBoxTest : public StdControlFixture {
protected:
    StdCheckBoxTest()
    {
        // The box is 120 x 23 pixels and draws black on white, so that dark pixels can be counted
        // as ink.
        box.SetName(QStringLiteral("check1"));
        box.m_rcReal = CRealRect(10, 10, 130, 33);
        box.m_BackColor = RGB(255, 255, 255);
        box.m_ForeColor = RGB(0, 0, 0);
    }
    void Create()
    {
        ASSERT_EQ(box.Create(parent.hwnd(), &form, 100), 1);
        ShowActive();
    }
    QWidget* Window() { return box.GetCheckWindow(); }
    // The point (7, 11) is the middle of the mark: half of its 14 pixels across and half of the 23
    // pixels down.
    void Click() { QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(7, 11)); }

    FakeField field{QStringLiteral("side")};
    CStdCheckBoxCtrl box;
};

// The dark pixels of the mark (14 pixels at the left, centred in 23).
int MarkInk(QWidget* window)
{
    // Without the focus, a focus frame cannot add dark pixels to the count. The mark's top row is
    // (23 - 14) / 2 = 4.
    window->clearFocus();
    return CountPixels(Grab(window), QRect(0, 4, 14, 14), IsDark);
}

} // namespace

TEST_F(StdCheckBoxTest, ClickTogglesWritesCheckValueWhileCheckedAndPublishesTheState)
{
    ASSERT_TRUE(SetProp(box, "CheckValue", QStringLiteral("Y")));
    ASSERT_TRUE(SetProp(box, "LinkIOType", QStringLiteral("1")));
    ASSERT_TRUE(SetProp(box, "LinkInfoKey", QStringLiteral("opt")));
    ASSERT_EQ(box.SetBind(QStringLiteral("TextField"), &field), 1);
    field.values = {QStringLiteral("N")};
    Create();
    // Looks up the field named in SetBind; this is the point at which a checked box would write
    // its value, so the unchecked one is tested right after it.
    box.FindBindables();
    EXPECT_EQ(field.values.first(), QStringLiteral("N")) << "an unchecked box writes nothing when bound";

    struct Step {
        const char* what;
        int before;
        int after;
        QString field;
    };
    // States are 0 unchecked, 1 checked and 2 indeterminate. For the row starting at 1, the field
    // is reset to N, setting the state writes Y, and the click goes to 0 and leaves Y in place.
    // The row starting at 0 gets its Y from the click.
    const Step steps[] = {
        {"unchecked becomes checked", 0, 1, QStringLiteral("Y")},
        {"checked becomes unchecked; setting it wrote the value, unchecking writes nothing", 1, 0,
         QStringLiteral("Y")},
        {"indeterminate unchecks; setting it wrote the value", 2, 0, QStringLiteral("Y")},
    };
    for (const Step& s : steps) {
        field.values = {QStringLiteral("N")};
        ASSERT_TRUE(SetProp(box, "CheckState", QString::number(s.before)));
        // Cleared after the state is set, so that the event and the broadcast counted below belong
        // to the click alone.
        script.calls.clear();
        form.linkBroadcasts.clear();
        Click();
        EXPECT_EQ(box.m_nCheckState, s.after) << s.what;
        EXPECT_EQ(field.values.first(), s.field) << s.what;
        EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")}) << s.what;
        ASSERT_EQ(form.linkBroadcasts.size(), 1) << s.what;
        // A broadcast is the link key, a tab, the new state and a line feed.
        EXPECT_EQ(form.linkBroadcasts.first().text, QStringLiteral("opt\t%1\n").arg(s.after)) << s.what;
    }
    // Setting the state checks without an event but writes the value.
    field.values = {QStringLiteral("N")};
    // The click in the last step left an OnClick behind; without this the check for no event would
    // fail.
    script.calls.clear();
    ASSERT_TRUE(SetProp(box, "CheckState", QStringLiteral("1")));
    EXPECT_EQ(field.values.first(), QStringLiteral("Y"));
    EXPECT_TRUE(script.calls.isEmpty());
    EXPECT_EQ(box.GetLinkValue(), QStringLiteral("1"));

    // A received link value is the box's text; the state stays.
    ASSERT_TRUE(SetProp(box, "LinkIOType", QStringLiteral("3")));
    QString received = QStringLiteral("Short only");
    form.linkBroadcasts.clear();
    // Runs with LinkIOType 3, under which the box both takes the received text and sends its own
    // state.
    box.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), received);
    EXPECT_EQ(GetProp(box, "Text"), QStringLiteral("Short only"));
    EXPECT_EQ(box.m_nCheckState, 1);
    ASSERT_EQ(form.linkBroadcasts.size(), 1) << "scope 5 passes the state on";
    EXPECT_EQ(form.linkBroadcasts.first().text, QStringLiteral("opt\t1\n"));
}

TEST_F(StdCheckBoxTest, CellsFollowStateMouseAndEnable)
{
    Create();
    EXPECT_EQ(MarkInk(Window()), 0);
    EXPECT_EQ(box.m_nCell, 0);
    Click();
    // The point is over the text and not over the mark: the whole window counts as being under the
    // mouse.
    QTest::mouseMove(Window(), QPoint(60, 11));
    EXPECT_GT(MarkInk(Window()), 10) << "the tick is drawn";
    EXPECT_EQ(box.m_nCell, 2) << "a checked box shows its checked cell under the mouse";

    struct Case {
        int state;
        int cell;
    };
    ASSERT_TRUE(SetProp(box, "Enable", QStringLiteral("0")));
    // Disabled boxes have two cells: 3 for checked, and 4 shared by unchecked and indeterminate.
    for (const Case c : {Case{1, 3}, Case{0, 4}, Case{2, 4}}) {
        ASSERT_TRUE(SetProp(box, "CheckState", QString::number(c.state)));
        // Painting is what updates m_nCell, so the window is grabbed before the number is read.
        Grab(Window());
        EXPECT_EQ(box.m_nCell, c.cell) << "disabled, state " << c.state;
    }
    // A disabled box ignores the mouse.
    script.calls.clear();
    Click();
    // State 2 is left from the last round of the loop, and the click must not change it.
    EXPECT_EQ(box.m_nCheckState, 2);
    EXPECT_TRUE(script.calls.isEmpty());
}

TEST_F(StdCheckBoxTest, AnImageFileGivesTheCellSizeAndMovesTheText)
{
    // Five cells of 16 pixels, each of its own colour.
    QImage strip(80, 16, QImage::Format_RGB32);
    const QColor cells[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::yellow};
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                strip.setPixelColor(i * 16 + x, y, cells[i]);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("marks.bmp"));
    // Written before ImageFile is set, since the control reads the picture from this path; the
    // folder lasts until the test ends.
    ASSERT_TRUE(QImageWriter(file, "bmp").write(strip));

    ASSERT_TRUE(SetProp(box, "Text", QStringLiteral("MMMM")));
    Create();
    ASSERT_TRUE(SetProp(box, "ImageFile", file));
    EXPECT_EQ(box.m_nCellSize, 16);
    Window()->clearFocus();
    QImage image = Grab(Window());
    EXPECT_EQ(image.pixelColor(8, 11), QColor(Qt::red)) << "cell 0";
    // Column 15 is the last one of a 16 pixel cell and lies outside the built-in 14 pixel mark, so
    // red here proves the new size.
    EXPECT_EQ(image.pixelColor(15, 4), QColor(Qt::red)) << "16 pixels wide";
    // The text starts 16 + 4 pixels from the left edge.
    int firstInk = -1;
    // Searches to the right of the cell for the first column with ink. The upper bound of 22
    // leaves 2 pixels for the blank edge a glyph may have.
    for (int x = 16; x < image.width() && firstInk < 0; ++x)
        if (CountPixels(image, QRect(x, 0, 1, image.height()), IsDark) > 0)
            firstInk = x;
    EXPECT_GE(firstInk, 20);
    EXPECT_LE(firstInk, 22);

    Click();
    EXPECT_EQ(Grab(Window()).pixelColor(8, 11), QColor(Qt::blue)) << "cell 2 once checked";
}

TEST_F(StdCheckBoxTest, TheStateIsKeptAndWrittenAgainWhenBound)
{
    ASSERT_TRUE(SetProp(box, "KeepValue", QStringLiteral("1")));
    Create();
    Click();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_EQ(box.OnSaveKeepValue(file, 0, 0), 1);
    const QByteArray bytes = file.data();
    // The data is UTF-16, two bytes to a character, hence half the byte count as the length.
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                    .contains(QStringLiteral("CheckState=\"1\"")));

    // The screen opened again: the kept state comes back and, once bound, writes its value.
    CStdCheckBoxCtrl again;
    again.m_rcReal = CRealRect(10, 40, 130, 63);
    ASSERT_TRUE(SetProp(again, "CheckValue", QStringLiteral("1")));
    // The kept state arrives before the window and the binding exist, so it cannot be written yet.
    // FindBindables does that later and turns the field's 0 into the CheckValue 1.
    EXPECT_EQ(again.OnLoadKeepValue(QStringLiteral("CheckState"), QStringLiteral("1"), 0), 1);
    ASSERT_EQ(again.Create(parent.hwnd(), &form, 101), 1);
    field.values = {QStringLiteral("0")};
    ASSERT_EQ(again.SetBind(QStringLiteral("TextField"), &field), 1);
    again.FindBindables();
    EXPECT_EQ(again.m_nCheckState, 1);
    EXPECT_EQ(field.values, QStringList{QStringLiteral("1")});
}
