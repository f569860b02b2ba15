#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class IApplication;

// One row of the world-time pop-up: a city and its offset from UTC in seconds.
struct CButtonTime {
    QString city;
    int offset = 0;
    BOOL active = FALSE;
    int reserved = 0; // always 0
};

// The pop-up of world cities under the frame's world-time control: one row per city with
// the city's current time, refreshed every second. A click on a row asks the owner window
// for that city (WM_SYSCOMMAND 73: lParam 1000 for the first row, the stand-alone clock,
// else the row's index minus one); losing the focus asks it to hide the pop-up
// (WM_SYSCOMMAND 201).
class CWorldTime : public QWidget, public IWindowProc {
public:
    // WM_SYSCOMMAND parameters of the requests to the owner.
    static constexpr WPARAM kCityRequest = caption::kWorldTimeChoice;
    static constexpr LPARAM kStandaloneClock = 1000;
    static constexpr WPARAM kHideRequest = caption::kWorldTimePopup;
    static constexpr UINT_PTR kRefreshTimer = 7000;
    // Design sizes of a row and of the window around the rows.
    static constexpr int kRowWidth = 146;
    static constexpr int kRowHeight = 23;
    static constexpr int kRowLeft = 8;
    static constexpr int kRowTop = 11;
    static constexpr int kWindowWidth = 166;
    // Height of a window of n rows: 23 × n + 43.
    static constexpr int WindowHeight(int rows) { return kRowHeight * rows + 43; }

    // The current UTC time; tests give their own clock.
    using Clock = std::function<QDateTime()>;

    // requests go to owner (the main frame's handle); parent is the window the pop-up
    // belongs to.
    CWorldTime(QWidget* parent, HWND owner);
    ~CWorldTime() override;

    // Makes the pop-up tool window at the rectangle (screen coordinates) and starts the
    // refresh timer.
    BOOL Create(const QRect& rect);
    HWND GetSafeHwnd() const { return m_hWnd.Get(); }

    // The application that knows the cities' daylight-saving periods (the program's own
    // unless set).
    void SetApplication(IApplication* application) { m_pApplication = application; }
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // Appends an inactive row and clears every active mark; a city that is empty or
    // already listed changes nothing.
    void add_Button(const QString& city, int offset);
    // Removes the first row of the city (exact case).
    void del_Button(const QString& city);
    void DeleteAll_Button();
    // The row of the city becomes the only active one (none when the city is not listed).
    void active_Button(const QString& city);
    CButtonTime* GetButtonByCity(const QString& city) const;
    // Colours 275 to 283 of the theme again.
    void DoThemeChange();

    // The city's time now as "hh:mm:ss": UTC plus its offset, plus an hour while the
    // application reports daylight-saving time for it.
    QString GetCityTime(const CButtonTime& row) const;

    int GetButtonCount() const { return int(m_arrButtons.size()); }
    const CButtonTime* GetButton(int index) const { return m_arrButtons.value(index); }
    int GetVisibleCount() const { return m_nVisible; }
    int GetHoverRow() const { return m_nHover; }
    // Row i's rectangle in client coordinates.
    static CRect RowRect(int index);
    // The row at a client point among the visible rows, or -1.
    int RowAt(const QPoint& point) const;
    COLORREF GetColor(int role) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RecalcVisibleCount();
    void StopTimer();

    CWindowHandle m_hWnd;
    HWND m_hOwner = 0;
    QList<CButtonTime*> m_arrButtons;
    int m_nVisible = 0;
    CFontRes m_font;
    CColorRes m_colors[9];
    int m_nHover = -1;
    IApplication* m_pApplication = nullptr;
    Clock m_clock;
    bool m_bTimer = false;
};
