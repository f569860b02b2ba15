#include "ChartDialogs/AnalysisOrderDlgs.h"

#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/OrderDefaultsFile.h"
#include "ChartDialogs/OrderDialogRules.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "compact/SpinButtonCtrl.h"
#include "framework/UserOpacity.h"
#include "tools/OrderDialogControls.h"

#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/HotStatic.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include "platform/GdiColor.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace line_ids = order_line_ids;
using order_dialog_ids::IDC_ORDER_MODIFY;

namespace {

// The checks of the label options with the record field each edits.
struct OrderLineCheck {
    UINT id;
    int tagANALOrderInfo::*field;
};
const OrderLineCheck kOrderLineChecks[] = {
    {line_ids::IDC_LEFT_RATIO, &tagANALOrderInfo::nLeftRatio},
    {line_ids::IDC_RIGHT_VALUE, &tagANALOrderInfo::nRightValue},
    {line_ids::IDC_MEMO_SHOW, &tagANALOrderInfo::nIndexInterval},
    {line_ids::IDC_BORDER_SHOW, &tagANALOrderInfo::nBorderShow},
    {line_ids::IDC_FILL_SHOW, &tagANALOrderInfo::nFillBack},
};

// The price spin's own range; it only tells the steps, the price has no bounds of it.
constexpr int kOrderPriceSpinRange = 100;
constexpr int kOrderVolumeMax = 10000;

// The kind label: its two lines (the kind over the side) centred in its own font and
// colours; the coloured static it builds on draws a single line.
class OrderKindLabel final : public CHotStatic {
public:
    using CHotStatic::CHotStatic;
    void DrawBorder(QPainter* dc) override
    {
        dc->fillRect(rect(), ColorFromRef(BrushColor()));
        dc->setFont(OwnFont());
        dc->setPen(ColorFromRef(textColor()));
        dc->drawText(rect(), Qt::AlignCenter, QString(text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

void setStaticText(const CDialog& dialog, UINT id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id)))
        label->setText(text);
}

} // namespace

CAnalysisOrderDlg::CAnalysisOrderDlg(QWidget* parent)
    : CAnalysisOrderBaseDlg(order_dialog_ids::IDD_ANALYSIS_ORDER_DLG, parent)
{
}

CAnalysisOrderDlg::~CAnalysisOrderDlg() = default;

bool CAnalysisOrderDlg::IsNewOrderLine() const
{
    return m_ANALOrderInfo.strOrderKey.isEmpty() && m_ANALOrderInfo.strReOrderKey.isEmpty()
        && m_ANALOrderInfo.nVolume <= 0;
}

void CAnalysisOrderDlg::LoadDefaultInfo()
{
    order_dialogs::ReadOrderDefaults(chart_dialogs::UserMainPropertyFile(m_strPathChtInfo, m_strChtTRNumber),
        m_ANALOrderInfo, order_dialogs::OrderDefaultsReader::NewOrderLine);
}

void CAnalysisOrderDlg::InitControls()
{
    if (IsNewOrderLine())
        LoadDefaultInfo();
    InitTextDlg();
}

tagANALPenInfo* CAnalysisOrderDlg::sidePen()
{
    if (m_ANALOrderInfo.bSide == 1)
        return &m_ANALOrderInfo.penSide1;
    if (m_ANALOrderInfo.bSide == 2)
        return &m_ANALOrderInfo.penSide2;
    return nullptr;
}

void CAnalysisOrderDlg::InitTextDlg()
{
    tagANALOrderInfo& r = m_ANALOrderInfo;
    BindFontPart(tool_dialog_ids::IDC_TOOL_FONT_NAME, tool_dialog_ids::IDC_TOOL_FONT_STYLE,
        tool_dialog_ids::IDC_TOOL_FONT_SIZE, true);
    ShowFont(r.font);
    m_pTextColour = BindDlgItem<CColourPicker>(line_ids::IDC_TEXT_COLOUR);
    if (m_pTextColour)
        m_pTextColour->SetColour(r.crTextColor);

    // The kind over the side, in white on the side's colour.
    m_pKindLabel = BindDlgItem<OrderKindLabel>(line_ids::IDC_KIND_LABEL);
    if (m_pKindLabel) {
        m_pKindLabel->setFont(28, 700, L"굴림");
        m_pKindLabel->setText(order_dialogs::OrderKindLabel(r.bSide, r.bFillStyle));
        if (r.bSide == 1 || r.bSide == 2) {
            m_pKindLabel->textColor(0xFFFFFF);
            m_pKindLabel->backColor(r.bSide == 1 ? order_dialogs::kRed : order_dialogs::kBlue);
            m_pKindLabel->InitStatic();
        }
    }

    // The line of the order's side; another side shows the lists' defaults and keeps none.
    const tagANALPenInfo* pen = sidePen();
    m_pColour = BindDlgItem<CColourPicker>(line_ids::IDC_LINE_COLOUR);
    m_pStyle = BindDlgItem<CLineStyleComboBox>(line_ids::IDC_LINE_STYLE);
    m_pWidth = BindDlgItem<CLineThickComboBox>(line_ids::IDC_LINE_WIDTH);
    order_dialogs::ShowPen(m_pColour, m_pStyle, m_pWidth, pen ? *pen : tagANALPenInfo());

    m_pPrice = qobject_cast<QLineEdit*>(GetDlgItem(line_ids::IDC_PRICE));
    m_pPriceSpin = BindDlgItem<CSpinButtonCtrl>(line_ids::IDC_PRICE_SPIN);
    if (m_pPriceSpin) {
        m_pPriceSpin->SetRange(-kOrderPriceSpinRange, kOrderPriceSpinRange);
        m_pPriceSpin->SetDeltaHandler([this](int delta) { onPriceSpin(delta); });
    }
    showPrice();

    for (const OrderLineCheck& check : kOrderLineChecks)
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(check.id)))
            box->setChecked(r.*check.field != 0);
    if (auto* memo = qobject_cast<QLineEdit*>(GetDlgItem(line_ids::IDC_MEMO)))
        memo->setText(r.strComment);

    m_pVolume = qobject_cast<QLineEdit*>(GetDlgItem(line_ids::IDC_VOLUME));
    m_pVolumeSpin = BindDlgItem<CSpinButtonCtrl>(line_ids::IDC_VOLUME_SPIN);
    if (m_pVolumeSpin) {
        m_pVolumeSpin->SetRange(1, kOrderVolumeMax);
        m_pVolumeSpin->SetBuddy(m_pVolume);
    }
    if (m_pVolume)
        m_pVolume->setText(QString::asprintf("%d", r.nVolume));

    m_pBorderColour = BindDlgItem<CColourPicker>(line_ids::IDC_BORDER_COLOUR);
    if (m_pBorderColour)
        m_pBorderColour->SetColour(r.crBorderColor);
    m_pFillColour = BindDlgItem<CColourPicker>(line_ids::IDC_FILL_COLOUR);
    if (m_pFillColour)
        m_pFillColour->SetColour(r.crBackColor);

    // Only an order that has a number can be modified.
    if (QWidget* modify = GetDlgItem(IDC_ORDER_MODIFY))
        modify->setVisible(!r.strOrderKey.isEmpty() || !r.strReOrderKey.isEmpty());

    setStaticText(*this, line_ids::IDC_CODE, QStringLiteral("종목:%1").arg(r.strExtra));
    setStaticText(*this, line_ids::IDC_ACCOUNT, QStringLiteral("계좌:%1").arg(r.strAccount));
    setStaticText(*this, line_ids::IDC_SIDE_TEXT, order_dialogs::OrderSideText(r.bSide));
}

void CAnalysisOrderDlg::showPrice()
{
    if (m_pPrice && m_ANALOrderInfo.dPrice != CHART_EMPTY_VALUE)
        m_pPrice->setText(GetYPacketStringOfFormat(m_ANALOrderInfo.dPrice, m_dFloatingValue, 0));
}

void CAnalysisOrderDlg::onPriceSpin(int delta)
{
    const double price = order_dialogs::SteppedOrderPrice(
        m_pPrice ? m_pPrice->text() : QString(), m_ANALOrderInfo.dPrice, m_ANALOrderInfo.dExtra, delta);
    if (price == CHART_EMPTY_VALUE)
        return;
    m_ANALOrderInfo.dPrice = price;
    showPrice();
}

void CAnalysisOrderDlg::SaveTextInfo()
{
    tagANALOrderInfo& r = m_ANALOrderInfo;
    if (m_pPrice)
        r.dPrice = tool_dialogs::EditDecimal(m_pPrice->text());
    ReadFont(r.font);
    // The position lines are never edited here; a side other than buy or sell keeps none.
    if (tagANALPenInfo* pen = sidePen())
        order_dialogs::ReadPen(m_pColour, m_pStyle, m_pWidth, *pen);
    for (const OrderLineCheck& check : kOrderLineChecks)
        if (auto* box = qobject_cast<QCheckBox*>(GetDlgItem(check.id)))
            r.*check.field = box->isChecked() ? 1 : 0;
    if (auto* memo = qobject_cast<QLineEdit*>(GetDlgItem(line_ids::IDC_MEMO)))
        r.strComment = memo->text();
    if (m_pVolume)
        r.nVolume = tool_dialogs::EditWholeNumber(m_pVolume->text());
    if (m_pTextColour)
        r.crTextColor = m_pTextColour->GetColour();
    if (m_pBorderColour)
        r.crBorderColor = m_pBorderColour->GetColour();
    if (m_pFillColour)
        r.crBackColor = m_pFillColour->GetColour();
}

bool CAnalysisOrderDlg::checkOrder()
{
    if (!m_pVolume || tool_dialogs::EditWholeNumber(m_pVolume->text()) <= 0) {
        MessageBox(this, order_dialogs::kInvalidVolumeText, Caption());
        return false;
    }
    if (!m_pPrice || tool_dialogs::EditDecimal(m_pPrice->text()) <= 0.0) {
        MessageBox(this, order_dialogs::kInvalidPriceText, Caption());
        return false;
    }
    return true;
}

void CAnalysisOrderDlg::OnCommand(UINT id)
{
    if (id == IDC_ORDER_MODIFY)
        OnModifyOrder();
    else
        CAnalysisOrderBaseDlg::OnCommand(id);
}

void CAnalysisOrderDlg::OnOK()
{
    if (!checkOrder())
        return;
    SaveTextInfo();
    m_bChanged = 1;
    EndDialog(IDOK);
}

void CAnalysisOrderDlg::OnModifyOrder()
{
    // A modification asks the host to change a live order: the same checks as OK first.
    if (!checkOrder())
        return;
    SaveTextInfo();
    m_bChanged = 1;
    m_ANALOrderInfo.nExtra = 1;
    EndDialog(IDOK);
}

void CAnalysisOrderDlg::OnCancel()
{
    m_bChanged = 0;
    EndDialog(IDCANCEL);
}
