/*
 * Fills a combo box with draw types 0 to 2 and paints each as a sample of orange shapes combined
 * with a row of candles. The type number is stored as the item's data, and filling, selecting and
 * painting all work from it; the items have no text. DrawSample receives the paint request and
 * passes it on to DrawType.
 */
#include "ChartWidgets/RegionDrawComboBox.h"

#include "SamplePictures.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

CRegionDrawComboBox::CRegionDrawComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CRegionDrawComboBox::AddDrawType(int type)
{
    return AddItemWithData(QString(), DWORD_PTR(type));
}

void CRegionDrawComboBox::SetDefaultDrawTypes(int itemHeight)
{
    // Cleared first, so a repeated call doesn't list the types twice.
    clear();
    for (int type = 0; type <= 2; ++type)
        AddDrawType(type);
    SetItemHeights(itemHeight + 1);
}

int CRegionDrawComboBox::GetCurDrawType() const
{
    return int(GetCurData());
}

void CRegionDrawComboBox::SetCurDrawType(int type)
{
    SelectByData(DWORD_PTR(type));
}

void CRegionDrawComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF)
{
    m_crText = text;
    DrawType(item, selected);
}

void CRegionDrawComboBox::DrawType(LPDRAWITEMSTRUCT item, int)
{
    const int type = int(item->itemData);
    if (count() == 0 || type == -1)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    const COLORREF orange = RGB(255, 173, 91);
    // The solid bars go down before the candles, which they would otherwise cover.
    if (type == 0) {
        dc->setPen(MakePen(PS_SOLID, 1, orange));
        dc->setBrush(MakeBrush(orange));
        Rectangle(dc, CRect(r.left + 5, r.top - 1, r.left + 13, r.bottom + 1));
        Rectangle(dc, CRect(r.left + 25, r.top - 1, r.left + 37, r.bottom + 1));
        Rectangle(dc, CRect(r.left + 50, r.top - 1, r.left + 70, r.bottom + 1));
        DrawCandlePicture(dc, r);
        return;
    }
    if (type != 1 && type != 2)
        return;
    DrawCandlePicture(dc, r);
    // Saved here so that restore also ends the composition mode set below.
    dc->save();
    // On white the inverted combination gives the pen's own orange, as 255 xor (255 - 173) = 173;
    // on a red candle it gives (255, 82, 164).
    dc->setPen(MakePen(PS_SOLID, 1, orange));
    dc->setBrush(QBrush(QColor(255, 173, 91), Qt::DiagCrossPattern));
    // Inverted over the candles, so that both stay visible.
    dc->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (type == 1) {
        Ellipse(dc, CRect(r.left + 5, r.top + 3, r.left + 13, r.bottom - 3));
        Ellipse(dc, CRect(r.left + 20, r.top + 2, r.left + 34, r.bottom - 4));
        Ellipse(dc, CRect(r.left + 40, r.top + 5, r.left + 60, r.bottom - 5));
    } else {
        Rectangle(dc, CRect(r.left + 5, r.top + 3, r.left + 13, r.bottom - 3));
        Rectangle(dc, CRect(r.left + 25, r.top + 2, r.left + 37, r.bottom - 4));
        Rectangle(dc, CRect(r.left + 50, r.top + 4, r.left + 70, r.bottom - 5));
    }
    dc->restore();
}
