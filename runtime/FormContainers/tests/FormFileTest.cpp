// Form files: plain and packed reading, the order in which a form is built from its
// element, the script engine the form takes, writing the form back and reading it again.
#include "FormTestSupport.h"
#include "Utf16Bytes.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "LogCapture.h"

#include "FormContainers/FormFile.h"
#include "PackCodec/CCompressImpl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An engine that tells what the form did with it, into the test journal.
class RecordingScript : public FakeScript {
public:
    // The form asks for this text when a file has no script element, and takes it as its default
    // script. Tests replace it before Open to try other headers; the engine itself gives it back
    // unchanged.
    QString header = QStringLiteral("# a new script\nimport Kavra\n");

    int SetScriptText(const QString& source) override
    {
        // The journal line goes in before the base class stores the source. The base call has to
        // stay, because FormIsBuiltStepByStep also reads the stored source back through
        // script.text.
        Journal().append(QStringLiteral("Engine text"));
        return FakeScript::SetScriptText(source);
    }
    int Run(HWND owner, const QString& source) override
    {
        // Nothing is executed here: the call is noted and answered with 1. The second value is the
        // path of the form file when the form runs its script, although the parameter is called
        // source, and FormIsBuiltStepByStep expects it so.
        Journal().append(QStringLiteral("Engine run %1 %2").arg(owner).arg(source));
        return 1;
    }
    QString GetHeaderTemplate() override { return header; }
};

// The application a form file needs: the compressor and an engine per language.
class FormFileApplication : public FakeApplication {
public:
    // Borrowed, not owned: SetUp points it at the fixture's script member. While it is null,
    // CreateScriptEngine still records the language but hands out no engine, which is how
    // WithoutEngineTheControlsAreBuiltAndTheFormFails gets its case.
    RecordingScript* engine = nullptr;
    QStringList languages;
    CCompressImpl compress;

    IScript* CreateScriptEngine(const QString& language) override
    {
        languages.append(language);
        // All forms of one test share this single engine, so its text and objects, like the
        // journal, carry over from one form to the next unless a test clears them.
        return engine;
    }
    // The answer is success without a delete. The engine is a member of the fixture, so freeing it
    // here would destroy it a second time when the fixture ends.
    int DestroyScriptEngine(IScript*, const QString&) override { return 1; }
    ICompress* GetCompress() override { return &compress; }
};

// The root is called "screen" rather than "form", so a reader or writer that put in a fixed tag
// would be noticed. Two panes, a comment between controls and a nested panel give the id and pane
// checks their cases.
const QString kForm = QStringLiteral(R"(<screen Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls>
    <self>
      <Test.Windowed.1 Name="edit1" Left="10" Top="10" Width="100" Height="20"/>
      <!-- a comment takes no id -->
      <Test.Panel.1 Name="panel1" Left="10" Top="40" Width="200" Height="100">
        <controls>
          <self>
            <Test.Windowed.1 Name="edit2" Left="5" Top="5" Width="50" Height="20"/>
          </self>
        </controls>
      </Test.Panel.1>
    </self>
    <second>
      <Test.Windowless.1 Name="label1" Left="200" Top="10" Width="50" Height="20"/>
    </second>
  </controls>
  <script><![CDATA[def OnLoad(self, arg):
    pass]]></script>
</screen>)");

// A form made by CreateMainForm and freed by DestroyMainForm when the test ends.
struct OwnedForm {
    OwnedForm() : form(dynamic_cast<CStdFormContainer*>(CreateMainForm())) {}
    // The form borrows its application and engine from the fixture, so it has to go first. As a
    // local of the test or of a loop body it does: in a table test, one row's form is freed before
    // the next row starts.
    ~OwnedForm() { DestroyMainForm(form); }
    // A copy would hold the same pointer, and both destructors would pass it to DestroyMainForm.
    OwnedForm(const OwnedForm&) = delete;
    OwnedForm& operator=(const OwnedForm&) = delete;
    CStdFormContainer* operator->() const { return form; }
    CStdFormContainer* form;
};

QStringList NamesIn(CStdFormContainer* form, const QString& pane)
{
    QStringList names;
    // A pane that does not exist gives an empty list, the same answer as a pane without controls.
    // A check that must tell these apart needs the pane names as well, as
    // SavedFormReadsBackTheSame gets from GetPaneList.
    if (const CContainerPane* found = form->GetPane(pane)) {
        for (CCtrlBase* control : found->m_arrCtrl)
            names.append(control->GetTag() + QLatin1Char(':') + control->GetName());
    }
    return names;
}

class FormFile : public FormTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the host and the form used further down belong to
        // it.
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        app.engine = &script;
        app.mainWnd = host.get();
        // The form keeps working with this application object, so a test may still change
        // app.engine or script.header after SetUp, and the next Open sees the change.
        Form()->SetApplication(&app);
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT is used because ASSERT macros return without a value and so do not compile in a
        // function that returns a string. The file is flushed and closed when the local QFile
        // ends, before the caller can use the path. WriteOnly truncates, so writing the same name
        // again replaces the content.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The plain file packed by the fixture script through the real bzip2.
    QString Pack(const QString& name, const QByteArray& plain, const QString& filler = QStringLiteral("0000"))
    {
        // The unpacked text stays beside the packed file under the added ".plain", so one call
        // leaves two files in the folder. The filler is passed on to the script as its last
        // argument.
        const QString source = Write(name + QStringLiteral(".plain"), plain);
        const QString target = dir.filePath(name);
        const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                            {SourceFile(QStringLiteral("fixtures/pack_form.py")), source,
                                             target, filler});
        EXPECT_TRUE(run.ok()) << run.err.constData();
        return target;
    }
    QString PathOfSaved(CStdFormContainer* form, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_EQ(SaveFormFile(form, path), 1);
        return path;
    }

    // Members are destroyed in reverse order: the application first, then the engine it points to,
    // and last the folder, which QTemporaryDir removes together with the files in it.
    QTemporaryDir dir;
    RecordingScript script;
    FormFileApplication app;
};

TEST_F(FormFile, PackedFilesLoadAsThePlainFileWhateverTheIgnoredBytes)
{
    const QByteArray plain = Utf16File(kForm);
    struct {
        const char* what;
        QString path;
    } files[] = {
        {"plain", Write(QStringLiteral("plain.xml"), plain)},
        {"packed 0000", Pack(QStringLiteral("zero.xml"), plain)},
        {"packed ffff", Pack(QStringLiteral("ones.xml"), plain, QStringLiteral("ffff"))},
        {"packed 3c3f", Pack(QStringLiteral("text.xml"), plain, QStringLiteral("3c3f"))},
    };
    for (const auto& file : files) {
        OwnedForm opened;
        // The application has to be set before Open, which gets the script engine and the
        // compressor from it. A form without one answers 0 even for a good file.
        opened->SetApplication(&app);
        ASSERT_EQ(opened->Open(host->hwnd(), file.path, 1), 1) << file.what;
        EXPECT_EQ(opened->GetFullPath(), file.path) << file.what;
        EXPECT_EQ(opened->GetTag(), QStringLiteral("screen")) << file.what;
        // A fresh form reports 1 here, and so does one whose Open failed for want of an engine.
        // The 0 therefore shows that loading ran to its end.
        EXPECT_EQ(opened->IsLoading(), 0) << file.what;
        EXPECT_EQ(NamesIn(opened.form, QStringLiteral("self")),
                  (QStringList{QStringLiteral("Test.Windowed.1:edit1"), QStringLiteral("Test.Panel.1:panel1")}))
            << file.what;
        EXPECT_EQ(NamesIn(opened.form, QStringLiteral("second")), QStringList{QStringLiteral("Test.Windowless.1:label1")})
            << file.what;
        // Ids number the controls of each container from 1000; comments take none.
        EXPECT_EQ(opened->GetControlByName(QStringLiteral("panel1"))->GetControlId(), 1001) << file.what;
        // Numbering runs on across the panes of one container: edit1 is 1000 and panel1 is 1001 in
        // "self", then label1 in "second" is 1002. The panel is a container of its own, so edit2
        // inside it starts again at 1000.
        EXPECT_EQ(opened->GetControlByName(QStringLiteral("label1"))->GetControlId(), 1002) << file.what;
        EXPECT_EQ(opened->GetControlByName(QStringLiteral("edit2"))->GetControlId(), 1000) << file.what;
        EXPECT_EQ(opened->GetScriptText(), QStringLiteral("def OnLoad(self, arg):\n    pass")) << file.what;
    }
}

TEST_F(FormFile, ShortBrokenAndMissingFilesAnswerZero)
{
    const QByteArray packed = [this] {
        QFile file(Pack(QStringLiteral("good.xml"), Utf16File(kForm)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The rows below cut this array at 20, 28 and 40. With 40 bytes or fewer, left(40) would be
    // the whole file and nothing would be truncated. It also stops the test if the packed file
    // could not be read, since the lambda then returns an empty array.
    ASSERT_GT(packed.size(), 40);
    // This file is packed properly, but what comes out is no XML, so it fails one stage later than
    // the damaged streams. It is the one row that expects the path to be recorded.
    const QByteArray notXml = [this] {
        QFile file(Pack(QStringLiteral("prose.xml"), Utf16File(QStringLiteral("just prose"))));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The first two rows give their lengths, 9 and 10, because a QByteArray made from a plain C
    // string would end at the first zero byte and lose the bytes under test. The damaged row
    // overwrites bytes 20 to 27 and keeps the total length.
    const struct {
        const char* what;
        QByteArray bytes;
        bool pathKept; // the full path is recorded although the form did not open
    } cases[] = {
        {"9 bytes with the magic", QByteArray("kelvaXML\0", 9), false},
        {"only the head", QByteArray("kelvaXML\0\0", 10), false},
        {"truncated stream", packed.left(40), false},
        {"stream with a damaged block", packed.left(20) + QByteArray(8, 'x') + packed.mid(28), false},
        {"empty file", QByteArray(), false},
        {"plain text", QByteArray("hello"), false},
        {"packed text that is no XML", notXml, true},
    };
    int n = 0;
    for (const auto& row : cases) {
        // A new capture per row means that the last check of the loop sees this row's messages and
        // not those of an earlier failure.
        LogCapture log;
        OwnedForm opened;
        opened->SetApplication(&app);
        const QString path = Write(QStringLiteral("case%1.xml").arg(n++), row.bytes);
        EXPECT_EQ(opened->Open(host->hwnd(), path, 1), 0) << row.what;
        EXPECT_EQ(opened->GetFullPath(), row.pathKept ? path : QString()) << row.what;
        EXPECT_FALSE(log.Texts(QStringLiteral("StdFormContainer")).isEmpty()) << row.what;
    }

    OwnedForm missing;
    missing->SetApplication(&app);
    EXPECT_EQ(missing->Open(host->hwnd(), QString(), 1), 0);
    EXPECT_EQ(missing->Open(host->hwnd(), dir.filePath(QStringLiteral("none.xml")), 1), 0);
    // A path that names no file is recorded all the same, while the existing but broken files
    // above mostly leave it empty. The same form object takes this second Open after the first one
    // failed.
    EXPECT_EQ(missing->GetFullPath(), dir.filePath(QStringLiteral("none.xml")));
    EXPECT_EQ(missing->GetFormHwnd(), 0u);
}

TEST_F(FormFile, FormIsBuiltStepByStep)
{
    const QString path = Write(QStringLiteral("steps.xml"), Utf16File(kForm));
    ASSERT_EQ(Form()->Open(host->hwnd(), path, 1), 1);

    // The engine is taken for the form's language before the window and the controls.
    EXPECT_EQ(app.languages, QStringList{QStringLiteral("Python")});
    const QStringList& lines = Journal();
    // Gives the index of the first journal line with the prefix, or -1. As -1 is less than any
    // real index, a missing line on the left of EXPECT_LT would pass, so the checks below also
    // have to prove that the lines exist.
    const auto first = [&lines](const QString& prefix) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(prefix))
                return i;
        }
        return -1;
    };
    const auto last = [&lines](const QString& prefix) {
        // The size is cast to int so that an empty journal starts at -1 and skips the loop.
        for (int i = int(lines.size()) - 1; i >= 0; --i) {
            if (lines[i].startsWith(prefix))
                return i;
        }
        return -1;
    };
    ASSERT_GE(first(QStringLiteral("Create edit2")), 0);
    // Every control, nested ones too, is made before any of them gets the engine; the
    // script is loaded before the controls bind, and binding comes before AfterLoad.
    EXPECT_LT(last(QStringLiteral("Create ")), first(QStringLiteral("SetScript ")));
    // From here the comparisons form a chain. This line proves that a SetScript entry exists, so
    // the next one can hold only if "Engine text" was found too, and so on down to AfterLoad.
    // Taking out one link would let a missing step go unnoticed.
    EXPECT_GE(first(QStringLiteral("SetScript edit2")), 0);
    EXPECT_LT(last(QStringLiteral("SetScript ")), first(QStringLiteral("Engine text")));
    EXPECT_LT(first(QStringLiteral("Engine text")), first(QStringLiteral("Engine run")));
    EXPECT_LT(first(QStringLiteral("Engine run")), first(QStringLiteral("FindBindables ")));
    EXPECT_LT(last(QStringLiteral("FindBindables ")), first(QStringLiteral("AfterLoad ")));
    // Comparing the whole filtered list also proves that the script ran exactly once, with the
    // host window rather than the form's own window as owner.
    EXPECT_EQ(lines.filter(QStringLiteral("Engine run")),
              QStringList{QStringLiteral("Engine run %1 %2").arg(host->hwnd()).arg(path)});
    EXPECT_EQ(script.text, QStringLiteral("def OnLoad(self, arg):\n    pass"));
    // The engine knows every control by name.
    for (const char* name : {"edit1", "panel1", "edit2", "label1"})
        EXPECT_TRUE(script.objects.contains(QString::fromLatin1(name))) << name;
    // The test asks for at least 12000 and not an exact number, because form ids count up through
    // the process and earlier tests may have taken some.
    EXPECT_GE(Form()->GetControlId(), 12000);
}

TEST_F(FormFile, WithoutScriptElementTheEngineDefaultTextStays)
{
    // The line "import Kavra" is replaced by the from-import and an empty line. If it is the whole
    // header, a line break comes before it as well. A header that does not contain it is taken as
    // it is.
    const struct {
        QString header;
        QString expected;
    } cases[] = {
        {QStringLiteral("# a new script\nimport Kavra\n"),
         QStringLiteral("# a new script\nfrom Kavra import MsgBox as Msgbox, Trace\n\n")},
        {QStringLiteral("import Kavra"), QStringLiteral("\nfrom Kavra import MsgBox as Msgbox, Trace\n\n")},
        {QStringLiteral("' a script without the module\n"), QStringLiteral("' a script without the module\n")},
    };
    const QString path = Write(QStringLiteral("noscript.xml"), Utf16File(QStringLiteral("<form Name=\"f\"/>")));
    for (const auto& row : cases) {
        // The journal is shared by all rows, so it is cleared for the check below, which expects
        // no engine line: the default text is kept in the form, but it is neither loaded into the
        // engine nor run.
        Journal().clear();
        script.header = row.header;
        OwnedForm opened;
        opened->SetApplication(&app);
        ASSERT_EQ(opened->Open(host->hwnd(), path, 1), 1);
        EXPECT_EQ(opened->GetScriptText(), row.expected);
        EXPECT_TRUE(Journal().filter(QStringLiteral("Engine")).isEmpty());
        // Without "controls" the form still has its pane "self".
        QStringList panes;
        opened->GetPaneList(panes);
        EXPECT_EQ(panes, QStringList{QStringLiteral("self")});
    }
}

TEST_F(FormFile, WithoutEngineTheControlsAreBuiltAndTheFormFails)
{
    app.engine = nullptr;
    const QString path = Write(QStringLiteral("noengine.xml"), Utf16File(kForm));
    // Open answers 0 here although much is already built: the nested edit2 can be found. The form
    // stays in its loading state and AfterLoad is not reached, so a 0 does not mean that nothing
    // was made.
    EXPECT_EQ(Form()->Open(host->hwnd(), path, 1), 0);
    EXPECT_TRUE(Control(QStringLiteral("edit2")));
    EXPECT_EQ(Form()->IsLoading(), 1);
    EXPECT_TRUE(Journal().filter(QStringLiteral("AfterLoad")).isEmpty());

    // Without an application there is no engine either.
    OwnedForm alone;
    EXPECT_EQ(alone->Open(host->hwnd(), path, 1), 0);
    // The window exists after this failure, unlike after a missing file, where the handle stays 0.
    EXPECT_NE(alone->GetFormHwnd(), 0u);
}

TEST_F(FormFile, ShowFlagAndShowPropertyDecideTheWindow)
{
    const struct {
        int show;
        const char* property;
        bool visible;
    } cases[] = {{1, "1", true}, {0, "1", false}, {1, "0", false}};
    for (const auto& row : cases) {
        const QString path = Write(QStringLiteral("show.xml"),
                                   Utf16File(QStringLiteral("<form Name=\"f\" Show=\"%1\"/>").arg(row.property)));
        OwnedForm opened;
        opened->SetApplication(&app);
        ASSERT_EQ(opened->Open(host->hwnd(), path, row.show), 1);
        QWidget* window = CCtrlBase::WidgetOf(opened->GetFormHwnd());
        ASSERT_TRUE(window);
        // isHidden tells whether the widget itself was hidden, while isVisible also depends on its
        // parents. The result thus does not change with the host being on screen or not.
        EXPECT_EQ(!window->isHidden(), row.visible) << row.show << " " << row.property;
    }
}

TEST_F(FormFile, SavedFormReadsBackTheSame)
{
    // The "]]>" inside the string would end a CDATA section early if it were written as it stands,
    // and the blanks, tabs and line ends at the close are there to be trimmed.
    const QString script = QStringLiteral("def OnLoad(self, arg):\n    s = \"a]]>b\"  \n\n \t\n");
    QString text = kForm;
    // The file's own script becomes "x", so the text found after the round trip can only come from
    // the SetScriptText call below.
    text.replace(QStringLiteral("def OnLoad(self, arg):\n    pass"), QStringLiteral("x"));
    const QString path = Write(QStringLiteral("source.xml"), Utf16File(text));
    ASSERT_EQ(Form()->Open(host->hwnd(), path, 1), 1);
    Form()->SetScriptText(script);
    const QString saved = PathOfSaved(Form(), QStringLiteral("saved.xml"));
    const QString trimmed = QStringLiteral("def OnLoad(self, arg):\n    s = \"a]]>b\"");
    EXPECT_EQ(Form()->GetScriptText(), trimmed);

    // xmllint parses the file and reports through its exit code, so the saved text is judged by a
    // reader other than the one that loads forms.
    const ToolRun lint = runExternalTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), saved});
    EXPECT_TRUE(lint.ok()) << lint.err.constData();

    OwnedForm again;
    again->SetApplication(&app);
    ASSERT_EQ(again->Open(host->hwnd(), saved, 1), 1);
    EXPECT_EQ(again->GetTag(), QStringLiteral("screen"));
    QStringList panes;
    again->GetPaneList(panes);
    EXPECT_EQ(panes, (QStringList{QStringLiteral("self"), QStringLiteral("second")}));
    EXPECT_EQ(NamesIn(again.form, QStringLiteral("self")), NamesIn(Form(), QStringLiteral("self")));
    EXPECT_EQ(NamesIn(again.form, QStringLiteral("second")), NamesIn(Form(), QStringLiteral("second")));
    auto* panel = dynamic_cast<CCtrlContainerBase*>(again->GetControlByName(QStringLiteral("panel1")));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->GetPanes().size(), 1);
    EXPECT_EQ(panel->GetPanes().first()->m_arrCtrl.size(), 1);
    CRect place;
    again->GetControlByName(QStringLiteral("edit2"))->GetRect(place);
    // The file gives Left 5, Top 5, Width 50 and Height 20, and CRect holds edges: right is 5 + 50
    // = 55 and bottom is 5 + 20 = 25.
    EXPECT_EQ(place, CRect(5, 5, 55, 25));
    EXPECT_EQ(again->GetScriptText(), trimmed);
}

TEST_F(FormFile, PlainTextHasTheHeadThePaneTagsAndTheScriptSection)
{
    const QString path =
        Write(QStringLiteral("small.xml"),
              Utf16File(QStringLiteral("<form Name=\"f\"><controls><self><Test.Windowed.1 Name=\"e\"/></self>"
                                       "</controls><script><![CDATA[x = 1]]></script></form>")));
    ASSERT_EQ(Form()->Open(host->hwnd(), path, 1), 1);

    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    ASSERT_EQ(Form()->SavePlainText(plain), 1);
    const QByteArray bytes = plain.data();
    // The text starts with the UTF-16 little-endian byte order mark. These two bytes are cut off
    // before decoding, so that the comparisons start at the XML head.
    ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
    const QString text = Utf16Text(bytes.mid(2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<form ")));
    // Line ends are mixed on purpose in the expected text: the controls tags end in CR LF, the
    // pane's opening tag and its last control line differ in this, and a writer that evened them
    // out would fail here.
    EXPECT_TRUE(text.contains(QStringLiteral(">\r\n\t<controls>\r\n\t\t<self >\n\t\t\t<Test.Windowed.1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\t\t\t</Test.Windowed.1>\r\n\t\t</self>\n\t</controls>\r\n")));
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("\t</controls>\r\n\t<script>\r\n<![CDATA[x = 1]]>\r\n\t</script>\r\n</form>\r\n")));

    QBuffer element;
    element.open(QIODevice::WriteOnly);
    ASSERT_EQ(Form()->SaveEncodedText(element), 1);
    // The encoded form is the element alone, without mark or XML head. The next line checks that
    // it otherwise equals the plain text from "<form " to the end.
    EXPECT_TRUE(Utf16Text(element.data()).startsWith(QStringLiteral("<form ")));
    EXPECT_EQ(Utf16Text(element.data()), text.mid(text.indexOf(QStringLiteral("<form "))));
}

TEST_F(FormFile, FailedSaveLeavesTheOldFile)
{
    // A form whose writer fails half-way.
    class BrokenForm : public FakeFormCtrl {
    public:
        int SavePlainText(QIODevice& file) override
        {
            // Some bytes are already written when the failure is reported, so a save that wrote
            // straight into the target would have destroyed the old form by then.
            file.write("partial");
            return 0;
        }
    } broken;
    const QString path = Write(QStringLiteral("kept.xml"), "the old form");
    LogCapture log;
    EXPECT_EQ(SaveFormFile(&broken, path), 0);
    EXPECT_EQ(SaveFormFile(&broken, dir.filePath(QStringLiteral("no/folder/x.xml"))), 0);
    EXPECT_EQ(SaveFormFile(nullptr, path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the old form"));
    EXPECT_EQ(log.Texts(QStringLiteral("StdFormContainer")).size(), 2);
    // The unfinished output must be gone as well: the old file is the only one left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xml")});
}

TEST_F(FormFile, AttributesFromText)
{
    // Index 0 asks for the attributes of the root itself, another index for the child with that
    // id. Index 2 gives "first", though that is the first line by position, and the later "02"
    // does not replace it. No match gives nullopt, not an empty set.
    const QString head = QStringLiteral(
        "<head a=\"1\" b=\"two\"><!-- note --><line id=\"2\" x=\"first\"/><line id=\"02\" x=\"second\"/>"
        "<line id=\"3\" x=\"third\"/></head>");
    using Attributes = CXmlAttributes;
    const struct {
        QString text;
        int index;
        std::optional<Attributes> expected;
    } cases[] = {
        {QString(), 0, std::nullopt},
        {QStringLiteral("<broken"), 0, std::nullopt},
        {head, 0, Attributes{{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("two")}}},
        {head, 2, Attributes{{QStringLiteral("id"), QStringLiteral("2")}, {QStringLiteral("x"), QStringLiteral("first")}}},
        {head, 3, Attributes{{QStringLiteral("id"), QStringLiteral("3")}, {QStringLiteral("x"), QStringLiteral("third")}}},
        {head, 4, std::nullopt},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Form()->GetArrtibuteFromString(row.text, row.index), row.expected)
            << row.text.toStdString() << " " << row.index;
}

// A name or value beginning with U+FEFF keeps it: read without it, the tag "\uFEFF-" was saved as
// "-", no XML name, and the saved form did not open again.
TEST_F(FormFile, NamesAndValuesBeginningWithAZeroWidthNoBreakSpaceOpenAgainAfterASave)
{
    // The bytes EF BB BF are U+FEFF in UTF-8. In the second row the mark at the very start belongs
    // to the file and is dropped, while the two after "<" belong to the name, so three marks in
    // the file leave two in the tag.
    const struct {
        const char* what;
        QByteArray bytes;
        QString tag;
    } cases[] = {
        {"a tag of the mark and a dash, UTF-8", QByteArray("<\xEF\xBB\xBF-/>"), QStringLiteral(u"\uFEFF-")},
        {"a tag of two marks, UTF-8 with its own mark", QByteArray("\xEF\xBB\xBF<\xEF\xBB\xBF\xEF\xBB\xBFx/>"),
         QStringLiteral(u"\uFEFF\uFEFFx")},
        {"a screen whose title begins with the mark, UTF-16", Utf16File(QStringLiteral(u"<screen Title=\"\uFEFFa\"/>")),
         QStringLiteral("screen")},
    };
    int n = 0;
    for (const auto& row : cases) {
        OwnedForm opened;
        opened->SetApplication(&app);
        const QString path = Write(QStringLiteral("mark%1.xml").arg(n), row.bytes);
        ASSERT_EQ(opened->Open(host->hwnd(), path, 1), 1) << row.what;
        EXPECT_EQ(opened->GetTag(), row.tag) << row.what;
        const QString saved = PathOfSaved(opened.form, QStringLiteral("mark%1-saved.xml").arg(n));

        OwnedForm again;
        again->SetApplication(&app);
        ASSERT_EQ(again->Open(host->hwnd(), saved, 1), 1) << row.what;
        EXPECT_EQ(again->GetTag(), row.tag) << row.what;
        QFile first(saved);
        QFile second(PathOfSaved(again.form, QStringLiteral("mark%1-again.xml").arg(n)));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        // Equal bytes show that a second save adds and loses nothing, which a check of the tag
        // alone would not show for the title in the third row.
        EXPECT_EQ(second.readAll(), first.readAll()) << row.what;
        ++n;
    }
}

// A form placed at or beyond int's ends opens, its window within what Qt can place: Qt's far
// edges (a side plus an extent) overflowed there.
TEST_F(FormFile, AFormPlacedAtTheEndsOfTheNumbersOpensWithinWhatAWindowCanHold)
{
    // The second form shows the overflow: a left side of 2147483647 is the largest 32-bit int, so
    // adding the width of 100 goes past it. The first and last forms hold numbers that do not fit
    // into an int even before any sum.
    const char* const forms[] = {
        R"(<r Top="-4066666666" Heyght="4"/>)",
        R"(<r Left="2147483647" Width="100" Height="20"/>)",
        R"(<r Left="-2147483648" Top="2147483647" Width="-5" Height="2147483647"/>)",
        R"(<r Left="99999999999999999999" Top="-99999999999999999999"/>)",
    };
    int n = 0;
    for (const char* text : forms) {
        OwnedForm opened;
        opened->SetApplication(&app);
        const QString path = Write(QStringLiteral("far%1.xml").arg(n++), QByteArray(text));
        ASSERT_EQ(opened->Open(host->hwnd(), path, 1), 1) << text;
        const QWidget* window = CCtrlBase::WidgetOf(opened->GetFormHwnd());
        ASSERT_TRUE(window) << text;
        const QRect place = window->geometry();
        // QWIDGETSIZE_MAX is 16777215. With side and extent both within it, their sum is at most
        // 33554430, far inside int, so the far edges can be computed without overflow.
        for (const int side : {place.left(), place.top()})
            EXPECT_LE(std::abs(side), QWIDGETSIZE_MAX) << text;
        EXPECT_LE(place.width(), QWIDGETSIZE_MAX) << text;
        EXPECT_LE(place.height(), QWIDGETSIZE_MAX) << text;
    }
}

} // namespace
