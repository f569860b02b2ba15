/*
 * Loads the settings of a pane's Y axis into controls, tries line and colour changes on a preview
 * chart and stores the result on the source axes when the user confirms. OnInitDialog builds the
 * controls on the first opening, creates the preview and then fills the controls from m_pSubFrame,
 * so SetValuePtr has to deliver the pane beforehand. After that the handlers connected in
 * BuildControls either switch controls on and off or hand one property to WritePreview. OnOK reads
 * the controls again instead of copying from the preview, so the source axes are not written until
 * then.
 */
#include "YAxisPropertyDlg.h"

#include "ComboBoxLineStyle.h"
#include "ComboBoxLineWidth.h"
#include "SetupControls.h"
#include "SetupPreview.h"
#include "SetupText.h"

#include "ChartBox/ShChart.h"
#include "ChartSetup/ComboBoxColor.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kGrid = QStringLiteral("GRID");
const QString kLineType = QStringLiteral("LINETYPE");
const QString kLineWidth = QStringLiteral("LINEWIDTH");
const QString kLineColor = QStringLiteral("LINECOLOR");
const QString kTextColor = QStringLiteral("TEXTCOLOR");
const QString kRangeType = QStringLiteral("RANGETYPE");

} // namespace

CYAxisPropertyDlg::CYAxisPropertyDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CYAxisPropertyDlg::~CYAxisPropertyDlg() = default;

QString CYAxisPropertyDlg::RangeRefusedText()
{
    return QStringLiteral("The minimum is above the maximum.");
}

// The pane is kept as a plain pointer that the dialog does not own, so it must stay alive until
// OnOK has run. The cast relies on the caller passing a CSubFrame*. A null pane is tolerated: the
// later steps check for it.
int CYAxisPropertyDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

// The controls get the dialog as parent, so Qt deletes them with it and the member pointers need
// no cleanup.
void CYAxisPropertyDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Y-AXIS PROPERTY"));
    setFixedSize(DialogUnits(0, 0, 251, 237).size());
    m_pBox = new CPreviewBox(this);
    PlaceControl(m_pBox, 21285, 4, 0, 243, 109);
    AddGroup(this, 20001, QStringLiteral("Property"), 4, 112, 130, 100);
    m_chkUse = AddCheck(this, 21180, QStringLiteral("Use"), 96, 112, 34, 10);
    AddLabel(this, 21148, QStringLiteral("LineType"), 10, 128, 44, 10);
    AddLabel(this, 21149, QStringLiteral("LineWidth"), 10, 146, 44, 10);
    AddLabel(this, 21139, QStringLiteral("LineColor"), 10, 164, 44, 10);
    AddLabel(this, 21140, QStringLiteral("TextColor"), 10, 182, 44, 10);
    m_cmbLineType = new CComboBoxLineStyle(this);
    m_cmbLineWidth = new CComboBoxLineWidth(this);
    m_cmbLineColor = new CComboBoxColor(this);
    m_cmbTextColor = new CComboBoxColor(this);
    PlaceControl(m_cmbLineType, 21115, 58, 126, 70, 12);
    PlaceControl(m_cmbLineWidth, 21116, 58, 144, 70, 12);
    PlaceControl(m_cmbLineColor, 21119, 58, 162, 70, 12);
    PlaceControl(m_cmbTextColor, 21118, 58, 180, 70, 12);
    m_chkApplyAll = AddCheck(this, 21368, QStringLiteral("Apply All"), 10, 198, 60, 10);
    m_chkApplyCurrent = AddCheck(this, 21369, QStringLiteral("Apply Current Frame"), 10, 214, 110, 10);

    AddGroup(this, 20002, QStringLiteral("Y-Axis Range"), 138, 112, 109, 70);
    AddLabel(this, 0, QStringLiteral("Type"), 144, 128, 30, 10);
    m_cmbRange = new QComboBox(this);
    PlaceControl(m_cmbRange, 21282, 178, 126, 64, 12);
    AddLabel(this, 0, QStringLiteral("Max"), 144, 146, 30, 10);
    m_editMax = AddEdit(this, 21284, 178, 144, 64, 12, true);
    AddLabel(this, 0, QStringLiteral("Min"), 144, 164, 30, 10);
    m_editMin = AddEdit(this, 21283, 178, 162, 64, 12, true);

    QPushButton* ok = AddButton(this, 1, QStringLiteral("OK"), 140, 218, 50, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CYAxisPropertyDlg::accept);
    connect(AddButton(this, 2, QStringLiteral("Cancel"), 195, 218, 50, 14), &QPushButton::clicked, this,
            &CYAxisPropertyDlg::reject);

    // Qt emits clicked for user clicks but not for setChecked, so the setChecked call inside
    // SwitchGrid does not come back here.
    connect(m_chkUse, &QCheckBox::clicked, this, [this](bool on) { SwitchGrid(on); });
    // The activated signal comes from a user's choice, not from setCurrentIndex. That is why
    // FillFromSource has to call SetManualState itself after selecting an entry.
    connect(m_cmbRange, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            SetManualState(index == 1);
    });
    // The entry's index is itself the property value: choosing the third line type writes "2".
    connect(m_cmbLineType, &QComboBox::activated, this,
            [this](int index) { WritePreview(kLineType, QString::number(index)); });
    connect(m_cmbLineWidth, &QComboBox::activated, this,
            [this](int index) { WritePreview(kLineWidth, QString::number(index)); });
    connect(m_cmbLineColor, &QComboBox::activated, this,
            [this] { WritePreview(kLineColor, m_cmbLineColor->GetSelectedColor()); });
    connect(m_cmbTextColor, &QComboBox::activated, this,
            [this] { WritePreview(kTextColor, m_cmbTextColor->GetSelectedColor()); });
}

BOOL CYAxisPropertyDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    // m_pBox doubles as the mark that the controls exist. Opening the same dialog object again
    // must reuse them, or every control and connection would be there twice.
    if (!m_pBox)
        BuildControls();
    // Both boxes are ticked again at each opening, so OK without further clicks reaches all Y axes
    // of all frames on the sheet.
    m_chkApplyAll->setChecked(true);
    m_chkApplyCurrent->setChecked(true);
    LoadI18NResource(QStringLiteral("CYAxisPropertyDlg"));
    // A language file may have filled the list already: index 0 automatic, 1 manual.
    if (m_cmbRange->count() < 2) {
        m_cmbRange->addItem(QStringLiteral("Automatic"));
        m_cmbRange->addItem(QStringLiteral("Manual"));
    }
    // Brings the line boxes in step with the check box even when FillFromSource finds no axis and
    // returns early.
    SwitchGrid(m_chkUse->isChecked());
    m_pPreview = BuildFramePreview(m_pBox, m_pSubFrame, {"0x%x", false});
    FillFromSource();
    return TRUE;
}

void CYAxisPropertyDlg::SwitchGrid(bool on)
{
    m_chkUse->setChecked(on);
    // The label colour stays editable without grid lines.
    m_cmbLineType->setEnabled(on);
    m_cmbLineWidth->setEnabled(on);
    m_cmbLineColor->setEnabled(on);
}

// Only locks or unlocks the edits. Their texts stay, so switching to Automatic and back loses
// nothing typed.
void CYAxisPropertyDlg::SetManualState(bool manual)
{
    m_editMax->setEnabled(manual);
    m_editMin->setEnabled(manual);
}

void CYAxisPropertyDlg::FillFromSource()
{
    CYAxis* axis = m_pSubFrame ? m_pSubFrame->GetYAxis() : nullptr;
    if (!axis)
        return;
    SwitchGrid(axis->GetPropInt(kGrid) != 0);
    m_cmbLineType->setCurrentIndex(axis->GetPropInt(kLineType));
    m_cmbLineWidth->setCurrentIndex(axis->GetPropInt(kLineWidth));
    m_cmbLineColor->SetSelectedColor(NormalColorText(axis->GetPropText(kLineColor)));
    m_cmbTextColor->SetSelectedColor(NormalColorText(axis->GetPropText(kTextColor)));
    // Any non-zero range type loads as Manual. OnOK stores plain 1 for it, so a stored 2 would
    // come back as 1.
    const bool manual = axis->GetPropInt(kRangeType) != 0;
    m_cmbRange->setCurrentIndex(manual ? 1 : 0);
    SetManualState(manual);
    // Scale type 3 shows two decimals, the others none: 12.75 appears as "12.75" or as "13".
    const char* format = axis->GetPropInt(QStringLiteral("SCALETYPE")) == 3 ? "%.2f" : "%.0f";
    m_editMin->setText(QString::asprintf(format, axis->GetManualMin()));
    m_editMax->setText(QString::asprintf(format, axis->GetManualMax()));
}

// Touches the first Y axis of the preview frame and never the source pane. Without a preview,
// frame or axis the change is dropped here, but the control keeps it for OnOK.
void CYAxisPropertyDlg::WritePreview(const QString& key, const QString& value)
{
    CSubFrame* frame = PreviewFrame(m_pPreview.get());
    CYAxis* axis = frame ? frame->GetYAxis(0) : nullptr;
    if (!axis)
        return;
    axis->SetPropW(key, value);
    frame->Invalidate();
}

// Runs once for each target axis. The range is left out on purpose of scope: OnOK gives it to the
// current axis alone.
void CYAxisPropertyDlg::WriteBack(CYAxis* axis) const
{
    if (!axis)
        return;
    axis->SetPropW(kGrid, m_chkUse->isChecked() ? 1 : 0);
    // A combo box without a selection reports -1. Skipping it lets each axis keep its own line
    // type instead of storing -1.
    if (m_cmbLineType->currentIndex() >= 0)
        axis->SetPropW(kLineType, m_cmbLineType->currentIndex());
    if (m_cmbLineWidth->currentIndex() >= 0)
        axis->SetPropW(kLineWidth, m_cmbLineWidth->currentIndex());
    axis->SetPropW(kLineColor, m_cmbLineColor->GetSelectedColor());
    axis->SetPropW(kTextColor, m_cmbTextColor->GetSelectedColor());
}

void CYAxisPropertyDlg::OnOK()
{
    CSheet* sheet = m_pSubFrame ? m_pSubFrame->GetSheet() : nullptr;
    CYAxis* current = m_pSubFrame ? m_pSubFrame->GetYAxis() : nullptr;
    const int range = m_cmbRange->currentIndex();
    // Both limits are parsed before anything is written, but they count only for Manual. Equal
    // limits pass: 5 and 5 is accepted, minimum 5 with maximum 4 is refused.
    const double minimum = LeadingReal(m_editMin->text());
    const double maximum = LeadingReal(m_editMax->text());
    // A range that draws nothing is refused before anything is written; the dialog stays.
    if (current && range == 1 && minimum > maximum) {
        MessageBox(this, RangeRefusedText(), windowTitle(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_pSubFrame) {
        const bool allFrames = m_chkApplyAll->isChecked();
        const bool allAxes = m_chkApplyCurrent->isChecked();
        auto writeFrame = [this, allAxes](CSubFrame* frame) {
            // A frame with three axes gets three writes when allAxes is set, otherwise one, to
            // axis 0. For a frame without axes std::min gives 0 and the loop does not run.
            const int count = allAxes ? frame->GetYAxisCnt() : std::min(1, frame->GetYAxisCnt());
            for (int i = 0; i < count; ++i)
                WriteBack(frame->GetYAxis(i));
        };
        // If the pane has no sheet, "Apply All" falls back to the pane itself.
        if (allFrames && sheet) {
            for (int i = 0; i < sheet->GetFrameCnt(); ++i)
                writeFrame(sheet->GetFrame(i));
        } else {
            writeFrame(m_pSubFrame);
        }
        // An index of -1 matches neither branch and leaves the range alone. Automatic changes only
        // the type and does not touch the stored manual limits.
        if (current && range == 0) {
            current->SetPropW(kRangeType, 0);
        } else if (current && range == 1) {
            current->SetPropW(kRangeType, 1);
            current->SetManualRange(minimum, maximum);
        }
    }
    CComDialogBase::OnOK();
}
