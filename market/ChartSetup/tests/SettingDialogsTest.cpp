// The chart setting, X-axis and Y-axis dialogs on a host's sheet chart: their previews, what
// the controls change at once and what OK carries over.
#include "SheetHostFixture.h"

#include "MiscSetChartDlg.h"
#include "SetupPreview.h"
#include "UpDownCtrl.h"
#include "XAxisPropertyDlg.h"
#include "YAxisPropertyDlg.h"

#include "ChartSetup/ComboBoxColor.h"

#include "FakeFormCtrl.h"
#include "FakeScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives null both for an unknown id and for a control of another type, so one null check in a test
// covers the two mistakes.
template <class T>
T* Item(CComDialogBase& dialog, int id)
{
    return dynamic_cast<T*>(dialog.GetDlgItem(id));
}

// Clicks OK (1) or Cancel (2).
void Press(CComDialogBase& dialog, int id)
{
    // A missing button is recorded as a failure and the test goes on, instead of ending in a null
    // pointer call.
    if (auto* button = dynamic_cast<QPushButton*>(dialog.GetDlgItem(id)))
        button->click();
    else
        ADD_FAILURE() << "no button " << id;
}

// Selects a palette entry of the picker as the user does.
QString PickColour(CComboBoxColor* picker, int index)
{
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand to reach the dialog's handler. The returned text is what the property
    // is expected to hold.
    picker->setCurrentIndex(index);
    emit picker->activated(index);
    return picker->GetSelectedColor();
}

// Gives the dialog its source pane and creates its window, as the host does.
template <class Dialog>
bool OpenOn(Dialog& dialog, CSubFrame* source)
{
    // The pane has to be known before Create(), which builds the preview from it; without a pane
    // there is no preview.
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    return dialog.Create(Dialog::IDD, nullptr);
}

using SetupPreview = SheetHostFixture;

TEST_F(SetupPreview, CopiesTheEditedPaneOnlyAndDrawsItsColours)
{
    // An extra pane next to the edited one, so that a preview copying the whole sheet would show
    // two panes and fail.
    AddFrame();
    CSubFrame* source = AddFrame();
    // Each level gets its own recognisable value: pane, X axis, sheet and chart. A value taken
    // from the wrong object, or a default left in place, then shows up in the comparisons below.
    source->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#ff0000"));
    source->SetPropW(QStringLiteral("TOPGAP"), 40);
    source->SetPropW(QStringLiteral("AXISVISIBLITY"), QStringLiteral("0,0,1,0"));
    source->GetXAxis()->SetRightSpan(7);
    sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#00ff00"));
    chart.SetPropW(QStringLiteral("FONT"), QStringLiteral("Verdana,11"));

    CMiscSetChartDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(dialog.Create(CMiscSetChartDlg::IDD, nullptr));
    CShChart* preview = dialog.GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetSheetCnt(), 1);
    CSheet* copy = preview->GetSheet(0);
    ASSERT_EQ(copy->GetFrameCnt(), 1) << "one pane: a copy of the edited one";
    CSubFrame* frame = copy->GetFrame(0);
    EXPECT_EQ(copy->GetPropText(QStringLiteral("DISABLEFLAG")), "0x3b32");
    EXPECT_EQ(copy->GetPropText(QStringLiteral("BACKCOLOR")), "#00ff00");
    EXPECT_EQ(frame->GetPropText(QStringLiteral("GRAPHBGCOLOR")), "#ff0000");
    // The start-up margin rule gives the preview the source's top margin; the bottom one
    // stays 5 as the preview sets it.
    EXPECT_EQ(frame->GetPropInt(QStringLiteral("TOPGAP")), 40);
    EXPECT_EQ(frame->GetPropInt(QStringLiteral("BOTTOMGAP")), 5);
    // The source was given 0 for this fourth flag, so the 1 comes from the preview and is not
    // copied.
    EXPECT_EQ(frame->GetAxisVisiblity()[3], 1) << "the time axis is always shown";
    EXPECT_EQ(frame->GetXAxis()->GetRightSpan(), 7) << "the X axis follows the source's";
    QString font;
    EXPECT_TRUE(preview->GetPropW(QStringLiteral("FONT"), font));
    EXPECT_EQ(font, "Verdana,11") << "the preview writes in the source chart's font";

    // The preview sits in its box inside the insets, and draws the pane's colour.
    auto* box = Item<CPreviewBox>(dialog, 21285);
    ASSERT_NE(box, nullptr);
    // The insets are 4 at the left, right and bottom and 10 at the top. A box of 200 by 100 gives
    // a preview at (4, 10) of 192 by 86, which ends at 96 and leaves 4 below.
    EXPECT_EQ(preview->geometry(), QRect(4, 10, box->width() - 8, box->height() - 14));
    RECT own;
    preview->GetRect(&own);
    const CRect area = frame->GraphRect();
    // Subtracting the preview's own corner turns the pane's area into a pixel position within the
    // grabbed picture. The 3 extra pixels keep the probe off the area's edge.
    const QPoint inside(area.left - own.left + 3, area.top - own.top + 3);
    EXPECT_EQ(SheetHostFixture::Pixels(preview).pixelColor(inside), QColor(255, 0, 0));

    // A picked background colour reaches the preview's pixels and nothing of the source.
    auto* back = Item<CComboBoxColor>(dialog, 21360);
    int index = 0;
    CColorRes picked;
    // Looks for the first palette entry that is neither the red already shown nor white, so that a
    // changed pixel proves the pick was drawn. The last entry is left out because it is
    // "Others..." and not a palette colour.
    for (; index + 1 < back->count(); ++index) {
        back->setCurrentIndex(index);
        picked.FromString(back->GetSelectedColor());
        if (picked.GetQColor() != QColor(255, 0, 0) && picked.GetQColor() != QColor(Qt::white))
            break;
    }
    // A loop that found nothing ends with index + 1 equal to the count and fails here.
    ASSERT_LT(index + 1, back->count()) << "the palette has no other colour";
    const QString text = PickColour(back, index);
    EXPECT_EQ(frame->GetPropText(QStringLiteral("GRAPHBGCOLOR")), text);
    EXPECT_EQ(SheetHostFixture::Pixels(preview).pixelColor(inside), picked.GetQColor());
    EXPECT_EQ(source->GetPropText(QStringLiteral("GRAPHBGCOLOR")), "#ff0000");

    // The X-axis dialog writes the flag without the prefix.
    CXAxisPropertyDlg xDialog;
    xDialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(xDialog.Create(CXAxisPropertyDlg::IDD, nullptr));
    ASSERT_NE(xDialog.GetPreview(), nullptr);
    EXPECT_EQ(xDialog.GetPreview()->GetSheet(0)->GetPropText(QStringLiteral("DISABLEFLAG")), "3b32");
}

TEST_F(SetupPreview, NoSourcePaneMeansNoPreviewAndOkOnlyEnds)
{
    CMiscSetChartDlg misc;
    // The key is matched with its case: the lower-case name is refused with 0, and the dialog is
    // then created without a source pane.
    EXPECT_EQ(misc.SetValuePtr(QStringLiteral("subframe"), AddFrame()), 0);
    ASSERT_TRUE(misc.Create(CMiscSetChartDlg::IDD, nullptr));
    EXPECT_EQ(misc.GetPreview(), nullptr);
    // Typing a margin and pressing OK must both cope with there being neither a preview nor a pane
    // to write to.
    Item<QLineEdit>(misc, 21163)->setText(QStringLiteral("77"));
    Press(misc, 1);
    CYAxisPropertyDlg y;
    ASSERT_TRUE(y.Create(CYAxisPropertyDlg::IDD, nullptr));
    EXPECT_EQ(y.GetPreview(), nullptr);
    Press(y, 1);
    EXPECT_TRUE(messages.isEmpty());
}

using ChartSettingDialog = SheetHostFixture;

TEST_F(ChartSettingDialog, MarginsAreKeptWithinWhatThePaneCanGive)
{
    CSubFrame* source = AddFrame();
    ASSERT_EQ(source->GetRect().Height(), 300);
    // Minimum height: gaps 22 + 50, the time axis 18 and 10 more.
    source->SetPropW(QStringLiteral("TOPGAP"), 22);
    source->SetPropW(QStringLiteral("BOTTOMGAP"), 50);
    source->SetPropW(QStringLiteral("AXISVISIBLITY"), QStringLiteral("0,0,1,1"));
    // The pane is 300 high and needs 100, so the two margins share 300 - 100 = 200. The largest
    // value for one margin is that 200 less the other margin. The source's minimum height stays as
    // it is, because typing changes only the preview.
    ASSERT_EQ(source->GetMinHeight(), 100);

    CMiscSetChartDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(dialog.Create(CMiscSetChartDlg::IDD, nullptr));
    auto* top = Item<QLineEdit>(dialog, 21163);
    auto* bottom = Item<QLineEdit>(dialog, 21164);
    CSubFrame* preview = PreviewFrame(dialog.GetPreview());
    ASSERT_TRUE(top && bottom && preview);
    EXPECT_EQ(top->text(), "22");
    EXPECT_EQ(bottom->text(), "50");

    // A typed text, the text the edit corrects itself to, the resulting TOPGAP and the two range
    // labels.
    struct Case {
        const char* typed;
        const char* shown;
        int gap;
        const char* topRange;
        const char* bottomRange;
    };
    // The bottom margin is 50 throughout, so the top one may reach 200 - 50 = 150 and 180 is cut
    // to that, which leaves the bottom 200 - 150 = 50. With 120 the bottom may reach 80. Empty and
    // negative input count as 0 and leave it the full 200.
    const Case cases[] = {
        {"180", "150", 150, "( 0 ~ 150 )", "( 0 ~ 50 )"},
        {"120", "120", 120, "( 0 ~ 150 )", "( 0 ~ 80 )"},
        {"", "", 0, "( 0 ~ 150 )", "( 0 ~ 200 )"},
        {"-30", "0", 0, "( 0 ~ 150 )", "( 0 ~ 200 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        top->setText(QString::fromLatin1(c.typed));
        // The correction happens while the text is being set, so the edit already holds the
        // limited number.
        EXPECT_EQ(top->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(preview->GetPropInt(QStringLiteral("TOPGAP")), c.gap);
        EXPECT_EQ(Item<QLabel>(dialog, 21363)->text(), QString::fromLatin1(c.topRange));
        EXPECT_EQ(Item<QLabel>(dialog, 21364)->text(), QString::fromLatin1(c.bottomRange));
    }

    // A bottom margin larger than the pane takes what is left; the other margin then has 0.
    bottom->setText(QStringLiteral("400"));
    // With the bottom at 200 nothing is left over, so the 10 typed next for the top becomes 200 -
    // 200 = 0.
    EXPECT_EQ(bottom->text(), "200");
    top->setText(QStringLiteral("10"));
    EXPECT_EQ(top->text(), "0");
    EXPECT_EQ(preview->GetPropInt(QStringLiteral("TOPGAP")), 0);
    EXPECT_EQ(Item<QLabel>(dialog, 21363)->text(), "( 0 ~ 0 )");
    // Until OK the source keeps its margins.
    EXPECT_EQ(source->GetPropInt(QStringLiteral("TOPGAP")), 22);
    Press(dialog, 2);

    // A pane smaller than its minimum height: the maximum is negative, the changed margin
    // takes it and the edit shows it.
    source->SetPropW(QStringLiteral("BOTTOMGAP"), 300);
    // 22 + 300 + 18 + 10 = 350, so the shared room is 300 - 350 = -50. The labels first show -50 -
    // 300 = -350 for the top and -50 - 22 = -72 for the bottom.
    ASSERT_EQ(source->GetMinHeight(), 350);
    CMiscSetChartDlg small;
    small.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(small.Create(CMiscSetChartDlg::IDD, nullptr));
    EXPECT_EQ(Item<QLabel>(small, 21363)->text(), "( 0 ~ -350 )") << "the stored margins as they are";
    EXPECT_EQ(Item<QLabel>(small, 21364)->text(), "( 0 ~ -72 )");
    Item<QLineEdit>(small, 21163)->setText(QStringLiteral("10"));
    // The other margin drops to 0, so the limit for the top becomes -50 - 0 = -50 and the 10 is
    // cut down to it. The bottom's limit is then -50 - (-50) = 0.
    EXPECT_EQ(Item<QLineEdit>(small, 21163)->text(), "-50");
    EXPECT_EQ(PreviewFrame(small.GetPreview())->GetPropInt(QStringLiteral("TOPGAP")), -50);
    EXPECT_EQ(Item<QLabel>(small, 21363)->text(), "( 0 ~ -50 )");
    EXPECT_EQ(Item<QLabel>(small, 21364)->text(), "( 0 ~ 0 )");
}

TEST_F(ChartSettingDialog, OkCarriesThePreviewToTheSheetAndToOneOrEveryPane)
{
    for (const bool applyAll : {true, false}) {
        SCOPED_TRACE(applyAll ? "apply all" : "source pane only");
        // Clears what the previous round left. The loop ends when no pane remains or when the
        // sheet refuses to close one.
        while (sheet->GetFrameCnt() > 0 && sheet->ProcessCloseFrame(sheet->GetFrame(0)))
            ;
        // A pane that could not be closed is used again as the other pane; the source is always a
        // new one.
        CSubFrame* other = sheet->GetFrameCnt() ? sheet->GetFrame(0) : AddFrame();
        CSubFrame* source = AddFrame();
        // Values the dialog is not going to write, so the other pane shows clearly whether it was
        // overwritten or left alone.
        other->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#123456"));
        other->SetPropW(QStringLiteral("TOPGAP"), 3);

        CMiscSetChartDlg dialog;
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
        ASSERT_TRUE(dialog.Create(CMiscSetChartDlg::IDD, nullptr));
        // Three different palette entries, so colours written to each other's property would be
        // noticed.
        const QString frameBack = PickColour(Item<CComboBoxColor>(dialog, 21360), 2);
        const QString sheetBack = PickColour(Item<CComboBoxColor>(dialog, 21121), 3);
        const QString sheetBorder = PickColour(Item<CComboBoxColor>(dialog, 21120), 4);
        Item<QLineEdit>(dialog, 21163)->setText(QStringLiteral("12"));
        Item<QCheckBox>(dialog, 21368)->setChecked(applyAll);
        EXPECT_EQ(sheet->GetPropText(QStringLiteral("BACKCOLOR")), "#ffffff") << "nothing before OK";
        Press(dialog, 1);

        EXPECT_EQ(sheet->GetPropText(QStringLiteral("BACKCOLOR")), sheetBack);
        EXPECT_EQ(sheet->GetPropText(QStringLiteral("BORDERCOLOR")), sheetBorder);
        EXPECT_EQ(source->GetPropText(QStringLiteral("GRAPHBGCOLOR")), frameBack);
        EXPECT_EQ(source->GetPropInt(QStringLiteral("TOPGAP")), 12);
        EXPECT_EQ(other->GetPropText(QStringLiteral("GRAPHBGCOLOR")), applyAll ? frameBack : "#123456");
        EXPECT_EQ(other->GetPropInt(QStringLiteral("TOPGAP")), applyAll ? 12 : 3);
        // The next round again expects white before its OK, so the sheet's background is put back.
        sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"));
    }
}

TEST_F(ChartSettingDialog, CancelLeavesTheSourceAsItWas)
{
    CSubFrame* source = AddFrame();
    // Joins the value texts of the pane and the sheet into one string, so a change to a property
    // this test does not name is caught as well.
    const auto values = [&] {
        QString texts;
        source->AppendValueTexts(texts);
        sheet->AppendValueTexts(texts);
        return texts;
    };
    const QString before = values();
    CMiscSetChartDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(dialog.Create(CMiscSetChartDlg::IDD, nullptr));
    PickColour(Item<CComboBoxColor>(dialog, 21359), 1);
    PickColour(Item<CComboBoxColor>(dialog, 21121), 1);
    Item<QLineEdit>(dialog, 21164)->setText(QStringLiteral("33"));
    Press(dialog, 2);
    EXPECT_EQ(values(), before);
}

using XAxisDialog = SheetHostFixture;

TEST_F(XAxisDialog, RightMarginStaysWithin0And1000AndReachesTheSourceWhileTyped)
{
    CSubFrame* source = AddFrame();
    source->GetXAxis()->SetDataCount(120);
    CXAxisPropertyDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(dialog.Create(CXAxisPropertyDlg::IDD, nullptr));
    auto* margin = Item<QLineEdit>(dialog, 21366);
    auto* arrows = Item<CUpDownCtrl>(dialog, 21367);
    CXAxis* preview = PreviewFrame(dialog.GetPreview())->GetXAxis();
    ASSERT_TRUE(margin && arrows && preview);
    EXPECT_EQ(margin->text(), "0");

    // A typed number beyond the range is cut to the limit. An arrow step that would leave the
    // range is dropped as a whole, as the steps below show.
    margin->setText(QStringLiteral("1500"));
    EXPECT_EQ(margin->text(), "1000");
    EXPECT_EQ(preview->GetRightSpan(), 1000);
    EXPECT_EQ(source->GetXAxis()->GetRightSpan(), 1000) << "the source takes the margin before OK";
    // At 1000 the upper arrow changes nothing, held or not.
    arrows->Step(true, 0);
    // The second argument is how long the arrow has been held, in milliseconds.
    arrows->Step(true, 1500);
    EXPECT_EQ(margin->text(), "1000");
    // One step at first, 20 once an arrow was held for a second.
    arrows->Step(false, 0);
    EXPECT_EQ(margin->text(), "999");
    // At exactly the limit the larger step already counts: 999 - 20 = 979.
    arrows->Step(false, CUpDownCtrl::kAccelAfterMs);
    EXPECT_EQ(margin->text(), "979");
    margin->setText(QStringLiteral("10"));
    // 10 - 20 would be -10, so the step is not taken and the margin does not go to 0 either; the
    // step up then gives 10 + 20 = 30.
    arrows->Step(false, 2000);
    EXPECT_EQ(margin->text(), "10") << "below 0 the arrow stops";
    arrows->Step(true, 2000);
    EXPECT_EQ(margin->text(), "30");

    // Cancel keeps the margin the source already took; an empty edit and OK give 0.
    Press(dialog, 2);
    // The margin is the exception to Cancel: it was written to the source at each change and is
    // not taken back.
    EXPECT_EQ(source->GetXAxis()->GetRightSpan(), 30);
    CXAxisPropertyDlg again;
    again.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(again.Create(CXAxisPropertyDlg::IDD, nullptr));
    EXPECT_EQ(Item<QLineEdit>(again, 21366)->text(), "30");
    Item<QLineEdit>(again, 21366)->setText(QString());
    Press(again, 1);
    EXPECT_EQ(source->GetXAxis()->GetRightSpan(), 0);
}

TEST_F(XAxisDialog, UnitSwitchesWriteThePreviewAndOkTheSource)
{
    CSubFrame* source = AddFrame();
    source->GetXAxis()->SetPropW(QStringLiteral("GRIDMONTH"), 1);
    CXAxisPropertyDlg dialog;
    ASSERT_TRUE(OpenOn(dialog, source));
    CXAxis* preview = PreviewFrame(dialog.GetPreview())->GetXAxis();
    auto* month = Item<QCheckBox>(dialog, 21181);
    ASSERT_TRUE(month->isChecked());
    month->click();
    // Switching the month grid off disables these four controls together.
    for (int id : {21117, 21120, 21121, 21122})
        EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    // This control depends on another switch, 21183, so it is compared with that switch's state
    // and not with a fixed value.
    EXPECT_TRUE(dialog.GetDlgItem(21127)->isEnabled() == Item<QCheckBox>(dialog, 21183)->isChecked());
    EXPECT_EQ(preview->GetPropText(QStringLiteral("GRIDMONTH")), "0");
    // Unlike the right margin, the grid switches reach the source only with OK.
    EXPECT_EQ(source->GetXAxis()->GetPropText(QStringLiteral("GRIDMONTH")), "1");
    auto* width = Item<QComboBox>(dialog, 21128);
    width->setCurrentIndex(3);
    emit width->activated(3);
    EXPECT_EQ(preview->GetPropInt(QStringLiteral("LINEWIDTHYEAR")), 3);
    Press(dialog, 1);
    EXPECT_EQ(source->GetXAxis()->GetPropText(QStringLiteral("GRIDMONTH")), "0");
    EXPECT_EQ(source->GetXAxis()->GetPropInt(QStringLiteral("LINEWIDTHYEAR")), 3);
}

TEST_F(XAxisDialog, FixedScaleHidesTheMarginLabelAndWithAnEnabledScriptItsEditToo)
{
    // The inputs are the fixed scale count and the script engine, which may be absent, off or on;
    // the outputs are the visibility of the margin's label and of its edit.
    struct Case {
        int fixedScale;
        bool hasScript;
        int scriptEnabled;
        bool labelShown, editShown;
    };
    // A fixed scale count other than 0 is enough to hide the label. The edit goes only when an
    // enabled script is there too, so the second and third rows keep it.
    const Case cases[] = {
        {0, true, 1, true, true},
        {5, false, 0, false, true},
        {5, true, 0, false, true},
        {5, true, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fixed " << c.fixedScale << " script " << c.hasScript << c.scriptEnabled);
        // The host's chart in a screen whose script engine is on or off.
        FakeScript script;
        // The script and the form are declared before the chart that is given the form, so they
        // outlive it when the round ends.
        script.enabled = c.scriptEnabled;
        FakeFormCtrl form;
        form.script = c.hasScript ? &script : nullptr;
        // The fixture's own chart is not used here, because the form has to be passed when a chart
        // is created.
        CShChart host;
        host.m_rcReal = CRealRect(0, 0, 400, 300);
        ASSERT_EQ(host.Create(holder.hwnd, &form, CShChart::kSheetChartId), 1);
        CSheet* hostSheet = host.AppendEmptySheet();
        hostSheet->SetRect(CRect(0, 0, 400, 300));
        CSubFrame* source = host.AppendEmptyFrame(hostSheet);
        hostSheet->UpdateThis();
        source->GetXAxis()->SetPropW(QStringLiteral("FIXEDSCALECNT"), c.fixedScale);

        CXAxisPropertyDlg dialog;
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
        ASSERT_TRUE(dialog.Create(CXAxisPropertyDlg::IDD, nullptr));
        ASSERT_NE(dialog.GetPreview(), nullptr);
        EXPECT_EQ(dialog.GetPreview()->GetFormCtrl(), &form) << "the preview lives in the host's screen";
        // isVisibleTo() tells whether the control would show once the dialog does, so the answer
        // does not depend on the dialog being on the screen.
        EXPECT_EQ(dialog.GetDlgItem(21365)->isVisibleTo(&dialog), c.labelShown);
        EXPECT_EQ(dialog.GetDlgItem(21366)->isVisibleTo(&dialog), c.editShown);
        // The arrows must always come and go together with the edit.
        EXPECT_EQ(dialog.GetDlgItem(21367)->isVisibleTo(&dialog), c.editShown);
        Press(dialog, 2);
    }
}

using YAxisDialog = SheetHostFixture;

TEST_F(YAxisDialog, OkWritesTheAxesTheApplyTableNames)
{
    // The first switch widens the write from the source pane to every pane, the second from a
    // pane's first Y axis to all of its Y axes.
    struct Case {
        bool applyAll, applyCurrent;
        // Which of (frame 0 axis 0, frame 0 axis 1, frame 1 axis 0, frame 1 axis 1) get the
        // grid line width; the source is frame 1.
        bool written[4];
    };
    const Case cases[] = {
        {true, true, {true, true, true, true}},
        {true, false, {true, false, true, false}},
        {false, true, {false, false, true, true}},
        {false, false, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "all " << c.applyAll << " current " << c.applyCurrent);
        while (sheet->GetFrameCnt() > 1)
            sheet->ProcessCloseFrame(sheet->GetFrame(0));
        if (sheet->GetFrameCnt() == 1)
            sheet->ProcessCloseFrame(sheet->GetFrame(0));
        // The initialisers run from left to right, so the existing or first added pane is always
        // frame 0 and the source, added second, is frame 1.
        CSubFrame* frames[2] = {sheet->GetFrameCnt() ? sheet->GetFrame(0) : AddFrame(), AddFrame()};
        for (CSubFrame* frame : frames) {
            // A pane kept from the round before already has its second axis.
            if (frame->GetYAxisCnt() < 2)
                frame->AppendYAxis();
            for (int i = 0; i < 2; ++i) {
                // Both values start at 0, so a width or grid written in an earlier round cannot
                // pass for one written in this one.
                frame->GetYAxis(i)->SetPropW(QStringLiteral("LINEWIDTH"), 0);
                frame->GetYAxis(i)->SetPropW(QStringLiteral("GRID"), 0);
            }
        }
        CYAxisPropertyDlg dialog;
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), frames[1]);
        ASSERT_TRUE(dialog.Create(CYAxisPropertyDlg::IDD, nullptr));
        EXPECT_TRUE(Item<QCheckBox>(dialog, 21368)->isChecked());
        EXPECT_TRUE(Item<QCheckBox>(dialog, 21369)->isChecked());
        Item<QCheckBox>(dialog, 21368)->setChecked(c.applyAll);
        Item<QCheckBox>(dialog, 21369)->setChecked(c.applyCurrent);
        Item<QCheckBox>(dialog, 21180)->click(); // grid on
        auto* width = Item<QComboBox>(dialog, 21116);
        width->setCurrentIndex(4);
        // The signal is sent by hand, since setting the index alone does not count as a user's
        // choice.
        emit width->activated(4);
        EXPECT_EQ(PreviewFrame(dialog.GetPreview())->GetYAxis(0)->GetPropInt(QStringLiteral("LINEWIDTH")), 4);
        Press(dialog, 1);
        for (int k = 0; k < 4; ++k) {
            // k counts through both panes and their axes in the order of the table: k = 2 is axis
            // 0 of frame 1.
            CYAxis* axis = frames[k / 2]->GetYAxis(k % 2);
            EXPECT_EQ(axis->GetPropInt(QStringLiteral("LINEWIDTH")), c.written[k] ? 4 : 0) << k;
            EXPECT_EQ(axis->GetPropInt(QStringLiteral("GRID")), c.written[k] ? 1 : 0) << k;
        }
    }
}

TEST_F(YAxisDialog, UseSwitchesTheGridPickersButNeitherTheTextColourNorThePreview)
{
    CSubFrame* source = AddFrame();
    source->GetYAxis()->SetPropW(QStringLiteral("GRID"), 1);
    CYAxisPropertyDlg dialog;
    ASSERT_TRUE(OpenOn(dialog, source));
    CYAxis* preview = PreviewFrame(dialog.GetPreview())->GetYAxis(0);
    auto* use = Item<QCheckBox>(dialog, 21180);
    ASSERT_TRUE(use->isChecked());
    // Read before the click, so the later check holds whichever value the preview started with.
    const QString previewGrid = preview->GetPropText(QStringLiteral("GRID"));
    use->click();
    for (int id : {21115, 21116, 21119})
        EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_TRUE(dialog.GetDlgItem(21118)->isEnabled()) << "the label colour stays editable";
    EXPECT_EQ(preview->GetPropText(QStringLiteral("GRID")), previewGrid) << "the grid is not previewed";
    use->click();
    EXPECT_TRUE(dialog.GetDlgItem(21115)->isEnabled());
    // The third click leaves the switch off, so OK has to turn the source's 1 into 0.
    use->click();
    Press(dialog, 1);
    EXPECT_EQ(source->GetYAxis()->GetPropInt(QStringLiteral("GRID")), 0);
}

TEST_F(YAxisDialog, ManualRangeIsShownByScaleTypeAndRefusedWhenInverted)
{
    CSubFrame* source = AddFrame();
    CYAxis* axis = source->GetYAxis();
    axis->SetPropW(QStringLiteral("RANGETYPE"), 1);
    ASSERT_TRUE(axis->SetManualRange(10.5, 1234.56));
    // Scale type 3 shows the bound with its decimals, while type 0 rounds it, 1234.56 to 1235.
    // Each round ends with Cancel, so the stored bounds stay as they are for the next.
    for (const int scaleType : {3, 0}) {
        axis->SetPropW(QStringLiteral("SCALETYPE"), scaleType);
        CYAxisPropertyDlg dialog;
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
        ASSERT_TRUE(dialog.Create(CYAxisPropertyDlg::IDD, nullptr));
        EXPECT_EQ(Item<QLineEdit>(dialog, 21284)->text(), scaleType == 3 ? "1234.56" : "1235");
        EXPECT_TRUE(Item<QLineEdit>(dialog, 21284)->isEnabled());
        Press(dialog, 2);
    }

    CYAxisPropertyDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(dialog.Create(CYAxisPropertyDlg::IDD, nullptr));
    // A minimum of 900 over a maximum of 100 is refused as a pair: one message appears, and the
    // old minimum of 10.5 stays stored.
    Item<QLineEdit>(dialog, 21283)->setText(QStringLiteral("900"));
    Item<QLineEdit>(dialog, 21284)->setText(QStringLiteral("100"));
    Press(dialog, 1);
    EXPECT_EQ(messages, QStringList{CYAxisPropertyDlg::RangeRefusedText()});
    EXPECT_TRUE(dialog.GetHwnd()) << "the dialog stays open to be corrected";
    EXPECT_EQ(axis->GetManualMin(), 10.5);
    // Only the maximum is corrected. The 900 typed before is still in its edit, and the second OK
    // on the same dialog stores both.
    Item<QLineEdit>(dialog, 21284)->setText(QStringLiteral("1900"));
    Press(dialog, 1);
    EXPECT_EQ(axis->GetManualMin(), 900);
    EXPECT_EQ(axis->GetManualMax(), 1900);

    // Automatic disables the edits and keeps the stored bounds.
    CYAxisPropertyDlg automatic;
    automatic.SetValuePtr(QStringLiteral("SUBFRAME"), source);
    ASSERT_TRUE(automatic.Create(CYAxisPropertyDlg::IDD, nullptr));
    auto* range = Item<QComboBox>(automatic, 21282);
    // Entry 0 is the automatic range. OK then stores the type alone, so the bounds are still there
    // when the range is set back to manual.
    range->setCurrentIndex(0);
    emit range->activated(0);
    EXPECT_FALSE(Item<QLineEdit>(automatic, 21284)->isEnabled());
    Press(automatic, 1);
    EXPECT_EQ(axis->GetPropInt(QStringLiteral("RANGETYPE")), 0);
    EXPECT_EQ(axis->GetManualMax(), 1900);
}

} // namespace
