// A drawing-tool settings file ("ANALToolProperty.atp") of any bytes, as a user may edit
// it: a tool kind (one an input) loads into settings within their bounds (no more lines than the ten a
// tool has, a candle drawing at least two), and loads the same a second time; a trend line's
// and a horizontal line's defaults kept as their dialogs keep them, read and kept again, are
// the same bytes. Seeds: the tests' files in code page 949 (made with iconv) and UTF-16LE,
// one asking for fifty lines.
#include "FuzzSupport.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolRecordRead.h"
#include "ChartPaint/ToolSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

bool SameSettings(const CANALToolSettings& a, const CANALToolSettings& b)
{
    for (int i = 0; i < ANAL_LINE_COUNT_MAX; ++i) {
        const tagANALElementProperty& x = a.m_elements[i];
        const tagANALElementProperty& y = b.m_elements[i];
        if (x.nShow != y.nShow || std::memcmp(&x.dRatio, &y.dRatio, sizeof(double)) != 0 || x.crColor != y.crColor
            || x.nStyle != y.nStyle || x.nWidth != y.nWidth)
            return false;
    }
    return a.m_nElementCount == b.m_nElementCount && a.m_nLeftExtend == b.m_nLeftExtend
           && a.m_nRightExtend == b.m_nRightExtend && a.m_nFullRegExtend == b.m_nFullRegExtend
           && a.m_nFillRegion == b.m_nFillRegion && a.m_nFillStyle == b.m_nFillStyle
           && a.m_nLeftRatio == b.m_nLeftRatio && a.m_nRightValue == b.m_nRightValue
           && a.m_nFullMoving == b.m_nFullMoving && a.m_nDrawAngleType == b.m_nDrawAngleType
           && a.m_nIndexInterval == b.m_nIndexInterval
           && std::memcmp(&a.m_dValueInterval, &b.m_dValueInterval, sizeof(double)) == 0
           && a.m_crTextColor == b.m_crTextColor && a.m_crBackColor == b.m_crBackColor
           && a.m_crBorderColor == b.m_crBorderColor && a.m_nBorderShow == b.m_nBorderShow
           && a.m_textFont.strFontName == b.m_textFont.strFontName && a.m_textFont.nFontSize == b.m_textFont.nFontSize
           && a.m_textFont.nFontWeight == b.m_textFont.nFontWeight && a.m_textFont.nFontItalic == b.m_textFont.nFontItalic
           && a.m_nTextMemo == b.m_nTextMemo && a.m_nPositionFix == b.m_nPositionFix
           && std::memcmp(a.m_nSnapType, b.m_nSnapType, sizeof(a.m_nSnapType)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString user = folder.filePath(QStringLiteral("user"));
    QDir().mkpath(user);
    {
        QFile file(user + QLatin1Char('/') + QLatin1String(ANAL_TOOL_SETTINGS_FILE));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    ANALToolEnvironment environment;
    environment.userFolder = user;
    environment.systemFolder = folder.filePath(QStringLiteral("system")); // never made
    environment.baseMarket = size % 2 ? ANAL_MARKET_WITHOUT_EXTENSIONS : 0;

    // One tool kind an input (the bytes' sum picks it): each kind reads its own keys.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const int kind = ANAL_TOOL_LOAD + int(sum % unsigned(ANAL_TOOL_LAST - ANAL_TOOL_LOAD + 1));
    {
        CANALToolSettings first;
        first.InitANALTool(ENANALToolType(kind), environment);
        CANALToolSettings second = first;
        first.LoadANALTool(ENANALToolType(kind), environment);
        FUZZ_CHECK(first.m_nElementCount >= 0 && first.m_nElementCount <= ANAL_LINE_COUNT_MAX);
        if (kind == ANAL_TOOL_CANDLE_DRAW)
            FUZZ_CHECK(first.m_nElementCount >= 2);
        FUZZ_CHECK(first.m_textFont.strFontName.size() <= 30);
        second.LoadANALTool(ENANALToolType(kind), environment);
        FUZZ_CHECK(SameSettings(first, second));
    }
    // The defaults of a trend line and a horizontal line read back from tools into the tool
    // dialogs' records and kept as the dialogs keep them; read from that file and kept again,
    // the same bytes.
    const auto kept = [&](const ANALToolEnvironment& from, const QString& to) {
        QFile::remove(to);
        CANALDraw trend(nullptr, nullptr, ANAL_TOOL_TREND_LINE, 1);
        trend.CANALToolSettings::InitANALTool(ANAL_TOOL_TREND_LINE, from);
        trend.CANALToolSettings::LoadANALTool(ANAL_TOOL_TREND_LINE, from);
        const tagANALNPointInfo trendRecord = ReadANALNPointInfo(trend);
        CANALDraw level(nullptr, nullptr, ANAL_TOOL_HORZ_LINE, 1);
        level.CANALToolSettings::InitANALTool(ANAL_TOOL_HORZ_LINE, from);
        level.CANALToolSettings::LoadANALTool(ANAL_TOOL_HORZ_LINE, from);
        const tagANALOnePointInfo levelRecord = ReadANALOnePointInfo(level);
        FUZZ_CHECK(CBlockChain::SetANALToolInfo_N(to, &trendRecord) && CBlockChain::SetANALToolInfo_One(to, &levelRecord));
        QFile file(to);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString keptFolder = folder.filePath(QStringLiteral("kept"));
    QDir().mkpath(keptFolder);
    const QString keptFile = keptFolder + QLatin1Char('/') + QLatin1String(ANAL_TOOL_SETTINGS_FILE);
    const QByteArray first = kept(environment, keptFile);
    ANALToolEnvironment fromKept = environment;
    fromKept.userFolder = keptFolder;
    FUZZ_CHECK(kept(fromKept, folder.filePath(QStringLiteral("again.atp"))) == first);
    return 0;
}
