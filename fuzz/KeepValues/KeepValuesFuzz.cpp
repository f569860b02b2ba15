// Keep-value files as a screen reads them when it opens: the input is the file (UTF-16
// text with its mark, or packed: "kelvaXML", two ignored bytes and the rest of a bzip2
// stream), applied by a running form with an edit control that keeps its text, a form
// user text and the bzip2 service.
// Checked: a file the form refuses leaves the form's kept values as they were; a file it
// loads gives kept values that, written as a file and loaded again into the form, write
// the same bytes.
// Seeds: a file in the exact form the form writes at close (UTF-16, written with printf
// and iconv), the same packed with the FormContainers tests' pack_form.py (the real
// bzip2), one with a version that differs, one with unknown elements and a cut file.
#include "FormFuzzSupport.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "FakeApplication.h"
#include "FakeScript.h"
#include "FormContainers/StdFormContainer.h"
#include "PackCodec/CCompressImpl.h"

#include <QBuffer>

namespace {

const char kRegistry[] = R"(<?xml version="1.0" encoding="utf-8"?>
<CtrlRegistry>
  <Standard>
    <Standard.EditCtrl.1 ProgID="Standard.EditCtrl.1" ModuleDLL="FormControls.dll"/>
  </Standard>
</CtrlRegistry>
)";

const char kForm[] = R"(<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Standard.EditCtrl.1 Name="edit1" Left="10" Top="10" Width="100" Height="20"/>
  </self></controls>
</form>)";

class PackingApplication : public FakeApplication {
public:
    CCompressImpl compress;
    ICompress* GetCompress() override { return &compress; }
};

struct Environment {
    FuzzHostWindow host;
    PackingApplication application;
    FakeScript engine;
    CXmlParser formText;
    CStdFormContainer* form = nullptr;
};

// One running form for every input; each input starts from the same kept values.
Environment& environment()
{
    static Environment* made = [] {
        PrepareFormFuzzing(kRegistry);
        auto* env = new Environment;
        env->form = dynamic_cast<CStdFormContainer*>(CreateMainForm());
        FUZZ_CHECK(env->form);
        env->form->SetApplication(&env->application);
        FUZZ_CHECK(env->formText.loadXML(QString::fromUtf8(kForm)));
        const CXmlNode root = env->formText.GetRoot();
        env->form->SetTag(root.GetNodeName());
        env->form->LoadXML(root);
        FUZZ_CHECK(env->form->Create(env->host.hwnd(), nullptr, CStdFormContainer::NextFormId()));
        env->form->LoadXMLChild(root);
        env->form->SetScript(&env->engine);
        return env;
    }();
    return *made;
}

// The file the form's kept values make, in the form it writes at close.
QByteArray keptFile(CStdFormContainer* form)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(CXMLData::StartUniCode(buffer));
    FUZZ_CHECK(CXMLData::WriteString(buffer, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0));
    FUZZ_CHECK(CXMLData::WriteString(buffer, QStringLiteral("<formscr Name=\"main\" Version=\"\">\n"), 0));
    FUZZ_CHECK(CXMLData::WriteString(buffer, QStringLiteral("<controls>\n"), 1));
    FUZZ_CHECK(form->OnSaveKeepValue(buffer, 2, 0) == 1);
    FUZZ_CHECK(CXMLData::WriteString(buffer, QStringLiteral("</controls>\n"), 1));
    FUZZ_CHECK(CXMLData::WriteString(buffer, QStringLiteral("</formscr>\n"), 0));
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Environment& env = environment();
    // The engine records the events the form raises: forgotten, so that nothing grows from one
    // input to the next.
    env.engine.Forget();
    CStdFormContainer* form = env.form;
    CCtrlBase* edit = form->GetControlByName(QStringLiteral("edit1"));
    FUZZ_CHECK(edit);
    edit->GetTypeInfo(QStringLiteral("Text"))->setProperty(edit, QStringLiteral("start"));
    const QByteArray before = keptFile(form);

    FUZZ_CHECK(FuzzInstall().writeFile(QStringLiteral("KeepValue/input.xml"), FuzzBytes(data, size)));
    const int loaded = form->OpenKeepValue(0, FuzzInstall().path(QStringLiteral("KeepValue/input.xml")), 0);
    const QByteArray after = keptFile(form);
    if (!loaded) {
        FUZZ_CHECK(after == before);
        return 0;
    }
    FUZZ_CHECK(FuzzInstall().writeFile(QStringLiteral("KeepValue/saved.xml"), after));
    FUZZ_CHECK(form->OpenKeepValue(0, FuzzInstall().path(QStringLiteral("KeepValue/saved.xml")), 0) == 1);
    FUZZ_CHECK(keptFile(form) == after);
    return 0;
}
