// The caption clock of the main frame: the world cities of Memory "WorldTime", the clock's
// settings in MainConfig / WorldTime, the time text shown every second, and the choice of
// a city from the world-time popup.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"

#include "LinkRecord.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QDateTime>

namespace {

constexpr int kClockTimerMs = 1000;
// lParam of caption command 73 for the popup's first entry, the stand-alone clock.
constexpr LPARAM kStandaloneClockChoice = 1000;

// City i is spread over two values with the same index: CITY3 holds its name and GMT3 its offset.
// An unset one reads as empty.
QString worldTimeValue(const QString& prefix, int index)
{
    return CMemoryImpl::GetValue2(QStringLiteral("WorldTime"), prefix + QString::number(index), QString());
}

QString clockConfig(const QString& key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("WorldTime"), key, QString());
}

} // namespace

// The count is at least 1, and a gap hides what follows it: with CITY0 to CITY2 set, CITY3 empty
// and CITY4 set, it is 3.
void CMainFrame::CountCities()
{
    // CITY0 counts whether or not it is set; the list ends at the first empty entry after it.
    int n = 1;
    while (!worldTimeValue(QStringLiteral("CITY"), n).isEmpty())
        ++n;
    m_nCityCount = n;
}

QString CMainFrame::CityName(int index) const
{
    if (index < 0 || index >= m_nCityCount)
        return {};
    return worldTimeValue(QStringLiteral("CITY"), index);
}

// The offset is written as hours, or hours:minutes: "9:30" gives (9 * 60 + 30) * 60 = 34200.
// Parsed offsets are multiples of 60, so -1 stays distinct as the mark of a bad index or an unset
// offset.
int CMainFrame::GmtOffsetSeconds(int index) const
{
    if (index < 0 || index >= m_nCityCount)
        return -1;
    const QString offset = worldTimeValue(QStringLiteral("GMT"), index);
    if (offset.isEmpty())
        return -1;
    const qsizetype colon = offset.indexOf(QLatin1Char(':'));
    const int hours = offset.left(colon < 0 ? offset.size() : colon).trimmed().toInt();
    const int minutes = colon < 0 ? 0 : offset.mid(colon + 1).trimmed().toInt();
    return (hours * 60 + minutes) * 60;
}

QString CMainFrame::NormalizeCityName(const QString& name)
{
    QString normalized = name;
    normalized.remove(QLatin1Char('*'));
    return normalized.trimmed().toUpper();
}

int CMainFrame::FindCityIndex(const QString& name) const
{
    const QString key = NormalizeCityName(name);
    for (int i = 0; i < m_nCityCount; ++i) {
        // A substring match, so the entry "*TOKYO*" is found by the key "TOKYO". The first match
        // wins, and an empty key matches entry 0.
        if (worldTimeValue(QStringLiteral("CITY"), i).contains(key))
            return i;
    }
    return -1;
}

void CMainFrame::LoadWorldTime()
{
    // The count comes first, because the city lookups below are bounded by it.
    CountCities();
    KillTimer(m_hWnd, TM_CAPTION_CLOCK);
    m_nClockShown = 0;
    m_bTwelveHour = 0;
    m_bClockOn = 0;
    m_strClockCity.clear();
    m_nClockOffset = 0;
    m_nClockSlot = -1;

    m_bTwelveHour = clockConfig(QStringLiteral("HourDisp")).toInt() == 12 ? 1 : 0;
    m_bClockOn = clockConfig(QStringLiteral("Clock0")).toInt() != 0 ? 1 : 0;
    if (m_bClockOn)
        m_nClockShown = 1;
    const int city = FindCityIndex(clockConfig(QStringLiteral("GMTName0")));
    if (city >= 0 && city < m_nCityCount) {
        m_strClockCity = CityName(city);
        m_nClockOffset = GmtOffsetSeconds(city);
    }
    // Drawn at once, since the first tick comes a second later. The timer starts even if the theme
    // helper is not ready yet; a later tick then shows the clock.
    if (m_nClockShown > 0) {
        RefreshCaptionClock();
        SetTimer(m_hWnd, TM_CAPTION_CLOCK, kClockTimerMs);
    } else {
        m_themeHelper.SetWorldTime(0, QString(), QString());
    }
}

void CMainFrame::RefreshCaptionClock()
{
    if (m_nClockShown > 0 && m_themeHelper.IsInit() && m_bClockOn)
        m_themeHelper.SetWorldTime(0, m_strClockCity, GetClockText(0));
}

QString CMainFrame::ClockTextAt(const QDateTime& utc, int offsetSeconds, bool daylightSaving, bool twelveHour)
{
    const QDateTime shown = utc.toUTC().addSecs(qint64(offsetSeconds) + (daylightSaving ? 3600 : 0));
    int hour = shown.time().hour();
    // Hours 13 to 23 become 1 to 11; 0 and 12 stay as they are.
    if (twelveHour && hour > 12)
        hour -= 12;
    return QString::asprintf("%02d:%02d:%02d", hour, shown.time().minute(), shown.time().second());
}

QString CMainFrame::GetClockText(int slot) const
{
    // The caption has one clock; its city is the one shown.
    Q_UNUSED(slot);
    // Daylight saving is looked up by city name, so m_strClockCity and m_nClockOffset must change
    // together. Without an application object, standard time is shown.
    const bool daylight = g_pApplication && g_pApplication->IsDaylightSaving(m_strClockCity) == 1;
    return ClockTextAt(ServerCorrectedUtc(), m_nClockOffset, daylight, m_bTwelveHour != 0);
}

void CMainFrame::SelectCity(int index)
{
    // Slot 0 is set only while the popup is open, so a choice arriving at another time is ignored.
    if (index < 0 || index >= m_nCityCount || m_nClockSlot != 0)
        return;
    const QString name = CityName(index);
    const int slot = ActiveClockSlot();
    // With no active slot the choice is not saved and lasts until the next LoadWorldTime.
    if (slot != -1) {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("WorldTime"),
                               QStringLiteral("GMTName%1").arg(slot), NormalizeCityName(name));
        CMemoryImpl::SaveConfig(QStringLiteral("MainConfig"));
    }
    // The name is kept as listed, not normalized, because the popup marks its current row by this
    // text.
    m_strClockCity = name;
    m_nClockOffset = GmtOffsetSeconds(index);
    RefreshCaptionClock();
}

void CMainFrame::OnWorldTimeChoice(LPARAM lParam)
{
    if (lParam != kStandaloneClockChoice) {
        // Selecting must come before hiding: ShowWorldTimePopup(0) sets the slot to -1, and
        // SelectCity would then refuse the city.
        SelectCity(int(lParam));
        ShowWorldTimePopup(0);
        return;
    }
    if (IsZoneClockRunning()) {
        // Without an active slot, the city saved for slot 0 is added.
        const int slot = std::max(ActiveClockSlot(), 0);
        ZoneClockCommand(QStringLiteral("add"), clockConfig(QStringLiteral("GMTName%1").arg(slot)));
    } else {
        ZoneClockCommand(QStringLiteral("start"),
                         QStringLiteral("-main ")
                             + CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"), QString()));
    }
}
