#pragma once

#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <map>

class CXmlNode;

// The copyable records of chart objects: an indicator's or graph's lines, base lines,
// remarks and fills (CChartPropData), a strategy (CSysTradeProp) and its order settings
// (CChartOrderInfo). Plain values: copying one copies everything.

// One chart line of a graph.
struct KAVRA_EXPORT CGraphLineProp {
    // 0 keeps the line out of the dialogs' line lists.
    int m_bListed = 1;
    // Captions of the line's rows: title, line type, line width, draw type, colour 1, colour 2.
    QString m_strCaptions[6];
    // The line's formula (Python); may hold "__nArg0".."__nArg4" (the record's arguments 0
    // to 4), "__matype", "__pricetype".
    QString m_strFormula;
    int m_nShowColor1 = 1;
    int m_bFill = 0;
    bool m_bTwoColor = false;
    QString m_strTitle;
    int m_nLineType = 0;
    int m_nLineWidth = 1;
    // 0 Line, 1 Dotted, 2 ZeroBar, 3 BottomBar, 4 ZeroFill, 5 BottomFill.
    int m_nDrawType = 0;
    CColorRes m_clrColor1;
    CColorRes m_clrColor2;

    bool operator==(const CGraphLineProp& other) const;
};

// A horizontal reference line.
struct KAVRA_EXPORT CBaseLineProp {
    // Keys (captions) of the rows: "Name", "Value", "LineType", "LineWidth", "Color".
    QString m_strKeys[5] = {QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("LineType"),
                            QStringLiteral("LineWidth"), QStringLiteral("Color")};
    QString m_strTitle;
    double m_dValue = 0.0;
    int m_nLineType = 0;
    int m_nLineWidth = 1;
    CColorRes m_clrColor;

    CBaseLineProp();
    bool operator==(const CBaseLineProp& other) const;
};

struct KAVRA_EXPORT CRemarkProp {
    QString m_strText;
    int m_nFlag = 0;
    bool operator==(const CRemarkProp& other) const = default;
};

// A filled area between lines; an empty name hides its row.
struct KAVRA_EXPORT CFillProp {
    QString m_strName;
    CColorRes m_clrColor;
    int m_bOn = 0;
    bool operator==(const CFillProp& other) const;
};

// The property record of one chart object kind (an indicator or graph): its name, its
// arguments, lines, base lines, fills and remarks.
class KAVRA_EXPORT CChartPropData {
public:
    CChartPropData() = default;
    CChartPropData(const CChartPropData&) = default;
    CChartPropData& operator=(const CChartPropData&) = default;
    bool operator==(const CChartPropData& other) const;

    // The kind's name (the key of CChartBoxData::GetPropData), e.g. "MA", "SysTrade".
    QString m_strName;
    // The analysis name the graph computes with (often the kind's name).
    QString m_strAnalName;
    // The file the record came from, with its extension.
    QString m_strFileName;
    // Appended to "XAxis" to name a preview's X axis.
    QString m_strXAxisKind;
    // Graph kind code (CGraphBase kinds: 0 line indicator, 1 price, 2 volume, 512 system trading).
    int m_nGraphKind = 0;
    // Bit k set: argument k is a real number.
    unsigned m_nRealMask = 0;
    int m_nArgCnt = 0;
    double m_dArgs[5] = {0, 0, 0, 0, 0};
    long m_lArgs[5] = {0, 0, 0, 0, 0};
    QString m_strArgCaptions[5];
    // Captions of the groups "Formula Basics", "Chart Property", "Fill Color", "Base Lines".
    QString m_strGroupCaptions[4];
    QStringList m_arrCpMethods;
    QString m_strCpMethod;
    QString m_strCpMethodCaption;
    QStringList m_arrCpData;
    QString m_strCpData;
    QString m_strCpDataCaption;
    QVector<CGraphLineProp> m_arrLines;
    QVector<CBaseLineProp> m_arrBaseLines;
    QVector<CFillProp> m_arrFills;
    QVector<CRemarkProp> m_arrRemarks;
    QString m_strUpperCaption;
    QString m_strLowerCaption;
    long m_lUpper = 0;
    long m_lLower = 0;

    // The record as a "CHARTDATA" element text, and read back from one (0 when refused).
    QString ToXml() const;
    int FromXml(const QString& text);
    int ReadXML(const CXmlNode& node);
};

// The table of kinds the chart knows: their default records, by upper-cased name.
class KAVRA_EXPORT CChartBoxData {
public:
    // The kind's default record (compared without regard to case); null for an unknown kind.
    static CChartPropData* GetPropData(const QString& kindName);
    // Reads a "CHARTDATA" element into the record (0 when refused).
    static int ProcessProp(const CXmlNode& node, CChartPropData& record);
    // The table by upper-cased name. Reading an unknown name through operator[] leaves a
    // null entry under it, as a map does.
    static std::map<QString, CChartPropData*>& m_mapAnalProp();
};

// A system-trading strategy: five Python texts (buy, sell, buy exit, sell exit, stop loss),
// five arguments, four stop-loss rules and a name. Its XML form is a strategy file's body.
class KAVRA_EXPORT CSysTradeProp {
public:
    CSysTradeProp() = default;
    CSysTradeProp(const CSysTradeProp&) = default;
    CSysTradeProp& operator=(const CSysTradeProp&) = default;
    bool operator==(const CSysTradeProp& other) const;

    QString m_strName;
    int m_bSystem = 0;
    QString m_strArgNames[5];
    int m_nArgValues[5] = {0, 0, 0, 0, 0};
    int m_nArgExtra[5][3] = {};
    // "Buy", "Sell", "BuyExit", "SellExit", "StopLoss".
    QString m_strTexts[5];
    int m_nStopUse[4] = {0, 0, 0, 0};
    double m_dStopAmount[4] = {0, 0, 0, 0};
    // 0 percent, 1 points.
    int m_nStopUnit[4] = {0, 0, 0, 0};
    int m_nStopInt[4] = {0, 0, 0, 0};
    int m_bCompiled = 0;

    // Reads the "SYSTRADE" element; 0 (record unchanged) for another or a null node.
    int ReadXML(const CXmlNode& node);
    // The body of a strategy file.
    QString ToXml() const;
    // Writes the body to the file (atomically); 0 when it could not be written.
    int WriteXML(const QString& path) const;
};

// The order settings with which a system-trading graph places orders.
class KAVRA_EXPORT CChartOrderInfo {
public:
    bool operator==(const CChartOrderInfo& other) const = default;

    QString m_strAccount;
    QString m_strPassword;
    int m_nVolume = 0;
    int m_nBuyPriceType = 0;
    int m_nSellPriceType = 0;
    int m_nPosition = 0;
    int m_nOrderTime = 0;
    int m_nApply = 0;
    QString m_strOrderType;

    // The account as shown: "123-45-67890" for an 11-digit account, else as it stands.
    QString GetAccountText() const;
};
