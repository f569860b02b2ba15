/*
 * Reads the layout, the city list and the user's saved clocks from XML, and writes the clocks
 * back. Small parsers turn attribute text into values and put zeros or defaults where numbers are
 * missing, so a faulty attribute does not stop a file from loading. Cities have to be read before
 * the user file, because their count limits the saved zones. UserFileText and the parsers must
 * stay in step: what one writes, the others read at the next start.
 */
#include "ZoneClockFiles.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QRegularExpression>

namespace zoneclock {

namespace {

// Stops at the first part that is not a whole number: "1,2,x,4" gives 1 and 2. An empty part stops
// it too.
QList<int> Numbers(const QString& text)
{
    QList<int> numbers;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            break;
        numbers << value;
    }
    return numbers;
}

// Two digits for each channel, so 5 becomes "05"; without the zero ParseColor would read the
// channels from the wrong places.
QString Hex(const QColor& color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

} // namespace

// The family name, then at least six numbers: "Sans,0,-12,700,1,0,0" gives 12 pixels, weight 700,
// italic, not underlined. With fewer numbers it returns false, but the family is already set, and
// ReadLayout goes on with that font.
bool ParseFont(const QString& text, QFont* font)
{
    const qsizetype comma = text.indexOf(u',');
    font->setFamily(text.left(comma < 0 ? text.size() : comma).left(31));
    const QList<int> numbers = comma < 0 ? QList<int>() : Numbers(text.mid(comma + 1));
    if (numbers.size() < 6)
        return false;
    // Heights are pixel sizes as the design gives them; a negative one is a character height.
    if (numbers[1] != 0)
        font->setPixelSize(std::abs(numbers[1]));
    // Zero or less keeps the font's own weight; the clamp holds the rest to the range Qt accepts.
    if (numbers[2] > 0)
        font->setWeight(QFont::Weight(std::clamp(numbers[2], 1, 1000)));
    font->setItalic(numbers[3] != 0);
    font->setUnderline(numbers[4] != 0);
    return true;
}

QRect ParseRect(const QString& text)
{
    QList<int> n = Numbers(text);
    // Missing numbers become 0 and extra ones are dropped, so the four reads below stay in range.
    n.resize(4);
    // Far beyond any screen, and no overflow when the edges are turned into a QRect's.
    for (int& value : n)
        value = std::clamp(value, -(1 << 24), 1 << 24);
    // The text gives right and bottom just past the rectangle, while QRect's corners lie inside
    // it: "10,20,110,70" becomes 10,20 to 109,69, which is 100 by 50.
    return QRect(QPoint(n[0], n[1]), QPoint(n[2] - 1, n[3] - 1));
}

QColor ParseColor(const QString& text)
{
    bool ok = false;
    // The first character is skipped unread. "#FF8000" gives 255,128,0; text that is not
    // hexadecimal gives 0, which is black.
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

int ParseGmtOffset(const QString& text)
{
    const QString hours = text.section(u':', 0, 0).trimmed();
    const int h = hours.toInt();
    const int m = text.section(u':', 1, 1).trimmed().toInt();
    // The sign is taken from the text because "-0:30" has an hour value of 0 and would lose it.
    // That gives -1800 seconds, "-3:30" gives -12600 and "5:45" gives 20700.
    const bool negative = hours.startsWith(u'-');
    return h * 3600 + (negative ? -std::abs(m) : std::abs(m)) * 60;
}

// The file's order is kept, and it decides both which item is painted over another and which one
// is hit first. An unreadable file gives an empty list.
QList<CClockItem> ReadLayout(const QString& path)
{
    QList<CClockItem> items;
    CXmlParser parser;
    if (!parser.Open(path))
        return items;
    for (CXmlNode node = parser.GetRoot().GetFirstChild(); node; node = node.GetNextSibling()) {
        if (!node.IsElement())
            continue;
        CClockItem item;
        item.name = node.GetAttribute(QStringLiteral("Name"));
        ParseFont(node.GetAttribute(QStringLiteral("Font")), &item.font);
        item.rect = ParseRect(node.GetAttribute(QStringLiteral("Rect")));
        item.color = ParseColor(node.GetAttribute(QStringLiteral("Color")));
        item.margin = node.GetAttribute(QStringLiteral("IncRect")).toInt();
        items << item;
    }
    return items;
}

bool ReadCities(const QString& path, QList<CWorldList>* cities)
{
    cities->clear();
    CXmlParser parser;
    if (!parser.Open(path))
        return false;
    const CXmlNode worldTime = parser.GetRoot().GetChild(QStringLiteral("WorldTime"));
    if (!worldTime)
        return false;
    // Numbering starts at 0 and ends at the first gap: with CITY0, CITY1 and CITY3 only two cities
    // are read. A city without its GMT text ends the list as well.
    for (int n = 0;; ++n) {
        const QString city = worldTime.GetChild(QStringLiteral("CITY%1").arg(n)).GetText();
        const QString gmt = worldTime.GetChild(QStringLiteral("GMT%1").arg(n)).GetText();
        if (city.isEmpty() || gmt.isEmpty())
            break;
        cities->append({city, gmt, ParseGmtOffset(gmt)});
    }
    return true;
}

bool ReadUserFile(const QString& path, int cityCount, QList<CClockProperty>* clocks)
{
    clocks->clear();
    CXmlParser parser;
    if (!parser.Open(path) || !parser.GetRoot())
        return false;
    for (CXmlNode node = parser.GetRoot().GetFirstChild(); node; node = node.GetNextSibling()) {
        if (!node.IsElement())
            continue;
        CClockProperty clock;
        clock.rect = ParseRect(node.GetAttribute(QStringLiteral("rect")));
        clock.zone = node.GetAttribute(QStringLiteral("zone")).toInt();
        // A zone that no longer fits the city list falls back to the first city, such as 12 when
        // there are 10 cities.
        if (clock.zone < 0 || clock.zone >= cityCount)
            clock.zone = 0;
        // A boolean as XML readers take it: true when it begins with 1, t or y.
        const QString ampm = node.GetAttribute(QStringLiteral("ampm")).trimmed();
        clock.twelveHour = !ampm.isEmpty() && QStringLiteral("1tTyY").contains(ampm[0]);
        // Checked first because a missing colour must keep the default, whereas parsing empty text
        // would turn it black.
        if (node.HasAttribute(QStringLiteral("backcolor")))
            clock.back = ParseColor(node.GetAttribute(QStringLiteral("backcolor")));
        if (node.HasAttribute(QStringLiteral("timecolor")))
            clock.time = ParseColor(node.GetAttribute(QStringLiteral("timecolor")));
        clocks->append(clock);
    }
    return true;
}

QString UserFileText(const QList<CClockProperty>& clocks)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<WorldTime>\n");
    for (const CClockProperty& clock : clocks) {
        const QRect& r = clock.rect;
        // Right and bottom are written one further than QRect holds them, undoing ParseRect's
        // step: 109 is saved as 110. Without it a clock's rectangle would shrink by a pixel at
        // each save.
        text += QStringLiteral("\t<Item rect=\"%1,%2,%3,%4\"  zone=\"%5\" ampm=\"%6\" backcolor=\"%7\" timecolor=\"%8\" />\n")
                    .arg(r.left())
                    .arg(r.top())
                    .arg(r.right() + 1)
                    .arg(r.bottom() + 1)
                    .arg(clock.zone)
                    .arg(clock.twelveHour ? 1 : 0)
                    .arg(Hex(clock.back), Hex(clock.time));
    }
    return text + QStringLiteral("</WorldTime>");
}

bool WriteUserFile(const QString& path, const QList<CClockProperty>& clocks)
{
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CXMLData::StartUniCode(file);
    CXMLData::WriteString(file, UserFileText(clocks), 0);
    return file.commit();
}

QString UserFilePath(const QString& root, const QString& user)
{
    if (user.isEmpty())
        return root + QStringLiteral("/UserData/LastWorldTime.xml");
    // The user name becomes a single folder under UserData, so a name that would lead to another
    // folder gets an empty path, which SaveAndQuit takes as nothing to save.
    if (user.contains(u'/') || user.contains(u'\\') || user == u"." || user == u"..")
        return {};
    return root + QStringLiteral("/UserData/") + user + QStringLiteral("/LastWorldTime.xml");
}

} // namespace zoneclock
