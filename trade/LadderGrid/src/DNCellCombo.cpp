/*
 * A cell that paints its value itself and uses a real combo box only for choosing or typing.
 * OnPlaced records column, font and window position, MakeCombo builds the hidden box when it is
 * first needed, Unpress shows it and CommitEdit takes its text and hides it. OnRemoving deletes
 * the box and resets the flags, after which the cell can be placed again.
 */
#include "LadderGrid/DNCellCombo.h"

#include "CrtNumbers.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {
// The drop-down list opens below the cell.
constexpr int kComboDropHeight = 50;
constexpr int kComboEditHeight = 15;
} // namespace

CDNCell_Combo::CDNCell_Combo() = default;

CDNCell_Combo::~CDNCell_Combo()
{
    delete m_pCombo;
}

void CDNCell_Combo::Draw(QPainter* dc)
{
    CRect paint;
    CRect widened;
    if (!PaintArea(dc, paint, widened))
        return;
    FillSolidRect(dc, widened, m_nEdit ? m_color[3] : m_color[1]);
    SetBkMode(dc, TRANSPARENT);
    Draw3dRect(dc, widened, m_color[5], m_color[5]);
    if (m_nEdit)
        DrawText(dc, GetText(), widened);
    DrawValueBar(dc, paint);
}

void CDNCell_Combo::OnPlaced()
{
    if (m_bPlaced || m_pCombo || !m_pPanel || !m_pPanel->GetGridWindowWidget())
        return;
    m_bPlaced = true;
    // The control id comes from the column at placing time, so column 3 gives 1003 even if the
    // address changes before the box is made.
    m_nPlacedColumn = m_address.m_nCol;
    if (const QFont* font = GetCellFont(4, 0)) {
        m_bHasFont = true;
        m_font = *font;
    }
    OnMoved();
}

QComboBox* CDNCell_Combo::MakeCombo()
{
    // Returns the present box, or null before placing. Once m_bMade is set, no second box is made
    // until OnRemoving clears it.
    if (m_pCombo || m_bMade || !m_bPlaced || !m_pPanel || !m_pPanel->GetGridWindowWidget())
        return m_pCombo;
    m_bMade = true;
    m_pCombo = new QComboBox(m_pPanel->GetGridWindowWidget());
    m_pCombo->hide();
    m_pCombo->setEditable(true);
    m_pCombo->setObjectName(QString::number(m_nPlacedColumn + 1000));
    m_pCombo->setProperty("controlId", m_nPlacedColumn + 1000);
    if (m_bHasFont)
        m_pCombo->setFont(m_font);
    m_pCombo->setGeometry(m_windowRect.left, m_windowRect.top, m_windowRect.Width(), kComboEditHeight);
    // A cell 20 high gives (20 + 50) / 15 = 4 visible items; the lower limit of 1 covers very
    // small cells.
    m_pCombo->setMaxVisibleItems(qMax(1, (m_windowRect.Height() + kComboDropHeight) / kComboEditHeight));
    return m_pCombo;
}

QComboBox* CDNCell_Combo::GetComboBox() const
{
    // Asking for the box may create it, hence the cast in a const method.
    return const_cast<CDNCell_Combo*>(this)->MakeCombo();
}

void CDNCell_Combo::OnMoved()
{
    if (!m_bPlaced)
        return;
    m_windowRect = m_pPanel ? m_pPanel->PanelToWindow(m_rect) : m_rect;
    if (!m_pCombo)
        return;
    // Moving the cell hides an open box; the next Unpress in edit mode shows it again.
    m_pCombo->hide();
    m_pCombo->setGeometry(m_windowRect.left, m_windowRect.top, m_windowRect.Width(), kComboEditHeight);
    m_pCombo->setMaxVisibleItems(qMax(1, (m_windowRect.Height() + kComboDropHeight) / kComboEditHeight));
}

void CDNCell_Combo::OnRemoving()
{
    delete m_pCombo;
    m_pCombo = nullptr;
    m_bPlaced = false;
    m_bMade = false;
}

void CDNCell_Combo::Unpress()
{
    CDNCell_Base::Unpress();
    if (QComboBox* box = m_nEdit ? MakeCombo() : nullptr) {
        box->show();
        box->setFocus();
    }
}

void CDNCell_Combo::AddItem(const QString& text)
{
    // Items go in at the front, so the one added last heads the list.
    if (QComboBox* box = MakeCombo())
        box->insertItem(0, text);
}

void CDNCell_Combo::SelectItem(const QString& text)
{
    // Does not create a box, and an unknown text leaves both selection and cell text alone.
    if (!m_pCombo)
        return;
    const int index = m_pCombo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return;
    m_pCombo->setCurrentIndex(index);
    SetText(m_pCombo->itemText(index), 1);
}

void CDNCell_Combo::CommitSelection()
{
    // Takes the selection only while the edit text still equals the selected item, so half-typed
    // text is not stored.
    if (m_pCombo && m_pCombo->currentIndex() >= 0 && m_pCombo->currentText() == m_pCombo->itemText(m_pCombo->currentIndex()))
        SetText(m_pCombo->itemText(m_pCombo->currentIndex()), 1);
}

void CDNCell_Combo::CommitEdit()
{
    // A box not made yet holds what a new one does: no item and an empty text.
    if (!m_pCombo) {
        if (m_bPlaced && !m_bMade)
            SetText(QString(), 1);
        return;
    }
    const int index = m_pCombo->currentIndex();
    const QString typed = m_pCombo->currentText();
    if (index >= 0 && typed == m_pCombo->itemText(index)) {
        SetText(typed, 1);
    } else if (kavra::fieldtypes::ReadLeadingInt(typed) != 99989) {
        SetText(typed, 1);
    }
    m_pCombo->hide();
}
