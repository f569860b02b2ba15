// The formula manager's indicator and user-function pages, driven as a user would over
// temporary chart folders: the item lock, lines, variables, base lines, categories, copy
// kinds, the full check of several formulas, and user functions of both kinds; records are
// read back from their files, one written byte by byte by Python's struct.
#include "FormulaManagerSupport.h"
#include "FormulaPageFixture.h"

#include "ChartDialogs/FormulaPrecheck.h"
#include "ChartDialogs/IBEditorSubFunction.h"
#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "FormulaCalc/CalculatorTypes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace formula_manager;
using namespace formula_tests;

namespace {

const QString kFormula = QStringLiteral("ma(c,5,단순이평)");

void AddLine(CDBSubINDICA& record, const QString& title, const QString& formula)
{
    CDBSubINDICA_ELM line;
    line.m_lineName = title;
    line.m_formula = formula;
    record.m_lines.append(line);
}

// The lock opens with the password exactly as typed; until then the formula stays hidden.
TEST_F(FormulaPage, ItemLockOpensOnTheExactPassword)
{
    CDBSubINDICA locked;
    locked.m_name = QStringLiteral("Locked");
    AddLine(locked, QStringLiteral("L"), kFormula);
    locked.SetPassword(QStringLiteral("Secret"));
    WriteUserIndicator(locked);

    struct Case {
        const char* typed;
        const char* message;
        int mode;
    };
    const Case cases[] = {
        {"", "패스워드를 입력하세요.", CIBEditorSubPage::MODE_IDLE},
        {"secret", "패스워드가 일치 하지 않습니다.", CIBEditorSubPage::MODE_IDLE},
        {"Secret", "", CIBEditorSubPage::MODE_COPY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CIBEditorSubIndica* page = Open(QStringLiteral("Locked"));
        EXPECT_TRUE(page->Editor()->GetEditText().startsWith(QStringLiteral("패스워드가 설정되어 있습니다.")));
        EXPECT_TRUE(page->PasswordEdit()->isEnabled());
        page->PasswordEdit()->setText(QString::fromUtf8(c.typed));
        m_dialog->OnCopy();
        EXPECT_EQ(Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(page->GetOperationMode(), c.mode);
        if (c.mode == CIBEditorSubPage::MODE_COPY) {
            EXPECT_EQ(page->Editor()->GetEditText(), kFormula);
            EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("MY_Locked"));
        }
    }
    // Enter in the password box opens the lock of the shown item as well.
    CIBEditorSubIndica* page = Open(QStringLiteral("Locked"));
    page->PasswordEdit()->setText(QStringLiteral("Secret"));
    QTest::keyClick(page->PasswordEdit(), Qt::Key_Return);
    EXPECT_EQ(page->Editor()->GetEditText(), kFormula);
    // The saved copy keeps the lock as a hash, never as the typed text.
    m_dialog->OnCopy();
    m_dialog->OnSave();
    QFile file(m_folders.File(true, "Indica", QStringLiteral("MY_Locked.ind")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(QByteArray::fromRawData("S\0e\0c\0r\0e\0t\0", 12)));
    CDBSubINDICA copy;
    ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("MY_Locked.ind"), copy));
    EXPECT_TRUE(copy.CheckPassword(QStringLiteral("Secret")));
    EXPECT_FALSE(copy.CheckPassword(QStringLiteral("secret")));
}

TEST_F(FormulaPage, LineLimitsTitlesAndReplacement)
{
    struct Case {
        const char* name;
        int limit;
    };
    for (const Case& c : {Case{"Ordinary", 5}, Case{"가격이동평균", 10}, Case{"이평그물지표", 25}}) {
        SCOPED_TRACE(c.name);
        CIBEditorSubIndica* page = Open();
        m_dialog->OnNew();
        page->NameEdit()->setText(QString::fromUtf8(c.name));
        for (int i = 0; i <= c.limit; ++i) {
            page->OnNewLine();
            page->LineTitle()->setText(QStringLiteral("line%1").arg(i));
            ASSERT_TRUE(TypeFormula(*page, kFormula));
            page->OnSaveLine();
        }
        EXPECT_EQ(page->Indica().m_lines.size(), c.limit);
        EXPECT_EQ(Message(), QStringLiteral("보조지표 허용 최대 수를 초과 하였습니다"));
    }

    CIBEditorSubIndica* page = Open();
    m_dialog->OnNew();
    page->NameEdit()->setText(QStringLiteral("Titles"));
    page->OnNewLine();
    page->LineTitle()->setText(QStringLiteral("Sig%"));
    ASSERT_TRUE(TypeFormula(*page, kFormula));
    page->OnSaveLine();
    EXPECT_EQ(Message(), QStringLiteral("타이틀 변수중 '%'쌍이 맞지 않습니다"));
    page->LineTitle()->setText(QStringLiteral("Sig%1%"));
    page->OnSaveLine();
    EXPECT_EQ(Message(), QString());
    // A save under a listed title replaces that line; a changed title renames the current one.
    page->OnNewLine();
    page->LineTitle()->setText(QStringLiteral("Sig%1%"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("c")));
    page->OnSaveLine();
    ASSERT_EQ(page->Indica().m_lines.size(), 1);
    EXPECT_EQ(page->Indica().m_lines.at(0).m_formula, QStringLiteral("c"));
    page->LineTitle()->setText(QStringLiteral("Renamed"));
    page->OnSaveLine();
    ASSERT_EQ(page->LineList()->count(), 1);
    EXPECT_EQ(page->LineList()->item(0)->text(), QStringLiteral("Renamed"));
    page->OnNewLine();
    page->LineTitle()->setText(QStringLiteral("Empty"));
    page->OnSaveLine();
    EXPECT_EQ(Message(), QStringLiteral("수식을 입력하세요"));
}

// After a line is appended no line is chosen, so a save under a new title adds a further
// line; a line chosen in the list takes a changed title as its new name; the item's save
// keeps the lines so made.
TEST_F(FormulaPage, ALineSaveAppendsUntilAListedLineIsChosen)
{
    CIBEditorSubIndica* page = Open();
    m_dialog->OnNew();
    page->NameEdit()->setText(QStringLiteral("TwoLines"));
    page->OnNewLine();
    page->LineTitle()->setText(QStringLiteral("Fast"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("ma(c,5,단순이평)")));
    page->OnSaveLine();
    EXPECT_EQ(page->CurrentLine(), 1);
    EXPECT_EQ(page->LineList()->currentRow(), -1);
    page->LineTitle()->setText(QStringLiteral("Slow"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("ma(c,20,단순이평)")));
    page->OnSaveLine();
    ASSERT_EQ(page->Indica().m_lines.size(), 2);
    EXPECT_EQ(page->Indica().m_lines.at(0).m_formula, QStringLiteral("ma(c,5,단순이평)"));
    EXPECT_EQ(page->LineList()->count(), 2);

    // The user clicks the first line in the list, retitles it and saves it.
    QListWidget* list = page->LineList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(page->CurrentLine(), 0);
    EXPECT_EQ(page->LineTitle()->text(), QStringLiteral("Fast"));
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("ma(c,5,단순이평)"));
    page->LineTitle()->setText(QStringLiteral("Quick"));
    page->OnSaveLine();
    ASSERT_EQ(page->Indica().m_lines.size(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Quick"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Slow"));

    m_dialog->OnSave();
    EXPECT_EQ(Message(), QString());
    CDBSubINDICA saved;
    ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("TwoLines.ind"), saved));
    QStringList titles;
    for (const CDBSubINDICA_ELM& line : saved.m_lines)
        titles << line.m_lineName;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Quick"), QStringLiteral("Slow")}));
}

// F1 in the formula opens the function list; a line button closes it before its work.
TEST_F(FormulaPage, ALineButtonClosesTheFunctionList)
{
    CIBEditorSubIndica* page = Open();
    m_dialog->OnNew();
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    page->Editor()->setFocus();
    QTest::keyClick(page->Editor(), Qt::Key_F1);
    ASSERT_TRUE(page->Editor()->IsListActive()) << "F1 opened no function list";
    auto* newLine = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_INDICA_LINE_NEW));
    ASSERT_TRUE(newLine);
    QTest::mouseClick(newLine, Qt::LeftButton);
    EXPECT_EQ(page->LineMode(), CIBEditorSubIndica::LINE_NEW);
    EXPECT_FALSE(page->Editor()->IsListActive());
}

TEST_F(FormulaPage, VariableRowsAreCheckedFromTheLast)
{
    struct Row {
        const char* name;
        const char* type;
        const char* value;
    };
    struct Case {
        std::vector<Row> rows;
        const char* message;
    };
    const Case cases[] = {
        {{{"p", "정수형", ""}}, "'p'의 변수 값을 입력하세요"},
        {{{"", "정수형", "5"}}, "변수명을 입력하세요"},
        {{{"p", "", "5"}}, "'p'의 변수 타입을 선택하세요"},
        {{{"p", "", "5"}, {"", "", ""}, {"q", "정수형", ""}}, "'q'의 변수 값을 입력하세요"},
        {{{"p", "정수형", "5"}, {"", "", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CIBEditorSubIndica* page = Open();
        m_dialog->OnNew();
        page->NameEdit()->setText(QStringLiteral("Vars"));
        ASSERT_TRUE(TypeFormula(*page, QStringLiteral("ma(c,p,단순이평)")));
        CListCtrlEx* list = page->VarList();
        for (int row = 0; row < int(c.rows.size()); ++row) {
            list->SetItemText(row, 0, QString::fromUtf8(c.rows[row].name));
            list->SetItemText(row, 1, QString::fromUtf8(c.rows[row].type));
            list->SetItemText(row, 2, QString::fromUtf8(c.rows[row].value));
        }
        m_dialog->OnSave();
        EXPECT_EQ(Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(m_folders.Exists(true, "Indica", QStringLiteral("Vars.ind")), std::string(c.message).empty());
    }
    CDBSubINDICA saved;
    ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("Vars.ind"), saved));
    ASSERT_EQ(saved.m_variables.size(), 1);
    EXPECT_EQ(saved.m_variables.at(0).m_name, QStringLiteral("p"));
    EXPECT_EQ(saved.m_variables.at(0).m_value, 5.0);

    // Nine variables pass; ten are over the limit.
    for (int count : {9, 10}) {
        CIBEditorSubIndica* page = Open();
        m_dialog->OnNew();
        page->NameEdit()->setText(QStringLiteral("Many%1").arg(count));
        ASSERT_TRUE(TypeFormula(*page, QStringLiteral("c")));
        for (int row = 0; row < count; ++row) {
            if (row >= page->VarList()->GetItemCount())
                page->VarList()->InsertItem(row, QString());
            page->VarList()->SetItemText(row, 0, QStringLiteral("v%1").arg(row));
            page->VarList()->SetItemText(row, 1, QStringLiteral("정수형"));
            page->VarList()->SetItemText(row, 2, QStringLiteral("1"));
        }
        m_dialog->OnSave();
        EXPECT_EQ(Message(), count == 10 ? QStringLiteral("[Error]최대 허용 변수 초과") : QString()) << count;
    }
}

TEST_F(FormulaPage, BaseLinesByKindAndValue)
{
    CIBEditorSubIndica* page = Open();
    m_dialog->OnNew();
    page->BaseValue()->clear();
    page->OnAddBaseLine();
    EXPECT_EQ(Message(), QStringLiteral("기준값을 입력하세요"));
    page->BaseValue()->setText(QStringLiteral("30"));
    page->OnAddBaseLine();
    page->BaseKindRadio(1)->setChecked(true);
    page->OnBaseKindAbove();
    page->BaseValue()->setText(QStringLiteral("30"));
    page->OnAddBaseLine();
    ASSERT_EQ(page->Indica().m_baseLines.size(), 2);
    EXPECT_EQ(page->Indica().m_baseLines.at(1).m_type, 1);
    // The same value under the same kind updates that base line.
    page->BaseKindRadio(0)->setChecked(true);
    page->OnBaseKindLine();
    page->BaseValue()->setText(QStringLiteral("30"));
    page->OnAddBaseLine();
    EXPECT_EQ(page->Indica().m_baseLines.size(), 2);
    EXPECT_EQ(page->BaseList()->GetItemCount(), 1);
    EXPECT_EQ(page->BaseList()->GetItemText(0, 0), QStringLiteral("30.000"));
    page->OnDeleteBaseLine();
    ASSERT_EQ(page->Indica().m_baseLines.size(), 1);
    EXPECT_EQ(page->Indica().m_baseLines.at(0).m_type, 1);
}

// What the page shows of a stored item: categories from the library, variables by type,
// decimals; and the special kind a copy takes from the name it copies.
TEST_F(FormulaPage, ShowsStoredItemAndCopiesSpecialKinds)
{
    CDBSubINDICA stored;
    stored.m_name = QStringLiteral("Zigzag");
    stored.m_decimalPlaces = 3;
    stored.m_category = 0;
    AddLine(stored, QStringLiteral("Z"), QStringLiteral("c"));
    CDBSubINDICA_VAR kind;
    kind.m_name = QStringLiteral("kind");
    kind.m_type = 2;
    kind.m_value = 12;
    stored.m_variables.append(kind);
    WriteUserIndicator(stored, QStringLiteral("2,5"));
    CDBSubINDICA other;
    other.m_name = QStringLiteral("Plain");
    other.m_option1 = 7;
    AddLine(other, QStringLiteral("P"), QStringLiteral("c"));
    WriteUserIndicator(other);

    CIBEditorSubIndica* page = Open(QStringLiteral("Zigzag"));
    for (int category = 0; category < CIBEditorSubIndica::kCategoryCount; ++category)
        EXPECT_EQ(page->IsCategoryChecked(category), category == 2 || category == 5) << category;
    EXPECT_EQ(page->GetScaleString(), QStringLiteral("2,5"));
    EXPECT_EQ(page->VarList()->GetItemText(0, 1), QStringLiteral("이평"));
    EXPECT_EQ(page->VarList()->GetItemText(0, 2), QStringLiteral("적합이평"));
    EXPECT_FALSE(page->DefaultDecimal()->isChecked());
    EXPECT_EQ(page->DecimalEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(page->ClassList()->currentData().toInt(), 0);

    struct Case {
        const char* item;
        int special;
    };
    for (const Case& c : {Case{"Zigzag", 13}, Case{"Plain", 7}}) {
        page = Open(QString::fromUtf8(c.item));
        m_dialog->OnCopy();
        m_dialog->OnSave();
        EXPECT_EQ(Message(), QString());
        CDBSubINDICA copy;
        ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("MY_%1.ind").arg(QString::fromUtf8(c.item)), copy));
        EXPECT_EQ(copy.m_option1, c.special) << c.item;
        EXPECT_EQ(copy.m_name, QStringLiteral("MY_%1").arg(QString::fromUtf8(c.item)));
    }
}

// A stored item with decimals of its own shows them with the spin locked while the page is
// idle; Modify unlocks it, and a spin step is what the save keeps.
TEST_F(FormulaPage, StoredDecimalsStayLockedUntilModify)
{
    CDBSubINDICA stored;
    stored.m_name = QStringLiteral("Decimals");
    stored.m_decimalPlaces = 2;
    AddLine(stored, QStringLiteral("D"), QStringLiteral("c"));
    WriteUserIndicator(stored, QStringLiteral("0"));
    CIBEditorSubIndica* page = Open(QStringLiteral("Decimals"));
    auto* spin = qobject_cast<QSpinBox*>(page->GetDlgItem(IDC_INDICA_DECIMAL_SPIN));
    ASSERT_TRUE(spin);
    EXPECT_EQ(page->DecimalEdit()->text(), QStringLiteral("2"));
    EXPECT_FALSE(spin->isEnabled()) << "the idle page lets the decimals change";
    m_dialog->OnModify();
    ASSERT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_MODIFY);
    EXPECT_TRUE(spin->isEnabled());
    spin->stepUp();
    m_dialog->OnSave();
    EXPECT_EQ(Message(), QString());
    CDBSubINDICA saved;
    ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("Decimals.ind"), saved));
    EXPECT_EQ(saved.m_decimalPlaces, 3);
}

// Each formula is parsed on a calculator of its own: the first failing one is named by its
// number and the ones after it are not parsed; an empty formula never passes on the result
// of the one before.
TEST_F(FormulaPage, FullCheckNamesTheFailingFormula)
{
    CIBEditorSubIndica* page = Open();
    m_dialog->OnNew();
    QList<tagFuctionParam> none;
    EXPECT_FALSE(page->CheckFormulaCalc({QStringLiteral("c"), QStringLiteral("nosuch(c)"), QStringLiteral("alsobad(")}, none));
    const QString message = Message();
    EXPECT_TRUE(message.startsWith(QStringLiteral("<2번 수식오류> "))) << message.toStdString();
    EXPECT_TRUE(page->CheckFormulaCalc({QStringLiteral("c"), QStringLiteral("h+l")}, none));
    EXPECT_FALSE(page->CheckFormulaCalc({QStringLiteral("c"), QString()}, none));
    EXPECT_TRUE(Message().startsWith(QStringLiteral("<2번 수식오류> ")));

    // The item's variables reach the check together with its formula.
    tagFuctionParam len;
    len.strName = QStringLiteral("len");
    len.dValue = 5;
    EXPECT_TRUE(page->CheckFormulaCalc({QStringLiteral("c*len")}, {len}));
    EXPECT_FALSE(page->CheckFormulaCalc({QStringLiteral("c*len")}, none));
    EXPECT_TRUE(Message().contains(QStringLiteral("len"))) << Message().toStdString();

    // Modifying an item whose file was removed meanwhile fails to save.
    CDBSubINDICA stored;
    stored.m_name = QStringLiteral("Gone");
    AddLine(stored, QStringLiteral("G"), kFormula);
    WriteUserIndicator(stored);
    page = Open(QStringLiteral("Gone"));
    m_dialog->OnModify();
    ASSERT_TRUE(QFile::remove(m_folders.File(true, "Indica", QStringLiteral("Gone.ind"))));
    m_dialog->OnSave();
    EXPECT_EQ(Message(), QStringLiteral("파일 저장 오류"));
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_MODIFY);
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("Gone.ind")));
}

// User functions: the name's part before "(" names the file and the tree entry, the kind
// chooses the file and the library section of a new function only.
TEST_F(FormulaPage, FunctionPageKindsAndFiles)
{
    m_folders.SetSystemManager(true);
    m_dialog = OpenManager(m_folders);
    m_dialog->GetItemTree()->SetCurFolder(6);
    auto* page = dynamic_cast<CIBEditorSubFunction*>(m_dialog->GetCurSubPage());
    ASSERT_TRUE(page);

    struct Case {
        int kind;
        const char* name;
        const char* file;
        const char* section;
    };
    for (const Case& c : {Case{1, "MyAvg(a, b)", "MyAvg.bic", "User"}, Case{0, "MyBuilt(x)", "MyBuilt.fct", "System"}}) {
        SCOPED_TRACE(c.name);
        page->KindRadio(c.kind)->click();
        m_dialog->OnNew();
        page->NameEdit()->setText(QString::fromUtf8(c.name));
        ASSERT_TRUE(TypeFormula(*page, QStringLiteral("nosuch(a)"))); // new functions get the pre-check only
        m_dialog->OnSave();
        EXPECT_EQ(Message(), QString());
        CDBSubFUNCT saved;
        ASSERT_TRUE(m_folders.Load(false, "Function", QString::fromUtf8(c.file), saved));
        EXPECT_EQ(saved.m_name, QString::fromUtf8(c.name));
        const QString base = FunctionBaseName(QString::fromUtf8(c.name));
        EXPECT_TRUE(HasItem(*m_dialog, 6, base));
        const QJsonObject library = m_folders.Library(false, "Function", "New_function.dat");
        EXPECT_EQ(library.value(c.section).toObject().value("Name0").toString(), base);
    }

    // A loaded basic function is fully checked when modified.
    ASSERT_TRUE(SelectItem(*m_dialog, QStringLiteral("MyAvg")));
    EXPECT_EQ(page->GetFunctionKind(), 1);
    m_dialog->OnModify();
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("nosuch(a)")));
    m_dialog->OnSave();
    EXPECT_TRUE(Message().startsWith(QStringLiteral("<수식오류> ")));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("a+b")));
    m_dialog->OnSave();
    EXPECT_EQ(Message(), QString());
    CDBSubFUNCT modified;
    ASSERT_TRUE(m_folders.Load(false, "Function", QStringLiteral("MyAvg.bic"), modified));
    EXPECT_EQ(modified.m_formula, QStringLiteral("a+b"));

    // Switching the radio after loading does not make Delete remove another kind's file.
    ASSERT_TRUE(SelectItem(*m_dialog, QStringLiteral("MyAvg")));
    page->KindRadio(0)->click();
    m_dialog->OnDelete();
    EXPECT_EQ(Message(), QString());
    EXPECT_FALSE(m_folders.Exists(false, "Function", QStringLiteral("MyAvg.bic")));
    EXPECT_TRUE(m_folders.Exists(false, "Function", QStringLiteral("MyBuilt.fct")));
    EXPECT_FALSE(HasItem(*m_dialog, 6, QStringLiteral("MyAvg")));
}

// A function file laid out byte by byte by Python's struct is shown as stored, and a
// modification written back gives the same bytes for the same content.
TEST_F(FormulaPage, FunctionRecordFromPythonStruct)
{
    const QString path = m_folders.File(false, "Function", QStringLiteral("Golden.bic"));
    const QString script = QStringLiteral(
        "import struct, sys\n"
        "def text(t):\n"
        "    b = t.encode('utf-16-le')\n"
        "    return b'\\xff\\xfe\\xff' + bytes([len(b) // 2]) + b\n"
        "data = struct.pack('<i', 0) + text('Golden(n)') + struct.pack('<id', 1, 1.7976931348623157e308)\n"
        "data += text('') + struct.pack('<i', 0)\n"
        "data += text('ma(c,n,단순이평)') + text('황금 설명')\n"
        "open(sys.argv[1], 'wb').write(data)\n");
    ASSERT_TRUE(runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, path}).ok());
    m_folders.List(false, "Function", "New_function.dat", {});
    WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Count"), QStringLiteral("1"),
                              m_folders.Folder(false, "Function") + QStringLiteral("New_function.dat"));
    WritePrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QStringLiteral("Golden"),
                              m_folders.Folder(false, "Function") + QStringLiteral("New_function.dat"));
    QFile python(path);
    ASSERT_TRUE(python.open(QIODevice::ReadOnly));
    const QByteArray written = python.readAll();
    python.close();

    m_folders.SetSystemManager(true);
    m_dialog = OpenManager(m_folders);
    m_dialog->GetItemTree()->SetCurFolder(6);
    auto* page = dynamic_cast<CIBEditorSubFunction*>(m_dialog->GetCurSubPage());
    ASSERT_TRUE(page);
    ASSERT_TRUE(SelectItem(*m_dialog, QStringLiteral("Golden")));
    EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("Golden(n)"));
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("ma(c,n,단순이평)"));
    EXPECT_EQ(page->DescriptionEdit()->toPlainText(), QStringLiteral("황금 설명"));
    m_dialog->OnModify();
    m_dialog->OnSave();
    EXPECT_EQ(Message(), QString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toHex(), written.toHex());
}

// The classification list follows the chart's FX-order state; "Box지표" draws with type 6
// and keeps its draw type and colour.
TEST_F(FormulaPage, ClassificationsAndBoxDrawTypes)
{
    for (const auto& [fx, entries] : {std::pair{-1, 4}, std::pair{1, 2}, std::pair{0, 2}, std::pair{2, 4}}) {
        m_dialog = OpenManager(m_folders, {-1, {}, 0, fx});
        auto* page = dynamic_cast<CIBEditorSubIndica*>(m_dialog->GetSubPage(PAGE_INDICA));
        EXPECT_EQ(page->ClassList()->count(), entries) << fx;
        EXPECT_EQ(page->ClassList()->itemText(0), QStringLiteral("가격분석"));
        EXPECT_EQ(page->ClassList()->itemText(page->ClassList()->count() - 1), QStringLiteral("종목분석"));
    }
    CDBSubINDICA box;
    box.m_name = QStringLiteral("Box지표");
    AddLine(box, QStringLiteral("B"), QStringLiteral("c"));
    box.m_lines[0].m_drawType = 6;
    WriteUserIndicator(box);
    CIBEditorSubIndica* page = Open(QStringLiteral("Box지표"));
    EXPECT_EQ(page->DrawTypeList()->count(), 7);
    EXPECT_EQ(page->DrawTypeList()->GetCurDrawType(), 6);
    m_dialog->OnModify();
    EXPECT_FALSE(page->DrawTypeList()->isEnabled());
}

// A user who is not the system manager may change only the formula of a built-in function;
// a function whose file is gone leaves the tree when chosen.
TEST_F(FormulaPage, BuiltInFunctionsStayTheManagersAndMissingOnesLeave)
{
    CDBSubFUNCT builtIn;
    builtIn.m_name = QStringLiteral("Shipped(x)");
    builtIn.m_formula = QStringLiteral("x*2");
    builtIn.m_description = QStringLiteral("설명");
    ASSERT_TRUE(m_folders.Save(false, "Function", QStringLiteral("Shipped.fct"), builtIn));
    m_folders.List(false, "Function", "New_function.dat", {QStringLiteral("Shipped"), QStringLiteral("Gone")});
    m_dialog = OpenManager(m_folders);
    m_dialog->GetItemTree()->SetCurFolder(6);
    // Opening the folder opens its first item, whose file is gone.
    EXPECT_EQ(Message(), QStringLiteral("해당 파일이 존재하지 않습니다"));
    EXPECT_FALSE(HasItem(*m_dialog, 6, QStringLiteral("Gone")));
    auto* page = dynamic_cast<CIBEditorSubFunction*>(m_dialog->GetCurSubPage());
    ASSERT_TRUE(page && SelectItem(*m_dialog, QStringLiteral("Shipped")));
    EXPECT_EQ(ButtonStates(*m_dialog), "110100");
    m_dialog->OnModify();
    EXPECT_TRUE(page->Editor()->QueryEditable());
    EXPECT_TRUE(page->NameEdit()->isReadOnly());
    EXPECT_TRUE(page->DescriptionEdit()->isReadOnly());
    EXPECT_FALSE(page->PasswordEdit()->isEnabled());
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("x*3")));
    m_dialog->OnSave();
    EXPECT_EQ(Message(), QString());
    CDBSubFUNCT saved;
    ASSERT_TRUE(m_folders.Load(false, "Function", QStringLiteral("Shipped.fct"), saved));
    EXPECT_EQ(saved.m_formula, QStringLiteral("x*3"));
    EXPECT_EQ(saved.m_description, QStringLiteral("설명"));
    EXPECT_EQ(m_folders.Library(false, "Function", "New_function.dat").value("System").toObject().value("Count").toString(),
              "1");
}

} // namespace
