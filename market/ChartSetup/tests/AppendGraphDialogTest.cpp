// The indicator append dialog on a sheet with bars: search, add target, preview and results.
#include "AppendGraphDlg.h"
#include "SetupEditFixture.h"

#include "ChartBox/ChartPropRecords.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Two groups; the oscillators come first so that "m" meets MACD before Moving Average.
constexpr const char* kAppendTree =
    "<CHARTINDEXTREE>"
    "<GROUP TEXT='Oscillators' EXPAND='Y' TYPE='GROUP'><INDEX ANAL='MACD' TYPE='INDEX'>MACD</INDEX></GROUP>"
    "<GROUP TEXT='Price Indicators' EXPAND='N' TYPE='GROUP'>"
    "<INDEX ANAL='MA' TYPE='INDEX'>Moving Average</INDEX><INDEX ANAL='VOLUME' TYPE='INDEX'>Volume</INDEX>"
    "</GROUP><SELECT><NODE>Volume</NODE><SEQ>0</SEQ></SELECT></CHARTINDEXTREE>";

class AppendGraphDialog : public SetupEditFixture {
protected:
    void SetUp() override
    {
        SetupEditFixture::SetUp();
        FillBars();
        Write(Folder("I18N") + "/ChartIndexTree.xml", kAppendTree);
        Write(Folder("I18N") + "/ChartIndexTreeFD.xml", kAppendTree);
    }
    // Runs the dialog modally; `steps` drive it, then it ends with Cancel unless they closed it.
    int Run(CAppendGraphDlg& dialog, const std::function<void()>& steps)
    {
        dialog.SetValuePtr(QStringLiteral("SHEET"), sheet);
        dialog.SetValuePtr(QStringLiteral("DATASET"), &sheet->GetDataSet());
        return RunModal(dialog, steps, IDCANCEL);
    }
    static QString Selected(CAppendGraphDlg& dialog)
    {
        QTreeWidgetItem* item = dialog.Tree()->currentItem();
        return item ? item->text(0) : QString();
    }
    static LONG Long(CAppendGraphDlg& dialog, const char* key)
    {
        LONG value = -1;
        EXPECT_EQ(dialog.GetValueLong(QLatin1String(key), value), 1);
        return value;
    }
};

TEST_F(AppendGraphDialog, TypedPrefixFindsInTreeOrderAndEnterWrapsWithoutClosing)
{
    CAppendGraphDlg dialog;
    const int result = Run(dialog, [&] {
        // Keys reach the dialog's own handling as they do in an active window.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The entry chosen last is selected and its label in the box.
        EXPECT_EQ(Selected(dialog), QStringLiteral("Volume"));
        EXPECT_EQ(dialog.SearchBox()->text(), QStringLiteral("Volume"));
        dialog.SearchBox()->setFocus();
        dialog.SearchBox()->clear();
        QTest::keyClicks(dialog.SearchBox(), QStringLiteral("m"));
        EXPECT_EQ(Selected(dialog), QStringLiteral("MACD"));
        // The typed text stays in the box.
        EXPECT_EQ(dialog.SearchBox()->text(), QStringLiteral("m"));
        QTest::keyClick(dialog.SearchBox(), Qt::Key_Return);
        EXPECT_EQ(Selected(dialog), QStringLiteral("Moving Average"));
        // Wherever the focus is, Enter searches on, past the last match to the first.
        dialog.Tree()->setFocus();
        QTest::keyClick(dialog.Tree(), Qt::Key_Return);
        EXPECT_EQ(Selected(dialog), QStringLiteral("MACD"));
        EXPECT_TRUE(dialog.isVisible());
        // A selection by other means puts its label into the box.
        dialog.Tree()->setFocus();
        dialog.Tree()->setCurrentItem(dialog.Tree()->topLevelItem(1)->child(1));
        EXPECT_EQ(dialog.SearchBox()->text(), QStringLiteral("Volume"));
        // An empty box: Enter finds nothing and still does not close.
        dialog.SearchBox()->setFocus();
        dialog.SearchBox()->clear();
        QTest::keyClick(dialog.SearchBox(), Qt::Key_Return);
        EXPECT_EQ(Selected(dialog), QStringLiteral("Volume"));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(AppendGraphDialog, OkGivesTheChosenRecordAndThePreviewShowsFiftyPoints)
{
    CAppendGraphDlg dialog;
    const int result = Run(dialog, [&] {
        CIndicatorTreeFile::FindItem(dialog.Tree(), QStringLiteral("MACD"), 0, dialog.Tree()->topLevelItem(0), 0);
        CSubFrame* preview = dialog.PreviewChart()->GetSheet(0)->GetFrame(0);
        ASSERT_EQ(preview->GetGraphCnt(), 1);
        EXPECT_EQ(preview->GetGraph(0)->GetPropData().m_strName, QStringLiteral("MACD"));
        EXPECT_FALSE(preview->GetGraph(0)->Values().isEmpty());
        CXAxis* axis = preview->GetGraph(0)->GetXAxis();
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->GetFirstShown(), 0);
        EXPECT_EQ(axis->GetLastShown(), 50);
        // Another indicator replaces it.
        CIndicatorTreeFile::FindItem(dialog.Tree(), QStringLiteral("Volume"), 0, dialog.Tree()->topLevelItem(0), 0);
        ASSERT_EQ(preview->GetGraphCnt(), 1);
        CIndicatorTreeFile::FindItem(dialog.Tree(), QStringLiteral("MACD"), 0, dialog.Tree()->topLevelItem(0), 0);
        dialog.YAxisList()->setCurrentIndex(1);
        qobject_cast<QPushButton*>(dialog.GetDlgItem(1))->click();
    });
    EXPECT_EQ(result, IDOK);
    void* chosen = nullptr;
    EXPECT_EQ(dialog.GetValuePtr(QStringLiteral("SELECTEDPROP"), chosen), 0);
    EXPECT_EQ(chosen, CChartBoxData::GetPropData(QStringLiteral("MACD")));
    EXPECT_EQ(Long(dialog, "ADDTARGET"), 0);
    EXPECT_EQ(Long(dialog, "YTYPE"), 1);
    EXPECT_EQ(Long(dialog, "MODALPROPDLG"), 0);
    // OK wrote the chosen entry back.
    EXPECT_TRUE(ReadText(dialog.TreePath()).contains(QStringLiteral("MACD</NODE>")));
}

TEST_F(AppendGraphDialog, AddTargetAndYAxisListsFollowEachOther)
{
    CAppendGraphDlg dialog;
    Run(dialog, [&] {
        CIndicatorTreeFile::FindItem(dialog.Tree(), QStringLiteral("MACD"), 0, dialog.Tree()->topLevelItem(0), 0);
        EXPECT_TRUE(dialog.AppendToList()->isEnabled());
        struct Case {
            int appendTo;
            LONG target;
            bool yEnabled;
        };
        for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{0, 0, true}}) {
            dialog.AppendToList()->setCurrentIndex(c.appendTo);
            EXPECT_EQ(Long(dialog, "ADDTARGET"), c.target);
            EXPECT_EQ(dialog.YAxisList()->isEnabled(), c.yEnabled);
        }
        for (const auto& [entry, type] : {std::pair{2, 2L}, std::pair{3, 0L}, std::pair{1, 1L}}) {
            dialog.YAxisList()->setCurrentIndex(entry);
            EXPECT_EQ(Long(dialog, "YTYPE"), type) << entry;
        }
        // A time axis of another kind forces a new sheet.
        sheet->GetXAxis(0)->SetPropScaleType(3);
        CIndicatorTreeFile::FindItem(dialog.Tree(), QStringLiteral("Volume"), 0, dialog.Tree()->topLevelItem(0), 0);
        EXPECT_EQ(Long(dialog, "ADDTARGET"), 2);
        EXPECT_FALSE(dialog.AppendToList()->isEnabled());
        EXPECT_FALSE(dialog.YAxisList()->isEnabled());
    });
}

// An application object that hands out one script engine and counts what it gets back.
struct EngineApplication : FakeApplication {
    FakeScript engine;
    int made = 0;
    int released = 0;
    IScript* CreateScriptEngine(const QString& language) override
    {
        made += language == QLatin1String("Python");
        return &engine;
    }
    int DestroyScriptEngine(IScript* script, const QString& language) override
    {
        released += script == &engine && language == QLatin1String("Python");
        return 1;
    }
};

TEST_F(AppendGraphDialog, PreviewHasAnEngineOfItsOwnGivenBackOnClose)
{
    EngineApplication engines;
    {
        CAppendGraphDlg dialog;
        dialog.SetValuePtr(QStringLiteral("APPPLICATION"), &engines);
        Run(dialog, [&] {
            EXPECT_EQ(engines.made, 1);
            EXPECT_EQ(dialog.PreviewChart()->GetScript(), &engines.engine);
            EXPECT_EQ(engines.released, 0);
        });
        EXPECT_EQ(engines.released, 1);
    }
    // Given back once only, whatever follows the close.
    EXPECT_EQ(engines.released, 1);
}

TEST_F(AppendGraphDialog, GroupsAndAttributeAndAMissingTreeFile)
{
    {
        // Double-clicking a group keeps the dialog open; "Attribute..." closes it.
        CAppendGraphDlg dialog;
        const QString before = ReadText(Folder("I18N") + "/ChartIndexTree.xml");
        const int result = Run(dialog, [&] {
            QTreeWidgetItem* group = dialog.Tree()->topLevelItem(1);
            dialog.Tree()->setCurrentItem(group);
            emit dialog.Tree()->itemDoubleClicked(group, 0);
            EXPECT_TRUE(dialog.isVisible());
            qobject_cast<QPushButton*>(dialog.GetDlgItem(32768))->click();
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(Long(dialog, "MODALPROPDLG"), 1);
        void* chosen = &dialog;
        dialog.GetValuePtr(QStringLiteral("SELECTEDPROP"), chosen);
        EXPECT_EQ(chosen, nullptr);
        EXPECT_EQ(ReadText(Folder("I18N") + "/ChartIndexTree.xml"), before);
    }
    QFile::remove(Folder("I18N") + "/ChartIndexTree.xml");
    QFile::remove(Folder("I18N") + "/ChartIndexTreeFD.xml");
    CAppendGraphDlg dialog;
    const int result = Run(dialog, [&] {
        EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 0);
        qobject_cast<QPushButton*>(dialog.GetDlgItem(1))->click();
    });
    EXPECT_EQ(result, IDOK);
    void* chosen = &dialog;
    dialog.GetValuePtr(QStringLiteral("SELECTEDPROP"), chosen);
    EXPECT_EQ(chosen, nullptr);
}

} // namespace
