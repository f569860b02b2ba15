/*
 * Reads and writes guide lines as XML, with one element for the vertical and one for the
 * horizontal list. Loading goes from LoadGuideLines through ReadGuideLines to ReadAxis, which
 * appends to the lists. Saving goes from SaveGuideLinesAs, which asks for a path, to
 * SaveGuideLinesTo, which opens the file and has WriteGuideLines fill it.
 */
#include "DesignerPanels/DesignFileChooser.h"
#include "DesignerPanels/MRectTracker.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char kGuideLineLogSource[] = "MRectTracker";

// The lines of one axis element: every "pos" child's attributes of that name, in order.
void ReadAxis(const CXmlNode& axis, const QString& attribute, QList<int>& lines)
{
    // A missing axis element is no error: its list just gets nothing.
    if (!axis)
        return;
    for (const CXmlNode& node : axis.GetChildNodes()) {
        if (node.IsComment() || node.GetNodeName() != QLatin1String("pos"))
            continue;
        for (const auto& [name, text] : node.GetAttributes()) {
            if (name != attribute)
                continue;
            // Text that is no number gives 0 from toInt, and so a line at position 0, while " 12 "
            // gives 12.
            if (text == QLatin1String("c") || text == QLatin1String("C"))
                lines.append(CMRectTracker::kCentreLine);
            else
                lines.append(text.trimmed().toInt());
        }
    }
}

bool WriteAxis(QIODevice& file, const QString& tag, const QString& attribute, const QList<int>& lines, int level)
{
    bool ok = CXMLData::WriteString(file, QStringLiteral("<%1>\r\n").arg(tag), level + 1);
    // After a failed write the remaining ones are skipped. A centre line is written as the number
    // of kCentreLine and not as "c", and ReadAxis gets the same value back from that number.
    for (int value : lines)
        ok = ok && CXMLData::WriteString(file, QStringLiteral("<pos %1 = \"%2\" />\r\n").arg(attribute).arg(value), level + 2);
    return ok && CXMLData::WriteString(file, QStringLiteral("</%1>\r\n").arg(tag), level + 1);
}

} // namespace

// The result ends in a slash, so callers can append a bare file name.
QString CMRectTracker::GuideLineFolder()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Data"))
           + QStringLiteral("/Template/GuideLines/");
}

void CMRectTracker::RemoveAllGuideLines()
{
    m_arrVLines.clear();
    m_arrHLines.clear();
}

void CMRectTracker::LoadGuideLines(const QString& path)
{
    // ReadAxis only appends, so without this the old lines would stay beside the new ones. A file
    // that cannot be opened therefore leaves no lines at all.
    RemoveAllGuideLines();
    if (!ReadGuideLines(path))
        RemoveAllGuideLines();
}

int CMRectTracker::ReadGuideLines(const QString& path)
{
    CXmlParser parser;
    if (!parser.Open(path))
        return 0;
    // The root's own name is not checked, just its VLines and HLines children.
    const CXmlNode root = parser.GetRoot();
    ReadAxis(root.GetChild(QStringLiteral("VLines")), QStringLiteral("x"), m_arrVLines);
    ReadAxis(root.GetChild(QStringLiteral("HLines")), QStringLiteral("y"), m_arrHLines);
    return 1;
}

// The level is the indentation of the outer element; the axes are one deeper and the positions
// two.
int CMRectTracker::WriteGuideLines(QIODevice& file, int level)
{
    CXMLData::WriteString(file, QStringLiteral("<GuideLines>\r\n"), level);
    WriteAxis(file, QStringLiteral("VLines"), QStringLiteral("x"), m_arrVLines, level);
    WriteAxis(file, QStringLiteral("HLines"), QStringLiteral("y"), m_arrHLines, level);
    CXMLData::WriteString(file, QStringLiteral("</GuideLines>\r\n"), level);
    return 1;
}

bool CMRectTracker::SaveGuideLinesTo(const QString& path, QString* error)
{
    // Through a temporary file: a failed write leaves the old file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    CAtomicFile file(path);
    // StartUniCode comes ahead of the declaration, which names UTF-16, so no text may be written
    // before it.
    bool ok = file.open(QIODevice::WriteOnly) && CXMLData::StartUniCode(file)
              && CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0);
    if (ok) {
        WriteGuideLines(file, 0);
        // The target file is replaced only by this commit; the failure paths before it leave
        // without one.
        ok = file.commit();
    }
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

// Returns 1 when saved, 0 when no path was chosen and -1 when writing failed, which is also
// logged.
int CMRectTracker::SaveGuideLinesAs()
{
    const QString path = AskDesignSaveFile(GuideLineFolder());
    if (path.isEmpty())
        return 0;
    QString error;
    if (SaveGuideLinesTo(path, &error))
        return 1;
    CLog::SetInfo(__LINE__, kGuideLineLogSource, CLog::LOG_ERROR);
    CLog::Log("Cannot write the guide-line file %s: %s", path, error);
    return -1;
}
