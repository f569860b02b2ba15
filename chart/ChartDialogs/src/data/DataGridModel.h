#pragma once

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the data grid does with its texts, apart from any window: the column titles a pane
// hands over, the cells of the rows, the bar the edit panel shows and what Apply makes of
// the panel's rows. Rows are the pane's texts, values ended by "@", row 0 the newest bar.
namespace data_grid {

// Light green for the newest row, light grey for the other even rows.
constexpr COLORREF kNewestRowColour = 0x90EE90;
constexpr COLORREF kEvenRowColour = 0xF0F0F0;

// The titles of a pane's object list: a group of "@"-ended names per object, a line feed
// after each group; the first group ends at "\n@" when the text has one there. Commas in a
// name become "/". Text after the last line feed is not read.
KAVRA_EXPORT QStringList ParseBlockObjTitles(const QString& text);
// A title as its column heading shows it: one holding "[일시]" cut to four characters.
KAVRA_EXPORT QString ColumnHeading(const QString& title);

// The text of a row's field (empty past its fields).
KAVRA_EXPORT QString RowField(const QString& row, int column);

// A cell as the data list shows it: answered 0 with its text and background (none: -1), or
// -1 when the list has nothing to show.
struct CellLook {
    int answer = -1;
    QString text;
    qint64 background = -1;
};
KAVRA_EXPORT CellLook CellFor(const QStringList& rows, int itemCount, int row, int column);
// A cell of the two-column form: each title (column 0) beside the text of the same index
// (column 1).
KAVRA_EXPORT CellLook TitleValueCellFor(const QStringList& titles, const QStringList& rows, int row, int column);

// The columns of the edit panel, found by their titles (-1: none).
struct PanelColumns {
    int date = -1;
    int open = -1;
    int high = -1;
    int low = -1;
    int close = -1;
    int volume = -1;
    int change = -1;
    bool hasOHLC = false;
};
KAVRA_EXPORT PanelColumns FindPanelColumns(const QStringList& titles);

// One row of the value list: its name and its value text.
struct PanelRow {
    QString name;
    QString value;
};

// The edit panel filled from a row: the value list's rows, the bar and the candle's range.
struct SidePanel {
    QList<PanelRow> rows;
    tagPacketCoreData record;
    double prevClose = CHART_EMPTY_VALUE;
    double maxValue = CHART_EMPTY_VALUE;
    double minValue = CHART_EMPTY_VALUE;
    bool hasOHLC = false;
};
// For a new bar the date and time rows propose the bar after this one and the date-time
// stays empty until Apply. Intraday periods (below 4) show the time in a row of its own.
KAVRA_EXPORT SidePanel BuildSidePanel(const QStringList& titles, const QString& row, int periodType, int frequency, bool newBar);

// The date after a bar of a day or longer: weeks 7 days on, months 30 days, quarters three
// months, years one year, other periods one day. A value that is empty or below 10000 is
// kept.
KAVRA_EXPORT double GetPostSpanDateTime(double date, int periodType);
// The YYYYMMDDhhmmss stamp frequency periods (one second for ticks) after the given one.
KAVRA_EXPORT double NextIntradayDateTime(double dateTime, int periodType, int frequency);

// What Apply reads from the value list: the bar with every field that differs from the
// edited one taken over, and whether any did. Invalid numbers read as 0.
struct PanelReading {
    tagPacketCoreData record;
    bool changed = false;
};
KAVRA_EXPORT PanelReading ReadPanel(const QList<PanelRow>& rows, const tagPacketCoreData& edited, int periodType);

// The field of the record a value-list row names: 1 open, 2 high, 3 low, 4 close,
// 5 volume; -1 for any other name.
KAVRA_EXPORT int PanelFieldOf(const QString& name);
// A typed number a candle may take: the same value is no change; a price outside the
// candle's range is refused.
KAVRA_EXPORT bool AcceptsTypedValue(int field, double value, const tagPacketCoreData& candle, double maxValue, double minValue);

// The clicked row after a delete: 0 stays 0, a row at or past the new last row becomes -1.
KAVRA_EXPORT int ClickedRowAfterDelete(int clickedRow, int rowCount);

// Periods of the chart data.
constexpr int kPeriodTick = 0;
constexpr int kPeriodSecond = 1;
constexpr int kPeriodMinute = 2;
constexpr int kPeriodHour = 3;
constexpr int kPeriodDay = 4;
constexpr int kPeriodWeek = 5;
constexpr int kPeriodMonth = 6;
constexpr int kPeriodQuarter = 7;
constexpr int kPeriodYear = 8;
inline bool IsIntraday(int periodType)
{
    return periodType < kPeriodDay;
}

} // namespace data_grid
