/*
 * Keeps the chart's sheets: builds and splits them, feeds them bars, paints them, and turns them
 * into layout text and back. CreateSheetChart sets up the model, fills it from the stored layout
 * or with a default sheet, and on a running screen creates the data window. After that
 * StartSheetItem can send a request, whose answer OnSheetAnswer decodes and passes through
 * SetSheetData to the sheets, and paintEvent draws them. m_sheets owns the sheets while the
 * chart's property list holds plain pointers to them, so both must change together.
 */
#include "ChartBox/ShChart.h"

#include "ChartBoxLog.h"
#include "ChartTr.h"
#include "SheetProperties.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

int CShChart::getSheetMode(QString& out)
{
    return ReturnInt(out, m_bSheetMode);
}

int CShChart::setSheetMode(const QString& text)
{
    return SetSwitch("SheetMode", text, m_bSheetMode);
}

void CShChart::InitSheetModel()
{
    // The layout manager doubles as the mark that the model exists. A second pass would replace
    // objects whose raw pointers are already in the property list.
    if (m_pLayoutMgr)
        return;
    SetObjName(QStringLiteral("SHCHART"));
    SetPropW(QStringLiteral("RECT"), RECT{0, 0, 0, 0});
    SetPropW(QStringLiteral("FONT"), QStringLiteral("Arial,9"), kPropFont);
    m_pLayoutMgr = std::make_unique<CLayoutMgr>();
    AppendProperty(m_pLayoutMgr.get(), 1);
    m_pToolBarObj = std::make_unique<CPropertyObject>(QStringLiteral("TOOLBAR"));
    m_pToolBarObj->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ececec"), kPropColor);
    m_pPagerObj = std::make_unique<CPropertyObject>(QStringLiteral("SHEETPAGER"));
    m_pPagerObj->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ececec"), kPropColor);
}

// An index out of range gives null, so GetSheet(0) also serves callers as the test for a chart
// without sheets.
CSheet* CShChart::GetSheet(int index) const
{
    return index >= 0 && index < int(m_sheets.size()) ? m_sheets[size_t(index)].get() : nullptr;
}

CSheet* CShChart::AppendEmptySheet()
{
    InitSheetModel();
    m_sheets.push_back(std::make_unique<CSheet>(this));
    CSheet* sheet = m_sheets.back().get();
    RECT rect;
    GetRect(&rect);
    sheet->SetRect(rect);
    // Sheets come before the chart's other children, after the sheets before them.
    int position = 0;
    // With children LAYOUT, SHEET, SHEET, TOOLBAR the last match is at 2, so the position ends at
    // 3, just before TOOLBAR. Without any sheet it stays 0.
    for (int i = 0; i < GetPropertyCnt(); ++i)
        if (GetPropertyAt(i)->GetName() == QLatin1String("SHEET"))
            position = i + 1;
    InsertProperty(position, sheet);
    return sheet;
}

namespace {
// Compares addresses only and never reads through the pointer, so null, a sheet of another chart
// or one already deleted is refused before the Append methods use it.
template <class Sheets>
bool Holds(const Sheets& sheets, const CSheet* sheet)
{
    return sheet && std::any_of(sheets.begin(), sheets.end(), [&](const auto& s) { return s.get() == sheet; });
}
} // namespace

CSubFrame* CShChart::AppendEmptyFrame(CSheet* sheet)
{
    return Holds(m_sheets, sheet) ? sheet->AppendFrame() : nullptr;
}

CSheet* CShChart::AppendSheetBelow(CSheet* sheet)
{
    if (!Holds(m_sheets, sheet))
        return nullptr;
    // The sheet gives the lower half of its place to the new one, which shows its bars.
    const CRect r = sheet->GetRect();
    // An odd pixel goes to the lower sheet: top 100 and bottom 401 give a height of 301 and a
    // middle of 250, so 150 above and 151 below.
    const int middle = r.top + r.Height() / 2;
    // The new sheet starts on the chart's whole rectangle, hence both rectangles are set
    // afterwards. Growing m_sheets moves only the owning pointers, so the caller's sheet pointer
    // stays valid.
    CSheet* below = AppendEmptySheet();
    sheet->SetRect(RECT{r.left, r.top, r.right, middle});
    below->SetRect(RECT{r.left, middle, r.right, r.bottom});
    below->SetData(sheet->GetDataSet());
    Invalidate();
    return below;
}

CXAxis* CShChart::AppendEmptyXAxis(CSheet* sheet, const QString& kind)
{
    return Holds(m_sheets, sheet) ? sheet->AppendXAxis(kind) : nullptr;
}

CYAxis* CShChart::AppendEmptyYAxis(CSheet* sheet)
{
    return Holds(m_sheets, sheet) ? sheet->AppendYAxis() : nullptr;
}

CSheetScrollBar* CShChart::AppendEmptyScrollBar(CSheet* sheet)
{
    return Holds(m_sheets, sheet) ? sheet->AppendScrollBar() : nullptr;
}

int CShChart::DeleteSheet(CSheet* sheet)
{
    for (size_t i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i].get() == sheet) {
            // Must come before the erase, which destroys the sheet and would leave the property
            // list with a dead pointer. The caller's pointer is dead after a return of 1.
            RemoveProperty(sheet);
            m_sheets.erase(m_sheets.begin() + long(i));
            Invalidate();
            return 1;
        }
    return 0;
}

void CShChart::Invalidate()
{
    update();
}

void CShChart::ShowToolBar()
{
    InitSheetModel();
    // The flag makes paintEvent fill the strip; the property entry makes the tool bar a child of
    // the chart.
    m_bToolBar = true;
    AppendProperty(m_pToolBarObj.get(), 1);
    for (const auto& sheet : m_sheets)
        sheet->UpdateThis();
    Invalidate();
}

void CShChart::HideToolBar()
{
    m_bToolBar = false;
    RemoveProperty(m_pToolBarObj.get());
    for (const auto& sheet : m_sheets)
        sheet->UpdateThis();
    Invalidate();
}

void CShChart::ShowPager()
{
    InitSheetModel();
    m_bPager = true;
    AppendProperty(m_pPagerObj.get(), 1);
    for (const auto& sheet : m_sheets)
        sheet->UpdateThis();
    Invalidate();
}

void CShChart::HidePager()
{
    m_bPager = false;
    RemoveProperty(m_pPagerObj.get());
    for (const auto& sheet : m_sheets)
        sheet->UpdateThis();
    Invalidate();
}

IApplication* CShChart::GetApplication() const
{
    return m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
}

void CShChart::SetSheetData(const CDataSet& data)
{
    // Reaches only the sheets that exist now; a sheet added later gets no bars by itself, which is
    // why AppendSheetBelow copies them from the upper one.
    for (const auto& sheet : m_sheets)
        sheet->SetData(data);
    Invalidate();
}

QString CShChart::SaveSheetProperties() const
{
    return chartbox::SaveSheetText(*this);
}

int CShChart::LoadSheetProperties(const QString& text)
{
    const int ok = chartbox::LoadSheetText(*this, text);
    if (!ok) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShChart: the sheet properties are refused");
    }
    Invalidate();
    return ok;
}

void CShChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_bSheetMode) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.fillRect(rect(), Qt::white);
    // The model's rectangles are in the parent's coordinates, as the chart's own.
    RECT own;
    const_cast<CShChart*>(this)->GetRect(&own);
    // With the chart at 30,40 in its parent, a sheet whose corner is 30,40 is drawn at 0,0 of the
    // widget.
    painter.translate(-own.left, -own.top);
    for (const auto& sheet : m_sheets)
        sheet->Draw(painter);
    // The strips are in the widget's own coordinates, so the shift must be undone first. Painted
    // last, they cover the top 22 and bottom 18 pixels of the sheets.
    painter.resetTransform();
    if (m_bToolBar)
        painter.fillRect(QRect(0, 0, width(), 22), QColor(236, 236, 236));
    if (m_bPager)
        painter.fillRect(QRect(0, height() - 18, width(), 18), QColor(236, 236, 236));
}

int CShChart::StartSheetItem()
{
    const QString code = m_strCode.trimmed();
    // The data window exists only after CreateSheetChart on a running screen with a form, so
    // previews end here with 0.
    if (code.isEmpty() || !m_pDataWnd)
        return 0;
    IApplication* app = GetApplication();
    chartbox::ChartTrRequest request;
    request.marketCode = app ? app->GetMarketCode(code) : QString();
    request.code = code;
    request.periodType = m_nPeriodType;
    request.periodValue = m_nPeriodValue;
    request.count = 200;
    // A newer request overwrites the number, so a late answer to the earlier one no longer matches
    // in OnSheetAnswer and is dropped.
    m_nSheetSeq = SendTr(request);
    return m_nSheetSeq >= 0 ? 1 : 0;
}

int CShChart::getSheetLayout(QString& out)
{
    // The live sheets count once the window exists in sheet mode; before that the stored text is
    // returned unchanged.
    return ReturnStr(out, m_hWnd && m_bSheetMode ? SaveSheetProperties() : m_strSheetLayout);
}

int CShChart::setSheetLayout(const QString& text)
{
    m_strSheetLayout = text;
    // Without a window the text just waits for CreateSheetChart. An empty text on a live chart is
    // stored but leaves the present sheets as they are.
    if (m_hWnd && m_bSheetMode && !text.isEmpty())
        return LoadSheetProperties(text);
    return 1;
}

namespace {
// The data hub's control id under a sheet chart.
constexpr int kSheetDataWndId = 9998;
} // namespace

int CShChart::CreateSheetChart(IFormCtrl* form, bool preview)
{
    m_bSheetMode = 1;
    m_bPreview = preview;
    InitSheetModel();
    RECT rect;
    GetRect(&rect);
    // FitSheets later compares the sheets with this rectangle to see which of them filled the
    // chart.
    SetPropW(QStringLiteral("RECT"), rect);
    // A refused layout is forgotten, and if no sheet came of it a screen's chart falls through to
    // the default one.
    if (!m_strSheetLayout.isEmpty() && !LoadSheetProperties(m_strSheetLayout))
        m_strSheetLayout.clear();
    // A screen's sheet chart without saved sheets starts with prices and volume; previews
    // (id 1000) start empty, the dialogs build them.
    if (m_sheets.empty() && !preview)
        AddDefaultSheet();
    // A running screen's chart asks for its item's bars; previews (id 1000) are fed by the
    // dialogs that make them.
    if (IsRunMode() && form && !preview) {
        m_pDataWnd = new COpenDataWnd;
        m_pDataWnd->Create(m_hWnd, form, kSheetDataWndId);
    }
    Invalidate();
    return 1;
}

void CShChart::OnSheetAnswer(int seq, const QByteArray& record)
{
    if (seq != m_nSheetSeq)
        return;
    // Cleared before decoding, so a refused answer ends the request too.
    m_nSheetSeq = -1;
    const chartbox::ChartTrAnswer answer = chartbox::DecodeChartAnswer(record.constData(), long(record.size()));
    if (!answer.ok) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShChart %s: chart answer refused: %s", qUtf8Printable(GetName()), qUtf8Printable(answer.error));
        return;
    }
    CDataSet data;
    data.m_strCode = answer.code;
    data.m_strName = answer.name;
    data.m_nPeriodType = answer.periodType;
    data.m_nPeriodValue = answer.periodValue;
    // The answer comes newest first; sheets hold their bars oldest first.
    for (auto it = answer.rows.crbegin(); it != answer.rows.crend(); ++it) {
        ChartBar bar;
        bar.date = qint64(it->dateTime);
        bar.open = it->open;
        bar.high = it->high;
        bar.low = it->low;
        bar.close = it->close;
        bar.volume = it->volume;
        data.m_bars << bar;
    }
    SetSheetData(data);
}

void CShChart::AddDefaultSheet()
{
    CSheet* sheet = AppendEmptySheet();
    CSubFrame* price = AppendEmptyFrame(sheet);
    CSubFrame* volume = AppendEmptyFrame(sheet);
    for (const char* kind : {"Price", "MA"})
        if (const CChartPropData* prop = CChartBoxData::GetPropData(QLatin1String(kind)))
            price->AppendGraph(price->CreateGraphByProp(*prop, 0, 0));
    if (const CChartPropData* prop = CChartBoxData::GetPropData(QStringLiteral("Volume")))
        volume->AppendGraph(volume->CreateGraphByProp(*prop, 0, 0));
    // Prices take three quarters of the height.
    const CRect r = sheet->GetRect();
    // Both panes use the same expression for the border, so they meet without a gap: a height of
    // 401 from top 0 puts it at 300, leaving 101 for volume.
    price->SetRect(RECT{r.left, r.top, r.right, r.top + r.Height() * 3 / 4});
    volume->SetRect(RECT{r.left, r.top + r.Height() * 3 / 4, r.right, r.bottom});
    sheet->UpdateThis();
}

// A sheet that is empty or filled the old chart rectangle takes the new one; others keep their
// place. When a chart of 400 by 300 grows to 800 by 600, a full sheet grows along, while one
// ending at 150 stays.
void CShChart::FitSheets(const QSize&)
{
    RECT now;
    GetRect(&now);
    RECT before{0, 0, 0, 0};
    GetPropRect(QStringLiteral("RECT"), before);
    for (const auto& sheet : m_sheets) {
        const CRect r = sheet->GetRect();
        if (r.IsRectEmpty() || (r.left == before.left && r.top == before.top && r.right == before.right &&
                                r.bottom == before.bottom))
            sheet->SetRect(now);
    }
    // Stored last, since the loop needs the old rectangle; the new one is the reference for the
    // next resize.
    SetPropW(QStringLiteral("RECT"), now);
}
