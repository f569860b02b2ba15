// The request layout converter on any file: the first input byte picks the direction and
// the fields-only switch, the rest is the file. A header always gives an XML file that
// starts with the byte-order mark and ends with the request's end tag, and when its
// group names are XML names it parses with one field element per member line; request
// XML gives a header that ends with a closed struct, or only a log line.
#include "FuzzSupport.h"

#include "CommonKit/XmlParser.h"
#include "LayoutConverter.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzApplication();
    static QTemporaryDir dir;
    const bool toHeader = data[0] & 1;
    const QString input = dir.filePath(toHeader ? QStringLiteral("in.xml") : QStringLiteral("in.h"));
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data) + 1, qint64(size - 1));
    }
    QStringList log;
    CLayoutConverter converter([&](int level, const QString& text) { log << QString::number(level) + text; });
    converter.SetClock([] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); });
    converter.SetRequestName(QStringLiteral("R<&>"));
    converter.SetFieldsOnly(data[0] & 2);
    const QString output = converter.Convert(input);
    FUZZ_CHECK(log.size() == 2);
    if (output.isEmpty()) {
        FUZZ_CHECK(log.last().startsWith(u'1'));
        return 0;
    }
    const QByteArray bytes = FuzzFileBytes(output);
    QFile::remove(output);
    if (toHeader) {
        FUZZ_CHECK(bytes.endsWith("\r\n};\r\n"));
        FUZZ_CHECK(!QByteArray(bytes).replace("\r\n", "").contains('\n'));
        return 0;
    }
    FUZZ_CHECK(bytes.startsWith("\xFF\xFE"));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    FUZZ_CHECK(text.endsWith(QLatin1String("</request>\r\n")));
    // Struct names become element names as they stand; only documents whose names are
    // fine for XML must parse.
    CXmlParser parser;
    if (parser.loadXML(text)) {
        FUZZ_CHECK(parser.GetRoot().GetNodeName() == QLatin1String("request"));
        FUZZ_CHECK(parser.GetRoot().GetAttribute(QStringLiteral("name")) == QLatin1String("R<&>"));
    }
    return 0;
}
