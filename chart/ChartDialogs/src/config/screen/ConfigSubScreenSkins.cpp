/*
 * Lists the chart skins of the system's and the user's "ChartSkins.inf" in one combo box, applies
 * the chosen one to the chart, and saves or deletes entries of the user's file. Item 0 stands for
 * the chart's own look, which LoadChartSkinList keeps in a snapshot so that it can be restored
 * after a skin was tried. The other items carry a file kind and an entry number, which
 * SelectedSkin turns back into a file and entry. Since a file may change after it was listed,
 * applying, saving and deleting read its count again first.
 */
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "config/screen/ScreenPageSkin.h"
#include "config/screen/ScreenRecordFields.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QLineEdit>

using namespace screen_page;

namespace {

// What a listed skin's item keeps: its file (1 the system's, 0 the user's) and its entry.
constexpr int kSkinKindRole = Qt::UserRole;
// Entry numbers are counted per file, so a system skin and a user skin can both be entry 3. It
// takes both roles to identify a skin.
constexpr int kSkinEntryRole = Qt::UserRole + 1;
constexpr int kSystemSkin = 1;
constexpr int kUserSkin = 0;

const QString kSkinErrorCaption = QStringLiteral("오류");

// The layer whose grid and font a skin is saved from: the first of the price kind (the
// price layer), else the price layer.
CProperty_YLAYER& skinReferenceLayer(CProperty_BASE& chart)
{
    if (chart.m_price.m_paneKind == 0)
        return chart.m_price;
    for (qsizetype i = 0; i < chart.m_yLayers.size(); ++i) {
        if (chart.m_yLayers[i].m_paneKind == 0)
            return chart.m_yLayers[i];
    }
    return chart.m_price;
}

// The price layer, then every other Y layer.
template <class Change> void forEachSkinLayer(CProperty_BASE& chart, Change change)
{
    change(static_cast<CProperty_YLAYER&>(chart.m_price));
    for (qsizetype i = 0; i < chart.m_yLayers.size(); ++i)
        change(chart.m_yLayers[i]);
}

// The colours and grid of a skin on an axis (the X axis or a Y layer); back is the axis's
// background field.
template <class Axis> void applySkinColours(Axis& axis, COLORREF& back, const ChartSkin& skin)
{
    // The background comes as a separate reference because the X axis names that field
    // m_backgroundColor and the Y layers m_backColor; the other fields have the same names on
    // both.
    back = skin.back;
    axis.m_textColor = skin.text;
    axis.m_gridColor = skin.grid;
    axis.m_gridWeight = skin.gridWeight;
    axis.m_gridStyle = skin.gridStyle;
}

// The font of a skin on the chart or an axis.
template <class Axis> void applySkinFont(Axis& axis, const ChartSkin& skin, int weight, BOOL italic)
{
    // Weight and italic are passed in beside the skin, which holds only their combined fontStyle,
    // so ApplyChartSkin decodes the style once for the chart and all axes.
    axis.m_fontName = skin.fontName;
    axis.m_fontSize = skin.fontSize;
    axis.m_fontWeight = weight;
    axis.m_italic = italic;
}

// The chart's look as a skin saves it: the chart's colours and font face and size, the
// reference layer's grid and font style, the candles' body colours.
ChartSkin skinOfChart(CProperty_BASE& chart)
{
    const CProperty_YLAYER& layer = skinReferenceLayer(chart);
    const CProperty_PRICE& price = chart.m_price;
    ChartSkin skin;
    skin.back = chart.m_draw.m_backgroundColor;
    skin.text = chart.m_draw.m_textColor;
    skin.grid = layer.m_gridColor;
    skin.gridStyle = layer.m_gridStyle;
    skin.gridWeight = layer.m_gridWeight;
    // Only the body colours are saved. ApplyChartSkin gives the same colour to body and outline,
    // so an outline that differed from its body is not kept by a skin.
    skin.up = price.m_upInColor;
    skin.down = price.m_dnInColor;
    skin.upDn = price.m_upDnInColor;
    skin.downUp = price.m_dnUpInColor;
    skin.upFill = price.m_upFill;
    skin.downFill = price.m_dnFill;
    skin.upDnFill = price.m_upDnFill;
    skin.downUpFill = price.m_dnUpFill;
    skin.line = price.m_lineColor;
    skin.fontName = chart.m_draw.m_fontName;
    skin.fontSize = chart.m_draw.m_fontSize;
    // Only weights 400 and 700 have a style of their own: 700 without italic is saved as 1, while
    // 600 falls back to 0, regular.
    skin.fontStyle = FontStyleOf(layer.m_fontWeight, layer.m_italic);
    return skin;
}

void addSkinItem(QComboBox& list, const QString& name, int kind, int entry)
{
    list.addItem(name);
    // addItem appends, so the new item is the last one and its two roles are set by that index.
    const int item = list.count() - 1;
    list.setItemData(item, kind, kSkinKindRole);
    list.setItemData(item, entry, kSkinEntryRole);
}

} // namespace

QString CConfigSubScreen::SystemChartSkinFile() const
{
    // An unset directory gives an empty name rather than a path at the root of the drive.
    return m_strPathChtSys.isEmpty() ? QString() : m_strPathChtSys + QStringLiteral("\\ChartSkins.inf");
}

QString CConfigSubScreen::UserChartSkinFile() const
{
    if (m_strPathChtUser.isEmpty())
        return QString();
    // No separator is inserted here, unlike in the other three paths, so what GetPath_Local
    // returns has to end in one. This file also depends on m_strChtTRNumber, while the user's
    // frame-skin file does not.
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("ChartSkins.inf");
}

QString CConfigSubScreen::SystemFrameSkinFile() const
{
    return m_strPathChtSys.isEmpty() ? QString() : m_strPathChtSys + QStringLiteral("\\FrameSkins.inf");
}

QString CConfigSubScreen::UserFrameSkinFile() const
{
    return m_strPathChtUser.isEmpty() ? QString() : m_strPathChtUser + QStringLiteral("\\FrameSkins.inf");
}

void CConfigSubScreen::ShowError(const QString& text)
{
    MessageBox(this, text, kSkinErrorCaption, MB_OK | MB_ICONSTOP);
}

// Returns whether the file is damaged on each call, but tells the user only once per file, so
// filling the list again does not repeat the message. Saving and deleting call ShowError
// themselves and report the damage each time.
bool CConfigSubScreen::ReportDamage(const QString& file, bool damaged)
{
    if (!damaged)
        return false;
    if (!m_reportedDamage.contains(file)) {
        m_reportedDamage.insert(file);
        ShowError(SkinFileDamagedText(file));
    }
    return true;
}

void CConfigSubScreen::LoadChartSkinList()
{
    // The snapshot belongs to loading only. After a deletion the list is filled without it,
    // because the chart may by then wear an applied skin that must not become the chart's own
    // look.
    FillChartSkinList();
    TakeSkinSnapshot();
}

void CConfigSubScreen::FillChartSkinList()
{
    // Reset even without a combo box, so that no selection from an earlier list survives.
    m_nSelectedSkin = 0;
    if (!m_pChartSkins)
        return;
    m_pChartSkins->clear();
    m_pChartSkins->addItem(QStringLiteral("현재설정"));
    const auto addSkins = [this](const QString& file, int kind) {
        const SkinFileCount count = ReadChartSkinCount(file);
        if (ReportDamage(file, count.damaged))
            return;
        // Entries run from 1 to Count. One without a name is left out, so an item's position
        // cannot stand for its entry number.
        for (int entry = 1; entry <= count.count; ++entry) {
            const QString name = ReadChartSkinName(file, entry);
            if (!name.isEmpty())
                addSkinItem(*m_pChartSkins, name, kind, entry);
        }
    };
    // The system's skins come first, the user's after them. With two named system skins, items 1
    // and 2 are theirs and item 3 is the first listed user skin.
    addSkins(SystemChartSkinFile(), kSystemSkin);
    addSkins(UserChartSkinFile(), kUserSkin);
    m_pChartSkins->setCurrentIndex(0);
}

bool CConfigSubScreen::SelectedSkin(QString* file, int* entry, bool* system) const
{
    // False for item 0, the chart's own look, for -1 and for an index past the list. The three
    // outputs are then left untouched, so callers have to test the result before using them.
    if (!m_pChartSkins || m_nSelectedSkin <= 0 || m_nSelectedSkin >= m_pChartSkins->count())
        return false;
    const bool fromSystem = m_pChartSkins->itemData(m_nSelectedSkin, kSkinKindRole).toInt() == kSystemSkin;
    *system = fromSystem;
    *entry = m_pChartSkins->itemData(m_nSelectedSkin, kSkinEntryRole).toInt();
    *file = fromSystem ? SystemChartSkinFile() : UserChartSkinFile();
    return true;
}

void CConfigSubScreen::TakeSkinSnapshot()
{
    // Called when the list is loaded, before the user can choose a skin from it, so it records the
    // chart's own look.
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    m_snapshot = std::make_unique<SkinSnapshot>(SkinSnapshot{skinOfChart(*chart)});
    // "현재설정" gives the chart the reference layer's font.
    const CProperty_YLAYER& layer = skinReferenceLayer(*chart);
    // Replaces the face and size that skinOfChart took from m_draw. The font style already comes
    // from the reference layer.
    m_snapshot->fontName = layer.m_fontName;
    m_snapshot->fontSize = layer.m_fontSize;
}

void CConfigSubScreen::RestoreSkinSnapshot()
{
    CProperty_BASE* chart = GetChart();
    // Without a snapshot the chart is left as it is. The preview is not redrawn here; the caller
    // does that.
    if (!chart || !m_snapshot)
        return;
    const SkinSnapshot& s = *m_snapshot;
    CProperty_DRAW& draw = chart->m_draw;
    CProperty_XLAYER& x = chart->m_xLayer;
    CProperty_PRICE& price = chart->m_price;
    draw.m_backgroundColor = s.back;
    draw.m_textColor = s.text;
    applySkinColours(x, x.m_backgroundColor, s);
    forEachSkinLayer(*chart, [&s](CProperty_YLAYER& layer) { applySkinColours(layer, layer.m_backColor, s); });
    price.m_upFill = s.upFill;
    price.m_upDnFill = s.upDnFill;
    price.m_dnFill = s.downFill;
    price.m_dnUpFill = s.downUpFill;
    price.m_upOutColor = price.m_upInColor = s.up;
    price.m_dnOutColor = price.m_dnInColor = s.down;
    // Unchanged candles have no colour of their own in a skin; they share the line colour, here
    // and in ApplyChartSkin.
    price.m_lineColor = UnchangedColour(*chart) = s.line;
    draw.m_fontName = s.fontName;
    draw.m_fontSize = s.fontSize;
    FontOfStyle(s.fontStyle, draw.m_fontWeight, draw.m_italic);
}

void CConfigSubScreen::ApplyChartSkin(int refreshPreview)
{
    CProperty_BASE* chart = GetChart();
    QString file;
    int entry = 0;
    bool system = false;
    if (!chart || !SelectedSkin(&file, &entry, &system))
        return;
    // An entry the file no longer holds (changed since it was listed) is not applied.
    const SkinFileCount count = ReadChartSkinCount(file);
    // For example, an item listed as entry 4 is ignored once the file's Count has dropped to 3.
    // Reading it anyway would apply the defaults of missing keys as if they were a skin.
    if (count.damaged || count.count <= 0 || entry > count.count)
        return;
    const ChartSkin skin = ReadChartSkin(file, entry);
    int weight = 400;
    BOOL italic = 0;
    FontOfStyle(skin.fontStyle, weight, italic);

    CProperty_DRAW& draw = chart->m_draw;
    draw.m_backgroundColor = skin.back;
    draw.m_textColor = skin.text;
    // The chart, the X axis and each Y layer keep separate copies of the colours and font, so the
    // skin has to be written to all of them.
    applySkinFont(draw, skin, weight, italic);
    CProperty_XLAYER& x = chart->m_xLayer;
    applySkinColours(x, x.m_backgroundColor, skin);
    applySkinFont(x, skin, weight, italic);
    forEachSkinLayer(*chart, [&](CProperty_YLAYER& layer) {
        applySkinColours(layer, layer.m_backColor, skin);
        applySkinFont(layer, skin, weight, italic);
    });
    CProperty_PRICE& price = chart->m_price;
    price.m_upOutColor = price.m_upInColor = skin.up;
    price.m_upDnOutColor = price.m_upDnInColor = skin.upDn;
    price.m_dnOutColor = price.m_dnInColor = skin.down;
    price.m_dnUpOutColor = price.m_dnUpInColor = skin.downUp;
    price.m_upFill = skin.upFill;
    price.m_dnFill = skin.downFill;
    price.m_upDnFill = skin.upDnFill;
    price.m_dnUpFill = skin.downUpFill;
    price.m_lineColor = UnchangedColour(*chart) = skin.line;
    // Only the value 1 redraws the preview; with any other the chart is changed without a redraw.
    if (refreshPreview == 1)
        RefreshPreview();
}

void CConfigSubScreen::OnSelchangeComboChartSkin()
{
    m_nSelectedSkin = m_pChartSkins ? m_pChartSkins->currentIndex() : -1;
    // A skin's colours and fonts are not among the values SavePropertyInfo compares, so the change
    // has to be recorded here. It holds for a return to the chart's own look as well.
    SetPropertyAfterEvent(EnPropertyAfterType(0));
    if (m_nSelectedSkin > 0) {
        ApplyChartSkin(1);
        if (m_pOwnerDlg)
            m_pOwnerDlg->ChangeDlgSkinCtrls();
        return;
    }
    RestoreSkinSnapshot();
    RefreshPreview();
}

void CConfigSubScreen::OnScreenButtonSkinAdd()
{
    // Only switches the page into naming: the edit takes the place of the list, and nothing is
    // written until OnScreenButtonSkinSave. The selected skin stays as it was.
    m_bSkinAddMode = true;
    if (m_pSkinName) {
        m_pSkinName->clear();
        m_pSkinName->show();
        m_pSkinName->setFocus();
    }
    if (m_pChartSkins)
        m_pChartSkins->hide();
    // No skin can be deleted while a name is being typed; a completed save enables the button
    // again.
    if (QWidget* remove = GetDlgItem(IDC_SKIN_DELETE))
        remove->setEnabled(false);
}

void CConfigSubScreen::OnScreenButtonSkinSave()
{
    // isHidden is true only for a widget hidden explicitly, so the edit still counts as open when
    // a parent of it is not visible.
    const bool naming = m_bSkinAddMode && m_pSkinName && !m_pSkinName->isHidden();
    // Blanks around a name would not survive the file.
    const QString name = m_pSkinName ? m_pSkinName->text().trimmed() : QString();
    if (naming) {
        // An entry with an empty name would be skipped by FillChartSkinList and could never be
        // selected.
        if (name.isEmpty()) {
            ShowError(QStringLiteral("Skin명을 입력하세요"));
            return;
        }
        // Compared with every listed text, so a new skin cannot take the name of a system skin or
        // of item 0 either. The comparison is exact, including upper and lower case.
        for (int item = 0; m_pChartSkins && item < m_pChartSkins->count(); ++item) {
            if (m_pChartSkins->itemText(item) == name) {
                ShowError(QStringLiteral("같은 Skin명이 이미 존재합니다"));
                m_pSkinName->setFocus();
                return;
            }
        }
    }
    // A system skin has no entry in the user's file to overwrite.
    QString file;
    int entry = 0;
    bool system = false;
    // The selection matters only outside add mode. While a skin is being added a system skin may
    // well be selected, as the new entry goes into the user's file regardless.
    if (!m_bSkinAddMode && SelectedSkin(&file, &entry, &system) && system) {
        ShowError(QStringLiteral("기본 Skin은 저장할수 없습니다"));
        return;
    }
    if (m_bSkinAddMode) {
        // A failed write keeps the name edit open for another try.
        const int added = SaveChartSkinEntry(name);
        if (added <= 0)
            return;
        // User skins end the list and a new entry gets the highest number, so appending gives the
        // same order as filling the list again. The selection does not move to the new item.
        if (naming && m_pChartSkins)
            addSkinItem(*m_pChartSkins, name, kUserSkin, added);
    } else {
        SaveChartSkin();
    }
    if (QWidget* remove = GetDlgItem(IDC_SKIN_DELETE))
        remove->setEnabled(true);
    if (m_pChartSkins)
        m_pChartSkins->show();
    if (m_pSkinName)
        m_pSkinName->hide();
    // Cleared only now, because SaveChartSkinEntry reads the flag to choose between appending and
    // overwriting.
    m_bSkinAddMode = false;
}

void CConfigSubScreen::SaveChartSkin()
{
    // The name has no effect on this path: outside add mode SaveChartSkinEntry overwrites the
    // values of the selected entry and the entry keeps its name.
    SaveChartSkinEntry(m_pSkinName ? m_pSkinName->text().trimmed() : QString());
}

// Writes the chart's present look into the user's file, as a new entry in add mode and otherwise
// over the selected one. Returns the entry number, or 0 when nothing was saved.
int CConfigSubScreen::SaveChartSkinEntry(const QString& name)
{
    CProperty_BASE* chart = GetChart();
    // Outside add mode item 0 has no entry behind it, so there is nothing to overwrite.
    if (!chart || (!m_bSkinAddMode && m_nSelectedSkin <= 0))
        return 0;
    const QString file = UserChartSkinFile();
    if (file.isEmpty()) {
        ShowError(SkinFileNotWrittenText(file));
        return 0;
    }
    // The count decides where a new entry goes. A damaged file is refused before anything is
    // written, since a wrong count could place the new entry over an existing one.
    const SkinFileCount count = ReadChartSkinCount(file);
    if (count.damaged) {
        ShowError(SkinFileDamagedText(file));
        return 0;
    }
    int entry = 0;
    if (m_bSkinAddMode) {
        // With a Count of 3 the new skin becomes entry 4. This step stores only the count and the
        // name; the values follow in WriteChartSkin below, as they do for an overwritten entry.
        entry = AppendChartSkin(file, count.count, name);
        if (entry <= 0) {
            ShowError(SkinFileNotWrittenText(file));
            return 0;
        }
    } else {
        QString listed;
        bool system = false;
        // A system skin, or an entry the file no longer holds, is never written.
        if (!SelectedSkin(&listed, &entry, &system) || system || entry > count.count)
            return 0;
    }

    const ChartSkin skin = skinOfChart(*chart);
    if (!WriteChartSkin(file, entry, skin)) {
        ShowError(SkinFileNotWrittenText(file));
        return 0;
    }
    return entry;
}

void CConfigSubScreen::OnScreenButtonSkinDelete()
{
    QString file;
    int entry = 0;
    bool system = false;
    // Item 0 is always in a filled list, so fewer than two items means that no skin is listed.
    if (!m_pChartSkins || m_pChartSkins->count() < 2) {
        ShowError(QStringLiteral("더이상 삭제할수 없습니다"));
        return;
    }
    // There are skins, but item 0 is selected, and it has no entry in a file.
    if (!SelectedSkin(&file, &entry, &system)) {
        ShowError(QStringLiteral("Current Skin은 삭제할수 없습니다"));
        return;
    }
    if (system) {
        ShowError(QStringLiteral("기본 Skin은 삭제할수 없습니다"));
        return;
    }
    DeleteChartSkin();
    // The later user skins moved one entry down: the list is read again, "현재설정" shown
    // and not applied.
    FillChartSkinList();
}

void CConfigSubScreen::DeleteChartSkin()
{
    QString file;
    int entry = 0;
    bool system = false;
    if (!SelectedSkin(&file, &entry, &system) || system)
        return;
    // Read again because the entry number dates from when the list was filled. If the file has
    // become shorter, the entry is gone and nothing is deleted.
    const SkinFileCount count = ReadChartSkinCount(file);
    if (count.damaged) {
        ShowError(SkinFileDamagedText(file));
        return;
    }
    if (!count.exists || count.count <= 0 || entry > count.count)
        return;
    // The qualification is needed: inside this class the bare name finds the member function,
    // which takes no arguments.
    if (!screen_page::DeleteChartSkin(file, entry, count.count))
        ShowError(SkinFileNotWrittenText(file));
}
