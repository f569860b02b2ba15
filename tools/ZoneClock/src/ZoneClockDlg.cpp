/*
 * Loads the layout and cities, opens the user's clocks and keeps them until the program ends.
 * Start must run first, since the clocks and the city list draw on what it reads. Clocks call back
 * here to close, to find their neighbours and to show the one shared city list, whose answer goes
 * to the clock in m_cityListClock. A timer repaints the clocks and looks for the terminal window.
 * m_quitting marks that the end has begun, whether by the last clock closing or by SaveAndQuit.
 */
#include "ZoneClockDlg.h"

#include "OneClock.h"
#include "WorldTimeList.h"

#include "platform/CopyDataText.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>

namespace {

const QString kHostTitle = QStringLiteral("ZoneClock");
const QString kTerminalClass = QStringLiteral("ZORA.ScreenHost.1");
const QString kDefaultCity = QStringLiteral("VIETNAM");
constexpr ULONG_PTR kAddClock = 1;
constexpr int kWatchMs = 100;

} // namespace

CZoneClockDlg::CZoneClockDlg(const QString& root, const QString& user)
    : m_root(root)
    , m_user(user)
    , m_window({}, kHostTitle)
{
    m_window.SetHandler([this](UINT message, WPARAM wParam, LPARAM lParam) { return HandleMessage(message, wParam, lParam); });
}

CZoneClockDlg::~CZoneClockDlg()
{
    // The list's callback and the clocks point back to this object, so both are destroyed while
    // its members still exist.
    m_cityList.reset();
    m_clocks.clear();
}

const CClockItem* CZoneClockDlg::MainItem() const
{
    for (const CClockItem& item : m_items)
        if (item.name == u"Main")
            return &item;
    return nullptr;
}

void CZoneClockDlg::Start()
{
    m_items = zoneclock::ReadLayout(ResolvePath(m_root + QStringLiteral("/Data/ZoneClock.xml")));
    if (zoneclock::ReadCities(ResolvePath(m_root + QStringLiteral("/Data/Config.xml")), &m_cities)) {
        QList<CClockProperty> saved;
        // Only a failed read opens the default clock at the cursor; a user file that reads well
        // but holds no items opens none. Without the city file no clock opens at all, yet the
        // timer below still starts.
        if (!zoneclock::ReadUserFile(ResolvePath(zoneclock::UserFilePath(m_root, m_user)), int(m_cities.size()), &saved))
            OpenClock(DefaultProperty(), true);
        for (const CClockProperty& property : saved)
            OpenClock(property, false);
    }
    m_timer.start(kWatchMs, this);
}

CClockProperty CZoneClockDlg::DefaultProperty() const
{
    CClockProperty property;
    if (const CClockItem* main = MainItem()) {
        property.back = main->color;
        property.rect = main->rect;
    }
    // If the default city is not listed, the zone keeps the value a new CClockProperty has.
    for (int i = 0; i < m_cities.size(); ++i) {
        if (m_cities[i].name == kDefaultCity) {
            property.zone = i;
            break;
        }
    }
    return property;
}

void CZoneClockDlg::OpenClock(const CClockProperty& given, bool placeAtCursor)
{
    CClockProperty property = given;
    // The size comes from the "Main" item and only the corner from the given rectangle: a saved
    // 10,20,300,200 with a "Main" of 120 by 60 opens at 10,20 as 120 by 60.
    const QSize size = MainItem() ? MainItem()->rect.size() : QSize(0, 0);
    const QPoint topLeft = placeAtCursor ? QCursor::pos() : given.rect.topLeft();
    property.rect = QRect(topLeft, size);
    auto clock = std::make_unique<COneClock>(this, property);
    clock->show();
    m_clocks.push_back(std::move(clock));
}

void CZoneClockDlg::AddClockForCity(const QString& city)
{
    int zone = -1;
    for (int i = 0; i < m_cities.size(); ++i) {
        if (m_cities[i].name == city) {
            zone = i;
            break;
        }
    }
    if (zone < 0)
        return;
    CClockProperty property = DefaultProperty();
    property.zone = zone;
    if (!m_clocks.empty())
        property.rect = m_clocks.back()->frameGeometry();
    OpenClock(property, true);
}

void CZoneClockDlg::CloseClock(COneClock* clock)
{
    if (m_cityListClock == clock) {
        // Forgotten before the list hides, because hiding reports -1 to CityChosen, and no later
        // choice may reach a clock that is going away.
        m_cityListClock = nullptr;
        if (m_cityList)
            m_cityList->hide();
    }
    for (auto it = m_clocks.begin(); it != m_clocks.end(); ++it) {
        if (it->get() == clock) {
            // Deleted later: the clock is inside its own mouse handler.
            it->release()->deleteLater();
            // The pointer was released above, so this removes an empty entry and does not delete
            // the window.
            m_clocks.erase(it);
            break;
        }
    }
    // The last clock closed by the user ends the program without saving.
    if (m_clocks.empty()) {
        // Keeps a WM_CLOSE that still arrives from saving an empty list over the user's clocks.
        m_quitting = true;
        QCoreApplication::exit(0);
    }
}

void CZoneClockDlg::ShowCityList(COneClock* clock, const QPoint& topRight)
{
    // Built at the first request and then reused for every clock.
    if (!m_cityList) {
        const QFont font = MainItem() ? MainItem()->font : QFont();
        m_cityList = std::make_unique<CWorldTime>(m_cities, font, [this](int row) { CityChosen(row); });
    }
    // The choice arrives later through the callback, which carries only a row, so the clock it is
    // meant for is kept here.
    m_cityListClock = clock;
    m_cityList->Popup(topRight, clock->Property().zone);
}

void CZoneClockDlg::CityChosen(int row)
{
    // Row -1 means the list closed without a choice, and the clock keeps its city.
    if (m_cityListClock && row >= 0) {
        m_cityListClock->SetZone(row);
        m_cityListClock->update();
    }
    m_cityListClock = nullptr;
}

std::vector<QRect> CZoneClockDlg::OtherClockRects(const COneClock* clock) const
{
    std::vector<QRect> rects;
    for (const auto& other : m_clocks)
        if (other.get() != clock)
            rects.push_back(other->frameGeometry());
    return rects;
}

void CZoneClockDlg::SaveAndQuit()
{
    // The timer can post WM_CLOSE again before the program has ended; only the first one saves.
    if (m_quitting)
        return;
    m_quitting = true;
    const QString path = zoneclock::UserFilePath(m_root, m_user);
    // An empty path means the user name cannot serve as a folder. With no cities nothing is
    // written either, so an existing user file stays as it was.
    if (!path.isEmpty() && !m_cities.isEmpty()) {
        QList<CClockProperty> clocks;
        for (const auto& clock : m_clocks)
            clocks << clock->Property();
        const QString file = ResolvePath(path);
        // The user's folder may not exist before the first save.
        QDir().mkpath(QFileInfo(file).path());
        zoneclock::WriteUserFile(file, clocks);
    }
    QCoreApplication::exit(0);
}

LRESULT CZoneClockDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        SaveAndQuit();
        return 0;
    }
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data && data->dwData == kAddClock)
            AddClockForCity(CopyDataText(data));
        // Answers 1 for any copy-data message, even with another code or an unknown city.
        return 1;
    }
    return DefWindowProc(m_window.GetSafeHwnd(), message, wParam, lParam);
}

void CZoneClockDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    for (const auto& clock : m_clocks)
        clock->update();
    // Posted rather than called, so this end takes the same path as a WM_CLOSE from outside,
    // saving included.
    if (!FindWindow(kTerminalClass, QString()))
        PostMessage(m_window.GetSafeHwnd(), WM_CLOSE);
}
