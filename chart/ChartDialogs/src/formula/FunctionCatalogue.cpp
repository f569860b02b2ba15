// The function catalogue of the formula manager: categories of the formula language, their
// entries and the help of the chosen entry; a double-click hands an entry to the page.
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace formula_manager;

namespace {

const char* const kCategories[] = {"기본예약어", "데이터변수", "기본연산자", "구문함수", "연산함수", "조건문", "내장함수", "기본함수"};
const QString kBuiltIn = QStringLiteral("내장함수");
const QString kBasic = QStringLiteral("기본함수");
const QString kDataVariables = QStringLiteral("데이터변수");

// Longest text, in characters, that Read hands back for a name and for a help text; anything
// beyond is cut off.
constexpr int kNameRoom = 99;
constexpr int kHelpRoom = 199;

// Entries an FX order chart has no data for.
const QStringList& FxHiddenFunctions()
{
    // Built once on first use and compared without regard to case, so the spelling in the library
    // file need not match these entries letter for letter.
    static const QStringList names = {
        "ABI", "ADIssues", "ADLine", "ADLineBreadth", "ADRatio", "ARMSIndex", "BoltonTremblay", "BreadthThrust",
        "CVI", "McClellanOscillator", "McClellanSummation", "MOBV", "Open10TRIN", "OverBoughtSold", "STIX", "TRIN",
        "UpDownRatio", "UpDownVolume", "AccumDist", "ArmsEMV", "ChaikinMoneyFlow", "ChaikinOscillator", "DemandIdx",
        "EMV", "ForceIndex", "HerrickPayoffIndex", "KO", "MFI", "MoneyFlowIndex", "NVI", "PVI", "OBV", "PVO",
        "PVRank", "VolAdjustedMA", "VR", "VAO"};
    return names;
}

const QStringList& FxHiddenDataVariables()
{
    static const QStringList names = {QStringLiteral("거래량"), QStringLiteral("미결제약정"), QStringLiteral("oi"),
                                      QStringLiteral("openinterest"), QStringLiteral("v"), QStringLiteral("volume")};
    return names;
}

// A missing key, section or file reads as an empty string, which the loops below treat as a gap in
// the numbering. Texts longer than room are cut.
QString Read(const QString& section, const QString& key, const QString& file, int room)
{
    return GetPrivateProfileString(section, key, QString(), file).left(room);
}

} // namespace

// Fills the category tree and wires both lists, but selects nothing: the entry list stays empty
// until a category becomes current or OnFunctionWindow picks one. Either control may be absent
// from the dialog, and the other still works.
void CIBEditorMainDlg::initFuncLists()
{
    if (m_pCategoryTree) {
        m_pCategoryTree->setHeaderHidden(true);
        for (const char* category : kCategories)
            m_pCategoryTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(category)}));
        // The item is null when the tree loses its current item; the category shown last then
        // stays.
        QObject::connect(m_pCategoryTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item)
                SelectCategory(item->text(0));
        });
    }
    if (m_pFuncList) {
        // Leaves 17 pixels beside the column but never goes below 20: a list 160 wide gets a
        // column of 143, one 30 wide gets 20.
        m_pFuncList->InsertColumn(0, QStringLiteral("항목"), 2 /* centred */,
                                  std::max(20, m_pFuncList->width() - 17));
        QObject::connect(m_pFuncList, &QTreeWidget::itemSelectionChanged, this, [this] { OnFunctionItemChanged(); });
        QObject::connect(m_pFuncList, &QTreeWidget::itemDoubleClicked, this, [this] { OnFunctionDoubleClick(); });
    }
}

// The category is stored first because displayCommentAndSample reads it to decide where the help
// comes from. Both boxes are emptied here, so a category without entries shows no help left over
// from the last one.
void CIBEditorMainDlg::SelectCategory(const QString& category)
{
    m_strCurCategory = category;
    if (m_pFuncList)
        m_pFuncList->DeleteAllItems();
    if (m_pSampleBox)
        m_pSampleBox->clear();
    if (m_pMeaningBox)
        m_pMeaningBox->clear();
    // The help of the first entry appears although no row is selected, so OnFunctionDoubleClick
    // still needs a real selection.
    loadSubItemLists(category);
    if (m_pFuncList && m_pFuncList->GetItemCount() > 0)
        displayCommentAndSample(m_pFuncList->GetItemText(0, 0));
}

// Only appends; SelectCategory has to empty the list beforehand. The two function categories come
// from the function library, the others from the section of LogicHelp.inf named like the category.
void CIBEditorMainDlg::loadSubItemLists(const QString& category)
{
    if (!m_pFuncList)
        return;
    // Only 0 and 1 mark an FX order chart; every other value shows the full lists.
    const bool fx = m_nFXOrderChart == 0 || m_nFXOrderChart == 1;
    const auto append = [this](const QString& name) { m_pFuncList->InsertItem(m_pFuncList->GetItemCount(), name); };
    if (category == kBuiltIn || category == kBasic) {
        const QString library = GetPath_Logic_Funct(m_strPathChtSys) + QStringLiteral("New_function.dat");
        const QString section = category == kBuiltIn ? QStringLiteral("System") : QStringLiteral("User");
        const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, library);
        // The library counts from Name0, while the help file further down counts from key1. With
        // Count=4 and Name1 missing, the basic functions list Name0 alone, the built-in ones
        // Name0, Name2 and Name3.
        for (int i = 0; i < count; ++i) {
            const QString name = Read(section, QStringLiteral("Name%1").arg(i), library, kNameRoom);
            if (name.isEmpty()) {
                // The user's list ends at its first gap; the shipped list goes on past one.
                if (category == kBasic)
                    break;
                continue;
            }
            // The FX filter applies to built-in functions only; a basic function with one of these
            // names stays listed.
            if (category == kBuiltIn && fx && FxHiddenFunctions().contains(name, Qt::CaseInsensitive))
                continue;
            append(name);
        }
        return;
    }
    const QString help = GetPath_Logic(m_strPathChtSys) + QStringLiteral("LogicHelp.inf");
    if (!QFileInfo(ResolvePath(help)).isFile())
        return;
    const int count = GetPrivateProfileInt(category, QStringLiteral("Count"), 0, help);
    // Gaps in the numbering are skipped here, so Count must be the highest key number and not the
    // number of filled keys.
    for (int i = 1; i <= count; ++i) {
        const QString key = Read(category, QStringLiteral("key%1").arg(i), help, kNameRoom);
        if (key.isEmpty())
            continue;
        if (category == kDataVariables && fx && FxHiddenDataVariables().contains(key, Qt::CaseInsensitive))
            continue;
        append(key);
    }
}

// Looks the entry up again by name, in the place its category dictates. Both boxes are written at
// the end in every case, so an entry that is not found or cannot be read clears the earlier help
// instead of leaving it beside the wrong name.
void CIBEditorMainDlg::displayCommentAndSample(const QString& entry)
{
    QString sample;
    QString meaning;
    if (m_strCurCategory == kBuiltIn || m_strCurCategory == kBasic) {
        const bool builtIn = m_strCurCategory == kBuiltIn;
        CDBSubFUNCT record;
        const QString file = ItemFileName(builtIn, entry);
        if (!file.isEmpty() && LoadItemRecord(file, record) == ItemFileStatus::Ok) {
            // A built-in function shows its bare formula, a basic one its name and formula under
            // labels.
            sample = builtIn ? record.m_formula
                             : QStringLiteral("함수명\t: %1\r\n수식\t: %2").arg(record.m_name, record.m_formula);
            meaning = record.m_description;
        }
    } else {
        const QString help = GetPath_Logic(m_strPathChtSys) + QStringLiteral("LogicHelp.inf");
        const int count = GetPrivateProfileInt(m_strCurCategory, QStringLiteral("Count"), 0, help);
        for (int i = 1; i <= count; ++i) {
            // The position in the list is no index into the file, since gaps and FX entries were
            // left out when the list was filled; the key is therefore searched for by its exact
            // text, and the first match wins.
            const QString key = Read(m_strCurCategory, QStringLiteral("key%1").arg(i), help, kHelpRoom);
            if (key.isEmpty() || key != entry)
                continue;
            sample = Read(m_strCurCategory, QStringLiteral("sample%1").arg(i), help, kHelpRoom);
            meaning = Read(m_strCurCategory, QStringLiteral("Kmean%1").arg(i), help, kHelpRoom);
            // The file keeps a text on one line and writes @ for a line break: "a@b" shows as two
            // lines. The cut to kHelpRoom comes before this, so the inserted breaks do not count
            // towards it.
            sample.replace(QChar(u'@'), QStringLiteral("\r\n"));
            meaning.replace(QChar(u'@'), QStringLiteral("\r\n"));
            break;
        }
    }
    if (m_pSampleBox)
        m_pSampleBox->setPlainText(sample);
    if (m_pMeaningBox)
        m_pMeaningBox->setPlainText(meaning);
}

// Gives an empty string for a name IsLogicFileName refuses; callers test for that before loading.
// Built-in functions end in .fct, basic ones in .bic, and both lie in the system chart folder.
QString CIBEditorMainDlg::ItemFileName(bool builtIn, const QString& entry) const
{
    if (!IsLogicFileName(entry))
        return {};
    return GetPath_Logic_Funct(m_strPathChtSys) + entry + (builtIn ? QStringLiteral(".fct") : QStringLiteral(".bic"));
}

// Returns -1 without a list or a selection, so a caller that gets a row of 0 or more may use
// m_pFuncList unchecked.
int CIBEditorMainDlg::firstSelectedFunctionRow() const
{
    if (!m_pFuncList)
        return -1;
    for (int row = 0; row < m_pFuncList->GetItemCount(); ++row) {
        if (m_pFuncList->Row(row)->isSelected())
            return row;
    }
    return -1;
}

// A change that leaves nothing selected keeps the help on display.
void CIBEditorMainDlg::OnFunctionItemChanged()
{
    const int row = firstSelectedFunctionRow();
    if (row >= 0)
        displayCommentAndSample(m_pFuncList->GetItemText(row, 0));
}

// What goes into the page depends on the category: the formula of a built-in function, the stored
// name of a basic one, which can carry its parameter list, and the entry's own text for everything
// else.
void CIBEditorMainDlg::OnFunctionDoubleClick()
{
    const int row = firstSelectedFunctionRow();
    if (row < 0)
        return;
    QString text = m_pFuncList->GetItemText(row, 0);
    CIBEditorSubPage* page = GetCurSubPage();
    if (!page)
        return;
    if (m_strCurCategory == kBuiltIn || m_strCurCategory == kBasic) {
        const bool builtIn = m_strCurCategory == kBuiltIn;
        CDBSubFUNCT record;
        const QString file = ItemFileName(builtIn, text);
        // When the record cannot be loaded, text keeps the list entry, so the double-click inserts
        // the plain name.
        if (!file.isEmpty() && LoadItemRecord(file, record) == ItemFileStatus::Ok)
            text = builtIn ? record.m_formula : record.m_name;
    }
    // The pattern page writes no formula text.
    if (m_nCurPage != PAGE_PATTERN)
        page->InsertFunctionText(text);
}
