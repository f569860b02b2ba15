#pragma once

// What the chart screen's tests share: the chart window of screen 0501's chart box and the
// double's line for the chart TR it answered.
#include "SampleRunSupport.h"

#include "platform/DlgCtrlId.h"

#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace {

// The chart window of the control's first frame: the frame's child of id 32772.
QWidget* ChartWindowOf(QWidget* box)
{
    if (!box)
        return nullptr;
    for (QWidget* child : box->findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == 32772)
            return child;
    return nullptr;
}

struct ChartLine {
    int rows = 0;
    double newest = 0, oldest = 0;
};

// The double's line for the first chart TR of VIC's bars of the period ("4/1" day bars),
// once it has answered.
std::optional<ChartLine> DoublesChartLine(SampleServer& sample, const QString& period = QStringLiteral("4/1"))
{
    sample.TakeServerLines();
    const QRegularExpression pattern(
        QStringLiteral(R"(CHART \S+ code=VIC period=%1 rows=(\d+) newest=(\d+) oldest=(\d+))").arg(period));
    for (const QString& line : std::as_const(sample.serverLines)) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            return ChartLine{match.captured(1).toInt(), match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return std::nullopt;
}

} // namespace
