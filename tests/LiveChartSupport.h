#pragma once

// Screen 0501 against the double with the double's market clock set: the chart on bars of a
// period, loaded from the double and taking its trades, and the session day and time the
// double's clock started from, so that a test knows the bars' dates without a clock of its
// own.
#include "ChartScreenSupport.h"

#include <QDateTime>

namespace {

// A date-time key of the chart (YYYYMMDDhhmmss) as a moment.
QDateTime MomentOf(double key)
{
    const qint64 k = qint64(key);
    return QDateTime(QDate(int(k / 10000000000), int(k / 100000000 % 100), int(k / 1000000 % 100)),
                     QTime(int(k / 10000 % 100), int(k / 100 % 100), int(k % 100)));
}

class LiveChart {
public:
    // Starts the terminal (unless it runs: a test may open other screens first), sets the
    // double's market clock ("open": today at 10:00:00, "closing": 15:28:00), opens screen
    // 0501 and puts its chart on bars of the period; false (with the failure added) when the
    // screen or its bars do not come.
    bool Open(const QString& periodType, const QString& periodValue, const QString& clock = QStringLiteral("open"))
    {
        if ((!terminal.frame && !terminal.Start()) || !SetMarketClock(clock))
            return false;
        CShellChildFrame* screen =
            terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
        form = screen ? screen->GetActiveForm() : nullptr;
        box = form ? static_cast<CShChart*>(form->FindControl(QStringLiteral("chart"))) : nullptr;
        chart = box ? box->GetChart() : nullptr;
        if (!chart || !WaitUntil([&] { return DoublesChartLine(terminal.sample).has_value(); }, 15000)) {
            ADD_FAILURE() << "the chart screen did not show its day bars";
            return false;
        }
        frame = chart->GetChartID(0);
        if (periodType != QLatin1String("4") || periodValue != QLatin1String("1")) {
            box->setPeriodType(periodType);
            box->setPeriodValue(periodValue);
            box->setCode(QStringLiteral("VIC"));
        }
        std::optional<ChartLine> line;
        if (!WaitUntil([&] {
                line = DoublesChartLine(terminal.sample, periodType + u'/' + periodValue);
                return line && Rows() >= line->rows && box->RealCode() == QStringLiteral("VIC");
            }, 15000)) {
            ADD_FAILURE() << "no bars of " << (periodType + u'/' + periodValue).toStdString() << ":\n"
                          << Said().toStdString();
            return false;
        }
        sent = *line;
        return true;
    }
    // The double's market clock set, and its moment read back from its answer.
    bool SetMarketClock(const QString& clock)
    {
        Command(QStringLiteral("market-clock ") + clock);
        static const QRegularExpression answer(QStringLiteral(R"(^OK market-clock (\d{8})-(\d{6})$)"));
        QRegularExpressionMatch match;
        const bool set = WaitUntil([&] {
            Said();
            for (const QString& line : std::as_const(terminal.sample.serverLines))
                if (const QRegularExpressionMatch m = answer.match(line); m.hasMatch())
                    match = m;
            return match.hasMatch();
        }, 10000);
        if (!set) {
            ADD_FAILURE() << "the double's market clock was not set:\n" << Said().toStdString();
            return false;
        }
        sessionDay = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
        clockStart = QTime::fromString(match.captured(2), QStringLiteral("HHmmss"));
        return true;
    }
    // The key of the session day at that time.
    double At(const QTime& t) const
    {
        return double(sessionDay.year() * 10000 + sessionDay.month() * 100 + sessionDay.day()) * 1e6 + t.hour() * 10000
               + t.minute() * 100 + t.second();
    }
    void Command(const QString& line) { terminal.sample.server->process().write((line + u'\n').toLatin1()); }
    int Rows() const { return chart->GetPacketTotSize(frame); }
    double Newest() const { return chart->GetEndDateTime(frame, 0, 0); }
    double NewestClose() const { return chart->GetUserPrcValue(frame, PDT_CLOSE, 0, 1); }
    double NewestVolume() const { return chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1); }
    // What the double said so far.
    QString Said()
    {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n'));
    }
    // The double's market stands still: only the test's own trades move the price. False
    // when the double does not confirm it.
    bool HoldMarketStill()
    {
        Command(QStringLiteral("market still"));
        return WaitUntil([&] { return Said().contains(QStringLiteral("OK market still")); }, 5000);
    }

    SampleTerminal terminal;
    IFormCtrl* form = nullptr;
    CShChart* box = nullptr;
    IChartCtrl* chart = nullptr;
    int frame = -1;
    ChartLine sent;
    QDate sessionDay;
    QTime clockStart;
};

} // namespace
