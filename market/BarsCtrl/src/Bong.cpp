/*
 * Shows one price candle in a widget. Prices arrive either from the bound fields through Update or
 * from the script through fnSetBasicData; both turn texts into numbers with ParseNumber and meet
 * in LoadCandle, which fills m_cell, rescales it and asks for a repaint. paintEvent then draws
 * from m_cell alone. Update loads nothing until Create has attached a window and FindBindables has
 * found the Close field.
 */
#include "BarsCtrl/Bong.h"

#include "BongLog.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

// The order must match the Item enum, whose values index this table, m_pFields and m_strFieldText
// alike.
const char* const kBongItems[CBong::ItemCount] = {"Open", "High", "Low", "Close", "Diff"};

} // namespace

CBong::CBong()
{
    for (int i = 0; i < ItemCount; ++i)
        AddBindable(QString::fromLatin1(kBongItems[i]), i == ItemOpen ? 1 : 0);
    DefineClass(QStringLiteral("{C62F49C0-49F0-478b-9B72-F50F3904FA6E}"), QStringLiteral("Extend.BarsCtrl.1"));
    // Qt no longer clears the widget before painting, so paintEvent has to cover every pixel
    // itself: the frame and the filled inner area together do so.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CBong::~CBong()
{
    DetachWindow();
}

void CBong::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    AddProperty("Border", "Appearance", "b", 2, &CBong::getBorder, &CBong::setBorder);
    AddEvent("OnClick", "(self)", "Invoked when button is clicked");
    AddMethod("SetBasicData", "(fOpen, fHigh, fLow, fClose , fDiff )", "sssss", &CBong::fnSetBasicData,
              "Set Open High Low Close Diff");
}

int CBong::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    // A second Create on a live control drops the earlier window before attaching a new one.
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kBongLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create BarsCtrl");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    // Comes before setGeometry, which takes the position and size from m_rcReal.
    if (form && !IsImportCtrl())
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setContentsMargins(m_bBorder ? QMargins(1, 1, 1, 1) : QMargins());
    setGeometry(int(std::lround(m_rcReal.m_dLeft)), int(std::lround(m_rcReal.m_dTop)), m_rcReal.Width(),
                m_rcReal.Height());
    AttachWindow(this, this, GetClassNameW());
    QWidget::setFont(m_ZoomFont.GetFont());
    // At design time the control is shown even when m_bShow is 0.
    setVisible(m_bShow || !IsRunMode());
    return 1;
}

LRESULT CBong::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the background as already erased; paintEvent fills it.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

CRect CBong::ClientRect() const
{
    // Only the size of the contents is kept and the origin is 0,0, so a bordered 21 by 42 widget
    // gives 19 by 40. paintEvent moves the painter to match.
    const QRect inner = contentsRect();
    return CRect(0, 0, inner.width(), inner.height());
}

void CBong::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    for (int i = 0; i < ItemCount; ++i) {
        m_pFields[i] = GetBind(QString::fromLatin1(kBongItems[i]));
        if (!m_pFields[i])
            continue;
        // Update compares Close with this same text to tell that no price has come in yet.
        m_pFields[i]->SetAtValid(0, m_strFieldText[i]);
        if (i == ItemDiff)
            m_pFields[i]->SetFieldDescription(QStringLiteral("테스트용. 설정하지 않아도 됩니다."));
    }
}

int CBong::Update()
{
    // Close alone decides whether a candle is loaded. An unbound Open, High or Low counts as 0,
    // and a candle with a zero price is not drawn. The text compared is the one from
    // FindBindables, not the last price, so the same Close arriving twice loads twice.
    IField* close = m_pFields[ItemClose];
    if (!m_hWnd || !close || close->GetCount() < 1 || close->GetFmtAt(0) == m_strFieldText[ItemClose])
        return 0;
    float values[4] = {};
    for (int i = ItemOpen; i <= ItemClose; ++i)
        values[i] = m_pFields[i] ? ParseNumber(m_pFields[i]->GetFmtAt(0)) : 0;
    LoadCandle(values[ItemOpen], values[ItemHigh], values[ItemLow], values[ItemClose]);
    return 1;
}

// The point is ignored and all items are listed; with only Open bound to a field X the text begins
// "Open [ X ] ,High,Low".
QString CBong::FindBindablesByPoint(CPoint&)
{
    QStringList parts;
    for (const QString& item : m_arrBindable) {
        QString part = item;
        if (IField* field = m_mapBind.value(item))
            part += QStringLiteral(" [ ") + field->GetFieldFullName() + QStringLiteral(" ] ");
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

int CBong::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CBong::setBorder(const QString& text)
{
    // The fraction is cut off, so "0.9" turns the border off, as does a text without a number.
    m_bBorder = int(ParseNumber(text));
    if (m_hWnd) {
        setContentsMargins(m_bBorder ? QMargins(1, 1, 1, 1) : QMargins());
        update();
    }
    return 1;
}

int CBong::fnSetBasicData(void* args, const QString& format, void*& result)
{
    // All five texts must parse or the old candle stays; the fifth, Diff, is then left unused.
    QVariantList values;
    if (!ParseArgs(args, format, values, kBongLogSource))
        return 0;
    LoadCandle(ParseNumber(values.value(0).toString()), ParseNumber(values.value(1).toString()),
               ParseNumber(values.value(2).toString()), ParseNumber(values.value(3).toString()));
    return 1;
}

float CBong::ParseNumber(const QString& text)
{
    // Takes the longest number at the start and ignores the rest: "10.5abc" gives 10.5, and "1e"
    // gives 1 because an exponent counts only with digits.
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toFloat() : 0.0f;
}

void CBong::LoadCandle(float open, float high, float low, float close)
{
    m_fLastHigh = high;
    m_fLastLow = low;
    // The data goes in before the scales are computed, since they depend on its high and low: 14
    // and 8 over a height of 42 give 7 pixels per price unit.
    m_cell.LoadOne(open, high, low, close);
    const CRect client = ClientRect();
    m_cell.RecalcScales(client.Width(), client.Height());
    m_bHasData = 1;
    update();
}

void CBong::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const CRect client = ClientRect();
    m_cell.RecalcScales(client.Width(), client.Height());
}

void CBong::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    if (m_bBorder) {
        dc.setPen(QColor(128, 128, 128));
        // A one-pixel pen draws the right and bottom lines at x + width and y + height, hence the
        // rectangle one smaller.
        dc.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect inner = contentsRect();
    dc.translate(inner.topLeft());
    dc.setClipRect(QRect(QPoint(0, 0), inner.size()));
    CRect area = ClientRect();
    dc.fillRect(area.ToQRect(), ColorFromRef(m_clrBack));
    const bool running = IsRunMode();
    if (running && !m_bHasData)
        return;
    // The scale still comes from the full height, so the high lands 2 pixels above the inner area,
    // where the clip cuts it off.
    area.top += 2;
    area.bottom -= 2;
    if (!running)
        m_cell.DrawSample(dc, area);
    else
        m_cell.DrawCandles(dc, area);
}

void CBong::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && IsRunMode())
        EventCallV(QStringLiteral("OnClick"), nullptr, {}, {}, true);
}
