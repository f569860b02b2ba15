// A user's own table loaded into the chart: as the main series, as a compared series over
// the price block or as an indicator in a block of its own.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ImportColumns.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

namespace {

const QString ROW_END = QStringLiteral("\r\n");

double FieldNumber(const QString& row, const QString& separator, int column, int removeMinus)
{
    return GetKeyStringValue(row, separator, column, removeMinus).toDouble();
}

// The row order of the table from its first two data rows: 0 oldest first (a later second
// row), 1 newest first, also when nothing tells them apart.
int DetectRowOrder(const QString& first, const QString& second, const QString& separator, int dateCol, int timeCol,
                   int dateMinus)
{
    // 0 when the second row is later, 1 when the first is, -1 when they are equal: 5 then 6 gives
    // 0, 6 then 5 gives 1.
    const auto compare = [&](int column, int removeMinus) {
        const double a = FieldNumber(first, separator, column, removeMinus);
        const double b = FieldNumber(second, separator, column, removeMinus);
        return b > a ? 0 : a > b ? 1 : -1;
    };
    // Dates decide alone unless they are equal; then the time column breaks the tie, and equal or
    // absent times end in 1.
    if (dateCol >= 0) {
        const int byDate = compare(dateCol, dateMinus);
        if (byDate >= 0)
            return byDate;
        return timeCol >= 0 && compare(timeCol, 0) == 0 ? 0 : 1;
    }
    if (timeCol >= 0)
        return compare(timeCol, 0) == 0 ? 0 : 1;
    return 1;
}

// Column positions in the header, negative where a name is not found. FindChartColumns fills them
// by position, so the order of the fields must match its list.
struct ChartColumns {
    int date, time, open, high, low, close, change, ratio, volume;
};

ChartColumns FindChartColumns(const QStringList& labels)
{
    const auto at = [&](const char16_t* key) { return FindKeyStringLabel(labels, key, 0); };
    return {at(u"일시"), at(u"시간"), at(u"시가"), at(u"고가"), at(u"저가"), at(u"종가"), at(u"대비"), at(u"대비율"),
            at(u"거래량")};
}

} // namespace

// Needs text with at least one ROW_END, which the callers check: otherwise the only piece would be
// removed and no header left. A header and one row, each ended by a break, split into three
// pieces, and the empty third is dropped.
QStringList CBasicBlock::ImportRows(const QString& text)
{
    QStringList rows = text.split(ROW_END);
    rows.removeLast(); // the text after the last line break is no row
    return rows;
}

int CBasicBlock::MakeUserDataChart(const QString& text, ENDataImportType, int limit, const QString& separator)
{
    if (!text.contains(ROW_END))
        return 0;
    return ImportChartRows(ImportRows(text), limit, separator, true);
}

// The limit argument is ignored: the full row count stands in for it, one more than the data rows
// because of the header, so it never cuts the table short.
int CBasicBlock::MakeUserDataChart(const QStringList& rows, ENDataImportType, int, const QString& separator)
{
    if (rows.isEmpty())
        return 0;
    return ImportChartRows(rows, int(rows.size()), separator, false);
}

// Finds the columns, settles the row order and hands the data rows one by one to CreateChartData.
// The rows must not be empty, since the first is taken as the header. The result is 1 once a data
// row has been handed over, even one answered with 0, and 0 for a header alone or a limit of 0.
int CBasicBlock::ImportChartRows(const QStringList& rows, int limit, const QString& separator, bool textForm)
{
    const QString& header = rows.first();
    if (GetImportEventType() == 1 && CreateChartFrame(header, separator) == 0)
        return 0;
    // The header split once for its names.
    const QStringList labels = GetKeyStringLabels(header, separator);
    ChartColumns col = FindChartColumns(labels);
    bool headerRules = textForm;
    // Only text with event type 0 can be turned away for its header. A table with none of the nine
    // columns gets the message; one with just a change, ratio or volume column goes on.
    if (textForm && GetImportEventType() == 0 && col.date < 0 && col.time < 0 && col.open < 0 && col.high < 0
        && col.low < 0) {
        if (col.close >= 0) {
            headerRules = false; // straight on to the close-line check
        } else if (col.change < 0 && col.ratio < 0 && col.volume < 0) {
            MessageBeep(UINT(-1));
            MessageDisplay(QStringLiteral("기본 차트구성을 위한 어떤 필드명도 확인할수가 없습니다"), 0);
            return 0;
        }
    }
    if (headerRules && col.close < 0 && col.high < 0 && col.low < 0) {
        // A quote table: the bid and ask columns stand for high and low.
        col.high = FindKeyStringLabel(labels, u"매수", 0);
        if (col.high >= 0) {
            // Looked up only once a bid column is found. Change and ratio are then searched again,
            // and the new positions replace the earlier ones even when negative.
            col.low = FindKeyStringLabel(labels, u"매도", 0);
            col.change = FindKeyStringLabel(labels, u"대비", 1);
            col.ratio = FindKeyStringLabel(labels, u"대비율", 1);
        }
    }
    if (textForm && col.close >= 0 && col.change >= 0 && col.high < 0 && col.low < 0)
        ChangePriceKindType(1);

    // Missing sample rows read as empty rows.
    const int order = DetectRowOrder(rows.value(1), rows.value(2), separator, col.date, col.time, textForm ? 1 : 0);
    // Reset before the rows go in; the step after the loop sets a previous close only when there
    // is a change column and the main series holds data.
    SetCloseSignType(-1);
    SetPrevClose(DBL_MAX);
    int handed = 0;
    for (int r = 1; r < rows.size() && handed < limit; ++r) {
        const int firstRow = textForm && r == 1 ? 1 : 0;
        ++handed;
        if (CreateChartData(header, rows.at(r), separator, order, col.date, col.time, col.open, col.high, col.low,
                            col.close, col.change, col.ratio, col.volume, firstRow)
            == 0)
            break;
    }
    // Done after the loop because it needs the last close of the filled series: 105 with a change
    // of 5 gives a previous close of 100.
    const CPacketMemory* main = GetPacket(0);
    if (col.change >= 0 && main && main->GetPacketSize() > 0 && rows.size() > 1)
        SetPrevClose(main->GetLastValue(PDT_CLOSE) - FieldNumber(rows.at(1), separator, col.change, 0));
    return handed > 0 ? 1 : 0;
}

int CBasicBlock::MakeUserDataCompare(const QString& source, const QString& text, ENDataImportType, int rowCount,
                                     int newestFirst,
                                     const QString& name, const QString& valueKey, const QString& separator,
                                     const QString& dateKey, const QString& timeKey)
{
    if (!text.contains(ROW_END))
        return 0;
    return ImportSeriesRows(ImportRows(text), rowCount, name, valueKey, separator, dateKey, timeKey, false, source,
                            newestFirst, true);
}

int CBasicBlock::MakeUserDataCompare(const QString& source, const QStringList& rows, ENDataImportType, int rowCount,
                                     int newestFirst,
                                     const QString& name, const QString& valueKey, const QString& separator,
                                     const QString& dateKey, const QString& timeKey)
{
    return ImportSeriesRows(rows, rowCount, name, valueKey, separator, dateKey, timeKey, false, source, newestFirst,
                            false);
}

int CBasicBlock::MakeUserDataIndica(const QString& source, const QString& text, ENDataImportType, int rowCount,
                                    int newestFirst,
                                    const QString& name, const QString& valueKey, const QString& separator,
                                    const QString& dateKey, const QString& timeKey)
{
    if (!text.contains(ROW_END))
        return 0;
    return ImportSeriesRows(ImportRows(text), rowCount, name, valueKey, separator, dateKey, timeKey, true, source,
                            newestFirst, true);
}

int CBasicBlock::MakeUserDataIndica(const QString& source, const QStringList& rows, ENDataImportType, int rowCount,
                                    int newestFirst,
                                    const QString& name, const QString& valueKey, const QString& separator,
                                    const QString& dateKey, const QString& timeKey)
{
    return ImportSeriesRows(rows, rowCount, name, valueKey, separator, dateKey, timeKey, true, source, newestFirst,
                            false);
}

// Shows the wizard the header and the first two data rows. Name, key and separator are overwritten
// only on IDOK; a false result leaves the caller's values as they were.
bool CBasicBlock::RunPaneImportWizard(const QStringList& rows, const QString& source, int newestFirst, bool textForm,
                                      QString& name, QString& valueKey, QString& separator) const
{
    IChartDialogFactory* factory = GetChartDialogFactory();
    // Without a dialog factory no wizard opens, which counts as cancelled.
    if (!factory)
        return false;
    ChartDataWizardRequest request;
    request.parent = m_ParentWnd;
    request.kindSelectable = IsDataImportSelect();
    request.importKind = GetImportEventType();
    request.priceKind = GetObjPriceType();
    request.lines[0] = rows.value(0);
    request.lines[1] = rows.value(1);
    // A text of one data row shows it twice.
    request.lines[2] = textForm && rows.size() < 3 ? rows.value(1) : rows.value(2);
    request.columnCount = import_columns::ColumnCount(request.lines[0]);
    request.dataName = source;
    request.userFolder = m_PathChtUser;
    request.trNumber = m_ChtTRNumber;
    request.newestFirst = newestFirst;
    ChartDataWizardAnswer answer;
    if (factory->RunDataWizardDialog(request, answer) != IDOK)
        return false;
    name = answer.dataName;
    valueKey = answer.closeField;
    separator = answer.separator;
    return true;
}

// The name, key and separator are taken by value because the wizard's answers replace them.
// newestFirst and textForm serve only the wizard's request and do not change how the rows are
// loaded.
int CBasicBlock::ImportSeriesRows(const QStringList& rows, int rowCount, QString name, QString valueKey,
                                  QString separator, const QString& dateKey, const QString& timeKey, bool indicator,
                                  const QString& source, int newestFirst, bool textForm)
{
    if (rows.isEmpty() || rows.first().isEmpty())
        return 0;
    // At 0 the wizard's answers are used, otherwise the arguments as given. A compared series
    // needs a separator either way; an indicator may do without one.
    if (IsDataImportSelect() == 0) {
        if (!RunPaneImportWizard(rows, source, newestFirst, textForm, name, valueKey, separator) || valueKey.isEmpty()
            || (!indicator && separator.isEmpty()))
            return 0;
    } else if (!indicator && separator.isEmpty()) {
        return 0;
    }
    const QString& header = rows.first();
    // The columns are found before the series is made: a header without the value's column
    // leaves the chart without an empty block or compared series.
    int valueCol = 0;
    // Without a separator these defaults stand: the value is taken from column 0 and there is no
    // date or time column.
    int dateCol = -1;
    int timeCol = -1;
    if (!separator.isEmpty()) {
        const QStringList labels = GetKeyStringLabels(header, separator);
        valueCol = FindKeyStringLabel(labels, valueKey, 0);
        if (valueCol < 0)
            return 0;
        dateCol = FindKeyStringLabel(labels, dateKey, 0);
        timeCol = FindKeyStringLabel(labels, timeKey, 0);
    }
    const int created = indicator ? CreateChartIndica(name, valueKey, separator.isEmpty() ? 0 : 1)
                                  : CreateChartCompare(name, valueKey);
    if (created == 0)
        return 0;
    // The row count travels with the first data row alone; later rows carry -1. A 0 from
    // CreateIndicaData ends the loading but not the function, so the steps below still run.
    for (int r = 1; r < rows.size(); ++r)
        if (CreateIndicaData(header, rows.at(r), name, separator, valueCol, dateCol, timeCol, r == 1 ? rowCount : -1)
            == 0)
            break;

    CDrawBlock* last = m_DrawBlocks.isEmpty() ? nullptr : m_DrawBlocks.last();
    if (!indicator) {
        SetCompareAligned(1);
        if (!last)
            return 0;
        // The result is the alignment's own, where an indicator ends in a fixed 1.
        return m_PacketPeriodType >= 4 ? last->AdjustDTList_UnionDaily() : last->AdjustDTList_UnionIntraday();
    }
    // Alignment needs the column that fits the period: at type 4 a table with only a time column
    // is not dated, so the indicator is not adjusted and the import still returns 1.
    const bool dated = m_PacketPeriodType >= 4 ? dateCol >= 0 : timeCol >= 0;
    if (last && dated)
        if (CObjectIndex* object = last->GetLastKindObject(OBJECT_KIND_INDICATOR, 0))
            last->AdjustMarketDTList(object, 1);
    return 1;
}
