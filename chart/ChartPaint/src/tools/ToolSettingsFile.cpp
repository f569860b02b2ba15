// Reads a kind's saved defaults from "ANALToolProperty.atp": the user's file when it has
// the kind's section, else the system's. Keys are read in a fixed order per group of
// kinds; a later key aimed at the same setting wins.
#include "ChartPaint/ToolSettings.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"


#include <algorithm>
#include <cfloat>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFontNameMax = 30;
constexpr int kSectionReadMax = 1000;

QString settingsPath(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('\\') + QLatin1String(ANAL_TOOL_SETTINGS_FILE);
}

bool fileExists(const QString& path)
{
    return ResolvedPathIsFile(path);
}

} // namespace

// A settings file as the tools read it: whether it is a file, and its reader, made when
// first asked for.
struct ANALToolSettingsFile {
    std::optional<bool> isFile;
    std::optional<CProfileFileReader> reader;
};

// The files read while a reading scope is open, by path. A file the platform writes drops
// the kept files it may change (dropped ones stay until the scope closes: a reading taken
// before the write is the one its holder read, as its own reader would be).
struct ANALToolKeptFiles {
    struct Kept {
        std::unique_ptr<ANALToolSettingsFile> file;
        QString resolved; // the real path the look-ups read (or would, had it been there)
    };
    std::map<QString, Kept> files;
    std::vector<std::unique_ptr<ANALToolSettingsFile>> dropped;

    ANALToolSettingsFile& file(const QString& path)
    {
        Kept& kept = files[path];
        if (!kept.file) {
            kept.file = std::make_unique<ANALToolSettingsFile>();
            kept.resolved = ResolvePath(path);
        }
        return *kept.file;
    }
    void drop(std::map<QString, Kept>::iterator at)
    {
        dropped.push_back(std::move(at->second.file));
        files.erase(at);
    }
    // The written file, by any spelling a case-blind look-up could take for it (a missing
    // file's look-up finds one made by another case of its name).
    void written(const QString& resolvedPath)
    {
        for (auto at = files.begin(); at != files.end();) {
            const auto next = std::next(at);
            if (at->second.resolved.compare(resolvedPath, Qt::CaseInsensitive) == 0)
                drop(at);
            at = next;
        }
    }
};

namespace {

// The open outermost scope's files on this thread (null when none is open).
thread_local ANALToolKeptFiles* t_keptFiles = nullptr;

// The path's file: the one kept by the open scope, else one of its own for this look-up.
class SettingsFileLookup {
public:
    explicit SettingsFileLookup(const QString& path) : m_path(path)
    {
        if (t_keptFiles) {
            m_file = &t_keptFiles->file(path);
        } else {
            m_file = &m_own;
        }
    }
    bool isFile()
    {
        if (!m_file->isFile)
            m_file->isFile = fileExists(m_path);
        return *m_file->isFile;
    }
    const CProfileFileReader& reader()
    {
        if (!m_file->reader)
            m_file->reader.emplace(m_path);
        return *m_file->reader;
    }

private:
    QString m_path;
    ANALToolSettingsFile m_own;
    ANALToolSettingsFile* m_file = nullptr;
};

// The section as one text, at most the first 1000 characters, as a section read gives it.
bool sectionHasText(const QString& section, const CProfileFileReader& file)
{
    const QString text = file.GetSection(section).join(QChar()).left(kSectionReadMax);
    return !text.isEmpty();
}

// What the defaults file holds for a line without a level.
constexpr char kNoRatioText[] = "N/A";

// One section of a file read once for all the keys a tool takes (up to about sixty). Of a
// file that is not there every key has its default, given without a look-up (nor a key made
// for it): a chart makes a base line tool for every block it makes.
class SectionReader {
public:
    SectionReader(QString section, const CProfileFileReader& file)
        : m_section(std::move(section)), m_file(file), m_none(!file.Found())
    {
    }

    int integer(const char* key, int defaultValue) const
    {
        return m_none ? defaultValue : m_file.GetInt(m_section, QLatin1String(key), defaultValue);
    }
    void integer(const char* key, int& slot, int defaultValue) const { slot = integer(key, defaultValue); }
    void current(const char* key, int& slot) const { slot = integer(key, slot); }
    void color(const char* key, COLORREF& slot, COLORREF defaultValue) const
    {
        slot = COLORREF(integer(key, int(defaultValue)));
    }
    void currentColor(const char* key, COLORREF& slot) const { color(key, slot, slot); }
    double number(const QString& key, const char* defaultText) const
    {
        return ParseANALNumber(text(key, QLatin1String(defaultText)));
    }
    double number(const char* key, const char* defaultText) const { return number(QLatin1String(key), defaultText); }
    // A line's level: the saved "N/A" of a line without one reads back as no level (the
    // empty value), not as a level at 0.
    double ratio(int line) const
    {
        const QString value =
            m_none ? QStringLiteral("0.0") : text(QString::asprintf("LineRatio_%d", line), QStringLiteral("0.0"));
        return value.trimmed().compare(QLatin1String(kNoRatioText), Qt::CaseInsensitive) == 0 ? DBL_MAX
                                                                                               : ParseANALNumber(value);
    }
    int lineInteger(const char* format, int line, int defaultValue) const
    {
        return m_none ? defaultValue : m_file.GetInt(m_section, QString::asprintf(format, line), defaultValue);
    }

    void font(tagANALFontInfo& font) const
    {
        font.strFontName = text(QStringLiteral("FontName"), QStringLiteral("굴림")).left(kFontNameMax);
        integer("FontSize", font.nFontSize, 9);
        integer("FontWeight", font.nFontWeight, 400);
        integer("FontItalic", font.nFontItalic, 0);
    }

    void line(tagANALElementProperty& element, int i, COLORREF color, int width) const
    {
        element.nShow = lineInteger("LineShow_%d", i, 1);
        element.crColor = COLORREF(lineInteger("LineColor_%d", i, int(color)));
        element.nStyle = lineInteger("LineStyle_%d", i, 0);
        element.nWidth = lineInteger("LineWeight_%d", i, width);
    }

    void snaps(int* snapTypes, int count) const
    {
        static const char* const keys[4] = {"StartYSnap", "EndYSnap", "ThirdYSnap", "FourthYSnap"};
        for (int i = 0; i < count; ++i)
            integer(keys[i], snapTypes[i], ANAL_SNAP_NONE);
    }

private:
    QString text(const QString& key, const QString& defaultValue) const
    {
        return m_none ? defaultValue : m_file.GetString(m_section, key, defaultValue);
    }

    QString m_section;
    const CProfileFileReader& m_file;
    const bool m_none;
};

void raiseToZero(int& slot)
{
    slot = std::max(slot, 0);
}

void loadOrder(CANALToolSettings& s, const SectionReader& in)
{
    in.font(s.m_textFont);
    in.color("TextColor", s.m_crTextColor, 0);
    in.current("LeftRatio", s.m_nLeftRatio);
    in.current("RightValue", s.m_nRightValue);
    in.current("OrderPos", s.m_nRightExtend);
    in.current("Event", s.m_nFullMoving);
    in.currentColor("BackColor", s.m_crBackColor);
    in.currentColor("BorderColor", s.m_crBorderColor);
    in.current("BorderShow", s.m_nBorderShow);
    in.current("FillBack", s.m_nFillRegion);
    in.current("Volume", s.m_nFullRegExtend);
}

void loadSignal(CANALToolSettings& s, const SectionReader& in)
{
    in.font(s.m_textFont);
    in.color("TextColor", s.m_crTextColor, 0);
    in.color("SignalColor", s.m_crBackColor, 255);
    in.integer("SignalType", s.m_nFillRegion, 0);
    in.integer("DateTime", s.m_nLeftRatio, 1);
    in.integer("ValueLine", s.m_nFillStyle, 0);
    in.integer("OrderPos", s.m_nRightValue, 0);
    in.integer("OrderType", s.m_nRightExtend, 0);
    s.m_nFullRegExtend = 0;
    in.snaps(s.m_nSnapType, 1);
}

// The colours and box of the information tools.
void loadInfoBox(CANALToolSettings& s, const SectionReader& in)
{
    in.font(s.m_textFont);
    in.color("TextColor", s.m_crTextColor, 0);
    in.color("BackColor", s.m_crBackColor, 11206655);
    in.color("BorderColor", s.m_crBorderColor, 0);
    in.current("BorderShow", s.m_nBorderShow);
    in.current("FillBack", s.m_nFillRegion);
}

void loadPositionInfo(CANALToolSettings& s, const SectionReader& in)
{
    loadInfoBox(s, in);
    in.current("DateTime", s.m_nLeftRatio);
    in.current("Compare", s.m_nRightValue);
    in.current("Ratio", s.m_nFullRegExtend);
    in.current("LastFix", s.m_nLeftExtend);
    in.current("Close", s.m_nFullMoving);
    in.current("Volume", s.m_nRightExtend);
    in.current("TextMemo", s.m_nTextMemo);
    in.current("FixPosLast", s.m_nPositionFix);
}

void loadRegionInfo(CANALToolSettings& s, const SectionReader& in)
{
    loadInfoBox(s, in);
    in.current("DiffPeriod", s.m_nLeftRatio);
    in.current("DiffValue", s.m_nRightValue);
    in.current("Max", s.m_nFullRegExtend);
    in.current("Min", s.m_nLeftExtend);
    in.current("Avg", s.m_nFullMoving);
    in.current("Volume", s.m_nRightExtend);
}

void loadPointsInfo(CANALToolSettings& s, const SectionReader& in)
{
    loadInfoBox(s, in);
    in.current("DateTime", s.m_nLeftRatio);
    in.current("Close", s.m_nRightValue);
    in.current("Compare", s.m_nFullRegExtend);
    in.current("Volume", s.m_nLeftExtend);
    in.color("LineColor", s.m_elements[0].crColor, 0);
    in.integer("LineStyle", s.m_elements[0].nStyle, 0);
    in.integer("LineWeight", s.m_elements[0].nWidth, 1);
}

void loadTextOrSymbol(CANALToolSettings& s, const SectionReader& in, bool text)
{
    in.font(s.m_textFont);
    in.color("TextColor", s.m_crTextColor, 0);
    in.color("BackColor", s.m_crBackColor, 16777215);
    in.color("BorderColor", s.m_crBorderColor, 0);
    in.integer("BorderShow", s.m_nBorderShow, 0);
    in.integer("FillBack", s.m_nFillRegion, 0);
    if (text)
        in.integer("TextMemo", s.m_nTextMemo, 0);
    in.snaps(s.m_nSnapType, 1);
}

void loadArrow(CANALToolSettings& s, const SectionReader& in)
{
    in.color("TextColor", s.m_crTextColor, 255);
    in.current("LeftRatio", s.m_nLeftRatio);
}

void loadFreeLine(CANALToolSettings& s, const SectionReader& in)
{
    in.color("LineColor", s.m_elements[0].crColor, ANAL_TOOL_DEFAULT_COLOR);
    in.integer("LineStyle", s.m_elements[0].nStyle, 0);
    in.integer("LineWeight", s.m_elements[0].nWidth, 2);
}

void loadTurningTool(CANALToolSettings& s, const SectionReader& in, int kind)
{
    const char* swingDefault = kind == ANAL_TOOL_AUTO_TREND ? "5.0" : "0.05";
    s.m_dValueInterval = in.number("SwingRatio", swingDefault);
    if (kind == ANAL_TOOL_AUTO_TREND) {
        static const COLORREF colors[3] = {ANAL_TOOL_DEFAULT_COLOR, 255, 16711680};
        s.m_nElementCount = 3;
        for (int i = 0; i < 3; ++i)
            in.line(s.m_elements[i], i, colors[i], 2);
        in.current("LeftExt", s.m_nLeftExtend);
        // Whether the trend lines run on beyond their second point.
        in.current("RightExt", s.m_nRightExtend);
        in.current("FullExt", s.m_nFullRegExtend);
        in.current("LeftRatio", s.m_nLeftRatio);
        in.current("RightValue", s.m_nRightValue);
        return;
    }
    if (kind == ANAL_TOOL_TURN_LINE) {
        in.current("LeftRatio", s.m_nLeftRatio);
        in.current("RightValue", s.m_nRightValue);
        in.line(s.m_elements[0], 0, ANAL_TOOL_DEFAULT_COLOR, 2);
        return;
    }
    s.m_nElementCount = 6;
    for (int i = 0; i < 6; ++i)
        in.line(s.m_elements[i], i, ANAL_TOOL_DEFAULT_COLOR, 2);
    in.current("LeftRatio", s.m_nLeftRatio);
    in.current("RightValue", s.m_nRightValue);
}

// The one-point line tools (5, 6, 7, 9, 11, 24, 46, 47, 50, 64, 70).
void loadOnePointLine(CANALToolSettings& s, const SectionReader& in, int kind)
{
    in.integer("LineWeight", s.m_elements[0].nWidth, 2);
    in.color("LineColor", s.m_elements[0].crColor, ANAL_TOOL_DEFAULT_COLOR);
    in.integer("LineStyle", s.m_elements[0].nStyle, 0);
    in.current("LineAngle", s.m_nDrawAngleType);
    in.current("FullExt", s.m_nFullRegExtend);
    in.current("LeftRatio", s.m_nLeftRatio);
    in.current("RightValue", s.m_nRightValue);
    if (kind == ANAL_TOOL_HORZ_LINE) {
        in.font(s.m_textFont);
        in.integer("OrderType", s.m_nIndexInterval, 0);
        in.integer("OrderPos", s.m_nDrawAngleType, 0);
        in.integer("OrderEvent", s.m_nFullMoving, 0);
        s.m_dValueInterval = 0.0;
    }
    in.snaps(s.m_nSnapType, 1);
}

void loadMeasuring(CANALToolSettings& s, const SectionReader& in, int kind, int baseMarket)
{
    in.color("LineColor", s.m_elements[0].crColor, ANAL_TOOL_DEFAULT_COLOR);
    in.integer("LineStyle", s.m_elements[0].nStyle, 0);
    in.integer("LineWeight", s.m_elements[0].nWidth, 2);
    in.integer("LeftRatio", s.m_nLeftRatio, 1);
    in.integer("RightValue", s.m_nRightValue, 1);
    if (kind == ANAL_TOOL_PRICE_CHANGE) {
        in.current("LeftExt", s.m_nLeftExtend);
        in.current("RightExt", s.m_nRightExtend);
        if (baseMarket != ANAL_MARKET_WITHOUT_EXTENSIONS)
            in.current("FullExt", s.m_nFullRegExtend);
    }
    in.font(s.m_textFont);
    in.snaps(s.m_nSnapType, 2);
}

void loadIntervals(CANALToolSettings& s, const SectionReader& in)
{
    in.integer("IndexInterval", s.m_nIndexInterval, 0);
    s.m_dValueInterval = in.number("ValueInterval", "0.0");
}

// Every other kind: the line table, the option slots, a kind's tail and four snaps.
void loadLineTable(CANALToolSettings& s, const SectionReader& in, int kind)
{
    const int lineCount = in.integer("LineCount", -1);
    const bool countGiven = lineCount >= 0;
    bool readRatios = countGiven;
    if (kind == ANAL_TOOL_CANDLE_DRAW) {
        s.m_nElementCount = std::max(lineCount, 2);
        readRatios = true;
    } else if (countGiven) {
        s.m_nElementCount = lineCount;
    }
    // The file is the user's to edit: a tool has ten line entries however many it asks for.
    s.m_nElementCount = std::clamp(s.m_nElementCount, 0, ANAL_LINE_COUNT_MAX);
    for (int i = 0; i < s.m_nElementCount; ++i) {
        tagANALElementProperty& element = s.m_elements[i];
        element.nShow = in.lineInteger("LineShow_%d", i, 1);
        if (readRatios)
            element.dRatio = in.ratio(i);
        element.crColor = COLORREF(in.lineInteger("LineColor_%d", i, int(ANAL_TOOL_DEFAULT_COLOR)));
        element.nStyle = in.lineInteger("LineStyle_%d", i, 0);
        const bool thinTarget = kind == ANAL_TOOL_FIBO_TARGET && !countGiven && i > 0;
        element.nWidth = in.lineInteger("LineWeight_%d", i, thinTarget ? 1 : 2);
    }
    in.current("FillRegion", s.m_nFillRegion);
    in.current("FillStyle", s.m_nFillStyle);
    in.current("LeftExt", s.m_nLeftExtend);
    in.current("RightExt", s.m_nRightExtend);
    in.current("FullExt", s.m_nFullRegExtend);
    in.current("LeftRatio", s.m_nLeftRatio);
    in.current("RightValue", s.m_nRightValue);

    if (kind == ANAL_TOOL_TREND_LINE) {
        raiseToZero(s.m_nFullRegExtend);
        raiseToZero(s.m_nLeftRatio);
        raiseToZero(s.m_nRightValue);
        in.font(s.m_textFont);
        in.integer("OrderType", s.m_nIndexInterval, 0);
        in.integer("OrderPos", s.m_nDrawAngleType, 0);
        in.integer("OrderEvent", s.m_nFullMoving, 0);
        s.m_dValueInterval = 0.0;
        loadIntervals(s, in);
    } else if (kind == ANAL_TOOL_CANDLE_DRAW) {
        raiseToZero(s.m_nFillRegion);
        loadIntervals(s, in);
    } else if (kind != ANAL_TOOL_DOUBLE_TREND && kind != ANAL_TOOL_DOUBLE_BAND) {
        loadIntervals(s, in);
    }
    in.snaps(s.m_nSnapType, 4);
}

void loadKind(CANALToolSettings& s, const SectionReader& in, int kind, int baseMarket)
{
    switch (kind) {
    case ANAL_TOOL_ORDER_LINE: loadOrder(s, in); return;
    case ANAL_TOOL_SIGNAL: loadSignal(s, in); return;
    case ANAL_TOOL_POSITION_INFO: loadPositionInfo(s, in); return;
    case ANAL_TOOL_REGION_INFO: loadRegionInfo(s, in); return;
    case ANAL_TOOL_POINTS_INFO: loadPointsInfo(s, in); return;
    case ANAL_TOOL_TEXT: loadTextOrSymbol(s, in, true); return;
    case ANAL_TOOL_SYMBOL: loadTextOrSymbol(s, in, false); return;
    case ANAL_TOOL_FREE_LINE: loadFreeLine(s, in); return;
    case ANAL_TOOL_AUTO_TREND:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN: loadTurningTool(s, in, kind); return;
    case 17:
    case 18:
    case ANAL_TOOL_PRICE_CHANGE: loadMeasuring(s, in, kind, baseMarket); return;
    default: break;
    }
    if (kind >= ANAL_TOOL_ARROW_UP && kind <= ANAL_TOOL_ARROW_RIGHT)
        loadArrow(s, in);
    else if (GetANALPointClass(kind) == ANAL_NPOINT_ONE)
        loadOnePointLine(s, in, kind);
    else
        loadLineTable(s, in, kind);
}

} // namespace

void CANALToolSettings::LoadANALTool(ENANALToolType kind, const ANALToolEnvironment& environment)
{
    // The commands 0-3 carry no settings.
    if (kind < ANAL_TOOL_TREND_LINE || kind > ANAL_TOOL_LAST)
        return;
    const QString section = GetANALToolSection(kind);
    SettingsFileLookup user(settingsPath(environment.userFolder));
    if (user.isFile() && sectionHasText(section, user.reader())) {
        loadKind(*this, SectionReader(section, user.reader()), kind, environment.baseMarket);
        return;
    }
    SettingsFileLookup system(settingsPath(environment.systemFolder));
    loadKind(*this, SectionReader(section, system.reader()), kind, environment.baseMarket);
}

const CProfileFileReader* KeptSettingsReader(const QString& path)
{
    if (!t_keptFiles)
        return nullptr;
    return &SettingsFileLookup(path).reader();
}

bool KeptFileIsFile(const QString& path)
{
    return SettingsFileLookup(path).isFile();
}

void ForgetKeptSettingsFile(const QString& path)
{
    if (!t_keptFiles)
        return;
    const auto at = t_keptFiles->files.find(path);
    if (at != t_keptFiles->files.end())
        t_keptFiles->drop(at);
}

static void KeptFileWritten(const QString& resolvedPath)
{
    if (t_keptFiles)
        t_keptFiles->written(resolvedPath);
}

ANALToolSettingsReading::ANALToolSettingsReading()
{
    if (!t_keptFiles) {
        SetFileWrittenObserver(&KeptFileWritten);
        m_kept = std::make_unique<ANALToolKeptFiles>();
        t_keptFiles = m_kept.get();
    }
}

ANALToolSettingsReading::~ANALToolSettingsReading()
{
    if (m_kept)
        t_keptFiles = nullptr;
}

double ParseANALNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    size_t begin = bytes.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return 0.0;
    // from_chars takes no plus sign and no words such as "inf": only a plain decimal
    // number is taken, as the settings file writes them.
    if (bytes[begin] == '+')
        ++begin;
    size_t end = begin;
    while (end < bytes.size() && std::string_view("0123456789.eE+-").find(bytes[end]) != std::string_view::npos)
        ++end;
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(bytes.data() + begin, bytes.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the double range: a negative exponent means a tiny number, else the sign
        // decides.
        const std::string_view number(bytes.data() + begin, size_t(ptr - (bytes.data() + begin)));
        const size_t exponent = number.find_first_of("eE");
        if (exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-')
            return 0.0;
        return number.front() == '-' ? -DBL_MAX : DBL_MAX;
    }
    if (error != std::errc())
        return 0.0;
    return value;
}
