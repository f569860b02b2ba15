/*
 * Fills, shows and reads a row of font lists, and converts between what the lists hold and an
 * AxisFont. FillFontRow must run first, since ShowFontRow selects among the items it adds.
 * ReadFontRow changes only what the row really gives, so a stored style that the list cannot show
 * survives a round trip.
 */
#include "config/AxisFontControls.h"

#include "config/NumberSpinCtrl.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace chart_dialogs {

namespace {

struct AxisFontStyle {
    const char* name;
    int weight;
    int italic;
};

// The position in this table is the index in the style list, so FillFontRow, FontStyleIndex and
// ApplyFontStyle all depend on its order.
constexpr std::array<AxisFontStyle, 4> kAxisFontStyles = {{
    {"보통", 400, 0},
    {"굵게", 700, 0},
    {"기울임", 400, 1},
    {"굵게기울임", 700, 1},
}};

// The ascending order matters to ShowFontRow: the prefix search for "10" meets "10" before "100",
// and "12" before "120".
constexpr std::array<int, 20> kAxisFontSizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 100, 120};

} // namespace

QStringList InstalledFontFaces()
{
    QStringList faces = QFontDatabase::families(QFontDatabase::Latin);
    std::sort(faces.begin(), faces.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    return faces;
}

int FontStyleIndex(int weight, int italic)
{
    for (size_t i = 0; i < kAxisFontStyles.size(); ++i) {
        // Both values must match exactly; a weight of 500 gives -1, not the nearest style.
        if (kAxisFontStyles[i].weight == weight && kAxisFontStyles[i].italic == italic)
            return int(i);
    }
    return -1;
}

bool ApplyFontStyle(int index, AxisFont& font)
{
    if (index < 0 || index >= int(kAxisFontStyles.size()))
        return false;
    font.weight = kAxisFontStyles[size_t(index)].weight;
    font.italic = kAxisFontStyles[size_t(index)].italic;
    return true;
}

int FindItemPrefix(const QComboBox* combo, const QString& text)
{
    if (!combo || text.isEmpty())
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int FontSizeOfText(const QString& text)
{
    const int size = LeadingWholeNumber(text);
    // Too large is cut and too small is refused: 300 gives 120, while 0 gives 0, which ReadFontRow
    // takes as no size.
    return size < kMinAxisFontSize ? 0 : std::min(size, kMaxAxisFontSize);
}

void FillFontRow(QComboBox* face, QComboBox* style, QComboBox* size)
{
    if (face) {
        face->clear();
        face->addItems(InstalledFontFaces());
    }
    if (style) {
        style->clear();
        for (const AxisFontStyle& item : kAxisFontStyles)
            style->addItem(QString::fromUtf8(item.name));
        style->setCurrentIndex(0);
    }
    if (size) {
        size->clear();
        size->setEditable(true);
        // Typed sizes are read as they stand: no completion into a longer item, no new items.
        size->setCompleter(nullptr);
        size->setInsertPolicy(QComboBox::NoInsert);
        for (const int points : kAxisFontSizes)
            size->addItem(QString::number(points));
    }
}

void ShowFontRow(QComboBox* face, QComboBox* style, QComboBox* size, const AxisFont& font)
{
    // An unlisted pair gives -1, which clears the selection; ReadFontRow then leaves the stored
    // weight and slant alone.
    if (style)
        style->setCurrentIndex(FontStyleIndex(font.weight, font.italic));
    if (face)
        face->setCurrentIndex(FindItemPrefix(face, font.face));
    if (size) {
        // A longer item that starts with the number ("10" for 1) is another size: the number
        // is shown as typed.
        const QString text = QString::number(font.size);
        const int found = FindItemPrefix(size, text);
        if (found >= 0 && size->itemText(found) == text) {
            size->setCurrentIndex(found);
        } else {
            // Clearing the selection also empties the edit text, so the number has to be set
            // afterwards.
            size->setCurrentIndex(-1);
            size->setEditText(text);
        }
    }
}

void ReadFontRow(const QComboBox* style, const QComboBox* size, AxisFont& font)
{
    if (style)
        ApplyFontStyle(style->currentIndex(), font);
    if (size) {
        if (const int points = FontSizeOfText(size->currentText()))
            font.size = points;
    }
}

} // namespace chart_dialogs
