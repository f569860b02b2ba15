// A main program for the application tests of the dialog libraries. Copied beside fake
// dialog libraries that carry the real libraries' names, it runs one scenario (its
// argument) against the application object and writes what happens to standard output;
// the fake libraries write their calls there too (see fakedialogs/FakeDialogLibrary.cpp).
// Lines of its own:
//   MAIN <handle> / OTHER <handle>   the windows it made
//   FORM OPEN <parent> <path> <show> a form opened (forms come from the probe)
//   FORM DESTROY <path>              a form freed
//   RESULT <value>                   what an operation answered
//   DESTROYING / DESTROYED           around DestroyApplication
#include "AppImpl.h"
#include "Application/Application.h"

#include "FakeComDialog.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"

#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuStore.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QWidget>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

FakeScript g_engine;

class ProbeForm : public FakeFormCtrl {
public:
    ProbeForm() { script = &g_engine; }
    ~ProbeForm() override { Say(QStringLiteral("FORM DESTROY ") + fullPath); }
    int Open(HWND parent, const QString& path, int show) override
    {
        Say(QStringLiteral("FORM OPEN %1 %2 %3").arg(parent).arg(path).arg(show));
        fullPath = path;
        return 1;
    }
};

const CFormMaker kProbeForms = {[]() -> IFormCtrl* { return new ProbeForm; },
                                [](IFormCtrl* form) { delete static_cast<ProbeForm*>(form); }};

class Window : public QWidget, public IWindowProc {
public:
    explicit Window(const char* name)
    {
        setObjectName(QLatin1String(name));
        m_handle.Create(this, this);
    }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

void Result(long long value)
{
    Say(QStringLiteral("RESULT %1").arg(value));
}

void Libraries(CAppImpl* app, QWidget* main)
{
    IComDialog* first = app->CreateDialogByType(QStringLiteral("Runtime.First.1"), 1, main);
    IComDialog* second = app->CreateDialogByType(QStringLiteral("Runtime.Second.1"), 1, nullptr);
    IComDialog* again = app->CreateDialogByType(QStringLiteral("Runtime.First.1"), 1, main);
    app->DestroyDialogByType(QStringLiteral("Runtime.First.1"), first, 0);
    app->DestroyDialogByType(QStringLiteral("Runtime.Second.1"), second, 0);
    app->DestroyDialogByType(QStringLiteral("Runtime.First.1"), again, 0);
    IComDialog* design = app->CreateDialogByType(QStringLiteral("Design.Palette.1"), 1, main);
    app->DestroyDialogByType(QStringLiteral("Design.Palette.1"), design, 0);
    // Its library cannot free it (the application only logs that); the probe frees it.
    IComDialog* chart = app->CreateDialogByType(QStringLiteral("ChartBox.Setup.1"), 1, main);
    app->DestroyDialogByType(QStringLiteral("ChartBox.Setup.1"), chart, 0);
    delete static_cast<FakeComDialog*>(chart);
    Result(app->CreateDialogByType(QStringLiteral("Unknown.Thing.1"), 1, main) != nullptr);
    Result(app->CreateDialogByType(QStringLiteral("Runtime.Refused.1"), 1, main) != nullptr);
}

void RunDialogs(CAppImpl* app, QWidget* main)
{
    Window other("other");
    Say(QStringLiteral("OTHER %1").arg(other.hwnd()));
    app->GetMenu()->LoadFromText(R"(<Menu><Item screen="0101" tr="0101" name="Stock price" file="Stock\0101.xml"/></Menu>)");
    // The fake dialogs have no window that would close them: the probe, their caller,
    // destroys them at the end.
    QList<IComDialog*> dialogs;
    const auto ran = [&dialogs](IComDialog* dialog) {
        if (dialog)
            dialogs.append(dialog);
        Result(dialog != nullptr);
    };
    ran(app->RunDialog(QStringLiteral("0101"), QStringLiteral("a=1"), QString(), 0, 10, 20));
    ran(app->RunDialogMain(&other, QStringLiteral("Extra\\x.xml"), QString(), QString(), 0, -1, -1));
    ran(app->RunDialogHandle(other.hwnd(), QStringLiteral("Extra\\x.xml"), QString(), QStringLiteral("Own title"), 5,
                             -1, -1));
    ran(app->RunDialog(QStringLiteral("Extra\\x.xml"), QString(), QString(), 0, -1, -1));
    // Without its dialog the form is closed again.
    qputenv("KAVRA_FAKE_REFUSE", "Runtime.FormDialog.1");
    ran(app->RunDialog(QStringLiteral("Extra\\y.xml"), QString(), QString(), 0, -1, -1));
    qunsetenv("KAVRA_FAKE_REFUSE");
    Result(app->GetForms()->size());
    for (IComDialog* dialog : std::as_const(dialogs))
        app->DestroyDialogByType(kFormDialogType, dialog, 0);
    (void)main;
}

void MessageBoxes(CAppImpl* app)
{
    CMemoryImpl::m_fdpi = 1.5;
    Result(app->MessageBoxDlg(QStringLiteral("Title"), QStringLiteral("Body"), QStringLiteral("Sure?"),
                              QStringLiteral("width=100|height=50")));
    Result(app->MessageBoxDlg(QString(), QStringLiteral("Body"), QString(),
                              QStringLiteral("title=From options|type=yesno|modal=7")));
    Result(app->MessageBoxDlgEx(QStringLiteral("Boxes\\Ask.xml"), QStringLiteral("T"), QStringLiteral("B"),
                                QStringLiteral("Q"), QStringLiteral("width=100|timersec=5")));
}

void Update(CAppImpl* app, HWND main)
{
    Result(app->OpenFormFile(main, QStringLiteral("Form/Stock//0101.xml"), TRUE, QString(), QString(), nullptr,
                             CXmlNode(), 1) != nullptr);
    Result(app->OpenFormFile(main, QStringLiteral("Form/stale.xml"), TRUE, QString(), QString(), nullptr, CXmlNode(),
                             1) != nullptr);
}

// The login with the configuration the test wrote: its answer, the mode and the folders
// made below the installation.
void Login(CAppImpl* app, QWidget* main)
{
    Result(app->Login(main));
    Say(QStringLiteral("RUNMODE ") + CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RunMode")));
    Say(QStringLiteral("MAINWND %1").arg(app->GetMainWnd() == main));
    const QDir root(qEnvironmentVariable("KAVRA_ROOT"));
    QDirIterator folders(root.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (folders.hasNext())
        found << root.relativeFilePath(folders.next());
    found.sort();
    for (const QString& folder : std::as_const(found))
        Say(QStringLiteral("FOLDER ") + folder);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    const QString scenario = qt.arguments().value(1);
    IApplication* application = CreateApplication(u"config.xml");
    auto* app = static_cast<CAppImpl*>(application);
    app->SetFormMakers(kProbeForms, kProbeForms);
    if (scenario != QLatin1String("update"))
        CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"),
                               QStringLiteral("N"));
    {
        Window main("main");
        app->SetMainWndForTests(&main);
        Say(QStringLiteral("MAIN %1").arg(main.hwnd()));
        if (scenario == QLatin1String("libraries"))
            Libraries(app, &main);
        else if (scenario == QLatin1String("rundialogs"))
            RunDialogs(app, &main);
        else if (scenario == QLatin1String("messageboxes"))
            MessageBoxes(app);
        else if (scenario == QLatin1String("login"))
            Login(app, &main);
        else if (scenario == QLatin1String("update"))
            Update(app, main.hwnd());
        else
            return 2;
        for (IFormCtrl* form : *app->GetForms())
            delete static_cast<ProbeForm*>(form);
        app->GetForms()->clear();
        app->SetMainWndForTests(nullptr);
    }
    Say(QStringLiteral("DESTROYING"));
    DestroyApplication(application);
    Say(QStringLiteral("DESTROYED"));
    return 0;
}
