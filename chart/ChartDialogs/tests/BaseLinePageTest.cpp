// The base-line page on its own (no owner, no preview), offscreen in a host dialog: clicks and
// keys on its controls, the list it saves compared field by field, the after-edit kind, the
// reload from the chart and the reset, the price-limit lines of overseas markets, and the
// working copy stored across a chart switch.
#include "DialogTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/ConfigSubBaseLine.h"
#include "config/BaseLineIds.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/LineStyleWeightCombo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cfloat>
#include <memory>

using namespace base_line_page;
using NoticeLine = CProperty_DRAW::CProperty_NOTICE_LINE;

namespace {

// Used cyclically, kind k taking entry k % 12, so kinds 8 and 20 both start with 0x00A5FF. A
// COLORREF holds red in its low byte, which makes 0x0000FF red and 0xFF0000 blue.
constexpr COLORREF kDefaultColours[12] = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000, 0x5E0000,
                                          0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9, 0x3F85CD, 0x8B8B00};

// Stops at the first zero or at the end of the array, so a label that fills the array without a
// terminator is read whole.
QString Label(const NoticeLine& line)
{
    QString text;
    for (const WCHAR c : line.m_label) {
        if (c == 0)
            break;
        text += QChar(c);
    }
    return text;
}

// The defaults describe a line of a fixed kind: no label, DBL_MAX as level and no ratio. At most
// ten characters of a label are copied and no terminator is written, so the rest of m_label stays
// as a new record has it.
NoticeLine Line(int kind, int shown, COLORREF colour, int style, const QString& label = QString(),
                double value = DBL_MAX, int ratio = 0)
{
    NoticeLine line;
    line.m_lineKind = kind;
    line.m_shown = shown;
    line.m_color = colour;
    line.m_lineStyle = style;
    for (int i = 0; i < int(label.size()) && i < 10; ++i)
        line.m_label[size_t(i)] = label.at(i).unicode();
    line.m_level = value;
    line.m_ratio = ratio;
    line.m_lineValue = 1;
    return line;
}

// One stored element as the test expects it.
struct Row {
    // There is no field for m_shown: ExpectLines demands 1 of each element, since a saved list
    // holds just the lines that are checked.
    int kind;
    COLORREF colour;
    int style;
    QString label;
    double value;
    int ratio;
    int lineValue;
};

void ExpectLines(const QList<NoticeLine>& lines, const std::vector<Row>& rows)
{
    // The size check is fatal only to this helper; the calling test goes on after it. It has to
    // come first because the loop indexes lines by the positions of rows.
    ASSERT_EQ(lines.size(), qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const NoticeLine& l = lines[qsizetype(i)];
        const Row& r = rows[i];
        SCOPED_TRACE(testing::Message() << "element " << i << " kind " << r.kind);
        EXPECT_EQ(l.m_lineKind, r.kind);
        EXPECT_EQ(l.m_shown, 1);
        EXPECT_EQ(l.m_color, r.colour);
        EXPECT_EQ(l.m_lineStyle, r.style);
        EXPECT_EQ(Label(l), r.label);
        // Compared exactly, which works because the levels used here (DBL_MAX, 0, -12.5, 3.25)
        // have exact binary forms.
        EXPECT_EQ(l.m_level, r.value);
        EXPECT_EQ(l.m_ratio, r.ratio);
        EXPECT_EQ(l.m_lineValue, r.lineValue);
    }
}

class BaseLinePage : public ::testing::Test {
protected:
    // A page on the chart with its window, as the page stack makes it; no owner.
    CConfigSubBaseLine& Open(CProperty_BASE& chart)
    {
        // Calling Open again replaces the page but keeps the host. The chart is set before Create,
        // so it is already known while the window is made.
        page = std::make_unique<CConfigSubBaseLine>();
        page->SetChart(&chart);
        chart_dialogs::DllInstanceSwitcher resources;
        EXPECT_TRUE(page->Create(CConfigSubBaseLine::kPageId, &host));
        page->show();
        return *page;
    }

    // A missing control or one of another type is reported here with its id, and the caller then
    // gets null.
    template <class Control> Control* Item(UINT id)
    {
        auto* control = qobject_cast<Control*>(page->GetDlgItem(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    QCheckBox* Check(int kind) { return Item<QCheckBox>(kLineControls[size_t(kind)].check); }
    CColourPicker* Picker(int kind) { return dynamic_cast<CColourPicker*>(page->GetDlgItem(kLineControls[size_t(kind)].colour)); }
    CLineStyleWeightCombo* Style(int kind)
    {
        return dynamic_cast<CLineStyleWeightCombo*>(page->GetDlgItem(kLineControls[size_t(kind)].style));
    }
    QLineEdit* Name(int user) { return Item<QLineEdit>(kUserControls[size_t(user)].name); }
    QLineEdit* Value(int user) { return Item<QLineEdit>(kUserControls[size_t(user)].value); }

    // Clicks near the left edge, on the indicator. The centre of a control much wider than its
    // label can lie outside the area Qt counts as a hit.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2)); }
    // Works through key events because QLineEdit::setText does not consult a validator, while
    // typing passes each character through it. End comes first so that Backspace reaches the whole
    // text.
    void Retype(QLineEdit* edit, const QString& keys)
    {
        QTest::keyClick(edit, Qt::Key_End);
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }

    // Declared before page so that it is destroyed after it. The page is created under the host,
    // and a host that went first would delete its child while the unique_ptr still owned it.
    dialog_tests::PageHost host;
    std::unique_ptr<CConfigSubBaseLine> page;
};

} // namespace

TEST_F(BaseLinePage, EditsAreSavedInTheListOrderWithCutNames)
{
    CProperty_BASE chart;
    // Lines the chart would not draw: a hidden one and an unknown kind.
    chart.m_draw.m_noticeLines = {Line(5, 0, 0x654321, 2), Line(30, 1, 0x111111, 1)};
    CConfigSubBaseLine& p = Open(chart);
    // The hidden line still supplies its colour and style: kind 5 opens unchecked but with
    // 0x654321 and style 2. Kind 30 has no controls and leaves no trace.
    for (int k = 0; k < CConfigSubBaseLine::kLineKindCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Check(k)->isChecked());
        EXPECT_EQ(Picker(k)->GetColour(), k == 5 ? 0x654321u : kDefaultColours[k % 12]);
        EXPECT_EQ(Style(k)->GetCurLineIndex(), k == 5 ? 2 : 0);
        EXPECT_EQ(Style(k)->count(), 6);
    }
    for (int i = 0; i < CConfigSubBaseLine::kUserLineCount; ++i) {
        EXPECT_EQ(Name(i)->text(), QStringLiteral("사용자%1").arg(i + 1));
        EXPECT_EQ(Value(i)->text(), QStringLiteral("0"));
    }
    // Nothing the chart draws changes: no after-edit kind.
    p.SavePropertyInfo(1);
    EXPECT_EQ(p.GetPropertyAfterEvent(), -1);
    // The save rebuilds the list from the checked kinds, so both given elements are gone although
    // no after-edit kind was raised.
    EXPECT_TRUE(chart.m_draw.m_noticeLines.isEmpty());

    for (int k = 0; k < CConfigSubBaseLine::kLineKindCount; ++k)
        Click(Check(k));
    // Checking a line raises the after-edit kind at once, before a save.
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    p.SetPropertyAfterEvent(enPropertyAfterNone);

    // A colour from the picker's palette, a style from the list by keys.
    Picker(8)->click();
    CColourPopup* popup = Picker(8)->GetPopup();
    ASSERT_NE(popup, nullptr);
    // The centre of palette cell 13. The move goes first so that the popup has the pointer over
    // the cell when the release picks it.
    const QPoint cell((popup->GetCellRect(13).left + popup->GetCellRect(13).right) / 2,
                      (popup->GetCellRect(13).top + popup->GetCellRect(13).bottom) / 2);
    dialog_tests::SendMouse(popup, QEvent::MouseMove, cell, Qt::NoButton);
    dialog_tests::SendMouse(popup, QEvent::MouseButtonRelease, cell, Qt::NoButton);
    const COLORREF picked = CColourPopup::GetColour(13);
    // If the picked colour equalled the default of kind 8, the comparison after the save could not
    // tell whether the pick had worked.
    ASSERT_NE(picked, kDefaultColours[8]);
    // Three steps down from index 0 give style 3, which the expected row of kind 1 carries.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Style(1), Qt::Key_Down);

    // A twelve-letter name; the value edit refuses letters and a second decimal point.
    Name(0)->selectAll();
    QTest::keyClicks(Name(0), QStringLiteral("ABCDEFGHIJKL"));
    // Typed key by key, so only the second point and the x are refused and the 5 after them still
    // lands, leaving -12.5.
    Retype(Value(0), QStringLiteral("-12..5x"));
    EXPECT_EQ(Value(0)->text(), QStringLiteral("-12.5"));
    Click(Item<QCheckBox>(kUserControls[0].ratio));
    // Enter and Escape stay in the page: the host neither presses OK nor closes.
    for (QWidget* target : std::initializer_list<QWidget*>{Name(0), Value(1), Picker(3), Check(4)}) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_EQ(host.okPresses, 0);
    EXPECT_EQ(host.keys, 0);
    EXPECT_TRUE(host.isVisible());
    // Enter on a picker must not open its palette either.
    EXPECT_EQ(Picker(3)->GetPopup(), nullptr);

    p.SavePropertyInfo(1);
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    std::vector<Row> rows;
    // The saved order is not ascending: kinds 10 and 11 come before 8 and 9. Kind 8 has the picked
    // colour, kind 1 the style chosen by keys, and kind 5 what its hidden element held.
    for (const int k : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19})
        rows.push_back({k, k == 8 ? picked : k == 5 ? 0x654321u : kDefaultColours[k % 12], k == 1 ? 3 : k == 5 ? 2 : 0,
                        QString(), DBL_MAX, 0, 1});
    // Of the twelve letters typed nine are saved. The colour is the default at 20 % 12 = 8,
    // untouched by the colour picked for kind 8, and the checked ratio box gives 1.
    rows.push_back({20, kDefaultColours[8], 0, QStringLiteral("ABCDEFGHI"), -12.5, 1, 1});
    for (const int k : {21, 22, 23})
        rows.push_back({k, kDefaultColours[k % 12], 0, QStringLiteral("사용자%1").arg(k - 19), 0.0, 0, 1});
    ExpectLines(chart.m_draw.m_noticeLines, rows);
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, 1);

    // The cut name is what a reload shows.
    p.ReloadBaseLinePage(1);
    EXPECT_EQ(Name(0)->text(), QStringLiteral("ABCDEFGHI"));
    // A level read from the chart is shown with four decimals, unlike the text that was typed.
    EXPECT_EQ(Value(0)->text(), QStringLiteral("-12.5000"));
}

TEST_F(BaseLinePage, ReloadReReadsTheChartAndTheResetSavesTheDefaults)
{
    CProperty_BASE chart;
    chart.m_draw.m_alarmLinesShown = 0;
    // -1 stands for values not shown; 0 to 2 are the positions of the three radios.
    chart.m_draw.m_alarmLineValue = -1;
    chart.m_draw.m_alarmMessage = 0;
    chart.m_draw.m_noticeLines = {Line(8, 1, 0x123456, 4), Line(20, 1, 0x222222, 1, QStringLiteral("ABC"), 12.5, 1),
                                  Line(21, 1, 0x333333, 5)};
    CConfigSubBaseLine& p = Open(chart);
    auto* showValue = Item<QCheckBox>(IDC_BASELINE_SHOW_VALUE);
    auto* right = Item<QRadioButton>(kPositionRadios[1]);
    EXPECT_TRUE(Check(8)->isChecked());
    EXPECT_EQ(Picker(8)->GetColour(), 0x123456u);
    EXPECT_EQ(Style(8)->GetCurLineIndex(), 4);
    EXPECT_EQ(Name(0)->text(), QStringLiteral("ABC"));
    EXPECT_EQ(Value(0)->text(), QStringLiteral("12.5000"));
    EXPECT_TRUE(Item<QCheckBox>(kUserControls[0].ratio)->isChecked());
    EXPECT_EQ(Name(1)->text(), QStringLiteral("사용자2"));
    EXPECT_EQ(Value(1)->text(), QStringLiteral("0"));
    EXPECT_FALSE(Item<QCheckBox>(IDC_BASELINE_ALARM_MESSAGE)->isChecked());
    EXPECT_FALSE(showValue->isChecked());
    EXPECT_FALSE(right->isEnabled());

    // The value position follows "수치표시" and the radios; the user lines' display flag too.
    Click(showValue);
    EXPECT_TRUE(right->isEnabled());
    Click(right);
    // Unlike a line's check box, the value box and the radios raise nothing until the page is
    // saved.
    EXPECT_EQ(p.GetPropertyAfterEvent(), -1);
    p.SavePropertyInfo(1);
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, 1);
    EXPECT_EQ(chart.m_draw.m_noticeLines.last().m_lineValue, 1);
    // Saved again unchanged, the chart still differs from the one the page was given.
    p.SetPropertyAfterEvent(enPropertyAfterNone);
    p.SavePropertyInfo(1);
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    Click(showValue);
    EXPECT_FALSE(right->isEnabled());
    p.SavePropertyInfo(1);
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, -1);
    EXPECT_EQ(chart.m_draw.m_noticeLines.last().m_lineValue, 0);
    Click(showValue);
    p.SavePropertyInfo(1);
    // Position 1 comes back although only the check box was clicked: the radio keeps its choice
    // while the values are hidden.
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, 1);

    // Edits not saved are dropped by a reload from the chart; a position beyond the three
    // radios is taken as the last one.
    Click(Check(8));
    Click(Check(3));
    chart.m_draw.m_alarmLineValue = 7;
    p.SetPropertyAfterEvent(enPropertyAfterNone);
    p.ReloadBaseLinePage(1);
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    EXPECT_TRUE(Check(8)->isChecked());
    EXPECT_FALSE(Check(3)->isChecked());
    EXPECT_TRUE(Item<QRadioButton>(kPositionRadios[2])->isChecked());
    p.SavePropertyInfo(1);
    // The 7 was only clamped in the controls; this save is what writes the 2 back to the chart.
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, 2);

    // The reset shows and saves the defaults of a new record at once.
    p.SetPropertyAfterEvent(enPropertyAfterNone);
    // With 0 the page resets instead of re-reading the chart, and it writes the defaults into the
    // chart without a call to SavePropertyInfo.
    p.ReloadBaseLinePage(0);
    EXPECT_EQ(p.GetPropertyAfterEvent(), 0);
    const CProperty_BASE fresh;
    EXPECT_TRUE(chart.m_draw.m_noticeLines.isEmpty());
    EXPECT_EQ(chart.m_draw.m_alarmLinesShown, fresh.m_draw.m_alarmLinesShown);
    EXPECT_EQ(chart.m_draw.m_alarmLineValue, fresh.m_draw.m_alarmLineValue);
    EXPECT_EQ(chart.m_draw.m_alarmMessage, fresh.m_draw.m_alarmMessage);
    for (int k = 0; k < CConfigSubBaseLine::kLineKindCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Check(k)->isChecked());
        EXPECT_EQ(Picker(k)->GetColour(), kDefaultColours[k % 12]);
        EXPECT_EQ(Style(k)->GetCurLineIndex(), 0);
    }
    EXPECT_EQ(Name(0)->text(), QStringLiteral("사용자1"));
    EXPECT_EQ(Value(0)->text(), QStringLiteral("0"));
    EXPECT_FALSE(Item<QCheckBox>(kUserControls[0].ratio)->isChecked());
}

TEST_F(BaseLinePage, OverseasMarketsHaveNoPriceLimitLines)
{
    struct Case {
        const char* market;
        bool limits;
    };
    // The market has to match as a whole: 1193 begins with 11 like the two overseas codes but
    // keeps its limit lines.
    for (const Case c : {Case{"111", false}, Case{"112", false}, Case{"1", true}, Case{"-1", true}, Case{"1193", true}}) {
        SCOPED_TRACE(c.market);
        CProperty_BASE chart;
        // Set before Open, because nothing reloads the page afterwards.
        chart.m_data.m_itemText3 = QString::fromLatin1(c.market);
        Open(chart);
        for (const int k : {kUpperLimitKind, kLowerLimitKind}) {
            EXPECT_EQ(Check(k)->isEnabled(), c.limits);
            EXPECT_EQ(Picker(k)->isEnabled(), c.limits);
            EXPECT_EQ(Style(k)->isEnabled(), c.limits);
        }
        for (const int k : {9, 12}) {
            EXPECT_TRUE(Check(k)->isEnabled());
            EXPECT_TRUE(Picker(k)->isEnabled());
        }
    }
}

TEST_F(BaseLinePage, StoredLinesKeepTheEditsAcrossAChartSwitch)
{
    CProperty_BASE first;
    // The two charts differ in market as well, so the switch also has to turn the limit controls
    // off and on again.
    first.m_data.m_itemText3 = QStringLiteral("1");
    CProperty_BASE second;
    second.m_data.m_itemText3 = QStringLiteral("111");
    second.m_draw.m_noticeLines = {Line(3, 1, 0x010101, 1)};
    CConfigSubBaseLine& p = Open(first);

    Click(Check(8));
    Click(Check(21));
    Click(Item<QCheckBox>(IDC_BASELINE_SHOW_VALUE));
    Name(1)->selectAll();
    QTest::keyClicks(Name(1), QStringLiteral("Mine"));
    Retype(Value(1), QStringLiteral("3.25"));

    // The frame's switch: store into the chart left, then load the other one.
    p.StoreBaseLines(1);
    EXPECT_EQ(first.m_draw.m_alarmLineValue, 1); // settings kept
    ExpectLines(first.m_draw.m_noticeLines, {{8, kDefaultColours[8], 0, QString(), DBL_MAX, 0, 1},
                                             {21, kDefaultColours[9], 0, QStringLiteral("Mine"), 3.25, 0, 0}});
    // The store has to come before this call, since the page writes into whichever chart it
    // currently holds.
    p.SetChart(&second);
    p.ReloadBaseLinePage(1);
    EXPECT_FALSE(Check(8)->isChecked());
    EXPECT_TRUE(Check(3)->isChecked());
    EXPECT_EQ(Name(1)->text(), QStringLiteral("사용자2"));
    EXPECT_FALSE(Check(kUpperLimitKind)->isEnabled());
    Click(Check(3));
    p.StoreBaseLines(1);
    // Unchecking the only line and storing leaves an empty list; the element that was loaded is
    // not kept as hidden.
    EXPECT_TRUE(second.m_draw.m_noticeLines.isEmpty());

    p.SetChart(&first);
    p.ReloadBaseLinePage(1);
    EXPECT_TRUE(Check(8)->isChecked());
    EXPECT_TRUE(Check(21)->isChecked());
    EXPECT_FALSE(Check(3)->isChecked());
    EXPECT_EQ(Name(1)->text(), QStringLiteral("Mine"));
    EXPECT_EQ(Value(1)->text(), QStringLiteral("3.2500"));
    EXPECT_TRUE(Check(kUpperLimitKind)->isEnabled());

    // Without keeping the settings they are written too.
    Click(Item<QCheckBox>(IDC_BASELINE_SHOW_VALUE));
    Click(Item<QCheckBox>(IDC_BASELINE_ALARM_MESSAGE));
    p.StoreBaseLines(0);
    // The reload had checked the value box again from the kept setting of 1, so the click above
    // turns it off and the store writes -1.
    EXPECT_EQ(first.m_draw.m_alarmLineValue, -1);
    EXPECT_EQ(first.m_draw.m_alarmMessage, 0);
    EXPECT_EQ(first.m_draw.m_noticeLines.size(), 2);
}
