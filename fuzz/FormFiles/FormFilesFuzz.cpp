// Screen form files as the form container reads them: the input is a form file (plain XML
// in UTF-16, UTF-8 or code page 949, or packed: "kelvaXML", two ignored bytes and the rest
// of a bzip2 stream), read by the form file reader and opened by a form with the standard
// controls of the control library, a script engine stand-in and the bzip2 service.
// Checked: the reader answers for every file (a failure with its reason, and then the form
// refuses the file and keeps no path); a form that opens and is saved with SaveFormFile
// opens again from the saved file, or from the saved file packed (one of the two an input),
// to the same saved text.
// Seeds: forms with the standard controls in UTF-16 with its mark, UTF-8 and 949 (declared),
// written with Python; the UTF-16 one packed with the FormContainers tests' pack_form.py
// (the real bzip2); the file SaveFormFile wrote for it; a packed text that is no XML; a
// document without controls; a cut packed stream.
#include "FormFuzzSupport.h"
#include "FuzzFileWrite.h"

#include "FormContainers/FormFileReader.h"

#include "CommonKit/XmlParser.h"
#include "FakeApplication.h"
#include "FakeScript.h"
#include "FormContainers/FormFile.h"
#include "FormContainers/StdFormContainer.h"
#include "PackCodec/CCompressImpl.h"

#include <QBuffer>
#include <QFile>

#include <bzlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The control library's standard controls, as an installation's registry names them.
const char kRegistry[] = R"(<?xml version="1.0" encoding="utf-8"?>
<CtrlRegistry>
  <Standard>
    <Standard.ButtonCtrl.1 ProgID="Standard.ButtonCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.EditCtrl.1 ProgID="Standard.EditCtrl.1" ModuleDLL="FormControls.dll"/>
    <Standard.LabelCtrl.1 ProgID="Standard.LabelCtrl.1" ModuleDLL="FormControls.dll"/>
  </Standard>
</CtrlRegistry>
)";

// The application a form file needs: an engine per form and the bzip2 service.
class FormApplication : public FakeApplication {
public:
    CCompressImpl compress;

    IScript* CreateScriptEngine(const QString&) override { return new FakeScript; }
    int DestroyScriptEngine(IScript* script, const QString&) override
    {
        delete dynamic_cast<FakeScript*>(script);
        return 1;
    }
    ICompress* GetCompress() override { return &compress; }
};

struct Environment {
    FuzzHostWindow host;
    FormApplication application;
};

// Made once and kept to the end (the form windows' Qt objects are never destroyed after
// the application).
Environment& environment()
{
    static Environment* made = [] {
        PrepareFormFuzzing(kRegistry);
        auto* env = new Environment;
        env->application.mainWnd = &env->host;
        return env;
    }();
    return *made;
}

// A file of the installation that inputs write and read: made once through the installation,
// then written and read through the system's calls (QFile's look-ups and engine were a
// twentieth of an input's time).
class InstallFile {
public:
    explicit InstallFile(const QString& name) : path(FuzzInstall().path(name))
    {
        FUZZ_CHECK(FuzzInstall().writeFile(name, QByteArray()));
        m_native = QFile::encodeName(path).toStdString();
    }

    const QString& write(const QByteArray& bytes) const
    {
        FuzzWriteFile(m_native.c_str(), bytes);
        return path;
    }

    QByteArray read() const
    {
        QByteArray bytes;
        const int file = ::open(m_native.c_str(), O_RDONLY);
        FUZZ_CHECK(file >= 0);
        char block[16384];
        for (ssize_t got; (got = ::read(file, block, sizeof block)) > 0;)
            bytes.append(block, got);
        ::close(file);
        return bytes;
    }

    const QString path;

private:
    std::string m_native;
};

const InstallFile& inputFile()
{
    static const InstallFile file(QStringLiteral("Form/input.xml"));
    return file;
}

const InstallFile& savedFile()
{
    static const InstallFile file(QStringLiteral("Form/saved.xml"));
    return file;
}

const InstallFile& packedFile()
{
    static const InstallFile file(QStringLiteral("Form/packed.xml"));
    return file;
}

// The bzip2 compressor's work areas, kept from one packing to the next: each packing asks
// for the same three (about a megabyte), which made anew were mapped and touched again.
class KeptWorkAreas {
public:
    static void* Take(void* opaque, int items, int size)
    {
        auto* kept = static_cast<KeptWorkAreas*>(opaque);
        const std::size_t bytes = std::size_t(items) * std::size_t(size);
        for (Area& area : kept->m_areas) {
            if (!area.used && area.size >= bytes) {
                area.used = true;
                return area.data.get();
            }
        }
        kept->m_areas.push_back({std::make_unique<char[]>(bytes), bytes, true});
        return kept->m_areas.back().data.get();
    }
    static void Give(void* opaque, void* data)
    {
        for (Area& area : static_cast<KeptWorkAreas*>(opaque)->m_areas) {
            if (area.data.get() == data)
                area.used = false;
        }
    }

private:
    struct Area {
        std::unique_ptr<char[]> data;
        std::size_t size;
        bool used;
    };
    std::vector<Area> m_areas;
};

// The packed form file of the bytes: the bzip2 stream of block size 1 with its first 10
// bytes ("BZh11AY&SY") replaced by the magic and two bytes nobody reads.
QByteArray packed(const QByteArray& plain)
{
    static KeptWorkAreas areas;
    QByteArray stream(plain.size() + plain.size() / 100 + 600, Qt::Uninitialized);
    bz_stream packer{};
    packer.bzalloc = &KeptWorkAreas::Take;
    packer.bzfree = &KeptWorkAreas::Give;
    packer.opaque = &areas;
    FUZZ_CHECK(BZ2_bzCompressInit(&packer, 1, 0, 0) == BZ_OK);
    packer.next_in = const_cast<char*>(plain.constData());
    packer.avail_in = unsigned(plain.size());
    packer.next_out = stream.data();
    packer.avail_out = unsigned(stream.size());
    // (The room is what bzip2 says any input needs: one call finishes the stream.)
    FUZZ_CHECK(BZ2_bzCompress(&packer, BZ_FINISH) == BZ_STREAM_END);
    stream.truncate(stream.size() - qsizetype(packer.avail_out));
    BZ2_bzCompressEnd(&packer);
    FUZZ_CHECK(stream.startsWith("BZh11AY&SY"));
    return QByteArray("kelvaXML\x5A\xA5", 10) + stream.mid(10);
}

// A form made by CreateMainForm and freed by DestroyMainForm.
struct Form {
    Form() : form(dynamic_cast<CStdFormContainer*>(CreateMainForm()))
    {
        FUZZ_CHECK(form);
        form->SetApplication(&environment().application);
    }
    ~Form() { DestroyMainForm(form); }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    int open(const QString& path) { return form->Open(environment().host.hwnd(), path, 0); }
    QByteArray savedText()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        FUZZ_CHECK(form->SavePlainText(buffer) == 1);
        return buffer.data();
    }
    CStdFormContainer* form;
};

// Opens the file in a new form and gives its saved text; the form must open it.
QByteArray savedTextOf(const QString& path)
{
    Form form;
    FUZZ_CHECK(form.open(path) == 1);
    return form.savedText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Environment& env = environment();
    const QString& path = inputFile().write(FuzzBytes(data, size));

    // The reader alone: every file is answered, a failure with its reason; without the
    // bzip2 service a packed file fails.
    using formcontainers::FormFileRead;
    FormFileRead read = FormFileRead::NotOpened;
    bool hasDocument = false;
    {
        CXmlParser parser;
        QString error;
        read = formcontainers::ReadFormFile(path, &env.application.compress, parser, &error);
        FUZZ_CHECK(read != FormFileRead::NotOpened);
        if (read == FormFileRead::Failed)
            FUZZ_CHECK(!error.isEmpty() && !parser.IsOpen());
        hasDocument = parser.IsOpen();
        FUZZ_CHECK(hasDocument == !parser.GetRoot().IsNull());
        if (size >= 8 && std::memcmp(data, "kelvaXML", 8) == 0)
            FUZZ_CHECK(formcontainers::ReadFormFile(path, nullptr, parser, &error) == FormFileRead::Failed);
    }

    // The form opens what the reader reads; a file the reader refused leaves no path.
    Form form;
    const int opened = form.open(path);
    FUZZ_CHECK(opened == (hasDocument ? 1 : 0));
    FUZZ_CHECK(form.form->GetFullPath() == (read == FormFileRead::Failed ? QString() : path));
    if (!opened)
        return 0;

    // Saved, the form opens again to the same saved text, from the saved file or from it
    // packed (one of the two an input, as the bytes' sum picks it: a form made and opened
    // is most of an input's time).
    const QString& savedPath = savedFile().path;
    FUZZ_CHECK(SaveFormFile(form.form, savedPath) == 1);
    const QByteArray saved = savedFile().read();
    FUZZ_CHECK(saved == form.savedText());
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    if (sum % 2 == 0)
        FUZZ_CHECK(savedTextOf(savedPath) == saved);
    else
        FUZZ_CHECK(savedTextOf(packedFile().write(packed(saved))) == saved);
    return 0;
}
