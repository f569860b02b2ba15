/*
 * Turns the fixed-width body of an order TR into an OrderRequest. Parse maps the wire TR to its
 * routing key, drops the application header, and lets the key's first letter choose between the
 * stock layout and the two derivative ones. Fields then cuts the body by the chosen layout into
 * texts by name, and Parse translates their codes into one common set of kinds, sides and price
 * types. Prices stay texts; quantities and order numbers become integers.
 */
#include "OrderRequests.h"

#include <QHash>
#include <QList>

#include <utility>

namespace {

using Layout = QList<std::pair<const char*, int>>;

// Entries stand in wire order, and a field's position is the sum of the widths before it, so a
// changed width moves every later field. These add up to 120 bytes.
const Layout kStockLayout = {{"tabflag", 1},   {"account", 10}, {"subno", 2},       {"passwd", 8},   {"stkcd", 12},
                             {"ordtp", 2},     {"ordqty", 10},  {"ordpri", 12},     {"stoppri", 12}, {"stktp", 2},
                             {"bnhcd", 3},     {"bnkcd", 3},    {"bnkaccount", 20}, {"ordno", 10},   {"phnordtp", 1},
                             {"autopia", 1},   {"topqty", 10},  {"marketype", 1}};
// 89 bytes in all. Parse tells this layout from the amend one by length alone, so the two totals
// must stay different.
const Layout kDerivNewLayout = {{"account", 12}, {"passwd", 8},   {"code", 12},    {"sbtype", 1},
                                {"ordertp", 1},  {"ordercod", 1}, {"orderqty", 10}, {"orderpri", 12},
                                {"stoppri", 12}, {"dt", 8},       {"regyn", 1},    {"hegyn", 1},
                                {"minqty", 10}};
// 91 bytes in all. Field names differ between layouts ("password" here, "passwd" above), and a
// lookup by a name the layout does not have quietly gives an empty text.
const Layout kDerivAmendLayout = {{"account", 12},  {"password", 8}, {"mctype", 1},     {"orgordno", 10},
                                  {"code", 12},     {"ordertp", 1},  {"ordvail", 1},    {"orderqty", 10},
                                  {"unmatchqty", 10}, {"orderpri", 12}, {"stoppri", 12}, {"regyn", 1},
                                  {"hegyn", 1}};

int LayoutWidth(const Layout& layout)
{
    int width = 0;
    for (const auto& field : layout)
        width += field.second;
    return width;
}

// The fields of the body by name, trimmed; nothing when the body is not as long as the
// layout.
std::optional<QHash<QString, QString>> Fields(const Layout& layout, const QByteArray& body)
{
    // The exact length keeps every slice below inside the body.
    if (body.size() != LayoutWidth(layout))
        return std::nullopt;
    QHash<QString, QString> fields;
    int at = 0;
    for (const auto& [name, width] : layout) {
        // Widths count bytes, so the body is cut before it is decoded; a blank field becomes an
        // empty text.
        fields.insert(QLatin1String(name), QString::fromUtf8(body.mid(at, width)).trimmed());
        at += width;
    }
    return fields;
}

int Number(const QString& text)
{
    // Blank text, anything else that is no number and values beyond an int all give 0.
    return text.toInt();
}

} // namespace

namespace OrderRequests {

QString RoutingOf(const QString& wireTr)
{
    static const QHash<QString, QString> routing = {
        {QStringLiteral("000401"), QStringLiteral("DSBB000401")}, {QStringLiteral("000402"), QStringLiteral("DSBB000402")},
        {QStringLiteral("000801"), QStringLiteral("DSBB000801")}, {QStringLiteral("000803"), QStringLiteral("DSBB000803")},
        {QStringLiteral("000201"), QStringLiteral("GSBB000201")}};
    // A TR that is not listed gives an empty string, which Parse reports as no order.
    return routing.value(wireTr);
}

QString KindName(OrderRequest::Kind kind)
{
    switch (kind) {
    case OrderRequest::Amend:
        return QStringLiteral("amend");
    case OrderRequest::Cancel:
        return QStringLiteral("cancel");
    default:
        return QStringLiteral("new");
    }
}

// The error pointer must not be null: it is written on every failure and left alone on success.
std::optional<OrderRequest> Parse(const QString& wireTr, const QByteArray& raw, QString* error)
{
    OrderRequest request;
    request.tr = RoutingOf(wireTr);
    if (request.tr.isEmpty()) {
        *error = QStringLiteral("not an order TR");
        return std::nullopt;
    }
    // The application header starts with a zero byte; a field never does.
    const QByteArray body = raw.startsWith('\0') ? raw.mid(2) : raw;
    // Of the listed routing keys just the one for 000201 starts with G; the others take the stock
    // layout.
    request.derivative = request.tr.startsWith(QLatin1Char('G'));
    if (!request.derivative) {
        const auto f = Fields(kStockLayout, body);
        if (!f) {
            *error = QStringLiteral("a stock order of %1 bytes (the layout has %2)").arg(body.size()).arg(LayoutWidth(kStockLayout));
            return std::nullopt;
        }
        const QString tab = f->value(QStringLiteral("tabflag"));
        // The tab flag holds kind and side together: "0" is a new buy, "1" a new sell, "2" an
        // amend, "3" a cancel. Another value becomes a new order with side 0.
        request.kind = tab == QLatin1String("2") ? OrderRequest::Amend
            : tab == QLatin1String("3")          ? OrderRequest::Cancel
                                                 : OrderRequest::New;
        // The flag of an amend or cancel names no side, so the request's side keeps its default.
        if (request.kind == OrderRequest::New)
            request.side = tab == QLatin1String("0") ? 1 : tab == QLatin1String("1") ? 2 : 0;
        request.account = f->value(QStringLiteral("account")) + f->value(QStringLiteral("subno"));
        request.password = f->value(QStringLiteral("passwd"));
        request.code = f->value(QStringLiteral("stkcd"));
        request.priceType = f->value(QStringLiteral("ordtp")) == QLatin1String("02") ? 2 : 1;
        request.qty = Number(f->value(QStringLiteral("ordqty")));
        request.price = f->value(QStringLiteral("ordpri"));
        request.stopPrice = f->value(QStringLiteral("stoppri"));
        request.refNumber = Number(f->value(QStringLiteral("ordno")));
        request.bankCode = f->value(QStringLiteral("bnkcd"));
        request.bankAccount = f->value(QStringLiteral("bnkaccount"));
        return request;
    }
    // The header has to be gone by now: a new order with those 2 bytes still in front would be 91
    // bytes long and match the amend layout.
    if (const auto f = Fields(kDerivNewLayout, body)) {
        request.kind = OrderRequest::New;
        request.account = f->value(QStringLiteral("account"));
        request.password = f->value(QStringLiteral("passwd"));
        request.code = f->value(QStringLiteral("code"));
        const QString side = f->value(QStringLiteral("sbtype"));
        request.side = side == QLatin1String("1") ? 1 : side == QLatin1String("2") ? 2 : 0;
        // The derivative codes run opposite to the stock ones: "1" is a market order here, while a
        // stock order needs "02" for that.
        request.priceType = f->value(QStringLiteral("ordertp")) == QLatin1String("1") ? 2 : 1;
        request.qty = Number(f->value(QStringLiteral("orderqty")));
        request.price = f->value(QStringLiteral("orderpri"));
        request.stopPrice = f->value(QStringLiteral("stoppri"));
        return request;
    }
    if (const auto f = Fields(kDerivAmendLayout, body)) {
        // Anything but "3", a blank included, is taken as an amend.
        request.kind = f->value(QStringLiteral("mctype")) == QLatin1String("3") ? OrderRequest::Cancel : OrderRequest::Amend;
        request.account = f->value(QStringLiteral("account"));
        request.password = f->value(QStringLiteral("password"));
        request.code = f->value(QStringLiteral("code"));
        request.refNumber = Number(f->value(QStringLiteral("orgordno")));
        request.priceType = f->value(QStringLiteral("ordertp")) == QLatin1String("1") ? 2 : 1;
        // The quantity to amend or cancel is the record's own ("unmatchqty"); the original
        // order's unmatched quantity ("orderqty") stands in when it is missing.
        request.qty = Number(f->value(QStringLiteral("unmatchqty")));
        // Unreadable text counts as missing too, since Number makes it 0: a blank "unmatchqty"
        // with "orderqty" 0000000500 gives 500.
        if (request.qty <= 0)
            request.qty = Number(f->value(QStringLiteral("orderqty")));
        request.price = f->value(QStringLiteral("orderpri"));
        request.stopPrice = f->value(QStringLiteral("stoppri"));
        return request;
    }
    *error = QStringLiteral("a derivative order of %1 bytes (the layouts have %2 and %3)")
                 .arg(body.size())
                 .arg(LayoutWidth(kDerivNewLayout))
                 .arg(LayoutWidth(kDerivAmendLayout));
    // Reached when the body is neither 89 nor 91 bytes long.
    return std::nullopt;
}

} // namespace OrderRequests
