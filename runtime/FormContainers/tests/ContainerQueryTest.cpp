// Finding children by name, window, point and rectangle; windowless children painted and
// fed mouse input by their container; events passed down; the two script methods.
#include "FormTestSupport.h"

#include "FakeScriptBridge.h"
#include "LogCapture.h"

#include "CommonKit/TypeInfo.h"
#include "platform/GdiColor.h"

#include <QImage>

namespace {

// Two overlapping controls, a panel with a child, and a windowless control.
const QString kNestedForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Test.Windowed.1 Name="a" Left="10" Top="10" Width="90" Height="90"/>
    <Test.Windowed.1 Name="b" Left="50" Top="50" Width="100" Height="100" HAnchor="1"/>
    <Test.Panel.1 Name="panel1" Left="200" Top="100" Width="150" Height="150">
      <controls><self>
        <Test.Windowed.1 Name="inner" Left="10" Top="10" Width="50" Height="30"/>
      </self></controls>
    </Test.Panel.1>
    <Test.Windowless.1 Name="label1" Left="20" Top="200" Width="60" Height="20"/>
    <subform Name="sub1" Left="300" Top="10" Width="20" Height="20"/>
  </self></controls>
</form>)");

QStringList NamesOf(const QList<CCtrlBase*>& controls)
{
    QStringList names;
    for (CCtrlBase* control : controls)
        names.append(control->GetName());
    return names;
}

using ContainerQuery = FormTest;

TEST_F(ContainerQuery, FindsControlsByNameAndWindowThroughNestedContainers)
{
    ASSERT_TRUE(Load(kNestedForm));
    CCtrlBase* inner = Control(QStringLiteral("inner"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(Form()->GetControl(QStringLiteral("main")), static_cast<CCtrlBase*>(Form()));
    EXPECT_EQ(inner->GetParentControl(), Control(QStringLiteral("panel1")));
    EXPECT_EQ(Form()->GetControl(inner->GetHwnd()), inner);
    // Windowless children have no window: the handle 0 names none of them.
    EXPECT_EQ(Form()->GetControl(HWND(0)), nullptr);
    EXPECT_EQ(Form()->GetControl(QStringLiteral("nothing")), nullptr);

    QStringList tags;
    QStringList names;
    Form()->GetControlList(tags, names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("main"), QStringLiteral("a"), QStringLiteral("b"),
                                  QStringLiteral("panel1"), QStringLiteral("inner"), QStringLiteral("label1"),
                                  QStringLiteral("sub1")}));
    EXPECT_EQ(tags, (QStringList{QStringLiteral("form"), QStringLiteral("Test.Windowed.1"),
                                 QStringLiteral("Test.Windowed.1"), QStringLiteral("Test.Panel.1"),
                                 QStringLiteral("Test.Windowed.1"), QStringLiteral("Test.Windowless.1"),
                                 QStringLiteral("subform")}));
}

TEST_F(ContainerQuery, PointQueriesListInnermostFirstAndTheFormLast)
{
    ASSERT_TRUE(Load(kNestedForm));
    const struct {
        CPoint point;
        QStringList names;
    } rows[] = {
        {CPoint(215, 115), {"inner", "panel1", "main"}},
        {CPoint(300, 200), {"panel1", "main"}},
        {CPoint(60, 60), {"b", "a", "main"}},
        {CPoint(399, 299), {"main"}},
        {CPoint(400, 300), {}},
    };
    for (const auto& row : rows) {
        QList<CCtrlBase*> found;
        CPoint point = row.point;
        Form()->GetControlsPtInRect(point, found);
        EXPECT_EQ(NamesOf(found), row.names) << row.point.x << "," << row.point.y;
    }

    CRect area(0, 0, 60, 60);
    QList<CCtrlBase*> met;
    Form()->GetControlsInRect(area, met);
    EXPECT_EQ(NamesOf(met), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    CPoint inPanel(215, 115);
    CPoint onForm(5, 5);
    CPoint outside(1000, 1000);
    EXPECT_EQ(Form()->GetContainer(inPanel), dynamic_cast<CCtrlContainerBase*>(Control(QStringLiteral("panel1"))));
    EXPECT_EQ(Form()->GetContainer(onForm), Form());
    EXPECT_EQ(Form()->GetContainer(outside), nullptr);
}

TEST_F(ContainerQuery, HiddenChildrenAreNoHitInRunMode)
{
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(kNestedForm));
    Control(QStringLiteral("b"))->setShow(QStringLiteral("0"));
    QList<CCtrlBase*> found;
    CPoint point(60, 60);
    Form()->GetControlsPtInRect(point, found);
    EXPECT_EQ(NamesOf(found), (QStringList{QStringLiteral("a"), QStringLiteral("main")}));
}

TEST_F(ContainerQuery, ControlByPositionPrefersTheLastInItsPane)
{
    ASSERT_TRUE(Load(kNestedForm));
    CCtrlBase* a = Control(QStringLiteral("a"));
    CCtrlBase* b = Control(QStringLiteral("b"));
    CPoint overlap(60, 60);
    EXPECT_EQ(form->GetControlByPos(overlap), b);
    EXPECT_EQ(Form()->MoveUp(b), 1);
    EXPECT_EQ(form->GetControlByPos(overlap), a);
    EXPECT_EQ(Form()->MoveDown(b), 1);
    EXPECT_EQ(form->GetControlByPos(overlap), b);
    CPoint nowhere(395, 295);
    EXPECT_EQ(form->GetControlByPos(nowhere), nullptr);
}

TEST_F(ContainerQuery, TheFormPaintsItsBackgroundAndItsWindowlessControls)
{
    ASSERT_TRUE(Load(kNestedForm));
    Journal().clear();
    const QImage image = CCtrlBase::WidgetOf(form->GetFormHwnd())->grab().toImage();
    EXPECT_EQ(JournalOf(QStringLiteral("Draw")), QStringList{QStringLiteral("Draw label1")});
    EXPECT_EQ(image.pixelColor(30, 210).rgb(), ColorFromRef(kWindowlessFill).rgb());
    EXPECT_EQ(image.pixelColor(390, 290).rgb(), ColorFromRef(form->GetBackColor()).rgb());
}

TEST_F(ContainerQuery, MouseMessagesGoToTheWindowlessControlUnderThem)
{
    ASSERT_TRUE(Load(kNestedForm));
    QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
    MSG message;
    message.message = WM_LBUTTONDOWN;
    message.pt = CPoint(window->mapToGlobal(QPoint(30, 210)));
    EXPECT_EQ(Form()->MouseProcWindowLessChild(&message), 7);
    EXPECT_EQ(JournalOf(QStringLiteral("Mouse")),
              QStringList{QStringLiteral("Mouse label1 %1").arg(WM_LBUTTONDOWN)});
    // Over a windowed control the container does not take the message.
    message.pt = CPoint(window->mapToGlobal(QPoint(20, 20)));
    EXPECT_EQ(Form()->MouseProcWindowLessChild(&message), 0);
}

TEST_F(ContainerQuery, LoadEventsReachTheChildrenTheyAreFor)
{
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(kNestedForm));
    QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
    EXPECT_TRUE(window->isHidden()); // a running form waits for its load event

    Journal().clear();
    Form()->InvokeOnLoadEvent();
    EXPECT_EQ(JournalOf(QStringLiteral("OnLoad ")),
              (QStringList{QStringLiteral("OnLoad a"), QStringLiteral("OnLoad b"), QStringLiteral("OnLoad inner"),
                           QStringLiteral("OnLoad sub1")}));
    EXPECT_FALSE(window->isHidden());

    Journal().clear();
    // The form passes it to every child; the panel below to its containers and sub-forms.
    Form()->InvokeOnLoadAfterEvent();
    EXPECT_EQ(JournalOf(QStringLiteral("OnLoadAfter")),
              (QStringList{QStringLiteral("OnLoadAfter a"), QStringLiteral("OnLoadAfter b"),
                           QStringLiteral("OnLoadAfter panel1"), QStringLiteral("OnLoadAfter sub1")}));
    Journal().clear();
    Control(QStringLiteral("panel1"))->InvokeOnLoadAfterEvent();
    EXPECT_EQ(JournalOf(QStringLiteral("OnLoadAfter")), (QStringList{QStringLiteral("OnLoadAfter panel1")}));
}

TEST_F(ContainerQuery, ScriptEngineAndMessagesReachEveryChild)
{
    ASSERT_TRUE(Load(kNestedForm));
    Journal().clear();
    Form()->SetScript(&engine);
    EXPECT_EQ(JournalOf(QStringLiteral("SetScript")).size(), 4); // a, b, inner, sub1
    EXPECT_EQ(engine.objects.value(QStringLiteral("inner")), Control(QStringLiteral("inner")));
    Journal().clear();
    Form()->SetScript(&engine);
    EXPECT_TRUE(JournalOf(QStringLiteral("SetScript")).isEmpty());

    Journal().clear();
    form->OnBroadMessage(nullptr, QStringLiteral("hello"), QString(), QString(), 1);
    EXPECT_EQ(JournalOf(QStringLiteral("Broad")),
              (QStringList{QStringLiteral("Broad a hello"), QStringLiteral("Broad b hello"),
                           QStringLiteral("Broad inner hello"), QStringLiteral("Broad sub1 hello")}));
}

TEST_F(ContainerQuery, ResizingMovesAnchoredChildren)
{
    ASSERT_TRUE(Load(kNestedForm));
    Form()->ResizeChildren(0, 430, 300);
    CRect b;
    Control(QStringLiteral("b"))->GetRectForHitTest(b);
    EXPECT_EQ(b, CRect(80, 50, 180, 150));
    CRect a;
    Control(QStringLiteral("a"))->GetRectForHitTest(a);
    EXPECT_EQ(a, CRect(10, 10, 100, 100));
    EXPECT_EQ(form->GetFormRect().Width(), 430);
}

class ContainerScript : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(Load(kNestedForm));
        Form()->SetScript(&engine);
    }
    int Call(CCtrlBase* target, const QString& method, QVariantList args)
    {
        CTypeInfo* info = target->GetTypeInfo(method);
        if (!info)
            return -1;
        void* result = nullptr;
        return info->doFunction(target, &args, info->GetFormat(), result);
    }

    FakeScriptBridge bridge;
};

TEST_F(ContainerScript, CreateControlByXmlAddsToTheFirstPane)
{
    EXPECT_EQ(Call(Form(), QStringLiteral("CreateControlByXml"),
                   {QStringLiteral("<Test.Windowed.1 Name=\"dyn1\" Left=\"1\" Top=\"2\" Width=\"3\" Height=\"4\"/>")}),
              1);
    CCtrlBase* created = Control(QStringLiteral("dyn1"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetControlId(), 1000);
    EXPECT_EQ(Form()->GetControlPane(created), Form()->GetPane(QStringLiteral("self")));
    EXPECT_EQ(Form()->GetPane(QStringLiteral("self"))->m_arrCtrl.last(), created);

    // Text that does not parse, or a name already used, makes nothing and still succeeds.
    Journal().clear();
    EXPECT_EQ(Call(Form(), QStringLiteral("CreateControlByXml"), {QStringLiteral("<Test.Windowed.1 Name=")}), 1);
    EXPECT_EQ(Call(Form(), QStringLiteral("CreateControlByXml"), {QStringLiteral("<Test.Windowed.1 Name=\"a\"/>")}),
              1);
    EXPECT_EQ(JournalOf(QStringLiteral("Destroy")), QStringList{QStringLiteral("Destroy a")});
    EXPECT_EQ(Form()->GetPane(QStringLiteral("self"))->m_arrCtrl.size(), 6);
}

TEST_F(ContainerScript, DestoryControlFreesOwnChildrenThroughTheirLibrary)
{
    Journal().clear();
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {QStringLiteral("b")}), 1);
    EXPECT_EQ(Journal(), QStringList{QStringLiteral("Destroy b")});
    EXPECT_EQ(Control(QStringLiteral("b")), nullptr);

    // Unknown names, the form itself and controls of a nested container stay as they are.
    Journal().clear();
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {QStringLiteral("nothing")}), 1);
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {QStringLiteral("main")}), 1);
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {QStringLiteral("inner")}), 1);
    EXPECT_TRUE(Journal().isEmpty());
    EXPECT_TRUE(Control(QStringLiteral("inner")));

    // The panel destroys its own child.
    EXPECT_EQ(Call(Control(QStringLiteral("panel1")), QStringLiteral("DestoryControl"), {QStringLiteral("inner")}), 1);
    EXPECT_EQ(Journal(), QStringList{QStringLiteral("Destroy inner")});
}

TEST_F(ContainerScript, ADestroyedDataSourceIsLetGoByTheControlsBoundToIt)
{
    ASSERT_EQ(Call(Form(), QStringLiteral("CreateControlByXml"), {QStringLiteral("<Test.DataSource.1 Name=\"ds9\"/>")}),
              1);
    auto* inner = dynamic_cast<CCtrlBindableBase*>(Control(QStringLiteral("inner")));
    ASSERT_TRUE(inner);
    inner->setBindType(QStringLiteral("1"));
    inner->setDataSource(QStringLiteral("ds9"));
    inner->FindBindables();
    ASSERT_EQ(JournalOf(QStringLiteral("Subscribe")), QStringList{QStringLiteral("Subscribe ds9 inner on")});

    Journal().clear();
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {QStringLiteral("ds9")}), 1);
    EXPECT_EQ(Journal(), (QStringList{QStringLiteral("Subscribe ds9 inner off"), QStringLiteral("Destroy ds9")}));
    // The bound control has nothing left to unsubscribe from when it goes.
    DestroyForm();
    EXPECT_FALSE(Journal().contains(QStringLiteral("Subscribe after destroy ds9")));
}

TEST_F(ContainerScript, BadArgumentsFailTheCallWithAWarning)
{
    LogCapture log;
    EXPECT_EQ(Call(Form(), QStringLiteral("CreateControlByXml"), {}), 0);
    EXPECT_EQ(Call(Form(), QStringLiteral("DestoryControl"), {}), 0);
    QStringList warnings;
    for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("WARN"))) {
        if (record.source == QLatin1String("CtrlContainerBase"))
            warnings.append(record.text);
    }
    EXPECT_EQ(warnings, (QStringList{QStringLiteral("Argument Parsing Error"), QStringLiteral("Argument Parsing Error")}));
    EXPECT_TRUE(Control(QStringLiteral("a")));
}

} // namespace
