/*
 * Looks up layers and indicators in a chart's property record and reads or sets a dialog's
 * controls by id. The control helpers find their widget through GetDlgItem on each call and cast
 * it to the type they need, so a missing id or another kind of control is skipped or reads as
 * unset. Radio rows are handled as a list of ids: the position in that list is the value.
 */
#include "compact/CompactControls.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartPaths.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace compact {

CProperty_YLAYER* YLayerAt(CProperty_BASE* chart, int index)
{
    // GetYLayerSize has to count the price layer too: with a size of 3, index 0 is m_price and
    // index 2 is m_yLayers[1].
    if (!chart || index < 0 || index >= chart->GetYLayerSize())
        return nullptr;
    if (index == 0)
        return &chart->m_price;
    return &chart->m_yLayers[index - 1];
}

CProperty_INDICA* IndicatorAt(CProperty_BASE* chart, int layerId, int index)
{
    CProperty_YLAYER* layer = chart && layerId >= 0 ? chart->GetYLayer(layerId) : nullptr;
    if (!layer || index < 0 || index >= layer->m_indicators.size())
        return nullptr;
    return &layer->m_indicators[index];
}

int VolumeLayerId(CProperty_BASE* chart)
{
    for (int id = 0; chart && id < chart->GetYLayerSize(); ++id) {
        const CProperty_YLAYER* layer = chart->GetYLayer(id);
        // The first unnamed layer ends the search, so a volume layer behind it is not found.
        if (!layer || layer->GetName().isEmpty())
            break;
        if (layer->m_hasVolume == 1)
            return id;
    }
    return -1;
}

QString MainPropertyFile(const QString& userFolder, const QString& trNumber)
{
    if (userFolder.isEmpty())
        return QString();
    // Nothing is put between folder and name, so GetPath_Local's result has to end in a separator.
    return GetPath_Local(userFolder, trNumber) + QStringLiteral("MainProperty.inf");
}

bool IsChecked(const CDialog& dialog, UINT id)
{
    const auto* button = qobject_cast<const QAbstractButton*>(dialog.GetDlgItem(id));
    return button && button->isChecked();
}

void SetChecked(CDialog& dialog, UINT id, bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)))
        button->setChecked(checked);
}

void EnableItem(CDialog& dialog, UINT id, bool enable)
{
    QWidget* item = dialog.GetDlgItem(id);
    if (item && item->isEnabled() != enable)
        item->setEnabled(enable);
}

void ShowItem(CDialog& dialog, UINT id, bool show)
{
    QWidget* item = dialog.GetDlgItem(id);
    // isHidden is the item's own flag; isVisible would also be false for every child while the
    // dialog itself is not yet shown.
    if (item && item->isHidden() == show)
        item->setVisible(show);
}

void MakeRadioGroup(CDialog& dialog, std::span<const UINT> ids)
{
    // The dialog owns the group, which is exclusive by default; SetRadioIndex reaches it again
    // through the radio.
    auto* group = new QButtonGroup(&dialog);
    for (const UINT id : ids) {
        if (auto* radio = qobject_cast<QRadioButton*>(dialog.GetDlgItem(id)))
            group->addButton(radio);
    }
}

int RadioIndex(const CDialog& dialog, std::span<const UINT> ids)
{
    for (size_t i = 0; i < ids.size(); ++i) {
        if (IsChecked(dialog, ids[i]))
            return int(i);
    }
    return -1;
}

// An index outside the list, such as -1, clears every grouped radio. Missing radios are passed
// over but still count as positions.
void SetRadioIndex(CDialog& dialog, std::span<const UINT> ids, int index)
{
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* radio = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(ids[i]));
        if (!radio)
            continue;
        // An exclusive group keeps its checked radio: it lets go only while not exclusive.
        QButtonGroup* group = radio->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        radio->setChecked(int(i) == index);
        if (exclusive)
            group->setExclusive(true);
    }
}

// Empty text, "12ab" or a number beyond int gives no value, which callers can tell from a typed 0.
std::optional<int> EditInt(const CDialog& dialog, UINT id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(dialog.GetDlgItem(id));
    if (!edit)
        return std::nullopt;
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void SetEditInt(CDialog& dialog, UINT id, int value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))) {
        const QString text = QString::number(value);
        // Equal text is left alone, which keeps the cursor in place and sends no textChanged.
        if (edit->text() != text)
            edit->setText(text);
    }
}

void SetDigitsOnly(CDialog& dialog, UINT id)
{
    // The validator limits typing only, not setText, and allows empty text and any length, so
    // EditInt can still give no value.
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

void SetReadOnly(CDialog& dialog, UINT id)
{
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)))
        edit->setReadOnly(true);
}

int PrefixSearch(const QComboBox* combo, const QString& text)
{
    if (!combo || text.isEmpty() || combo->count() == 0)
        return -1;
    const int count = combo->count();
    for (int step = 1; step <= count; ++step) {
        // With three items the order is 1, 2, 0; with a single one, 1 % 1 tries item 0.
        const int index = step % count;
        if (combo->itemText(index).startsWith(text, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

bool IsEnterOrEscape(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace compact
