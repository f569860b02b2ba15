// Drawing and wiring shared by the content tickers of the ticker bar.
#include "TickerContent.h"

#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerBase.h"

#include "CommonKit/RealRect.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "SkinPainter/DrawHelpers.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace tickercontent {

// The three parts are scaled one by one, then subtracted. At scale 1 a cell 300 wide leaves 300 -
// 13 - 58 - 26 = 203. A very narrow cell gives a negative width, for which RenewContent makes no
// bitmap.
int ContentWidth(const CTickerBase& ticker)
{
    return ticker.GetCellRect().Width() - CTickerBase::Scaled(kArrowWidth) - CTickerBase::Scaled(kLabelWidth)
        - CTickerBase::Scaled(kGapWidth);
}

void Redraw(CTickerBase& ticker)
{
    ticker.m_bDirty = 1;
    ticker.Invalidate();
    // A ticker that has no bar is only marked and invalidated.
    if (CTickerBar* bar = ticker.GetBar())
        bar->update(ticker.GetCellRect().ToQRect());
}

int ContentTextWidth(QPainter* dc, const CTickerBase& ticker, const QString& text)
{
    // Saving and restoring keeps the caller's font unchanged by the measuring.
    dc->save();
    dc->setFont(ticker.m_fontContent.GetFont());
    const int width = GetTextExtent(dc, text).cx;
    dc->restore();
    return width;
}

int LineContentWidth(QPainter* dc, CTickerBase& ticker, const QString& text, int pad)
{
    int width = ContentWidth(ticker);
    // With a content width of 203, a text of 240 and a pad of 10 the result is 250. If that
    // differs from the stored width, the resized flag makes the next RenewContent build a new
    // bitmap even without sizeChanged. Directions below 3 keep the cell's width and leave the flag
    // alone.
    if (ticker.GetDirection() >= 3 && !text.isEmpty()) {
        width = qMax(width, ContentTextWidth(dc, ticker, text) + pad);
        if (width != ticker.m_nContentW)
            ticker.m_bResized = 1;
    }
    return width;
}

bool RenewContent(CTickerBase& ticker, int width, int height, bool sizeChanged)
{
    const bool differs = sizeChanged && (ticker.m_nContentW != width || ticker.m_nContentH != height);
    // After a call with a zero or negative size the bitmap is still null, so each further call
    // passes this test and returns true again. Without sizeChanged a different size alone does not
    // replace an existing bitmap.
    if (!ticker.m_bmpContent.isNull() && !ticker.m_bResized && !differs)
        return false;
    ticker.m_bResized = 0;
    ticker.m_bDirty = 1;
    ticker.m_bmpContent = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
    // Direction 1 starts its vertical offset at a full content height and direction 4 its
    // horizontal offset at a full content width; the others start at 0. Directions 3 and 4 leave
    // m_nScrollY as it was.
    switch (ticker.GetDirection()) {
    case 1:
        ticker.m_nScrollX = 0;
        ticker.m_nScrollY = height;
        break;
    case 3:
        ticker.m_nScrollX = 0;
        break;
    case 4:
        ticker.m_nScrollX = width;
        break;
    default:
        ticker.m_nScrollX = 0;
        ticker.m_nScrollY = 0;
        break;
    }
    // Stored only now, because the comparison above needs the former size. LineContentWidth
    // compares its next result with this width.
    ticker.m_nContentW = width;
    ticker.m_nContentH = height;
    return true;
}

void DrawLabel(QPainter* dc, const CTickerBase& ticker, COLORREF titleColor, const QString& key, int dx)
{
    dc->save();
    dc->setFont(ticker.m_fontLabel.GetFont());
    SetTextColor(dc, titleColor);
    SetBkColor(dc, ticker.m_clrBack);
    const CRect& cell = ticker.GetCellRect();
    ExtTextOut(dc, cell.left + dx, cell.top + 6, 0, nullptr, CMemoryImpl::I18NScreen(key), nullptr);
    dc->restore();
}

void DrawDropDownArrow(QPainter* dc, const CTickerBase& ticker, COLORREF hotColor, COLORREF triangleColor)
{
    CRect box = ticker.GetCellRect();
    box.left = box.right - CTickerBase::Scaled(kArrowWidth);
    CZoomRate zoom(CMemoryImpl::m_fdpi);
    CRect frame(box.left, box.top + 1, box.right, box.bottom - 1);
    CRect mark(box.left, box.top + 1, box.right, box.bottom + 1);
    dc->save();
    if (ticker.IsHot()) {
        dc->setBrush(MakeBrush(ticker.m_clrBack));
        dc->setPen(MakePen(0, 1, hotColor));
        RoundRect(dc, frame, 3, 3);
        CDrawHelpers::Triangle(dc, &mark, hotColor, zoom, 0, 0);
    } else {
        // Filling the whole rectangle also covers the rounded outline that the hot state drew.
        FillSolidRect(dc, frame, ticker.m_clrBack);
        CDrawHelpers::Triangle(dc, &mark, triangleColor, zoom, 0, 0);
    }
    dc->restore();
}

void DrawContentLine(QPainter* dc, const CTickerBase& ticker, const QString& text, CRect rect, UINT align)
{
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align;
    // In horizontal scrolling LineContentWidth has widened the content to the text, so nothing
    // needs to be cut; below 3 the width is fixed and a long text ends in an ellipsis.
    if (ticker.GetDirection() < 3)
        format |= DT_END_ELLIPSIS;
    DrawText(dc, text, &rect, format);
}

void OpenTickerPreferences(const CTickerBase& ticker)
{
    // The position goes out lower by 2, so GetPos() 5 is sent as 3. One arg() call fills all three
    // places in a single pass, so a percent sign in the translated title is not taken for a place.
    if (CTickerBar* bar = ticker.GetBar())
        bar->OpenPreferences(QStringLiteral("MainConfig\\ConfigMain.xml"),
                             QStringLiteral("2003,%1,%2,%3")
                                 .arg(CMemoryImpl::I18NScreen(QStringLiteral("Ticker Toolbar")),
                                      QString::number(ticker.GetLine()), QString::number(ticker.GetPos() - 2)));
}

CLiveUpdatesImpl* RealControl(ITypeImpl* control)
{
    // The cast gives null for a null control as well as for another type, so callers test just the
    // one result.
    return dynamic_cast<CLiveUpdatesImpl*>(control);
}

void SetUpRealControl(ITypeImpl* control, const QString& selectedKey, const QString& realType,
                      const QString& maxRows, IDataSource* source)
{
    CLiveUpdatesImpl* real = RealControl(control);
    if (!real)
        return;
    real->setSelectedKey(selectedKey);
    if (!realType.isEmpty())
        real->setRealType(realType);
    if (!maxRows.isEmpty())
        real->setMaxRows(maxRows);
    // Attached last, when the key, type and row limit are already set on the control.
    real->AttachDataSource(source);
}

void RegisterEveryKey(ITypeImpl* control, const QString& type)
{
    if (CLiveUpdatesImpl* real = RealControl(control))
        real->RegisterReal(type, QStringLiteral("*"), 0);
}

QStringList FirstRecordValues(ITypeImpl* control)
{
    CLiveUpdatesImpl* real = RealControl(control);
    // The list and its records are only read here and remain the control's.
    QList<CRecordInfo*>* records = real ? real->CurrentRecords() : nullptr;
    if (!records || records->isEmpty() || !records->first())
        return {};
    const CRecordInfo* record = records->first();
    QStringList values;
    values.reserve(record->GetFieldCount());
    for (int i = 0; i < record->GetFieldCount(); ++i) {
        IField* field = record->GetField(i);
        // A missing or empty field still adds an empty string, so that an index in the result
        // equals the field's index in the record.
        values << (field && field->GetCount() > 0 ? field->GetFmtAt(0) : QString());
    }
    return values;
}

QString DataFile(const QString& name)
{
    return CMemoryImpl::GetDataDir() + QLatin1Char('/') + name;
}

} // namespace tickercontent
