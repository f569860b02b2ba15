// Messages between open screens through the application object: broadcasts, link
// information by scope, user messages to a form group, and the texts of edit controls of
// a form named by its window handle.
#include "ApplicationFixture.h"

#include "AppImpl.h"
#include "FakeFormCtrl.h"
#include "FormControls/StdEditCtrl.h"
#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace {

// A window with a handle that notes the messages it gets.
class MessageNotingWindow : public QWidget, public IWindowProc {
public:
    MessageNotingWindow() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override
    {
        received.append({message, wParam});
        return answer;
    }
    QList<QPair<UINT, WPARAM>> received;
    LRESULT answer = 0;

private:
    CWindowHandle m_handle;
};

// An open form that notes the link information and broadcasts it gets.
class NotingForm : public FakeFormCtrl {
public:
    NotingForm(const QString& name, int group, int screen) : name(name)
    {
        formGroup = group;
        virtualScreen = screen;
        self = &control;
        control.SetName(name);
        formHwnd = window.hwnd();
    }
    void ApplyLinkInfo(CCtrlBase*, int scope, QString& text) override
    {
        notes.append(QStringLiteral("%1 link %2 %3").arg(name).arg(scope).arg(text.trimmed()));
    }
    void OnBroadMessage(CCtrlBase*, const QString& type, const QString&, const QString&, int) override
    {
        notes.append(name + QStringLiteral(" broad ") + type);
    }
    static inline QStringList notes;
    QString name;
    CCtrlBase control;
    MessageNotingWindow window;
};

class OpenFormMessages : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        app = CreateApplication(u"config.xml");
        impl = static_cast<CAppImpl*>(app);
        impl->SetMainWndForTests(&main);
        NotingForm::notes.clear();
    }
    void TearDown() override
    {
        app->GetForms()->clear();
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }
    NotingForm* Open(const QString& name, int group, int screen)
    {
        forms.push_back(std::make_unique<NotingForm>(name, group, screen));
        app->GetForms()->append(forms.back().get());
        return forms.back().get();
    }
    int MainGot(UINT message) const
    {
        int count = 0;
        for (const auto& entry : main.received)
            count += entry.first == message ? 1 : 0;
        return count;
    }

    IApplication* app = nullptr;
    CAppImpl* impl = nullptr;
    MessageNotingWindow main;
    std::vector<std::unique_ptr<NotingForm>> forms;
};

TEST_F(OpenFormMessages, LinkInformationReachesTheFormsOfItsScope)
{
    NotingForm* sender = Open(QStringLiteral("sender"), 5, 1);
    Open(QStringLiteral("same"), 5, 1);
    Open(QStringLiteral("otherScreen"), 5, 2);
    Open(QStringLiteral("otherGroup"), 6, 1);
    Open(QStringLiteral("noGroup"), 0, 1);
    CCtrlBase edit;
    edit.SetParentControl(&sender->control);
    // The sender's form is the one its control part belongs to.
    sender->control.m_pFormCtrl = sender;
    edit.m_pFormCtrl = sender;

    const struct {
        int scope;
        const char* group;
        const char* text;
        const char* linkScope;
        QStringList reached;
        int toMain;
    } cases[] = {
        {3, "5", "code\t1\n", "", {"same link 3 code\t1", "otherScreen link 3 code\t1"}, 1},
        // Group 0 reaches no form; the main frame still hears of it.
        {3, "0", "code\t1\n", "", {}, 1},
        // Every top-level form but the sender's own.
        {4, "0", "code\t1\n", "",
         {"same link 4 code\t1", "otherScreen link 4 code\t1", "otherGroup link 4 code\t1", "noGroup link 4 code\t1"}, 1},
        // "Cur" keeps a series key to the sender's virtual screen, and only a series key.
        {3, "5", "LDC_SERIES1\tx\n", "Cur", {"same link 3 LDC_SERIES1\tx"}, 1},
        {3, "5", "code\t1\n", "Cur", {"same link 3 code\t1", "otherScreen link 3 code\t1"}, 1},
        {3, "5", "LDC_SERIES1\tx\n", "All", {"same link 3 LDC_SERIES1\tx", "otherScreen link 3 LDC_SERIES1\tx"}, 1},
        // The form's own scopes are not served here, and nothing without text.
        {1, "5", "code\t1\n", "", {}, 0},
        {2, "5", "code\t1\n", "", {}, 0},
        {3, "5", "", "", {}, 0},
    };
    for (const auto& row : cases) {
        NotingForm::notes.clear();
        main.received.clear();
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig::LinkScope"),
                               QString::fromLatin1(row.linkScope));
        app->BroadLinkInfo(&edit, row.scope, QString::fromLatin1(row.group), QString::fromLatin1(row.text));
        EXPECT_EQ(NotingForm::notes, row.reached) << row.scope << " " << row.text << " " << row.linkScope;
        EXPECT_EQ(MainGot(1131), row.toMain) << row.scope << " " << row.text;
    }

    // Scope 5: the form the main window names, when it is an open form.
    NotingForm::notes.clear();
    main.answer = LRESULT(static_cast<IFormCtrl*>(forms[3].get()));
    app->BroadLinkInfo(&edit, 5, QStringLiteral("0"), QStringLiteral("code\t2\n"));
    EXPECT_EQ(NotingForm::notes, QStringList{QStringLiteral("otherGroup link 5 code\t2")});
    NotingForm stranger(QStringLiteral("stranger"), 0, 1);
    main.answer = LRESULT(static_cast<IFormCtrl*>(&stranger));
    NotingForm::notes.clear();
    app->BroadLinkInfo(&edit, 5, QStringLiteral("0"), QStringLiteral("code\t2\n"));
    EXPECT_TRUE(NotingForm::notes.isEmpty());
    main.answer = 0;
}

TEST_F(OpenFormMessages, BroadcastsAndGroupMessagesSkipTheSenderAndOtherScreens)
{
    NotingForm* a = Open(QStringLiteral("a"), 5, 1);
    NotingForm* b = Open(QStringLiteral("b"), 5, 2);
    NotingForm* inner = Open(QStringLiteral("inner"), 5, 1);
    inner->topMostParent = a;

    app->BroadMessage(&a->control, QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("E"), 1);
    EXPECT_EQ(NotingForm::notes, QStringList{QStringLiteral("b broad T")});

    b->window.answer = 42;
    EXPECT_EQ(app->SendToFormGroup(5, 2, 7, 8), 42);
    ASSERT_EQ(b->window.received.size(), 1);
    EXPECT_EQ(b->window.received[0].first, 1030u);
    EXPECT_EQ(b->window.received[0].second, WPARAM(7));
    EXPECT_TRUE(a->window.received.isEmpty());
    EXPECT_EQ(app->SendToFormGroup(9, 1, 0, 0), 0);
}

TEST_F(OpenFormMessages, EditTextsAreReachedOnlyThroughTheWindowOfAnOpenForm)
{
    NotingForm* form = Open(QStringLiteral("f"), 0, 1);
    CStdEditCtrl edit;
    form->controls.insert(QStringLiteral("code"), &edit);
    CCtrlBase label;
    form->controls.insert(QStringLiteral("label"), &label);
    const QString handle = QString::number(quintptr(form->GetFormHwnd()));

    EXPECT_EQ(impl->HandleFromText(handle), long(quintptr(form->GetFormHwnd())));
    EXPECT_TRUE(impl->SetControlText(handle, QStringLiteral("code"), QStringLiteral("005930")));
    EXPECT_EQ(impl->GetControlText(handle, QStringLiteral("code")), QStringLiteral("005930"));

    // The form's object address, a window of no open form, no edit control, no control.
    const QString pointerText = QString::number(quintptr(static_cast<IFormCtrl*>(form)));
    const QString strangerText = QString::number(quintptr(main.hwnd()));
    for (const QString& text : {pointerText, strangerText, QStringLiteral("abc"), QString()}) {
        EXPECT_EQ(impl->HandleFromText(text), 0) << text.toStdString();
        EXPECT_FALSE(impl->SetControlText(text, QStringLiteral("code"), QStringLiteral("x")));
        EXPECT_EQ(impl->GetControlText(text, QStringLiteral("code")), QString());
    }
    EXPECT_FALSE(impl->SetControlText(handle, QStringLiteral("label"), QStringLiteral("x")));
    EXPECT_FALSE(impl->SetControlText(handle, QStringLiteral("none"), QStringLiteral("x")));
    EXPECT_EQ(impl->GetControlText(handle, QStringLiteral("code")), QStringLiteral("005930"));
    form->controls.clear();
}

} // namespace
