// The formula manager's region ("강세/약세") and fill ("채움") folders end to end: on the
// sample's chart screen 0501, opened from the menu against the double, the chart's menu
// "수식관리자" opens the manager; the user writes a new region and a new fill with its two
// lines, saves each and leaves; the items are in the user's chart folders and libraries with
// what was typed and chosen.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "platform/Archive.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <functional>

namespace {

// The fill page's line radios and the region page's draw type list (the page templates' ids).
constexpr UINT kLowerLineRadio = 25008;
constexpr UINT kRegionDrawType = 17079;

struct AreaItem {
    int page;
    const char* folderCaption;
    const char* name;
    const char* file;    // under the user's chart folder
    const char* library; // likewise
    // What the user does on the page after "신규" and the name.
    std::function<void(CIBEditorSubPage&)> write;
    // What the saved file holds, as "formulas|look".
    std::function<QString(const QString& path)> saved;
    const char* expected;
    const char* scale; // the library's "Scale0": regions keep none
};

const AreaItem kItems[] = {
    {formula_manager::PAGE_REGION, "강세/약세", "MyRise", "Logic/Region/MyRise.rgn", "Logic/Region/New_region.dat",
     [](CIBEditorSubPage& page) {
         page.Editor()->SetEditText(QStringLiteral("c>ma(c,5,단순이평)"));
         if (auto* draw = qobject_cast<QComboBox*>(page.GetDlgItem(kRegionDrawType)))
             draw->setCurrentIndex(2);
     },
     [](const QString& path) {
         CDBSubREGION r;
         if (!ReadArchiveFile(path, r))
             return QStringLiteral("(unreadable)");
         return QStringLiteral("%1|%2,%3,%4,%5,%6").arg(r.m_formula).arg(r.m_color, 0, 16).arg(r.m_lineStyle)
             .arg(r.m_lineThickness).arg(r.m_regionDrawType).arg(r.m_areaStyle);
     },
     "c>ma(c,5,단순이평)|90ee90,0,1,2,0", ""},
    {formula_manager::PAGE_FILL, "채움", "MyBand", "Logic/Fill/MyBand.fll", "Logic/Fill/New_fill.dat",
     [](CIBEditorSubPage& page) {
         page.Editor()->SetEditText(QStringLiteral("h"));
         if (auto* lower = qobject_cast<QRadioButton*>(page.GetDlgItem(kLowerLineRadio)))
             QTest::mouseClick(lower, Qt::LeftButton);
         page.Editor()->SetEditText(QStringLiteral("l"));
     },
     [](const QString& path) {
         CDBSubFILL r;
         if (!ReadArchiveFile(path, r))
             return QStringLiteral("(unreadable)");
         return QStringLiteral("%1,%2|%3,%4").arg(r.m_upperFormula, r.m_lowerFormula).arg(r.m_color, 0, 16).arg(r.m_category);
     },
     "h,l|90ee90,0", "0"},
};

} // namespace

TEST(FormulaManager, NewRegionAndFillFromTheChartsMenu)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    // The price chart selected by a click on its title; its menu offers the manager.
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CObjectIndex* price = s.pane->GetChartKindObject(OBJECT_KIND_PRICE, 0);
    ASSERT_TRUE(price);
    const CRect title = price->GetObjTitleRect();
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);

    bool opened = false;
    QStringList folders;
    QStringList messages;
    QStringList entries;
    RightClickAndChoose(s.widget, onTitle, QStringLiteral("수식관리자"), entries, [&] {
        auto* frame = OpenDialog<CIBEditorMainFrameDlg>();
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        const auto closing = qScopeGuard([&] {
            if (main)
                QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_EXIT), Qt::LeftButton);
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        if (!main)
            return;
        opened = true;
        CTreeListCtrl* tree = main->GetItemTree();
        for (const AreaItem& item : kItems) {
            const int folder = main->FolderOfPage(item.page);
            CNEWXTButton* button = tree->GetFolderButton(folder);
            if (!button)
                continue;
            folders << button->text();
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_NEW), Qt::LeftButton);
            CIBEditorSubPage* page = main->GetCurSubPage();
            if (!page || page->GetPageIndex() != item.page || !page->NameEdit() || !page->Editor())
                continue;
            QTest::keyClicks(page->NameEdit(), QString::fromUtf8(item.name));
            item.write(*page);
            QTest::mouseClick(main->CommandButton(formula_manager::IDC_IBEDITOR_SAVE), Qt::LeftButton);
            messages << (main->GetMessageWnd()->isVisible() ? main->GetMessageWnd()->GetMessage() : QString());
            main->DisplayUserMessage(QString(), 0);
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return opened && !QApplication::activeModalWidget(); }, 10000))
        << "수식관리자 opened no formula manager: " << entries.join(u' ').toStdString();
    EXPECT_EQ(folders, (QStringList{"강세/약세", "채움"}));
    EXPECT_EQ(messages, (QStringList{QString(), QString()}));
    const QString user = s.chart->GetPathChtUser() + u'/';
    for (const AreaItem& item : kItems) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.saved(user + QLatin1String(item.file)), QString::fromUtf8(item.expected));
        const QString library = user + QLatin1String(item.library);
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(), library),
                  QString::fromUtf8(item.name));
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Scale0"), QString(), library),
                  QLatin1String(item.scale));
    }
}
