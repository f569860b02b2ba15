/*
 * Shows a line chart in a control window by drawing it into an off-screen image and copying that
 * image to the widget on each paint. Properties and script methods change the stored state or the
 * chart engine, then mark work as pending and ask for a paint; paintEvent calls Render when the
 * image is out of date. The engine draws axes and lines, while this class paints the background,
 * title and border. The engine is made in Create, so chart data sent before that is dropped,
 * whereas colours set earlier are passed on once it is there.
 */
#include "TradeControls/CommonGraph.h"

#include "ChartControlsLog.h"
#include "ControlWindow.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "TradeControls/LineGraph.h"
#include "platform/GdiColor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

int ColorProperty(QString& out, const CColorRes& color)
{
    out = color.ToPropertyString();
    return 1;
}

} // namespace

CGraphObject::CGraphObject()
{
    LoadColors();
    m_TitleFont.FromID(2);
    // The zoomed font starts as a copy of the plain one, so Render has a font to use before the
    // first OnParentZoom.
    m_ZoomTitleFont = m_TitleFont;
    DefineClass(QStringLiteral("{B2DFB211-2B22-4797-9B78-2B353F22EF64}"), QStringLiteral("TradeControls.CommonGraph.1"));
    // Qt leaves out its own background fill before a paint, since the copied image brings the
    // background with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CGraphObject::~CGraphObject()
{
    DetachWindow();
}

void CGraphObject::LoadColors()
{
    m_clrSegmentText.FromID(463);
    m_clrLegendText.FromID(464);
    m_clrLabelText.FromID(465);
    m_clrTitle.FromID(466);
    m_clrAxisLine.FromID(467);
    m_BackColor.FromID(460);
    m_ForeColor.FromID(461);
    m_BorderColor.FromID(462);
}

// The engine draws with colour members of its own, so colours reloaded by LoadColors reach the
// chart through this call. Back, title and border colours are not passed, because this class
// paints those parts itself.
void CGraphObject::PassColors()
{
    if (!m_pGraph)
        return;
    m_pGraph->SetSegmentTextColor(m_clrSegmentText);
    m_pGraph->SetLegendTextColor(m_clrLegendText);
    m_pGraph->SetLabelTextColor(m_clrLabelText);
    m_pGraph->SetAxisColor(m_clrAxisLine);
}

void CGraphObject::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    AddProperty("SegmentTextColor", "Appearance", "s", 13, &CGraphObject::getSegmentTextColor,
                &CGraphObject::setSegmentTextColor, "Segment Text Color");
    AddProperty("LegendTextColor", "Appearance", "s", 13, &CGraphObject::getLegendTextColor,
                &CGraphObject::setLegendTextColor, "Legend Text Color");
    AddProperty("LabelTextColor", "Appearance", "s", 13, &CGraphObject::getLabelTextColor,
                &CGraphObject::setLabelTextColor, "Label Text Color");
    AddProperty("TitleColor", "Appearance", "s", 13, &CGraphObject::getTitleColor, &CGraphObject::setTitleColor,
                "Title Color");
    AddProperty("AxisLineColor", "Appearance", "s", 13, &CGraphObject::getAxisLineColor,
                &CGraphObject::setAxisLineColor, "AxisLine Color");
    AddProperty("ShowLegend", "Appearance", "b", 2, &CGraphObject::getShowLegend, &CGraphObject::setShowLegend,
                "Show Legend");
    AddProperty("Border", "Appearance", "b", 2, &CGraphObject::getBorder, &CGraphObject::setBorder, "Border");
    AddProperty("Title", "Appearance", "s", 1, &CGraphObject::getTitle, &CGraphObject::setTitle, "Title");
    AddProperty("TitleAlign", "Appearance", "i", 3, QStringLiteral("Left\nCenter\nRight"), QString(),
                &CGraphObject::getTitleAlign, &CGraphObject::setTitleAlign, "Title Alignment");
    AddMethod("InitChart", "()", "", &CGraphObject::fnInitChart, "Init chart");
    AddMethod("ClearGraph", "()", "", &CGraphObject::fnClearGraph, "Clear Graph");
    AddMethod("AddSegment", "(strSegName)", "s", &CGraphObject::fnAddSegment, "Add Segment");
    AddMethod("AddSeries", "(strSeriesName, nColor, nType, nDecimalPT)", "siii", &CGraphObject::fnAddSeries,
              "Add Series");
    // The value is declared as text ("iis") and fnSetValue turns it into a number, so decimals
    // survive the call.
    AddMethod("SetValue", "(nSegNo, nSeriesNo, strValue)", "iis", &CGraphObject::fnSetValue, "Set Value");
}

// Can be called again: the old window is detached first, and the fresh engine starts without
// segments or series. Returns 0 when the parent has no widget, and then no new engine is made.
int CGraphObject::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    if (!PlaceControlWindow(this, *this, parent, form, id, kGraphLogSource, "Cannot Create CommonGraph"))
        return 0;
    AttachWindow(this, this, GetClassNameW());
    QWidget::setFont(m_ZoomFont.GetFont());
    setVisible(m_bShow || !IsRunMode());
    // The size is read after PlaceControlWindow, which may have zoomed m_rcReal.
    m_nWidth = m_rcReal.Width();
    m_nHeight = m_rcReal.Height();
    m_bTitlePending = 1;
    m_pGraph = std::make_unique<C2DLineGraph>(m_nWidth, m_nHeight);
    ResetBitmap();
    PassColors();
    return 1;
}

// Replaces the image and tells the engine the new size; both must match, as the engine lays the
// chart out from its own width and height. The new pixels are uninitialised, hence the pending
// redraw.
void CGraphObject::ResetBitmap()
{
    // An image without width or height would be null and could not be painted on, so each side is
    // at least 1.
    m_bitmap = QImage(std::max(m_nWidth, 1), std::max(m_nHeight, 1), QImage::Format_RGB32);
    m_bRedrawPending = 1;
    if (m_pGraph)
        m_pGraph->SetSize(m_nWidth, m_nHeight);
}

LRESULT CGraphObject::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        m_bTitlePending = 1;
        // A non-zero answer reports the background as erased.
        return 1;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Both flags are needed: Render fills the whole image, so a redraw without the title flag would
// lose the title and the legend. update() just schedules a paint, so several changes in a row lead
// to one Render.
void CGraphObject::InvalidateErased()
{
    m_bTitlePending = 1;
    m_bRedrawPending = 1;
    update();
}

void CGraphObject::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    if (!m_pGraph || !m_pFormCtrl)
        return;
    m_pGraph->ZoomFonts(m_pFormCtrl);
    // Zooming starts from the unzoomed font each time, so repeated zooms do not add up.
    m_TitleFont.GetZoomFont(m_ZoomTitleFont, m_pFormCtrl->GetFontZoom());
    // The size comes from the design rectangle and is cut to whole pixels: a width of 333 at a
    // rate of 1.5 gives 499.
    m_nWidth = int(m_rcDesign.Width() * zoom.m_dX);
    m_nHeight = int(m_rcDesign.Height() * zoom.m_dY);
    ResetBitmap();
    InvalidateErased();
}

void CGraphObject::OnThemeChanged()
{
    // The order matters: the colours are reloaded first, then handed to the engine, then painted.
    LoadColors();
    PassColors();
    CCtrlBase::OnThemeChanged();
    InvalidateErased();
}

int CGraphObject::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    if (m_pGraph)
        InvalidateErased();
    return 1;
}

int CGraphObject::OnLoadKeepValue(const QString&, const QString&, int)
{
    return 1;
}

int CGraphObject::OnSaveKeepValue(const QString&, QString&, int)
{
    return 1;
}

int CGraphObject::getSegmentTextColor(QString& out) { return ColorProperty(out, m_clrSegmentText); }
int CGraphObject::getLegendTextColor(QString& out) { return ColorProperty(out, m_clrLegendText); }
int CGraphObject::getLabelTextColor(QString& out) { return ColorProperty(out, m_clrLabelText); }
int CGraphObject::getTitleColor(QString& out) { return ColorProperty(out, m_clrTitle); }
int CGraphObject::getAxisLineColor(QString& out) { return ColorProperty(out, m_clrAxisLine); }

int CGraphObject::setSegmentTextColor(const QString& text)
{
    m_clrSegmentText.FromPropertyString(text);
    if (m_pGraph)
        m_pGraph->SetSegmentTextColor(m_clrSegmentText);
    InvalidateErased();
    return 1;
}

int CGraphObject::setLegendTextColor(const QString& text)
{
    m_clrLegendText.FromPropertyString(text);
    if (m_pGraph)
        m_pGraph->SetLegendTextColor(m_clrLegendText);
    InvalidateErased();
    return 1;
}

int CGraphObject::setLabelTextColor(const QString& text)
{
    m_clrLabelText.FromPropertyString(text);
    if (m_pGraph)
        m_pGraph->SetLabelTextColor(m_clrLabelText);
    InvalidateErased();
    return 1;
}

int CGraphObject::setTitleColor(const QString& text)
{
    m_clrTitle.FromPropertyString(text);
    InvalidateErased();
    return 1;
}

int CGraphObject::setAxisLineColor(const QString& text)
{
    // The engine's axis colour follows the theme only, as the property always did.
    m_clrAxisLine.FromPropertyString(text);
    InvalidateErased();
    return 1;
}

int CGraphObject::getShowLegend(QString& out) { return ReturnBool(out, m_bShowLegend); }

int CGraphObject::setShowLegend(const QString& text)
{
    // Text that is not a whole number reads as 0 and so as false: "1" and "-1" switch the legend
    // on, "true" switches it off.
    m_bShowLegend = text.trimmed().toInt() != 0;
    return 1;
}

int CGraphObject::getBorder(QString& out) { return ReturnBool(out, m_bBorder); }

int CGraphObject::setBorder(const QString& text)
{
    m_bBorder = text.trimmed().toInt() != 0;
    InvalidateErased();
    return 1;
}

// The designer gets the text as it was entered, and run mode gets the translated one that Render
// draws.
int CGraphObject::getTitle(QString& out)
{
    out = IsRunMode() ? m_strTitle : m_strRawTitle;
    return 1;
}

int CGraphObject::setTitle(const QString& text)
{
    m_strRawTitle = text;
    m_strTitle = CMemoryImpl::I18NScreen(text);
    return 1;
}

int CGraphObject::getTitleAlign(QString& out) { return ReturnInt(out, m_nTitleAlign); }

int CGraphObject::setTitleAlign(const QString& text)
{
    m_nTitleAlign = text.trimmed().toInt();
    InvalidateErased();
    return 1;
}

// Takes over the window's present size and rebuilds the image; segments and series stay, unlike in
// fnClearGraph.
int CGraphObject::fnInitChart(void*, const QString&, void*&)
{
    // The window stands over the form's zoomed rectangle of the control.
    if (m_hWnd) {
        m_nWidth = width();
        m_nHeight = height();
    }
    ResetBitmap();
    InvalidateErased();
    return 1;
}

int CGraphObject::fnClearGraph(void*, const QString&, void*&)
{
    if (m_pGraph)
        m_pGraph->Clear();
    InvalidateErased();
    return 1;
}

// The script gets no id back. Ids count from 0 in the order of the calls and start again after
// ClearGraph, so the third segment added is number 2 in SetValue.
int CGraphObject::fnAddSegment(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kGraphLogSource))
        return 0;
    if (m_pGraph)
        m_pGraph->AddSegment(values.value(0).toString());
    InvalidateErased();
    return 1;
}

// Segments have to be added before the series, because the engine refuses a series without them
// and gives it values for the segments known at that moment. The third argument picks the axis, 0
// for left and 1 for right, and the colour is a COLORREF, so 255 is pure red.
int CGraphObject::fnAddSeries(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kGraphLogSource))
        return 0;
    if (m_pGraph)
        m_pGraph->AddSeries(values.value(0).toString(), COLORREF(values.value(1).toUInt()), values.value(2).toInt(),
                            values.value(3).toInt());
    InvalidateErased();
    return 1;
}

int CGraphObject::fnSetValue(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kGraphLogSource))
        return 0;
    // A value text that is not a number is stored as 0.
    if (m_pGraph)
        m_pGraph->SetValue(values.value(0).toInt(), values.value(1).toInt(), values.value(2).toString().toDouble());
    InvalidateErased();
    return 1;
}

void CGraphObject::paintEvent(QPaintEvent*)
{
    if (!m_pGraph)
        return;
    if (m_bRedrawPending)
        Render();
    QPainter dc(this);
    // When nothing is pending, the existing image is copied again without any chart work.
    dc.drawImage(0, 0, m_bitmap, 0, 0, width(), height());
    if (m_bBorder) {
        dc.setPen(m_BorderColor.GetQColor());
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is made one smaller to keep them inside the widget.
        dc.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Later parts cover earlier ones: background, chart, title, legend. Needs m_pGraph, which
// paintEvent has checked.
void CGraphObject::Render()
{
    m_bRedrawPending = 0;
    QPainter work(&m_bitmap);
    work.fillRect(QRect(0, 0, m_nWidth, m_nHeight), m_BackColor.GetQColor());
    m_pGraph->Draw(work);
    if (m_bTitlePending) {
        work.setFont(m_ZoomTitleFont.GetFont());
        work.setPen(m_clrTitle.GetQColor());
        const QFontMetrics metrics(work.font());
        const int width = metrics.horizontalAdvance(m_strTitle);
        // drawText expects the baseline, so adding the ascent puts the top of the title at 2.5% of
        // the height, such as 5 pixels down at a height of 200.
        const int y = int(0.025 * m_nHeight) + metrics.ascent();
        // With a chart 400 wide and a title 100 wide, alignment 1 starts at 200 - 50 = 150 and
        // alignment 2 at 300.
        int x = -width / 2;
        if (m_nTitleAlign == 0)
            x = 0;
        else if (m_nTitleAlign == 1)
            x = int(0.5 * m_nWidth) - width / 2;
        else if (m_nTitleAlign == 2)
            x = m_nWidth - width;
        work.drawText(x, y, m_strTitle);
        if (m_bShowLegend)
            m_pGraph->DrawLegend(work);
        m_bTitlePending = 0;
    }
}
