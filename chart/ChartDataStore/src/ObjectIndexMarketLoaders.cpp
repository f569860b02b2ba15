// The settings of the objects a block makes by name for market data, news and comparison
// analyses: the same INI sections the settings dialog's objects page reads and the chart
// area's dialogs save as the user's copies.
#include "ChartDataStore/MarketItemSection.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ItemFileNames.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kItemExtension = QStringLiteral(".ind");

bool IsItemFile(const QString& windowsPath)
{
    return QFileInfo(ResolvePath(windowsPath)).isFile();
}

// The first of the paths that is a file; empty when none is.
QString FirstFile(std::initializer_list<QString> candidates)
{
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && IsItemFile(candidate))
            return candidate;
    return {};
}

// A market or news item's file in the Market folder: the user's "New_" copy, else the
// system's file, as the pane's admission check finds it.
QString MarketItemPath(const QString& sys, const QString& user, const QString& name)
{
    if (!IsLogicFileName(name))
        return {};
    const QString file = name + kItemExtension;
    return FirstFile({user.isEmpty() ? QString() : GetPath_Logic_Market(user) + QStringLiteral("New_") + file,
                      sys.isEmpty() ? QString() : GetPath_Logic_Market(sys) + file});
}

void SetLine(CObjectElement& element, const MarketItemLine& line)
{
    element.SetLineColor(line.crColor);
    element.SetLineStyle(line.nStyle);
    element.SetLineWeight(line.nWeight);
    element.SetElmIndicaType(line.nDrawType);
    element.SetSubInfo1(line.nSubType);
    element.SetSubInfo2(line.nSubType2);
    element.SetSubInfo3(line.nSubType3);
    element.SetSubInfo4(line.nSubType4);
    element.SetSubInfo5(line.nSubType5);
}

// The object-wide display keys, each only when the section has it.
void SetDisplay(CObjectIndex& object, const CMarketItemSection& read)
{
    if (read.Has(QStringLiteral("FloatPoint")))
        object.SetObjFloatPoint(read.Int(QStringLiteral("FloatPoint"), -1));
    if (read.Has(QStringLiteral("Title")))
        object.SetShowTitleName(read.Int(QStringLiteral("Title"), 1));
    if (read.Has(QStringLiteral("TitleObjDsp")))
        object.SetTitleObjDspType(read.Int(QStringLiteral("TitleObjDsp"), 0));
}

void SetBases(CObjectIndex& object, const CMarketItemSection& read)
{
    const QList<MarketItemBase> bases = read.Bases();
    if (bases.isEmpty())
        return;
    const int count = std::min<int>(int(bases.size()), LOGIC_BASE_ROOM);
    object.SetLogicBaseCount(count);
    for (int i = 0; i < count; ++i) {
        const MarketItemBase& b = bases.at(i);
        object.SetLogicBaseParam(i, tagBaseParam{b.nType, b.dValue, b.nCalc, b.crColor, b.nStyle, b.nWeight});
    }
}

} // namespace

int CObjectIndex::LoadObjLogicMarket(int load)
{
    const QString path = MarketItemPath(m_PathChtSys, m_PathChtUser, m_ObjLogicName);
    const QString section = GetYScaleSectionName(m_ObjYScaleType);
    if (path.isEmpty() || section.isEmpty())
        return 0;
    const CMarketItemSection read(path, section);
    const int lines = read.Count(QStringLiteral("SUBDB_CNT"), kMarketLineRoom);
    if (lines < 1)
        return 0;
    if (!load)
        return 1;
    // A series that carries its volume keeps it beside the close.
    if (read.Has(QStringLiteral("Calc")))
        SetCalcObjI_Info(read.Int(QStringLiteral("Calc"), 0));
    const ENPacketStructType structure = GetCalcObjI_Info() == 1 ? PST_DATETIME_CLOSE_VOLUME : PST_DATETIME_CLOSE;
    DeleteObjectIndex();
    for (int n = 1; n <= lines; ++n) {
        MarketItemLine line = read.Line(n, 255);
        read.LineOptions(n, line);
        SetLine(*AddObjElement(read.Text("SUBDB_Name%d", n, CMarketItemSection::kCompText), structure), line);
    }
    SetDisplay(*this, read);
    SetBases(*this, read);
    return 1;
}

int CObjectIndex::LoadObjLogicNews(int load)
{
    const QString path = MarketItemPath(m_PathChtSys, m_PathChtUser, m_ObjLogicName);
    const QString section = GetYScaleSectionName(YSCALE_NEWS_NOTICE);
    if (path.isEmpty() || section.isEmpty())
        return 0;
    const CMarketItemSection read(path, section);
    if (!read.Has(QStringLiteral("SUBDB_Color1")) && !read.Has(QStringLiteral("DrawType")))
        return 0;
    if (!load)
        return 1;
    DeleteObjectIndex();
    CObjectElement* element = AddObjElement(QString(), PST_CLOSE);
    element->SetLineColor(COLORREF(read.Int(QStringLiteral("SUBDB_Color1"), 255)));
    // The draw type is the element's drawing kind, and its sub-info 1 where the news dialog
    // reads and writes it.
    element->SetElmIndicaType(read.Int(QStringLiteral("DrawType"), 0));
    element->SetSubInfo1(read.Int(QStringLiteral("DrawType"), 0));
    // The news dialog's switches, where its record keeps them on the object.
    SetShowTitleName(read.Int(QStringLiteral("Title"), 1));
    SetIchimokuFiilBand(read.Int(QStringLiteral("CountSize"), 0));
    SetN_MAPeriodSignal(read.Int(QStringLiteral("FillColor"), 0));
    return 1;
}

int CObjectIndex::LoadCompANALObjProperty(int load)
{
    const QString section = GetYScaleSectionName(m_ObjYScaleType);
    const QString suffix = GetCompFileSuffix(m_ObjYScaleType);
    if (section.isEmpty() || suffix.isEmpty())
        return 0;
    const bool named = IsLogicFileName(m_ObjLogicName) && !m_PathChtUser.isEmpty();
    const QString copy = named ? GetPath_Logic_Indica(m_PathChtUser) + QStringLiteral("New_") + m_ObjLogicName + kItemExtension
                               : QString();
    const QString shipped = m_PathChtSys.isEmpty()
                                ? QString()
                                : GetPath_Logic_Indica(m_PathChtSys) + QStringLiteral("comp") + suffix + kItemExtension;
    const QString path = FirstFile({copy, shipped});
    if (path.isEmpty())
        return 0;
    if (!load)
        return 1;
    const CMarketItemSection read(path, section);
    for (int n = 1; n <= GetObjElementCount(); ++n) {
        if (!read.Has(CMarketItemSection::Key("SUBDB_Color%d", n)))
            continue;
        MarketItemLine line = read.Line(n, 0);
        read.LineOptions(n, line);
        SetLine(*GetObjElement(n - 1), line);
    }
    SetDisplay(*this, read);
    const QList<MarketItemVar> vars = read.Vars();
    if (!vars.isEmpty()) {
        const int count = std::min<int>(int(vars.size()), LOGIC_PARAM_ROOM);
        SetLogicVarCount(count);
        for (int i = 0; i < count; ++i) {
            tagFuctionParam param = GetLogicFuncParam(i);
            param.strName = vars.at(i).strName;
            param.nType = vars.at(i).nData;
            param.dValue = vars.at(i).dValue;
            SetLogicFuncParam(i, param);
        }
    } else if (read.Has(CMarketItemSection::Key("VAR_Value%d", 1))) {
        // The user's copy of a statistic keeps its period alone.
        tagFuctionParam param = GetLogicFuncParam(0);
        param.dValue = read.Number("VAR_Value%d", 1, CMarketItemSection::kCompText);
        if (GetLogicVarCount() < 1)
            SetLogicVarCount(1);
        SetLogicFuncParam(0, param);
    }
    SetBases(*this, read);
    return 1;
}
