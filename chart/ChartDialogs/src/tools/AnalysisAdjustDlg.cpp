/*
 * Shows a table worked out from three prices, and stores which snap radio was chosen. The caller
 * hands over the prices with SetValue before DoModal, because OnInitDialog formats the rows once,
 * taking each label from RowName and each figure from RowValueText. Rows 0 to 2 are the prices,
 * row 3 is a percentage and the ratio rows follow. OnOK turns the checked radio into an index and
 * writes it to the property file.
 */
#include "ChartDialogs/AnalysisAdjustDlg.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/Profile.h"

#include <QHeaderView>
#include <QRadioButton>

namespace {

// The radios in the order of the stored index.
constexpr std::array<UINT, 5> kSnapRadios = {IDC_ADJUST_SNAP_SELECT, IDC_ADJUST_SNAP_OPEN, IDC_ADJUST_SNAP_CLOSE,
                                             IDC_ADJUST_SNAP_HIGH, IDC_ADJUST_SNAP_LOW};

// The name is the label shown and the ratio is the factor used, so a label may be rounded: "33%"
// multiplies by 0.333333.
struct RatioRow {
    const char* name;
    double ratio;
};

// Rows 4 to 10: the base price at these ratios.
constexpr std::array<RatioRow, 7> kRatioRows = {{{"33%", 0.333333},
                                                 {"38.2%", 0.382},
                                                 {"40%", 0.4},
                                                 {"50%", 0.5},
                                                 {"60%", 0.6},
                                                 {"61.8%", 0.618},
                                                 {"66%", 0.666666}}};

// The ratio rows start after the three prices and the percentage. Row n uses kRatioRows[n - 4], so
// kRowCount must not exceed 4 + 7 = 11, or RowName and RowValueText would index past the array.
constexpr int kFirstRatioRow = 4;

} // namespace

CAnalysisAdjustDlg::CAnalysisAdjustDlg(QWidget* parent) : CKDialog(IDD_ANALYSIS_ADJUST_DLG, parent) {}

CAnalysisAdjustDlg::~CAnalysisAdjustDlg() = default;

void CAnalysisAdjustDlg::SetValue(int index, double value)
{
    // An index outside 0 to 2 is ignored and leaves the prices unchanged.
    if (index >= 0 && index < 3)
        m_dPrice[size_t(index)] = value;
}

int CAnalysisAdjustDlg::DoModal()
{
    // A named local, so that it lives until the modal loop has returned and covers the whole time
    // the dialog is open.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

QString CAnalysisAdjustDlg::RowName(int nRow)
{
    switch (nRow) {
    case 0: return QStringLiteral("가격1");
    case 1: return QStringLiteral("가격2");
    case 2: return QStringLiteral("가격3");
    case 3: return QStringLiteral("조정 백분율");
    default:
        if (nRow >= kFirstRatioRow && nRow < kRowCount)
            return QString::fromLatin1(kRatioRows[size_t(nRow - kFirstRatioRow)].name);
        return QString();
    }
}

QString CAnalysisAdjustDlg::RowValueText(int nRow) const
{
    const double p1 = m_dPrice[0];
    const double p2 = m_dPrice[1];
    const double p3 = m_dPrice[2];
    if (nRow >= 0 && nRow < 3)
        return GetYPacketStringOfFormat(m_dPrice[size_t(nRow)], m_nFloatPoint, 1);
    if (nRow == 3) {
        // Two equal first prices have no percentage.
        if (p2 == p1)
            return QStringLiteral("0.0");
        // The share of the move from the first price to the second that the third has taken back.
        // With 100, 200 and 150 it is (200 - 150) / (200 - 100) * 100 = 50; a third price equal to
        // the second gives 0, and one equal to the first gives 100.
        return GetYPacketStringOfFormat((p2 - p3) / (p2 - p1) * 100.0, m_nFloatPoint, 1);
    }
    if (nRow >= kFirstRatioRow && nRow < kRowCount) {
        // The base in the order the dialog's formula line writes it.
        const double base = p2 - (p2 - p1);
        // With first prices of 100 and 200 the base is 200 - (200 - 100) = 100, so the 38.2% row
        // shows 38.2 and the 50% row 50, formatted by m_nFloatPoint.
        return GetYPacketStringOfFormat(base * kRatioRows[size_t(nRow - kFirstRatioRow)].ratio, m_nFloatPoint, 1);
    }
    return QString();
}

void CAnalysisAdjustDlg::SetListItem(int nRow, const QString& value)
{
    if (!m_pList)
        return;
    // The value goes into the row that InsertItem reports, and a negative result means there is no
    // row to fill.
    const int row = m_pList->InsertItem(nRow, RowName(nRow));
    if (row >= 0)
        m_pList->SetItemText(row, 1, value);
}

BOOL CAnalysisAdjustDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
    m_pList = BindDlgItem<COddColorListCtrl>(IDC_ADJUST_LIST);
    if (m_pList) {
        // The client width of the list as the template places it (the view lays itself out
        // only once shown).
        const int half = (m_pList->width() - 2 * m_pList->frameWidth()) / 2;
        m_pList->InsertColumn(0, QStringLiteral("Column"), 0, half);
        m_pList->InsertColumn(1, QStringLiteral("Column"), 0, half);
        m_pList->header()->setVisible(false);
        m_pList->header()->setSectionsMovable(true);
        m_pList->setAllColumnsShowFocus(true);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Rows go in from the top down, so each one is appended at the index its label and value
        // were made for.
        for (int row = 0; row < kRowCount; ++row)
            SetListItem(row, RowValueText(row));
    }
    // Whatever the file holds, every opening starts from the typed value.
    m_nYSnapPos = 0;
    if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kSnapRadios[0])))
        radio->setChecked(true);
    return TRUE;
}

// The result is the position in kSnapRadios, not a control id, so the order of that array decides
// what is stored. It falls back to 0 when no radio is checked.
int CAnalysisAdjustDlg::CheckedSnapPos() const
{
    for (size_t i = 0; i < kSnapRadios.size(); ++i) {
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(kSnapRadios[i])); radio && radio->isChecked())
            return int(i);
    }
    return 0;
}

void CAnalysisAdjustDlg::SetANALToolInfo_Adjust()
{
    // The member is refreshed from the radios first, so the number written is the choice at this
    // moment and not the 0 set on opening.
    m_nYSnapPos = CheckedSnapPos();
    const QString file = GetPath(m_strPathChtInfo) + QStringLiteral("ANALToolProperty.atp");
    WritePrivateProfileString(QStringLiteral("조정백분율"), QStringLiteral("YSnapPos"),
                              QString::asprintf("%d", m_nYSnapPos), file);
}

void CAnalysisAdjustDlg::OnOK()
{
    // Done before the base class handles OK, while the radios can still be read.
    SetANALToolInfo_Adjust();
    CKDialog::OnOK();
}
