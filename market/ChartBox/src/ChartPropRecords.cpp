/*
 * Holds the default property records of the chart's built-in kinds and turns property and strategy
 * records into XML and back. The defaults are built on first use into one shared table, which is
 * searched by upper-case name. Both record readers fill a fresh record and assign it as their last
 * step, so a wrong root element leaves the target as it was. Writers and readers are tied only by
 * their tag and attribute names, so a name changed on one side has to change on the other too.
 */
#include "ChartBox/ChartPropRecords.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "platform/TextFile.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Two colours count as equal when their property texts match, which is also the form in which they
// are stored.
bool SameColor(const CColorRes& a, const CColorRes& b)
{
    return a.ToPropertyString() == b.ToPropertyString();
}

CColorRes ColorOf(const QString& text)
{
    CColorRes color;
    color.FromPropertyString(text);
    return color;
}

// The fallback serves a missing attribute as well as one that is not an int: a LINEWIDTH of "abc"
// read with fallback 1 gives 1, while "0" is a valid number and stays 0.
int IntAttr(const CXmlNode& node, const char* name, int fallback = 0)
{
    bool ok = false;
    const int value = node.GetAttribute(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

double RealAttr(const CXmlNode& node, const char* name)
{
    return node.GetAttribute(QLatin1String(name)).toDouble();
}

QString Attr(const CXmlNode& node, const char* name)
{
    return node.GetAttribute(QLatin1String(name));
}

// The kinds the chart draws by itself, with their default lines.
CChartPropData MakeKind(const QString& name, int kind, const QString& xAxisKind)
{
    CChartPropData prop;
    prop.m_strName = name;
    // Both names start out the same; they are separate fields and are stored under separate
    // attributes.
    prop.m_strAnalName = name;
    prop.m_nGraphKind = kind;
    prop.m_strXAxisKind = xAxisKind;
    prop.m_strGroupCaptions[0] = QStringLiteral("Formula Basics");
    prop.m_strGroupCaptions[1] = QStringLiteral("Chart Property");
    prop.m_strGroupCaptions[2] = QStringLiteral("Fill Color");
    prop.m_strGroupCaptions[3] = QStringLiteral("Base Lines");
    return prop;
}

CGraphLineProp Line(const QString& title, const QString& formula, const char* color, int drawType = 0)
{
    CGraphLineProp line;
    line.m_strTitle = title;
    line.m_strFormula = formula;
    line.m_clrColor1 = ColorOf(QLatin1String(color));
    // Default lines share this second colour. BuildTable itself turns the two-colour mark on for
    // PRICE alone.
    line.m_clrColor2 = ColorOf(QStringLiteral("#0000ff"));
    line.m_nDrawType = drawType;
    line.m_strCaptions[0] = QStringLiteral("Title");
    line.m_strCaptions[1] = QStringLiteral("Line Type");
    line.m_strCaptions[2] = QStringLiteral("Line Width");
    line.m_strCaptions[3] = QStringLiteral("Draw Type");
    line.m_strCaptions[4] = QStringLiteral("Color 1");
    line.m_strCaptions[5] = QStringLiteral("Color 2");
    return line;
}

// The table holds plain pointers, and the static vector owns the records behind them. Because each
// record has its own allocation, growth of the vector does not move it and the pointers stay
// valid. Meant to run once, from m_mapAnalProp: a second run would add another set of records
// beside the first.
std::map<QString, CChartPropData*> BuildTable()
{
    static std::vector<std::unique_ptr<CChartPropData>> records;
    // The record is taken by value, so the caller's local is copied and only that copy is moved
    // into the vector.
    auto add = [&](CChartPropData prop) {
        records.push_back(std::make_unique<CChartPropData>(std::move(prop)));
        return records.back().get();
    };
    // Keys have to be in upper case, because GetPropData converts the name it is given before
    // searching.
    std::map<QString, CChartPropData*> table;

    CChartPropData price = MakeKind(QStringLiteral("Price"), 1, QString());
    price.m_arrLines << Line(QStringLiteral("Price"), QStringLiteral("close"), "#ff0000");
    price.m_arrLines[0].m_bTwoColor = true;
    table[QStringLiteral("PRICE")] = add(price);

    CChartPropData volume = MakeKind(QStringLiteral("Volume"), 2, QString());
    // Draw type 3 lies within the 0 to 5 that ReadLine lets through, so it survives being stored
    // and read.
    volume.m_arrLines << Line(QStringLiteral("Volume"), QStringLiteral("volume"), "#808080", 3);
    table[QStringLiteral("VOLUME")] = add(volume);

    CChartPropData ma = MakeKind(QStringLiteral("MA"), 0, QString());
    // Two arguments, matching __nArg0 and __nArg1 in the formulas below. The indexes start at 0
    // while the captions count from 1.
    ma.m_nArgCnt = 2;
    ma.m_lArgs[0] = 5;
    ma.m_lArgs[1] = 20;
    ma.m_strArgCaptions[0] = QStringLiteral("Period 1");
    ma.m_strArgCaptions[1] = QStringLiteral("Period 2");
    ma.m_arrCpMethods = QStringList{QStringLiteral("Simple"), QStringLiteral("Exponential")};
    // The choice is held as text and not as an index, so it has to be spelled like its entry in
    // m_arrCpMethods. The same goes for m_strCpData and its list.
    ma.m_strCpMethod = QStringLiteral("Simple");
    ma.m_strCpMethodCaption = QStringLiteral("MA Type");
    ma.m_arrCpData = QStringList{QStringLiteral("close"), QStringLiteral("open"), QStringLiteral("high"),
                                 QStringLiteral("low")};
    ma.m_strCpData = QStringLiteral("close");
    ma.m_strCpDataCaption = QStringLiteral("Price");
    // The two lines differ in title, colour and period argument; method and price are shared, so
    // one choice changes both averages.
    ma.m_arrLines << Line(QStringLiteral("MA1"), QStringLiteral("ma(__pricetype, __nArg0, __matype)"), "#ff00ff")
                  << Line(QStringLiteral("MA2"), QStringLiteral("ma(__pricetype, __nArg1, __matype)"), "#008000");
    table[QStringLiteral("MA")] = add(ma);

    // The one default record with an X axis kind of its own; the others leave it empty.
    CChartPropData macd = MakeKind(QStringLiteral("MACD"), 0, QStringLiteral("MACD"));
    macd.m_nArgCnt = 3;
    macd.m_lArgs[0] = 12;
    macd.m_lArgs[1] = 26;
    macd.m_lArgs[2] = 9;
    macd.m_strArgCaptions[0] = QStringLiteral("Short");
    macd.m_strArgCaptions[1] = QStringLiteral("Long");
    macd.m_strArgCaptions[2] = QStringLiteral("Signal");
    // The Signal formula repeats the macd call inside its average, so a change to the first line's
    // formula has to be made in the second as well.
    macd.m_arrLines << Line(QStringLiteral("MACD"), QStringLiteral("macd(close, __nArg0, __nArg1)"), "#ff0000")
                    << Line(QStringLiteral("Signal"),
                            QStringLiteral("ma(macd(close, __nArg0, __nArg1), __nArg2, 1)"), "#0000ff");
    // Only the title is set here; the grey colour comes from the constructor and the value from
    // the field's own default.
    CBaseLineProp zero;
    zero.m_strTitle = QStringLiteral("Zero");
    macd.m_arrBaseLines << zero;
    table[QStringLiteral("MACD")] = add(macd);

    CChartPropData user = MakeKind(QStringLiteral("UserIndicator"), 0, QString());
    // Apart from the candles' red and blue and the averages' colours.
    user.m_arrLines << Line(QStringLiteral("Line1"), QStringLiteral("close"), "#ff8000");
    table[QStringLiteral("USERINDICATOR")] = add(user);

    CChartPropData sys = MakeKind(QStringLiteral("SysTrade"), 512, QString());
    sys.m_arrLines << Line(QStringLiteral("Signal"), QStringLiteral("close"), "#ff0000");
    table[QStringLiteral("SYSTRADE")] = add(sys);
    return table;
}

// Writes one LINE element with the attributes that ReadLine looks up.
void WriteLine(QXmlStreamWriter& xml, const CGraphLineProp& line)
{
    xml.writeStartElement(QStringLiteral("LINE"));
    xml.writeAttribute(QStringLiteral("LISTED"), QString::number(line.m_bListed));
    for (int i = 0; i < 6; ++i)
        xml.writeAttribute(QStringLiteral("CAPTION%1").arg(i), line.m_strCaptions[i]);
    xml.writeAttribute(QStringLiteral("SHOWCOLOR1"), QString::number(line.m_nShowColor1));
    xml.writeAttribute(QStringLiteral("FILL"), QString::number(line.m_bFill));
    xml.writeAttribute(QStringLiteral("TWOCOLOR"), QString::number(line.m_bTwoColor ? 1 : 0));
    xml.writeAttribute(QStringLiteral("TITLE"), line.m_strTitle);
    xml.writeAttribute(QStringLiteral("LINETYPE"), QString::number(line.m_nLineType));
    xml.writeAttribute(QStringLiteral("LINEWIDTH"), QString::number(line.m_nLineWidth));
    xml.writeAttribute(QStringLiteral("DRAWTYPE"), QString::number(line.m_nDrawType));
    xml.writeAttribute(QStringLiteral("COLOR1"), line.m_clrColor1.ToPropertyString());
    xml.writeAttribute(QStringLiteral("COLOR2"), line.m_clrColor2.ToPropertyString());
    // The formula is the element's text and has to come after the attributes, since the stream
    // writer accepts attributes only before any content. It also escapes characters such as < in a
    // comparison.
    xml.writeCharacters(line.m_strFormula);
    xml.writeEndElement();
}

// A LINE without these attributes still gives a usable record: listed, with its first colour shown
// and a width of 1. The other numbers fall back to 0.
CGraphLineProp ReadLine(const CXmlNode& node)
{
    CGraphLineProp line;
    line.m_bListed = IntAttr(node, "LISTED", 1);
    for (int i = 0; i < 6; ++i)
        line.m_strCaptions[i] = node.GetAttribute(QStringLiteral("CAPTION%1").arg(i));
    line.m_nShowColor1 = IntAttr(node, "SHOWCOLOR1", 1);
    line.m_bFill = IntAttr(node, "FILL");
    line.m_bTwoColor = IntAttr(node, "TWOCOLOR") != 0;
    line.m_strTitle = Attr(node, "TITLE");
    line.m_nLineType = IntAttr(node, "LINETYPE");
    line.m_nLineWidth = IntAttr(node, "LINEWIDTH", 1);
    // Draw types out of range are pulled to the nearest end: 7 becomes 5 and -2 becomes 0.
    line.m_nDrawType = std::clamp(IntAttr(node, "DRAWTYPE"), 0, 5);
    line.m_clrColor1 = ColorOf(Attr(node, "COLOR1"));
    line.m_clrColor2 = ColorOf(Attr(node, "COLOR2"));
    line.m_strFormula = node.GetText();
    return line;
}

} // namespace

// The captions are a plain array, for which == would compare addresses, so the six entries are
// compared one by one.
bool CGraphLineProp::operator==(const CGraphLineProp& o) const
{
    return m_bListed == o.m_bListed && std::equal(m_strCaptions, m_strCaptions + 6, o.m_strCaptions) &&
           m_strFormula == o.m_strFormula && m_nShowColor1 == o.m_nShowColor1 && m_bFill == o.m_bFill &&
           m_bTwoColor == o.m_bTwoColor && m_strTitle == o.m_strTitle && m_nLineType == o.m_nLineType &&
           m_nLineWidth == o.m_nLineWidth && m_nDrawType == o.m_nDrawType && SameColor(m_clrColor1, o.m_clrColor1) &&
           SameColor(m_clrColor2, o.m_clrColor2);
}

// Gives a base line made in code a colour from the start; ProcessProp replaces it with the stored
// one.
CBaseLineProp::CBaseLineProp()
{
    m_clrColor.FromPropertyString(QStringLiteral("#808080"));
}

// The value is compared exactly, without a tolerance. That holds across storing because ToXml
// writes enough digits to restore the same double.
bool CBaseLineProp::operator==(const CBaseLineProp& o) const
{
    return std::equal(m_strKeys, m_strKeys + 5, o.m_strKeys) && m_strTitle == o.m_strTitle &&
           m_dValue == o.m_dValue && m_nLineType == o.m_nLineType && m_nLineWidth == o.m_nLineWidth &&
           SameColor(m_clrColor, o.m_clrColor);
}

bool CFillProp::operator==(const CFillProp& o) const
{
    return m_strName == o.m_strName && SameColor(m_clrColor, o.m_clrColor) && m_bOn == o.m_bOn;
}

// All five argument slots count, also those beyond m_nArgCnt: two records with two arguments each
// differ if only their fourth slot differs. Lines, base lines, fills and remarks have to match in
// order as well. A field added to the record needs a place here, in ToXml and in ProcessProp.
bool CChartPropData::operator==(const CChartPropData& o) const
{
    return m_strName == o.m_strName && m_strAnalName == o.m_strAnalName && m_strFileName == o.m_strFileName &&
           m_strXAxisKind == o.m_strXAxisKind && m_nGraphKind == o.m_nGraphKind && m_nRealMask == o.m_nRealMask &&
           m_nArgCnt == o.m_nArgCnt && std::equal(m_dArgs, m_dArgs + 5, o.m_dArgs) &&
           std::equal(m_lArgs, m_lArgs + 5, o.m_lArgs) && std::equal(m_strArgCaptions, m_strArgCaptions + 5, o.m_strArgCaptions) &&
           std::equal(m_strGroupCaptions, m_strGroupCaptions + 4, o.m_strGroupCaptions) &&
           m_arrCpMethods == o.m_arrCpMethods && m_strCpMethod == o.m_strCpMethod &&
           m_strCpMethodCaption == o.m_strCpMethodCaption && m_arrCpData == o.m_arrCpData &&
           m_strCpData == o.m_strCpData && m_strCpDataCaption == o.m_strCpDataCaption && m_arrLines == o.m_arrLines &&
           m_arrBaseLines == o.m_arrBaseLines && m_arrFills == o.m_arrFills && m_arrRemarks == o.m_arrRemarks &&
           m_strUpperCaption == o.m_strUpperCaption && m_strLowerCaption == o.m_strLowerCaption &&
           m_lUpper == o.m_lUpper && m_lLower == o.m_lLower;
}

// Gives a bare CHARTDATA element without an XML declaration. The record's own fields go out as
// attributes first, because none can be added once the first child element is open.
QString CChartPropData::ToXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("CHARTDATA"));
    xml.writeAttribute(QStringLiteral("NAME"), m_strName);
    xml.writeAttribute(QStringLiteral("ANAL"), m_strAnalName);
    xml.writeAttribute(QStringLiteral("FILE"), m_strFileName);
    xml.writeAttribute(QStringLiteral("XAXISKIND"), m_strXAxisKind);
    xml.writeAttribute(QStringLiteral("KIND"), QString::number(m_nGraphKind));
    xml.writeAttribute(QStringLiteral("REALMASK"), QString::number(m_nRealMask));
    xml.writeAttribute(QStringLiteral("ARGCNT"), QString::number(m_nArgCnt));
    // The five slots are written whatever the argument count is, so values in unused slots are
    // kept too.
    for (int i = 0; i < 5; ++i) {
        // Seventeen significant digits bring back exactly the same double: 0.1 goes out as
        // 0.10000000000000001 and reads as 0.1 again.
        xml.writeAttribute(QStringLiteral("DARG%1").arg(i), QString::number(m_dArgs[i], 'g', 17));
        xml.writeAttribute(QStringLiteral("LARG%1").arg(i), QString::number(m_lArgs[i]));
        xml.writeAttribute(QStringLiteral("ARGCAPTION%1").arg(i), m_strArgCaptions[i]);
    }
    for (int i = 0; i < 4; ++i)
        xml.writeAttribute(QStringLiteral("GROUP%1").arg(i), m_strGroupCaptions[i]);
    // The list becomes one attribute with a line break between entries, so an entry must not
    // contain a line break itself.
    xml.writeAttribute(QStringLiteral("CPMETHODS"), m_arrCpMethods.join(QLatin1Char('\n')));
    xml.writeAttribute(QStringLiteral("CPMETHOD"), m_strCpMethod);
    xml.writeAttribute(QStringLiteral("CPMETHODCAPTION"), m_strCpMethodCaption);
    xml.writeAttribute(QStringLiteral("CPDATAS"), m_arrCpData.join(QLatin1Char('\n')));
    xml.writeAttribute(QStringLiteral("CPDATA"), m_strCpData);
    xml.writeAttribute(QStringLiteral("CPDATACAPTION"), m_strCpDataCaption);
    xml.writeAttribute(QStringLiteral("UPPERCAPTION"), m_strUpperCaption);
    xml.writeAttribute(QStringLiteral("LOWERCAPTION"), m_strLowerCaption);
    xml.writeAttribute(QStringLiteral("UPPER"), QString::number(m_lUpper));
    xml.writeAttribute(QStringLiteral("LOWER"), QString::number(m_lLower));
    // Order matters within each kind of child, since the reader appends them as they come. The
    // order of the kinds among themselves does not, because the reader goes by element name.
    for (const CGraphLineProp& line : m_arrLines)
        WriteLine(xml, line);
    for (const CBaseLineProp& base : m_arrBaseLines) {
        xml.writeStartElement(QStringLiteral("BASELINE"));
        for (int i = 0; i < 5; ++i)
            xml.writeAttribute(QStringLiteral("KEY%1").arg(i), base.m_strKeys[i]);
        xml.writeAttribute(QStringLiteral("TITLE"), base.m_strTitle);
        xml.writeAttribute(QStringLiteral("VALUE"), QString::number(base.m_dValue, 'g', 17));
        xml.writeAttribute(QStringLiteral("LINETYPE"), QString::number(base.m_nLineType));
        xml.writeAttribute(QStringLiteral("LINEWIDTH"), QString::number(base.m_nLineWidth));
        xml.writeAttribute(QStringLiteral("COLOR"), base.m_clrColor.ToPropertyString());
        xml.writeEndElement();
    }
    for (const CFillProp& fill : m_arrFills) {
        // FILL is also the name of an attribute of LINE. The two do not clash, because the reader
        // looks for this one only among the child elements of CHARTDATA.
        xml.writeStartElement(QStringLiteral("FILL"));
        xml.writeAttribute(QStringLiteral("NAME"), fill.m_strName);
        xml.writeAttribute(QStringLiteral("COLOR"), fill.m_clrColor.ToPropertyString());
        xml.writeAttribute(QStringLiteral("ON"), QString::number(fill.m_bOn));
        xml.writeEndElement();
    }
    for (const CRemarkProp& remark : m_arrRemarks) {
        xml.writeStartElement(QStringLiteral("REMARK"));
        xml.writeAttribute(QStringLiteral("FLAG"), QString::number(remark.m_nFlag));
        xml.writeCharacters(remark.m_strText);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text;
}

// Returns 1 when the record was replaced, and 0 when the text does not parse or its root is not
// CHARTDATA; on 0 the record keeps its content.
int CChartPropData::FromXml(const QString& text)
{
    CXmlParser parser;
    if (!parser.loadXML(text))
        return 0;
    return ReadXML(parser.GetRoot());
}

int CChartPropData::ReadXML(const CXmlNode& node)
{
    // Passing this object as the target works because ProcessProp fills a separate record first.
    return CChartBoxData::ProcessProp(node, *this);
}

int CChartBoxData::ProcessProp(const CXmlNode& node, CChartPropData& record)
{
    if (node.IsNull() || node.GetNodeName() != QLatin1String("CHARTDATA"))
        return 0;
    // Starting from a new record means that an attribute missing from the XML does not keep the
    // target's old value.
    CChartPropData prop;
    prop.m_strName = Attr(node, "NAME");
    prop.m_strAnalName = Attr(node, "ANAL");
    prop.m_strFileName = Attr(node, "FILE");
    prop.m_strXAxisKind = Attr(node, "XAXISKIND");
    prop.m_nGraphKind = IntAttr(node, "KIND");
    // Parsed as unsigned: a mask above 2147483647 does not fit the int that IntAttr reads and
    // would turn into 0.
    prop.m_nRealMask = Attr(node, "REALMASK").toUInt();
    // The count is held to the five slots of the argument arrays, so a stored 9 becomes 5 and
    // loops up to m_nArgCnt stay inside them.
    prop.m_nArgCnt = std::clamp(IntAttr(node, "ARGCNT"), 0, 5);
    for (int i = 0; i < 5; ++i) {
        prop.m_dArgs[i] = node.GetAttribute(QStringLiteral("DARG%1").arg(i)).toDouble();
        prop.m_lArgs[i] = node.GetAttribute(QStringLiteral("LARG%1").arg(i)).toLong();
        prop.m_strArgCaptions[i] = node.GetAttribute(QStringLiteral("ARGCAPTION%1").arg(i));
    }
    for (int i = 0; i < 4; ++i)
        prop.m_strGroupCaptions[i] = node.GetAttribute(QStringLiteral("GROUP%1").arg(i));
    // Splitting an empty text would give a list with one empty entry, so an empty list that was
    // stored needs this case to come back empty.
    const auto list = [](const QString& text) {
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    };
    prop.m_arrCpMethods = list(Attr(node, "CPMETHODS"));
    prop.m_strCpMethod = Attr(node, "CPMETHOD");
    prop.m_strCpMethodCaption = Attr(node, "CPMETHODCAPTION");
    prop.m_arrCpData = list(Attr(node, "CPDATAS"));
    prop.m_strCpData = Attr(node, "CPDATA");
    prop.m_strCpDataCaption = Attr(node, "CPDATACAPTION");
    prop.m_strUpperCaption = Attr(node, "UPPERCAPTION");
    prop.m_strLowerCaption = Attr(node, "LOWERCAPTION");
    prop.m_lUpper = Attr(node, "UPPER").toLong();
    prop.m_lLower = Attr(node, "LOWER").toLong();
    for (const CXmlNode& child : node.GetChildNodes()) {
        // Text and other nodes between the elements are passed over; elements with unknown names
        // match no branch below and are ignored.
        if (!child.IsElement())
            continue;
        const QString name = child.GetNodeName();
        if (name == QLatin1String("LINE")) {
            prop.m_arrLines << ReadLine(child);
        } else if (name == QLatin1String("BASELINE")) {
            CBaseLineProp base;
            // A missing key keeps the value a new base line has, unlike the title, which becomes
            // empty.
            for (int i = 0; i < 5; ++i)
                base.m_strKeys[i] = child.GetAttribute(QStringLiteral("KEY%1").arg(i), base.m_strKeys[i]);
            base.m_strTitle = Attr(child, "TITLE");
            base.m_dValue = RealAttr(child, "VALUE");
            base.m_nLineType = IntAttr(child, "LINETYPE");
            base.m_nLineWidth = IntAttr(child, "LINEWIDTH", 1);
            base.m_clrColor = ColorOf(Attr(child, "COLOR"));
            prop.m_arrBaseLines << base;
        } else if (name == QLatin1String("FILL")) {
            CFillProp fill;
            fill.m_strName = Attr(child, "NAME");
            fill.m_clrColor = ColorOf(Attr(child, "COLOR"));
            fill.m_bOn = IntAttr(child, "ON");
            prop.m_arrFills << fill;
        } else if (name == QLatin1String("REMARK")) {
            CRemarkProp remark;
            remark.m_nFlag = IntAttr(child, "FLAG");
            remark.m_strText = child.GetText();
            prop.m_arrRemarks << remark;
        }
    }
    // The target is touched only here, after the whole element has been read.
    record = prop;
    return 1;
}

// The table is built on the first call, and later calls return the same one. It comes back by
// reference, so a change made through it is seen by every later lookup.
std::map<QString, CChartPropData*>& CChartBoxData::m_mapAnalProp()
{
    static std::map<QString, CChartPropData*> table = BuildTable();
    return table;
}

// The case of the name does not matter: "Macd" finds MACD. An unknown name gives nullptr, which
// the caller has to check. The pointer leads to the shared record and not to a copy, so an edit
// through it alters the default itself, and it must not be deleted.
CChartPropData* CChartBoxData::GetPropData(const QString& kindName)
{
    auto& table = m_mapAnalProp();
    const auto it = table.find(kindName.toUpper());
    return it == table.end() ? nullptr : it->second;
}

// ---- strategies

bool CSysTradeProp::operator==(const CSysTradeProp& o) const
{
    // Argument names, values, extras and the five texts share the index range 0 to 4, so one loop
    // compares them slot by slot.
    for (int i = 0; i < 5; ++i)
        if (m_strArgNames[i] != o.m_strArgNames[i] || m_nArgValues[i] != o.m_nArgValues[i] ||
            m_strTexts[i] != o.m_strTexts[i] || !std::equal(m_nArgExtra[i], m_nArgExtra[i] + 3, o.m_nArgExtra[i]))
            return false;
    for (int i = 0; i < 4; ++i)
        if (m_nStopUse[i] != o.m_nStopUse[i] || m_dStopAmount[i] != o.m_dStopAmount[i] ||
            m_nStopUnit[i] != o.m_nStopUnit[i] || m_nStopInt[i] != o.m_nStopInt[i])
            return false;
    // The compiled mark counts here although ToXml does not write it, so a strategy marked
    // otherwise than a new record differs from its own read-back copy.
    return m_strName == o.m_strName && m_bSystem == o.m_bSystem && m_bCompiled == o.m_bCompiled;
}

namespace {
// The position of a tag is the index of its text in m_strTexts: BUY is 0 and STOPLOSS is 4. Writer
// and reader share this table, so a new order would send the texts of stored strategies to other
// slots.
const char* const kTextTags[5] = {"BUY", "SELL", "BUYEXIT", "SELLEXIT", "STOPLOSS"};
}

QString CSysTradeProp::ToXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    // The line breaks and indents this adds between elements do no harm on reading, as ReadXML
    // skips nodes that are not elements.
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("SYSTRADE"));
    xml.writeAttribute(QStringLiteral("NAME"), m_strName);
    xml.writeAttribute(QStringLiteral("SYSTEM"), QString::number(m_bSystem));
    // An ARG carries no index, and its place among the ARG elements is its slot. Unused ones are
    // therefore written too; leaving one out would shift those after it. The STOP elements below
    // work the same way.
    for (int i = 0; i < 5; ++i) {
        xml.writeStartElement(QStringLiteral("ARG"));
        xml.writeAttribute(QStringLiteral("NAME"), m_strArgNames[i]);
        xml.writeAttribute(QStringLiteral("VALUE"), QString::number(m_nArgValues[i]));
        for (int k = 0; k < 3; ++k)
            xml.writeAttribute(QStringLiteral("EXTRA%1").arg(k), QString::number(m_nArgExtra[i][k]));
        xml.writeEndElement();
    }
    for (int i = 0; i < 5; ++i)
        xml.writeTextElement(QLatin1String(kTextTags[i]), m_strTexts[i]);
    for (int i = 0; i < 4; ++i) {
        xml.writeStartElement(QStringLiteral("STOP"));
        xml.writeAttribute(QStringLiteral("USE"), QString::number(m_nStopUse[i]));
        xml.writeAttribute(QStringLiteral("AMOUNT"), QString::number(m_dStopAmount[i], 'g', 17));
        xml.writeAttribute(QStringLiteral("UNIT"), QString::number(m_nStopUnit[i]));
        xml.writeAttribute(QStringLiteral("VALUE"), QString::number(m_nStopInt[i]));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text;
}

// Returns 0 and leaves the strategy alone unless the node is a SYSTRADE element; otherwise it
// replaces the whole strategy and returns 1.
int CSysTradeProp::ReadXML(const CXmlNode& node)
{
    if (node.IsNull() || node.GetNodeName() != QLatin1String("SYSTRADE"))
        return 0;
    // Since the new record replaces the old one entirely, the compiled mark also goes back to its
    // default.
    CSysTradeProp prop;
    prop.m_strName = Attr(node, "NAME");
    // Flags are brought to 0 or 1, so a stored 2 reads as 1.
    prop.m_bSystem = IntAttr(node, "SYSTEM") ? 1 : 0;
    // The two counters run separately, so the third ARG fills slot 2 even when STOP elements stand
    // between.
    int arg = 0;
    int stop = 0;
    for (const CXmlNode& child : node.GetChildNodes()) {
        if (!child.IsElement())
            continue;
        const QString name = child.GetNodeName();
        // A sixth ARG fails the bound and drops to the last branch, where it matches no text tag
        // and is ignored. A fifth STOP ends the same way.
        if (name == QLatin1String("ARG") && arg < 5) {
            prop.m_strArgNames[arg] = Attr(child, "NAME");
            prop.m_nArgValues[arg] = IntAttr(child, "VALUE");
            for (int k = 0; k < 3; ++k)
                prop.m_nArgExtra[arg][k] = child.GetAttribute(QStringLiteral("EXTRA%1").arg(k)).toInt();
            ++arg;
        } else if (name == QLatin1String("STOP") && stop < 4) {
            prop.m_nStopUse[stop] = IntAttr(child, "USE") ? 1 : 0;
            prop.m_dStopAmount[stop] = RealAttr(child, "AMOUNT");
            prop.m_nStopUnit[stop] = IntAttr(child, "UNIT") ? 1 : 0;
            prop.m_nStopInt[stop] = IntAttr(child, "VALUE");
            ++stop;
        } else {
            // If a text tag occurs twice, the later one wins.
            for (int i = 0; i < 5; ++i)
                if (name == QLatin1String(kTextTags[i]))
                    prop.m_strTexts[i] = child.GetText();
        }
    }
    *this = prop;
    return 1;
}

// ToXml gives only the element, so the declaration is put in front here. It names UTF-8 and has to
// agree with the toUtf8 conversion of the body.
int CSysTradeProp::WriteXML(const QString& path) const
{
    const QByteArray body = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + ToXml().toUtf8();
    return WriteFileAtomically(path, body) ? 1 : 0;
}

// An account of exactly 11 digits is grouped 3-2-6: 12345678901 becomes 123-45-678901. Anything
// else is returned as it is apart from outer blanks, so a number that already has its dashes, 13
// characters long, does not get them twice.
QString CChartOrderInfo::GetAccountText() const
{
    const QString digits = m_strAccount.trimmed();
    if (digits.size() == 11 && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return digits.left(3) + QLatin1Char('-') + digits.mid(3, 2) + QLatin1Char('-') + digits.mid(5);
    return digits;
}
