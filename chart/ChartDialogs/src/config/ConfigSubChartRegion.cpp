// The chart region page's values: from the chart and the settings file, back into them,
// the change detection and the page's reloads.
#include "ChartDialogs/ConfigSubChartRegion.h"

#include "config/ChartRegionFields.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/PreviewChart.h"
#include "framework/UserOpacity.h"

#include "platform/Profile.h"

#include <QWidget>

namespace chart_region_page {
namespace {

const QString kRegionImageSection = QStringLiteral("IMAGE");
const QString kRegionFastModeSection = QStringLiteral("FASTMODE");

// A value of the settings file, its key and its value when the file has none.
struct RegionFileKey {
    const QString* section;
    const char* key;
    // A pointer to the member, so that reading, resetting and writing all run over the same table
    // and a further value mostly needs just a row.
    int RegionValues::*value;
    int fallback;
};

const std::array<RegionFileKey, 4> kRegionFileKeys = {{
    {&kRegionImageSection, "Size", &RegionValues::imageSize, 0},
    {&kRegionImageSection, "Html", &RegionValues::htmlView, 1},
    {&kRegionFastModeSection, "MaxOverlap", &RegionValues::maxOverlap, 10},
    {&kRegionFastModeSection, "MaxData", &RegionValues::maxData, 100000},
}};

// Limits a number to the range of its row among the region fields; a value without such a row
// comes back as it is.
int RegionClamp(int RegionValues::*value, int number)
{
    const RegionField* field = RegionFieldOf(value);
    return field ? field->Clamp(number) : number;
}

} // namespace
} // namespace chart_region_page

CConfigSubChartRegion::CConfigSubChartRegion(QWidget* parent) : TStackedPage(kPageId, parent) {}

CConfigSubChartRegion::~CConfigSubChartRegion() = default;

QString CConfigSubChartRegion::GetSettingsFile() const
{
    return chart_dialogs::UserMainPropertyFile(m_strPathChtUser, m_strChtTRNumber);
}

// Read from the file on each call, so a change made elsewhere shows the next time. A missing entry
// counts as 0, which leaves the scroll check enabled.
int CConfigSubChartRegion::ReadAutoScroll() const
{
    return GetPrivateProfileInt(QStringLiteral("FRAME"), QStringLiteral("AutoScroll"), 0, GetSettingsFile());
}

void CConfigSubChartRegion::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    // Without a chart the earlier chart values stay, but the file is still read and the controls
    // are still refreshed.
    if (chart) {
        SetORGChart(chart);
        LoadChartValues(*chart);
    }
    // Read here too, so that a save before the window exists keeps what the file holds.
    ReadFileSettings();
    if (IsCreated())
        MoveValuesToControls();
}

void CConfigSubChartRegion::LoadChartValues(const CProperty_BASE& chart)
{
    using namespace chart_region_page;
    Values& v = m_values;
    for (const RegionField& field : kRegionFields) {
        // Fields without a place in the chart are passed over here; their values come from the
        // settings file.
        if (field.InChart())
            v.*field.value = field.Clamp(field.At(chart));
    }
    for (const RegionColour& colour : kRegionColours)
        v.*colour.value = chart.m_draw.*colour.draw;
    v.backImage = chart.m_draw.m_backgroundText;
    v.fontName = chart.m_draw.m_fontName;
    // A hidden axis shows "우측(자동)", which a check of "Y축 보기" then restores.
    const int position = chart.m_frame.m_yAxisPresence;
    // The stored number holds both the switch and the side: -1 gives hidden with position 3, 1
    // gives shown with 1, and 5 gives shown with 3, because larger numbers are cut to 3.
    v.showYAxis = position >= 0 ? 1 : 0;
    v.yAxisPos = position >= 0 ? std::min(position, 3) : 3;
    m_nRememberedYPos = v.yAxisPos;
}

void CConfigSubChartRegion::ReadFileSettings()
{
    using namespace chart_region_page;
    const QString file = GetSettingsFile();
    for (const RegionFileKey& key : kRegionFileKeys) {
        const int stored = GetPrivateProfileInt(*key.section, QString::fromLatin1(key.key), key.fallback, file);
        // "Html" is a switch: any number but 0 turns it on.
        const bool isSwitch = key.value == &RegionValues::htmlView;
        m_values.*key.value = isSwitch ? (stored != 0 ? 1 : 0) : RegionClamp(key.value, stored);
    }
}

// Changes the values in memory only; the file keeps its numbers until WriteFileSettings runs.
void CConfigSubChartRegion::ResetFileSettings()
{
    using namespace chart_region_page;
    for (const RegionFileKey& key : kRegionFileKeys)
        m_values.*key.value = key.fallback;
}

// Drops unsaved edits of all values in the table, the image ones included, and not just those of
// the fast mode.
void CConfigSubChartRegion::LoadFastModeInfo()
{
    ReadFileSettings();
    if (IsCreated())
        MoveValuesToControls();
}

void CConfigSubChartRegion::SaveFastModeInfo()
{
    // WriteFileSettings writes m_values, so what is typed has to be fetched first.
    ReadControls();
    WriteFileSettings();
}

void CConfigSubChartRegion::WriteFileSettings() const
{
    using namespace chart_region_page;
    const QString file = GetSettingsFile();
    for (const RegionFileKey& key : kRegionFileKeys) {
        // Limited on the way out as well, since the number may come from a control and not from an
        // earlier, already limited read.
        WritePrivateProfileString(*key.section, QString::fromLatin1(key.key),
                                  QString::asprintf("%d", RegionClamp(key.value, m_values.*key.value)), file);
    }
}

void CConfigSubChartRegion::InitPage(int fromChart)
{
    // A fresh record holds the defaults, so they are what is shown for a reset and also when there
    // is no chart to copy from.
    CProperty_BASE source;
    if (fromChart == 1 && GetChart())
        source.CopyProperty(GetChart(), 0, 1);
    LoadChartValues(source);
    // The file belongs to the screen, not to one chart: a chart switch re-reads it (the
    // defaults would be written over it by the next save); the reset shows the defaults.
    if (fromChart == 1)
        ReadFileSettings();
    else
        ResetFileSettings();
    if (IsCreated()) {
        MoveValuesToControls();
        EnableScrollCheck(ReadAutoScroll() == 0);
    }
    // A reset is stored at once, and the order matters: SavePropertyInfo reads the controls, so
    // they must show the defaults already, and the preview is fed from the chart, so the save must
    // come before it. The 0 keeps the file untouched.
    if (fromChart != 1) {
        SavePropertyInfo(0);
        PushToPreview();
    }
}

// Takes over only the colours and the font from the chart; edits of the other values that are not
// saved yet stay in place.
void CConfigSubChartRegion::ReloadSkinPage()
{
    using namespace chart_region_page;
    const CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    Values& v = m_values;
    v.backColour = chart->m_draw.m_backgroundColor;
    v.textColour = chart->m_draw.m_textColor;
    v.fontName = chart->m_draw.m_fontName;
    v.fontSize = RegionClamp(&RegionValues::fontSize, chart->m_draw.m_fontSize);
    v.fontWeight = RegionClamp(&RegionValues::fontWeight, chart->m_draw.m_fontWeight);
    v.fontItalic = RegionClamp(&RegionValues::fontItalic, chart->m_draw.m_italic);
    if (IsCreated()) {
        MoveColoursToPickers();
        SelectFontControls();
    }
}

void CConfigSubChartRegion::OnSetActive()
{
    // Checked again whenever the page comes to the front, because the file may have changed in the
    // meantime.
    EnableScrollCheck(ReadAutoScroll() == 0);
}

void CConfigSubChartRegion::EnableScrollCheck(BOOL enable)
{
    using namespace chart_region_page;
    if (QWidget* check = GetDlgItem(IDC_SCROLL_BAR))
        check->setEnabled(enable != 0);
}

void CConfigSubChartRegion::OnKillActive()
{
    SavePropertyInfo(0);
}

void CConfigSubChartRegion::SavePropertyInfo(int writeSettings)
{
    using namespace chart_region_page;
    ReadControls();
    if (writeSettings == 1)
        WriteFileSettings();
    const Values& v = m_values;
    const CProperty_BASE& org = *GetORGChart();
    // Compares only the fields of one redo class, so that each class can report its own code
    // below.
    const auto differs = [&](RegionRedo redo) {
        return std::any_of(kRegionFields.begin(), kRegionFields.end(), [&](const RegionField& field) {
            return field.redo == redo && field.InChart() && v.*field.value != field.At(org);
        });
    };
    const bool coloursDiffer = std::any_of(kRegionColours.begin(), kRegionColours.end(), [&](const RegionColour& c) {
        return v.*c.value != org.m_draw.*c.draw;
    });
    // Every value counts, so that a reset (which comes through here) tells the chart too.
    if (differs(RegionRedo::Setting) || coloursDiffer || v.backImage != org.m_draw.m_backgroundText ||
        v.fontName != org.m_draw.m_fontName)
        MarkChanged(0);
    // Comes second, but the order makes no difference: with both kinds of change the page ends at
    // 1, as MarkChanged lets 1 replace 0 and not the reverse.
    if (differs(RegionRedo::Layout) || StoredYAxisPos() != org.m_frame.m_yAxisPresence)
        MarkChanged(1);
    // The comparison is with the chart as the page got it, so storing does not disturb it.
    StoreInChart();
}

void CConfigSubChartRegion::StoreInChart() const
{
    using namespace chart_region_page;
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    const Values& v = m_values;
    for (const RegionField& field : kRegionFields) {
        // Clamped once more, as the values come from the controls and the chart should hold only
        // numbers within the field's range.
        if (field.InChart())
            field.At(*chart) = field.Clamp(v.*field.value);
    }
    for (const RegionColour& colour : kRegionColours)
        chart->m_draw.*colour.draw = v.*colour.value;
    chart->m_draw.m_backgroundText = v.backImage;
    chart->m_draw.m_fontName = v.fontName;
    // Joins the switch and the position back into the one number that LoadChartValues took apart.
    chart->m_frame.m_yAxisPresence = StoredYAxisPos();
}

void CConfigSubChartRegion::MarkChanged(int kind)
{
    // The page reports 0 and 1 only: 1 takes the place of 0, never the other way round.
    const int current = GetPropertyAfterEvent();
    // From 0 a call with 1 gives 1; from 1 a call with 0 leaves 1. A code above 0 is never
    // replaced, and one below 0 gives way to either.
    if (current < kind && current <= 0)
        SetPropertyAfterEvent(EnPropertyAfterType(kind));
}

// Shows what the chart holds, not what the controls hold, so unsaved edits have to be stored
// first. Without an owner dialog or a preview nothing happens.
void CConfigSubChartRegion::PushToPreview()
{
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (!preview || !GetChart())
        return;
    preview->SetChartGlobalProperty(GetChart(), 0, 1);
    // update() only asks for a repaint, which Qt does later from its event loop, so several calls
    // in a row cost one drawing.
    if (QWidget* window = preview->GetWindow())
        window->update();
}
