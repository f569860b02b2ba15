#pragma once

#include "ZoneClockFiles.h"

#include "platform/Window.h"

#include <QBasicTimer>
#include <QObject>

#include <memory>
#include <vector>

class COneClock;
class CWorldTime;

// The invisible host of the clocks: it owns the layout, the cities and the clock windows,
// takes the terminal's messages at its window "ZoneClock" (copy-data code 1 adds a clock
// for a city, WM_CLOSE saves the user's clocks and ends), and ends by itself when no
// terminal window is left.
class CZoneClockDlg : public QObject {
public:
    // root: the installation folder; user: whose clocks are kept.
    CZoneClockDlg(const QString& root, const QString& user);
    ~CZoneClockDlg() override;

    // Reads the files and opens the clocks; starts the terminal watch.
    void Start();

    const QList<CClockItem>& Items() const { return m_items; }
    const QList<CWorldList>& Cities() const { return m_cities; }
    const CClockItem* MainItem() const;
    int ClockCount() const { return int(m_clocks.size()); }
    COneClock* Clock(int index) const { return m_clocks[size_t(index)].get(); }
    HWND Window() const { return m_window.GetSafeHwnd(); }

    // A clock for the named city (exact name); nothing when the city is not in the list.
    void AddClockForCity(const QString& city);
    void OpenClock(const CClockProperty& property, bool placeAtCursor);
    void CloseClock(COneClock* clock);
    void ShowCityList(COneClock* clock, const QPoint& topRight);
    // Screen rectangles of the clocks other than this one.
    std::vector<QRect> OtherClockRects(const COneClock* clock) const;
    // Writes the user file and ends the program.
    void SaveAndQuit();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CityChosen(int row);
    CClockProperty DefaultProperty() const;

    QString m_root;
    QString m_user;
    QList<CClockItem> m_items;
    QList<CWorldList> m_cities;
    std::vector<std::unique_ptr<COneClock>> m_clocks;
    std::unique_ptr<CWorldTime> m_cityList;
    COneClock* m_cityListClock = nullptr;
    CMessageWindow m_window;
    QBasicTimer m_timer;
    bool m_quitting = false;
};
