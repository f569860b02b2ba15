// The text of a time-axis label: what a bar says, and whether it gets a label at all,
// by the format in force, the unit at which labels are placed and the last label made.
#include "AxisPane.h"
#include "XLayer.h"

#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueRules.h"

#include <cmath>

namespace {

// Decides what a bar's label says by splitting its date-time into parts and comparing them with
// those of an earlier bar; an empty text means no label. GetScaleString and GetLastScaleString
// hand the work to FormatText, which compares with m_nLast unless it is given a reference, and
// stores the new parts there when asked to remember. Such calls must therefore follow the order of
// the bars. GetCalcScaleString takes the earlier bar as an argument instead, picks the format
// itself and leaves m_nLast untouched.
enum Component { PartYear, PartMonth, PartWeek, PartDay, PartHour, PartMinute, PartSecond };

// The parts of a bar's date-time; a time of day alone (hhmmss) has no date.
struct Parts {
    // Indexed by Component. -1 marks a part that is not known, so against an empty Parts each
    // known part counts as changed.
    int v[7] = {-1, -1, -1, -1, -1, -1, -1};
    // YYYYMMDD as one number; stays 0 for a time of day alone.
    int date = 0;
    bool timeOnly = false;
};

// Splits 93015 into 9, 30 and 15 with no date, and 20240315093000 into all parts but the week,
// which FormatText fills in when it is needed.
Parts PartsOf(double dateTime)
{
    Parts p;
    if (dateTime < 1000000.0 && dateTime >= 0.0) {
        // hhmmss: a clock time without its day.
        const int time = TruncateToInt32(dateTime);
        p.timeOnly = true;
        p.v[PartHour] = time / 10000;
        p.v[PartMinute] = time / 100 % 100;
        p.v[PartSecond] = time % 100;
        return p;
    }
    p.v[PartYear] = GetYear(dateTime);
    p.v[PartMonth] = GetMonth(dateTime);
    p.v[PartDay] = GetDate(dateTime);
    p.v[PartHour] = GetHour(dateTime);
    p.v[PartMinute] = GetMinute(dateTime);
    p.v[PartSecond] = GetSecond(dateTime);
    // A date of eight digits lies below 1e8 and is taken whole; a date-time of fourteen digits
    // loses its last six.
    p.date = dateTime > 1e8 ? TruncateToInt32(dateTime / 1000000.0) : TruncateToInt32(dateTime);
    return p;
}

// "%02d": two digits written directly for 0..99, the formatter for the rest.
QString Two(int a)
{
    if (a < 0 || a > 99)
        return QString::asprintf("%02d", a);
    const QChar digits[2] = {QChar(u'0' + a / 10), QChar(u'0' + a % 10)};
    return QString(digits, 2);
}

} // namespace

// The last flag is passed twice, since it also serves as FormatText's closing flag.
QString CXLayer::GetScaleString(double dateTime, int period, int format, int unit, int first, int last, int showWeek)
{
    return FormatText(dateTime, period, format, unit, first, last, last, showWeek, false, false);
}

// Takes closing before last, while FormatText takes last before closing; the call at the end swaps
// them.
QString CXLayer::GetLastScaleString(double dateTime, int first, int closing, int last)
{
    if (!m_pPane)
        return QString();
    const int period = m_pPane->GetPacketPeriodType();
    const double w = m_dBarWidth;
    int format = period < 4 ? m_nIntraFormat : m_nDailyFormat;
    // Format 8 is settled here by period and w, as year alone (2) or year and month (1): period 5
    // gives 2 at w 5 and 1 at w 8. Periods not listed keep 8.
    if (period >= 4 && format == 8) {
        switch (period) {
        case 6: format = w < 30 ? 2 : 1; break;
        case 5: format = w < 6.5 ? 2 : 1; break;
        case 4: format = w < 1.0 ? 2 : 1; break;
        case 8: format = 2; break;
        default: break;
        }
    } else if (period < 4 && format == 17) {
        // With more than one day change in view the days are shown (11), otherwise hours (14) for
        // w below 1; in the remaining case 17 goes on to FormatText as it is.
        if (m_nDayChangesInView > 1)
            format = 11;
        else if (w < 1.0)
            format = 14;
    }
    // Comes after the choice above because it overrides whatever was chosen.
    if (period < 4 && m_bReserved == 1)
        format = 10;
    return FormatText(dateTime, period, format, -1, first, last, closing, 0, false, true);
}

// Settles the format first, then the changes against the reference, then the text. The order of
// the tests within a format ranks them: the largest changed unit usually gives the text.
QString CXLayer::FormatText(double dateTime, int period, int format, int unit, int first, int last, int closing,
                            int showWeek, bool emphasis, bool lastForm, const int* reference, bool adjust,
                            bool remember)
{
    // Returns before anything is stored, so a bar without a value does not disturb the comparison
    // for the next one.
    if (dateTime == DBL_MAX)
        return QString();
    const bool intraday = period < 4;
    // The labels at the view's ends get another format than those between, so that they can be
    // read alone. Formats 5 and 7 are kept, and so is a vertical axis.
    if (adjust && !m_bVertical && format != 5 && format != 7 && (first || last)) {
        if (intraday) {
            if (last)
                format = 16;
            else
                format = lastForm ? (period == 0 ? 9 : 10) : (period == 1 ? 9 : 10);
        } else {
            format = 18;
        }
    }
    // Emphasis makes formats 10 and 15 give a text even where nothing changed.
    if (adjust && intraday && format == 18 && m_pPane && m_pPane->GetChartFrameType() == 4) {
        format = last ? 10 : 15;
        emphasis = true;
    }

    Parts p = PartsOf(dateTime);
    if (format == 8 && !intraday && showWeek == 1)
        p.v[PartWeek] = GetWeekOfYear(dateTime);
    // With a reference the result depends on the arguments and settings alone, not on the calls
    // made before.
    const int* was = reference ? reference : m_nLast;
    auto changed = [&](Component c) { return p.v[c] != was[c]; };
    const int Y = p.v[PartYear], Mo = p.v[PartMonth], D = p.v[PartDay], H = p.v[PartHour], Mi = p.v[PartMinute], S = p.v[PartSecond];
    const double w = m_dBarWidth;
    // With the closing flag a bar at 15 o'clock belongs to the last label's hour.
    const bool hourChanged = changed(PartHour) && !(closing && H == 15);
    const bool dayChanged = changed(PartDay);
    const bool minuteChanged = changed(PartMinute);
    // False for a bar at 15 o'clock that begins the hour on a day before m_nLastDataDate; such a
    // bar gets no ten-minute label.
    const bool lastDateTest = m_nLastDataDate <= p.date || !changed(PartHour) || H != 15;
    // The second half keeps several bars of one minute from repeating its label: after 10:20
    // another bar at 10:20 does not count.
    const bool tenMinute = Mi % 10 == 0 && Mi != was[PartMinute];
    // The texts a label may take, made only for the label that takes one (most bars get none).
    const auto monthName = [&] { return GetEnglishNameOfMonth(Mo); };
    const auto monthDay = [&] { return Two(Mo) + QLatin1Char('/') + Two(D); };
    const auto hourMinute = [&] { return Two(H) + QLatin1Char(':') + Two(Mi); };
    const auto clock = [&] { return hourMinute() + QLatin1Char(':') + Two(S); };

    QString text;
    if (intraday) {
        switch (format) {
        case 9:
        case 17:
            if (lastForm) {
                if (dayChanged || first) {
                    text = monthDay();
                } else if (!hourChanged) {
                    // Within an hour, periods other than 0 label half hours, and from w 6 each ten
                    // minutes: at w 4, 10:20 stays empty and 10:30 is shown. Period 0 needs both
                    // the half hour and w 6.
                    if (w >= 1.0 && lastDateTest && tenMinute) {
                        if (period == 0 ? (Mi % 30 == 0 && w >= 6.0) : (w >= 6.0 || Mi % 30 == 0))
                            text = hourMinute();
                    }
                } else if (was[PartHour] != -1) {
                    // A new hour whose first bar is not on a round minute is still labelled as the
                    // full hour: at w 4 a bar at 10:01 gives 10:00. Below w 2 there is room for
                    // the hour alone.
                    if (w < 2.0)
                        text = Two(H);
                    else if (minuteChanged)
                        text = ((w >= 6.0 && Mi % 10 == 0) || Mi % 30 == 0) ? hourMinute() : Two(H) + QStringLiteral(":00");
                }
            } else if (unit == 7) {
                if (changed(PartMonth))
                    text = monthDay();
            } else if (unit == 9) {
                if (changed(PartYear))
                    text = QString::asprintf("%04d", Y);
            } else if (!dayChanged && !first) {
                if (unit == 3 || unit == 5) {
                    if (hourChanged)
                        text = Two(H);
                } else if (unit == 2) {
                    // On the hour the label is the hour alone, so 10:00 gives 10, while 10:30 is
                    // written in full.
                    if (hourChanged && Mi == 0)
                        text = Two(H);
                    else if ((minuteChanged || hourChanged) && Mi % 30 == 0)
                        text = hourMinute();
                }
            } else {
                // The month is written when it changes too: 03/29 is followed by 04/01 and then by
                // 02.
                text = changed(PartMonth) ? monthDay() : Two(D);
            }
            break;
        case 10:
            // A first or emphasised bar gets month and day; after that a change of month shows the
            // month alone and hides the change of day.
            if (first || emphasis)
                text = monthDay();
            else if (changed(PartMonth))
                text = Two(Mo);
            else if (dayChanged)
                text = Two(D);
            break;
        case 11:
            if (dayChanged || first)
                text = Two(D);
            break;
        case 12:
            if (dayChanged || first)
                text = Two(D);
            else if (hourChanged)
                text = Two(H);
            break;
        case 13:
            // The middle test serves bars that all stand at 15 o'clock: from one day to the next
            // the hour stays the same, and the change of day has to bring the label unless closing
            // is set.
            if (hourChanged || (dayChanged && H == 15 && !closing) || first)
                text = Two(D) + QLatin1Char('-') + Two(H);
            break;
        case 14:
            if (hourChanged || first)
                text = Two(H);
            break;
        case 15:
        case 16: {
            const auto shown = [&] { return format == 15 ? hourMinute() : clock(); };
            if (hourChanged || first || emphasis || (format == 16 && last)) {
                text = shown();
            } else if (w >= 1.0 && lastDateTest && tenMinute) {
                if ((w >= 6.0 && period > 0) || (w < 6.0 && period == 0) || (Mi % 30 == 0 && w < 6.0 && period != 0))
                    text = shown();
            }
            break;
        }
        case 18:
            if (!p.timeOnly) {
                if (changed(PartYear) || changed(PartMonth) || dayChanged || changed(PartHour) || first || last) {
                    const QString date = QString::asprintf("%04d/%02d/%02d-%02d", Y, Mo, D, H);
                    // The text stops at the unit the period needs: hours for period 3, minutes for
                    // period 2, seconds for the others.
                    text = period == 3 ? date : (period == 2 ? date + QLatin1Char(':') + Two(Mi) : date + QLatin1Char(':') + Two(Mi) + QLatin1Char(':') + Two(S));
                }
            } else if (changed(PartHour) || first) {
                text = clock();
            } else if (w > 0.4 && minuteChanged) {
                // Up to w 0.8 the half hour alone is labelled, above it each ten minutes. Minute 0
                // is left out, as a new hour was handled by the test before.
                if (w <= 0.8 ? Mi == 30 : (Mi % 10 == 0 && Mi != 0))
                    text = clock();
            }
            break;
        default:
            break;
        }
    } else {
        switch (format) {
        case 0:
            // The year goes before the month, so the first bar of a new year reads 2024 and not
            // 01/02.
            if (changed(PartYear) || first)
                text = QString::asprintf("%04d", Y);
            else if (changed(PartMonth))
                text = monthDay();
            break;
        case 1:
            if (changed(PartYear) || first)
                text = QString::asprintf("%04d", Y);
            else if (changed(PartMonth))
                text = Two(Mo);
            break;
        case 2:
            if (changed(PartYear) || first)
                text = QString::asprintf("%04d", Y);
            break;
        case 3:
            if (changed(PartMonth) || first)
                text = QString::asprintf("%04d/%02d", Y, Mo);
            break;
        case 4:
            if (changed(PartMonth) || first)
                text = Two(Mo);
            break;
        case 5:
            if (first || last || changed(PartYear)) {
                if (m_bVertical)
                    text = QStringLiteral("%1 %2").arg(monthName(), QString::asprintf("%04d", Y));
                else if (first || last)
                    text = QStringLiteral("%1/%2-%3").arg(monthName(), Two(D), QString::asprintf("%04d", Y));
                else
                    text = QStringLiteral("%1-%2").arg(monthName(), QString::asprintf("%04d", Y));
            } else if (changed(PartMonth)) {
                text = monthName();
            }
            break;
        case 6:
            if (changed(PartMonth) || first)
                text = monthDay();
            break;
        case 7:
            if (changed(PartMonth) || first)
                text = monthName() + QLatin1Char('/') + Two(D);
            break;
        case 8:
            if (changed(PartYear)) {
                text = QString::asprintf("%04d", Y);
            } else if (!(first || w < 1.2)) {
                // A new week is labelled when the earlier bar's week is known; -1 there means it
                // was not worked out, and comparing with it would show a change that is none.
                if (changed(PartMonth))
                    text = Two(Mo);
                else if (showWeek == 1 && was[PartWeek] != -1 && changed(PartWeek))
                    text = monthDay();
            }
            break;
        case 18:
            if (changed(PartYear) || changed(PartMonth) || first || last)
                text = QString::asprintf("%04d/%02d/%02d", Y, Mo, D);
            break;
        default:
            break;
        }
    }
    // Stored even when the text is empty, so with remember set the next bar is compared with this
    // one and not with the last that got a label.
    if (remember)
        for (int c = 0; c < 7; ++c)
            m_nLast[c] = p.v[c];
    return text;
}

// Needs an earlier bar unless first is set. The steps run in order: format by period and w, the
// override, the format of the view's ends, and then the text.
QString CXLayer::GetCalcScaleString(double previous, double dateTime, int first, int closing, int last)
{
    if (!m_pPane || dateTime == DBL_MAX || (previous == DBL_MAX && !first))
        return QString();
    const AxisPane& pane = *m_pPane;
    const int period = pane.GetPacketPeriodType();
    const bool intraday = period < 4;
    const double w = m_dBarWidth;
    int format = intraday ? m_nIntraFormat : m_nDailyFormat;
    bool fromSeventeen = false;
    if (!intraday && format == 8) {
        if (period == 4)
            format = (w >= 1.0 || pane.GetPacketViewSize() > 400) ? 1 : 2;
        else if (period == 5)
            format = (w > 10 && !pane.IsAnalysisChart()) ? 1 : 2;
        else if (period == 6 || period == 8)
            format = 2;
    } else if (intraday && format == 17) {
        // Remembered because format 9 reached from 17 has a stricter rule for its ten-minute
        // labels further down.
        fromSeventeen = true;
        const double multiple = pane.GetPacketFreqValue();
        // More room gives more detail: at a multiple of 15, w 5 gives days (11), w 12 adds hours
        // (12), and w 20 gives 9. Below 4 the format stays 17, which has no case in the switch
        // below, so bars between the ends get no text.
        auto longer = [&]() {
            if (multiple >= 31)
                return w >= 30 ? 12 : 11;
            if (w >= 20)
                return 9;
            if (w >= 12)
                return 12;
            return w >= 4 ? 11 : 17;
        };
        auto sixToTen = [&]() { return w < 10 ? (w >= 3.75 ? 12 : 10) : 9; };
        if (period == 3) {
            // Multiples below 6 take 12 whatever w is; from 6 and from 11 on, w decides.
            format = multiple >= 11 ? longer() : (multiple >= 6 ? sixToTen() : 12);
        } else if (period == 2) {
            if (multiple >= 11)
                format = longer();
            else if (multiple >= 6)
                format = sixToTen();
            else if (multiple >= 3)
                format = w >= 10 ? 9 : (w >= 4.0 ? 12 : 10);
            else
                format = (multiple == 2 && w <= 6.0) ? 12 : 9;
        } else if (period == 0) {
            format = (pane.IsAnalysisChart() && w < 10) ? 12 : 9;
        } else {
            format = 9;
        }
    }
    if (intraday && m_bReserved == 1)
        format = 10;
    bool emphasis = false;
    // The view's ends are handled here, which is why FormatText is called below with adjust off;
    // otherwise it would replace this choice with its own.
    if (!m_bVertical && format != 5 && format != 7 && (first || last)) {
        if (last)
            format = 18;
        else
            format = intraday ? 10 : ((w < 1.0 && pane.GetPacketViewSize() >= 400) ? 2 : 18);
    }
    if (intraday && format == 18 && pane.GetChartFrameType() == 4) {
        format = last ? 10 : 15;
        emphasis = true;
    }

    const Parts was = previous == DBL_MAX ? Parts() : PartsOf(previous);
    // These formats share FormatText's rules. The earlier bar's parts go in as the reference and
    // remember is off, so m_nLast stays as it was.
    if (!intraday || format == 10 || format == 11 || format == 12 || format == 18)
        return FormatText(dateTime, period, format, -1, first, last, 0, 0, emphasis, false, was.v, false, false);
    const Parts p = PartsOf(dateTime);
    auto changed = [&](Component c) { return p.v[c] != was.v[c]; };
    const int Mo = p.v[PartMonth], D = p.v[PartDay], H = p.v[PartHour], Mi = p.v[PartMinute], S = p.v[PartSecond];
    const QString hourMinute = Two(H) + QLatin1Char(':') + Two(Mi);
    switch (format) {
    case 6:
        return changed(PartMonth) || first ? Two(Mo) + QLatin1Char('/') + Two(D) : QString();
    case 13:
        return changed(PartHour) || first ? Two(D) + QLatin1Char('-') + Two(H) : QString();
    case 14:
        return changed(PartHour) || first ? Two(H) : QString();
    case 15:
        return changed(PartHour) || first || emphasis ? hourMinute : QString();
    case 16:
        return changed(PartHour) || first ? hourMinute + QLatin1Char(':') + Two(S) : QString();
    case 9: {
        // On a horizontal axis a new day carries its time, as in 15-09:30; a vertical one shows
        // the day alone.
        if (changed(PartDay) || first)
            return m_bVertical ? Two(D) : Two(D) + QLatin1Char('-') + hourMinute;
        // The callers pass -1 for the closing flag, which counts as set.
        const bool sameHour = !changed(PartHour) || (closing && H == 15);
        // A bar at 15:00 after 14:59 counts as the same hour under the closing flag and has to
        // pass the ten-minute test below instead.
        if (!sameHour)
            return w >= 2.0 ? hourMinute : Two(H);
        const bool lastDateTest = m_nLastDataDate <= p.date || !changed(PartHour) || H != 15;
        if (!(w >= 2.0 && lastDateTest && Mi % 10 == 0 && Mi != was.v[PartMinute]))
            return QString();
        // On a short range each ten-minute bar that got this far is labelled; otherwise period 0
        // labels half hours, from w 6 on.
        if (period == 0)
            return (Mi % 30 == 0 && w >= 6.0) || m_bShortRange ? hourMinute : QString();
        // A format 9 that came from 17 labels ten minutes at a multiple of 1 alone: at w 12 and a
        // multiple of 5, 10:10 and 10:30 both stay empty and the hours carry the labels.
        const bool wide = w >= 6.0 && (!fromSeventeen || pane.GetPacketFreqValue() == 1);
        return (Mi % 30 == 0 && w < 6.0) || wide ? hourMinute : QString();
    }
    default:
        return QString();
    }
}
