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
        m_none = !m_file || !(*m_file)->Found();
    }

    // Without a file (none named, or none there) every key has its default, given without a
    // look-up.
    int Int(const QString& key, int defaultValue) const
    {
        if (m_none)
            return defaultValue;
        return (*m_file)->GetInt(m_section, key, defaultValue);
    }
    COLORREF Colour(const QString& key, COLORREF defaultValue) const { return COLORREF(Int(key, int(defaultValue))); }
    QString Text(const QString& key, const QString& defaultValue, int maxLength) const
    {
        if (m_none)
            return defaultValue.left(maxLength);
        return (*m_file)->GetString(m_section, key, defaultValue).left(maxLength);
    }
    bool Has(const QString& key) const { return !Text(key, QString(), kSettingTextMax).isEmpty(); }

private:
    QString m_section;
    std::optional<SettingsFileReading> m_file;
    bool m_none = true;
};

// The keys of the issue kinds' settings, "Show0" to "Show2" and so on, made once: making
// each key for each reading was most of a reading from a kept file.
struct IssueKindKeys {
    QString show[ISSUE_KIND_COUNT], backColour[ISSUE_KIND_COUNT], textColour[ISSUE_KIND_COUNT],
        fill[ISSUE_KIND_COUNT], drawYPos[ISSUE_KIND_COUNT];
};

const IssueKindKeys& issueKindKeys()
{
    static const IssueKindKeys keys = [] {
        IssueKindKeys k;
        for (int i = 0; i < ISSUE_KIND_COUNT; ++i) {
            k.show[i] = QStringLiteral("Show%1").arg(i);
            k.backColour[i] = QStringLiteral("BACK_Color%1").arg(i);
            k.textColour[i] = QStringLiteral("TEXT_Color%1").arg(i);
            k.fill[i] = QStringLiteral("Fill%1").arg(i);
            k.drawYPos[i] = QStringLiteral("DrawYPos%1").arg(i);
        }
        return k;
    }();
    return keys;
}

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
    info.CalcType = in.Has(QStringLiteral("CalcType")) ? in.Int(QStringLiteral("CalcType"), 0)
                                                       : in.Int(QStringLiteral("bCalcType"), 0);
    info.SwingTitle = in.Int(QStringLiteral("SwingTitle"), 1);
    info.SwingColor1 = in.Colour(QStringLiteral("SwingColor1"), 255);
    info.SwingColor2 = in.Colour(QStringLiteral("SwingColor2"), 16711680);
    info.SwingDraw1 = in.Int(QStringLiteral("SwingDraw1"), 7);
    info.SwingDraw2 = in.Int(QStringLiteral("SwingDraw2"), 3);
    info.AutoTrend = in.Int(QStringLiteral("AutoTrend"), 0);
    info.Value = in.Int(QStringLiteral("Value"), 0);
    info.Ratio = in.Int(QStringLiteral("Ratio"), 0);
    info.LineColor1 = in.Colour(QStringLiteral("LineColor1"), 42495);
    info.LineColor2 = in.Colour(QStringLiteral("LineColor2"), 9145088);
    info.LineStyle1 = in.Int(QStringLiteral("LineStyle1"), 0);
    info.LineStyle2 = in.Int(QStringLiteral("LineStyle2"), 0);
    info.SwingPeriod = in.Int(QStringLiteral("SwingPeriod"), 1);
    info.UserPeriod = in.Int(QStringLiteral("UserPeriod"), 5);
    info.Trend = in.Int(QStringLiteral("Trend"), 0);
    info.HighLow = in.Int(QStringLiteral("HighLow"), 1);
    return info;
}

tagIssueInfo ReadIssueSettings(const QString& path)
{
    static const COLORREF backColours[ISSUE_KIND_COUNT] = {10652958, 15492763, 32255};
    const ProfileSection in(QStringLiteral("ISSUEINFO"), path);
    tagIssueInfo info;
    info.Title = in.Int(QStringLiteral("Title"), 0);
    info.DateTime = in.Int(QStringLiteral("DateTime"), 0);
    info.MaxMin = in.Int(QStringLiteral("MaxMin"), 1);
    info.StringSize = in.Int(QStringLiteral("StringSize"), 10);
    info.FontName = in.Text(QStringLiteral("FontName"), QStringLiteral("굴림"), kSettingTextMax);
    info.FontSize = in.Int(QStringLiteral("FontSize"), 9);
    info.FontWeight = in.Int(QStringLiteral("FontWeight"), 400);
    info.FontItalic = in.Int(QStringLiteral("FontItalic"), 0);
    const IssueKindKeys& keys = issueKindKeys();
    for (int i = 0; i < ISSUE_KIND_COUNT; ++i) {
        info.Show[i] = in.Int(keys.show[i], 1);
        info.BACK_Color[i] = in.Colour(keys.backColour[i], backColours[i]);
        info.TEXT_Color[i] = in.Colour(keys.textColour[i], 16777215);
        info.Fill[i] = in.Int(keys.fill[i], 1);
        info.DrawYPos[i] = in.Int(keys.drawYPos[i], i);
    }
    return info;
}
