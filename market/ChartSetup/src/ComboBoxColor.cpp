/*
 * Offers the cached palette's colours plus a last entry for a free colour, and exchanges the
 * choice with the host as property text. Palette entries carry their id as item data, while the
 * free colour lives in m_crCustom, which reading, setting, drawing and the colour dialog share. A
 * user's pick of the last entry opens the dialog; selecting it from text does not.
 */
#include "ChartSetup/ComboBoxColor.h"

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/GdiColor.h"

#include <QColorDialog>
#include <QPainter>

namespace {

// The item data of "Others...".
constexpr int kOthers = -1;

} // namespace

CComboBoxColor::CComboBoxColor(QWidget* parent) : CPickerComboBase(parent)
{
    Initialize();
    // Connected before any handler of the host, so that the host reads the new colour.
    connect(this, &QComboBox::activated, this, [this](int index) { OnChildNotify(index); });
}

CComboBoxColor::~CComboBoxColor() = default;

void CComboBoxColor::AddEntries()
{
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    for (const int id : palette.GetIDs())
        addItem(palette.GetName(id), id);
    // Has to stay last: SetSelectedColor selects it as count() - 1.
    addItem(QStringLiteral("Others..."), kOthers);
}

QString CComboBoxColor::GetSelectedColor() const
{
    const int index = currentIndex();
    if (index < 0)
        return QString();
    const int id = itemData(index).toInt();
    if (id == kOthers) {
        const QColor c = ColorFromRef(m_crCustom);
        // Two hex digits per channel, so red 255, green 128, blue 0 gives "#ff8000"; the leading
        // '#' is how SetSelectedColor tells a free colour from a palette text.
        return QString::asprintf("#%02x%02x%02x", c.red(), c.green(), c.blue());
    }
    CColorRes colour;
    colour.FromID(id);
    return colour.ToPropertyString();
}

void CComboBoxColor::SetSelectedColor(const QString& text)
{
    if (count() == 0)
        return;
    if (text.startsWith(QLatin1Char('#'))) {
        CColorRes colour;
        colour.FromPropertyString(text);
        m_crCustom = colour.GetColor();
        setCurrentIndex(count() - 1);
        // With this entry already current, setCurrentIndex changes nothing, so the new swatch
        // colour needs its own repaint.
        update();
        return;
    }
    // A palette text: a four-character prefix, then the decimal palette number. A text
    // without a number names no entry and keeps the selection.
    bool ok = false;
    const int id = text.mid(4).trimmed().toInt(&ok);
    if (!ok)
        return;
    const int index = findData(id);
    if (index >= 0)
        setCurrentIndex(index);
}

bool CComboBoxColor::ChooseCustomColor(QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, this);
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

// Qt emits activated for a user's choice even when the index stays the same, so picking the last
// entry again reopens the dialog. Cancelling keeps the old m_crCustom and leaves the entry
// selected.
void CComboBoxColor::OnChildNotify(int index)
{
    if (index < 0 || itemData(index).toInt() != kOthers)
        return;
    QColor colour = ColorFromRef(m_crCustom);
    if (ChooseCustomColor(colour))
        m_crCustom = RefFromColor(colour);
    update();
}

void CComboBoxColor::DrawContent(QPainter& painter, const Item& item, const QColor& text) const
{
    const int id = itemData(item.index).toInt();
    QColor swatch;
    QColor textColour = text;
    if (!item.enabled) {
        textColour = swatch = ColorFromRef(GetSysColor(kDisabledColour));
    } else if (id == kOthers) {
        swatch = ColorFromRef(m_crCustom);
    } else {
        CColorRes colour;
        colour.FromID(id);
        swatch = colour.GetQColor();
    }
    const QRect& r = item.rect;
    painter.setPen(textColour);
    const QRect textRect(r.left() + 18, r.top() + 2, r.width() - 18, r.height() - 2);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, itemText(item.index));
    // The swatch: the entry shrunk by 2 pixels, its right edge at x = 16.
    const QRect box(QPoint(r.left() + 2, r.top() + 2), QPoint(16 - 1, r.bottom() - 2));
    painter.fillRect(box, swatch);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and height,
    // so the shrunk box puts the border on the swatch's own edge pixels.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}
