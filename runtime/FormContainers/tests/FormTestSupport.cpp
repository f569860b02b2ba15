/*
 * Loads the registry of test controls once per process, then gives each test a new form in a host
 * window of its own. The journal is a single list shared by the whole process, so SetUp empties it
 * before the form is made and a test reads only what its own form caused. Load must succeed before
 * a test looks for controls, and the form is destroyed before its host.
 */
#include "FormTestSupport.h"

#include "BuildPaths.h"
#include "CommonKit/XmlNode.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"
#include "platform/Modules.h"

namespace {

// Every test process reads the registry fixture, which names the test control library,
// and paints with the built skin painter.
class FormContainersEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("CtrlRegistry"),
                              SourceFile(QStringLiteral("fixtures/CtrlRegistry.xml")));
        CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("SkinPainterDLL"),
                              QStringLiteral("SkinPainter.dll"));
        // Runs after the settings above, which name the registry file to load, and drops what the
        // factory held before.
        CCtrlFactory::ClearMemory();
        ASSERT_EQ(CCtrlFactory::Load(), 1);
    }
};

// Registered during static initialisation, before the tests run. GoogleTest owns the environment
// and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new FormContainersEnvironment);

} // namespace

const QString kScriptedForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Test.Windowed.1 Name="a" Left="10" Top="10" Width="90" Height="90"/>
    <Test.Panel.1 Name="panel1" Left="200" Top="100" Width="150" Height="150">
      <controls><self>
        <Test.Windowed.1 Name="inner" Left="10" Top="10" Width="50" Height="30"/>
      </self></controls>
    </Test.Panel.1>
    <Test.Windowless.1 Name="label1" Left="20" Top="200" Width="60" Height="20"/>
  </self></controls>
</form>)");

QStringList& Journal()
{
    // Looked up once and kept; the library is never unloaded, so the list stays valid. Without the
    // library or its export, callers get an empty list of their own.
    static QStringList* journal = [] {
        HMODULE module = LoadLibrary(QStringLiteral("FormContainersTestControls.dll"));
        auto fn = module ? reinterpret_cast<TestJournalFn>(GetProcAddress(module, kTestJournalExport)) : nullptr;
        static QStringList none;
        return fn ? fn() : &none;
    }();
    return *journal;
}

QStringList JournalOf(const QString& prefix)
{
    QStringList lines;
    for (const QString& line : std::as_const(Journal())) {
        if (line.startsWith(prefix))
            lines.append(line);
    }
    return lines;
}

HostWindow::HostWindow(QWidget* parent) : QWidget(parent)
{
    resize(640, 480);
    m_handle.Create(this, this);
}

LRESULT HostWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}

void FormTest::SetUp()
{
    Journal().clear();
    host = std::make_unique<HostWindow>();
    form = CreateMainForm();
    m_form = dynamic_cast<CStdFormContainer*>(form);
    ASSERT_TRUE(m_form);
}

void FormTest::TearDown()
{
    // The form's window is a child of the host's by default, so the form goes first.
    DestroyForm();
    host.reset();
}

void FormTest::DestroyForm()
{
    DestroyMainForm(form);
    // Cleared because TearDown comes through here again after a test that destroyed its form
    // early.
    form = nullptr;
    m_form = nullptr;
}

void FormTest::DestroyFormExpectingSourceLast(const QString& source, const QStringList& bound)
{
    // Leaves only the lines of the destruction, so the last one must be the source's.
    Journal().clear();
    DestroyForm();
    const QStringList& journal = Journal();
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_EQ(journal.last(), QStringLiteral("Destroy ") + source);
    for (const QString& control : bound)
        EXPECT_TRUE(journal.contains(QStringLiteral("Subscribe %1 %2 off").arg(source, control))) << control.toStdString();
    EXPECT_FALSE(journal.contains(QStringLiteral("Subscribe after destroy ") + source));
}

bool FormTest::Load(const QString& formXml, HWND parent)
{
    if (!m_parser.loadXML(formXml))
        return false;
    const CXmlNode root = m_parser.GetRoot();
    m_form->SetTag(root.GetNodeName());
    m_form->LoadXML(root);
    // The window has to exist before LoadXMLChild makes the controls that live in it. Without a
    // parent given, the host window takes that role.
    if (!m_form->Create(parent ? parent : host->hwnd(), nullptr, CStdFormContainer::NextFormId()))
        return false;
    m_form->SetDesignRect(nullptr);
    m_form->LoadXMLChild(root);
    return true;
}
