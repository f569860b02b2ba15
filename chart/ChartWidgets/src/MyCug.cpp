/*
 * Extends the grid control with a highlighted row, delayed click messages, further cell types and
 * helpers that change many cells at once. Timers go through a replaceable source that calls
 * OnTimer(), with one flag per timer telling whether it runs. A click on a cell or heading is
 * reported to the parent window when its timer fires, so it can still be cancelled until then. The
 * highlight keeps two rows, the wanted one and the one now coloured, and DoRowHighLight() brings
 * the second in line with the first. Most setters leave the redrawing to the caller.
 */
#include "ChartWidgets/MyCug.h"

#include "Notify.h"

#include "ChartKernel/GdiObjects.h"
#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <QFontMetrics>
#include <QTimer>

#include <map>

namespace {

// The grid's own timers: repeating window timers that call the grid back.
class CWindowTimers : public CGridTimerSource {
public:
    explicit CWindowTimers(MyCug* grid) : m_grid(grid) {}
    void Start(UINT id, int ms) override
    {
        // A timer is made at its first start and reused afterwards.
        std::unique_ptr<QTimer>& timer = m_timers[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            // The grid is the connection's context object, so the call goes away with it.
            QObject::connect(timer.get(), &QTimer::timeout, m_grid, [this, id] { m_grid->OnTimer(id); });
        }
        // Starting a running QTimer restarts it with the new interval.
        timer->start(ms);
    }
    void Stop(UINT id) override
    {
        const auto found = m_timers.find(id);
        if (found != m_timers.end() && found->second)
            found->second->stop();
    }

private:
    MyCug* m_grid;
    std::map<UINT, std::unique_ptr<QTimer>> m_timers;
};

} // namespace

// The text's extent in the font (the grid's own without one) on the grid's window.
QSize MyCug::TextExtent(const QString& text, CFont* font, QWidget* window) const
{
    // Measured for the given window, so the result follows its resolution; line breaks are not
    // honoured.
    return QFontMetrics(font ? font->GetFont() : GetDefFont(), window).size(Qt::TextSingleLine, text);
}

CGridTimerSource::~CGridTimerSource() = default;

MyCug::MyCug(QWidget* parent) : CUGCtrl(parent), m_ownTimers(std::make_unique<CWindowTimers>(this))
{
    // The pointer does not own what it points to. A source set later must stay alive until it is
    // replaced or the grid is gone, as the destructor may still stop timers through it.
    m_pTimers = m_ownTimers.get();
    m_defaultFont = QFont(QStringLiteral("Arial"));
    m_defaultFont.setPixelSize(14);
    m_defaultFont.setWeight(QFont::Medium);
    SetDefFont(m_defaultFont);
    // The grid kit has no further cell types of its own for the rest of the chart grid's
    // list; these are the ones its tables use.
    m_nButtonIndex = AddCellType(&m_button);
    for (int i = 0; i < 3; ++i)
        m_nAdvProgressIndex[i] = AddCellType(&m_advProgress[i]);
    m_nMultiIndex = AddCellType(&m_multi);
    m_nChartIndex = AddCellType(&m_chart);
    m_nStrengthIndex = AddCellType(&m_strength);
    // Moves without a button are needed to cancel a click that wanders off its cell.
    GetDataWindow()->setMouseTracking(true);
}

MyCug::~MyCug()
{
    DoKillTimer();
    DoKillToolTipTimer();
    DoKillSortingTimer();
}

// ---- timers

void MyCug::SetTimerSource(CGridTimerSource* source)
{
    // Stopped on the old source before the switch, as afterwards it could no longer be reached.
    // The cleared flags let the next start go to the new source.
    for (UINT id : {MYCUG_TIMER_HIGHLIGHT, MYCUG_TIMER_CLICK, MYCUG_TIMER_SORT})
        m_pTimers->Stop(id);
    m_bTimer = m_bToolTipTimer = m_bSortTimer = 0;
    // Null returns to the grid's own timers.
    m_pTimers = source ? source : m_ownTimers.get();
}

void MyCug::DoSetTimer(int ms)
{
    // A start while the timer runs is ignored, so the first interval stays: 500 followed by 100
    // remains 500.
    if (!m_bTimer) {
        m_pTimers->Start(MYCUG_TIMER_HIGHLIGHT, ms);
        m_bTimer = 1;
    }
}

void MyCug::DoSetToolTipTimer(int ms)
{
    // Despite its name this timer delays the message for a cell click; the sorting timer does the
    // same for a click on a heading.
    if (!m_bToolTipTimer) {
        m_pTimers->Start(MYCUG_TIMER_CLICK, ms);
        m_bToolTipTimer = 1;
    }
}

void MyCug::DoSetSortingTimer(int ms)
{
    if (!m_bSortTimer) {
        m_pTimers->Start(MYCUG_TIMER_SORT, ms);
        m_bSortTimer = 1;
    }
}

void MyCug::DoKillTimer()
{
    if (m_bTimer) {
        m_pTimers->Stop(MYCUG_TIMER_HIGHLIGHT);
        m_bTimer = 0;
    }
}

void MyCug::DoKillToolTipTimer()
{
    if (m_bToolTipTimer) {
        m_pTimers->Stop(MYCUG_TIMER_CLICK);
        m_bToolTipTimer = 0;
    }
}

void MyCug::DoKillSortingTimer()
{
    if (m_bSortTimer) {
        m_pTimers->Stop(MYCUG_TIMER_SORT);
        m_bSortTimer = 0;
    }
}

void MyCug::OnTimer(UINT id)
{
    switch (id) {
    case MYCUG_TIMER_HIGHLIGHT:
        // With both rows at -1 there is neither a row to colour nor one to clear.
        if (m_nHighLightRow >= 0 || m_nHighLightedRow >= 0)
            DoRowHighLight(1);
        break;
    case MYCUG_TIMER_CLICK:
        // One shot: the click stands once the double click's time has passed.
        if (!m_bToolTipTimer)
            return;
        // The timer repeats, so it is stopped by hand, and before the message, so that a receiver
        // may start it again. The flag test above drops a tick that arrives after a stop.
        DoKillToolTipTimer();
        // The column goes into the low word and the row into the high word, each cut to 16 bits.
        NotifyParent(WM_MYCUG_CELL_CLICKED, 0, MAKELPARAM(WORD(m_nUpCol), WORD(m_nUpRow)));
        break;
    case MYCUG_TIMER_SORT:
        if (!m_bSortTimer)
            return;
        DoKillSortingTimer();
        // Unlike the cell click, a heading click sends its column and row in separate parameters.
        NotifyParent(WM_MYCUG_HEAD_CLICKED, WPARAM(m_nTHUpCol), LPARAM(m_nTHUpRow));
        break;
    default:
        break;
    }
}

// ---- notifications

LRESULT MyCug::NotifyParent(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendToParent(this, message, wParam, lParam);
}

LRESULT MyCug::NotifyGrandparent(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // The window above the grid's parent, whether or not the parent is a window itself (the
    // optimizer's grid lies on a plain frame of its dialog).
    const QWidget* parent = parentWidget();
    return parent ? SendToParent(parent, message, wParam, lParam) : 0;
}

int MyCug::CellTypeOf(int col, long row) const
{
    CUGCell cell;
    // -1 stands for a cell that could not be read.
    return GetCell(col, row, &cell) == UG_SUCCESS ? cell.GetCellType() : -1;
}

// ---- highlight

void MyCug::ColourRow(long row, COLORREF color, int redraw)
{
    // Rows outside the grid are ignored, which covers a remembered row that no longer exists after
    // the grid has shrunk.
    if (row < 0 || row >= GetNumberRows() || (m_nHighLightType != 0 && m_nHighLightType != 1))
        return;
    // Highlight type 0 colours the whole row, type 1 its first two columns at most.
    const int cols = m_nHighLightType == 0 ? GetNumberCols() : qMin(2, GetNumberCols());
    for (int col = 0; col < cols; ++col) {
        // Chart cells take their background from a property of their own, so the ordinary cell
        // colour is not used for them.
        if (CellTypeOf(col, row) == m_nChartIndex)
            ChangeOwnCell(col, row, [color](CUGCell& cell) { cell.SetProperty(CHARTCT_BACKCOLOR, color); });
        else
            QuickSetBackColor(col, row, CColorRes(color));
    }
    if (redraw == 1) {
        if (m_nHighLightType == 0)
            RedrawRow(row);
        else
            for (int col = 0; col < cols; ++col)
                RedrawCell(col, row);
    }
}

void MyCug::DoRowHighLight(int redraw)
{
    EnableUpdate(FALSE);
    // The old row is cleared before the new one is coloured, so a row that is both ends up
    // highlighted. With row 3 coloured and row 5 wanted, 3 gets the grid colour and 5 the
    // highlight; with -1 wanted, 3 is just cleared.
    if (m_nHighLightedRow >= 0) {
        ColourRow(m_nHighLightedRow, m_clrGridBack, redraw);
        m_nHighLightedRow = -1;
    }
    if (m_nHighLightRow >= 0) {
        ColourRow(m_nHighLightRow, m_clrHighLight, redraw);
        m_nHighLightedRow = m_nHighLightRow;
    }
    EnableUpdate(TRUE);
}

void MyCug::SetForceHighLightRow()
{
    if (m_nHighLightRow >= 0)
        DoRowHighLight(1);
}

void MyCug::InitRowHighLight(COLORREF back, int redraw)
{
    DoKillTimer();
    // The rows can be forgotten without clearing them one by one, because every cell gets the new
    // background next.
    m_nHighLightRow = -1;
    m_nHighLightedRow = -1;
    SetGridBackColorAll(back);
    if (redraw == 1)
        RedrawAll();
}

void MyCug::InitSelRowState(long row, int redraw)
{
    for (long r = 0; r < GetNumberRows(); ++r) {
        // Column 0 loses its arrow in each row first, so that one row at most shows the selection
        // mark.
        ChangeOwnCell(0, r, [](CUGCell& cell) { cell.SetProperty(MULTICT_ARROWTYPE, -1); });
        if (redraw == 1)
            RedrawCell(0, r);
    }
    ChangeOwnCell(0, row, [](CUGCell& cell) { cell.SetProperty(MULTICT_ARROWTYPE, MULTICT_ARROW_SELECTED); });
    if (redraw == 1)
        RedrawCell(0, row);
}

// ---- read-only and content

void MyCug::GridCellAllReadOnly(int readOnly)
{
    for (long row = 0; row < GetNumberRows(); ++row)
        GridCellRowReadOnly(readOnly, row);
}

void MyCug::GridCellColReadOnly(int readOnly, int col)
{
    for (long row = 0; row < GetNumberRows(); ++row)
        ChangeOwnCell(col, row, [readOnly](CUGCell& cell) { cell.SetReadOnly(readOnly != 0); });
}

void MyCug::GridCellRowReadOnly(int readOnly, long row)
{
    for (int col = 0; col < GetNumberCols(); ++col)
        ChangeOwnCell(col, row, [readOnly](CUGCell& cell) { cell.SetReadOnly(readOnly != 0); });
}

void MyCug::GridCellTextClearAll()
{
    // Empties the texts alone; colours, types and other settings of the cells are not touched.
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            QuickSetText(col, row, QString());
    RedrawAll();
}

void MyCug::QuickSetDataType(int col, long row, short type)
{
    ChangeOwnCell(col, row, [type](CUGCell& cell) { cell.SetDataType(type); });
}

void MyCug::QuickSetDataTypeAll(short type)
{
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            QuickSetDataType(col, row, type);
}

void MyCug::QuickSetParam(int col, long row, long param)
{
    ChangeOwnCell(col, row, [param](CUGCell& cell) { cell.SetParam(param); });
}

void MyCug::QuickSetParamAll(long param)
{
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            QuickSetParam(col, row, param);
}

// ---- appearance

void MyCug::SetGridBackColorAll(COLORREF color)
{
    // Writes the colour into every cell, the highlighted row included, and does not redraw.
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            QuickSetBackColor(col, row, CColorRes(color));
}

void MyCug::SetGridFontAll(CFont* font)
{
    if (!font)
        return;
    const QFont shown = font->GetFont();
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            ChangeOwnCell(col, row, [&shown](CUGCell& cell) { cell.SetFont(shown); });
}

void MyCug::SetHeadFontAll(CFont* font)
{
    if (!font)
        return;
    CUGCell heading;
    heading.SetFont(font->GetFont());
    SetHeadingDefault(&heading);
}

// ---- multi-mark cells

void MyCug::SetMultiCTMarkType(int col, long row, int type)
{
    // Types 0 to 2 are numbered from the first mark constant, so 2 is stored as that constant plus
    // 2. Other values, such as -1, go in unchanged.
    const int stored = (type >= 0 && type <= 2) ? MULTICT_MARK_FIRST + type : type;
    ChangeOwnCell(col, row, [stored](CUGCell& cell) { cell.SetProperty(MULTICT_MARKTYPE, stored); });
}

void MyCug::SetMultiCTArrowType(int col, long row, int type)
{
    ChangeOwnCell(col, row, [type](CUGCell& cell) { cell.SetProperty(MULTICT_ARROWTYPE, type); });
}

void MyCug::SetMultiCTAlarmState(int col, long row, int state)
{
    ChangeOwnCell(col, row, [state](CUGCell& cell) { cell.SetProperty(MULTICT_ALARMSTATE, state); });
}

void MyCug::SetMultiCTMarkColor(int col, long row, COLORREF set, COLORREF compare)
{
    ChangeOwnCell(col, row, [set, compare](CUGCell& cell) {
        cell.SetProperty(MULTICT_MARKCOLOR, set);
        cell.SetProperty(MULTICT_COMPARECOLOR, compare);
    });
}

void MyCug::SetMultiCTToolTipState(int state)
{
    CUGCell heading;
    // The state goes to the headings' default and to those cells that are multi-mark cells; cells
    // given that type later need another call.
    heading.SetProperty(MULTICT_TOOLTIPSTATE, state);
    SetHeadingDefault(&heading);
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < GetNumberCols(); ++col)
            if (CellTypeOf(col, row) == m_nMultiIndex)
                ChangeOwnCell(col, row, [state](CUGCell& cell) { cell.SetProperty(MULTICT_TOOLTIPSTATE, state); });
}

// ---- measuring

int MyCug::GetCellTextWidth(int col, long row, CFont* font) const
{
    return GetCellTextWidth(QuickGetText(col, row), font);
}

int MyCug::GetCellTextHeight(int col, long row, CFont* font) const
{
    const QString text = QuickGetText(col, row);
    // An empty text gives -1 instead of a size, and the width functions do the same.
    return text.isEmpty() ? -1 : TextExtent(text, font, GetDataWindow()).height();
}

int MyCug::GetCellTextWidth(const QString& text, CFont* font) const
{
    return text.isEmpty() ? -1 : TextExtent(text, font, GetDataWindow()).width();
}

// ---- callbacks without much of their own

void MyCug::OnGetCell(int col, long row, CUGCell* cell) const
{
    if (row < 0 || col < 0)
        return;
    // The highlighted row keeps its highlight: the stripes colour the cells it leaves.
    if (row == m_nHighLightedRow && (m_nHighLightType == 0 || (m_nHighLightType == 1 && col < 2)))
        return;
    // Rows count from 0, so the second row is odd. With just the even-row colour on, rows 1, 3 and
    // 5 take it and the others keep theirs; with just the odd-row colour on, every row takes that
    // one.
    const bool odd = row % 2 == 1;
    // The odd-row colour covers every row the even-row colour does not; the column colours
    // are chosen the same way and come over the row colours.
    if (odd && m_bEvenRow)
        cell->SetBackColor(CColorRes(m_clrEvenRow));
    else if (m_bOddRow)
        cell->SetBackColor(CColorRes(m_clrOddRow));
    if (odd && m_bEvenCol)
        cell->SetBackColor(CColorRes(m_clrEvenCol));
    else if (m_bOddCol)
        cell->SetBackColor(CColorRes(m_clrOddCol));
}

void MyCug::OnMenuCommand(int col, long row, int, int item)
{
    // Other menu items are ignored; the cell is packed as for a cell click.
    if (item == MYCUG_MENU_REPORT)
        NotifyParent(WM_MYCUG_MENU_COMMAND, MYCUG_MENU_REPORT, MAKELPARAM(WORD(col), WORD(row)));
}

int MyCug::OnHint(int col, long row, int, QString* string)
{
    *string = QStringLiteral("Col:%1 Row:%2").arg(col).arg(row);
    return TRUE;
}

void MyCug::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    // Drawn one pixel smaller at the right and bottom than the rectangle handed in.
    rect->adjust(0, 0, -1, -1);
    CUGCtrl::OnDrawFocusRect(dc, rect);
}

QColor MyCug::OnGetDefBackColor(int) const
{
    // White until a grid background has been set.
    return ColorFromRef(m_bGridBackSet ? m_clrGridBack : 0xFFFFFF);
}
