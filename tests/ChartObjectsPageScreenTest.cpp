// The objects page end to end (find box, pickers, defaults buttons, base values, pens): on the
// sample's chart screen 0501, opened from the menu against the double, the user finds a
// shipped item by a part of its name and adds it with Enter, then edits it on the page.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The chart's signal of that name, in the price pane or any other.
const CProperty_SIGNAL* SignalNamed(const CProperty_BASE& record, const QString& name)
{
    const auto in = [&](const CProperty_YLAYER& pane) -> const CProperty_SIGNAL* {
        for (qsizetype o = 0; o < pane.m_signals.size(); ++o)
            if (pane.m_signals[o].m_logicName == name)
                return &pane.m_signals[o];
        return nullptr;
    };
    if (const CProperty_SIGNAL* signal = in(record.m_price))
        return signal;
    for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
        if (const CProperty_SIGNAL* signal = in(record.m_yLayers[l]))
            return signal;
    return nullptr;
}

// The indicator of that name in any pane other than the price pane.
const CProperty_INDICA* IndicatorNamed(const CProperty_BASE& record, const QString& name)
{
    for (qsizetype l = 0; l < record.m_yLayers.size(); ++l)
        for (qsizetype o = 0; o < record.m_yLayers[l].m_indicators.size(); ++o)
            if (record.m_yLayers[l].m_indicators[o].m_logicName == name)
                return &record.m_yLayers[l].m_indicators[o];
    return nullptr;
}

// Whether the chart's price pane holds a region of that name.
bool HasRegion(const CProperty_BASE& record, const QString& name)
{
    for (qsizetype o = 0; o < record.m_price.m_regions.size(); ++o)
        if (record.m_price.m_regions[o].m_logicName == name)
            return true;
    return false;
}

// The user types text into the find box (Hangul reaches the edit as the input method's
// committed text); the result list, shown with firstRow as its first row.
COddColorListCtrl* TypeInFindBox(CConfigSubIndicate& objects, const QString& text, const QString& firstRow)
{
    using namespace indicate_page;
    auto* find = qobject_cast<QLineEdit*>(objects.GetDlgItem(IDC_FIND_EDIT));
    auto* rows = dynamic_cast<COddColorListCtrl*>(objects.GetDlgItem(IDC_FIND_LIST));
    if (!find || !rows) {
        ADD_FAILURE() << "the page has no find box";
        return nullptr;
    }
    find->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(find, &typed);
    EXPECT_TRUE(rows->isVisible()) << "the result list did not show";
    if (rows->GetItemCount() < 1 || rows->GetItemText(0, 0) != firstRow) {
        ADD_FAILURE() << "the first result is not " << firstRow.toStdString();
        return nullptr;
    }
    return rows;
}

// ... and presses Enter on the first result.
void FindAndAdd(CConfigSubIndicate& objects, const QString& text, const QString& firstRow)
{
    if (TypeInFindBox(objects, text, firstRow))
        QTest::keyClick(objects.GetDlgItem(indicate_page::IDC_FIND_EDIT), Qt::Key_Return);
}

} // namespace

TEST(ChartConfig, AFoundSignalKeepsItsTitleFlagAsTheUsersDefaultsUntilReset)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString name = QStringLiteral("MACD 시그널 상향돌파");
    const QString sys = terminal.sample.install.path(QStringLiteral("Data/Chart"));
    CDBSubSIGNAL item;
    ASSERT_EQ(LoadItemRecord(DefaultCopyFile(&GetPath_Logic_Signal, sys, name, QStringLiteral(".sgl"))
                                 .replace(QStringLiteral("New_"), QString()),
                             item),
              ItemFileStatus::Ok)
        << "the sample ships no item file of " << name.toStdString();
    const QString copy = ResolvePath(DefaultCopyFile(&GetPath_Logic_Signal, s.chart->GetPathChtUser(), name,
                                                     QStringLiteral(".sgl")));
    ASSERT_FALSE(QFile::exists(copy));

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    int pending = -1;
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        using namespace indicate_page;
        FindAndAdd(*objects, QStringLiteral("시그널 상향"), name);
        ASSERT_TRUE(SignalNamed(*objects->GetChart(), name)) << "Enter did not add the signal";
        ASSERT_EQ(objects->GetSelKind(), 9);
        ASSERT_EQ(objects->GetSelName(), name);

        auto* title = qobject_cast<QAbstractButton*>(objects->GetDlgItem(IDC_TITLE));
        ASSERT_TRUE(title && title->isVisible());
        ASSERT_EQ(title->isChecked(), item.m_showTitle != 0);
        QTest::mouseClick(title, Qt::LeftButton);
        EXPECT_EQ(SignalNamed(*objects->GetChart(), name)->m_showTitle, item.m_showTitle ? 0 : 1);

        // "기본값저장": the user's copy holds the changed flag; the item file keeps its own.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(objects->GetDlgItem(IDC_SAVE_DEFAULT)), Qt::LeftButton);
        CDBSubSIGNAL saved;
        ASSERT_EQ(LoadItemRecord(copy, saved), ItemFileStatus::Ok) << "no user default copy";
        EXPECT_EQ(saved.m_showTitle, item.m_showTitle ? 0 : 1);
        EXPECT_EQ(saved.m_formula, item.m_formula);

        // "초기화": the copy is gone, the object and its check box show the item file again.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(objects->GetDlgItem(IDC_RESET_OBJECT)), Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(SignalNamed(*objects->GetChart(), name)->m_showTitle, item.m_showTitle);
        EXPECT_EQ(title->isChecked(), item.m_showTitle != 0);
        pending = objects->GetPropertyAfterEvent();
    });
    EXPECT_EQ(result, IDOK);
    // The page's merge: a pending addition followed by settings changes leaves a change.
    EXPECT_EQ(pending, 2);
    const CProperty_SIGNAL* applied = SignalNamed(*s.window->GetChartGlobalProperty(0, 0), name);
    ASSERT_TRUE(applied) << "the chart did not take the signal";
    EXPECT_EQ(applied->m_showTitle, item.m_showTitle);
}

// "MACD" found and added; with "과열" checked the user types 30 and presses "추가": an upper
// zone at 30 joins the MACD's base values (a line at 30 would not be touched), a second
// "추가" of 30 updates it rather than adding another, and "확인" gives it to the chart.
TEST(ChartConfig, AnUpperZoneAddedOnTheObjectsPageReachesTheChartsMacd)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString macd = QStringLiteral("MACD");
    const auto upperAt30 = [](const CProperty_INDICA& object) {
        int found = 0;
        for (const CProperty_INDICA::CProperty_INDICA_Basis& base : object.m_baseLines)
            found += base.m_type == 1 && base.m_value == 30.0;
        return found;
    };

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    qsizetype basesBefore = -1;
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        using namespace indicate_page;
        FindAndAdd(*objects, QStringLiteral("macd"), macd);
        const CProperty_INDICA* added = IndicatorNamed(*objects->GetChart(), macd);
        ASSERT_TRUE(added) << "Enter did not add MACD";
        ASSERT_EQ(objects->GetSelKind(), 2);
        basesBefore = added->m_baseLines.size();

        auto* upper = qobject_cast<QAbstractButton*>(objects->GetDlgItem(IDC_BASE_UPPER));
        auto* value = qobject_cast<QLineEdit*>(objects->GetDlgItem(IDC_BASE_VALUE));
        auto* add = qobject_cast<QAbstractButton*>(objects->GetDlgItem(IDC_BASE_ADD));
        ASSERT_TRUE(upper && value && add);
        QTest::mouseClick(upper, Qt::LeftButton);
        ASSERT_TRUE(upper->isChecked());
        EXPECT_FALSE(objects->GetDlgItem(IDC_BASE_STYLE)->isEnabled()) << "zones have no pen";
        for (int press = 0; press < 2; ++press) {
            value->setFocus();
            value->selectAll();
            QTest::keyClicks(value, QStringLiteral("30"));
            QTest::mouseClick(add, Qt::LeftButton);
        }
        added = IndicatorNamed(*objects->GetChart(), macd);
        ASSERT_TRUE(added);
        EXPECT_EQ(upperAt30(*added), 1);
        EXPECT_EQ(added->m_baseLines.size(), basesBefore + 1);
    });
    EXPECT_EQ(result, IDOK);
    const CProperty_INDICA* applied = IndicatorNamed(*s.window->GetChartGlobalProperty(0, 0), macd);
    ASSERT_TRUE(applied) << "the chart did not take MACD";
    EXPECT_EQ(upperAt30(*applied), 1);
    EXPECT_EQ(applied->m_baseLines.size(), basesBefore + 1);
}

// A click on a found region opens the region folder, fills its picker pane and selects the
// region there; a double-click on it in the pane adds it to the price pane, and "확인" gives
// it to the chart.
TEST(ChartConfig, AFoundRegionIsShownInItsPickerWhoseDoubleClickAddsIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString name = QStringLiteral("ADX추세구간");
    ASSERT_FALSE(HasRegion(*s.window->GetChartGlobalProperty(1, 1), name));

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        using namespace indicate_page;
        COddColorListCtrl* rows = TypeInFindBox(*objects, QStringLiteral("adx추세"), name);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->GetItemCount(), 1);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->Row(0)).center());

        CConfigSubObjRegion* regions = objects->GetPickers().GetRegionPane();
        ASSERT_TRUE(regions && regions->GetTreeCtrl()) << "no region picker";
        QTreeWidget* tree = regions->GetTreeCtrl();
        // The bar lays the opened folder's pane out when it next paints.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible(); }, 5000)) << "the click did not open the region folder";
        QTreeWidgetItem* current = tree->currentItem();
        ASSERT_TRUE(current) << "the pane selected nothing";
        EXPECT_EQ(current->text(0), name);
        EXPECT_FALSE(HasRegion(*objects->GetChart(), name)) << "a click alone added the region";

        tree->scrollToItem(current);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(current).center());
        EXPECT_TRUE(HasRegion(*objects->GetChart(), name)) << "the double-click did not add the region";
        EXPECT_EQ(objects->GetSelKind(), 11);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(HasRegion(*s.window->GetChartGlobalProperty(0, 0), name));
}

// MACD found and added: the user makes its first line 2 pixels or more wide with the
// keyboard, then picks a dashed or dotted style; the page keeps such a pen one pixel wide,
// in the width combo and in the chart's line, which "확인" gives to the chart.
TEST(ChartConfig, ADashedStyleOnTheObjectsPageMakesTheMacdLineOnePixelWide)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString macd = QStringLiteral("MACD");
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    int chosenStyle = -1;
    const int result = RunOnTab(frame, 5, 25606, [&](TStackedPage& page) {
        auto* objects = dynamic_cast<CConfigSubIndicate*>(&page);
        ASSERT_TRUE(objects);
        using namespace indicate_page;
        FindAndAdd(*objects, QStringLiteral("macd"), macd);
        ASSERT_EQ(objects->GetSelKind(), 2);
        auto* style = dynamic_cast<CLineStyleComboBox*>(objects->GetDlgItem(IDC_LINE_STYLE));
        auto* weight = dynamic_cast<CLineThickComboBox*>(objects->GetDlgItem(IDC_LINE_WEIGHT));
        ASSERT_TRUE(style && weight && style->isVisible() && weight->isVisible());
        const auto line = [&]() -> const CProperty_INDICA::CProperty_INDICA_SubDB* {
            const CProperty_INDICA* object = IndicatorNamed(*objects->GetChart(), macd);
            return object && !object->m_lines.isEmpty() ? &object->m_lines.first() : nullptr;
        };
        ASSERT_TRUE(line());

        // A wide pen (the page makes a dashed line solid for it).
        weight->setFocus();
        for (int step = 0; step < weight->count() && weight->GetCurLineThick() < 2; ++step)
            QTest::keyClick(weight, Qt::Key_Down);
        ASSERT_GE(weight->GetCurLineThick(), 2);
        ASSERT_EQ(line()->m_weight, weight->GetCurLineThick());

        style->setFocus();
        for (int step = 0; step < style->count(); ++step) {
            const int now = int(style->GetCurLineStyle());
            if (now != 0 && now != 5)
                break;
            QTest::keyClick(style, Qt::Key_Down);
        }
        chosenStyle = int(style->GetCurLineStyle());
        ASSERT_TRUE(chosenStyle != 0 && chosenStyle != 5) << "the style combo offers no dashed pen";
        EXPECT_EQ(weight->GetCurLineThick(), 1);
        EXPECT_EQ(line()->m_style, chosenStyle);
        EXPECT_EQ(line()->m_weight, 1);
    });
    EXPECT_EQ(result, IDOK);
    const CProperty_INDICA* applied = IndicatorNamed(*s.window->GetChartGlobalProperty(0, 0), macd);
    ASSERT_TRUE(applied && !applied->m_lines.isEmpty());
    EXPECT_EQ(applied->m_lines.first().m_style, chosenStyle);
    EXPECT_EQ(applied->m_lines.first().m_weight, 1);
}
