// Screens of the sample in the running terminal, end to end: the real main frame logged in
// against the trading-server double. A code typed in a screen is there again when the
// screen is closed and opened anew (the screen's kept values in the user's folder); the
// screens made of screens (the sub-form 0901, the M-by-N grid 0902 and the composite
// 0301) open their inner screens, show them, and the quote screen inside them shows the
// double's answer.
#include "SampleScreens.h"

#include "FormControls/CompositeForm.h"
#include "FormControls/MbyNForm.h"
#include "FormControls/StdSubForm.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QFileInfo>
#include <QTabBar>

namespace {

// The control of the screen's form that is of type T; null when there is none.
template <typename T>
T* ControlOf(CShellChildFrame* screen, const QString& name)
{
    IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
    return form ? dynamic_cast<T*>(form->FindControl(name)) : nullptr;
}

// The form is the quote screen 0101, shown, and its status line tells of the double's answer.
void ExpectAnsweredQuote(IFormCtrl* form, const char* where)
{
    ASSERT_TRUE(form) << where;
    CCtrlBase* self = form->FindControl(QString());
    ASSERT_TRUE(self && self->GetCtrlWindow()) << where;
    EXPECT_TRUE(self->GetCtrlWindow()->isVisible()) << where;
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(status) << where << ": not the quote screen";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("received Samsung"); }))
        << where << " shows " << TextOf(status).toStdString();
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("name1"))), QStringLiteral("Samsung")) << where;
}

TEST(ScreenLinks, CodeTypedInAScreenIsThereAgainWhenItReopens)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;

    CShellChildFrame* orders = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0201"),
                                                     QStringLiteral("Order Entry"));
    ASSERT_TRUE(orders);
    IFormCtrl* form = orders->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    ASSERT_EQ(TextOf(code), QStringLiteral("005930"));
    if (FocusedOrderField(form) != u"code")
        form->GoFirstTab();
    ASSERT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == u"code"; })) << FocusedOrderField(form).toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000660"));
    PressKey(Qt::Key_Return);
    ASSERT_EQ(TextOf(code), QStringLiteral("000660"));
    // The quantity has no link key: only the kept values can bring it back.
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == u"qty"; })) << FocusedOrderField(form).toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
    ASSERT_EQ(TextOf(form->FindControl(QStringLiteral("qty"))), QStringLiteral("25"));

    // Closing writes the screen's kept values into the user's folder.
    const QString kept = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/KeepValue/0201.xml");
    const QPointer<CShellChildFrame> closing(orders);
    orders->close();
    // (qWaitFor also deletes what waits for deletion.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 10000)) << "the screen did not close";
    EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();

    // Opened again, the screen shows the code typed before.
    CShellChildFrame* again = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0201"),
                                                    QStringLiteral("Order Entry"));
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->GetActiveForm());
    EXPECT_EQ(TextOf(again->GetActiveForm()->FindControl(QStringLiteral("code"))), QStringLiteral("000660"));
    EXPECT_EQ(TextOf(again->GetActiveForm()->FindControl(QStringLiteral("qty"))), QStringLiteral("25"));
    EXPECT_EQ(Screens(frame).size(), 1);
}

TEST_F(SampleScreens, TheSubFormShowsTwoTabsAndTheQuoteScreenFirst)
{
    CShellChildFrame* screen =
        Open(QStringLiteral("Screens"), QStringLiteral("0901"), QStringLiteral("Quote and Order Tabs"));
    ASSERT_TRUE(screen);
    auto* subForm = ControlOf<CStdSubForm>(screen, QStringLiteral("subform1"));
    ASSERT_TRUE(subForm);
    ASSERT_TRUE(subForm->TabBar());
    EXPECT_TRUE(subForm->TabBar()->isVisible());
    EXPECT_EQ(subForm->TabBar()->count(), 2);
    EXPECT_EQ(subForm->TabBar()->currentIndex(), 0);
    ExpectAnsweredQuote(subForm->GetSubForm(), "the sub-form's first tab");
}

TEST_F(SampleScreens, TheGridShowsFourQuoteScreens)
{
    CShellChildFrame* screen =
        Open(QStringLiteral("Screens"), QStringLiteral("0902"), QStringLiteral("Quote Grid 2 x 2"));
    ASSERT_TRUE(screen);
    auto* grid = ControlOf<CMbyNForm>(screen, QStringLiteral("mbyn1"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->CellManager());
    const CCellList& cells = grid->CellManager()->m_list;
    ASSERT_EQ(cells.CellCount(), 4);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const std::string where = "cell " + std::to_string(row) + "," + std::to_string(col);
            ExpectAnsweredQuote(cells.FormAt(row, col), where.c_str());
        }
    }
}

TEST_F(SampleScreens, TheCompositeShowsBothAreasWithTheirScreens)
{
    CShellChildFrame* screen =
        Open(QStringLiteral("Composite"), QStringLiteral("0301"), QStringLiteral("Quote and Order"));
    ASSERT_TRUE(screen);
    auto* composite = ControlOf<CCompositeForm>(screen, QStringLiteral("comp1"));
    ASSERT_TRUE(composite);
    // Each area's shell form holds its screen in its sub-form.
    const auto screenOfArea = [&](const QString& area) -> IFormCtrl* {
        CGroupInfo* group = composite->FindGroupByName(area);
        IFormCtrl* shell = group ? group->m_pForm : nullptr;
        auto* inner = shell ? dynamic_cast<CStdSubForm*>(shell->FindControl(QStringLiteral("subform1"))) : nullptr;
        return inner ? inner->GetSubForm() : nullptr;
    };
    ExpectAnsweredQuote(screenOfArea(QStringLiteral("ROOTH1")), "the left area");
    IFormCtrl* orders = screenOfArea(QStringLiteral("ROOTH2"));
    ASSERT_TRUE(orders) << "the right area has no screen";
    ASSERT_TRUE(orders->FindControl(QStringLiteral("qty"))) << "the right area is not the order entry screen";
    EXPECT_TRUE(orders->FindControl(QString())->GetCtrlWindow()->isVisible());
    EXPECT_EQ(TextOf(orders->FindControl(QStringLiteral("code"))), QStringLiteral("005930"));
}

} // namespace
