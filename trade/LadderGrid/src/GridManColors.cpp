#include "LadderGrid/GridManBase.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/HogaScrollBar.h"
#include "LadderGrid/LadderControl.h"
#include "ResourceStore/ResourceFactory.h"

namespace {

// The colour set of a ladder: the theme id each entry is loaded from and the value used
// when the theme has no such colour. Entries with id -1 are not loaded by the base.
struct SGridColor {
    int id;
    COLORREF fallback;
};

constexpr SGridColor kGridColors[CGridManBase::COLORS] = {
    {12, 14211288},  {13, 2368548},   {14, 0xFFFFFF},  {292, 2368548},  {181, 9803157},
    {181, 9803157},  {181, 9803157},  {181, 9803157},  {49, RGB(0x00, 0xB8, 0xFF)}, {359, 15098915},
    {358, 3946470},  {292, 0xFFFFFF}, {433, 0xFF0000}, {432, 255},      {355, 15098915},
    {354, 3946470},  {331, 15264448}, {330, 13426415}, {351, 16114159}, {350, 15196669},
    {352, 0xCCFFFF}, {360, 14211288}, {14, 0xFFFFFF},  {333, 16771047}, {332, 15198207},
    {-1, 0},         {-1, 0},         {-1, 0},         {-1, 0},         {-1, 0},
    {-1, 0},         {430, 0xFFFFFF}, {-1, 0},         {292, 0},        {368, 9399797},
};

// Theme bitmaps by slot; slots 1 to 3 are not loaded by the base.
constexpr int kBitmapIds[CGridManBase::BITMAPS] = {232, -1, -1, -1, 141, 139, 140, 138, 137};

} // namespace

COLORREF CGridManBase::DefaultColor(int index)
{
    return index >= 0 && index < COLORS ? kGridColors[index].fallback : 0;
}

int CGridManBase::ColorResourceId(int index)
{
    return index >= 0 && index < COLORS ? kGridColors[index].id : -1;
}

COLORREF CGridManBase::GetColor(int index) const
{
    return index >= 0 && index < COLORS ? m_colors[index].GetColor() : 0;
}

void CGridManBase::LoadColors(int reapply)
{
    // Which entries the theme lacks changes with the theme alone: they are looked up again
    // only when its generation moved (every snapshot loads the colours).
    const int generation = CResourceFactory::GetThemeGeneration();
    if (!m_bThemeLacksKnown || generation != m_nThemeLacksGeneration) {
        for (int i = 0; i < COLORS; ++i) {
            if (kGridColors[i].id < 0)
                continue;
            CColorRes color;
            color.FromID(kGridColors[i].id);
            m_themeLacks[i] = color.GetLogicalName().contains(QLatin1String("Empty"));
        }
        m_nThemeLacksGeneration = generation;
        m_bThemeLacksKnown = true;
    }
    for (int i = 0; i < COLORS; ++i) {
        if (kGridColors[i].id < 0)
            continue;
        if (m_themeLacks[i]) {
            m_colors[i] = kGridColors[i].fallback;
        } else {
            CColorRes color;
            color.FromID(kGridColors[i].id);
            m_colors[i] = color;
        }
    }
    if (!reapply)
        return;
    ApplyColors(5, 0);
    if (m_pCtrl)
        ApplyProperties(m_pCtrl->GetPropertyBag());
    for (int index = 0; index < PANELS; ++index) {
        CGridPanelBase* panel = GetPanel(index);
        if (CHogaScrollBar* bar = panel ? panel->GetScrollBar() : nullptr) {
            bar->ReloadBitmaps();
            bar->update();
        }
    }
}

void CGridManBase::ApplyGridColors()
{
    LoadColors(1);
    if (m_pGrid)
        m_pGrid->SetFrameColors(GetColor(4), GetColor(5), GetColor(6), GetColor(7), GetColor(8));
}

void CGridManBase::LoadBitmaps()
{
    for (int i = 0; i < BITMAPS; ++i)
        if (kBitmapIds[i] >= 0)
            m_bitmaps[i].FromID(kBitmapIds[i]);
}

const QPixmap* CGridManBase::GetBitmap(int index) const
{
    if (!GetOption(36) || index < 0 || index >= BITMAPS)
        return nullptr;
    return m_bitmaps[index].GetSafeHandle();
}
