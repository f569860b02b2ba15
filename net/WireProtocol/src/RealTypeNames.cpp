#include "WireProtocol/RealTypeNames.h"

#include <algorithm>
#include <iterator>

namespace {

struct TextType {
    const char* name;
    int number;
};

// The domestic trade, quote and second quote records, and the overseas trade and quote
// records; the numbers lie clear of every numbered real type.
constexpr TextType kTextTypes[] = {{"KA", 51}, {"KB", 52}, {"KC", 53}, {"FA", 61}, {"FB", 62}};

} // namespace

namespace RealTypeNames {

int TextTypeNumber(const QString& type)
{
    const auto found = std::find_if(std::begin(kTextTypes), std::end(kTextTypes),
                                    [&](const TextType& t) { return type == QLatin1String(t.name); });
    return found != std::end(kTextTypes) ? found->number : -1;
}

QString FromWire(int number)
{
    const auto found = std::find_if(std::begin(kTextTypes), std::end(kTextTypes),
                                    [&](const TextType& t) { return t.number == number; });
    if (found != std::end(kTextTypes))
        return QString::fromLatin1(found->name);
    return QString::asprintf("%02d", number);
}

} // namespace RealTypeNames
