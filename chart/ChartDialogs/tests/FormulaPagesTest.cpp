// The strategy, signal, pattern, region and fill pages of the formula manager, driven
// through the manager's buttons and item tree over temporary chart folders: item files and
// records read back, the item libraries read by Python's configparser, and each page's own
// rules.
#include "FormulaPagesSupport.h"

#include "formulapages/FillPage.h"
#include "formulapages/PatternPage.h"
#include "formulapages/RegionPage.h"
#include "formulapages/SignalPage.h"
#include "formulapages/StrategyPage.h"

#include "ChartKernel/CandlePTCtrl.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>

#include <functional>

using namespace formula_manager;
using formula_page_tests::ManagerHost;

namespace {

bool Exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The strategy's entries and the fill's lines are radio buttons from this id on.
constexpr UINT IDC_FIRST_RADIO = 25007;

void ClickRadio(CIBEditorSubPage& page, UINT id)
{
    auto* radio = qobject_cast<QRadioButton*>(page.GetDlgItem(id));
    ASSERT_TRUE(radio) << id;
    QTest::mouseClick(radio, Qt::LeftButton);
}

// One kind of page and what makes an item of it savable.
struct PageCase {
    int page;
    const char* folder;
    const char* extension;
    const char* library;
    const char* copyPrefix;
    bool hasOverride;
    std::function<void(CIBEditorSubPage&)> fill;
    // The name and the formula-side content of the record in the file.
    std::function<QString(const QString& path)> saved;
};

QList<PageCase> PageCases()
{
    return {
        {PAGE_OPTIMIZE, "Optimize", ".opt", "New_optimize.dat", "Copy_", true,
         [](CIBEditorSubPage& page) {
             ManagerHost::TypeFormula(page, QStringLiteral("c>o"));
             ClickRadio(page, IDC_FIRST_RADIO + 1);
             ManagerHost::TypeFormula(page, QStringLiteral("c<o"));
         },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubOPTIMIZE>(path);
             const auto& r = *record;
             QStringList formulas;
             for (const CDBSubOPTIMIZE_ELM& e : r.m_rules)
                 formulas << QString::number(e.m_kind) + e.m_formula;
             return r.m_name + "|" + formulas.join(",");
         }},
        {PAGE_SIGNAL, "Signal", ".sgl", "New_signal.dat", "Copy_", true,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubSIGNAL>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula;
         }},
        {PAGE_PATTERN, "Pattern", ".ptn", "New_pattern.dat", "MY_", false,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubPATTERN>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula + "|" + QString::number(r.m_candles.size());
         }},
        {PAGE_REGION, "Region", ".rgn", "New_region.dat", "Copy_", true,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubREGION>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula;
         }},
        {PAGE_FILL, "Fill", ".fll", "New_fill.dat", "Copy_", true,
         [](CIBEditorSubPage& page) {
             ManagerHost::TypeFormula(page, QStringLiteral("c+1"));
             ClickRadio(page, IDC_FIRST_RADIO + 1);
             ManagerHost::TypeFormula(page, QStringLiteral("c-1"));
         },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubFILL>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_upperFormula + "," + r.m_lowerFormula;
         }},
    };
}

QString ExpectedSaved(int page, const QString& name)
{
    switch (page) {
    case PAGE_OPTIMIZE: return name + "|0c>o,1c<o,2,3";
    case PAGE_PATTERN: return name + "|c>o|1";
    case PAGE_FILL: return name + "|c+1,c-1";
    default: return name + "|c>o";
    }
}

} // namespace

// New, copy, modify, rename and delete on each page: the files in the user's folder, the
// records in them, the tree and the library's "User" section, and the override copies that
// every rewrite removes.
TEST(FormulaPage, LifeCycleOnEachPage)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.folder);
        ManagerHost host;
        auto* page = host.Open<CIBEditorSubPage>(c.page);
        ASSERT_TRUE(page);

        // New.
        host.Click(IDC_IBEDITOR_NEW);
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
        ManagerHost::TypeName(*page, QStringLiteral("Mine"));
        c.fill(*page);
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString mine = host.ItemFile(c.folder, QStringLiteral("Mine"), c.extension);
        ASSERT_TRUE(Exists(mine));
        EXPECT_EQ(c.saved(mine), ExpectedSaved(c.page, QStringLiteral("Mine")));
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_IDLE);
        EXPECT_EQ(host.Main().GetItemListChanged(c.page), 1);

        // Copy: a new item under the prefixed name, the original untouched.
        host.Choose(QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_COPY);
        const QString copyName = QString::fromLatin1(c.copyPrefix) + "Mine";
        EXPECT_EQ(page->NameEdit()->text(), copyName);
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString copy = host.ItemFile(c.folder, copyName, c.extension);
        ASSERT_TRUE(Exists(copy));
        EXPECT_EQ(c.saved(copy), ExpectedSaved(c.page, copyName));

        const QJsonObject library = dialog_tests::ReadIniWithPython(host.Library(c.folder, c.library));
        const QJsonObject user = library.value(QStringLiteral("User")).toObject();
        EXPECT_EQ(user.value(QStringLiteral("Count")).toString(), QStringLiteral("2")) << QJsonDocument(library).toJson().toStdString();
        EXPECT_EQ(user.value(QStringLiteral("Name0")).toString(), QStringLiteral("Mine"));
        EXPECT_EQ(user.value(QStringLiteral("Name1")).toString(), copyName);

        // Modify: the file is rewritten in place and a user's override copy goes.
        const QString override = host.ItemFile(c.folder, QStringLiteral("New_Mine"), c.extension);
        ManagerHost::Touch(override);
        host.Choose(QStringLiteral("Mine"));
        EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_MODIFY);
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_MODIFY);
        EXPECT_TRUE(page->NameEdit()->isReadOnly());
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        EXPECT_EQ(Exists(override), !c.hasOverride);
        EXPECT_EQ(c.saved(mine), ExpectedSaved(c.page, QStringLiteral("Mine")));

        // Rename: the new file is written, then the old one goes; the tree follows.
        host.Choose(QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_RENAME);
        ManagerHost::TypeName(*page, QStringLiteral("Renamed"));
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString renamed = host.ItemFile(c.folder, QStringLiteral("Renamed"), c.extension);
        EXPECT_TRUE(Exists(renamed));
        EXPECT_FALSE(Exists(mine));
        EXPECT_EQ(c.saved(renamed), ExpectedSaved(c.page, QStringLiteral("Renamed")));
        EXPECT_TRUE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), QStringLiteral("Renamed")));
        EXPECT_FALSE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), QStringLiteral("Mine")));

        // Delete the copy.
        host.Choose(copyName);
        host.Click(IDC_IBEDITOR_DELETE);
        EXPECT_FALSE(Exists(copy));
        EXPECT_FALSE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), copyName));
        const QJsonObject after = dialog_tests::ReadIniWithPython(host.Library(c.folder, c.library));
        EXPECT_EQ(after.value(QStringLiteral("User")).toObject().value(QStringLiteral("Count")).toString(), QStringLiteral("1"));
    }
}
