// The indicator definition reader: one value scale's settings of an indicator's ".ind" file.
#include "ChartPaint/BasicBlock.h"

#include "LogicFilePaths.h"
#include "MovingAverageNames.h"

#include "ChartDialogs/IndicaSettingsReader.h"

// Builds the whole record from one section of the file: general settings first, then the lines,
// the signal settings, the parameters and the base values. The number given with each key stands
// in when the file lacks that key.
tagLogicIndicaDB CBasicBlock::LoadFmIndicaObj(const QString& name, ENObjectYScaleType yScale) const
{
    const QString section = GetYScaleSectionName(yScale);
    const QString file = IndicatorSettingsFile(m_PathChtSys, m_PathChtUser, name);
    // An unknown scale, an unresolved path and an absent file all end the same way: one message
    // and a default record whose strName was not set to the requested name.
    if (section.isEmpty() || file.isEmpty() || !LogicFileExists(file)) {
        MessageDisplay(QStringLiteral("%1의 DB를 찾을수 없습니다!").arg(name), 0);
        return tagLogicIndicaDB();
    }
    const CIndicaSettingsReader read(file, section);
    tagLogicIndicaDB record;
    record.strName = name;
    std::array<int, 30>& s = record.nSettings;
    s[LIS_YSCALE_TYPE] = yScale;
    s[LIS_DECIMALS] = read.Int(QStringLiteral("FloatPoint"), -1);
    s[LIS_SHOW_TITLE] = read.Int(QStringLiteral("Title"), 1);
    s[LIS_TITLE_MODE] = read.Int(QStringLiteral("TitleObjDsp"), 0);
    if (IsAverageFamily(name)) {
        s[LIS_PERIOD_SIGNAL] = read.Int(QStringLiteral("N_MASignal"), 0);
        // The ratio is read for the price average alone; the other names of the family leave this
        // slot as the record was constructed.
        if (name == PriceAverageName())
            s[LIS_PRICE_RATIO] = read.Int(QStringLiteral("N_MARatio"), 0);
        s[LIS_REGION_BOX] = read.Int(QStringLiteral("MARegionBox"), -1);
    }

    // The array's size goes in as the upper bound because the loop indexes lines without a check
    // of its own. Keys count from 1 and the array from 0, so SUBDB_Name1 fills lines[0].
    record.nLineCount = read.Count(QStringLiteral("SUBDB_CNT"), 1, int(record.lines.size()));
    for (int i = 1; i <= record.nLineCount; ++i) {
        tagLogicIndicaLine& line = record.lines[i - 1];
        line.strName = read.Text("SUBDB_Name%1", i);
        line.crColor = COLORREF(read.Int("SUBDB_Color%1", i, 0));
        line.nStyle = read.Int("SUBDB_Style%1", i, 0);
        line.nWidth = read.Int("SUBDB_Weight%1", i, 1);
        line.nDrawType = read.Int("SUBDB_DrawType%1", i, 0);
        line.nSubValues[0] = read.Int("SUBDB_SubType%1", i, 1);
        line.nSubValues[1] = read.Int("SUBDB_SubType2%1", i, 16711680);
    }

    s[LIS_SIGNAL_STYLE] = read.Int(QStringLiteral("SIGNAL_Style"), 5);
    s[LIS_SIGNAL_WIDTH] = read.Int(QStringLiteral("SIGNAL_Weight"), 1);
    s[LIS_SIGNAL_PERIOD] = read.Int(QStringLiteral("SIGNAL_Period"), 5);
    s[LIS_SIGNAL_COLOR] = read.Int(QStringLiteral("SIGNAL_Color"), 0);
    s[LIS_SIGNAL_CALC] = read.Int(QStringLiteral("SIGNAL_MAType"), 2);
    s[LIS_SIGNAL_BUY_SELL] = read.Int(QStringLiteral("SIGNAL_BuySell"), 0);

    // Bounded by the params array for the same reason as the line count, but here zero entries are
    // allowed for.
    record.nParamCount = read.Count(QStringLiteral("VAR_CNT"), 0, int(record.params.size()));
    for (int i = 1; i <= record.nParamCount; ++i) {
        tagFuctionParam& param = record.params[i - 1];
        param.strName = read.Text("VAR_Name%1", i);
        param.nType = read.Int("VAR_Data%1", i, 0);
        param.dValue = read.Number("VAR_Value%1", i);
    }

    record.nBaseCount = read.ReadBases(record.bases);
    return record;
}
