#include "ChartDialogs/AnalysisOrderDlgs.h"

#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/OrderDefaultsFile.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "framework/UserOpacity.h"
#include "tools/OrderDialogControls.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace config_ids = order_config_ids;

namespace {

// The colour pickers and checks of the labels and options with the record field each edits.
struct OrderConfigColour {
    UINT id;
    COLORREF tagANALOrderInfo::*field;
};
struct OrderConfigCheck {
    UINT id;
    int tagANALOrderInfo::*field;
};

const OrderConfigColour kOrderConfigColours[] = {
    {config_ids::IDC_TEXT_COLOUR, &tagANALOrderInfo::crTextColor},
    {config_ids::IDC_BACK_COLOUR, &tagANALOrderInfo::crBackColor},
    {config_ids::IDC_BORDER_COLOUR, &tagANALOrderInfo::crBorderColor},
    {config_ids::IDC_BACK_COLOUR_ACC, &tagANALOrderInfo::crBox2Color},
};
const OrderConfigCheck kOrderConfigChecks[] = {
    {config_ids::IDC_BORDER_SHOW, &tagANALOrderInfo::nBorderShow},
    {config_ids::IDC_FILL_BACK, &tagANALOrderInfo::nFillBack},
    {config_ids::IDC_BORDER_SHOW_ACC, &tagANALOrderInfo::nBox2Width},
    {config_ids::IDC_FILL_BACK_ACC, &tagANALOrderInfo::nBox2Show},
    {config_ids::IDC_LEFT_RATIO, &tagANALOrderInfo::nLeftRatio},
    {config_ids::IDC_RIGHT_VALUE, &tagANALOrderInfo::nRightValue},
    {config_ids::IDC_DBLCLK_ORDER, &tagANALOrderInfo::nReserved},
};

} // namespace

CAnalysisOrderConfigDlg::CAnalysisOrderConfigDlg(QWidget* parent)
    : CAnalysisOrderBaseDlg(order_dialog_ids::IDD_ANALYSIS_ORDER_CONFIG_DLG, parent)
{
}

CAnalysisOrderConfigDlg::~CAnalysisOrderConfigDlg() = default;

QString CAnalysisOrderConfigDlg::SettingsFile() const
{
    return chart_dialogs::UserMainPropertyFile(m_strPathChtInfo, m_strChtTRNumber);
}

std::array<tagANALPenInfo*, 4> CAnalysisOrderConfigDlg::pens()
{
    return {
        &m_ANALOrderInfo.penSide1, &m_ANALOrderInfo.penSide2, &m_ANALOrderInfo.penExtra1, &m_ANALOrderInfo.penExtra2};
}

void CAnalysisOrderConfigDlg::InitControls()
{
    order_dialogs::ReadOrderDefaults(
        SettingsFile(), m_ANALOrderInfo, order_dialogs::OrderDefaultsReader::DefaultsDialog);

    BindFontPart(tool_dialog_ids::IDC_TOOL_FONT_NAME, tool_dialog_ids::IDC_TOOL_FONT_STYLE,
        tool_dialog_ids::IDC_TOOL_FONT_SIZE, true);
    ShowFont(m_ANALOrderInfo.font);

    m_pEvent = BindComboBox(config_ids::IDC_EVENT);
    if (m_pEvent) {
        m_pEvent->addItems({QStringLiteral("시험적용"), QStringLiteral("주문실행")});
        m_pEvent->setCurrentIndex(m_ANALOrderInfo.bEvent < m_pEvent->count() ? m_ANALOrderInfo.bEvent : -1);
    }

    // The four lines; a style and its width do not hold each other back here.
    const UINT ids[4][3] = {
        {config_ids::IDC_BUY_NEW_COLOUR, config_ids::IDC_BUY_NEW_STYLE, config_ids::IDC_BUY_NEW_WIDTH},
        {config_ids::IDC_SELL_NEW_COLOUR, config_ids::IDC_SELL_NEW_STYLE, config_ids::IDC_SELL_NEW_WIDTH},
        {config_ids::IDC_BUY_HOLD_COLOUR, config_ids::IDC_BUY_HOLD_STYLE, config_ids::IDC_BUY_HOLD_WIDTH},
        {config_ids::IDC_SELL_HOLD_COLOUR, config_ids::IDC_SELL_HOLD_STYLE, config_ids::IDC_SELL_HOLD_WIDTH}};
    const std::array<tagANALPenInfo*, 4> linePens = pens();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = {BindDlgItem<CColourPicker>(ids[i][0]), BindDlgItem<CLineStyleComboBox>(ids[i][1]),
            BindDlgItem<CLineThickComboBox>(ids[i][2])};
        order_dialogs::ShowPen(m_lines[i].colour, m_lines[i].style, m_lines[i].width, *linePens[i]);
    }

    m_pVolume = qobject_cast<QLineEdit*>(GetDlgItem(config_ids::IDC_VOLUME));
    if (m_pVolume)
        m_pVolume->setText(QString::asprintf("%d", qMax(0, m_ANALOrderInfo.nVolume)));

    for (const OrderConfigColour& colour : kOrderConfigColours)
        if (auto* picker = BindDlgItem<CColourPicker>(colour.id))
            picker->SetColour(m_ANALOrderInfo.*colour.field);
    for (const OrderConfigCheck& check : kOrderConfigChecks)
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(check.id)))
            box->setChecked(m_ANALOrderInfo.*check.field != 0);
    // The position box's border colour is kept in the field after its fill colour.
    if (auto* picker = BindDlgItem<CColourPicker>(config_ids::IDC_BORDER_COLOUR_ACC))
        picker->SetColour(COLORREF(m_ANALOrderInfo.nBox2Style));
}

void CAnalysisOrderConfigDlg::saveControls()
{
    if (m_pEvent && m_pEvent->currentIndex() >= 0)
        m_ANALOrderInfo.bEvent = BYTE(m_pEvent->currentIndex());
    if (m_pVolume)
        m_ANALOrderInfo.nVolume = tool_dialogs::EditWholeNumber(m_pVolume->text());
    const std::array<tagANALPenInfo*, 4> linePens = pens();
    for (size_t i = 0; i < m_lines.size(); ++i)
        order_dialogs::ReadPen(m_lines[i].colour, m_lines[i].style, m_lines[i].width, *linePens[i]);
    ReadFont(m_ANALOrderInfo.font);
    for (const OrderConfigColour& colour : kOrderConfigColours)
        if (auto* picker = dynamic_cast<CColourPicker*>(GetDlgItem(colour.id)))
            m_ANALOrderInfo.*colour.field = picker->GetColour();
    if (auto* picker = dynamic_cast<CColourPicker*>(GetDlgItem(config_ids::IDC_BORDER_COLOUR_ACC)))
        m_ANALOrderInfo.nBox2Style = int(picker->GetColour());
    for (const OrderConfigCheck& check : kOrderConfigChecks)
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(check.id)))
            m_ANALOrderInfo.*check.field = box->isChecked() ? 1 : 0;
}

void CAnalysisOrderConfigDlg::OnOK()
{
    if (!m_pVolume || tool_dialogs::EditWholeNumber(m_pVolume->text()) <= 0) {
        MessageBox(this, order_dialogs::kInvalidVolumeText, Caption());
        return;
    }
    saveControls();
    if (!order_dialogs::WriteOrderDefaults(SettingsFile(), m_ANALOrderInfo)) {
        // Nothing is lost silently: the dialog stays for another try or Close.
        MessageBox(this, QStringLiteral("주문 기본 설정을 저장할 수 없습니다.\n%1").arg(SettingsFile()), Caption());
        return;
    }
    m_bChanged = 1;
    EndDialog(IDOK);
}

void CAnalysisOrderConfigDlg::OnCancel()
{
    m_bChanged = 0;
    EndDialog(IDCANCEL);
}
