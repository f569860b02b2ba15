/*
 * Lets the user pick a palette colour or a free one and hands the choice back as text.
 * OnInitDialog fills the list from the cached palette and then adds the "Other..." row; on OK,
 * ChooseColorText turns the selected row into the new text. Both sides rely on "Other..." being
 * the last row, so nothing may be added after it.
 */
#include "SelectColorDlg.h"

#include "ColorListBox.h"
#include "DialogButtons.h"

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

void FillPaletteRows(CColorListBox* list)
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    for (const int id : palette.GetIDs()) {
        const QColor color = palette.GetColor(id);
        const QString text = list->GetMode() == 1
            ? palette.GetName(id) + QLatin1Char('\t') + color.name(QColor::HexRgb).toUpper()
            : palette.GetName(id);
        // The id is kept with the row because ids need not match row positions.
        list->SetRowId(list->AddRow(text, color), id);
    }
}

QString ChooseColorText(CColorListBox* list, QWidget* parent, const QString& current)
{
    const int row = list ? list->currentRow() : -1;
    // A current row can exist without being selected, so both are checked.
    if (row < 0 || !list->item(row) || !list->item(row)->isSelected())
        return QString();
    // With 20 palette rows the count is 21, and row 20 is "Other...".
    if (row == list->count() - 1) {
        QColor chosen;
        if (!CColorListBox::ChooseColor(parent, chosen))
            return current;
        return CColorRes(RefFromColor(chosen)).ToPropertyString();
    }
    const int id = list->RowId(row);
    // Row 3 holding id 17 gives "res:17"; a row with a negative id falls back to its position,
    // "res:3".
    return QStringLiteral("res:%1").arg(id >= 0 ? id : row);
}

CDDSelectColor::CDDSelectColor(QWidget* parent) : CComDialogBase(IDD, parent) {}

int CDDSelectColor::GetValueString(const QString&, QString& value)
{
    value = m_strColor;
    return 1;
}

int CDDSelectColor::SetValueString(const QString&, const QString& value)
{
    m_strColor = value;
    return 1;
}

BOOL CDDSelectColor::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Select Color"));
    m_pList = new CColorListBox(this);
    SetDlgCtrlID(m_pList, IDC_COLORS);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));
    resize(240, 420);

    FillPaletteRows(m_pList);
    QColor other(Qt::black);
    CColorRes given;
    // A preset that can be read tints the "Other..." row; otherwise it stays black.
    if (!m_strColor.isEmpty() && given.FromPropertyString(m_strColor))
        other = ColorFromRef(given.GetColor());
    m_pList->AddRow(QStringLiteral("Other..."), other);
    return TRUE;
}

void CDDSelectColor::OnOK()
{
    m_strColor = ChooseColorText(m_pList, this, m_strColor);
    CComDialogBase::OnOK();
}
