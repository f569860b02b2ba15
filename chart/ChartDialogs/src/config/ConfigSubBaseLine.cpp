/*
 * Holds a working copy of one chart's base lines, with one slot for each line kind, and moves it
 * from and to the chart's list of notice lines. SetChart and ReloadBaseLinePage fill the copy
 * through loadFrom, the controls change it, and writeInto rebuilds the chart's list from the shown
 * slots. SavePropertyInfo also works out whether anything changed, while StoreBaseLines only
 * writes. Both read the controls first when the window exists; before that the loaded copy itself
 * is written.
 */
#include "ChartDialogs/ConfigSubBaseLine.h"

#include "config/BaseLineIds.h"
#include "config/BaseLineRecord.h"

#include "platform/PreTranslateChain.h"

#include <cfloat>

using namespace base_line_page;

CConfigSubBaseLine::CConfigSubBaseLine(QWidget* parent) : TStackedPage(kPageId, parent)
{
    for (int i = 0; i < kUserLineCount; ++i) {
        m_strUserName[size_t(i)] = DefaultUserName(i);
        m_strUserValue[size_t(i)] = QStringLiteral("0");
    }
}

CConfigSubBaseLine::~CConfigSubBaseLine()
{
    // The key filter that OnInitDialog registers holds this pointer, so it must not outlive the
    // page.
    CPreTranslateChain::Unregister(this);
}

CConfigSubBaseLine::BaseLineSet CConfigSubBaseLine::DefaultSet()
{
    BaseLineSet set;
    for (int k = 0; k < kLineKindCount; ++k)
        set.lines[size_t(k)] = DefaultLine(k);
    return set;
}

void CConfigSubBaseLine::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (!chart)
        return;
    // Keeps the starting state that SavePropertyInfo later compares with.
    SetORGChart(chart);
    loadFrom(chart->m_draw);
}

void CConfigSubBaseLine::loadFrom(const CProperty_DRAW& source)
{
    // Starting from the defaults keeps a kind the new chart lacks from showing the last chart's
    // colour or style.
    m_work = DefaultSet();
    m_work.alarmLinesShown = source.m_alarmLinesShown ? 1 : 0;
    m_work.alarmMessage = source.m_alarmMessage ? 1 : 0;
    // One number holds both switch and position: -1 gives m_bValueShown 0 and radio 0, while a 2
    // that the clamp keeps gives 1 and radio 2. valuePosition() puts them together again.
    const int position = ClampValuePosition(source.m_alarmLineValue);
    m_bValueShown = position >= 0 ? 1 : 0;
    m_nPositionRadio = position >= 0 ? position : 0;
    for (int i = 0; i < kUserLineCount; ++i) {
        m_strUserName[size_t(i)] = DefaultUserName(i);
        m_strUserValue[size_t(i)] = QStringLiteral("0");
    }
    for (const NoticeLine& line : source.m_noticeLines) {
        const int kind = line.m_lineKind;
        // The kind is used as an index below, so a line of an unknown kind is skipped, and the
        // next save drops it from the chart.
        if (kind < 0 || kind >= kLineKindCount)
            continue;
        NoticeLine& slot = m_work.lines[size_t(kind)];
        // The chart draws the last shown line of a kind; a hidden one after it changes nothing.
        if (!line.m_shown && slot.m_shown)
            continue;
        slot = line;
        slot.m_shown = line.m_shown ? 1 : 0;
        slot.m_lineStyle = ClampStyle(line.m_lineStyle);
        if (kind >= kFirstUserKind) {
            const int user = kind - kFirstUserKind;
            const QString name = LabelOf(line);
            m_strUserName[size_t(user)] = name.isEmpty() ? DefaultUserName(user) : name;
            m_strUserValue[size_t(user)] = ValueText(line.m_level);
        }
    }
    if (IsCreated())
        showControls();
}

int CConfigSubBaseLine::valuePosition() const
{
    return m_bValueShown ? ClampValuePosition(m_nPositionRadio) : -1;
}

// Built on the kind's default line, so whatever the page does not edit comes from there and not
// from the chart's old line. Name, level, ratio and the value switch are set for the user kinds
// only.
CConfigSubBaseLine::NoticeLine CConfigSubBaseLine::storedLine(int kind) const
{
    const NoticeLine& work = m_work.lines[size_t(kind)];
    NoticeLine line = DefaultLine(kind);
    line.m_lineKind = kind;
    line.m_shown = 1;
    line.m_color = work.m_color;
    line.m_lineStyle = ClampStyle(work.m_lineStyle);
    if (kind >= kFirstUserKind) {
        const int user = kind - kFirstUserKind;
        SetLabel(line, m_strUserName[size_t(user)]);
        line.m_level = ValueFromText(m_strUserValue[size_t(user)]);
        line.m_ratio = work.m_ratio ? 1 : 0;
        line.m_lineValue = m_bValueShown;
    }
    return line;
}

void CConfigSubBaseLine::writeInto(CProperty_DRAW& draw, bool withSettings,
                                   const std::array<int, kLineKindCount>& order) const
{
    if (withSettings) {
        draw.m_alarmLinesShown = m_work.alarmLinesShown;
        draw.m_alarmLineValue = valuePosition();
        draw.m_alarmMessage = m_work.alarmMessage;
    }
    // The list is built anew in the given order. A hidden kind is left out altogether, so its
    // colour and style are back at the defaults after the next load.
    draw.m_noticeLines.clear();
    for (const int kind : order) {
        if (m_work.lines[size_t(kind)].m_shown)
            draw.m_noticeLines.append(storedLine(kind));
    }
}

void CConfigSubBaseLine::OnKillActive()
{
    SavePropertyInfo(0);
}

void CConfigSubBaseLine::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    if (IsCreated())
        readControls();
    CProperty_DRAW& draw = chart->m_draw;
    // writeInto changes the chart in place, so the four members it touches are copied beforehand
    // for the comparison.
    CProperty_DRAW before;
    before.m_alarmLinesShown = draw.m_alarmLinesShown;
    before.m_alarmLineValue = draw.m_alarmLineValue;
    before.m_alarmMessage = draw.m_alarmMessage;
    before.m_noticeLines = draw.m_noticeLines;

    writeInto(draw, true, kSaveOrder);

    // Compared with the chart before this save (an earlier Apply may have written it) and
    // with the chart as the page got it, so that an edit undone after an Apply still counts.
    if (GetPropertyAfterEvent() == enPropertyAfterNone &&
        (!SameDrawnBaseLines(before, draw) || !SameDrawnBaseLines(GetORGChart()->m_draw, draw)))
        markChanged();
}

void CConfigSubBaseLine::StoreBaseLines(int bKeepSettings)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    // What is typed into the names and values goes along too, so a chart switch loses no edit.
    if (IsCreated())
        readControls();
    // The flag is turned round here: nonzero leaves the three alarm settings in the chart alone,
    // zero writes them too. No change is marked.
    writeInto(chart->m_draw, !bKeepSettings, kKindOrder);
}

void CConfigSubBaseLine::ReloadBaseLinePage(int flag)
{
    CProperty_BASE* chart = GetChart();
    if (flag) {
        if (!chart)
            return;
        loadFrom(chart->m_draw);
    } else {
        const CProperty_BASE defaults;
        loadFrom(defaults.m_draw);
    }
    markChanged();
    // Only a reset writes to the chart at once. loadFrom has refreshed the controls by then, which
    // matters because SavePropertyInfo reads them back; with the old contents still there it would
    // undo the defaults.
    if (!flag)
        SavePropertyInfo(0);
}
