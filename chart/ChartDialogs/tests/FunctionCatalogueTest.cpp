// The formula manager's function catalogue over temporary chart folders: the help file and
// the function library written by Python (code page 949), the FX filter, and the entry a
// double-click hands to the page being edited.
#include "FormulaManagerSupport.h"

#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartKernel/DBSubFUNCT.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

using namespace formula_manager;
using namespace formula_tests;

namespace {

QStringList Entries(const CIBEditorMainDlg& dialog)
{
    QStringList entries;
    for (int row = 0; row < dialog.FunctionList()->GetItemCount(); ++row)
        entries.append(dialog.FunctionList()->GetItemText(row, 0));
    return entries;
}

void SelectRow(CIBEditorMainDlg& dialog, int row)
{
    dialog.FunctionList()->clearSelection();
    dialog.FunctionList()->Row(row)->setSelected(true);
}

class FunctionCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            m_folders.Sys() + QStringLiteral("/Logic/LogicHelp.inf"),
            QStringLiteral("[기본예약어]\nCount=3\nkey1=Abs\nsample1=Abs(a)@절대값\nKmean1=절대값을@구합니다\n"
                           "key2=ABS\nsample2=ABS(b)\nKmean2=대문자\nkey3=\n"
                           "[데이터변수]\nCount=4\nkey1=종가\nkey2=volume\nkey3=V\nkey4=거래량\n"),
            "cp949"));
        ASSERT_TRUE(dialog_tests::WriteTextWithPython(
            m_folders.Folder(false, "Function") + QStringLiteral("New_function.dat"),
            QStringLiteral("[System]\nCount=4\nName0=OBV\nName1=\nName2=MyBuiltIn\nName3=obv\n"
                           "[User]\nCount=5\nName0=U0\nName1=MyBasic\nName2=\nName3=U3\n"),
            "cp949"));
        CDBSubFUNCT builtIn;
        builtIn.m_name = QStringLiteral("MyBuiltIn");
        builtIn.m_formula = QStringLiteral("ma(c,period,단순이평)");
        builtIn.m_description = QStringLiteral("내장 설명");
        ASSERT_TRUE(m_folders.Save(false, "Function", QStringLiteral("MyBuiltIn.fct"), builtIn));
        CDBSubFUNCT basic;
        basic.m_name = QStringLiteral("MyBasic(a, b)");
        basic.m_formula = QStringLiteral("a+b");
        basic.m_description = QStringLiteral("기본 설명");
        ASSERT_TRUE(m_folders.Save(false, "Function", QStringLiteral("MyBasic.bic"), basic));
    }

    FormulaFolders m_folders;
};

TEST_F(FunctionCatalogue, HelpOfTheChosenEntry)
{
    auto dialog = OpenManager(m_folders);
    ASSERT_EQ(dialog->CategoryTree()->topLevelItemCount(), 8);
    EXPECT_EQ(dialog->CategoryTree()->topLevelItem(6)->text(0), QStringLiteral("내장함수"));

    // The Function window opens the areas on the first category.
    EXPECT_EQ(dialog->CommandButton(IDC_IBEDITOR_FUNCWND)->text(), QStringLiteral("함수창▷"));
    dialog->OnFunctionWindow();
    EXPECT_EQ(dialog->CommandButton(IDC_IBEDITOR_FUNCWND)->text(), QStringLiteral("함수창◁"));
    EXPECT_EQ(dialog->CurrentCategory(), QStringLiteral("기본예약어"));
    EXPECT_EQ(Entries(*dialog), (QStringList{"Abs", "ABS"}));
    EXPECT_EQ(dialog->SampleBox()->toPlainText(), QStringLiteral("Abs(a)\n절대값"));
    EXPECT_EQ(dialog->MeaningBox()->toPlainText(), QStringLiteral("절대값을\n구합니다"));
    // Help is matched with case: the second entry shows its own.
    SelectRow(*dialog, 1);
    EXPECT_EQ(dialog->SampleBox()->toPlainText(), QStringLiteral("ABS(b)"));

    dialog->SelectCategory(QStringLiteral("내장함수"));
    SelectRow(*dialog, 1);
    EXPECT_EQ(dialog->SampleBox()->toPlainText(), QStringLiteral("ma(c,period,단순이평)"));
    EXPECT_EQ(dialog->MeaningBox()->toPlainText(), QStringLiteral("내장 설명"));
    dialog->SelectCategory(QStringLiteral("기본함수"));
    SelectRow(*dialog, 1);
    EXPECT_EQ(dialog->SampleBox()->toPlainText(), QStringLiteral("함수명\t: MyBasic(a, b)\n수식\t: a+b"));
    // A listed function without its file has no help.
    SelectRow(*dialog, 0);
    EXPECT_EQ(dialog->SampleBox()->toPlainText(), QString());
}

TEST_F(FunctionCatalogue, ListsByCategoryAndFxFilter)
{
    struct Case {
        int fx;
        const char* category;
        QStringList entries;
    };
    const Case cases[] = {
        {-1, "내장함수", {"OBV", "MyBuiltIn", "obv"}},
        {1, "내장함수", {"MyBuiltIn"}},
        {0, "내장함수", {"MyBuiltIn"}},
        {2, "내장함수", {"OBV", "MyBuiltIn", "obv"}},
        // The user's list ends at its first empty name.
        {1, "기본함수", {"U0", "MyBasic"}},
        {-1, "데이터변수", {"종가", "volume", "V", "거래량"}},
        {1, "데이터변수", {"종가"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " fx " + std::to_string(c.fx));
        auto dialog = OpenManager(m_folders, {-1, {}, 0, c.fx});
        dialog->SelectCategory(QString::fromUtf8(c.category));
        EXPECT_EQ(Entries(*dialog), c.entries);
    }
    // Without the help file its categories list nothing.
    ASSERT_TRUE(QFile::remove(m_folders.Sys() + QStringLiteral("/Logic/LogicHelp.inf")));
    auto dialog = OpenManager(m_folders);
    dialog->SelectCategory(QStringLiteral("기본예약어"));
    EXPECT_TRUE(Entries(*dialog).isEmpty());
}

TEST_F(FunctionCatalogue, DoubleClickInsertsIntoTheEditedFormula)
{
    auto dialog = OpenManager(m_folders);
    CIBEditorSubPage* page = dialog->GetCurSubPage();
    dialog->SelectCategory(QStringLiteral("내장함수"));
    SelectRow(*dialog, 1);
    dialog->OnFunctionDoubleClick(); // idle: nothing is edited
    EXPECT_EQ(page->Editor()->GetEditText(), QString());

    dialog->OnNew();
    dialog->OnFunctionDoubleClick();
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("ma(c,period,단순이평)"));
    page->Editor()->SetEditText(QString());
    dialog->SelectCategory(QStringLiteral("기본함수"));
    SelectRow(*dialog, 1);
    dialog->OnFunctionDoubleClick();
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("MyBasic(a, b)"));
    page->Editor()->SetEditText(QString());
    dialog->SelectCategory(QStringLiteral("기본예약어"));
    SelectRow(*dialog, 0);
    dialog->OnFunctionDoubleClick();
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("Abs"));

    // The pattern page takes no text.
    dialog->GetItemTree()->SetCurFolder(3);
    CIBEditorSubPage* pattern = dialog->GetCurSubPage();
    ASSERT_EQ(pattern->GetPageIndex(), PAGE_PATTERN);
    dialog->OnNew();
    dialog->OnFunctionDoubleClick();
    EXPECT_EQ(pattern->Editor()->GetEditText(), QString());
}

} // namespace
