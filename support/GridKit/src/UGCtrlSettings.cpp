/*
 * Turns settings given as text into grid state. Each setter trims and parses its text, stores the
 * result or hands it to the grid, and returns 1 even when the text could not be parsed. Setters
 * that change how cells look end in RedrawAll, which does nothing while updating is switched off.
 */
#include "GridKit/UGCtrl.h"

#include "UGView.h"

namespace {

bool TextFlag(const QString& text)
{
    // Text that is no number reads as 0 and so as off: " 2 " gives true, "true" gives false.
    return text.trimmed().toInt() != 0;
}

// Sets the colour from "#RRGGBB", "res:N" and the other colour texts; unknown texts
// leave it as it was.
void TextColor(CColorRes& color, const QString& text)
{
    // Parsed into a separate object, so a failed parse cannot touch the caller's colour.
    CColorRes parsed;
    if (parsed.FromString(text.trimmed()))
        color = parsed;
}

} // namespace

int CUGCtrl::setAllowSort(const QString& text)
{
    // Read when the left button is released over a heading, where MouseEvent decides whether to
    // sort.
    m_allowSort = TextFlag(text);
    return 1;
}

int CUGCtrl::setUseLiveUpdatesColor(const QString& text)
{
    m_useLiveColor = TextFlag(text);
    // The marks are dropped too, so switching the colour on again does not bring back old ones.
    if (!m_useLiveColor)
        m_liveCells.clear();
    RedrawAll();
    return 1;
}

int CUGCtrl::setFullRowSelect(const QString& text)
{
    // Besides the highlight this widens CreateSelectedString to the whole row and turns off the
    // focus frame.
    m_fullRowSelect = TextFlag(text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setHeadRows(const QString& text)
{
    // Negative counts become 0, so "-3" leaves no heading rows.
    SetTH_NumberRows(qMax(text.trimmed().toInt(), 0));
    return 1;
}

int CUGCtrl::setScrollBar(const QString& text)
{
    // "0": scroll bars as the rows need them; "1": the vertical one always shown.
    m_scrollBar = text.trimmed().toInt();
    m_bodyView->setVerticalScrollBarPolicy(m_scrollBar == 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    return 1;
}

int CUGCtrl::setRows(const QString& text)
{
    SetNumberRows(qMax(text.trimmed().toInt(), 0));
    return 1;
}

int CUGCtrl::setCols(const QString& text)
{
    SetNumberCols(qMax(text.trimmed().toInt(), 0));
    return 1;
}

int CUGCtrl::setTailRows(const QString& text)
{
    m_tailRows = qMax(text.trimmed().toInt(), 0);
    return 1;
}

int CUGCtrl::setUseColsInitRMenu(const QString& text)
{
    m_useColsInitRMenu = TextFlag(text);
    return 1;
}

int CUGCtrl::setDblClickEditEnable(const QString& text)
{
    m_dblClickEdit = TextFlag(text);
    return 1;
}

int CUGCtrl::setUseDragAndDrop(const QString& text)
{
    m_useDragAndDrop = TextFlag(text);
    m_bodyView->setAcceptDrops(m_useDragAndDrop);
    m_bodyView->viewport()->setAcceptDrops(m_useDragAndDrop);
    return 1;
}

int CUGCtrl::setUseOddColor(const QString& text)
{
    m_useOddColor = TextFlag(text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setOddColor(const QString& text)
{
    TextColor(m_oddColor, text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setClickColor(const QString& text)
{
    TextColor(m_clickColor, text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setLiveUpdatesColor(const QString& text)
{
    TextColor(m_liveColor, text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setGridLineColor(const QString& text)
{
    TextColor(m_lineColor, text);
    RedrawAll();
    return 1;
}

int CUGCtrl::setCheckBoxColumn(const QString& text)
{
    const int col = text.trimmed().toInt();
    const int old = m_checkBoxCol;
    // The stored column can lie outside the present columns, so it is checked before it indexes
    // m_colDefaults.
    if (old >= 0 && old < m_cols && old != col) {
        m_colDefaults[size_t(old)].SetCellType(UGCT_NORMAL);
        if (CUGCell* head = OwnCell(old, -1))
            head->SetCellType(UGCT_NORMAL);
    }
    // Any negative number means no check box column and is kept as -1.
    m_checkBoxCol = col < 0 ? -1 : col;
    if (m_checkBoxCol >= 0 && m_checkBoxCol < m_cols) {
        CUGCell& def = m_colDefaults[size_t(m_checkBoxCol)];
        def.SetCellType(UGCT_CHECKBOX);
        def.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
        def.SetReadOnly(false);
        // The heading's check box checks or clears the whole column (its owner decides).
        if (CUGCell* head = OwnCell(m_checkBoxCol, -1)) {
            head->SetCellType(UGCT_CHECKBOX);
            head->SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
            // A heading that already has text keeps it, and with it the state of its check box.
            if (!head->IsSet(UGCELL_TEXT_SET))
                head->SetText(QStringLiteral("0"));
        }
    }
    RedrawAll();
    return 1;
}

int CUGCtrl::setBackColor(const QString& text)
{
    // Starts from the present colour, so an unknown text writes the same colour back.
    CColorRes color = m_gridDefault.GetBackColor();
    TextColor(color, text);
    m_gridDefault.SetBackColor(color);
    RedrawAll();
    return 1;
}

int CUGCtrl::setTextColor(const QString& text)
{
    CColorRes color = m_gridDefault.GetTextColor();
    TextColor(color, text);
    m_gridDefault.SetTextColor(color);
    RedrawAll();
    return 1;
}
