/*
 * Loads condition templates from an XML catalogue: LoadStockMatrix opens the file and
 * ReadMatrixTemplates turns each COND child of the root into a CMatrix.
 */
#include "StockMatrix.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "SetupXml.h"

namespace {

void ReadMatrixTemplates(const CXmlNode& root, QList<CMatrix>& templates)
{
    for (CXmlNode cond = root.GetFirstChild(); cond; cond = cond.GetNextSibling()) {
        if (!setupxml::Is(cond, "COND"))
            continue;
        CMatrix matrix;
        matrix.name = cond.GetAttribute(QStringLiteral("NAME"), QString(), Qt::CaseInsensitive);
        for (CXmlNode child = cond.GetFirstChild(); child; child = child.GetNextSibling()) {
            if (setupxml::Is(child, "ARG"))
                matrix.args.append(child.GetText());
            else if (setupxml::Is(child, "LIST"))
                matrix.lists.append(child.GetText());
            else if (setupxml::Is(child, "SCRIPT"))
                matrix.scripts.insert(child.GetAttribute(QStringLiteral("KEY"), QString(), Qt::CaseInsensitive),
                                      child.GetText());
        }
        templates.append(matrix);
    }
}

} // namespace

QString StockMatrixPath()
{
    return CMemoryImpl::GetI18NDir() + QStringLiteral("/StockMatrix.xml");
}

// Templates are appended, so a caller loading again into the same list must clear it first to
// avoid doubles; a failed open leaves the list untouched.
bool LoadStockMatrix(const QString& path, QList<CMatrix>& templates)
{
    CXmlParser parser;
    if (!parser.Open(path, 1))
        return false;
    ReadMatrixTemplates(parser.GetRoot(), templates);
    return true;
}
