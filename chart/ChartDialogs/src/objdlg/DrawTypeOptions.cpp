/*
 * Drives the options that depend on a line's draw type: a fill check for types 1 and 4, a marker
 * list for 3, two colours for 2 and 6. Bind must come first, as the other methods give up without
 * a dialog; Init then sets the defaults. Load shows the controls that fit a line and fills them
 * from its nSubValues, and Save writes the same slots back. Both take the draw type from the
 * record, not from the screen.
 */
#include "ChartDialogs/ObjectDialogParts.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "compact/CompactControls.h"

#include "ChartWidgets/ColourPicker.h"

#include <QComboBox>
#include <QLabel>

namespace object_dialog {

using namespace object_dialog_ids;

namespace {

// COLORREF keeps red in its low byte, so 0x0000FF is red and 0xFF0000 below is blue.
constexpr COLORREF kRisingColour = 0x0000FF;
constexpr COLORREF kFallingColour = 0xFF0000;

void SetLabel(CDialog& dialog, UINT id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id)))
        label->setText(text);
}

bool HasColourOptions(int drawType)
{
    return drawType == 2 || drawType == 6;
}

} // namespace

void CDrawTypeOptions::Bind(CDialog& dialog, Labels labels)
{
    m_dialog = &dialog;
    m_labels = labels;
    m_rising = dialog.BindDlgItem<CColourPicker>(IDC_LOGIC_COLOUR_RISING);
    m_falling = dialog.BindDlgItem<CColourPicker>(IDC_LOGIC_COLOUR_FALLING);
    m_marker = dialog.BindDlgItem<QComboBox>(IDC_LOGIC_COMBO_MARKER);
}

void CDrawTypeOptions::Init()
{
    if (!m_dialog)
        return;
    // Clearing first lets Init run again without doubling the entries. An entry's index is the
    // value kept in nSubValues[0], so reordering them would change the meaning of stored lines.
    if (m_marker) {
        m_marker->clear();
        m_marker->addItems({QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"),
                            QStringLiteral("◇")});
        m_marker->setCurrentIndex(0);
    }
    if (m_rising)
        m_rising->SetColour(kRisingColour);
    if (m_falling)
        m_falling->SetColour(kFallingColour);
    compact::SetChecked(*m_dialog, IDC_LOGIC_CHECK_FILL1, true);
    compact::SetChecked(*m_dialog, IDC_LOGIC_CHECK_FILL4, true);
}

void CDrawTypeOptions::Show(int drawType)
{
    if (!m_dialog)
        return;
    CDialog& d = *m_dialog;
    const auto show = [&d](UINT id, bool visible) { compact::ShowItem(d, id, visible); };
    // Hidden first and brought back only in the colours branch, so a change from type 2 to type 1
    // leaves neither behind.
    show(IDC_LOGIC_LABEL_FALLING, false);
    show(IDC_LOGIC_COLOUR_RISING, false);
    const bool colours = HasColourOptions(drawType);
    show(IDC_LOGIC_CHECK_FILL1, drawType == 1);
    show(IDC_LOGIC_CHECK_FILL4, drawType == 4);
    show(IDC_LOGIC_COLOUR_FALLING, colours);
    show(IDC_LOGIC_COMBO_MARKER, drawType == 3);
    if (colours) {
        // Only the captions trade places: with FallingBeside the option label reads 하락 and
        // IDC_LOGIC_LABEL_FALLING reads 상승. The pickers keep their slots.
        const bool fallingBeside = m_labels == Labels::FallingBeside;
        SetLabel(d, IDC_LOGIC_LABEL_OPTION, fallingBeside ? QStringLiteral("하락") : QStringLiteral("상승"));
        SetLabel(d, IDC_LOGIC_LABEL_FALLING, fallingBeside ? QStringLiteral("상승") : QStringLiteral("하락"));
        show(IDC_LOGIC_LABEL_FALLING, true);
        show(IDC_LOGIC_COLOUR_RISING, true);
    } else if (drawType == 3) {
        SetLabel(d, IDC_LOGIC_LABEL_OPTION, QStringLiteral("Type"));
    }
    show(IDC_LOGIC_LABEL_OPTION, colours || drawType == 3);
}

void CDrawTypeOptions::Load(const tagLogicIndicaLine& line)
{
    if (!m_dialog)
        return;
    Show(line.nDrawType);
    const int option1 = line.nSubValues[0];
    switch (line.nDrawType) {
    case 1: compact::SetChecked(*m_dialog, IDC_LOGIC_CHECK_FILL1, option1 != 0); break;
    case 4: compact::SetChecked(*m_dialog, IDC_LOGIC_CHECK_FILL4, option1 != 0); break;
    case 2:
    case 6:
        if (m_rising)
            m_rising->SetColour(COLORREF(option1));
        if (m_falling)
            m_falling->SetColour(COLORREF(line.nSubValues[1]));
        break;
    case 3:
        // A stored index outside the list, such as -1, leaves the current marker selected.
        if (m_marker && option1 >= 0 && option1 < kMarkerCount)
            m_marker->setCurrentIndex(option1);
        break;
    default: break;
    }
}

void CDrawTypeOptions::Save(tagLogicIndicaLine& line) const
{
    if (!m_dialog)
        return;
    // The record must already hold the draw type on screen; CLineControls::Save stores it, so it
    // has to run before this.
    const int drawType = line.nDrawType;
    if (drawType == 1 || drawType == 4 || drawType == 3) {
        if (const std::optional<int> option = OptionOf(drawType == 1   ? IDC_LOGIC_CHECK_FILL1
                                                       : drawType == 4 ? IDC_LOGIC_CHECK_FILL4
                                                                       : IDC_LOGIC_COMBO_MARKER))
            line.nSubValues[0] = *option;
    } else if (HasColourOptions(drawType)) {
        if (m_rising)
            line.nSubValues[0] = int(m_rising->GetColour());
        if (m_falling)
            line.nSubValues[1] = int(m_falling->GetColour());
    }
}

// An empty result means there is no control or no selection to read, and Save then keeps the
// stored value instead of writing 0.
std::optional<int> CDrawTypeOptions::OptionOf(UINT id) const
{
    if (!m_dialog)
        return std::nullopt;
    if (id == IDC_LOGIC_CHECK_FILL1 || id == IDC_LOGIC_CHECK_FILL4) {
        if (!m_dialog->GetDlgItem(id))
            return std::nullopt;
        return compact::IsChecked(*m_dialog, id) ? 1 : 0;
    }
    if (id == IDC_LOGIC_COLOUR_RISING && m_rising)
        return int(m_rising->GetColour());
    if (id == IDC_LOGIC_COMBO_MARKER && m_marker && m_marker->currentIndex() >= 0)
        return m_marker->currentIndex();
    return std::nullopt;
}

} // namespace object_dialog
