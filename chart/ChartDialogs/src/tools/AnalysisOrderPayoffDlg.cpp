/*
 * Runs the modal dialog for an FX liquidation order: it shows the order record, follows live
 * quotes and writes the chosen fill range back into the record. InitControls fills the controls,
 * then posts this dialog's handle to the chart window; quotes arrive as WM_CHART_ORDER_REAL_DATA
 * through WindowProc and renew the current price. OnOK puts the fill choice into bExtra1 and
 * bExtra2 of m_ANALOrderInfo before it ends the dialog, so both are set once DoModal returns IDOK.
 * OnDestroy withdraws the notice given at the start.
 */
#include "ChartDialogs/AnalysisOrderDlgs.h"

#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/OrderDialogRules.h"
#include "ChartDialogs/ToolDialogRules.h"
#include "compact/SpinButtonCtrl.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/HotEdit.h"

#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace payoff_ids = order_payoff_ids;
using order_dialog_ids::IDC_ORDER_MODIFY;

namespace {

// Limits both the spin and the stored count. It stays below kPayoffAtBestTicks, so a chosen count
// can't be mistaken for the at-best value.
constexpr int kPayoffRangeTicksMax = 99;
// The ticks a liquidation at the best price carries.
constexpr BYTE kPayoffAtBestTicks = 255;

// CHART_EMPTY_VALUE means there is no price and gives an empty text, so the marker itself is never
// formatted as a number.
QString payoffPriceText(double price, double floatingValue)
{
    return price == CHART_EMPTY_VALUE ? QString() : GetYPacketStringOfFormat(price, floatingValue, 0);
}

// Takes either kind of control: a label just gets the text, a line edit is made read-only as well.
// A null or any other widget is passed over.
void setPayoffText(const CDialog& dialog, UINT id, const QString& text)
{
    QWidget* control = dialog.GetDlgItem(id);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setReadOnly(true);
        edit->setText(text);
    }
}

} // namespace

CAnalysisOrderPayoffDlg::CAnalysisOrderPayoffDlg(QWidget* parent)
    : CAnalysisOrderBaseDlg(order_dialog_ids::IDD_ANALYSIS_ORDER_PAYOFF_DLG, parent)
{
}

CAnalysisOrderPayoffDlg::~CAnalysisOrderPayoffDlg()
{
    // Done here rather than left to the base destructor, because virtual calls still reach this
    // class's overrides at this point.
    if (IsCreated())
        DestroyWindow();
}

int CAnalysisOrderPayoffDlg::DoModal()
{
    const int result = CAnalysisOrderBaseDlg::DoModal();
    // The window can outlive the modal loop; it goes before the caller gets the result, which was
    // taken first.
    if (IsCreated())
        DestroyWindow();
    return result;
}

void CAnalysisOrderPayoffDlg::InitControls()
{
    // The controls are bound before the notice goes out, so the first quote finds m_pCurPrice
    // ready.
    InitTextDlg();
    // The chart window feeds an open dialog the item's quotes.
    if (m_pParentWnd) {
        PostMessage(m_pParentWnd, WM_CHART_PAYOFF_DLG_NOTIFY, 1, LPARAM(GetSafeHwnd()));
        m_bNotified = true;
    }
}

void CAnalysisOrderPayoffDlg::OnDestroy()
{
    CAnalysisOrderBaseDlg::OnDestroy();
    // The closing notice goes out only if the opening one did, and resetting the flag keeps a
    // second destroy from repeating it.
    if (m_bNotified && m_pParentWnd)
        PostMessage(m_pParentWnd, WM_CHART_PAYOFF_DLG_NOTIFY, 0, 0);
    m_bNotified = false;
}

void CAnalysisOrderPayoffDlg::InitTextDlg()
{
    const tagANALOrderInfo& r = m_ANALOrderInfo;
    const bool buy = order_dialogs::IsBuySide(r.bSide);
    const bool sell = order_dialogs::IsSellSide(r.bSide);

    m_pTitle = BindDlgItem<CHotEdit>(payoff_ids::IDC_TITLE);
    if (m_pTitle) {
        m_pTitle->setReadOnly(true);
        m_pTitle->setAlignment(Qt::AlignCenter);
        m_pTitle->setFont(28, 700, L"굴림");
        m_pTitle->setText(QStringLiteral("FX 청산 주문"));
        // A side that is neither buy nor sell keeps the title's default colours.
        if (buy || sell) {
            m_pTitle->backColor(buy ? order_dialogs::kRed : order_dialogs::kBlue);
            m_pTitle->textColor(0xFFFFFF);
        }
        m_pTitle->InitEdit();
    }

    m_pCurPrice = BindDlgItem<CHotEdit>(payoff_ids::IDC_CUR_PRICE);
    if (m_pCurPrice) {
        m_pCurPrice->setReadOnly(true);
        m_pCurPrice->setFont(12, 500, L"굴림");
        m_pCurPrice->backColor(GetSysColor(COLOR_BTNFACE));
        m_pCurPrice->InitEdit();
        m_pCurPrice->SetHighLightColor(
            order_dialogs::PriceFlashColour(r.dLinePrice, r.dPrice, m_pCurPrice->HighLightColor()));
        m_pCurPrice->setText(payoffPriceText(r.dLinePrice, m_dFloatingValue));
    }
    setPayoffText(*this, payoff_ids::IDC_PRICE, payoffPriceText(r.dPrice, m_dFloatingValue));
    setPayoffText(*this, payoff_ids::IDC_ACCEPT_KEY, r.strAcceptKey);
    setPayoffText(*this, payoff_ids::IDC_VOLUME, QString::asprintf("%d", r.nVolume));
    setPayoffText(*this, payoff_ids::IDC_ACCOUNT, QStringLiteral("계좌번호 - %1").arg(r.strAccount));
    setPayoffText(*this, payoff_ids::IDC_CODE, QStringLiteral("종      목 - %1").arg(r.strExtra));
    setPayoffText(*this, payoff_ids::IDC_SIDE, order_dialogs::PayoffSideText(r.bSide));

    m_pFillRange = BindComboBox(payoff_ids::IDC_FILL_RANGE);
    if (m_pFillRange) {
        m_pFillRange->addItems({QStringLiteral("AtBest"), QStringLiteral("Range")});
        // Index 0 is chosen before the connect and the spin starts disabled below, so the first
        // state agrees without onFillRange running.
        m_pFillRange->setCurrentIndex(0);
        connect(m_pFillRange, &QComboBox::currentIndexChanged, this, [this](int index) { onFillRange(index); });
    }
    auto* ticks = qobject_cast<QLineEdit*>(GetDlgItem(payoff_ids::IDC_RANGE_TICKS));
    if (ticks)
        ticks->setReadOnly(true);
    m_pRangeSpin = BindDlgItem<CSpinButtonCtrl>(payoff_ids::IDC_RANGE_SPIN);
    if (m_pRangeSpin) {
        m_pRangeSpin->SetBuddy(ticks);
        m_pRangeSpin->SetRange(0, kPayoffRangeTicksMax);
        m_pRangeSpin->setEnabled(false);
    }
}

void CAnalysisOrderPayoffDlg::onFillRange(int index)
{
    // Index 1 is "Range", the one choice that uses a tick count.
    if (m_pRangeSpin)
        m_pRangeSpin->setEnabled(index == 1);
}

LRESULT CAnalysisOrderPayoffDlg::OnOrderRealDataEvent(WPARAM, LPARAM lParam)
{
    // lParam carries the address of a tagRealQuoteData; without it, or without the price control,
    // the message does nothing.
    if (!lParam || !m_pCurPrice)
        return 0;
    const auto& quotes = *reinterpret_cast<const tagRealQuoteData*>(lParam);
    // Starts out empty, so the colour rule below has a defined price even if PayoffQuote sets
    // none; the text is then cleared.
    double price = CHART_EMPTY_VALUE;
    const bool shown = order_dialogs::PayoffQuote(m_ANALOrderInfo.bSide, quotes, price);
    m_pCurPrice->SetHighLightColor(
        order_dialogs::PriceFlashColour(price, m_ANALOrderInfo.dPrice, m_pCurPrice->HighLightColor()));
    m_pCurPrice->setText(shown ? GetYPacketStringOfFormat(price, m_dFloatingValue, 0) : QString());
    m_pCurPrice->Changeflash(1);
    return 0;
}

LRESULT CAnalysisOrderPayoffDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHART_ORDER_REAL_DATA)
        return OnOrderRealDataEvent(wParam, lParam);
    return CAnalysisOrderBaseDlg::WindowProc(message, wParam, lParam);
}

void CAnalysisOrderPayoffDlg::OnCommand(UINT id)
{
    // The template's hidden "정정주문" does nothing here.
    if (id != IDC_ORDER_MODIFY)
        CAnalysisOrderBaseDlg::OnCommand(id);
}

void CAnalysisOrderPayoffDlg::OnOK()
{
    // A combo box without a selection reports -1, which is taken as 0, at best.
    const int range = m_pFillRange ? qMax(0, m_pFillRange->currentIndex()) : 0;
    m_ANALOrderInfo.bExtra1 = BYTE(range);
    if (range == 1) {
        const auto* ticks = qobject_cast<const QLineEdit*>(GetDlgItem(payoff_ids::IDC_RANGE_TICKS));
        // Clamped before the cast: a count of 150 is stored as 99 and -3 as 0, so the BYTE can't
        // wrap.
        m_ANALOrderInfo.bExtra2 =
            BYTE(qBound(0, tool_dialogs::EditWholeNumber(ticks ? ticks->text() : QString()), kPayoffRangeTicksMax));
    } else {
        m_ANALOrderInfo.bExtra2 = kPayoffAtBestTicks;
    }
    EndDialog(IDOK);
}
