/*
 * Lets the user try out colours and margins on a preview chart and carries them to the source
 * chart on OK. SetValuePtr has to deliver the source pane before the dialog starts, because
 * OnInitDialog builds the preview from it and FillFromSource loads the controls from it. After
 * that, OnColorChanged and OnMarginChanged write to the preview alone. OnOK reads the values back
 * from the preview rather than from the controls, so a value that never reached the preview never
 * reaches the source either.
 */
#include "MiscSetChartDlg.h"

#include "SetupControls.h"
#include "SetupPreview.h"
#include "SetupText.h"

#include "ChartBox/ShChart.h"
#include "ChartSetup/ComboBoxColor.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// BORDERCOLOR is used for both the pane and the sheet, but the backgrounds differ: GRAPHBGCOLOR
// belongs to the pane, BACKCOLOR to the sheet.
const QString kBorderColor = QStringLiteral("BORDERCOLOR");
const QString kGraphBgColor = QStringLiteral("GRAPHBGCOLOR");
const QString kBackColor = QStringLiteral("BACKCOLOR");
const QString kTopGap = QStringLiteral("TOPGAP");
const QString kBottomGap = QStringLiteral("BOTTOMGAP");

// The colour and margin texts OK carries from the preview pane to a source pane.
const QString* const kFrameKeys[] = {&kGraphBgColor, &kBorderColor, &kTopGap, &kBottomGap};

// Called after GRAPHBGCOLOR has been set on a pane, in the preview and on OK; a new border colour
// alone does not need it. The frame must not be null.
void RefreshGraphs(CSubFrame* frame)
{
    for (int i = 0; i < frame->GetGraphCnt(); ++i)
        frame->GetGraph(i)->Refresh();
}

CComboBoxColor* AddColorCombo(QWidget* parent, int id, int x, int y)
{
    auto* combo = new CComboBoxColor(parent);
    PlaceControl(combo, id, x, y, 70, 12);
    return combo;
}

QString RangeText(int maximum)
{
    return QStringLiteral("( 0 ~ %1 )").arg(maximum);
}

} // namespace

CMiscSetChartDlg::CMiscSetChartDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CMiscSetChartDlg::~CMiscSetChartDlg() = default;

int CMiscSetChartDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    // The cast is unchecked, so the caller must pass a real CSubFrame*. The pane is not owned here
    // and has to live until OnOK is done with it.
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

void CMiscSetChartDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Chart Setting"));
    setFixedSize(DialogUnits(0, 0, 287, 214).size());
    m_pBox = new CPreviewBox(this);
    PlaceControl(m_pBox, 21285, 4, 0, 279, 109);

    AddGroup(this, 20007, QStringLiteral("Frame"), 4, 112, 138, 48);
    AddLabel(this, 21139, QStringLiteral("BorderColor"), 10, 126, 50, 10);
    m_cmbFrameBorder = AddColorCombo(this, 21359, 64, 124);
    AddLabel(this, 21140, QStringLiteral("BackColor"), 10, 142, 50, 10);
    m_cmbFrameBack = AddColorCombo(this, 21360, 64, 140);

    AddGroup(this, 20008, QStringLiteral("Sheet"), 145, 112, 138, 48);
    AddLabel(this, 21141, QStringLiteral("BorderColor"), 151, 126, 50, 10);
    m_cmbSheetBorder = AddColorCombo(this, 21120, 205, 124);
    AddLabel(this, 21142, QStringLiteral("BackColor"), 151, 142, 50, 10);
    m_cmbSheetBack = AddColorCombo(this, 21121, 205, 140);

    AddGroup(this, 20009, QStringLiteral("Margin"), 4, 162, 200, 46);
    AddLabel(this, 20010, QStringLiteral("Top"), 10, 176, 30, 10);
    m_editTop = AddEdit(this, 21163, 44, 174, 40, 12, true);
    // "Static" is only a placeholder; FillFromSource and OnMarginChanged put the range there.
    m_lblTopRange = AddLabel(this, 21363, QStringLiteral("Static"), 90, 176, 100, 10);
    AddLabel(this, 20011, QStringLiteral("Bottom"), 10, 192, 30, 10);
    m_editBottom = AddEdit(this, 21164, 44, 190, 40, 12, true);
    m_lblBottomRange = AddLabel(this, 21364, QStringLiteral("Static"), 90, 192, 100, 10);
    m_chkApplyAll = AddCheck(this, 21368, QStringLiteral("Apply all"), 210, 166, 70, 10);

    QPushButton* ok = AddButton(this, 1, QStringLiteral("OK"), 210, 178, 70, 13);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CMiscSetChartDlg::accept);
    connect(AddButton(this, 2, QStringLiteral("Cancel"), 210, 194, 70, 13), &QPushButton::clicked, this,
            &CMiscSetChartDlg::reject);

    // textChanged also fires for setText from code, and both FillFromSource and the correction
    // inside OnMarginChanged depend on that.
    connect(m_editTop, &QLineEdit::textChanged, this, [this] { OnMarginChanged(true); });
    connect(m_editBottom, &QLineEdit::textChanged, this, [this] { OnMarginChanged(false); });
    // activated fires only for a choice made by the user, so loading the combos in FillFromSource
    // does not run OnColorChanged.
    for (CComboBoxColor* combo : {m_cmbFrameBorder, m_cmbFrameBack, m_cmbSheetBorder, m_cmbSheetBack})
        connect(combo, &QComboBox::activated, this, [this, combo] { OnColorChanged(combo); });
}

BOOL CMiscSetChartDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    // The controls live with the object; a second run shows them again.
    if (!m_pBox)
        BuildControls();
    // Set on every run; the state from an earlier run is not kept.
    m_chkApplyAll->setChecked(true);
    // The preview has to exist before FillFromSource, whose margin texts reach it through
    // OnMarginChanged.
    m_pPreview = BuildFramePreview(m_pBox, m_pSubFrame, {"0x%x", true});
    FillFromSource();
    LoadI18NResource(QStringLiteral("CMiscSetChartDlg"));
    return TRUE;
}

void CMiscSetChartDlg::FillFromSource()
{
    if (!m_pSubFrame)
        return;
    CSheet* sheet = m_pSubFrame->GetSheet();
    m_cmbFrameBorder->SetSelectedColor(NormalColorText(m_pSubFrame->GetPropText(kBorderColor)));
    m_cmbFrameBack->SetSelectedColor(NormalColorText(m_pSubFrame->GetPropText(kGraphBgColor)));
    // Without a sheet the two sheet combos keep what they show.
    if (sheet) {
        m_cmbSheetBorder->SetSelectedColor(NormalColorText(sheet->GetPropText(kBorderColor)));
        m_cmbSheetBack->SetSelectedColor(NormalColorText(sheet->GetPropText(kBackColor)));
    }
    // Each text raises the margin rule, which gives the preview the source's margins.
    m_editTop->setText(m_pSubFrame->GetPropText(kTopGap));
    m_editBottom->setText(m_pSubFrame->GetPropText(kBottomGap));
    // The ranges from the stored margins as they are; these texts are the ones that stay.
    const int top = m_pSubFrame->GetPropInt(kTopGap);
    const int bottom = m_pSubFrame->GetPropInt(kBottomGap);
    // The height left for both margins together. With height 300, minimum 100, top 20 and bottom
    // 30, room is 200, so the top range ends at 170 and the bottom range at 180.
    const int room = m_pSubFrame->GetRect().Height() - m_pSubFrame->GetMinHeight();
    m_lblTopRange->setText(RangeText(room - bottom));
    m_lblBottomRange->setText(RangeText(room - top));
}

void CMiscSetChartDlg::OnMarginChanged(bool top)
{
    if (!m_pSubFrame)
        return;
    QLineEdit* edit = top ? m_editTop : m_editBottom;
    // A negative margin is taken as 0. A pane without room for the other margin gives this
    // one a negative value, which the range label and the edit then show (the chart draws
    // a negative margin as none).
    int topGap = std::max(0L, LeadingLong(m_editTop->text()));
    int bottomGap = std::max(0L, LeadingLong(m_editBottom->text()));
    const int height = m_pSubFrame->GetRect().Height();
    const int minimum = m_pSubFrame->GetMinHeight();
    // self is a reference, so the clamp below changes topGap or bottomGap itself and the range
    // labels are computed from the clamped value. The margin that was not edited is never altered.
    int& self = top ? topGap : bottomGap;
    const int other = top ? bottomGap : topGap;
    // With height 300, minimum 100 and bottom 30, a typed top of 250 fails the test (300 > 380)
    // and becomes 170. An exact fit also fails it but yields the same 170, so running the rule
    // again changes nothing.
    if (!(height > minimum + topGap + bottomGap))
        self = height - minimum - other;

    if (CSubFrame* frame = PreviewFrame(m_pPreview.get())) {
        frame->SetPropW(top ? kTopGap : kBottomGap, self);
        // The layout is computed anew before the repaint is requested, so that the pane is drawn
        // with its new margin.
        frame->RecalcLayout();
        frame->Invalidate();
    }
    m_lblTopRange->setText(RangeText(height - minimum - bottomGap));
    m_lblBottomRange->setText(RangeText(height - minimum - topGap));
    // Numbers are compared, not texts, so an edit that already reads as the right value is left
    // alone. setText calls this method again; that inner call arrives at the same number and ends
    // the chain.
    if (LeadingLong(edit->text()) != self)
        edit->setText(QString::number(self));
}

void CMiscSetChartDlg::OnColorChanged(CComboBoxColor* combo)
{
    CSheet* sheet = PreviewSheet(m_pPreview.get());
    CSubFrame* frame = PreviewFrame(m_pPreview.get());
    if (!sheet || !frame)
        return;
    const QString color = combo->GetSelectedColor();
    // Combos are told apart by pointer, and the last branch takes whatever is left, now the sheet
    // border. A further combo connected to this handler needs a branch of its own before it.
    if (combo == m_cmbFrameBack) {
        frame->SetPropW(kGraphBgColor, color);
        RefreshGraphs(frame);
    } else if (combo == m_cmbFrameBorder) {
        frame->SetPropW(kBorderColor, color);
    } else if (combo == m_cmbSheetBack) {
        sheet->SetPropW(kBackColor, color);
    } else {
        sheet->SetPropW(kBorderColor, color);
    }
    m_pPreview->Invalidate();
}

void CMiscSetChartDlg::OnOK()
{
    CSheet* preview = PreviewSheet(m_pPreview.get());
    CSubFrame* previewFrame = PreviewFrame(m_pPreview.get());
    CSheet* sheet = m_pSubFrame ? m_pSubFrame->GetSheet() : nullptr;
    // If the source, its sheet or the preview is absent, nothing is copied, but the base class
    // still gets its OnOK.
    if (preview && previewFrame && sheet) {
        // The sheet's colours are carried over whether or not "Apply all" is checked; the box only
        // decides which panes are written.
        sheet->SetPropW(kBackColor, preview->GetPropText(kBackColor));
        sheet->SetPropW(kBorderColor, preview->GetPropText(kBorderColor));
        auto carry = [previewFrame](CSubFrame* target) {
            // The margins come from the preview, so they are the clamped values and not the raw
            // text of the edits.
            for (const QString* key : kFrameKeys)
                target->SetPropW(*key, previewFrame->GetPropText(*key));
            RefreshGraphs(target);
        };
        if (m_chkApplyAll->isChecked()) {
            for (int i = 0; i < sheet->GetFrameCnt(); ++i)
                carry(sheet->GetFrame(i));
        } else {
            carry(m_pSubFrame);
        }
    }
    CComDialogBase::OnOK();
}
