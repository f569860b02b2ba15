// Writing a form as a form file: the plain file with its head, the form element alone,
// the form's own content, and a whole file replaced only once it is complete.
#include "FormContainers/FormFile.h"
#include "ContainerLog.h"
#include "FormContainers/StdFormContainer.h"

#include "CommonKit/XMLData.h"
#include "LogService/Log.h"

#include "platform/TextFile.h"

#include <QBuffer>

namespace {


// A script holding "]]>" would end its CDATA section early; the sequence is split across
// two sections, which a reader joins again. A carriage return would come back as a line
// feed (a reader normalises the line ends of the text it reads), so it goes between two
// sections as a character reference.
QString CDataContent(const QString& text)
{
    QString content = text;
    content.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    content.replace(QLatin1Char('\r'), QStringLiteral("]]>&#13;<![CDATA["));
    return content;
}

QString WithoutTrailingSpace(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

int CStdFormContainer::SavePlainText(QIODevice& file)
{
    if (!CXMLData::StartUniCode(file) ||
        !CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0))
        return 0;
    return SaveXML(file, 0);
}

int CStdFormContainer::SaveEncodedText(QIODevice& file)
{
    return SaveXML(file, 0);
}

int CStdFormContainer::SaveXMLChild(QIODevice& file, int depth)
{
    if (!CCtrlContainerBase::SaveXMLChild(file, depth))
        return 0;
    // The form keeps the text it wrote: trimmed at its end.
    SetScriptText(WithoutTrailingSpace(GetScriptText()));
    return CXMLData::WriteString(file, QStringLiteral("<script>\r\n"), 1) &&
                   CXMLData::WriteString(file, QStringLiteral("<![CDATA["), 0) &&
                   CXMLData::WriteString(file, CDataContent(GetScriptText()), 0) &&
                   CXMLData::WriteString(file, QStringLiteral("]]>\r\n"), 0) &&
                   CXMLData::WriteString(file, QStringLiteral("</script>\r\n"), 1)
               ? 1
               : 0;
}

int SaveFormFile(IFormCtrl* form, const QString& path)
{
    if (!form || path.isEmpty())
        return 0;
    // The text in memory first, then the file replaced at once through the system's calls
    // (QSaveFile looked the file up several times: a sixth of saving a small form).
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    QString error;
    if (!form->SavePlainText(text))
        error = QStringLiteral("the form was not written");
    else
        WriteFileAtomically(path, text.data(), &error);
    if (error.isEmpty())
        return 1;
    CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_ERROR);
    CLog::Log("The form file %s was not saved (%s); the file there stays as it was", path, error);
    return 0;
}
