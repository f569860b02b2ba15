#include "TradeControls/CandleBox.h"

#include "ChartControlsLog.h"
#include "ControlWindow.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

const char* const kCandleBoxItems[CBong::ItemCount] = {"Open", "High", "Low", "Close", "Diff"};
const char* const kCandleBoxLabels[4] = {"Open", "High", "Low", "Last"};

} // namespace

CBong::CBong()
{
    for (int i = 0; i < ItemCount; ++i)
        AddBindable(QString::fromLatin1(kCandleBoxItems[i]), i == ItemOpen ? 1 : 0);
    DefineClass(QStringLiteral("{C62F49C0-49F0-478b-9B72-F50F3904FA6E}"), QStringLiteral("TradeControls.BarsCtrl.1"));
    m_clrBack = m_BackColor;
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
    AddProperty("SmallSize", "Appearance", "b", 2, &CBong::getSmallSize, &CBong::setSmallSize);
    AddEvent("OnClick", "(self)", "Invoked when button is clicked");
    AddMethod("SetBasicData", "(fOpen, fHigh, fLow, fClose , fDiff )", "sssss", &CBong::fnSetBasicData,
              "Set Open High Low Close Diff");
}

int CBong::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    if (!PlaceControlWindow(this, *this, parent, form, id, kBongLogSource, "Cannot Create BarsCtrl"))
        return 0;
    // The border belongs to the window as it is made; a later Border change shows only
    // when the window is made again.
    setContentsMargins(m_bBorder ? QMargins(1, 1, 1, 1) : QMargins());
    AttachWindow(this, this, GetClassNameW());
    QWidget::setFont(m_ZoomFont.GetFont());
    setVisible(m_bShow || !IsRunMode());
    Layout();
    return 1;
}

LRESULT CBong::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

CRect CBong::ClientRect() const
{
    const QRect inner = contentsRect();
    return CRect(0, 0, inner.width(), inner.height());
}

CRect CBong::CandleRect() const
{
    CRect area = ClientRect();
    if (m_bSmallSize) {
        const int third = area.Height() / 3;
        area.top += third;
        area.bottom -= third;
    }
    return area;
}

void CBong::Layout()
{
    const CRect area = CandleRect();
    m_cell.SetXStep(area.Width());
    m_cell.SetYScale(area.Height());
}

void CBong::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    for (int i = 0; i < ItemCount; ++i) {
        m_pFields[i] = GetBind(QString::fromLatin1(kCandleBoxItems[i]));
        if (m_pFields[i])
            m_pFields[i]->SetAtValid(0, m_strFieldText[i]);
    }
}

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

int CBong::Update()
{
    IField* close = m_pFields[ItemClose];
    if (!m_hWnd || !close || close->GetCount() < 1 || close->GetFmtAt(0).isEmpty())
        return 0;
    if (!m_pFields[ItemOpen] || !m_pFields[ItemHigh] || !m_pFields[ItemLow])
        return 0;
    QString texts[4];
    for (int i = ItemOpen; i <= ItemClose; ++i)
        texts[i] = m_pFields[i]->GetFmtAt(0);
    LoadCandle(ReadPrice(texts[0]), ReadPrice(texts[1]), ReadPrice(texts[2]), ReadPrice(texts[3]),
               TooltipText(QStringLiteral("%1 : %2\n%3 : %4\n%5 : %6\n%7 : %8"), texts));
    return 1;
}

int CBong::fnSetBasicData(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kBongLogSource))
        return 0;
    QString texts[4];
    for (int i = 0; i < 4; ++i)
        texts[i] = values.value(i).toString();
    LoadCandle(ReadPrice(texts[0]), ReadPrice(texts[1]), ReadPrice(texts[2]), ReadPrice(texts[3]),
               TooltipText(QStringLiteral(" %1 : %2\n%3 : %4\n%5 : %6\n%7 : %8"), texts));
    return 1;
}

QString CBong::TooltipText(const QString& format, const QString values[4])
{
    QString text = format;
    for (int i = 0; i < 4; ++i)
        text = text.arg(CMemoryImpl::I18NScreen(QString::fromLatin1(kCandleBoxLabels[i])), values[i]);
    return text;
}

float CBong::ReadPrice(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const float value = plain.trimmed().toFloat(&ok);
    return ok ? value : 0.0f;
}

void CBong::LoadCandle(float open, float high, float low, float close, const QString& tooltip)
{
    m_cell.SetFixedRange(high, low);
    m_strTooltip = tooltip;
    if (m_pFormCtrl && m_hWnd)
        m_pFormCtrl->AddTooltip(m_hWnd, tooltip);
    m_cell.LoadOne(open, high, low, close);
    Layout();
    m_bHasData = 1;
    update();
}

int CBong::getBorder(QString& out)
{
    return ReturnBool(out, m_bBorder);
}

int CBong::setBorder(const QString& text)
{
    m_bBorder = text.trimmed().toInt() != 0;
    return 1;
}

int CBong::getSmallSize(QString& out)
{
    return ReturnBool(out, m_bSmallSize);
}

int CBong::setSmallSize(const QString& text)
{
    m_bSmallSize = text.trimmed().toInt() != 0;
    return 1;
}

void CBong::OnThemeChanged()
{
    m_clrBack = m_BackColor;
    CCtrlBindableBase::OnThemeChanged();
}

void CBong::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CBong::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    if (m_bBorder) {
        dc.setPen(ColorFromRef(GetSysColor(COLOR_WINDOWFRAME)));
        dc.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect inner = contentsRect();
    dc.translate(inner.topLeft());
    dc.setClipRect(QRect(QPoint(0, 0), inner.size()));
    dc.fillRect(ClientRect().ToQRect(), ColorFromRef(m_clrBack));
    // Design mode shows the sample candle at once; run mode only once values came.
    const bool running = IsRunMode();
    if (running && !m_bHasData)
        return;
    m_cell.Draw(dc, CandleRect(), m_clrBack, !running);
}

void CBong::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && IsRunMode())
        EventCallV(QStringLiteral("OnClick"), nullptr, {}, {}, true);
}
