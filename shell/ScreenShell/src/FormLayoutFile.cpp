#include "ScreenShell/FormLayoutFile.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"

namespace {

QString fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

} // namespace

bool IsLayoutExcludedTrCode(const QString& trCode)
{
    return trCode.isEmpty() || trCode == u"0000" || trCode == u"7010";
}

bool CFormLayoutWriter::Begin(bool worldTime)
{
    if (!m_file.open(QIODevice::WriteOnly))
        return false;
    m_ok = CXMLData::StartUniCode(m_file)
        && CXMLData::WriteString(m_file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
        && CXMLData::WriteString(m_file, QStringLiteral("<layouts worldtime=\"%1\">\n").arg(worldTime ? 1 : 0), 0);
    return true;
}

QString CFormLayoutWriter::AttributeText(const FormLayoutEntry& e)
{
    // The TR code is escaped so that no code can break the element.
    return QStringLiteral("trcode=\"%1\" screen=\"%2\" wndplace=\"%3\" zoomx=\"%4\" zoomy=\"%5\" group=\"%6\" "
                          "sizetype=\"%7\" collectno=\"%8\" isfloat=\"%9\" resizetype=\"%10\">\n")
        .arg(CXMLData::Escape(e.trCode))
        .arg(e.screen)
        .arg(FormatPlacement(e.placement))
        .arg(fixed6(e.zoomX), fixed6(e.zoomY))
        .arg(e.group)
        .arg(e.sizeType)
        .arg(e.collectNo)
        .arg(e.isFloat)
        .arg(e.resizeType);
}

void CFormLayoutWriter::WriteScreen(const FormLayoutEntry& entry,
                                    const std::function<void(QIODevice&)>& writeControls)
{
    m_ok = m_ok && CXMLData::WriteString(m_file, QStringLiteral("<formscr "), 1)
        && CXMLData::WriteString(m_file, AttributeText(entry), 0)
        && CXMLData::WriteString(m_file, QStringLiteral("<controls>\n"), 2);
    if (m_ok && writeControls)
        writeControls(m_file);
    m_ok = m_ok && CXMLData::WriteString(m_file, QStringLiteral("</controls>\n"), 2)
        && CXMLData::WriteString(m_file, QStringLiteral("</formscr>\n"), 1);
}

bool CFormLayoutWriter::Finish()
{
    m_ok = m_ok && CXMLData::WriteString(m_file, QStringLiteral("</layouts>\n"), 0);
    return CommitWhole(m_file, m_ok);
}

FormLayoutContents ReadFormLayout(const CXmlParser& parser)
{
    FormLayoutContents contents;
    const CXmlNode root = parser.GetRoot();
    if (!root)
        return contents;
    contents.worldTime = root.GetAttribute(QStringLiteral("worldtime")) == u"1";
    FormLayoutEntry current;
    for (CXmlNode child = root.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        const QList<QPair<QString, QString>> attributes = child.GetAttributes();
        if (attributes.isEmpty()) {
            contents.complete = false;
            break;
        }
        current.isFloat = 0;
        for (const auto& [name, value] : attributes) {
            if (name == u"trcode")
                current.trCode = value;
            else if (name == u"screen")
                current.screen = value.toInt();
            else if (name == u"wndplace")
                current.placement = CLayoutIntScanner(value).NextPlacement();
            else if (name == u"zoomx")
                current.zoomX = value.toDouble();
            else if (name == u"zoomy")
                current.zoomY = value.toDouble();
            else if (name == u"group")
                current.group = value.toInt();
            else if (name == u"sizetype")
                current.sizeType = value.toInt();
            else if (name == u"collectno")
                current.collectNo = value.toInt();
            else if (name == u"isfloat")
                current.isFloat = value.toInt();
            else if (name == u"resizetype")
                current.resizeType = value.toInt();
        }
        current.node = child;
        contents.entries.append(current);
    }
    return contents;
}
