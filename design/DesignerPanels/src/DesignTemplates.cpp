/*
 * Saves the whole form or the selected controls as XML template files. Both writers pass a
 * callback for the body to one helper, which opens the file, writes the start and the declaration,
 * and commits at the end. The result of that commit decides whether the template counts as
 * written.
 */
#include "DesignerPanels/DesignFormContainer.h"

#include "CommonKit/XMLData.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

const char kTemplateLogSource[] = "DesignFormContainer";
// The encoding named here must match the text that StartUniCode and WriteString put into the file.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n");

// Writes a UTF-16 XML file through a temporary file; the old file stays until the new
// one is complete. False (logged) when the file cannot be made.
bool WriteTemplateFile(const QString& path, const std::function<void(QIODevice&)>& body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    CAtomicFile file(path);
    // The steps stop at the first failure, so the body never runs on a file that did not open.
    bool ok = file.open(QIODevice::WriteOnly) && CXMLData::StartUniCode(file)
              && CXMLData::WriteString(file, kDeclaration, 0);
    if (ok) {
        body(file);
        ok = file.commit();
    }
    if (!ok) {
        CLog::SetInfo(__LINE__, kTemplateLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot write the template file %s: %s", path, file.errorString());
    }
    return ok;
}

} // namespace

QString CDesignFormContainer::TemplateFolder(const QString& kind)
{
    // The kind becomes the last folder: a kind of Form ends in /Template/Form/.
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Data"))
           + QStringLiteral("/Template/%1/").arg(kind);
}

bool CDesignFormContainer::WriteFormTemplate(const QString& path)
{
    return WriteTemplateFile(path, [this](QIODevice& file) { SaveXML(file, 0); });
}

bool CDesignFormContainer::WriteControlTemplate(const QString& path)
{
    return WriteTemplateFile(path, [this](QIODevice& file) {
        CXMLData::WriteString(file, QStringLiteral("<UserControl>\n"), 0);
        // Controls are written in selection order; an empty selection gives a UserControl element
        // without children.
        for (CCtrlBase* control : std::as_const(m_wndGrapper.GetSelection()))
            control->SaveXML(file, 1);
        CXMLData::WriteString(file, QStringLiteral("</UserControl>"), 0);
    });
}
