// The chart window's short notices: an alert line that the price crossed, a drawing's
// alert that asks the host for an order, and a timed message that a dialog or the drawing
// engine asks for.

#include "ChartWnd.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/PriceAlert.h"
#include "platform/Window.h"

namespace {

constexpr int kAlertTime = 1500;
// The alert line's value travels multiplied by this, in the whole pointer-sized parameter.
constexpr double kAlertValueScale = 100000.0;

} // namespace

LRESULT CChartWnd::OnSignalAlert(WPARAM kind, LPARAM value)
{
    static const char* const texts[] = {"%1 값 상향돌파", "%1 값 하향돌파", "%1 값 도달"};
    if (kind > 2)
        return 1;
    // LPARAM is 64 bits wide: the value is read whole, never through a 32-bit integer.
    const double line = double(qint64(value)) / kAlertValueScale;
    const QString shown = GetYPacketStringOfFormat(line, m_nMainDecimalScale, 1);
    ShowChartMessage(QString::fromUtf8(texts[kind]).arg(shown), kAlertTime);
    return 1;
}

LRESULT CChartWnd::OnMsgSignalAlert(WPARAM kind, LPARAM order)
{
    if (kind != ANAL_ALERT_ORDER_REQUEST || !order)
        return 0;
    const HWND host = WindowFromObject(m_pOwnerCtrl ? m_pOwnerCtrl->parentWidget() : nullptr);
    if (!host)
        return 0;
    const auto& alert = *reinterpret_cast<const tagANALAlertOrder*>(order);
    const QString code = m_strItemCode;
    tagChartSignalAlert record;
    record.pszItemCode = reinterpret_cast<const char16_t*>(code.utf16());
    record.dPrice = alert.dPrice;
    record.nQuantity = alert.nQuantity;
    record.nOrderKind = alert.nOrderKind;
    record.nValue1 = alert.nHostValue1;
    record.nValue2 = alert.nHostValue2;
    ::SendMessage(host, WM_CHART_HOST_EVENT, CHART_HOST_SIGNAL_ALERT, reinterpret_cast<LPARAM>(&record));
    return 1;
}

LRESULT CChartWnd::OnUserMessageDlg(WPARAM time, LPARAM text)
{
    const auto* chars = reinterpret_cast<const char16_t*>(text);
    if (!chars)
        return 1;
    const qint64 ms = qint64(time);
    ShowChartMessage(QString::fromUtf16(chars), ms <= 1 ? kAlertTime : int(std::min<qint64>(ms, INT_MAX)));
    return 1;
}
