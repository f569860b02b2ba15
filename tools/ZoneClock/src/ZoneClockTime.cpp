/*
 * Turns a UTC instant into the text of one city's clock and works out where a dragged window comes
 * to rest. IsSummerTime finds the city's rule and has SundayOfMonth turn its Sundays into days of
 * the month; TimeOf takes the answer as a plain flag and knows neither city nor rule. SnapPosition
 * is independent of these. Nothing is kept between calls.
 */
#include "ZoneClockTime.h"

#include <cstdlib>

namespace zoneclock {

namespace {

// Summer time runs from the start Sunday up to, but not including, the end Sunday. A start month
// after the end month means it spans the new year.
struct SummerRule {
    const char16_t* name;
    int startMonth;
    int startSunday; // 0: the last Sunday
    int endMonth;
    int endSunday;
};

constexpr int L = 0;
const SummerRule kRules[] = {
    {u"뉴욕", 3, 2, 11, 1},     {u"미국", 3, 2, 11, 1},     {u"케나다", 3, 2, 11, 1},   {u"시카고", 3, 2, 11, 1},
    {u"오타와", 3, 2, 11, 1},   {u"호주", 10, 1, 4, 1},     {u"시드니", 10, 1, 4, 1},   {u"뉴질랜드", 9, L, 4, 1},
    {u"유럽", 3, L, 10, L},     {u"독일", 3, L, 10, L},     {u"런던", 3, L, 10, L},     {u"벨기에", 3, L, 10, L},
    {u"스위스", 3, L, 10, L},   {u"이탈리아", 3, L, 10, L}, {u"프랑스", 3, L, 10, L},   {u"브라질리아", 10, 3, 2, 3},
};

constexpr int kSnapTolerance = 10;

// 1 Sunday ... 7 Saturday.
int SundayBasedWeekday(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

int SundayOfMonth(int year, int month, int n)
{
    const QDate first(year, month, 1);
    if (n == L) {
        const QDate last(year, month, first.daysInMonth());
        // September 2024 ends on Monday the 30th: 30 - 2 + 1 = 29, its last Sunday.
        return last.day() - SundayBasedWeekday(last) + 1;
    }
    const int w = SundayBasedWeekday(first);
    // March 2024 starts on a Friday (6), so its second Sunday is 14 + 2 - 6 = 10.
    return w == 1 ? 7 * n - 6 : 7 * n + 2 - w;
}

bool IsSummerTime(const QString& city, const QDate& date)
{
    const QString key = city.trimmed().toUpper();
    for (const SummerRule& rule : kRules) {
        if (key != QString::fromUtf16(rule.name))
            continue;
        const int m = date.month();
        const int s = rule.startMonth;
        const int e = rule.endMonth;
        if (m == s)
            return date.day() >= SundayOfMonth(date.year(), m, rule.startSunday);
        if (m == e)
            return date.day() < SundayOfMonth(date.year(), m, rule.endSunday);
        // With months 10 to 4, January passes as before April and July fails both tests; with 3 to
        // 11, July lies between.
        return s < e ? (s < m && m < e) : (m < e || m > s);
    }
    return false;
}

ClockText TimeOf(const QDateTime& utc, int offsetSeconds, bool summerTime, bool twelveHour)
{
    const QTime time = utc.toUTC().addSecs(offsetSeconds + (summerTime ? 3600 : 0)).time();
    int hour = time.hour();
    // Taken before the hour is folded to 12, after which 13 and 1 could not be told apart.
    const bool pm = hour >= 12;
    if (twelveHour) {
        if (hour > 12)
            hour -= 12;
        else if (hour == 0)
            hour = 12;
    }
    return {QStringLiteral("%1:%2:%3")
                .arg(hour, 2, 10, QLatin1Char('0'))
                .arg(time.minute(), 2, 10, QLatin1Char('0'))
                .arg(time.second(), 2, 10, QLatin1Char('0')),
            pm};
}

QPoint SnapPosition(const QRect& moving, const std::vector<QRect>& others, const QRect& workArea)
{
    const int w = moving.width();
    const int h = moving.height();
    int x = moving.left();
    int y = moving.top();
    const auto near = [](int a, int b) { return std::abs(a - b) <= kSnapTolerance; };
    bool vertical = false;
    bool horizontal = false;
    // Edges as the window system gives them: right and bottom just past the window.
    for (const QRect& other : others) {
        const int rl = other.left(), rt = other.top(), rr = other.right() + 1, rb = other.bottom() + 1;
        // The windows must also meet sideways; otherwise a clock would jump to the height of one
        // far to its left or right.
        if ((x >= rl && x <= rr) || (x + w >= rl && x + w <= rr) || (x <= rl && x + w >= rr)) {
            if (near(y + h, rt)) {
                y = rt - h + 1;
                vertical = true;
            } else if (near(y, rb)) {
                y = rb - 1;
                vertical = true;
            }
            if (vertical) {
                if (near(x, rl))
                    x = rl;
                else if (near(x + w, rr))
                    x = rr - w;
            }
        }
        if ((y >= rt && y <= rb) || (y + h >= rt && y + h <= rb) || (y <= rt && y + h >= rb)) {
            if (near(x, rr)) {
                x = rr - 1;
                horizontal = true;
            } else if (near(x + w, rl)) {
                x = rl - w + 1;
                horizontal = true;
            }
            if (horizontal) {
                if (near(y + h, rb))
                    y = rb - h;
                else if (near(y, rt))
                    y = rt;
            }
        }
    }
    // The work area is tried only when no clock was joined, so it cannot pull the window off that
    // clock's edge.
    if (!vertical && !horizontal) {
        const int wl = workArea.left(), wt = workArea.top(), wr = workArea.right() + 1, wb = workArea.bottom() + 1;
        if (near(x, wl))
            x = wl;
        if (near(x + w, wr))
            x = wr - w;
        if (near(y, wt))
            y = wt;
        if (near(y + h, wb))
            y = wb - h;
    }
    return {x, y};
}

} // namespace zoneclock
