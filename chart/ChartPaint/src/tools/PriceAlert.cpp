#include "ChartPaint/PriceAlert.h"
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueRules.h"
#include "platform/Sound.h"
#include "platform/Window.h"

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;

} // namespace

QString GetANALOrderText(int orderKind, double quantity)
{
    static const char* const texts[4] = {"지정가매수%1", "지정가매도%1", "시장가매수%1", "시장가매도%1"};
    if (orderKind < 0 || orderKind > 3)
        return QString();
    return QString::fromUtf8(texts[orderKind]).arg(QString::asprintf("(%d주)", TruncateToInt32(quantity)));
}

QString GetANALAlertMessage(int condition, double value)
{
    static const char* const texts[3] = {"%f 값 상향돌파", "%f 값 하향돌파", "%f 값 도달"};
    if (condition < 0 || condition > 2)
        return QString();
    return QString::asprintf(texts[condition], value);
}

bool IsANALAlertMet(int condition, double previous, double current, double value)
{
    switch (condition) {
    case ANAL_ALERT_CROSS_UP: return previous < value && value < current;
    case ANAL_ALERT_CROSS_DOWN: return value < previous && current < value;
    case ANAL_ALERT_TOUCH: return value != previous && value == current;
    default: return false;
    }
}

bool CANALDraw::FireANALPriceAlert(double previous, double current, double lineValue, ANALAlertHost& host)
{
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR || !(m_dValueInterval > 0.0))
        return false;
    if (current == previous || previous == CHART_EMPTY_VALUE)
        return false;
    if (!IsANALAlertMet(m_nDrawAngleType, previous, current, lineValue))
        return false;
    if (m_nFullMoving == 1) {
        host.MessageDisplay(GetANALAlertMessage(m_nDrawAngleType, lineValue), 0);
        MessageBeep(kSimpleBeep);
    } else if (m_nFullMoving >= 2) {
        // The order goes out at the price the alert compared, not at an anchor's old value.
        tagANALAlertOrder order;
        order.dPrice = lineValue;
        order.nQuantity = TruncateToInt32(m_dValueInterval);
        order.nOrderKind = m_nIndexInterval;
        SendMessage(host.GetChartWindow(), WM_CHART_ANAL_ORDER_REQUEST, ANAL_ALERT_ORDER_REQUEST,
                    reinterpret_cast<LPARAM>(&order));
    }
    m_dValueInterval = 0.0;
    return true;
}
