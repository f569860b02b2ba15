// The chart composition page on its own, offscreen, composing through the chart library's
// real work chart: buttons, the tree's drags and keys driven by QTest with the chart's panes
// and objects and every other field compared after each step; the refusals as a table; the
// price object that stays; the limits of the events, the bindings and the base lines; the
// reset and the events a data-binding chart starts with.
#include "PageTestSupport.h"
#include "RecordDiff.h"

#include "ChartDialogs/ConfigSubSetting.h"
#include "ChartDialogs/ConfigSubSettingIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/PreviewChart.h"

#include "ChartOverlay/ChartOverlay.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <ostream>

namespace cpage = composition_page;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The panes of a chart and their objects, one line a pane: "name: object, object ..." with
// an object as its name, its kind after "/" for the user objects and its sub-kind after ":".
QStringList Panes(CProperty_BASE& chart)
{
    QStringList panes;
    for (int id = 0; id < chart.GetYLayerSize(); ++id) {
        const CProperty_YLAYER* layer = chart.GetYLayer(id);
        if (!layer || layer->GetName().isEmpty())
            break;
        QStringList objects;
        if (layer == &chart.m_price)
            objects << QStringLiteral("price");
        if (layer->m_hasVolume)
            objects << QStringLiteral("volume");
        for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
            const CProperty_INDICA& object = layer->m_indicators[i];
            objects << QStringLiteral("%1/%2:%3").arg(object.m_logicName).arg(object.m_objectKind).arg(object.m_yScaleType);
        }
        panes << layer->GetName() + QStringLiteral(": ") + objects.join(QStringLiteral(", "));
    }
    return panes;
}

const CProperty_INDICA* Object(CProperty_BASE& chart, const QString& name)
{
    for (int id = 0; id < chart.GetYLayerSize(); ++id) {
        const CProperty_YLAYER* layer = chart.GetYLayer(id);
        for (qsizetype i = 0; layer && i < layer->m_indicators.size(); ++i) {
            if (layer->m_indicators[i].m_logicName == name)
                return &layer->m_indicators[i];
        }
    }
    return nullptr;
}

// One page on a chart, shown offscreen, as the page stack makes it in design mode.
struct CompositionRig {
    CProperty_BASE chart;
    dialog_tests::MessageLog messages;
    std::unique_ptr<CConfigSubSetting> page;

    CompositionRig() { InstallChartOverlay(); }

    CConfigSubSetting& Open(int dataBinding = 1, const QString& trNumber = QString(),
                            const QStringList& items = {QStringLiteral("TR1.Date"), QStringLiteral("TR1.Close")})
    {
        page = std::make_unique<CConfigSubSetting>();
        page->SetPropertyDesignMode(1);
        page->SetPropertyDataBinding(dataBinding);
        page->SetConfigProperty(dataBinding ? 10 : 0);
        page->SetChtTRNumber(trNumber);
        page->SetChart(&chart);
        page->SetBindingItemList(items);
        chart_dialogs::DllInstanceSwitcher resources;
        EXPECT_TRUE(page->Create(CConfigSubSetting::kPageId, nullptr));
        page->show();
        EXPECT_NE(page->GetWorkChart(), nullptr) << "the chart library's work chart";
        return *page;
    }

    template <class Control = QWidget> Control* Item(UINT id) const { return dialog_tests::ItemOf<Control>(*page, id); }
    void Press(UINT id) const { QTest::mouseClick(Item<QAbstractButton>(id), Qt::LeftButton); }
    void Check(UINT id) const { dialog_tests::ClickIndicator(Item<QAbstractButton>(id)); }
    void Type(UINT id, const QString& text) const { dialog_tests::TypeInto(Item<QLineEdit>(id), text); }
    QTreeWidget* Tree() const { return page->GetTree(); }

    // The pane node of that text, or an object node of that text.
    QTreeWidgetItem* Pane(const QString& text) const
    {
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i) {
            if (Tree()->topLevelItem(i)->text(0) == text)
                return Tree()->topLevelItem(i);
        }
        ADD_FAILURE() << "no pane " << text.toStdString();
        return nullptr;
    }
    QTreeWidgetItem* Node(const QString& text) const
    {
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* pane = Tree()->topLevelItem(i);
            for (int k = 0; k < pane->childCount(); ++k) {
                if (pane->child(k)->text(0) == text)
                    return pane->child(k);
            }
        }
        ADD_FAILURE() << "no object " << text.toStdString();
        return nullptr;
    }
    QPoint At(QTreeWidgetItem* item) const
    {
        if (item->parent())
            item->parent()->setExpanded(true);
        return Tree()->visualItemRect(item).center();
    }
    void Select(QTreeWidgetItem* item) const { QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, At(item)); }
    // A drag of the node to the point of the widget, the mouse held by what grabbed it.
    void Drag(QTreeWidgetItem* item, QWidget* target, QPoint at) const
    {
        QWidget* viewport = Tree()->viewport();
        const QPoint from = At(item);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 2));
        QWidget* holder = QWidget::mouseGrabber();
        if (!holder)
            holder = viewport;
        const QPoint global = target->mapToGlobal(at);
        QTest::mouseMove(holder, holder->mapFromGlobal(global));
        QTest::mouseRelease(holder, Qt::LeftButton, {}, holder->mapFromGlobal(global));
    }
    void DragOnto(QTreeWidgetItem* item, QTreeWidgetItem* onto) const { Drag(item, Tree()->viewport(), At(onto)); }

    // A new object of the kind ("User" 0, "Price" 1, "Overlap" 2, "Volume" 3) added to the
    // pane selected (1013) or in a new pane (1014).
    void Add(const QString& name, int kindIndex, bool newPane) const
    {
        Press(cpage::IDC_NEW_OBJECT);
        Type(cpage::IDC_OBJECT_NAME, name);
        Item<QComboBox>(cpage::IDC_OBJECT_KIND)->setCurrentIndex(kindIndex);
        Press(newPane ? cpage::IDC_ADD_NEW_PANE : cpage::IDC_ADD_EXISTING);
    }
    QStringList TakeMessages()
    {
        QStringList texts = messages.texts;
        messages.texts.clear();
        return texts;
    }
};

// The fields besides the panes' objects that differ from the chart before the step.
QStringList Changed(const std::unique_ptr<CProperty_BASE>& before, const CProperty_BASE& after)
{
    return dialog_tests::DifferingFields(*before, after);
}

TEST(CompositionPage, ComposesThroughTheWorkChartAndReadsEachStepBack)
{
    CompositionRig rig;
    CConfigSubSetting& page = rig.Open();
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price"}));
    EXPECT_EQ(rig.Tree()->topLevelItemCount(), 1);

    // A user object in a pane of its own.
    auto before = CopyOf(rig.chart);
    rig.Add(QStringLiteral("Alpha"), 0, true);
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price", "Alpha: Alpha/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList({"y layer count"}));
    EXPECT_EQ(rig.Tree()->currentItem()->text(0), QStringLiteral("Alpha"));
    EXPECT_EQ(page.GetEditMode(), CConfigSubSetting::kEditExisting);
    EXPECT_EQ(page.GetPropertyAfterEvent(), 4);

    // An overlapped object into the price pane.
    before = CopyOf(rig.chart);
    rig.Select(rig.Pane(QStringLiteral("가격차트")));
    rig.Add(QStringLiteral("Beta"), 2, false);
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price, Beta/3:5", "Alpha: Alpha/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList());

    // A copy of Alpha, edited first: its name and pen, then in a new pane.
    rig.Select(rig.Node(QStringLiteral("Alpha")));
    rig.Press(cpage::IDC_COPY_OBJECT);
    EXPECT_EQ(rig.Item<QLineEdit>(cpage::IDC_OBJECT_NAME)->text(), QStringLiteral("Copy_Alpha"));
    EXPECT_EQ(page.GetEditMode(), CConfigSubSetting::kEditCopy);
    rig.Check(cpage::IDC_LAST_PRICE);
    before = CopyOf(rig.chart);
    rig.Press(cpage::IDC_ADD_NEW_PANE);
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price, Beta/3:5", "Alpha: Alpha/2:4", "Copy_Alpha: Copy_Alpha/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList({"y layer count"}));
    ASSERT_NE(Object(rig.chart, QStringLiteral("Copy_Alpha")), nullptr);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Copy_Alpha"))->m_lines.value(0).m_lineValue3, 1);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Alpha"))->m_lines.value(0).m_lineValue3, 0);

    // Dragged onto Alpha's pane, the copy joins it; its own pane goes.
    before = CopyOf(rig.chart);
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    rig.DragOnto(rig.Node(QStringLiteral("Copy_Alpha")), rig.Pane(QStringLiteral("Alpha")));
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price, Beta/3:5", "Alpha(외 1): Alpha/2:4, Copy_Alpha/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList({"y layer count"}));
    EXPECT_EQ(page.GetPropertyAfterEvent(), 1);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Renamed and changed through "<변경저장".
    rig.Select(rig.Node(QStringLiteral("Copy_Alpha")));
    rig.Type(cpage::IDC_OBJECT_NAME, QStringLiteral("Gamma"));
    rig.Check(cpage::IDC_DEFAULT_DECIMALS);
    rig.Type(cpage::IDC_DECIMALS, QStringLiteral("3"));
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    before = CopyOf(rig.chart);
    rig.Press(cpage::IDC_SAVE_CHANGE);
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price, Beta/3:5", "Alpha(외 1): Alpha/2:4, Gamma/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList());
    ASSERT_NE(Object(rig.chart, QStringLiteral("Gamma")), nullptr);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Gamma"))->m_floatingPoint, 3);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Alpha"))->m_floatingPoint, -1);
    EXPECT_EQ(page.GetPropertyAfterEvent(), 4);

    // Dropped outside the tree, Alpha is deleted; Gamma moves up and is current.
    before = CopyOf(rig.chart);
    rig.Drag(rig.Node(QStringLiteral("Alpha")), rig.Item(cpage::IDC_OBJECT_NAME), QPoint(4, 4));
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price, Beta/3:5", "Gamma: Gamma/2:4"}));
    EXPECT_EQ(Changed(before, rig.chart), QStringList());
    EXPECT_EQ(page.GetCurrentKind(), 2);
    EXPECT_EQ(page.GetWorkingRecord().strName, QStringLiteral("Gamma"));

    // The overlapped object is the first of its kind in the price pane, though not its first
    // object: the work chart is told the object by its place among those of its kind.
    rig.Select(rig.Node(QStringLiteral("Beta")));
    rig.Check(cpage::IDC_DEFAULT_DECIMALS);
    rig.Type(cpage::IDC_DECIMALS, QStringLiteral("2"));
    rig.Press(cpage::IDC_SAVE_CHANGE);
    ASSERT_NE(Object(rig.chart, QStringLiteral("Beta")), nullptr);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Beta"))->m_floatingPoint, 2);

    // Deleting the overlapped object asks for the data again.
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    rig.Select(rig.Node(QStringLiteral("Beta")));
    rig.Press(cpage::IDC_DELETE_OBJECT);
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price", "Gamma: Gamma/2:4"}));
    EXPECT_EQ(page.GetPropertyAfterEvent(), 5);
    EXPECT_EQ(rig.TakeMessages(), QStringList());
}

// A press on a row of one of the page's check lists, on its check mark or on its text.
void PressRow(CConfigSubSetting& page, UINT list, int row, bool onMark)
{
    auto* rows = dynamic_cast<CReportListCtrl*>(page.GetDlgItem(list));
    ASSERT_NE(rows, nullptr);
    const QRect cell = rows->visualItemRect(rows->Row(row));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(onMark ? 8 : 40, cell.center().y()));
}

TEST(CompositionPage, RefusalsTellTheUserAndLeaveTheChartAsItWas)
{
    struct Case {
        const char* what;
        bool withAlpha; // Alpha added in a pane of its own (and current) first
        std::function<void(CompositionRig&)> act;
        const char* message;
    };
    const auto priceNode = [](CompositionRig& rig) { rig.Select(rig.Node(QStringLiteral("가격차트"))); };
    const std::vector<Case> cases = {
        {"add to no pane", false,
         [](CompositionRig& rig) {
             rig.Press(cpage::IDC_NEW_OBJECT);
             rig.Type(cpage::IDC_OBJECT_NAME, QStringLiteral("X"));
             rig.Press(cpage::IDC_ADD_EXISTING);
         },
         "영역을 선택하세요"},
        {"add without a name", true,
         [](CompositionRig& rig) {
             rig.Press(cpage::IDC_NEW_OBJECT);
             rig.Press(cpage::IDC_ADD_NEW_PANE);
         },
         "이름을 입력하세요"},
        {"add a name taken in another case", true,
         [](CompositionRig& rig) {
             rig.Press(cpage::IDC_NEW_OBJECT);
             rig.Type(cpage::IDC_OBJECT_NAME, QStringLiteral("aLPHA"));
             rig.Press(cpage::IDC_ADD_NEW_PANE);
         },
         "같은 이름의 지표가존재합니다"},
        {"add the price pane's name to a pane", true,
         [](CompositionRig& rig) {
             rig.Select(rig.Pane(QStringLiteral("Alpha")));
             rig.Press(cpage::IDC_NEW_OBJECT);
             // Keys type no Hangul here: the field takes the text as pasted.
             rig.Item<QLineEdit>(cpage::IDC_OBJECT_NAME)->setText(QStringLiteral("가격차트"));
             rig.Press(cpage::IDC_ADD_EXISTING);
         },
         "같은 이름의 지표가존재합니다"},
        {"rename to a name taken", true,
         [&](CompositionRig& rig) {
             priceNode(rig);
             rig.Type(cpage::IDC_OBJECT_NAME, QStringLiteral("ALPHA"));
             rig.Press(cpage::IDC_SAVE_CHANGE);
         },
         "같은 이름의 지표가존재합니다"},
        {"a copy of nothing", false, [](CompositionRig& rig) { rig.Press(cpage::IDC_COPY_OBJECT); },
         "복사할 지표를 먼저 선택하세요"},
        {"a copy of the price", true,
         [&](CompositionRig& rig) {
             priceNode(rig);
             rig.Press(cpage::IDC_COPY_OBJECT);
         },
         "가격 지표는 복사 할수없습니다"},
        {"a copy added under a name taken", true,
         [](CompositionRig& rig) {
             rig.Select(rig.Node(QStringLiteral("Copy_Alpha")));
             rig.Select(rig.Node(QStringLiteral("Alpha")));
             rig.Press(cpage::IDC_COPY_OBJECT);
             rig.Press(cpage::IDC_ADD_NEW_PANE);
         },
         "같은 이름의 지표가존재합니다"},
        {"the price deleted", true,
         [&](CompositionRig& rig) {
             priceNode(rig);
             rig.Press(cpage::IDC_DELETE_OBJECT);
         },
         "가격차트는 삭제할수 없습니다"},
        {"a change of no object", false,
         [](CompositionRig& rig) {
             rig.Press(cpage::IDC_NEW_OBJECT);
             rig.Type(cpage::IDC_OBJECT_NAME, QStringLiteral("X"));
             rig.Press(cpage::IDC_SAVE_CHANGE);
         },
         "이름을 변경할 개체를 선택하세요"},
        {"a base line of no object", false, [](CompositionRig& rig) { rig.Press(cpage::IDC_BASE_ADD); },
         "지표를 먼저 선택 하세요"},
        {"a base line without a value", true,
         [](CompositionRig& rig) {
             rig.Type(cpage::IDC_BASE_VALUE, QStringLiteral("abc"));
             rig.Press(cpage::IDC_BASE_ADD);
         },
         "기준값을 입력하세요"},
        {"a binding of no object", false, [](CompositionRig& rig) { rig.Press(cpage::IDC_DATA_INPUT); },
         "설정할 개체 목록을 선택하세요"},
        {"a binding of no row", true, [](CompositionRig& rig) { rig.Press(cpage::IDC_DATA_INPUT); },
         "연결할 필드를 선택하세요"},
        {"a binding of no field", true,
         [](CompositionRig& rig) {
             rig.Item<QComboBox>(cpage::IDC_BINDING_ITEM)->clear();
             PressRow(*rig.page, cpage::IDC_DATA_LIST, 4, false);
             rig.Press(cpage::IDC_DATA_INPUT);
         },
         "연결할 필드의 DSO정보를 입력하세요"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompositionRig rig;
        rig.Open();
        if (c.withAlpha) {
            rig.Add(QStringLiteral("Alpha"), 0, true);
            if (std::string(c.what).find("copy added") != std::string::npos) {
                rig.Press(cpage::IDC_COPY_OBJECT);
                rig.Press(cpage::IDC_ADD_NEW_PANE);
            }
        }
        rig.page->SetPropertyAfterEvent(EnPropertyAfterType(-1));
        const QStringList panes = Panes(rig.chart);
        const auto before = CopyOf(rig.chart);
        c.act(rig);
        EXPECT_EQ(rig.TakeMessages(), QStringList(QString::fromUtf8(c.message)));
        EXPECT_EQ(Panes(rig.chart), panes);
        EXPECT_EQ(Changed(before, rig.chart), QStringList());
        EXPECT_EQ(rig.page->GetPropertyAfterEvent(), -1);
    }
}

TEST(CompositionPage, ThePriceObjectStaysWhateverWouldDeleteOrMoveIt)
{
    CompositionRig rig;
    CConfigSubSetting& page = rig.Open();
    rig.Select(rig.Pane(QStringLiteral("가격차트")));
    rig.Add(QStringLiteral("Over"), 2, false);
    rig.Add(QStringLiteral("Alpha"), 0, true);
    const QStringList panes = {"가격차트: price, Over/3:5", "Alpha: Alpha/2:4"};
    ASSERT_EQ(Panes(rig.chart), panes);
    rig.TakeMessages();
    QWidget* outside = rig.Item(cpage::IDC_OBJECT_NAME);

    // The Delete key and a double-click on its node.
    rig.Select(rig.Node(QStringLiteral("가격차트")));
    QTest::keyClick(rig.Tree(), Qt::Key_Delete);
    QTest::mouseDClick(rig.Tree()->viewport(), Qt::LeftButton, {}, rig.At(rig.Node(QStringLiteral("가격차트"))));
    EXPECT_EQ(rig.TakeMessages(), QStringList({"가격차트는 삭제할수 없습니다", "가격차트는 삭제할수 없습니다"}));
    // Dragged out of the tree, neither the price, its pane nor an overlapped object moves.
    for (QTreeWidgetItem* node : {rig.Node(QStringLiteral("가격차트")), rig.Pane(QStringLiteral("가격차트")),
                                  rig.Node(QStringLiteral("Over"))}) {
        rig.Drag(node, outside, QPoint(4, 4));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    rig.DragOnto(rig.Node(QStringLiteral("Over")), rig.Pane(QStringLiteral("Alpha")));
    EXPECT_EQ(Panes(rig.chart), panes);
    EXPECT_EQ(rig.TakeMessages(), QStringList());

    // A double-click elsewhere on the page does nothing; on another object it deletes it.
    QTest::mouseDClick(rig.Item(cpage::IDC_BASE_VALUE), Qt::LeftButton);
    EXPECT_EQ(Panes(rig.chart), panes);
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    rig.Select(rig.Node(QStringLiteral("Over")));
    QTest::mouseDClick(rig.Tree()->viewport(), Qt::LeftButton, {}, rig.At(rig.Node(QStringLiteral("Over"))));
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price", "Alpha: Alpha/2:4"}));
    EXPECT_EQ(page.GetPropertyAfterEvent(), 5);

    // The price pane cannot go with Alpha's pane dragged onto it; Alpha's pane dragged out goes.
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    rig.Drag(rig.Pane(QStringLiteral("Alpha")), outside, QPoint(4, 4));
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price"}));
    EXPECT_EQ(page.GetPropertyAfterEvent(), 4);
    EXPECT_EQ(page.GetCurrentKind(), -1);
    EXPECT_EQ(rig.TakeMessages(), QStringList());
}

TEST(CompositionPage, EventsBindingsAndBaseLinesKeepTheirLimits)
{
    CompositionRig rig;
    rig.chart.m_event.m_disabledEvents = {2, 3, 4, 5, 6};
    // The price's bindings end at the first record without a row.
    rig.chart.m_price.m_bindings = {{0, 4, QStringLiteral("TR1.Close"), QStringLiteral("TR1.Close"), -1},
                                    {0, -1, QStringLiteral("TR1.Date"), QStringLiteral("TR1.Date"), 0},
                                    {0, 5, QStringLiteral("TR1.Date"), QStringLiteral("TR1.Date"), -1}};
    CConfigSubSetting& page = rig.Open(1, QStringLiteral("0101"));

    // Five events at most: the sixth is refused until one is cleared.
    PressRow(page, cpage::IDC_EVENT_LIST, 7, true);
    EXPECT_EQ(rig.TakeMessages(), QStringList({"최대 5개의 DisableEvent만 등록 가능합니다"}));
    EXPECT_FALSE(page.IsEventDisabled(7));
    PressRow(page, cpage::IDC_EVENT_LIST, 3, true);
    PressRow(page, cpage::IDC_EVENT_LIST, 8, false); // the text, not the mark
    PressRow(page, cpage::IDC_EVENT_LIST, 19, true);
    EXPECT_EQ(rig.TakeMessages(), QStringList());
    page.SavePropertyInfo(1);
    EXPECT_EQ(rig.chart.m_event.m_disabledEvents, (std::array<qint32, 5>{2, 4, 5, 6, 19}));

    // The price object shows its one binding, on row 4.
    rig.Select(rig.Node(QStringLiteral("가격차트")));
    EXPECT_EQ(page.GetWorkingRecord().arrBinding.size(), 1);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(page.IsDataRowBound(row), row == 4) << row;
    EXPECT_EQ(rig.Item<QComboBox>(cpage::IDC_BINDING_ITEM)->currentText(), QStringLiteral("TR1.Close"));

    // An object's rows: 1 to 5 take no input type, 0 and 6 one; a row bound again changes
    // its binding; the check mark of a bound row takes it away. The chart has each at once.
    rig.Add(QStringLiteral("Alpha"), 0, true);
    EXPECT_EQ(rig.chart.m_price.m_bindings.size(), 3) << "the price's bindings stay";
    auto* items = rig.Item<QComboBox>(cpage::IDC_BINDING_ITEM);
    auto* inputType = rig.Item<QComboBox>(cpage::IDC_INPUT_TYPE);
    const auto bindings = [&] {
        QStringList texts;
        for (const CProperty_DATA_Binding& b : Object(rig.chart, QStringLiteral("Alpha"))->m_bindings)
            texts << QStringLiteral("%1 %2 %3 %4").arg(b.m_value1).arg(b.m_value2).arg(b.m_text1).arg(b.m_value3);
        return texts;
    };
    PressRow(page, cpage::IDC_DATA_LIST, 3, false);
    EXPECT_FALSE(inputType->isEnabled());
    items->setCurrentIndex(1);
    rig.Press(cpage::IDC_DATA_INPUT);
    PressRow(page, cpage::IDC_DATA_LIST, 6, false);
    EXPECT_TRUE(inputType->isEnabled());
    items->setCurrentIndex(0);
    inputType->setCurrentIndex(2);
    rig.Press(cpage::IDC_DATA_INPUT);
    EXPECT_EQ(bindings(), QStringList({"0 3 TR1.Close -1", "0 6 TR1.Date 2"}));
    PressRow(page, cpage::IDC_DATA_LIST, 3, false);
    items->setCurrentIndex(0);
    rig.Press(cpage::IDC_DATA_INPUT);
    EXPECT_EQ(bindings(), QStringList({"0 3 TR1.Date -1", "0 6 TR1.Date 2"}));
    PressRow(page, cpage::IDC_DATA_LIST, 6, true);
    EXPECT_EQ(bindings(), QStringList({"0 3 TR1.Date -1"}));
    EXPECT_FALSE(page.IsDataRowBound(6));
    EXPECT_EQ(page.GetPropertyAfterEvent(), 4);

    // Twenty base lines at most; one of a value and kind there already takes the new look.
    for (int i = 0; i < 20; ++i) {
        rig.Type(cpage::IDC_BASE_VALUE, QString::number(i * 10));
        rig.Press(cpage::IDC_BASE_ADD);
    }
    EXPECT_EQ(rig.TakeMessages(), QStringList());
    rig.Type(cpage::IDC_BASE_VALUE, QStringLiteral("55"));
    rig.Press(cpage::IDC_BASE_ADD);
    EXPECT_EQ(rig.TakeMessages(), QStringList({"최대 허용 기준정보를 초과했습니다"}));
    SendMessage(dynamic_cast<CColourPicker*>(page.GetDlgItem(cpage::IDC_BASE_COLOUR))->GetSafeHwnd(), WM_COLOURPICKER_SELENDOK, 0x00FF00, 0);
    rig.Type(cpage::IDC_BASE_VALUE, QStringLiteral("50"));
    rig.Press(cpage::IDC_BASE_ADD);
    EXPECT_EQ(rig.TakeMessages(), QStringList());
    ASSERT_EQ(page.GetWorkingRecord().arrBase.size(), 20);
    EXPECT_EQ(page.GetWorkingRecord().arrBase[5].crColor, COLORREF(0x00FF00));
    // They reach the chart with the change saved.
    rig.Press(cpage::IDC_SAVE_CHANGE);
    EXPECT_EQ(Object(rig.chart, QStringLiteral("Alpha"))->m_baseLines.size(), 20);

    // The maximum data count: an empty field stores 100000.
    page.SavePropertyInfo(1);
    EXPECT_EQ(rig.chart.m_frame.m_topAreaValue, 100000);
    rig.Type(cpage::IDC_MAX_DATA_COUNT, QStringLiteral("x25000"));
    page.SavePropertyInfo(1);
    EXPECT_EQ(rig.chart.m_frame.m_topAreaValue, 25000);
}

TEST(CompositionPage, TheResetAndADataBindingChartDisableTheObjectEvents)
{
    struct Opening {
        int dataBinding;
        const char* trNumber;
        std::vector<int> disabled;
    };
    for (const Opening& o : {Opening{1, "", {1, 2, 10, 11, 13}}, Opening{1, "0101", {2}}, Opening{0, "", {2}}}) {
        SCOPED_TRACE(o.trNumber);
        CompositionRig rig;
        rig.chart.m_event.m_disabledEvents = {2, -1, -1, -1, -1};
        rig.chart.m_frame.m_topAreaValue = 500;
        rig.chart.m_frame.m_weekButton = 0;
        CConfigSubSetting& page = rig.Open(o.dataBinding, QString::fromLatin1(o.trNumber));
        for (int row = 0; row < 20; ++row)
            EXPECT_EQ(page.IsEventDisabled(row), std::count(o.disabled.begin(), o.disabled.end(), row) == 1) << row;
        EXPECT_EQ(rig.Item<QLineEdit>(cpage::IDC_MAX_DATA_COUNT)->text(), QStringLiteral("500"));
        EXPECT_FALSE(rig.Item<QAbstractButton>(cpage::IDC_TOP_WEEK)->isChecked());
        EXPECT_FALSE(rig.Item<QAbstractButton>(cpage::IDC_TOP_WEEK)->isEnabled());
        EXPECT_EQ(rig.Item(cpage::IDC_ADD_NEW_PANE)->isEnabled(), o.dataBinding == 1);
    }

    // The reset: a new record, its events 1, 10, 11 and 13, no object current.
    CompositionRig rig;
    rig.chart.m_event.m_disabledEvents = {2, -1, -1, -1, -1};
    rig.chart.m_frame.m_weekButton = 0;
    CConfigSubSetting& page = rig.Open(1, QStringLiteral("0101"));
    rig.Add(QStringLiteral("Alpha"), 0, true);
    page.SetPropertyAfterEvent(EnPropertyAfterType(-1));
    page.ReloadSettingPage(0);
    const CProperty_BASE fresh;
    EXPECT_EQ(Changed(CopyOf(fresh), rig.chart), QStringList());
    EXPECT_EQ(Panes(rig.chart), QStringList({"가격차트: price"}));
    EXPECT_EQ(rig.Tree()->topLevelItemCount(), 1);
    EXPECT_TRUE(rig.Item<QAbstractButton>(cpage::IDC_TOP_WEEK)->isChecked());
    EXPECT_EQ(rig.Item<QLineEdit>(cpage::IDC_MAX_DATA_COUNT)->text(), QString());
    EXPECT_EQ(page.GetEditMode(), CConfigSubSetting::kEditNew);
    EXPECT_EQ(page.GetPropertyAfterEvent(), 5);
    EXPECT_FALSE(rig.Item(cpage::IDC_SHOW_NAME)->isVisible());
    page.SavePropertyInfo(1);
    EXPECT_EQ(rig.chart.m_event.m_disabledEvents, (std::array<qint32, 5>{1, 10, 11, 13, -1}));
    EXPECT_EQ(rig.chart.m_frame.m_topAreaValue, 100000);

    // After a chart switch the page shows the other chart with its price object current.
    CProperty_BASE other;
    other.m_event.m_disabledEvents = {0, -1, -1, -1, -1};
    other.m_frame.m_topAreaValue = 700;
    page.SetChart(&other);
    page.ReloadSettingPage(1);
    EXPECT_EQ(page.GetCurrentKind(), 0);
    EXPECT_EQ(rig.Tree()->currentItem()->text(0), QStringLiteral("가격차트"));
    EXPECT_EQ(rig.Item<QLineEdit>(cpage::IDC_MAX_DATA_COUNT)->text(), QStringLiteral("700"));
    EXPECT_EQ(other.m_event.m_disabledEvents, (std::array<qint32, 5>{0, -1, -1, -1, -1}));
    EXPECT_EQ(rig.TakeMessages(), QStringList());
}

} // namespace
