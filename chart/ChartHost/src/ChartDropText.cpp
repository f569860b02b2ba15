/*
 * Turns the text of a drag-and-drop into a DropText record giving its kind, name, scale, item
 * fields or frame index. ParseDropText and ParseWindowDropText each look for a bracketed section
 * word, take the rest as the body, and share ReadItem and ReadMarket for the bodies they have in
 * common. ItemDropOfCodeText works the other way and builds an item text that ReadItem can split
 * again. DroppedFrameIndex then checks a parsed frame drop against the number of frames. No state
 * is kept between calls.
 */
#include "ChartDropText.h"

#include "CommonKit/UtilFunc.h"

#include <QRegularExpression>
#include <QStringList>

namespace chart_host {

namespace {

// The news list among the market indicators goes on its own Y scale.
const QString kNewsList = QStringLiteral("뉴스_목록");
constexpr int kNewsScale = 7;
constexpr int kMarketScale = 6;

// One row of a search table: the word looked for in the text, and the two values copied into the
// DropText when it is found.
struct Section {
    const char16_t* word;
    DropKind kind;
    int objectKind;
};

// The chart control's order; the graph control drops the brackets and has no fill.
constexpr Section kChartSections[] = {
    {u"[Indica", DropKind::Indicator, 2}, {u"[Signal", DropKind::Signal, 9},   {u"[Region", DropKind::Region, 11},
    {u"[Fill", DropKind::Fill, 12},       {u"[Pattern", DropKind::Pattern, 10}, {u"[Market", DropKind::Market, 2},
    {u"[Volume", DropKind::Volume, 1},    {u"[Frame", DropKind::Frame, -1},
};
constexpr Section kGraphSections[] = {
    {u"Indica", DropKind::Indicator, 2}, {u"Signal", DropKind::Signal, 9}, {u"Region", DropKind::Region, 11},
    {u"Pattern", DropKind::Pattern, 10}, {u"Market", DropKind::Market, 2}, {u"Volume", DropKind::Volume, 1},
    {u"Frame", DropKind::Frame, -1},
};

// The word may stand anywhere in the text, and the first row of the table that matches wins, not
// the first word in the text. The result points into a static table, so it stays valid; null means
// no row matched.
template <std::size_t N> const Section* FindSection(const QString& text, const Section (&sections)[N])
{
    for (const Section& section : sections)
        if (text.contains(QString::fromUtf16(section.word)))
            return &section;
    return nullptr;
}

// A market indicator's name; the news list goes on its own scale.
void ReadMarket(const QString& body, DropText& drop)
{
    drop.name = body;
    drop.yScale = body == kNewsList ? kNewsScale : kMarketScale;
}

void ReadItem(QString body, DropText& drop)
{
    body.remove(QStringLiteral("[Chart]"));
    // Only a field ended by an at sign is taken.
    const QStringList parts = body.split(u'@');
    // The piece after the last at sign is dropped: "A@B" gives only the code A, while "A@B@@@"
    // splits into five pieces and fills all four fields. Fields not reached keep their DropText
    // defaults.
    const int fields = int(parts.size()) - 1;
    if (fields > 0)
        drop.code = parts[0];
    if (fields > 1)
        drop.itemName = parts[1];
    if (fields > 2)
        drop.market = CUtilFunc::ToInt(parts[2]);
    if (fields > 3)
        drop.group = CUtilFunc::ToInt(parts[3]);
}

} // namespace

DropText ParseDropText(const QString& text, bool graph)
{
    DropText drop;
    if (text.isEmpty())
        return drop;
    const int close = int(text.indexOf(u']'));
    // The chart words have no closing bracket, so the body is cut at the first one: "[Indica]MA@3"
    // leaves "MA@3", read below as name "MA" and scale 3. Without a bracket the body is empty.
    const QString body = close >= 0 ? text.mid(close + 1) : QString();
    const Section* section = graph ? FindSection(text, kGraphSections) : FindSection(text, kChartSections);
    if (!section) {
        drop.kind = DropKind::Item;
        ReadItem(body, drop);
        return drop;
    }
    drop.kind = section->kind;
    drop.objectKind = section->objectKind;
    switch (section->kind) {
    case DropKind::Indicator: {
        // Name before the first at sign, the Y scale after it; without one the whole body
        // is read as the scale.
        const int at = int(body.indexOf(u'@'));
        drop.name = at >= 0 ? body.left(at) : QString();
        drop.yScale = CUtilFunc::ToInt(at >= 0 ? body.mid(at + 1) : body);
        break;
    }
    case DropKind::Market:
        ReadMarket(body, drop);
        break;
    case DropKind::Volume:
        drop.name = QStringLiteral("거래량");
        break;
    case DropKind::Frame:
        drop.name = body;
        drop.frameIndex = body.isEmpty() ? -1 : CUtilFunc::ToInt(body);
        break;
    default:
        drop.name = body;
        break;
    }
    return drop;
}

// Unlike ParseDropText, this needs the whole marker with both brackets, knows no frame drop, and
// returns a default DropText when no marker is found instead of falling back to an item.
DropText ParseWindowDropText(const QString& text)
{
    struct Marker {
        const char16_t* word;
        DropKind kind;
        int objectKind;
    };
    static constexpr Marker kMarkers[] = {
        {u"[Chart]", DropKind::Item, -1},         {u"[Indica]", DropKind::Indicator, 2},
        {u"[Volume]", DropKind::Volume, 1},       {u"[Signal]", DropKind::Signal, 9},
        {u"[Region]", DropKind::Region, 11},      {u"[Fill]", DropKind::Fill, 12},
        {u"[Pattern]", DropKind::Pattern, 10},    {u"[Market]", DropKind::Market, 2},
    };
    DropText drop;
    for (const Marker& marker : kMarkers) {
        const QString word = QString::fromUtf16(marker.word);
        if (!text.contains(word))
            continue;
        QString body = text;
        // Removes only the marker, so text standing before it stays in the body.
        body.remove(word);
        drop.kind = marker.kind;
        drop.objectKind = marker.objectKind;
        switch (marker.kind) {
        case DropKind::Item:
            ReadItem(body, drop);
            break;
        case DropKind::Indicator: {
            const int at = int(body.indexOf(u'@'));
            if (at < 0)
                break;
            drop.name = body.left(at);
            // The scale ends at a second at sign: "MA@3@x" gives 3.
            const QString scale = body.mid(at + 1).section(u'@', 0, 0);
            drop.yScale = scale.isEmpty() ? -1 : CUtilFunc::ToInt(scale);
            break;
        }
        case DropKind::Volume:
            drop.name = QStringLiteral("거래량");
            break;
        case DropKind::Market:
            ReadMarket(body, drop);
            break;
        default:
            drop.name = body;
            break;
        }
        return drop;
    }
    return drop;
}

QString ItemDropOfCodeText(const QString& text)
{
    QString line = text.section(QStringLiteral("\r\n"), 0, 0).section(u'\n', 0, 0);
    static const QString kCodeMark = QStringLiteral("[ChartCode] : ");
    if (line.startsWith(kCodeMark))
        line = line.mid(kCodeMark.size());
    const QStringList fields = line.split(u',');
    const QString code = fields.value(0).trimmed();
    // A code is one word of letters and digits; in the name, an at sign would end a field
    // and a bracket start a section word, changing what the item text says.
    static const QRegularExpression kCode(QStringLiteral("^[0-9A-Za-z]{1,12}$"));
    // An empty text or a missing first field fails here too, so the caller gets an empty string.
    if (!kCode.match(code).hasMatch())
        return QString();
    QString name = fields.value(1).trimmed();
    name.remove(QRegularExpression(QStringLiteral("[@\\[\\]]")));
    // Three closing at signs end the name and leave market and group as empty fields. Both values
    // go in with one arg call, so a percent mark in the name is not taken as a placeholder.
    return QStringLiteral("[Chart]%1@%2@@@").arg(code, name);
}

int DroppedFrameIndex(const DropText& drop, int count)
{
    // With 4 frames, indexes 0 to 3 pass; the -1 of an empty frame body is refused.
    if (drop.kind != DropKind::Frame || drop.frameIndex < 0 || drop.frameIndex >= count)
        return -1;
    return drop.frameIndex;
}

} // namespace chart_host
