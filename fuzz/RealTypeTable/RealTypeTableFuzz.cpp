// Real-time type tables ("realtimeinfo.xml") as an installation or an editor left them:
// whatever the text, the table reads without a fault, every listed code that has a record
// finds it, and a code missing from the table answers server 1.
// Seeds: the sample installation's table and one with a placeholder, a type given twice,
// a fixed key, a negative and a malformed server and an element that is not "real".
#include "FuzzSupport.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealTypeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CXmlParser parser;
    if (!parser.loadXML(QString::fromUtf8(FuzzBytes(data, size))))
        return 0;
    const CXmlNode root = parser.GetRoot();
    int realElements = 0;
    for (CXmlNode child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (child.GetNodeName() == u"real")
            ++realElements;
    }

    CRealTypeTable table;
    table.LoadRealTypeXml(root);
    FUZZ_CHECK(table.Count() <= realElements);
    for (const QString& code : table.Codes())
        FUZZ_CHECK(table.Find(code) != nullptr);
    bool found = true;
    FUZZ_CHECK(table.ServerOf(QStringLiteral("\x01missing"), &found) == 1 && !found);
    table.Clear();
    FUZZ_CHECK(table.Count() == 0 && table.Codes().isEmpty());
    return 0;
}
