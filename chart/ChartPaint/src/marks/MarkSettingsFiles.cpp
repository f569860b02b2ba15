#include "ChartPaint/MarkSettingsFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/ToolSettings.h"
#include "platform/Profile.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include <optional>

namespace {

// The settings files read strings into buffers of 30 characters.
constexpr int kSettingTextMax = 29;

// The file is read once for all the keys (a pane reads these settings whenever it asks for
// its marks; a read a key resolved the path and read the file again), and once for all the
// reads while a reading scope is open (the chart's record is taken several times in one
// save or check, each taking reading both files).
class ProfileSection {
public:
    ProfileSection(QString section, const QString& path) : m_section(std::move(section))
    {
        if (!path.isEmpty())
            m_file.emplace(path);
    }

    // Without a file every key has its default.
    int Int(const QString& key, int defaultValue) const
    {
        if (!m_file)
            return defaultValue;
        return (*m_file)->GetInt(m_section, key, defaultValue);
    }
    int Int(const char* key, int defaultValue) const { return Int(QLatin1String(key), defaultValue); }
    int Int(const char* format, int i, int defaultValue) const { return Int(QString::asprintf(format, i), defaultValue); }
    COLORREF Colour(const char* key, COLORREF defaultValue) const { return COLORREF(Int(key, int(defaultValue))); }
    COLORREF Colour(const char* format, int i, COLORREF defaultValue) const
    {
        return COLORREF(Int(format, i, int(defaultValue)));
    }
    QString Text(const QString& key, const QString& defaultValue, int maxLength) const
    {
        if (!m_file)
            return defaultValue.left(maxLength);
        return (*m_file)->GetString(m_section, key, defaultValue).left(maxLength);
    }
    bool Has(const char* key) const
    {
        return !Text(QLatin1String(key), QString(), kSettingTextMax).isEmpty();
    }

private:
    QString m_section;
    std::optional<SettingsFileReading> m_file;
};

} // namespace

QString SwingPointSettingsFile(const QString& localFolder)
{
    return localFolder + QStringLiteral("SwingPoints.inf");
}

QString IssueSettingsFile(const QString& localFolder)
{
    return localFolder + QStringLiteral("IssueInfos.inf");
}

tagSwingPointInfo ReadSwingPointSettings(const QString& path)
{
    const ProfileSection in(QStringLiteral("SWINGPOINT"), path);
    tagSwingPointInfo info;
    info.SwingValue = ParseANALNumber(in.Text(QStringLiteral("SwingValue"), QStringLiteral("5"), kSettingTextMax));
    // The settings writer stores the calculation type as "CalcType"; files of the older
    // reader's spelling carry "bCalcType".
    info.CalcType = in.Has("CalcType") ? in.Int("CalcType", 0) : in.Int("bCalcType", 0);
    info.SwingTitle = in.Int("SwingTitle", 1);
    info.SwingColor1 = in.Colour("SwingColor1", 255);
    info.SwingColor2 = in.Colour("SwingColor2", 16711680);
    info.SwingDraw1 = in.Int("SwingDraw1", 7);
    info.SwingDraw2 = in.Int("SwingDraw2", 3);
    info.AutoTrend = in.Int("AutoTrend", 0);
    info.Value = in.Int("Value", 0);
    info.Ratio = in.Int("Ratio", 0);
    info.LineColor1 = in.Colour("LineColor1", 42495);
    info.LineColor2 = in.Colour("LineColor2", 9145088);
    info.LineStyle1 = in.Int("LineStyle1", 0);
    info.LineStyle2 = in.Int("LineStyle2", 0);
    info.SwingPeriod = in.Int("SwingPeriod", 1);
    info.UserPeriod = in.Int("UserPeriod", 5);
    info.Trend = in.Int("Trend", 0);
    info.HighLow = in.Int("HighLow", 1);
    return info;
}

tagIssueInfo ReadIssueSettings(const QString& path)
{
    static const COLORREF backColours[ISSUE_KIND_COUNT] = {10652958, 15492763, 32255};
    const ProfileSection in(QStringLiteral("ISSUEINFO"), path);
    tagIssueInfo info;
    info.Title = in.Int("Title", 0);
    info.DateTime = in.Int("DateTime", 0);
    info.MaxMin = in.Int("MaxMin", 1);
    info.StringSize = in.Int("StringSize", 10);
    info.FontName = in.Text(QStringLiteral("FontName"), QStringLiteral("굴림"), kSettingTextMax);
    info.FontSize = in.Int("FontSize", 9);
    info.FontWeight = in.Int("FontWeight", 400);
    info.FontItalic = in.Int("FontItalic", 0);
    for (int i = 0; i < ISSUE_KIND_COUNT; ++i) {
        info.Show[i] = in.Int("Show%d", i, 1);
        info.BACK_Color[i] = in.Colour("BACK_Color%d", i, backColours[i]);
        info.TEXT_Color[i] = in.Colour("TEXT_Color%d", i, 16777215);
        info.Fill[i] = in.Int("Fill%d", i, 1);
        info.DrawYPos[i] = in.Int("DrawYPos%d", i, i);
    }
    return info;
}
