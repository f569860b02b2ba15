// The kept values of a screen: the file written as the form closes (its exact text, well
// formed for xmllint), read back plain or packed by the real bzip2, the version checks,
// the layout mode with and without a node from the layout, when a file is written, and
// the elements a loader skips.
#include "FormMethodsSupport.h"
#include "Utf16Bytes.h"

#include "BuildPaths.h"
#include "ExternalTool.h"
#include "FakeApplication.h"
#include "LogCapture.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "PackCodec/CCompressImpl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

// GetCompress hands out a pointer to the application's own member, so the real unpacking code runs
// under the form. The pointer stays valid only as long as this application object does.
class PackingApplication : public FakeApplication {
public:
    CCompressImpl compress;
    ICompress* GetCompress() override { return &compress; }
};

// SetUp leaves a loaded form with two controls, "a" and "inner", whose Tooltip is a kept value,
// plus a form placed in a visible frame. Tests then save or load, and compare three traces: the
// files below Folder(), the Tooltip texts and the calls the fake engine recorded.
class KeepValueFile : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the form, the engine and the frame's window used
        // below depend on it.
        ScriptedFormTest::SetUp();
        // Points the user data at the temporary folder, so that saves land under Folder() and
        // never in a real profile.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), dir.path());
        // The value is set through a static function and so outlives one fixture. TearDown puts it
        // back to "No" for the tests that follow.
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("No"));
        frame.setGeometry(100, 50, 640, 480);
        frame.show();
        ASSERT_TRUE(LoadRunning(kScriptedForm, frame.hwnd()));
        // Makes the form the frame's own one. With null here SaveKeepValue writes nothing, as a
        // row of the conditions table shows.
        frame.form = form;
        form->SetApplication(&app);
        Form()->InvokeOnLoadEvent();
        // The TR code becomes the file name: "0101" is saved as 0101.xml, the path ScreenFile()
        // returns.
        form->SetTrCode(QStringLiteral("0101"));
        // The quote inside the version is deliberate: it has to be escaped in the file as 1&quot;b
        // and compared unescaped on loading.
        SetProperty(Form(), "ScreenVersion", QStringLiteral("1\"b"));
        // Names Tooltip as a property to keep on each of the two controls, one directly on the
        // form's level of the tests and one inside panel1.
        Control(QStringLiteral("a"))->AddKeepValue(QStringLiteral("Tooltip"));
        Control(QStringLiteral("inner"))->AddKeepValue(QStringLiteral("Tooltip"));
        SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("tip <a> & \"b\""));
        SetProperty(Control(QStringLiteral("inner")), "Tooltip", QStringLiteral("inner tip"));
        // Loading and the load event have already run script calls. They are dropped here so that
        // Events() reports only what a test causes.
        engine.calls.clear();
        engine.callAnswer = 1; // the events hand back the engine's result
    }
    void TearDown() override
    {
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("No"));
        ScriptedFormTest::TearDown();
    }

    // Goes through the type information, as a script or a loader would, and not through a setter.
    // It returns void because ASSERT_TRUE needs that: a null control fails the test and leaves
    // before the pointer is used.
    static void SetProperty(CCtrlBase* control, const char* name, const QString& text)
    {
        ASSERT_TRUE(control);
        control->GetTypeInfo(QString::fromLatin1(name))->setProperty(control, text);
    }
    static QString Property(CCtrlBase* control, const char* name)
    {
        return control->GetTypeInfo(QString::fromLatin1(name))->getPropAsString(control);
    }
    // The part below the temporary directory must match the path SaveKeepValue builds from the
    // UserData value set in SetUp.
    QString Folder() const { return dir.filePath(QStringLiteral("Guest/KeepValue")); }
    QString ScreenFile() const { return Folder() + QStringLiteral("/0101.xml"); }
    // Creates the folder first, as a test may write a file before any save has made it. An
    // existing file of that name is replaced. The local QFile closes on return, so the bytes are
    // on disk before the caller opens the path.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(Folder());
        QFile file(Folder() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A file that cannot be opened reads as empty, so a missing file fails the comparison that
    // follows and does not stop the test here.
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The events the engine ran, as "<event> <arguments>".
    QStringList Events(const char* name) const
    {
        QStringList events;
        for (const auto& call : engine.calls) {
            if (call.function != QLatin1String(name))
                continue;
            QStringList args;
            for (const QVariant& arg : call.args)
                args.append(arg.toString());
            // The name has served as the filter, so an entry holds the arguments alone: a call
            // with "user text" and 0 becomes "user text|0".
            events.append(args.join(QLatin1Char('|')));
        }
        return events;
    }

    // Declared before the frame and the application, so it is destroyed after them, and the folder
    // is removed from disk last.
    QTemporaryDir dir;
    RecordingFrame frame;
    PackingApplication app;
};

TEST_F(KeepValueFile, ClosingWritesTheExactFileThatXmllintAccepts)
{
    // The engine returns this text from the save event, and it ends up in the file. The ampersand
    // and the quotes make the escaping visible.
    engine.callResult = QStringLiteral("kept & \"text\"");
    form->SaveKeepValue();
    const QByteArray bytes = ReadAll(ScreenFile());
    QString text = Utf16FileText(bytes);
    // The position depends on the window frame the platform draws, so it is taken from the live
    // frame and not written into the golden file.
    const QRect place = frame.frameGeometry();
    const QString lastPos =
        QStringLiteral("%1,%2,%3,%4").arg(place.left()).arg(place.top()).arg(place.width()).arg(place.height());
    EXPECT_TRUE(text.contains(QStringLiteral("LastPos=\"%1\"").arg(lastPos))) << text.toStdString();
    // Replaced only after the check above has proved the real numbers are there. From here on the
    // text is independent of the machine and can be compared whole.
    text.replace(lastPos, QStringLiteral("$LastPos"));
    QFile golden(SourceFile(QStringLiteral("golden/KeepValue0101.xml")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromUtf8(golden.readAll()));
    // Well formed, with every quote in a value escaped.
    const ToolRun lint = runExternalTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), ScreenFile()});
    EXPECT_TRUE(lint.ok()) << lint.err.constData();
    // Written beside and renamed: nothing else is left in the folder.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("0101.xml")});
}

TEST_F(KeepValueFile, PlainAndPackedFilesBringTheValuesBack)
{
    engine.callResult = QStringLiteral("user text");
    form->SaveKeepValue();
    // Kept for the last step of the round trip, where a save after both loads has to give exactly
    // these bytes.
    const QByteArray plain = ReadAll(ScreenFile());
    const QString packed = Folder() + QStringLiteral("/packed.xml");
    // An outside script does the packing, so the reader is tested against data that the program
    // under test did not produce itself.
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {SourceFile(QStringLiteral("fixtures/pack_form.py")), ScreenFile(), packed});
    ASSERT_TRUE(run.ok()) << run.err.constData();
    // Proves that the file carries the packed marker. Without it the second pass of the loop could
    // read a plain file and still succeed.
    ASSERT_TRUE(ReadAll(packed).startsWith("kelvaXML"));

    // Both forms of the file go through identical steps. Each pass first spoils the tooltips and
    // the position, so the values expected afterwards can only come from the file.
    for (const QString& path : {ScreenFile(), packed}) {
        SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("changed"));
        SetProperty(Control(QStringLiteral("inner")), "Tooltip", QStringLiteral("changed"));
        CPoint nowhere(-1, -1);
        form->SetLastPos(nowhere);
        // Cleared in each pass, because the event check below expects exactly one OnLoadKeepValue
        // call.
        engine.calls.clear();
        EXPECT_EQ(form->OpenKeepValue(0, path, 0), 1) << path.toStdString();
        EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("tip <a> & \"b\""));
        EXPECT_EQ(Property(Control(QStringLiteral("inner")), "Tooltip"), QStringLiteral("inner tip"));
        // The file holds four numbers, but only the left and top ones come back as the last
        // position.
        EXPECT_EQ(form->GetLastPos(), CPoint(frame.frameGeometry().left(), frame.frameGeometry().top()));
        EXPECT_EQ(Events("OnLoadKeepValue"), QStringList{QStringLiteral("user text|0")});
    }
    // Saved again, the same bytes.
    form->SaveKeepValue();
    EXPECT_EQ(ReadAll(ScreenFile()), plain);

    // A packed file that does not unpack, a missing or unparsable file: nothing applied.
    QByteArray broken = ReadAll(packed);
    // Damages one byte well behind the eight-character marker, so the file is still recognised as
    // packed and fails while unpacking. An exclusive or with a non-zero value always changes the
    // byte.
    broken[40] = char(broken[40] ^ 0x55);
    // Four sources that cannot be loaded: damaged packed data, a path with no file, XML whose
    // elements are never closed, and an empty path.
    for (const QString& path : {Write(QStringLiteral("broken.xml"), broken), Folder() + QStringLiteral("/none.xml"),
                                Write(QStringLiteral("bad.xml"), Utf16File(QStringLiteral("<formscr><controls>"))),
                                QString()}) {
        SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("unchanged"));
        // The answer 0 means nothing was loaded. A version mismatch, by contrast, answers 1.
        EXPECT_EQ(form->OpenKeepValue(0, path, 0), 0) << path.toStdString();
        EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("unchanged"));
    }
}

TEST_F(KeepValueFile, AVersionThatDiffersStopsTheLoadWithItsLogLine)
{
    // The rows differ in where the version stands. On the root it is compared before any control
    // is read. As an element among the controls it stops the walk at that point, so "a" is already
    // set while "inner" after it is not. Each place has its own log text.
    const struct {
        const char* what;
        const char* file;
        const char* tipOfA; // after loading; the file would set "A"
        // Null when the load has to stay silent.
        const char* log;
    } cases[] = {
        {"root version differs",
         R"(<formscr Name="main" Version="2" LastPos="10,20,300,400"><controls><control Name="a" Tooltip="A"/></controls></formscr>)",
         "old", "버전이 달라 저장된 KeepValue를 무시합니다."},
        {"element version differs after a control",
         R"(<formscr Name="main"><controls><control Name="a" Tooltip="A"/><Version Value="2"/><control Name="inner" Tooltip="I"/></controls></formscr>)",
         "A", "버전이 일치하지 않아 저장된 KeepValue를 적용하지 않습니다."},
        {"versions equal", R"(<formscr Name="main" Version="1&quot;b" LastPos="10,20,300,400"><controls><Version Value="1&quot;b"/><control Name="a" Tooltip="A"/></controls></formscr>)",
         "A", nullptr},
    };
    for (const auto& row : cases) {
        // A new capture for each row, so a line logged by an earlier row cannot be counted again.
        LogCapture log;
        SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("old"));
        SetProperty(Control(QStringLiteral("inner")), "Tooltip", QStringLiteral("old"));
        CPoint nowhere(-1, -1);
        form->SetLastPos(nowhere);
        const QString path = Write(QStringLiteral("v.xml"), Utf16File(QString::fromUtf8(row.file)));
        // A differing version is not an error to the caller: the answer is 1 in all three rows,
        // and only the log and the values tell them apart.
        EXPECT_EQ(form->OpenKeepValue(0, path, 0), 1) << row.what;
        EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QString::fromUtf8(row.tipOfA)) << row.what;
        // Holds in every row for different reasons: the first two stop before reaching "inner",
        // and the last file does not mention it.
        EXPECT_EQ(Property(Control(QStringLiteral("inner")), "Tooltip"), QStringLiteral("old")) << row.what;
        const QStringList lines = log.Texts(QStringLiteral("StdFormContainer"));
        EXPECT_EQ(lines, row.log ? QStringList{QString::fromUtf8(row.log)} : QStringList()) << row.what;
        // "LastPos" follows "Version" in the root: a root mismatch leaves it alone.
        EXPECT_EQ(form->GetLastPos(), QString::fromUtf8(row.file).contains(QLatin1String("LastPos")) &&
                                              row.tipOfA == std::string_view("A")
                                          ? CPoint(10, 20)
                                          : CPoint(-1, -1))
            << row.what;
    }
}

TEST_F(KeepValueFile, LayoutModeAppliesTheLayoutNodeOrOnlyTheRootOfTheFile)
{
    // What the shell stores for a screen: a "controls" element around the form's content.
    QBuffer content;
    content.open(QIODevice::ReadWrite);
    EXPECT_EQ(form->OnSaveKeepValue(content, 3, 1), 1);
    // The form writes its content without a root of its own, as UTF-16 little endian. It is
    // decoded and wrapped so that the parser sees one document.
    const QString layout = QStringLiteral("<screen><controls>%1</controls></screen>")
                               .arg(QStringDecoder(QStringDecoder::Utf16LE)(content.data()));
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(layout)) << layout.toStdString();

    // Changed after the content was captured, so the old text can return only through the node.
    SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("changed"));
    form->SetKeepValue(parser.GetRoot());
    form->SetKeepValue(parser.GetRoot()); // the node already held: no change
    parser.Close();                       // the form holds its own copy
    // The path is empty, so the node is the only possible source of the values.
    EXPECT_EQ(form->OpenKeepValue(0, QString(), 1), 1);
    EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("tip <a> & \"b\""));
    // The node is used once.
    SetProperty(Control(QStringLiteral("a")), "Tooltip", QStringLiteral("changed"));
    // With the node consumed and no path given, nothing is left to load, hence 0 and the untouched
    // text.
    EXPECT_EQ(form->OpenKeepValue(0, QString(), 1), 0);
    EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("changed"));

    // Without a node, the screen file in layout mode: its root attributes only.
    const QString path = Write(
        QStringLiteral("0101.xml"),
        Utf16File(QStringLiteral(R"(<formscr Name="main" Version="1&quot;b" LastPos="10,20,300,400"><controls>)"
                                 R"(<control Name="a" Tooltip="A"/></controls></formscr>)")));
    // In layout mode the root's version is accepted and its LastPos taken over, while the control
    // below it keeps "changed" and does not become "A".
    EXPECT_EQ(form->OpenKeepValue(0, path, 1), 1);
    EXPECT_EQ(form->GetLastPos(), CPoint(10, 20));
    EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("changed"));

    // A form whose KeepValue is off loads nothing and answers 1.
    SetProperty(Form(), "KeepValue", QStringLiteral("0"));
    // The same file in the plain mode would set "A". The answer 1 with the text unchanged shows
    // that the switch on the form decides before the file is applied.
    EXPECT_EQ(form->OpenKeepValue(0, path, 0), 1);
    EXPECT_EQ(Property(Control(QStringLiteral("a")), "Tooltip"), QStringLiteral("changed"));
}

TEST_F(KeepValueFile, AScreenFileIsWrittenOnlyUnderItsConditions)
{
    // The first two rows write a file; each later row breaks a single condition. The two malformed
    // TR codes are the only refusals that also log, the others being ordinary states of a screen.
    const struct {
        const char* what;
        const char* trCode;
        const char* layoutState;
        bool topMost;
        bool running;
        const char* file; // the file written, or null
        bool logged;
    } cases[] = {
        {"screen", "0101", "No", true, true, "0101.xml", false},
        {"layout being restored", "0102", "Layout", true, true, "0102.xml", false},
        {"layout saved", "0101", "Saved", true, true, nullptr, false},
        {"TR code zero", "0", "No", true, true, nullptr, false},
        {"TR code with a path", "../0101", "No", true, true, nullptr, true},
        {"TR code with a sign", "+101", "No", true, true, nullptr, true},
        {"not its own top-most form", "0101", "No", false, true, nullptr, false},
        {"script engine off", "0101", "No", true, false, nullptr, false},
    };
    for (const auto& row : cases) {
        // A file left by an earlier row would pass for one written by this row.
        QDir(Folder()).removeRecursively();
        LogCapture log;
        form->SetTrCode(QString::fromLatin1(row.trCode));
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"),
                              QString::fromLatin1(row.layoutState));
        frame.form = row.topMost ? form : nullptr;
        // The engine is off only around the save and goes on again at once, so that the next row
        // starts from a running script.
        engine.enabled = row.running ? 1 : 0;
        form->SaveKeepValue();
        engine.enabled = 1;
        // A folder that was never created lists as empty, which is just what the rows with a null
        // file expect.
        const QStringList files = QDir(Folder()).entryList(QDir::Files);
        EXPECT_EQ(files, row.file ? QStringList{QString::fromLatin1(row.file)} : QStringList()) << row.what;
        EXPECT_EQ(!log.Texts(QStringLiteral("StdFormContainer")).isEmpty(), row.logged) << row.what;
    }
    frame.form = form;
}

TEST_F(KeepValueFile, LoadersSkipWhatTheyDoNotKnowAndScriptsFireTheEvents)
{
    // One element for each thing a loader may meet: a name no control has, an attribute placed
    // before the name, an attribute that is not kept, elements of other container kinds naming the
    // panel, the panel itself, and the free user text.
    const QString path = Write(QStringLiteral("e.xml"), Utf16File(QStringLiteral(
        R"(<formscr Name="main"><controls>)"
        R"(<control Name="nobody" Tooltip="X"/>)"
        R"(<control Tooltip="before name" Name="a" Text2="ignored"/>)"
        R"(<scrollpanel Name="panel1"><control Name="inner" Tooltip="from scrollpanel"/></scrollpanel>)"
        R"(<hbox Name="panel1"/>)"
        R"(<panel Name="panel1"><control Name="inner" Tooltip="from panel"/></panel>)"
        R"(<UserKeepValue Name="$$USERKEEPVALUE$$" Text="free"/>)"
        R"(</controls></formscr>)")));
    SetProperty(Control(QStringLiteral("inner")), "Tooltip", QStringLiteral("old"));
    // Unknown elements are passed over one by one and do not spoil the result, so the answer is
    // still 1.
    EXPECT_EQ(form->OpenKeepValue(0, path, 0), 1);
    // An attribute before "Name" goes to the event; the container loader of the panel
    // walks the content of its element's first child only.
    EXPECT_EQ(Events("OnLoadKeepValue"), (QStringList{QStringLiteral("before name|0"), QStringLiteral("free|0")}));
    EXPECT_EQ(Property(Control(QStringLiteral("inner")), "Tooltip"), QStringLiteral("old"));

    // The container loader applies a node shaped like a file.
    CXmlParser parser;
    // Here the first child of the root is "controls", and its content holds "inner", so the walk
    // described above reaches the control. The version element comes after it and cannot undo the
    // value, although 9 differs from the form's version.
    ASSERT_TRUE(parser.loadXML(QStringLiteral(
        R"(<formscr><controls><control Name="inner" Tooltip="by container"/><Version Value="9"/></controls></formscr>)")));
    auto* panel = dynamic_cast<CCtrlContainerBase*>(Control(QStringLiteral("panel1")));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->OnLoadKeepValue(parser.GetRoot(), 0), 1);
    EXPECT_EQ(Property(Control(QStringLiteral("inner")), "Tooltip"), QStringLiteral("by container"));

    // Without a running script nothing is loaded.
    engine.enabled = 0;
    // The file is the one loaded with answer 1 above, so the 0 is due to the engine alone.
    EXPECT_EQ(form->OpenKeepValue(0, path, 0), 0);
    engine.enabled = 1;

    engine.calls.clear();
    engine.callResult = QStringLiteral("returned");
    QVariant result;
    // The script method fires the save event with its own arguments and passes the event's return
    // value back through result.
    EXPECT_EQ(Call(QStringLiteral("CallSaveKeepValue"), {QStringLiteral("x"), 1}, &result), 1);
    EXPECT_EQ(result.toString(), QStringLiteral("returned"));
    EXPECT_EQ(Call(QStringLiteral("CallLoadKeepValue"), {QStringLiteral("y"), 0}), 1);
    EXPECT_EQ(Events("OnSaveKeepValue"), QStringList{QStringLiteral("x|1")});
    EXPECT_EQ(Events("OnLoadKeepValue"), QStringList{QStringLiteral("y|0")});
    // Called without arguments the method refuses with 0.
    EXPECT_EQ(Call(QStringLiteral("CallLoadKeepValue"), {}), 0);
}

} // namespace
