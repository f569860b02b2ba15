// The chart's orders on a screen: the account of the screen's script in the chart's panes,
// order lines starting on the item's tick grid, and the orders of order lines and price
// alerts confirmed by the script and sent through the screen's order data source.
#include "ChartOrders.h"

#include "ChartBoxLog.h"
#include "ChartOpenOrders.h"
#include "ChartOrderNotices.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/OrderMessages.h"
#include "ChartPaint/PaneRecords.h"
#include "LogService/Log.h"
#include "MarketRecords/RelayAnswer.h"
#include "MarketRecords/StockTicks.h"
#include "Memory/MemoryImpl.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace chartbox {

namespace {

// Takes order requests from chart lines and price alerts, has the screen's script confirm them and
// submits them through the screen's order data source. Line requests reach Place directly; alerts
// wait in m_alerts and reach it from a queued call, and m_placing lets one order through at a
// time. Submitted orders are noted in m_awaiting, which OnRelayAnswer consumes from the front to
// tell the right line its outcome. Questions and message boxes run events during which the object
// may be destroyed, so code that continues after them looks its number up in keepers() before
// touching a member.
const QString kOrderSourceName = QStringLiteral("dsOrder");
const QString kOrderCaption = QStringLiteral("Order");

// The live order keepers by their number: a keeper knows whether it outlived an event loop
// (the screen may close while the user is asked). The user-interface thread alone touches it.
QHash<qintptr, ChartOrders*>& keepers()
{
    static QHash<qintptr, ChartOrders*> map;
    return map;
}

qintptr nextKeeperId()
{
    // Numbers are not reused, unlike addresses, so a late call cannot take a newer keeper for the
    // one it was meant for.
    static qintptr last = 0;
    return ++last;
}

QString numberText(double value)
{
    // Rounds to a whole number and avoids the exponent form that QString::number may choose for a
    // large double: 41600.4 gives "41600".
    return QString::number(qint64(std::llround(value)));
}

// The stock order record's fields as the relay takes them (fixed-width texts).
void WriteField(IDataSource& source, const QString& name, const QString& value)
{
    // The full name is built as "dsOrder.Inbound0.ordqty", with the source's own name in front. A
    // field the record does not have is skipped silently.
    if (IField* field = source.GetField(source.GetDataSourceName() + QStringLiteral(".Inbound0.") + name))
        field->SetAt(0, value);
}

} // namespace

ChartOrders::ChartOrders(IFormCtrl* form, IChartCtrl* chart) : m_pForm(form), m_pChart(chart), m_id(nextKeeperId())
{
    keepers().insert(m_id, this);
}

ChartOrders::~ChartOrders()
{
    keepers().remove(m_id);
}

// Does nothing until an account is set, so a frame's own account is not overwritten with an empty
// one. The password is passed on even when it is still empty.
void ChartOrders::ApplyTo(IChartCtrl& chart, int frameId) const
{
    if (m_account.isEmpty())
        return;
    const auto apply = [&](int id) {
        chart.SetOrderAccount(id, m_account);
        chart.SetOrderPassword(id, m_password);
    };
    if (frameId >= 0) {
        apply(frameId);
        return;
    }
    // GetChartID turns a position in the frame list into the id the setters take.
    for (int i = 0; i < chart.GetChartFrameSize(); ++i)
        apply(chart.GetChartID(i));
}

void ChartOrders::AskOpenOrders(ChartOpenOrders& list, const QString& code) const
{
    list.Ask(m_account, m_password, code);
}

void ChartOrders::AnswerOrderLineStart(IChartCtrl& chart, const tagOrderLineStart& start)
{
    const QString code = start.pszItemCode ? QString::fromUtf16(start.pszItemCode) : QString();
    const QString marketType = MarketTypeOf(code);
    // The price is put on the grid first and the tick size is then asked for at that rounded
    // price, so the two match where the tick size depends on the price.
    const double price = NearestStockTick(marketType, start.dPrice);
    // Only an existing line being moved is the selected tool; a new one takes the price as
    // it is made.
    chart.SetHogaOrderPrice(chart.GetCurrentChartID(), 0, price, StockTickSize(marketType, price));
}

// Translates a line's request into an Order and hands it to Place. The Order is filled before the
// checks, so that Refuse can describe it and put the line back.
bool ChartOrders::OnOrderRequest(int frameId, const tagOrderLinkInfo& request)
{
    Order order;
    order.frameId = frameId;
    order.request = request.nRequest;
    order.code = request.strItemCode;
    order.buy = request.nSide == 1;
    order.quantity = request.nQuantity;
    order.price = request.dPrice;
    order.stop = request.byOrderType == 2;
    // The line's own account and password win; the chart's fill in only what the line leaves
    // empty.
    order.account = request.strAccount.isEmpty() ? m_account : request.strAccount;
    order.password = request.strPassword.isEmpty() ? m_password : request.strPassword;
    if (request.nRequest == ORDER_REQUEST_MODIFY || request.nRequest == ORDER_REQUEST_CANCEL)
        order.orderNumber = OrderNumberOfKey(request.strOrderKey);
    if (request.nRequest == ORDER_REQUEST_PAYOFF) {
        // A position is closed by the opposite order at the other side's price (at the
        // market without one).
        order.positionKey = request.strOrderKey;
        // The side is that of the position, so it is turned round: a bought position (side 1)
        // makes buy false and is sold, a sold one (side 2) is bought back.
        order.buy = request.nSide == 2;
        order.stop = false;
        // A second price that is zero, negative or DBL_MAX counts as no price and makes the payoff
        // a market order.
        order.market = !(request.dPrice2 > 0 && request.dPrice2 != DBL_MAX);
        order.price = order.market ? 0.0 : NearestStockTick(MarketTypeOf(order.code), request.dPrice2);
    }
    if (request.nSide != 1 && request.nSide != 2) {
        Refuse(order, QStringLiteral("The order line has no side."));
        return false;
    }
    if (request.nRequest != ORDER_REQUEST_NEW && request.nRequest != ORDER_REQUEST_MODIFY
        && request.nRequest != ORDER_REQUEST_CANCEL && request.nRequest != ORDER_REQUEST_PAYOFF) {
        Refuse(order, QStringLiteral("The order line asks for request %1, which the chart does not place.").arg(request.nRequest));
        return false;
    }
    // A line gets its key from the relay's answer or a notice; before that there is no order
    // number to name in a modification or cancellation.
    if ((request.nRequest == ORDER_REQUEST_MODIFY || request.nRequest == ORDER_REQUEST_CANCEL) && order.orderNumber.isEmpty()) {
        Refuse(order, QStringLiteral("The order line has no order number yet."));
        return false;
    }
    return Place(order);
}

bool ChartOrders::OnSignalAlert(const tagChartSignalAlert& alert)
{
    Order order;
    order.code = alert.pszItemCode ? QString::fromUtf16(alert.pszItemCode) : QString();
    // The kinds read as 0 limit buy, 1 limit sell, 2 market buy, 3 market sell.
    order.buy = alert.nOrderKind == 0 || alert.nOrderKind == 2;
    order.market = alert.nOrderKind == 2 || alert.nOrderKind == 3;
    order.quantity = alert.nQuantity;
    // A limit order goes at the grid price nearest to the line's value.
    order.price = order.market ? 0.0 : NearestStockTick(MarketTypeOf(order.code), alert.dPrice);
    order.account = m_account;
    order.password = m_password;
    order.source = "alert";
    // Only noted here, because Refuse opens a message box, which must not run inside the chart's
    // painting. Place tells it when the alert's turn comes.
    if (alert.nOrderKind < 0 || alert.nOrderKind > 3)
        order.refusal = QStringLiteral("The alert names no order kind.");
    const auto same = [&](const Order& other) { return other.SameRequest(order); };
    // Both places are searched because AskNextAlert takes an order off the queue before asking
    // about it. Once that question is over, an equal alert is accepted again.
    if ((m_askedAlert && same(*m_askedAlert)) || std::any_of(m_alerts.cbegin(), m_alerts.cend(), same)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_INFO);
        CLog::Log("Chart alert order already being asked: %s", Describe(order));
        return false;
    }
    m_alerts.append(order);
    AskAlertLater();
    return true;
}

bool ChartOrders::Order::SameRequest(const Order& other) const
{
    // Comparing the prices exactly works because both came through the same tick rounding, or are
    // 0 for market orders. Account and password are not compared.
    return code == other.code && buy == other.buy && market == other.market && quantity == other.quantity
           && price == other.price;
}

// The queued call carries the keeper's number and not its pointer, and runs in the application
// object's context, so it finds nothing and does nothing if the screen has closed meanwhile.
void ChartOrders::AskAlertLater()
{
    const qintptr id = m_id;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [id] {
            if (ChartOrders* orders = keepers().value(id))
                orders->AskNextAlert();
        },
        Qt::QueuedConnection);
}

void ChartOrders::AskNextAlert()
{
    if (m_placing || m_alerts.isEmpty())
        return; // the order being placed asks for the next when it is done
    // A copy, because Place goes on reading the order after events have run, when the queue may
    // have changed or be gone.
    const Order order = m_alerts.takeFirst();
    m_askedAlert = order;
    const qintptr id = m_id;
    Place(order);
    if (keepers().contains(id)) // else the screen closed while the user was asked
        m_askedAlert.reset();
}

bool ChartOrders::Place(const Order& order)
{
    // One order at a time: its boxes and its question run events, in which the chart paints.
    if (m_placing) {
        Refuse(order, QStringLiteral("Another order is being confirmed."));
        return false;
    }
    // Kept in a local, since m_id cannot be read once the object is gone.
    const qintptr id = m_id;
    m_placing = true;
    // Clears m_placing on each return below and starts the next waiting alert. It is set up after
    // the busy check, so a second order refused there does not release the first one's flag. It
    // finds the keeper by number because the return may come after the screen closed.
    struct Done {
        qintptr id;
        ~Done()
        {
            ChartOrders* orders = keepers().value(id);
            if (!orders)
                return;
            orders->m_placing = false;
            if (!orders->m_alerts.isEmpty())
                orders->AskAlertLater();
        }
    } done{id};
    if (!order.refusal.isEmpty()) {
        Refuse(order, order.refusal);
        return false;
    }
    // A cancellation names its order only.
    const bool cancel = order.request == ORDER_REQUEST_CANCEL;
    // A market order needs a quantity but no price. Writing !(price > 0) also catches a NaN, which
    // price <= 0 would let pass.
    if (order.code.isEmpty() || (!cancel && (order.quantity <= 0 || (!order.market && !(order.price > 0))))) {
        Refuse(order, QStringLiteral("It names no item, no quantity or no price."));
        return false;
    }
    if (order.account.isEmpty() || order.password.isEmpty()) {
        Refuse(order, QStringLiteral("The chart has no order account or password."));
        return false;
    }
    // Besides finding the source, this makes m_relay its update target, which has to be in place
    // before the submit for the answer to be heard.
    IDataSource* source = OrderSource();
    if (!source) {
        Refuse(order, QStringLiteral("The screen has no order data source \"%1\".").arg(kOrderSourceName));
        return false;
    }
    // The screen's script asks the user; only "OK" sends.
    QJsonObject record{{QStringLiteral("_ORDER_KIND_"), QString::fromLatin1(KindName(order.request))},
                       {QStringLiteral("_TYPE_"), order.buy ? QStringLiteral("0") : QStringLiteral("1")},
                       {QStringLiteral("_CODE_"), order.code},
                       {QStringLiteral("_ORDER_QTY_"), QString::number(order.quantity)},
                       {QStringLiteral("_ORDER_PRICE_"), order.market ? QStringLiteral("0") : numberText(order.price)},
                       {QStringLiteral("_PRICE_TYPE_"), order.market ? QStringLiteral("02") : QStringLiteral("01")},
                       {QStringLiteral("_SOURCE_"), QString::fromLatin1(order.source)}};
    if (order.stop)
        record.insert(QStringLiteral("_STOP_PRICE_"), numberText(order.price));
    if (!order.orderNumber.isEmpty())
        record.insert(QStringLiteral("_ORG_ORDER_NO_"), order.orderNumber);
    const QString text = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    // Without a form the answer stays empty, which counts as not confirmed, so nothing is sent.
    const QString answer = m_pForm ? m_pForm->CallOnUserEvent(kConfirmEvent, text) : QString();
    if (!keepers().contains(id))
        return false; // the screen closed while the user was asked
    if (answer != QLatin1String("OK")) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_INFO);
        CLog::Log("Chart order not confirmed: %s", Describe(order));
        // The user's own refusal puts the line back without a message box, unlike Refuse.
        Undo(order.frameId, order.request);
        return false;
    }

    const QString marketType = MarketTypeOf(order.code);
    const QString& account = order.account;
    // A payoff has no code of its own here: it goes out as a plain buy "0" or sell "1".
    const QString tab = order.request == ORDER_REQUEST_MODIFY ? QStringLiteral("2")
                        : cancel                              ? QStringLiteral("3")
                        : order.buy                           ? QStringLiteral("0")
                                                              : QStringLiteral("1");
    WriteField(*source, QStringLiteral("tabflag"), tab);
    // The last two characters are the sub-number: "12345678901" splits into "123456789" and "01".
    // The max keeps the length from going negative for a shorter account.
    WriteField(*source, QStringLiteral("account"), account.left(std::max<qsizetype>(0, account.size() - 2)));
    WriteField(*source, QStringLiteral("subno"), account.right(2));
    WriteField(*source, QStringLiteral("passwd"), order.password);
    WriteField(*source, QStringLiteral("stkcd"), order.code);
    WriteField(*source, QStringLiteral("ordtp"), order.market ? QStringLiteral("02") : QStringLiteral("01"));
    WriteField(*source, QStringLiteral("ordqty"), QString::number(order.quantity));
    WriteField(*source, QStringLiteral("ordpri"), order.market ? QStringLiteral("0") : numberText(order.price));
    WriteField(*source, QStringLiteral("stoppri"), order.stop ? numberText(order.price) : QStringLiteral("0"));
    WriteField(*source, QStringLiteral("bnhcd"), CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("Branch")));
    WriteField(*source, QStringLiteral("bnkaccount"), QStringLiteral("!!"));
    WriteField(*source, QStringLiteral("ordno"), order.orderNumber);
    WriteField(*source, QStringLiteral("phnordtp"), QStringLiteral("0"));
    WriteField(*source, QStringLiteral("autopia"), QStringLiteral("N"));
    WriteField(*source, QStringLiteral("topqty"), QStringLiteral("0"));
    WriteField(*source, QStringLiteral("marketype"), marketType);
    // A stock order of the day session through the relay, whose answer the box reads itself.
    static const QString routing = QStringLiteral("DSBB000801");
    // Static, as routing is, because SetDSData receives bare pointers to their UTF-16 text, which
    // must not end with this call.
    static const QString service = QStringLiteral("SERV");
    // Flags travel as integers cast to a pointer, texts as pointers to UTF-16, through the same
    // untyped parameter.
    source->SetDSData(QStringLiteral("customparsing"), reinterpret_cast<void*>(qintptr(1)));
    source->SetDSData(QStringLiteral("routing"), const_cast<char16_t*>(reinterpret_cast<const char16_t*>(routing.utf16())));
    source->SetDSData(QStringLiteral("service"), const_cast<char16_t*>(reinterpret_cast<const char16_t*>(service.utf16())));
    source->SetDSData(QStringLiteral("server"), reinterpret_cast<void*>(qintptr(1)));
    source->SetDSData(QStringLiteral("busy"), reinterpret_cast<void*>(qintptr(0)));
    source->SetDSData(QStringLiteral("usecomhead"), reinterpret_cast<void*>(qintptr(1)));
    source->SetSeqNo(0);
    const int sent = source->DoSubmit(0, 1);
    // The submit is followed by the same check as the question; sent is a local and can still be
    // returned.
    if (!keepers().contains(id))
        return sent > 0;
    // The password leaves the record once it is on its way.
    WriteField(*source, QStringLiteral("passwd"), QString());
    // The error text is copied into a QString before Refuse opens its box. Without one the user
    // sees only which order was not sent.
    if (sent <= 0) {
        const void* error = source->GetDSData(QStringLiteral("lasterror"));
        Refuse(order, error ? QString::fromUtf16(static_cast<const char16_t*>(error)) : QString());
        return false;
    }
    // Alert orders take a place here too, with frame -1; leaving them out would hand their answers
    // to the next line's request.
    m_awaiting.append({order.frameId, order.request, order.positionKey});
    if (order.request == ORDER_REQUEST_PAYOFF && m_payoffFollow)
        m_payoffFollow(order.positionKey, QString(), true);
    CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_INFO);
    CLog::Log("Chart order sent: %s", Describe(order));
    return true;
}

// Error numbers 0, 1 and 2 undo a new, a moved and a cancelled line. Alerts stop at the frame
// check, and a payoff matches no branch, so its position line stays as it is.
void ChartOrders::Undo(int frameId, int request)
{
    if (!m_pChart || frameId < 0)
        return;
    if (request == ORDER_REQUEST_NEW)
        m_pChart->DoOrderErrorEvent(frameId, 0);
    else if (request == ORDER_REQUEST_MODIFY)
        m_pChart->DoOrderErrorEvent(frameId, 1);
    else if (request == ORDER_REQUEST_CANCEL)
        m_pChart->DoOrderErrorEvent(frameId, 2);
}

void ChartOrders::OnRelayAnswer(IDataSource* source)
{
    int length = 0;
    const char* body = source ? source->GetRecvBuffer(&length) : nullptr;
    QString text;
    // An answer that cannot be read leaves m_awaiting untouched.
    if (!ReadRelayAnswer(body, length, &text))
        return;
    // The relay answers the orders in the order they went: the oldest one's line hears it.
    if (!m_awaiting.isEmpty()) {
        // Taken by value and removed before the calls below, which may lead back into this object.
        const auto [frameId, request, positionKey] = m_awaiting.takeFirst();
        // An answer that is an order number gives a key, "1001" padded to 19 places; other text
        // gives an empty key and is treated as the relay's refusal.
        const QString key = OrderLineKey(text);
        const qintptr id = m_id;
        if (request == ORDER_REQUEST_PAYOFF && m_payoffFollow)
            m_payoffFollow(positionKey, key, false);
        if (frameId >= 0 && m_pChart && (request == ORDER_REQUEST_NEW || request == ORDER_REQUEST_MODIFY)) {
            // A new line takes its order's key, a modified one its new order's; a refused new
            // line goes (the key empty).
            if (!key.isEmpty() || request == ORDER_REQUEST_NEW)
                m_pChart->DoOrderAcceptEvent(frameId, 0, key);
            else
                Undo(frameId, request);
        } else if (key.isEmpty()) {
            Undo(frameId, request);
        }
        // The callback and the chart calls above may have ended the keeper, so it is looked up
        // before m_pForm is read.
        if (!keepers().contains(id))
            return;
    }
    // The script gets the answer even when no order of the chart was waiting for one.
    if (m_pForm)
        m_pForm->CallOnUserEvent(kRelayEvent, text);
}

const char* ChartOrders::KindName(int request)
{
    switch (request) {
    case ORDER_REQUEST_MODIFY:
        return "modify";
    case ORDER_REQUEST_CANCEL:
        return "cancel";
    case ORDER_REQUEST_PAYOFF:
        return "payoff";
    // Alert orders, whose request is left at its default, are also named "new" here.
    default:
        return "new";
    }
}

IDataSource* ChartOrders::OrderSource()
{
    CCtrlBase* control = m_pForm ? m_pForm->FindControl(kOrderSourceName) : nullptr;
    IDataSource* source = control ? control->AsDataSource() : nullptr;
    // The listener is told of the source only when it changes, while the update target below is
    // set for each order.
    if (source && source != m_pWatched) {
        m_relay.SetDataSource(source);
        m_pWatched = source;
    }
    // The screen's data source answers the box while the box's order is out.
    if (source)
        source->SetUpdateFuncPtr(&m_relay);
    return source;
}

// Looks the code up in the local master table through a bound parameter. Without an application, a
// code, a row or a successful query the result is empty, and callers pass that on to the tick
// functions and the order record.
QString ChartOrders::MarketTypeOf(const QString& code) const
{
    IApplication* app = m_pForm ? m_pForm->GetApplication() : nullptr;
    if (!app || code.isEmpty())
        return {};
    MASTER_RESULT rows;
    QString error;
    if (!app->ExecSqlBound(QStringLiteral("SELECT MarketType FROM RaziZadiro WHERE StockCode = ? AND ProductCode <> '9999'"),
                           {code}, &error, &rows)
        || !error.isEmpty() || rows.isEmpty() || rows.first().isEmpty())
        return {};
    return rows.first().first().trimmed();
}

QString ChartOrders::Describe(const Order& order)
{
    const QString price = order.market ? QStringLiteral("market")
                                       : QLocale(QLocale::English).toString(qint64(std::llround(order.price)));
    // The four texts go into one arg call, so a percent sign within the item code is not taken for
    // a place marker.
    QString text = QStringLiteral("%1 %2 %3 @ %4").arg(order.buy ? QStringLiteral("Buy") : QStringLiteral("Sell"), order.code,
                                                       QString::number(order.quantity), price);
    if (order.stop)
        text += QStringLiteral(" (stop)");
    // The order number comes in front of the usual text; "?" stands in while the line has none, as
    // when Refuse reports exactly that.
    if (order.request == ORDER_REQUEST_MODIFY || order.request == ORDER_REQUEST_CANCEL)
        text = QStringLiteral("%1 of order %2: ")
                   .arg(order.request == ORDER_REQUEST_MODIFY ? QStringLiteral("Modification") : QStringLiteral("Cancellation"),
                        order.orderNumber.isEmpty() ? QStringLiteral("?") : order.orderNumber)
               + text;
    return text;
}

void ChartOrders::Refuse(const Order& order, const QString& reason)
{
    // The line is put back before the box opens, since the chart may paint while the user reads
    // it. Nothing here touches a member after the box, and callers return straight away, because
    // the screen may close meanwhile.
    Undo(order.frameId, order.request);
    CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
    CLog::Log("Chart order not sent: %s %s", Describe(order), reason);
    QString text = QStringLiteral("The order %1 was not sent.").arg(Describe(order));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    MessageBox(static_cast<QWidget*>(nullptr), text, kOrderCaption, MB_OK | MB_ICONWARNING);
}

} // namespace chartbox
