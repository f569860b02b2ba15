/*
 * Fills and reads three rows of font lists (face, style, size), one row each for the chart, its Y
 * axes and its X axis. SetChart rebuilds the lists and selects what the chart's records hold, and
 * SavePropertyInfo writes the selections back into the same records. Both reach a record through a
 * set of pointers to its font fields, so one piece of code serves all three record types. An empty
 * selection means "leave the stored value alone", and that meaning has to survive from filling to
 * saving. The lists are bound in OnInitDialog, and a list that is not found is skipped.
 */
#include "ChartDialogs/ConfigMiniChartFont.h"

#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"

#include <QComboBox>
#include <QFontDatabase>

#include <algorithm>

using namespace mini_ids;

namespace {

// The parts in the order of the lists: the chart, the Y axes, the X axis.
enum FontPagePart { kFontPageChart, kFontPageYAxis, kFontPageXAxis };

constexpr UINT kFontPageFaceIds[3] = {IDC_MINI_CHART_FONT_FACE, IDC_MINI_Y_FONT_FACE, IDC_MINI_X_FONT_FACE};
constexpr UINT kFontPageStyleIds[3] = {IDC_MINI_CHART_FONT_STYLE, IDC_MINI_Y_FONT_STYLE, IDC_MINI_X_FONT_STYLE};
constexpr UINT kFontPageSizeIds[3] = {IDC_MINI_CHART_FONT_SIZE, IDC_MINI_Y_FONT_SIZE, IDC_MINI_X_FONT_SIZE};

// One part's font fields, wherever the record keeps them.
struct FontPageFields {
    // These point into the record itself, so a write through them changes the chart, and they must
    // not outlive it. A null name marks a part that has no record.
    QString* name;
    qint32* size;
    qint32* weight;
    BOOL* italic;
};

template <class Record> FontPageFields fontPageFieldsOf(Record& record)
{
    return {&record.m_fontName, &record.m_fontSize, &record.m_fontWeight, &record.m_italic};
}

// The style entry of a weight and italic pair; -1 for a pair no entry stands for.
int fontPageStyleIndex(int weight, int italic)
{
    // Only the weights 400 and 700 have entries. Bold adds 1 and italic adds 2, so 700 with italic
    // 1 gives 3, while a weight of 500 gives -1.
    if ((weight != 400 && weight != 700) || (italic != 0 && italic != 1))
        return -1;
    return (weight == 700 ? 1 : 0) + (italic ? 2 : 0);
}

void fontPageSelectEntry(QComboBox* list, const QString& text)
{
    if (list)
        list->setCurrentIndex(compact::PrefixSearch(list, text));
}

// What the part's three lists show; a list without a selection keeps the stored value.
void fontPageStoreFont(QComboBox* face, QComboBox* style, QComboBox* size, const FontPageFields& font)
{
    if (face && face->currentIndex() >= 0)
        *font.name = face->currentText();
    if (size && size->currentIndex() >= 0)
        *font.size = size->currentText().toInt();
    if (style && style->currentIndex() >= 0) {
        // The reverse of fontPageStyleIndex: entry 1 or 3 is bold, entry 2 or 3 is italic, so
        // entry 2 stores 400 and italic 1.
        const int index = style->currentIndex();
        *font.weight = (index == 1 || index == 3) ? 700 : 400;
        *font.italic = (index == 2 || index == 3) ? 1 : 0;
    }
}

} // namespace

const QList<int>& CConfigMiniChartFont::FontSizes()
{
    static const QList<int> sizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72, 100, 120};
    return sizes;
}

const QStringList& CConfigMiniChartFont::FontStyles()
{
    // The order is fixed by the arithmetic in fontPageStyleIndex and fontPageStoreFont; moving an
    // entry would make both mean another style.
    static const QStringList styles = {QStringLiteral("보통"), QStringLiteral("굵게"), QStringLiteral("기울임"),
                                       QStringLiteral("굵게기울임")};
    return styles;
}

CConfigMiniChartFont::CConfigMiniChartFont(QWidget* parent) : CConfigMiniChartPage(IDD_CONFIG_MINI_CHART_FONT, parent)
{
}

CConfigMiniChartFont::~CConfigMiniChartFont() = default;

CProperty_YLAYER* CConfigMiniChartFont::GetYLayer(int index)
{
    return compact::YLayerAt(m_pChart, index);
}

BOOL CConfigMiniChartFont::OnInitDialog()
{
    CConfigMiniChartPage::OnInitDialog();
    for (int part = 0; part < 3; ++part) {
        m_pFace[part] = BindDlgItem<QComboBox>(kFontPageFaceIds[part]);
        m_pStyle[part] = BindDlgItem<QComboBox>(kFontPageStyleIds[part]);
        m_pSize[part] = BindDlgItem<QComboBox>(kFontPageSizeIds[part]);
    }
    return TRUE;
}

void CConfigMiniChartFont::InitFontControl()
{
    QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    // The sort ignores case, but removeDuplicates drops only exact repeats, so names differing in
    // case both stay.
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    families.removeDuplicates();
    QStringList sizes;
    for (const int size : FontSizes())
        sizes << QString::number(size);
    for (int part = 0; part < 3; ++part) {
        const std::pair<QComboBox*, const QStringList*> lists[] = {
            {m_pFace[part], &families}, {m_pSize[part], &sizes}, {m_pStyle[part], &FontStyles()}};
        for (const auto& [list, entries] : lists) {
            if (!list)
                continue;
            list->clear();
            list->addItems(*entries);
            // Adding items to an empty combo box selects the first one. Without this reset a value
            // that matches no entry would be overwritten by that first entry on saving.
            list->setCurrentIndex(-1);
        }
    }
}

void CConfigMiniChartFont::SetChart(CProperty_BASE* chart)
{
    InitFontControl();
    // Set before GetYLayer is called below, because that reads m_pChart. With a null chart the
    // lists are filled but show no selection.
    m_pChart = chart;
    if (!chart)
        return;
    FontPageFields parts[3] = {fontPageFieldsOf(chart->m_draw), {}, fontPageFieldsOf(chart->m_xLayer)};
    // Layer 0 stands for all the Y axes here; without it the Y row stays unselected.
    CProperty_YLAYER* y = GetYLayer(0);
    if (y)
        parts[kFontPageYAxis] = fontPageFieldsOf(*y);
    // The chart's style starts at entry 0 and keeps it when its weight and italic match no entry;
    // the axis rows stay unselected in that case.
    if (m_pStyle[kFontPageChart])
        m_pStyle[kFontPageChart]->setCurrentIndex(0);
    for (int part = 0; part < 3; ++part) {
        const FontPageFields& font = parts[part];
        if (!font.name)
            continue;
        fontPageSelectEntry(m_pFace[part], *font.name);
        fontPageSelectEntry(m_pSize[part], QString::number(*font.size));
        const int style = fontPageStyleIndex(*font.weight, *font.italic);
        if (style >= 0 && m_pStyle[part])
            m_pStyle[part]->setCurrentIndex(style);
    }
}

void CConfigMiniChartFont::SavePropertyInfo()
{
    if (!m_pChart)
        return;
    const auto store = [this](int part, const FontPageFields& font) {
        fontPageStoreFont(m_pFace[part], m_pStyle[part], m_pSize[part], font);
    };
    store(kFontPageChart, fontPageFieldsOf(m_pChart->m_draw));
    store(kFontPageXAxis, fontPageFieldsOf(m_pChart->m_xLayer));
    // The one Y row goes to every layer, so differing layers become alike in whatever the row has
    // selected.
    for (int i = 0; i < m_pChart->GetYLayerSize(); ++i)
        store(kFontPageYAxis, fontPageFieldsOf(*GetYLayer(i)));
}
