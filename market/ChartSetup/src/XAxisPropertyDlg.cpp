#include "XAxisPropertyDlg.h"

#include "ComboBoxLineStyle.h"
#include "ComboBoxLineWidth.h"
#include "SetupControls.h"
#include "SetupPreview.h"
#include "SetupText.h"
#include "UpDownCtrl.h"

#include "ChartBox/ShChart.h"
#include "ChartSetup/ComboBoxColor.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Ids of a unit's controls: group, "Use", line type, line width, line colour, text colour,
// and the four labels.
struct UnitIds {
    const char* key;
    const char* caption;
    int group, use, type, width, lineColor, textColor;
    int labels[4];
    int x, y;
};
constexpr UnitIds kUnitIds[4] = {
    {"YEAR", "Year", 20012, 21183, 21127, 21128, 21129, 21130, {21148, 21149, 21139, 21140}, 4, 106},
    {"MONTH", "Month", 20013, 21181, 21117, 21120, 21121, 21122, {21150, 21151, 21141, 21142}, 127, 106},
    {"WEEK", "Week", 20014, 21182, 21123, 21124, 21125, 21126, {21152, 21153, 21143, 21144}, 4, 198},
    {"TIME", "Time", 20015, 21186, 21356, 21357, 21349, 21353, {21154, 21155, 21145, 21146}, 127, 198},
};
const char* const kLabelTexts[4] = {"LineType", "LineWidth", "LineColor", "TextColor"};

} // namespace

CXAxisPropertyDlg::CXAxisPropertyDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CXAxisPropertyDlg::~CXAxisPropertyDlg() = default;

int CXAxisPropertyDlg::SetValuePtr(const QString& key, void* value)
{
    if (key != u"SUBFRAME")
        return CComDialogBase::SetValuePtr(key, value);
    m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

void CXAxisPropertyDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("X-Axis Setting"));
    setFixedSize(DialogUnits(0, 0, 251, 323).size());
    m_pBox = new CPreviewBox(this);
    PlaceControl(m_pBox, 21285, 4, 0, 243, 103);
    for (int u = 0; u < 4; ++u) {
        const UnitIds& ids = kUnitIds[u];
        Unit& unit = m_units[u];
        unit.key = QLatin1String(ids.key);
        AddGroup(this, ids.group, QLatin1String(ids.caption), ids.x, ids.y, 120, 90);
        unit.use = AddCheck(this, ids.use, QStringLiteral("Use"), ids.x + 82, ids.y, 34, 10);
        for (int l = 0; l < 4; ++l)
            AddLabel(this, ids.labels[l], QLatin1String(kLabelTexts[l]), ids.x + 6, ids.y + 16 + 18 * l, 44, 10);
        unit.lineType = new CComboBoxLineStyle(this);
        unit.lineWidth = new CComboBoxLineWidth(this);
        unit.lineColor = new CComboBoxColor(this);
        unit.textColor = new CComboBoxColor(this);
        QComboBox* combos[4] = {unit.lineType, unit.lineWidth, unit.lineColor, unit.textColor};
        const int comboIds[4] = {ids.type, ids.width, ids.lineColor, ids.textColor};
        for (int c = 0; c < 4; ++c)
            PlaceControl(combos[c], comboIds[c], ids.x + 52, ids.y + 14 + 18 * c, 64, 12);

        const QString grid = QStringLiteral("GRID") + unit.key;
        connect(unit.use, &QCheckBox::clicked, this, [this, u, grid](bool on) {
            if (!PreviewAxis())
                return;
            SwitchUnit(m_units[u], on);
            WritePreview(grid, on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        connect(unit.lineType, &QComboBox::activated, this, [this, u](int index) {
            WritePreview(QStringLiteral("LINETYPE") + m_units[u].key, QString::number(index));
        });
        connect(unit.lineWidth, &QComboBox::activated, this, [this, u](int index) {
            WritePreview(QStringLiteral("LINEWIDTH") + m_units[u].key, QString::number(index));
        });
        connect(unit.lineColor, &QComboBox::activated, this, [this, u] {
            WritePreview(QStringLiteral("LINECOLOR") + m_units[u].key, m_units[u].lineColor->GetSelectedColor());
        });
        connect(unit.textColor, &QComboBox::activated, this, [this, u] {
            WritePreview(QStringLiteral("TEXTCOLOR") + m_units[u].key, m_units[u].textColor->GetSelectedColor());
        });
    }
    m_lblRightMargin = AddLabel(this, 21365, QStringLiteral("Right Margin"), 8, 296, 50, 10);
    m_editRightMargin = AddEdit(this, 21366, 60, 294, 40, 12, true);
    m_editRightMargin->setAlignment(Qt::AlignRight);
    m_pUpDown = new CUpDownCtrl(this);
    PlaceControl(m_pUpDown, 21367, 100, 294, 10, 12);
    QPushButton* ok = AddButton(this, 1, QStringLiteral("OK"), 140, 305, 50, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CXAxisPropertyDlg::accept);
    connect(AddButton(this, 2, QStringLiteral("Cancel"), 195, 305, 50, 14), &QPushButton::clicked, this,
            &CXAxisPropertyDlg::reject);
    connect(m_editRightMargin, &QLineEdit::textChanged, this, &CXAxisPropertyDlg::OnRightMarginChanged);
    m_pUpDown->SetHandler([this](int delta) { OnUpDown(delta); });
}

BOOL CXAxisPropertyDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    if (!m_pBox)
        BuildControls();
    LoadI18NResource(QStringLiteral("CXAxisPropertyDlg"));
    m_pPreview = BuildFramePreview(m_pBox, m_pSubFrame, {"%x", false});
    FillFromSource();
    return TRUE;
}

void CXAxisPropertyDlg::SwitchUnit(Unit& unit, bool on)
{
    unit.use->setChecked(on);
    for (QWidget* combo : std::initializer_list<QWidget*>{unit.lineType, unit.lineWidth, unit.lineColor, unit.textColor})
        combo->setEnabled(on);
}

void CXAxisPropertyDlg::FillFromSource()
{
    CXAxis* axis = m_pSubFrame ? m_pSubFrame->GetXAxis() : nullptr;
    if (!axis)
        return;
    for (Unit& unit : m_units) {
        SwitchUnit(unit, axis->GetPropInt(QStringLiteral("GRID") + unit.key) != 0);
        unit.lineType->setCurrentIndex(axis->GetPropInt(QStringLiteral("LINETYPE") + unit.key));
        unit.lineWidth->setCurrentIndex(axis->GetPropInt(QStringLiteral("LINEWIDTH") + unit.key));
        unit.lineColor->SetSelectedColor(NormalColorText(axis->GetPropText(QStringLiteral("LINECOLOR") + unit.key)));
        unit.textColor->SetSelectedColor(NormalColorText(axis->GetPropText(QStringLiteral("TEXTCOLOR") + unit.key)));
    }
    m_editRightMargin->setText(QString::number(axis->GetRightSpan()));
    if (axis->GetPropFixedScaleCnt() > 0) {
        m_lblRightMargin->hide();
        CShChart* chart = m_pSubFrame->GetChart();
        IFormCtrl* form = chart ? chart->GetFormCtrl() : nullptr;
        IScript* script = form ? form->GetScript() : nullptr;
        if (script && script->IsEnabled()) {
            m_editRightMargin->hide();
            m_pUpDown->hide();
        }
    }
}

CXAxis* CXAxisPropertyDlg::PreviewAxis() const
{
    CSubFrame* frame = PreviewFrame(m_pPreview.get());
    return frame ? frame->GetXAxis() : nullptr;
}

void CXAxisPropertyDlg::WritePreview(const QString& key, const QString& value)
{
    CXAxis* axis = PreviewAxis();
    if (!axis)
        return;
    axis->SetPropW(key, value);
    m_pPreview->Invalidate();
}

void CXAxisPropertyDlg::OnRightMarginChanged()
{
    CXAxis* preview = PreviewAxis();
    CXAxis* source = m_pSubFrame ? m_pSubFrame->GetXAxis(0) : nullptr;
    if (!preview || !source)
        return;
    long value = LeadingLong(m_editRightMargin->text());
    bool corrected = false;
    if (value < 0) {
        value = 0;
        corrected = true;
    }
    const int span = int(std::min<long>(value, kMaxRightSpan));
    if (value > kMaxRightSpan || corrected) {
        // Raises this rule once more with the corrected number.
        m_editRightMargin->setText(QString::number(span));
        return;
    }
    if (span == preview->GetRightSpan())
        return;
    CSheet* previewSheet = PreviewSheet(m_pPreview.get());
    const bool atEnd = preview->GetLastShown() >= preview->GetItemCount() - span - 1;
    previewSheet->SetXAxisSpan(preview, 0, span);
    if (atEnd) {
        preview->SetLastShown(preview->GetItemCount() - 1);
        previewSheet->UpdateAxis(nullptr);
    }
    // The source chart takes the margin while it is typed.
    if (CXAxis* live = m_pSubFrame->GetXAxis())
        live->FollowXAxis(preview);
    if (CSheet* sheet = m_pSubFrame->GetSheet()) {
        sheet->UpdateAxis(nullptr);
        sheet->Invalidate();
    }
    previewSheet->UpdateAxis(nullptr);
    PreviewFrame(m_pPreview.get())->Invalidate();
}

void CXAxisPropertyDlg::OnUpDown(int delta)
{
    const long next = LeadingLong(m_editRightMargin->text()) - delta;
    if (next >= 0 && next <= kMaxRightSpan)
        m_editRightMargin->setText(QString::number(next));
}

void CXAxisPropertyDlg::OnOK()
{
    CXAxis* preview = PreviewAxis();
    CXAxis* source = m_pSubFrame ? m_pSubFrame->GetXAxis() : nullptr;
    if (preview && source) {
        source->CopyScaleProp(preview);
        const long value = LeadingLong(m_editRightMargin->text());
        if (value >= 0) {
            m_pSubFrame->IncRightSpan(source, int(value) - source->GetRightSpan());
            if (CSheet* sheet = m_pSubFrame->GetSheet())
                sheet->UpdateAxis(nullptr);
        }
    }
    // The dialog ends also when there was no axis to write to, as the other setting
    // dialogs do.
    CComDialogBase::OnOK();
}
