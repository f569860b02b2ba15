// A drop text from any program, as the wide text the drop message carries (the bytes as
// UTF-16 and, for short inputs, as UTF-8): read as the chart control, the graph control and
// the chart window read it. A frame drop never names a frame outside the list, every
// object has the kind and scale of its section, an item's fields hold no separator, and
// the same text reads the same twice. Seeds: the drop texts of the reader's table as the drag sources write
// them, and damaged ones (made with Python).
#include "FuzzSupport.h"

#include "ChartDropText.h"

#include <QByteArray>
#include <QString>

namespace {

bool Same(const chart_host::DropText& a, const chart_host::DropText& b)
{
    return a.kind == b.kind && a.objectKind == b.objectKind && a.yScale == b.yScale && a.name == b.name
        && a.frameIndex == b.frameIndex && a.code == b.code && a.itemName == b.itemName && a.market == b.market
        && a.group == b.group;
}

void CheckText(const QString& text)
{
    using chart_host::DropKind;
    for (bool graph : {false, true}) {
        const chart_host::DropText drop = chart_host::ParseDropText(text, graph);
        FUZZ_CHECK(Same(drop, chart_host::ParseDropText(text, graph)));
        FUZZ_CHECK((drop.kind == DropKind::None) == text.isEmpty());
        for (int count = 0; count <= 12; ++count) {
            const int index = chart_host::DroppedFrameIndex(drop, count);
            FUZZ_CHECK(index == -1 || (index >= 0 && index < count));
            FUZZ_CHECK(index == -1 || drop.kind == DropKind::Frame);
        }
        switch (drop.kind) {
        case DropKind::Indicator:
        case DropKind::Market:
            FUZZ_CHECK(drop.objectKind == 2);
            if (drop.kind == DropKind::Market)
                FUZZ_CHECK(drop.yScale == 6 || drop.yScale == 7);
            break;
        case DropKind::Volume:
            FUZZ_CHECK(drop.objectKind == 1 && drop.yScale == -1);
            break;
        case DropKind::Fill:
            FUZZ_CHECK(!graph);
            [[fallthrough]];
        case DropKind::Signal:
        case DropKind::Region:
        case DropKind::Pattern:
            FUZZ_CHECK(drop.yScale == -1 && drop.objectKind >= 9 && drop.objectKind <= 12);
            break;
        case DropKind::Item:
            FUZZ_CHECK(!drop.code.contains(u'@') && !drop.itemName.contains(u'@'));
            FUZZ_CHECK(drop.objectKind == -1);
            break;
        default:
            break;
        }
    }
}

// The chart window's own reading: the same text reads the same, a kind without a marker
// in the text is impossible, object kinds stay in their section's, and an item's fields
// hold no separator.
void CheckWindowText(const QString& text)
{
    using chart_host::DropKind;
    const chart_host::DropText drop = chart_host::ParseWindowDropText(text);
    FUZZ_CHECK(Same(drop, chart_host::ParseWindowDropText(text)));
    FUZZ_CHECK(drop.kind == DropKind::None || text.contains(u'['));
    FUZZ_CHECK(drop.kind != DropKind::Frame);
    if (drop.kind == DropKind::Item)
        FUZZ_CHECK(!drop.code.contains(u'@') && !drop.itemName.contains(u'@'));
    if (drop.kind == DropKind::Indicator)
        FUZZ_CHECK(drop.objectKind == 2 && !drop.name.contains(u'@'));
    if (drop.kind == DropKind::Market)
        FUZZ_CHECK(drop.yScale == 6 || drop.yScale == 7);
}

// A code text another program dropped: either no item, or an item text the control reads
// back as that item, whose code and name hold no separator.
void CheckCodeText(const QString& text)
{
    using chart_host::DropKind;
    const QString item = chart_host::ItemDropOfCodeText(text);
    FUZZ_CHECK(item == chart_host::ItemDropOfCodeText(text));
    if (item.isEmpty())
        return;
    const chart_host::DropText drop = chart_host::ParseDropText(item, false);
    FUZZ_CHECK(drop.kind == DropKind::Item && !drop.code.isEmpty());
    FUZZ_CHECK(item == QStringLiteral("[Chart]%1@%2@@@").arg(drop.code, drop.itemName));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The message's text ends at its first zero character.
    QString wide = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    if (const qsizetype zero = wide.indexOf(QChar(0)); zero >= 0)
        wide.truncate(zero);
    CheckText(wide);
    CheckWindowText(wide);
    CheckCodeText(wide);
    if (size <= 4096) {
        CheckText(QString::fromUtf8(bytes));
        CheckWindowText(QString::fromUtf8(bytes));
        CheckCodeText(QString::fromUtf8(bytes));
    }
    return 0;
}
