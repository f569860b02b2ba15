// Loading children from the "controls" element: ids, panes, order of the steps, refused
// and unknown elements, and the end of the children with their container.
#include "FormTestSupport.h"

#include "LogCapture.h"

#include "CtrlRegistry/CtrlFactory.h"

namespace {

const QString kMixedForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls>
    <self>
      <Test.Windowed.1 Name="edit1" Left="10" Top="10" Width="100" Height="20"/>
      <!-- a comment takes no id -->
      <Test.Unknown.1 Name="ghost"/>
      <Test.ActiveX.1 Name="ax1" Left="10" Top="40" Width="100" Height="20"/>
      <Test.Windowed.1 Name="edit1" Left="0" Top="0" Width="5" Height="5"/>
      <Test.Windowless.1 Name="label1" Left="200" Top="10" Width="50" Height="20"/>
    </self>
    <!-- between panes -->
    <extra>
      <Test.Windowed.1 Name="edit2"/>
    </extra>
    <self>
      <Test.Windowed.1 Name="edit3"/>
    </self>
  </controls>
</form>)");

QStringList NamesOf(const CContainerPane* pane)
{
    QStringList names;
    for (CCtrlBase* control : pane->m_arrCtrl)
        names.append(control->GetName());
    return names;
}

using ContainerLoad = FormTest;

TEST_F(ContainerLoad, NumbersControlsInDocumentOrderAndMergesRepeatedPanes)
{
    LogCapture log;
    ASSERT_TRUE(Load(kMixedForm));

    QStringList panes;
    Form()->GetPaneList(panes);
    EXPECT_EQ(panes, (QStringList{QStringLiteral("self"), QStringLiteral("extra")}));
    EXPECT_EQ(NamesOf(Form()->GetPane(QStringLiteral("self"))),
              (QStringList{QStringLiteral("edit1"), QStringLiteral("ax1"), QStringLiteral("label1"),
                           QStringLiteral("edit3")}));
    EXPECT_EQ(NamesOf(Form()->GetPane(QStringLiteral("extra"))), QStringList{QStringLiteral("edit2")});

    // Comments and the unknown type take no id; the refused second "edit1" takes 1002.
    const struct {
        const char* name;
        int id;
    } ids[] = {{"edit1", 1000}, {"ax1", 1001}, {"label1", 1003}, {"edit2", 1004}, {"edit3", 1005}};
    for (const auto& row : ids) {
        CCtrlBase* control = Control(QString::fromLatin1(row.name));
        ASSERT_TRUE(control) << row.name;
        EXPECT_EQ(control->GetControlId(), row.id) << row.name;
    }

    // The first "edit1" keeps its place; the refused one was destroyed at once.
    CRect place;
    Control(QStringLiteral("edit1"))->GetRect(place);
    EXPECT_EQ(place, CRect(10, 10, 110, 30));
    EXPECT_EQ(JournalOf(QStringLiteral("Destroy")), QStringList{QStringLiteral("Destroy edit1")});
    EXPECT_TRUE(log.Texts(QStringLiteral("CtrlFactory")).contains(QStringLiteral("Unregistred control Test.Unknown.1")));
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlContainerBase")),
              QStringList{QStringLiteral("The control name edit1 is already used; the Test.Windowed.1 element is "
                                         "skipped")});
}

TEST_F(ContainerLoad, ChildrenAreTaggedParentedAndPlacedInThePaneWindow)
{
    ASSERT_TRUE(Load(kMixedForm));
    CCtrlBase* edit = Control(QStringLiteral("edit1"));
    EXPECT_EQ(edit->GetTag(), QStringLiteral("Test.Windowed.1"));
    EXPECT_EQ(edit->GetParentControl(), static_cast<CCtrlBase*>(Form()));
    EXPECT_EQ(edit->GetFormCtrl(), form);
    EXPECT_EQ(edit->GetParentWindow(), form->GetFormHwnd());
    EXPECT_EQ(edit->GetCtrlWindow()->parentWidget(), CCtrlBase::WidgetOf(form->GetFormHwnd()));
    // Design and origin rectangles are the place the element gave.
    EXPECT_EQ(*edit->GetOriginRect(), CRect(10, 10, 110, 30));
}

TEST_F(ContainerLoad, NonControlObjectsAreDestroyedAndSkipped)
{
    LogCapture log;
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="f"><controls><self>
        <Test.Global.1 Name="g"/><Test.Windowed.1 Name="edit1"/></self></controls></form>)")));
    EXPECT_EQ(Control(QStringLiteral("edit1"))->GetControlId(), 1000);
    EXPECT_EQ(JournalOf(QStringLiteral("Destroy")), QStringList{QStringLiteral("Destroy (object)")});
    EXPECT_EQ(log.Texts(QStringLiteral("CtrlContainerBase")),
              QStringList{QStringLiteral("Test.Global.1 is not a control and cannot be placed in a form")});
}

// The steps of one child by its type and by the form's mode: an ActiveX wrapper gets its
// window before its properties; drag registration only outside run mode, AfterCreate
// only in it.
TEST_F(ContainerLoad, CreationStepsFollowTheTypeAndTheMode)
{
    const struct {
        const char* type;
        int engine; // -1 none, 0 design, 1 run
        QStringList steps;
    } rows[] = {
        {"Test.Windowed.1", -1, {"LoadXML c1", "Create c1 1000", "RegisterDnd c1", "LoadXMLChild c1"}},
        {"Test.Windowed.1", 0, {"LoadXML c1", "Create c1 1000", "RegisterDnd c1", "LoadXMLChild c1"}},
        {"Test.Windowed.1", 1, {"LoadXML c1", "Create c1 1000", "LoadXMLChild c1", "AfterCreate c1"}},
        {"Test.ActiveX.1", -1, {"Create  1000", "LoadXML c1", "LoadXMLChild c1"}},
        {"Test.ActiveX.1", 1, {"Create  1000", "LoadXML c1", "LoadXMLChild c1", "AfterCreate c1"}},
    };
    for (const auto& row : rows) {
        engine.enabled = row.engine;
        if (row.engine >= 0)
            Form()->SetScript(&engine);
        ASSERT_TRUE(Load(QStringLiteral("<form Name=\"f\"><controls><self><%1 Name=\"c1\"/></self></controls></form>")
                             .arg(QLatin1String(row.type))));
        Journal().removeIf([](const QString& line) { return line.startsWith(QLatin1String("SetScript")); });
        EXPECT_EQ(Journal(), row.steps) << row.type << " engine " << row.engine;
        TearDown(); // a fresh form for the next row
        SetUp();
    }
}

TEST_F(ContainerLoad, DataSourcesGoAfterTheControlsBoundToThemInAnyPane)
{
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="f" Width="300" Height="200"><controls>
        <self><Test.DataSource.1 Name="ds1"/><Test.Windowed.1 Name="edit0" BindType="1" DataSource="ds1"/></self>
        <extra><Test.Windowed.1 Name="edit1" BindType="1" DataSource="ds1"/></extra>
        </controls></form>)")));
    Form()->FindBindables();
    ASSERT_EQ(JournalOf(QStringLiteral("Subscribe")),
              (QStringList{QStringLiteral("Subscribe ds1 edit0 on"), QStringLiteral("Subscribe ds1 edit1 on")}));

    DestroyFormExpectingSourceLast(QStringLiteral("ds1"), {QStringLiteral("edit0"), QStringLiteral("edit1")});
}

TEST_F(ContainerLoad, DeletePaneKeepsItsControlsAlive)
{
    ASSERT_TRUE(Load(kMixedForm));
    CCtrlBase* edit2 = Control(QStringLiteral("edit2"));
    ASSERT_TRUE(edit2);
    EXPECT_EQ(Form()->DeletePane(QStringLiteral("nowhere")), 0);
    EXPECT_EQ(Form()->DeletePane(QStringLiteral("extra")), 1);
    EXPECT_EQ(Form()->GetPaneCount(), 1);
    EXPECT_FALSE(Control(QStringLiteral("edit2")));
    EXPECT_TRUE(JournalOf(QStringLiteral("Destroy")).size() == 1); // only the refused duplicate
    EXPECT_EQ(edit2->GetName(), QStringLiteral("edit2"));
    CCtrlFactory::DestroyControlFromFactory(edit2->GetTag(), edit2);
}

TEST_F(ContainerLoad, PanesAreUniqueByExactName)
{
    ASSERT_TRUE(Load(QStringLiteral("<form Name=\"f\"/>")));
    CContainerPane* self = Form()->GetPane(QStringLiteral("self"));
    ASSERT_TRUE(self);
    EXPECT_EQ(Form()->AddPane(QStringLiteral("self")), self);
    EXPECT_NE(Form()->AddPane(QStringLiteral("Self")), self);
    EXPECT_EQ(Form()->InsertPane(0, QStringLiteral("self")), 0);
    EXPECT_EQ(Form()->InsertPane(1, QStringLiteral("Tab0")), 1);
    EXPECT_EQ(Form()->InsertPane(99, QStringLiteral("last")), 1);
    QStringList panes;
    Form()->GetPaneList(panes);
    EXPECT_EQ(panes, (QStringList{QStringLiteral("self"), QStringLiteral("Tab0"), QStringLiteral("Self"),
                                  QStringLiteral("last")}));
    EXPECT_EQ(Form()->GetCurrentPane(), self);
    EXPECT_EQ(Form()->GetPaneNameFromPoint(nullptr), QStringLiteral("self"));
    EXPECT_EQ(Form()->GetPane(QStringLiteral("Tab0"))->m_hWnd, form->GetFormHwnd());
}

TEST_F(ContainerLoad, AddAndRemoveControlByName)
{
    ASSERT_TRUE(Load(kMixedForm));
    CCtrlBase* edit2 = Control(QStringLiteral("edit2"));
    CContainerPane* self = Form()->GetPane(QStringLiteral("self"));
    // A name the pane has, and a pane that does not exist, are refused.
    EXPECT_EQ(Form()->AddControl(self, Control(QStringLiteral("edit1"))), 0);
    EXPECT_EQ(Form()->AddControl(QStringLiteral("nowhere"), edit2), 0);
    EXPECT_EQ(Form()->RemoveControl(edit2), 1);
    EXPECT_EQ(Form()->RemoveControl(edit2), 0);
    EXPECT_EQ(Form()->GetControlPane(edit2), nullptr);
    EXPECT_EQ(Form()->AddControl(QStringLiteral("self"), edit2), 1);
    EXPECT_EQ(Form()->GetControlPane(edit2), self);
    EXPECT_EQ(self->m_arrCtrl.last(), edit2);
    EXPECT_EQ(edit2->GetParentWindow(), self->m_hWnd);

    // A renamed child is found under its new name, through its parent.
    edit2->setName(QStringLiteral("renamed"));
    EXPECT_EQ(Control(QStringLiteral("renamed")), edit2);
    EXPECT_EQ(self->m_mapCtrl.value(QStringLiteral("edit2")), nullptr);
    EXPECT_EQ(Form()->RenameChildControl(self, edit2, QStringLiteral("edit1")), 0);
}

} // namespace
