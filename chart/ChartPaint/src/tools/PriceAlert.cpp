/*
 * Decides whether a price step meets an alert drawn on the chart and, if so, shows a message or
 * sends an order request. A drawing's own fields supply the rule, the condition is tested against
 * the previous and current price, and the action follows. Firing disarms the drawing, so it stays
 * quiet until its interval is set positive again.
 */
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
    const QString amount = quantity > 0.0 ? QString::asprintf("(%d주)", TruncateToInt32(quantity)) : QString();
    return QString::fromUtf8(texts[orderKind]).arg(amount);
}

QString GetANALAlertMessage(int condition, double value)
{
    static const char* const texts[3] = {"%f 값 상향돌파", "%f 값 하향돌파", "%f 값 도달"};
    if (condition < 0 || condition > 2)
        return QString();
    return QString::asprintf(texts[condition], value);
}

// Both crossings are strict: with a level of 100, 99 to 101 crosses up, while 99 to 100 counts
// only as a touch.
bool IsANALAlertMet(int condition, double previous, double current, double value)
{
    switch (condition) {
    case ANAL_ALERT_CROSS_UP: return previous < value && value < current;
    case ANAL_ALERT_CROSS_DOWN: return value < previous && current < value;
    case ANAL_ALERT_TOUCH: return value != previous && value == current;
    default: return false;
    }
}

bool RunANALPriceAlert(const ANALAlertRule& rule, double previous, double current, double value, ANALAlertHost& host)
{
    // An empty previous price would otherwise be compared as a real number and could look like a
    // crossing.
    if (current == previous || previous == CHART_EMPTY_VALUE)
        return false;
    if (!IsANALAlertMet(rule.condition, previous, current, value))
        return false;
    if (rule.action == 1) {
        host.MessageDisplay(GetANALAlertMessage(rule.condition, value), 0);
        MessageBeep(kSimpleBeep);
    } else if (rule.action >= 2) {
        // The order goes out at the price the alert compared, not at an anchor's old value.
        tagANALAlertOrder order;
        order.dPrice = value;
        order.nQuantity = TruncateToInt32(rule.quantity);
        order.nOrderKind = rule.orderKind;
        // SendMessage returns only once the window has handled the request, so the pointer to the
        // local order stays valid throughout.
        SendMessage(host.GetChartWindow(), WM_CHART_ANAL_ORDER_REQUEST, ANAL_ALERT_ORDER_REQUEST,
                    reinterpret_cast<LPARAM>(&order));
    }
    return true;
}

bool CANALDraw::FireANALPriceAlert(double previous, double current, double lineValue, ANALAlertHost& host)
{
    // The negated comparison also turns away a NaN interval.
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR || !(m_dValueInterval > 0.0))
        return false;
    const ANALAlertRule rule{m_nDrawAngleType, m_nFullMoving, m_dValueInterval, m_nIndexInterval};
    if (!RunANALPriceAlert(rule, previous, current, lineValue, host))
        return false;
    m_dValueInterval = 0.0;
    return true;
}
