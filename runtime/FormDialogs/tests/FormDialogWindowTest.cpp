#include "FormDialogFixture.h"

#include "Memory/MemoryImpl.h"

#include <QAction>
#include <QApplication>
#include <QWheelEvent>

namespace {

void Wheel(IComDialog* dialog, int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = dialog->AsCDialog();
    const QPointF local(10, 10);
    QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
}

// The checked zoom item (an index), or -1; checked items are disabled, the others not.
int CheckedItem(QMenu* menu)
{
    int checked = -1;
    const QList<QAction*> items = menu->actions();
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_NE(items[i]->isChecked(), items[i]->isEnabled()) << i;
        if (items[i]->isChecked())
            checked = i;
    }
    return checked;
}

class ScopedConfig {
public:
    ScopedConfig(const QString& section, const QString& key, const QString& value) : m_section(section), m_key(key)
    {
        m_old = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), section, key);
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), section, key, value);
    }
    ~ScopedConfig() { CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), m_section, m_key, m_old); }

private:
    QString m_section;
    QString m_key;
    QString m_old;
};

} // namespace

class FormDialogWindowTest : public FormDialogTest {
protected:
    IComDialog* OpenWithView()
    {
        view = new TestView;
        return OpenModeless([this](IComDialog* d) { d->SetValuePtr(QStringLiteral("View"), view); });
    }
    TestView* view = nullptr;
};

TEST_F(FormDialogWindowTest, CtrlWheelZoomsTheFormAndTheViewByTwentiethSteps)
{
    IComDialog* dialog = OpenWithView();
    EXPECT_EQ(view->parentWidget(), dialog->AsCDialog());
    EXPECT_EQ(form.window->parentWidget(), view);
    QMenu* zoomMenu = AsFormDialog(dialog)->GetZoomMenu();
    const int notified = view->Count(WM_USER + 100);

    Wheel(dialog, 120, Qt::ControlModifier);
    Wheel(dialog, 120, Qt::ControlModifier);
    EXPECT_NEAR(form.zoom.m_dX, 1.1, 1e-9);
    EXPECT_NEAR(view->zoom.m_dY, 1.1, 1e-9);
    EXPECT_EQ(CheckedItem(zoomMenu), 3);
    EXPECT_EQ(zoomMenu->actions()[3]->data().toUInt(), 91110u);

    for (int i = 0; i < 3; ++i)
        Wheel(dialog, 120, Qt::ControlModifier);
    EXPECT_NEAR(form.zoom.m_dX, 1.25, 1e-9);
    EXPECT_EQ(CheckedItem(zoomMenu), -1);
    EXPECT_EQ(view->Count(WM_USER + 100) - notified, 5);

    // Down to the floor of 0.1 and no further.
    for (int i = 0; i < 40; ++i)
        Wheel(dialog, -120, Qt::ControlModifier);
    EXPECT_NEAR(form.zoom.m_dX, 0.1, 1e-6);

    // Shift sets the form back to 1.0 without the view or the menu.
    Wheel(dialog, 120, Qt::ShiftModifier);
    EXPECT_NEAR(form.zoom.m_dX, 1.0, 1e-9);
    EXPECT_NEAR(view->zoom.m_dX, 0.1, 1e-6);
    // A plain wheel does not zoom.
    Wheel(dialog, 120, Qt::NoModifier);
    EXPECT_NEAR(form.zoom.m_dX, 1.0, 1e-9);
}

TEST_F(FormDialogWindowTest, ZoomCommandsAndLevels)
{
    IComDialog* dialog = OpenWithView();
    QMenu* zoomMenu = AsFormDialog(dialog)->GetZoomMenu();
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 91120);
    EXPECT_NEAR(form.zoom.m_dX, 1.2, 1e-9);
    EXPECT_EQ(CheckedItem(zoomMenu), 4);

    // Back to the design size.
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 83);
    EXPECT_EQ(form.originResets, 1);
    EXPECT_NEAR(form.zoom.m_dX, 1.0, 1e-9);
    EXPECT_EQ(CheckedItem(zoomMenu), 2);

    dialog->IProcessZoom(5, 1);
    dialog->IProcessZoom(-1, 1);
    EXPECT_EQ(CheckedItem(zoomMenu), 2);
    dialog->IProcessZoom(0, 0);
    EXPECT_NEAR(view->zoom.m_dX, 0.8, 1e-9);

    // A menu item sends its command.
    zoomMenu->actions()[1]->trigger();
    ProcessEvents();
    EXPECT_NEAR(form.zoom.m_dX, 0.9, 1e-9);
}

TEST_F(FormDialogWindowTest, WithoutAViewThereIsNoZoom)
{
    IComDialog* dialog = OpenModeless();
    Wheel(dialog, 120, Qt::ControlModifier);
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 91120);
    EXPECT_NEAR(form.zoom.m_dX, 1.0, 1e-9);
    EXPECT_EQ(form.zoomSets, 0);
}

TEST_F(FormDialogWindowTest, GroupsVirtualScreensAndMbyNCommands)
{
    IComDialog* dialog = OpenModeless([](IComDialog* d) { d->SetValueLong(QStringLiteral("VScreen"), 2); });
    const HWND hwnd = dialog->GetHwnd();

    SendMessage(hwnd, WM_SYSCOMMAND, 93013);
    EXPECT_EQ(form.formGroup, 3);
    EXPECT_EQ(CheckedItem(AsFormDialog(dialog)->GetGroupMenu()), 3);
    SendMessage(hwnd, WM_SYSCOMMAND, 86, 5);
    EXPECT_EQ(form.formGroup, 5);
    EXPECT_EQ(dialog->GetGroupNo(), 5);

    SendMessage(hwnd, WM_SYSCOMMAND, 78, 1);
    EXPECT_FALSE(dialog->AsCDialog()->isVisible());
    EXPECT_EQ(form.virtualScreen, 1);
    SendMessage(hwnd, WM_SYSCOMMAND, 78, 2);
    EXPECT_TRUE(dialog->AsCDialog()->isVisible());

    SendMessage(hwnd, WM_SYSCOMMAND, 81, MAKELPARAM(1, 2));
    EXPECT_EQ(form.linkText, QStringLiteral("$MBYN$\t2,3"));
    EXPECT_EQ(form.linkScope, 1);
    EXPECT_EQ(form.linkSender, &form.control);
}

TEST_F(FormDialogWindowTest, ResizeTypesLockTheWindowSystemsBorders)
{
    struct Case {
        e_ResizeType type;
        DWORD style;
        bool fixedWidth;
        bool fixedHeight;
    };
    const DWORD resizable = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    const Case cases[] = {
        {RESIZE_BIDIRECTIONAL, resizable, false, false},
        {RESIZE_HORIZONTAL, resizable, false, true},
        {RESIZE_VERTICAL, resizable, true, false},
        {RESIZE_FIXED, resizable, true, true},
        {RESIZE_BIDIRECTIONAL, WS_POPUP | WS_CAPTION, true, true},
    };
    for (const Case& c : cases) {
        TestForm shown;
        shown.resizeType = c.type;
        IComDialog* dialog = OpenModeless([&](IComDialog* d) { SetStyle(d, c.style); }, nullptr, &shown);
        const QWidget* window = dialog->AsCDialog();
        EXPECT_EQ(window->minimumWidth() == window->maximumWidth(), c.fixedWidth) << c.type;
        EXPECT_EQ(window->minimumHeight() == window->maximumHeight(), c.fixedHeight) << c.type;
        DeleteFormDialog(dialog);
    }
}

TEST_F(FormDialogWindowTest, DocksToANeighbourWhenMagnetic)
{
    ScopedConfig magnetic(QStringLiteral("ScreenConfig"), QStringLiteral("Magnetic"), QStringLiteral("1"));
    QList<IComDialog*> siblings;
    TestForm otherForm;
    auto at = [&](int left, int top) {
        return [&siblings, left, top](IComDialog* d) {
            Box(d, 300, 200, left, top);
            d->SetValuePtr(QStringLiteral("SChild"), &siblings);
        };
    };
    IComDialog* other = OpenModeless(at(600, 400), nullptr, &otherForm);
    IComDialog* moving = OpenModeless(at(100, 100));
    siblings = {other, moving};
    ASSERT_EQ(Frame(other), CRect(600, 400, 900, 600));

    // Its bottom 5 above the other's top, its left 7 right of the other's left.
    moving->AsCDialog()->move(607, 400 - 200 - 5);
    ProcessEvents();
    EXPECT_EQ(Frame(moving), CRect(600, 201, 900, 401));

    // Far from everything: left alone.
    moving->AsCDialog()->move(300, 150);
    ProcessEvents();
    EXPECT_EQ(Frame(moving).TopLeft(), CPoint(300, 150));

    // Near the work area's edge: pulled onto it.
    moving->AsCDialog()->move(12, 150);
    ProcessEvents();
    EXPECT_EQ(Frame(moving).TopLeft(), CPoint(0, 150));
    DeleteFormDialog(moving);
    DeleteFormDialog(other);
}

TEST_F(FormDialogWindowTest, ACollectGroupMovesTogether)
{
    QList<IComDialog*> siblings;
    TestForm formB;
    TestForm formC;
    auto open = [&](TestForm* shown, int collect, int left) {
        IComDialog* dialog = OpenModeless([&](IComDialog* d) {
            Box(d, 200, 100, left, 100);
            d->SetValuePtr(QStringLiteral("SChild"), &siblings);
        }, nullptr, shown);
        dialog->SetCollectNo(collect);
        return dialog;
    };
    IComDialog* a = open(&form, 3, 100);
    IComDialog* b = open(&formB, 3, 400);
    IComDialog* c = open(&formC, 0, 700);
    siblings = {a, b, c};
    b->AsCDialog()->showMinimized();
    ProcessEvents();

    a->AsCDialog()->move(140, 130);
    ProcessEvents();
    EXPECT_EQ(Frame(a).TopLeft(), CPoint(140, 130));
    EXPECT_EQ(b->AsCDialog()->pos(), QPoint(440, 130));
    EXPECT_EQ(c->AsCDialog()->pos(), QPoint(700, 100));

    // Collect number 0 moves nobody.
    c->AsCDialog()->move(720, 100);
    ProcessEvents();
    EXPECT_EQ(a->AsCDialog()->pos(), QPoint(140, 130));
    EXPECT_EQ(b->AsCDialog()->pos(), QPoint(440, 130));
    for (IComDialog* dialog : {a, b, c})
        DeleteFormDialog(dialog);
}

TEST_F(FormDialogWindowTest, AttachToMainIsOfferedToModelessDialogsWithAView)
{
    IComDialog* dialog = OpenModeless();
    QMenu* systemMenu = AsFormDialog(dialog)->GetSystemMenu();
    EXPECT_TRUE(systemMenu->actions().isEmpty());
    auto* later = new TestView;
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("View"), later), 0);
    ASSERT_EQ(systemMenu->actions().size(), 2);
    EXPECT_EQ(systemMenu->actions()[0]->text(), QStringLiteral("Attach To main"));
    EXPECT_EQ(systemMenu->actions()[0]->data().toUInt(), 21403u);
    EXPECT_TRUE(systemMenu->actions()[1]->isSeparator());
    delete later;
}

TEST_F(FormDialogWindowTest, ExtendedStyleKeepsTheDialogOnTop)
{
    IComDialog* dialog = OpenModeless([](IComDialog* d) {
        DWORD exStyle = WS_EX_TOPMOST;
        d->SetValuePtr(QStringLiteral("EXSTYLE"), &exStyle);
    });
    EXPECT_TRUE(dialog->AsCDialog()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The caption's topmost command follows the themed frame's flag.
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 90);
    EXPECT_FALSE(dialog->AsCDialog()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog->AsCDialog()->isVisible());
}

TEST_F(FormDialogWindowTest, MaximisingFollowsTheCaptionDoubleClickSetting)
{
    for (const char* setting : {"0", "1"}) {
        ScopedConfig toMax(QStringLiteral("BasicConfig"), QStringLiteral("TitleDblClickToMAX"),
                           QString::fromLatin1(setting));
        TestForm shown;
        IComDialog* dialog = OpenModeless({}, nullptr, &shown);
        dialog->AsCDialog()->showMaximized();
        ProcessEvents();
        EXPECT_EQ(dialog->AsCDialog()->isMaximized(), QByteArray(setting) == "1") << setting;
        DeleteFormDialog(dialog);
    }
}
