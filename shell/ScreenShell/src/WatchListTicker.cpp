// The watch-list ticker: the codes of one interest group from the local table, requested
// as stocks and VN30 futures apart and kept current by their real-time records.
#include "ScreenShell/WatchListTicker.h"

#include "ShellLog.h"
#include "TickerCodeLists.h"
#include "TickerColumns.h"
#include "TickerContent.h"

#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerCells.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

// This id is loaded whatever UseThemeColor says, so the title colour does not depend on that
// setting.
constexpr int kWatchTitleColor = 296;

} // namespace

// The formats cut as well as pad: %-11.11s turns "VNM" into eleven characters with eight blanks
// behind it, and cuts a longer text at eleven. The other four align right behind a leading blank,
// so a line using all five is 11 + 11 + 8 + 7 + 16 = 53 characters long.
CWatchListTicker::CWatchListTicker(CTBDataTicker* owner)
{
    m_nKind = KindWatch;
    m_strFormats[0] = QStringLiteral("%-11.11s");
    m_strFormats[1] = QStringLiteral(" %10.10s");
    m_strFormats[2] = QStringLiteral(" %7.7s");
    m_strFormats[3] = QStringLiteral(" %6.6s");
    m_strFormats[4] = QStringLiteral(" %15.15s");
    ApplyThemeColors();
    m_pOwner = owner;
}

CWatchListTicker::~CWatchListTicker() = default;

// The change colours come from the theme only if UseThemeColor is exactly "1"; otherwise this
// override leaves them as they are. LoadConfig loads them again later through LoadChangeColors.
void CWatchListTicker::ApplyThemeColors()
{
    if (TickerConfig(QStringLiteral("UseThemeColor")) == QLatin1String("1")) {
        m_clrUp.FromID(432);
        m_clrDown.FromID(433);
        m_clrFlat.FromID(292);
    }
    m_clrTitle.FromID(kWatchTitleColor);
    CTickerBase::ApplyThemeColors();
}

// A redraw is enough here, because DrawItems reads the records from the source's fields each time
// it paints.
void CWatchListTicker::OnSourceReceived(IDataSource*)
{
    tickercontent::Redraw(*this);
}

void CWatchListTicker::OnAfterRealtimeUpdate(ITypeImpl*, QString, QString)
{
    tickercontent::Redraw(*this);
}

// Fills in the request and looks up the output fields, but leaves submitting to the caller. An
// output field the source does not have comes back null, which DrawFrame and DrawItems test before
// use. The order of kValueFields gives the indexes their meaning: entry 1 is the value that
// decides an item's colour.
void CWatchListTicker::PrepareRequest(IDataSource* source, const QString& codes, int count, IField*& codeField,
                                      IField** valueFields)
{
    if (IField* codelist = source->GetField(QStringLiteral("dsquorix1.Inbound0.codelist"))) {
        // Codes of an earlier request are dropped first, so the field holds just the one joined
        // string.
        codelist->RemoveAll();
        codelist->SetAt(0, codes);
    }
    if (IField* key = source->GetField(QStringLiteral("dsquorix1.Inbound0.idatakey")))
        key->SetAt(0, QString::number(count));
    codeField = source->GetField(QStringLiteral("dsquorix1.Occurs_list.stkcd"));
    for (int i = 0; i < 4; ++i)
        valueFields[i] = source->GetField(QString::fromLatin1(tickercolumns::kValueFields[i]));
}

// Builds the ticker from a comma-separated configuration whose fourth field names the interest
// group. Stocks are set up first and futures second, each with a data source and a real-time
// control of its own. A step that fails returns at once, so stocks keep working when the futures
// source cannot be created.
void CWatchListTicker::LoadConfig(const QString& config)
{
    CTickerBase::LoadConfig(config);
    m_strConfig = config;
    tickercolumns::LoadChangeColors(m_clrUp, m_clrDown, m_clrFlat);
    m_clrTitle.FromID(kWatchTitleColor);

    // Cleared before any step can fail, so that after an early return DrawFrame shows "Empty" and
    // does not use fields and counts of the previous configuration.
    m_pCodeField = nullptr;
    std::fill(std::begin(m_pValueFields), std::end(m_pValueFields), nullptr);
    m_nStockCount = m_nFuturesCount = 0;
    if (!CreateDataSource(QStringLiteral("dsquorix1"), m_pSource1, &m_pUpdate1, 'U', 1, QStringLiteral("100012"),
                          QStringLiteral("gen\\100012.xml"), 1030))
        return;
    IDataSource* stocks = DataSourceOf(m_pSource1);
    SinkRealControl(m_pUpdate1);
    if (stocks)
        stocks->SetEventReal(this);
    LoadFormFile(tickercontent::DataFile(QStringLiteral("ticker_code.xml")), m_pUpdate1);
    tickercontent::SetUpRealControl(m_pUpdate1, QStringLiteral("17"), QStringLiteral("1"), QString(), stocks);

    const QStringList fields = config.split(QLatin1Char(','));
    if (fields.size() < 4)
        return;
    // Zero makes the next horizontal DrawFrame measure the item width again, since the sample text
    // may change with the columns.
    m_nItemWidth = 0;
    tickercolumns::ApplyColumns(fields, m_strFormats, m_bColumnShown, m_nColumnOrder, &m_strSample);

    MASTER_RESULT rows;
    QString error;
    // A failed query is logged. A group without codes is no error and just leaves both counts at
    // 0.
    if (!tickercodes::QueryWatchCodes(GetApplication(), tickercodes::WatchGroupNumber(fields.at(3)), &rows, &error)) {
        ShellLogFrom("TickerBar", __LINE__, CLog::LOG_ERROR, "%s", error.toUtf8().constData());
        return;
    }
    if (rows.isEmpty())
        return;
    const tickercodes::WatchCodeLists codes = tickercodes::SplitWatchCodes(rows);
    m_nStockCount = codes.stockCount;
    m_nFuturesCount = codes.futuresCount;
    if (stocks) {
        PrepareRequest(stocks, codes.stocks, codes.stockCount, m_pCodeField, m_pValueFields);
        // Old records go even when there is no stock to ask for; only a positive count is
        // submitted. The stock fields are looked up in either case, because DrawFrame needs them
        // before it draws futures too.
        stocks->ClearOutputRecord(1);
        if (m_nStockCount > 0)
            stocks->DoSubmit(0, 1);
    }
    if (codes.futuresCount == 0)
        return;
    m_pFuturesCodeField = nullptr;
    std::fill(std::begin(m_pFuturesValueFields), std::end(m_pFuturesValueFields), nullptr);
    if (!CreateDataSource(QStringLiteral("dsquorix1"), m_pSource2, &m_pUpdate2, 'U', 1, QStringLiteral("100015"),
                          QStringLiteral("gen\\100015.xml"), 1031))
        return;
    IDataSource* futures = DataSourceOf(m_pSource2);
    SinkRealControl(m_pUpdate2);
    if (futures)
        futures->SetEventReal(this);
    LoadFormFile(tickercontent::DataFile(QStringLiteral("ticker_fcode.xml")), m_pUpdate2);
    tickercontent::SetUpRealControl(m_pUpdate2, QStringLiteral("40"), QStringLiteral("1"), QString(), futures);
    if (futures) {
        PrepareRequest(futures, codes.futures, codes.futuresCount, m_pFuturesCodeField, m_pFuturesValueFields);
        futures->DoSubmit(0, 1);
    }
}

// Draws the items and moves the caller's rect past each one drawn. DrawFrame passes the same rect
// for stocks and then futures, so the futures start where the stocks ended: after three stocks
// with an item width of 150, at left 450.
void CWatchListTicker::DrawItems(QPainter* memory, CRect& rect, IField* codeField, IField* const* valueFields,
                                 int count, bool futures)
{
    // Nothing is drawn until the code field holds the requested number of records, which keeps
    // index i within it.
    if (!codeField || codeField->GetCount() < count)
        return;
    for (int k = 0; k < 4; ++k) {
        if (!valueFields[k])
            return;
    }
    const bool horizontal = GetDirection() >= 3;
    for (int i = 0; i < count; ++i) {
        SetTextColor(memory,
                     tickercolumns::ChangeColor(valueFields[1]->GetAtFloat(i), m_clrUp, m_clrDown, m_clrFlat));
        const QString code = codeField->GetAtStr(i).trimmed();
        // A blank code takes no space: the rect stays put and the next item closes the gap.
        if (code.isEmpty())
            continue;
        const QString line =
            tickercolumns::ItemLine(code, valueFields, i, m_strFormats, m_bColumnShown, m_nColumnOrder);
        // Horizontal items and stacked futures are one formatted text line each. Stacked stocks
        // are drawn as cells instead, the code by its format and the shown values right-aligned in
        // the columns from ColumnCells.
        if (horizontal) {
            tickercontent::DrawContentLine(memory, *this, line, rect);
            rect.left += m_nItemWidth;
        } else if (futures) {
            tickercontent::DrawContentLine(memory, *this, line, rect);
            rect.OffsetRect(0, ItemHeight());
        } else {
            tickercontent::DrawContentLine(memory, *this, tickercolumns::FormatText(m_strFormats[0], code), rect);
            const int width = rect.Width();
            for (const auto& cell :
                 tickercolumns::ColumnCells(width, Scaled(60), width, m_nColumnOrder, m_bColumnShown))
                tickercontent::DrawContentLine(memory, *this, valueFields[cell.column]->GetFmtAt(i),
                                               CRect(cell.left, rect.top, cell.right, rect.bottom), DT_RIGHT);
            rect.OffsetRect(0, ItemHeight());
        }
        for (int k = 0; k < 4; ++k)
            valueFields[k]->ClearRealChangeFlag(i);
    }
}

void CWatchListTicker::DrawFrame(QPainter* dc)
{
    const int row = ItemHeight();
    const int items = m_nStockCount + m_nFuturesCount;
    int width = 0;
    int height = 0;
    // A sample text 120 wide gives an item width of 150, so five stocks and two futures need a
    // bitmap 1050 wide and one row high. Stacked, with rows of 20, the same items need a height of
    // 140.
    if (GetDirection() >= 3) {
        if (m_nItemWidth == 0)
            m_nItemWidth = tickercontent::ContentTextWidth(dc, *this, m_strSample) + 30;
        width = items * m_nItemWidth;
        height = row;
    } else {
        width = tickercontent::ContentWidth(*this);
        height = row * items;
    }
    // Sizing runs on every call; the painting below runs only while the content is marked dirty.
    tickercontent::RenewContent(*this, width, height, true);
    if (!m_bDirty)
        return;
    m_bDirty = 0;
    m_bBusy = 1;
    tickercontent::DrawLabel(dc, *this, m_clrTitle, QStringLiteral("core_TickerBar_Interest"), 10);
    if (!m_bmpContent.isNull()) {
        m_bmpContent.fill(ColorFromRef(m_clrBack));
        QPainter memory(&m_bmpContent);
        memory.setFont(m_fontContent.GetFont());
        CRect rect(0, 0, width, row);
        // The stock fields decide for the whole ticker: if one is null, a single "Empty" line
        // replaces the futures as well.
        const bool stockFields = m_pCodeField && m_pValueFields[0] && m_pValueFields[1] && m_pValueFields[2]
            && m_pValueFields[3];
        if (!stockFields) {
            SetTextColor(&memory, 0);
            tickercontent::DrawContentLine(&memory, *this, CMemoryImpl::I18NScreen(QStringLiteral("Empty")), rect);
        } else {
            DrawItems(&memory, rect, m_pCodeField, m_pValueFields, m_nStockCount, false);
            if (m_nFuturesCount > 0)
                DrawItems(&memory, rect, m_pFuturesCodeField, m_pFuturesValueFields, m_nFuturesCount, true);
        }
    }
    m_bBusy = 0;
    if (m_pOwner)
        tickercontent::DrawDropDownArrow(dc, *this, m_pOwner->m_clrButtonHot, m_pOwner->m_clrTriangle);
}

// A hot ticker opens the pop-up list, otherwise the preferences open. The pop-up is handed the
// very fields this ticker draws from, and gets its fields, style and ticker before ShowFor.
void CWatchListTicker::OnDropDown(int, int)
{
    if (!m_pBar)
        return;
    if (m_bHot) {
        if (CNewsWnd* popup = m_pBar->GetPopup()) {
            popup->SetWatchFields(m_pCodeField, {std::begin(m_pValueFields), std::end(m_pValueFields)});
            popup->SetFuturesFields(m_pFuturesCodeField,
                                    {std::begin(m_pFuturesValueFields), std::end(m_pFuturesValueFields)});
            tickercolumns::ApplyListStyle(popup, m_strFormats, m_nColumnOrder, m_bColumnShown, m_clrUp, m_clrDown,
                                          m_clrFlat);
            popup->SetTicker(this);
            popup->ShowFor(CNewsWnd::ModeWatch);
        }
        return;
    }
    tickercontent::OpenTickerPreferences(*this);
}
