#include "CommonKit/XmlParser.h"

#include "AnsiText.h"
#include "FilePath.h"
#include "XmlNodeAccess.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration;

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

bool HasByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Files of the Korean tools declare their narrow encoding instead of carrying a mark.
bool DeclaresKoreanEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"));
    const QRegularExpressionMatch m = declaration.match(QString::fromLatin1(bytes.left(256)));
    if (!m.hasMatch())
        return false;
    static const QStringList korean = {QStringLiteral("euc-kr"), QStringLiteral("ks_c_5601-1987"),
                                       QStringLiteral("cp949"), QStringLiteral("windows-949"),
                                       QStringLiteral("x-windows-949"), QStringLiteral("uhc")};
    return korean.contains(m.captured(1).trimmed().toLower());
}

} // namespace

struct CXmlParser::Private {
    pugi::xml_document doc;
    bool open = false;
    pugi::xml_encoding encoding = pugi::encoding_utf16_le;
    QString error;

    int Parse(const void* data, size_t size, pugi::xml_encoding enc, const QString& what)
    {
        doc.reset();
        open = false;
        const pugi::xml_parse_result result = doc.load_buffer(data, size, kParseFlags, enc);
        if (!result || !doc.document_element()) {
            error = QStringLiteral("%1: %2 at offset %3")
                        .arg(what, QString::fromUtf8(result ? "no root element" : result.description()))
                        .arg(qlonglong(result.offset));
            doc.reset();
            return 0;
        }
        encoding = result.encoding;
        open = true;
        error.clear();
        return 1;
    }
};

CXmlParser::CXmlParser() : d(std::make_unique<Private>()) {}

CXmlParser::~CXmlParser() = default;

int CXmlParser::Open(const QString& path, int /*flag*/)
{
    Close();
    const QString file = commonkit::ResolveFilePath(path);
    QFile in(file);
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        d->error = QStringLiteral("cannot open %1: %2").arg(path, in.errorString());
        return 0;
    }
    return OpenBytes(in.readAll(), path);
}

int CXmlParser::OpenBytes(const QByteArray& bytes, const QString& path)
{
    Close();
    if (!HasByteOrderMark(bytes) && DeclaresKoreanEncoding(bytes)) {
        const QString text = commonkit::FromAnsiText(bytes.constData(), int(bytes.size()));
        if (!d->Parse(text.utf16(), size_t(text.size()) * 2, pugi::encoding_utf16_le, path))
            return 0;
        // The text is no longer in the declared encoding; a save writes UTF-16.
        pugi::xml_node decl = d->doc.first_child();
        if (decl.type() == pugi::node_declaration)
            decl.attribute("encoding").set_value("UTF-16");
        d->encoding = pugi::encoding_utf16_le;
        return 1;
    }
    return d->Parse(bytes.constData(), size_t(bytes.size()), pugi::encoding_auto, path);
}

int CXmlParser::loadXML(const QString& text, int /*flag*/)
{
    Close();
    if (text.isEmpty()) {
        d->error = QStringLiteral("empty XML text");
        return 0;
    }
    return d->Parse(text.utf16(), size_t(text.size()) * 2, pugi::encoding_utf16_le, QStringLiteral("XML text"));
}

CXmlNode CXmlParser::GetRoot() const
{
    return d->open ? CXmlNodeAccess::Wrap(d->doc.document_element()) : CXmlNode();
}

int CXmlParser::Save(const QString& path)
{
    if (!d->open) {
        d->error = QStringLiteral("no document to save");
        return 0;
    }
    ByteWriter writer;
    const bool utf16 = d->encoding == pugi::encoding_utf16_le || d->encoding == pugi::encoding_utf16_be
                       || d->encoding == pugi::encoding_utf16;
    d->doc.save(writer, "\t", pugi::format_default | pugi::format_write_bom,
                utf16 ? pugi::encoding_utf16_le : pugi::encoding_utf8);
    CAtomicFile out(commonkit::ResolveFilePath(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(writer.bytes) != writer.bytes.size() || !out.commit()) {
        d->error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
        return 0;
    }
    d->error.clear();
    return 1;
}

void CXmlParser::Close()
{
    d->doc.reset();
    d->open = false;
}

bool CXmlParser::IsOpen() const
{
    return d->open;
}

QString CXmlParser::GetError() const
{
    return d->error;
}
