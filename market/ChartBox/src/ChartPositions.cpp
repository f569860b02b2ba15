// The account's positions as position lines of the chart, opened by fills and closed by
// their liquidation orders' fills.
#include "ChartPositions.h"

#include <algorithm>

namespace chartbox {

// The sequence count runs on, so a position opened after the clear does not start again from the
// first key.
void ChartPositions::Clear()
{
    m_positions.clear();
    m_payoffs.clear();
    m_pending.clear();
}

tagOrderLinkInfo ChartPositions::LineOf(const QString& code, const Position& position) const
{
    tagOrderLinkInfo line;
    line.strItemCode = code;
    line.strAccount = m_account;
    line.strOrderKey = position.key;
    line.strAcceptKey = position.orderNumber;
    // Side 1, a buy, becomes line side 4, and a side of any other value becomes 5.
    line.nSide = position.side == 1 ? 4 : 5;
    line.nFillKind = 1;
    line.nQuantity = position.quantity;
    line.dPrice = position.price;
    line.byOrderType = 1;
    return line;
}

QList<ChartPositions::Change> ChartPositions::OnFill(const QString& code, const ChartOrderNotice::Fill& fill)
{
    const QString closed = ClosedBy(code, fill);
    if (closed.isEmpty()) {
        Position position;
        // The count is raised before use and wraps to stay within four digits. If the first
        // position comes from order number 12345, its key is P000100000000012345; a longer order
        // number keeps only its last 14 characters.
        position.key = QStringLiteral("P%1").arg(++m_nCount % 10000, 4, 10, QChar(u'0'))
                       + fill.orderNumber.rightJustified(14, u'0').right(14);
        position.orderNumber = fill.orderNumber;
        position.side = fill.side;
        position.quantity = fill.quantity;
        position.price = fill.price;
        m_positions[code].append(position);
        return {{true, LineOf(code, position)}};
    }
    // This has to follow ClosedBy, which may have tied the order to its position only with this
    // very fill.
    if (fill.left == 0)
        m_payoffs.remove(fill.orderKey);
    QList<Position>& positions = m_positions[code];
    // The search finds its position, because ClosedBy returns only keys it has seen among this
    // code's positions.
    const auto found = std::find_if(positions.begin(), positions.end(), [&](const Position& p) { return p.key == closed; });
    // A line holding a position takes no new quantity: it goes, and what is left of the
    // position comes back as its line.
    Change gone{false, LineOf(code, *found)};
    gone.line.nQuantity = 0;
    // A position of 10 filled for 4 comes back with 6; the cap keeps a fill of 12 from taking it
    // below 0.
    found->quantity -= std::min(found->quantity, fill.quantity);
    if (found->quantity > 0)
        return {gone, {true, LineOf(code, *found)}};
    positions.erase(found);
    return {gone};
}

QList<tagOrderLinkInfo> ChartPositions::Lines(const QString& code) const
{
    QList<tagOrderLinkInfo> lines;
    for (const Position& position : m_positions.value(code))
        lines << LineOf(code, position);
    return lines;
}

QString ChartPositions::ClosedBy(const QString& code, const ChartOrderNotice::Fill& fill)
{
    const QList<Position> positions = m_positions.value(code);
    const auto held = [&](const QString& key) {
        return std::find_if(positions.cbegin(), positions.cend(), [&](const Position& p) { return p.key == key; });
    };
    // An order tied to a position stays with it through its partial fills. Once that position is
    // gone the result is empty, and OnFill opens a new one.
    if (const auto payoff = m_payoffs.constFind(fill.orderKey); payoff != m_payoffs.cend())
        return held(payoff.value()) != positions.cend() ? payoff.value() : QString();
    // The oldest liquidation sent is tried first. Those of other codes are passed over, because
    // held looks only among this code's positions.
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const QString key = m_pending.at(i);
        const auto position = held(key);
        if (position == positions.cend() || position->side == fill.side)
            continue;
        // The key moves from waiting to tied, so the order's further fills are matched by its own
        // key.
        m_pending.removeAt(i);
        m_payoffs.insert(fill.orderKey, key);
        return key;
    }
    return {};
}

bool ChartPositions::Has(const QString& positionKey) const
{
    for (const QList<Position>& positions : m_positions)
        for (const Position& position : positions)
            if (position.key == positionKey)
                return true;
    return false;
}

void ChartPositions::OnPayoffSent(const QString& positionKey)
{
    // A position waits once at most, which fits the single entry OnPayoffAnswered takes out.
    if (Has(positionKey) && !m_pending.contains(positionKey))
        m_pending.append(positionKey);
}

void ChartPositions::OnPayoffAnswered(const QString& positionKey, const QString& orderKey)
{
    // A fill that came first has taken the liquidation already.
    if (!m_pending.removeOne(positionKey))
        return;
    // After a refusal the key has already left m_pending, so no later fill is taken for that
    // liquidation.
    if (!orderKey.isEmpty() && Has(positionKey))
        m_payoffs.insert(orderKey, positionKey);
}

} // namespace chartbox
