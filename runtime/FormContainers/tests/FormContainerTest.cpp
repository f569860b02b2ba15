// The form container as other libraries see it: the exports, its window, its plain
// values, the lookups that reach its host and parent forms, and its end.
#include "FormTestSupport.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeFrames.h"
#include "LogCapture.h"

#include "Memory/MemoryImpl.h"
#include "platform/Modules.h"

#include <QMainWindow>
#include <QPair>

#include <cstdlib>

// Frames as the main program names them; the form tells them apart by class name.
class CChildFrame : public QMainWindow, public FakeFormFrame {};
class CFloatFrame : public QMainWindow {};

namespace {

const QString kPlainForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Test.Windowed.1 Name="edit1" Left="10" Top="10" Width="100" Height="20"/>
    <Test.DataSource.1 Name="ds1"/>
    <Test.Panel.1 Name="panel1" Left="200" Top="100" Width="150" Height="150">
      <controls><self><Test.DataSource.1 Name="ds2"/></self></controls>
    </Test.Panel.1>
  </self></controls>
</form>)");

// A view that is also the frame hosting the form, as a form dialog is.
class FrameHost : public HostWindow, public FakeFormFrame {
public:
    FrameHost() { FakeFormFrame::hwnd = HostWindow::hwnd(); }
    using HostWindow::hwnd;
};

using FormContainer = FormTest;

TEST_F(FormContainer, ExportsMakeAndFreeFormsByName)
{
    HMODULE module = LoadLibrary(QStringLiteral("FormContainers.dll"));
    ASSERT_TRUE(module);
    auto create = reinterpret_cast<PFN_CreateForm>(GetProcAddress(module, "CreateMainForm"));
    auto destroy = reinterpret_cast<PFN_DestroyForm>(GetProcAddress(module, "DestroyMainForm"));
    ASSERT_TRUE(create && destroy);
    IFormCtrl* made = create();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetFormHwnd(), HWND(0));
    EXPECT_EQ(made->FindControl(QString())->GetClassNameW(), QStringLiteral("Standard.FormContainer.1"));
    destroy(made); // never given a window
    destroy(nullptr);

    // A form some other library made is not this library's to free.
    LogCapture log;
    FakeFormCtrl foreign;
    destroy(&foreign);
    EXPECT_EQ(log.RecordsAt(QStringLiteral("ERROR")).size(), 1);
    FreeLibrary(module);
}

TEST_F(FormContainer, FormWindowIsAChildThatWaitsForTheLoadEventInRunMode)
{
    const struct {
        int engine; // -1 none, 0 design, 1 run
        bool hidden;
    } rows[] = {{-1, false}, {0, false}, {1, true}};
    for (const auto& row : rows) {
        engine.enabled = row.engine;
        if (row.engine >= 0)
            Form()->SetScript(&engine);
        ASSERT_TRUE(Load(kPlainForm));
        QWidget* window = CCtrlBase::WidgetOf(form->GetFormHwnd());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->parentWidget(), host.get());
        EXPECT_EQ(window->isHidden(), row.hidden) << row.engine;
        EXPECT_EQ(window->geometry(), QRect(0, 0, 400, 300));
        EXPECT_EQ(GetClassName(form->GetFormHwnd()), QStringLiteral("Standard.FormContainer.1"));
        TearDown();
        SetUp();
    }
}

TEST_F(FormContainer, CreateWithoutAParentWindowFails)
{
    LogCapture log;
    EXPECT_EQ(Form()->Create(HWND(0), nullptr, 12345), 0);
    EXPECT_EQ(form->GetFormHwnd(), HWND(0));
    EXPECT_EQ(log.Texts(QStringLiteral("StdFormContainer")),
              QStringList{QStringLiteral("Cannot Create Standard.FormContainer.1")});
    // The form stays usable.
    EXPECT_EQ(form->FindControl(QString()), static_cast<CCtrlBase*>(Form()));
}

TEST_F(FormContainer, FormWindowIdsCountFrom12000InEveryProcess)
{
    // A fresh process, so that no other form has taken an id yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool first = CStdFormContainer::NextFormId() == 12000;
            const bool second = CStdFormContainer::NextFormId() == 12001;
            std::_Exit(first && second ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    const int id = CStdFormContainer::NextFormId();
    ASSERT_TRUE(Form()->Create(host->hwnd(), nullptr, id));
    EXPECT_EQ(Form()->GetControlId(), short(id));
}

TEST_F(FormContainer, PlainValuesStartAsAFreshFormHasThem)
{
    EXPECT_EQ(form->IsLoading(), 1);
    EXPECT_EQ(form->GetScriptLanguage(), QStringLiteral("Python"));
    EXPECT_EQ(form->GetVirtualScreen(), -1);
    EXPECT_EQ(form->GetLastPos(), CPoint(-1, -1));
    EXPECT_EQ(form->GetFormGroup(), 0);
    EXPECT_EQ(form->GetShowStatusBar(), 1);
    EXPECT_EQ(form->GetResizeType(), RESIZE_NOT_SPECIFIED);
    EXPECT_EQ(form->GetSizeType(), 0);
    EXPECT_EQ(form->GetBoldUse(), 0);
    EXPECT_EQ(form->GetIsTabScreen(), 0);
    EXPECT_EQ(form->GetApplication(), nullptr);
    EXPECT_EQ(form->GetParentForm(), nullptr);
    EXPECT_TRUE(Form()->m_arrKeepValue.contains(QStringLiteral("UserKeepValue")));
    EXPECT_EQ(Form()->GetControlType() & CTL_TYPE_CONTAINER, CTL_TYPE_CONTAINER);

    // Designer functions answer nothing at run time.
    EXPECT_EQ(form->PasteControls(CXmlNode()), 0);
    EXPECT_EQ(form->IsPasting(), 0);
    EXPECT_EQ(form->IsCut(), 0);
    EXPECT_EQ(form->GetControlGrapperWnd(), nullptr);

    // An empty TR code reads, and stays, "0000".
    EXPECT_EQ(form->GetTrCode(), QStringLiteral("0000"));
    form->SetTrCode(QString());
    EXPECT_EQ(form->GetTrCode(), QStringLiteral("0000"));
    form->SetTrCode(QStringLiteral("1101"));
    EXPECT_EQ(form->GetTrCode(), QStringLiteral("1101"));

    form->SetArgument(QStringLiteral("arg"));
    EXPECT_EQ(form->GetFormArg(), QStringLiteral("arg"));
    const CRect place(5, 6, 105, 206);
    form->SetFormRect(place);
    EXPECT_EQ(form->GetFormRect(), place);
    form->SetFormDesignRect(place);
    EXPECT_EQ(form->GetDesignFormRect(), place);
}

TEST_F(FormContainer, ZoomArithmeticFollowsTheTwoFactors)
{
    const double dpi = CMemoryImpl::m_fdpi;
    CMemoryImpl::m_fdpi = 1.25;
    form->GetZoomRate() = CZoomRate(1.5, 0.8);
    const struct {
        char axis;
        int expected;
    } rows[] = {{'x', 151}, {'y', 80}, {'m', 151}, {'s', 80}, {'?', 80}};
    for (const auto& row : rows) {
        int value = 101;
        form->AdjustZoom(value, row.axis);
        EXPECT_EQ(value, row.expected) << row.axis;
    }
    int length = 80;
    form->NormalizeZoom(length);
    EXPECT_EQ(length, 100);
    CSize size(100, 100);
    form->AdjustZoom(size);
    EXPECT_EQ(size, CSize(187, 100));
    form->NormalizeZoom(size);
    EXPECT_EQ(size, CSize(124, 125));
    EXPECT_DOUBLE_EQ(form->GetFontZoom(), 80.0);

    // Within 0.001 of 1 nothing moves, the display scale included.
    form->GetZoomRate() = CZoomRate(1.0005, 0.9995);
    CRealRect real(CRect(10, 20, 30, 40));
    form->AdjustZoom(real);
    EXPECT_EQ(real.GetRect(), CRect(10, 20, 30, 40));
    CRect rect(10, 20, 30, 40);
    form->NormalizeZoom(rect);
    EXPECT_EQ(rect, CRect(10, 20, 30, 40));
    CMemoryImpl::m_fdpi = dpi;
}

TEST_F(FormContainer, FindControlAsksTheHostingFrameLast)
{
    // Before the form has a window its control part is there.
    EXPECT_EQ(form->FindControl(QString()), static_cast<CCtrlBase*>(Form()));

    FrameHost frame;
    FakeFormCtrl hostForm;
    frame.form = &hostForm;
    ASSERT_TRUE(Load(kPlainForm, frame.hwnd()));
    frame.controls.insert(QStringLiteral("frameOnly"), Control(QStringLiteral("ds1")));

    EXPECT_EQ(form->FindControl(QStringLiteral("main")), static_cast<CCtrlBase*>(Form()));
    EXPECT_EQ(form->FindControl(QStringLiteral("edit1")), Control(QStringLiteral("edit1")));
    EXPECT_EQ(form->FindControl(QStringLiteral("ds2")), Control(QStringLiteral("ds2")));
    EXPECT_EQ(form->FindControl(QStringLiteral("frameOnly")), Control(QStringLiteral("ds1")));
    EXPECT_EQ(form->FindControl(QStringLiteral("nothing")), nullptr);
    DestroyForm();
}

// Which window answers for the form's host, by the frames above the form window.
TEST_F(FormContainer, TopMostParentIsTheFrameThatHostsTheForm)
{
    FakeFormCtrl hostForm;
    auto* const sentinel = reinterpret_cast<IFormFrame*>(0x1);
    struct Answer {
        IFormCtrl* form;
        IFormFrame* frame;
    };
    // A form of its own in the parent window; its answer and the frame it reports.
    const auto ask = [&](HWND parent) {
        IFormCtrl* probe = CreateMainForm();
        EXPECT_TRUE(dynamic_cast<CStdFormContainer*>(probe)->Create(parent, nullptr, CStdFormContainer::NextFormId()));
        Answer answer{nullptr, sentinel};
        answer.form = probe->GetTopMostParent(&answer.frame);
        DestroyMainForm(probe);
        return answer;
    };

    // Neither frame nor host above: the top window answers, and it is no host.
    Answer answer = ask(host->hwnd());
    EXPECT_EQ(answer.form, nullptr);
    EXPECT_EQ(answer.frame, nullptr);

    // A view that hosts the form itself, as a form dialog does.
    FrameHost view;
    view.form = &hostForm;
    answer = ask(view.hwnd());
    EXPECT_EQ(answer.form, &hostForm);
    EXPECT_EQ(answer.frame, static_cast<IFormFrame*>(&view));

    // Above a screen frame's view the screen frame is looked for.
    CChildFrame screen;
    screen.form = &hostForm;
    auto* screenView = new HostWindow;
    screen.setCentralWidget(screenView);
    answer = ask(screenView->hwnd());
    EXPECT_EQ(answer.form, &hostForm);
    EXPECT_EQ(answer.frame, static_cast<IFormFrame*>(&screen));

    // Another frame window answers itself, even with a host between.
    CFloatFrame floating;
    auto* floatingView = new FrameHost;
    floatingView->form = &hostForm;
    floating.setCentralWidget(floatingView);
    answer = ask(floatingView->hwnd());
    EXPECT_EQ(answer.form, nullptr);
    EXPECT_EQ(answer.frame, nullptr);

    // Without a window there is nothing to ask, and the out value stays.
    IFormFrame* untouched = sentinel;
    EXPECT_EQ(form->GetTopMostParent(&untouched), nullptr);
    EXPECT_EQ(untouched, sentinel);
}

TEST_F(FormContainer, TopParentFollowsParentFormsOnceAndKeepsTheAnswer)
{
    IFormCtrl* outer = CreateMainForm();
    IFormCtrl* middle = CreateMainForm();
    auto* middleForm = dynamic_cast<CStdFormContainer*>(middle);
    ASSERT_TRUE(middleForm->Create(host->hwnd(), outer, CStdFormContainer::NextFormId()));
    ASSERT_TRUE(Form()->Create(host->hwnd(), middle, CStdFormContainer::NextFormId()));
    EXPECT_EQ(form->GetParentForm(), middle);
    EXPECT_EQ(form->GetTopParent(), outer);
    EXPECT_EQ(outer->GetTopParent(), outer);

    // The answer is cached: a later parent does not change it.
    IFormCtrl* later = CreateMainForm();
    auto* outerForm = dynamic_cast<CStdFormContainer*>(outer);
    ASSERT_TRUE(outerForm->Create(host->hwnd(), later, CStdFormContainer::NextFormId()));
    EXPECT_EQ(outer->GetParentForm(), later);
    EXPECT_EQ(outer->GetTopParent(), outer);
    DestroyMainForm(middle);
    DestroyMainForm(outer);
    DestroyMainForm(later);
}

TEST_F(FormContainer, DataSourcesOfTheWholeFormAreListedOnce)
{
    ASSERT_TRUE(Load(kPlainForm));
    QList<IDataSource*> sources{nullptr, nullptr, nullptr};
    form->GetDataSource(&sources);
    EXPECT_EQ(sources, (QList<IDataSource*>{Control(QStringLiteral("ds1"))->AsDataSource(),
                                            Control(QStringLiteral("ds2"))->AsDataSource()}));
    form->GetDataSource(nullptr);
}

TEST_F(FormContainer, MByNFormsCountOnlyInRunMode)
{
    const QString withGrid = QStringLiteral(
        "<form Name=\"f\"><controls><self><Test.Panel.1 Name=\"p\"><controls><self>"
        "<MbyNForm Name=\"grid\"/></self></controls></Test.Panel.1></self></controls></form>");
    ASSERT_TRUE(Load(withGrid));
    EXPECT_EQ(form->IsExistMbyN(), 0);
    TearDown();
    SetUp();
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(withGrid));
    EXPECT_EQ(form->IsExistMbyN(), 1);
}

TEST_F(FormContainer, TheEngineGoesBackToTheApplication)
{
    struct RecordingApplication : FakeApplication {
        int DestroyScriptEngine(IScript* script, const QString& language) override
        {
            given.append({script, language});
            return 1;
        }
        QList<QPair<IScript*, QString>> given;
    } application;
    form->SetApplication(&application);
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(kPlainForm));
    DestroyForm();
    ASSERT_EQ(application.given.size(), 1);
    EXPECT_EQ(application.given.first().first, static_cast<IScript*>(&engine));
    EXPECT_EQ(application.given.first().second, QStringLiteral("Python"));
}

TEST_F(FormContainer, ControlsSurviveTheirWindowsWhenTheHostGoesFirst)
{
    ASSERT_TRUE(Load(kPlainForm));
    CCtrlBase* edit = Control(QStringLiteral("edit1"));
    const HWND formWindow = form->GetFormHwnd();
    host.reset(); // deletes the form window with it
    EXPECT_EQ(form->GetFormHwnd(), HWND(0));
    EXPECT_FALSE(IsWindow(formWindow));
    EXPECT_TRUE(edit->GetCtrlWindow());
    Journal().clear();
    DestroyForm();
    EXPECT_TRUE(Journal().contains(QStringLiteral("Destroy edit1")));
}

TEST_F(FormContainer, ASecondCreateMovesTheControlsToTheNewWindow)
{
    ASSERT_TRUE(Load(kPlainForm));
    const HWND first = form->GetFormHwnd();
    HostWindow other;
    ASSERT_TRUE(Form()->Create(other.hwnd(), nullptr, CStdFormContainer::NextFormId()));
    const HWND second = form->GetFormHwnd();
    EXPECT_NE(second, first);
    EXPECT_FALSE(IsWindow(first));
    CCtrlBase* edit = Control(QStringLiteral("edit1"));
    EXPECT_EQ(edit->GetParentWindow(), second);
    EXPECT_EQ(edit->GetCtrlWindow()->parentWidget(), CCtrlBase::WidgetOf(second));
    EXPECT_EQ(Form()->GetPane(QStringLiteral("self"))->m_hWnd, second);
    EXPECT_EQ(Form()->GetPaneCount(), 1);
    DestroyForm();
}

TEST_F(FormContainer, FormsShareTheSkinPainterOfTheConfiguredLibrary)
{
    EXPECT_TRUE(form->GetSkinPainter());
    EXPECT_EQ(form->GetSkinPainter(), CCtrlBase::m_pSkinPainter);
}

// In a fresh process whose configuration names no painter library, every new form tries
// again and says so; forms still work without a painter.
TEST(FormSkinPainter, AMissingLibraryIsReportedByEveryForm)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool reported = false;
            {
                // Gone before the process ends, with its temporary folder: _Exit runs no
                // destructors.
                LogCapture log;
                CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("SkinPainterDLL"),
                                      QStringLiteral("NoSuchPainter.dll"));
                const bool none = !CCtrlBase::m_pSkinPainter;
                DestroyMainForm(CreateMainForm());
                DestroyMainForm(CreateMainForm());
                int critical = 0;
                for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("CRIT"))) {
                    if (record.source == QLatin1String("StdFormContainer")
                        && record.text == QLatin1String("Critical Error : Can't find skinpainter dll"))
                        ++critical;
                }
                reported = none && critical == 2 && !CCtrlBase::m_pSkinPainter;
            }
            std::_Exit(reported ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
