// The index ticker: one request for the configured indices, real-time records of type
// "25" on top, every index drawn with its name and values in the content bitmap.
#include "ScreenShell/IndexTicker.h"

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

constexpr int kIndexTitleColor = 296;
// Items never grow past this many characters in horizontal scrolling.
constexpr int kMaxIndexLine = 256;

} // namespace

CIndexTicker::CIndexTicker(CTBDataTicker* owner)
{
    m_nKind = KindIndex;
    // The precision cuts as well as pads: the name takes exactly 20 characters, and " %7.7s"
    // yields 8 with its leading space. The last format has no precision, so longer text is not
    // cut.
    m_strFormats[0] = QStringLiteral("%-20.20s");
    m_strFormats[1] = QStringLiteral(" %10.10s");
    m_strFormats[2] = QStringLiteral(" %7.7s");
    m_strFormats[3] = QStringLiteral(" %6.6s");
    m_strFormats[4] = QStringLiteral(" %15s");
    ApplyThemeColors();
    m_pOwner = owner;
}

CIndexTicker::~CIndexTicker() = default;

void CIndexTicker::ApplyThemeColors()
{
    m_clrUp.FromID(432);
    m_clrDown.FromID(433);
    m_clrFlat.FromID(292);
    m_clrTitle.FromID(kIndexTitleColor);
    CTickerBase::ApplyThemeColors();
}

void CIndexTicker::OnSourceReceived(IDataSource*)
{
    tickercontent::Redraw(*this);
    StartStep();
}

// Redraws with the new values but, unlike OnSourceReceived, does not call StartStep.
void CIndexTicker::OnAfterRealtimeUpdate(ITypeImpl*, QString, QString)
{
    tickercontent::Redraw(*this);
}

void CIndexTicker::LoadConfig(const QString& config)
{
    CTickerBase::LoadConfig(config);
    // Lets the new configuration be requested again, here or later in DrawFrame.
    m_bRequested = 0;
    if (!CreateDataSource(QStringLiteral("dsquorix1"), m_pSource1, &m_pUpdate1, 'U', 1, QStringLiteral("380013"),
                          QStringLiteral("gen\\380013.xml"), 1030))
        return;
    IDataSource* source = DataSourceOf(m_pSource1);
    SinkRealControl(m_pUpdate1);
    if (source)
        source->SetEventReal(this);
    LoadFormFile(tickercontent::DataFile(QStringLiteral("ticker_index.xml")), m_pUpdate1);
    tickercontent::SetUpRealControl(m_pUpdate1, QStringLiteral("25"), QStringLiteral("1"), QString(), source);

    const QStringList fields = config.split(QLatin1Char(','));
    // The first two entries are not codes, so a shorter list has nothing to show; item width and
    // code count then stay as they were.
    if (fields.size() < 3)
        return;
    // Zero marks the width as unmeasured: measuring the sample needs a painter, so DrawFrame does
    // it.
    m_nItemWidth = 0;
    tickercolumns::ApplyColumns(fields, m_strFormats, m_bColumnShown, m_nColumnOrder, &m_strSample);
    // "a,b,c,d" gives 2. This count sizes the bitmap, while the count from IndexCodeList only
    // decides whether to submit.
    m_nCodeCount = qMax(0, int(fields.size()) - 2);
    IField* codelist = source ? source->GetField(QStringLiteral("dsquorix1.Inbound0.codelist")) : nullptr;
    if (!codelist)
        return;
    int codes = 0;
    const QString text = tickercodes::IndexCodeList(fields, &codes);
    codelist->RemoveAll();
    codelist->SetAt(0, text);
    // These field pointers are kept for DrawFrame and OnDropDown. DrawFrame draws no items unless
    // all five are set.
    m_pCodeField = source->GetField(QStringLiteral("dsquorix1.Occurs_list.idxcode"));
    for (int i = 0; i < 4; ++i)
        m_pValueFields[i] = source->GetField(QString::fromLatin1(tickercolumns::kValueFields[i]));
    source->ClearOutputRecord(1);
    // Without master data the names cannot be shown yet; DrawFrame asks once it is ready.
    if (codes > 0 && (!m_pBar || m_pBar->m_bMasterReady)) {
        source->DoSubmit(0, 1);
        m_bRequested = 1;
    }
    tickercolumns::LoadChangeColors(m_clrUp, m_clrDown, m_clrFlat);
    m_clrTitle.FromID(kIndexTitleColor);
}

// Settles the content bitmap's size on every call, but redraws only when m_bDirty is set. Items go
// into m_bmpContent; the label and the arrow go straight to dc.
void CIndexTicker::DrawFrame(QPainter* dc)
{
    const int row = ItemHeight();
    // Directions from 3 up lay the items side by side, lower ones stack them. Three codes at item
    // width 200 make a bitmap 600 wide and one row high; stacked, it is ContentWidth wide and
    // three rows high.
    const bool horizontal = GetDirection() >= 3;
    int width = 0;
    int height = 0;
    if (horizontal) {
        if (m_nItemWidth == 0)
            m_nItemWidth = Scaled(30) + tickercontent::ContentTextWidth(dc, *this, m_strSample);
        width = m_nItemWidth * m_nCodeCount;
        height = row;
    } else {
        width = tickercontent::ContentWidth(*this);
        height = row * m_nCodeCount;
    }
    // A reload may change the number of codes: the bitmap follows the size.
    tickercontent::RenewContent(*this, width, height, true);
    if (!m_bDirty)
        return;
    m_bDirty = 0;
    tickercontent::DrawLabel(dc, *this, m_clrTitle, QStringLiteral("Index_1"), 23);
    if (!m_bmpContent.isNull()) {
        m_bmpContent.fill(ColorFromRef(m_clrBack));
        QPainter memory(&m_bmpContent);
        memory.setFont(m_fontContent.GetFont());
        const bool fields = m_pCodeField && m_pValueFields[0] && m_pValueFields[1] && m_pValueFields[2]
            && m_pValueFields[3];
        // Catches up on the request LoadConfig held back for lack of master data. The code list
        // was already filled there, and m_bRequested keeps later frames from submitting again.
        if (fields && !m_bRequested && m_pBar && m_pBar->m_bMasterReady) {
            if (IDataSource* source = DataSourceOf(m_pSource1)) {
                source->DoSubmit(0, 1);
                m_bRequested = 1;
            }
        }
        // Until the answer holds a row for every configured code, the bitmap shows only its
        // background.
        if (fields && m_pCodeField->GetCount() >= m_nCodeCount) {
            IApplication* app = GetApplication();
            CRect r(0, 0, width, row);
            for (int i = 0; i < m_nCodeCount; ++i) {
                // The second value field alone picks the colour for the whole item, name included.
                SetTextColor(&memory, tickercolumns::ChangeColor(m_pValueFields[1]->GetAtFloat(i), m_clrUp, m_clrDown,
                                                                 m_clrFlat));
                const QString code = m_pCodeField->GetAtStr(i).trimmed();
                // Skips the move of r too, so the next item closes the gap: with codes A, empty, C
                // at width 200, C is drawn at 200, not 400. The row's change flags also stay set.
                if (code.isEmpty())
                    continue;
                // Without an application the name is empty, but the values are still drawn.
                const QString name = app ? app->GetCodeName(code, 0) : QString();
                if (horizontal) {
                    const QString line = tickercolumns::ItemLine(name, m_pValueFields, i, m_strFormats, m_bColumnShown,
                                                                 m_nColumnOrder)
                                             .left(kMaxIndexLine);
                    tickercontent::DrawContentLine(&memory, *this, line, r);
                    // Only the left edge moves; the right one stays at the bitmap's end. The
                    // spacing therefore comes from m_nItemWidth, not from a rectangle per item.
                    r.left += m_nItemWidth;
                } else {
                    // The name is drawn over the full row first, then each shown value is
                    // right-aligned in its cell between Scaled(100) and width - 3.
                    tickercontent::DrawContentLine(&memory, *this,
                                                   tickercolumns::FormatText(m_strFormats[0], name), r);
                    for (const auto& cell : tickercolumns::ColumnCells(width, Scaled(100), width - 3,
                                                                       m_nColumnOrder, m_bColumnShown))
                        tickercontent::DrawContentLine(&memory, *this, m_pValueFields[cell.column]->GetFmtAt(i),
                                                       CRect(cell.left, r.top, cell.right, r.bottom), DT_RIGHT);
                    r.OffsetRect(0, row);
                }
                // Cleared only once the row is drawn, for all four value fields, including columns
                // that are not shown.
                for (IField* field : m_pValueFields)
                    field->ClearRealChangeFlag(i);
            }
        }
    }
    if (m_pOwner)
        tickercontent::DrawDropDownArrow(dc, *this, m_pOwner->m_clrButtonHot, m_pOwner->m_clrTriangle);
}

// A click while m_bHot is set opens the bar's list popup, any other the preferences. Without a bar
// neither happens.
void CIndexTicker::OnDropDown(int, int)
{
    if (!m_pBar)
        return;
    if (m_bHot) {
        if (CNewsWnd* popup = m_pBar->GetPopup()) {
            // The popup gets this ticker's own field pointers rather than texts. Fields, style and
            // ticker are all set before ShowFor, and the futures fields are emptied so that none
            // from an earlier use remain.
            popup->SetWatchFields(m_pCodeField, {std::begin(m_pValueFields), std::end(m_pValueFields)});
            popup->SetFuturesFields(nullptr, {});
            tickercolumns::ApplyListStyle(popup, m_strFormats, m_nColumnOrder, m_bColumnShown, m_clrUp, m_clrDown,
                                          m_clrFlat);
            popup->SetTicker(this);
            popup->ShowFor(CNewsWnd::ModeIndex);
        }
        return;
    }
    tickercontent::OpenTickerPreferences(*this);
}
