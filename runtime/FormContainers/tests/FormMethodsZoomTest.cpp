// Zooming and sizing a form: the rectangle arithmetic with the display scale, a new zoom
// applied to the window, its font and its controls, the size type, resizing the screen
// around a client area, and the zoom members of the form's script.
#include "FormMethodsSupport.h"

#include "Memory/MemoryImpl.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A screen frame in the main window's screen area, as the main shell makes it.
class MdiFrame : public QMdiSubWindow, public FakeFormFrame {};

// The display scale for one test.
class DisplayScale {
public:
    explicit DisplayScale(double scale) : m_previous(CMemoryImpl::m_fdpi) { CMemoryImpl::m_fdpi = scale; }
    ~DisplayScale() { CMemoryImpl::m_fdpi = m_previous; }

private:
    double m_previous;
};

class FormMethodsZoom : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        area.resize(1200, 900);
        frame = new MdiFrame;
        frame->view = view = new RecordingWindow;
        frame->setWidget(view);
        area.addSubWindow(frame);
        area.show();
        frame->setGeometry(10, 10, 700, 500);
        frame->show();
        ASSERT_TRUE(LoadRunning(kScriptedForm, view->hwnd()));
        frame->form = form;
        CRect origin;
        Form()->GetRect(origin);
        Form()->SetOriginRect(origin);
        Form()->InvokeOnLoadEvent();
        engine.calls.clear();
    }
    void TearDown() override
    {
        ScriptedFormTest::TearDown();
        delete frame;
    }

    QWidget* FormWindow() { return CCtrlBase::WidgetOf(form->GetFormHwnd()); }

    QMdiArea area;
    MdiFrame* frame = nullptr;
    RecordingWindow* view = nullptr;
};

TEST_F(FormMethodsZoom, RectanglesScaleByTheZoomAndOnlyAdjustedOnesByTheDisplayScale)
{
    DisplayScale scale(1.25);
    form->GetZoomRate() = CZoomRate(1.5, 0.8);
    CRealRect real(CRect(10, 100, 30, 200));
    form->AdjustZoom(real);
    EXPECT_DOUBLE_EQ(real.m_dLeft, 18.75);
    EXPECT_DOUBLE_EQ(real.m_dRight, 56.25);
    EXPECT_DOUBLE_EQ(real.m_dTop, 100.0);
    EXPECT_DOUBLE_EQ(real.m_dBottom, 200.0);
    form->NormalizeZoom(real);
    EXPECT_DOUBLE_EQ(real.m_dLeft, 12.5);
    EXPECT_DOUBLE_EQ(real.m_dTop, 125.0);

    CRect rect(10, 100, 31, 201);
    form->AdjustZoom(rect);
    EXPECT_EQ(rect, CRect(15, 80, 46, 160));
    form->NormalizeZoom(rect);
    EXPECT_EQ(rect, CRect(10, 100, 30, 200));
}

TEST_F(FormMethodsZoom, ANewZoomRescalesTheWindowTheFontAndEveryControl)
{
    DisplayScale scale(1.0);
    const double points = Form()->m_Font.GetFont().pointSizeF();
    CZoomRate zoom(1.5, 0.8);
    form->SetZoomRate(zoom);

    EXPECT_EQ(FormWindow()->geometry(), QRect(0, 0, 600, 240));
    EXPECT_EQ(Control(QStringLiteral("a"))->GetCtrlWindow()->geometry(), QRect(15, 8, 135, 72));
    EXPECT_EQ(Control(QStringLiteral("label1"))->m_rcReal.GetRect(), CRect(30, 160, 120, 176));
    EXPECT_NEAR(FormWindow()->font().pointSizeF(), points * 0.8, 0.05);
    EXPECT_EQ(form->IsZooming(), 0);
    EXPECT_TRUE(FormWindow()->updatesEnabled());

    QVariant x, y;
    EXPECT_EQ(Call(QStringLiteral("GetZoomX"), {}, &x), 1);
    EXPECT_EQ(Call(QStringLiteral("GetZoomY"), {}, &y), 1);
    EXPECT_DOUBLE_EQ(x.toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(y.toDouble(), 0.8);
    // The script hears the new size with the zoom.
    ASSERT_FALSE(engine.calls.isEmpty());
    EXPECT_EQ(engine.calls.last().function, QStringLiteral("OnSize"));
    EXPECT_EQ(engine.calls.last().args, (QVariantList{600, 240, 1.5, 0.8}));

    // Back to 1: the design places again.
    zoom = CZoomRate(1.0);
    form->SetZoomRate(zoom);
    EXPECT_EQ(FormWindow()->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(Control(QStringLiteral("a"))->GetCtrlWindow()->geometry(), QRect(10, 10, 90, 90));
}

TEST_F(FormMethodsZoom, SizeTypeRatioTakesWhatShowsAsTheNewDesign)
{
    CZoomRate zoom(2.0);
    form->SetZoomRate(zoom);
    // The control was moved on the zoomed screen.
    Control(QStringLiteral("a"))->ReposWindow(CRealRect(40, 40, 240, 240));
    engine.calls.clear();

    form->SetSizeType(1);
    form->SetSizeType(1);
    EXPECT_EQ(form->GetSizeType(), 1);
    form->SetSizeType(0);
    CRect design;
    Control(QStringLiteral("a"))->GetRect(design);
    EXPECT_EQ(design, CRect(20, 20, 120, 120));
    EXPECT_EQ(*Form()->GetOriginRect(), CRect(0, 0, 400, 300));
    // Only the changes are reported.
    ASSERT_EQ(engine.calls.size(), 2);
    EXPECT_EQ(engine.calls[0].function, QStringLiteral("OnChangedSizeType"));
    EXPECT_EQ(engine.calls[0].args, (QVariantList{0, 1}));
    EXPECT_EQ(engine.calls[1].args, (QVariantList{1, 0}));

    QVariant type;
    EXPECT_EQ(Call(QStringLiteral("GetSizeType"), {}, &type), 1);
    EXPECT_EQ(type.toInt(), 0);
}

TEST_F(FormMethodsZoom, SetResizeSizesTheScreenFrameAroundTheClientArea)
{
    DisplayScale scale(1.0);
    const struct {
        const char* name;
        int statusBar;
        int tabScreen;
        QSize frameSize;
        QRect formPlace;
    } cases[] = {
        {"status bar", 1, 0, {410, 361}, {0, 0, 400, 300}},
        {"no status bar", 0, 0, {410, 332}, {0, 0, 400, 300}},
        {"tab screen", 1, 1, {410, 389}, {0, 28, 400, 300}},
    };
    for (const auto& row : cases) {
        form->SetShowStatusBar(row.statusBar);
        form->SetIsTabScreen(row.tabScreen);
        const QPoint corner = frame->pos();
        EXPECT_EQ(form->SetResize(400, 300), 1) << row.name;
        EXPECT_EQ(frame->size(), row.frameSize) << row.name;
        EXPECT_EQ(frame->pos(), corner) << row.name;
        EXPECT_EQ(FormWindow()->geometry(), row.formPlace) << row.name;
        EXPECT_TRUE(FormWindow()->updatesEnabled()) << row.name;
    }

    // The script's call takes the size as the form's origin too.
    form->SetIsTabScreen(0);
    EXPECT_EQ(Call(QStringLiteral("SetResize"), {300, 200}), 1);
    EXPECT_EQ(Form()->GetOriginRect()->Size(), CSize(300, 200));
    EXPECT_EQ(frame->size(), QSize(310, 261));

    // A maximized screen keeps its size.
    frame->showMaximized();
    const QSize maximized = frame->size();
    EXPECT_EQ(form->SetResize(200, 100), 1);
    EXPECT_EQ(frame->size(), maximized);
}

TEST_F(FormMethodsZoom, SizeStatusAndZoomSwitchReachTheFrame)
{
    QVariant status;
    EXPECT_EQ(Call(QStringLiteral("GetSizeStatus"), {}, &status), 1);
    EXPECT_EQ(status.toInt(), 1);
    frame->showMaximized();
    EXPECT_EQ(Call(QStringLiteral("GetSizeStatus"), {}, &status), 1);
    EXPECT_EQ(status.toInt(), 2);
    frame->showMinimized();
    EXPECT_EQ(Call(QStringLiteral("GetSizeStatus"), {}, &status), 1);
    EXPECT_EQ(status.toInt(), 0);

    EXPECT_EQ(Call(QStringLiteral("DisableZoom"), {1}), 1);
    EXPECT_EQ(frame->disableZoom, 1);
    QVariant scale;
    DisplayScale display(1.25);
    EXPECT_EQ(Call(QStringLiteral("GetDPIRate"), {}, &scale), 1);
    EXPECT_DOUBLE_EQ(scale.toDouble(), 1.25);
}

// A form whose zoom was set before it loads (a reopened or hosted screen) shows its
// controls at that zoom once: the file's rectangles stay the design, and zooming again to
// the same rate changes nothing.
using FormLoadZoom = FormTest;

TEST_F(FormLoadZoom, AFormLoadedAtAZoomIsZoomedOnceAndKeepsTheFilesDesign)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Standard.Panel.1 Name="panel1" Left="10" Top="20" Width="100" Height="40"/>
  </self></controls>
</form>)")));
    CZoomRate zoom(1.5, 2.0);
    Form()->GetZoomRate() = zoom;
    Form()->OpenFromXML(host->hwnd(), parser.GetRoot(), 1);
    CCtrlBase* panel = Control(QStringLiteral("panel1"));
    ASSERT_TRUE(panel);

    const auto expectOnce = [&](const char* when) {
        CRect design;
        panel->GetRect(design);
        EXPECT_EQ(design, CRect(10, 20, 110, 60)) << when;
        CRect shown;
        panel->GetRectForHitTest(shown);
        EXPECT_EQ(shown, CRect(15, 40, 165, 120)) << when;
        CRect formDesign;
        Form()->GetRect(formDesign);
        EXPECT_EQ(formDesign, CRect(0, 0, 400, 300)) << when;
        EXPECT_EQ(CCtrlBase::WidgetOf(form->GetFormHwnd())->size(), QSize(600, 600)) << when;
    };
    expectOnce("after the load");
    form->SetZoomRate(zoom);
    expectOnce("zoomed again to the same rate");
}

} // namespace
