#include "LadderGrid/GridManDeriv.h"

#include "CrtNumbers.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

CGridManDerivBase::CGridManDerivBase(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan)
    : CGridManBase(control, showerMan, hogaMan)
{
}

CGridManDerivBase::~CGridManDerivBase() = default;

int CGridManDerivBase::OnCellAction(int button, CCellXY* pressed, int, int, int, int single)
{
    if (pressed && button == 0 && single == 1)
        OnCellClick(*pressed);
    return 0;
}

void CGridManDerivBase::LoadColors()
{
    // The boards load the colour set only: their panels are coloured by their own step.
    CGridManBase::LoadColors(0);
}

void CGridManDerivBase::ReloadTheme()
{
    LoadColors();
    if (m_pGrid)
        m_pGrid->SetFrameColors(GetColor(4), GetColor(5), GetColor(6), GetColor(7), GetColor(8));
}

void CGridManDerivBase::CenterRow(int row)
{
    CGridPanelBase* body = GetPanel(2);
    if (row < 0 || !body)
        return;
    body->ScrollToRow(row - body->GetVisibleRowSpan() / 2);
    body->InvalidatePanel(0);
}

void CGridManDerivBase::SetRowHeights(int height)
{
    if (m_pGrid)
        m_pGrid->SetGridRowHeight(height);
}

void CGridManDerivBase::ReapplyColumnWidths()
{
    const CHOGridBase::ColumnWidthBatch batch(GetGrid());
    for (int kind = 0; kind < KINDS; ++kind)
        ShowColumn(kind, IsColVisible(kind));
}

double CGridManDerivBase::ReadNumber(const QString& text)
{
    return kavra::fieldtypes::ReadLeadingDouble(text);
}

COLORREF CGridManDerivBase::GetSignColor(const QString& value) const
{
    const double number = ReadNumber(value);
    if (number > kEpsilon)
        return kRiseColor;
    if (number < -kEpsilon)
        return kFallColor;
    return GetColor(CLR_NORMAL_TEXT);
}
