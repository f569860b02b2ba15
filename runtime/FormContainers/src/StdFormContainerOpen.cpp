// Building a form from a form file or from a form element that is already parsed, with
// the script engine the form takes from the application.
#include "FormContainers/StdFormContainer.h"

#include "ContainerChildren.h"
#include "ContainerLog.h"
#include "FormContainers/FormFileReader.h"
#include "FormWnd.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Window.h"

using formcontainers::FormFileRead;

namespace {


// The line of a default Python script that imports the runtime's module; forms import
// the two names they use from it instead.
const QString kModuleImport = QStringLiteral("import Kavra");
const QString kNamedImports = QStringLiteral("\nfrom Kavra import MsgBox as Msgbox, Trace\n\n");

void LogOpenError(int line, const QString& text)
{
    CLog::SetInfo(line, kFormLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", text);
}

} // namespace

int CStdFormContainer::Open(HWND parent, const QString& path, int show)
{
    if (path.isEmpty())
        return 0;
    CXmlParser parser;
    QString error;
    ICompress* compress = m_pApplication ? m_pApplication->GetCompress() : nullptr;
    const FormFileRead read = formcontainers::ReadFormFile(path, compress, parser, &error);
    if (read == FormFileRead::Failed) {
        LogOpenError(__LINE__, QStringLiteral("The form file cannot be read: %1").arg(error));
        return 0;
    }
    if (!parser.IsOpen())
        LogOpenError(__LINE__, QStringLiteral("The form file holds no form: %1").arg(error));
    m_strFullPath = path;
    return OpenFromXML(parent, parser.GetRoot(), show);
}

int CStdFormContainer::OpenFromXML(HWND parent, const CXmlNode& form, int show)
{
    m_bLoading = 1;
    if (form.IsNull())
        return 0;

    // The properties first: the script language, the title and the size are known from
    // here on.
    SetTag(form.GetNodeName());
    LoadXML(form);
    if (!GetScript())
        InitScript();

    if (!Create(parent, nullptr, NextFormId()))
        return 0;
    // Create showed the form at its zoom; the design and the origin stay unzoomed, so that
    // a later zoom does not multiply the zoom again.
    CRect current = m_rcReal.GetRect();
    NormalizeZoom(current);
    SetDesignRect(current);
    SetOriginRect(current);

    LoadXMLChild(form);
    if (!m_hWnd)
        return 0;

    // Every control gets the engine, also those made after the form had it.
    IScript* script = GetScript();
    CCtrlContainerBase::SetScript(script);
    formcontainers::ForEachChild(m_arrPane, [script](CCtrlBase* child) { child->SetScript(script); });
    if (!script)
        return 0;

    const CXmlNode scriptNode = form.GetChild(QStringLiteral("script"));
    if (!scriptNode.IsNull()) {
        m_strScript = scriptNode.GetText();
        script->SetScriptText(m_strScript);
        QWidget* mainWindow = m_pApplication ? m_pApplication->GetMainWnd() : nullptr;
        script->Run(mainWindow ? WindowFromObject(mainWindow) : HWND(0), m_strFullPath);
    }

    FindBindables();
    AfterLoad();

    if (show && m_bShow && m_pWnd)
        m_pWnd->show();

    m_hFocusCtrl = 0;
    MakeSystemLinkedForm(QString());
    CallOnLoad(1);
    OpenKeepValuesOfScreen();
    m_bLoading = 0;
    return 1;
}

void CStdFormContainer::InitScript()
{
    if (!m_pApplication)
        return;
    IScript* script = m_pApplication->CreateScriptEngine(GetScriptLanguage());
    SetScript(script);
    if (!script)
        return;
    QString text = script->GetHeaderTemplate();
    const qsizetype at = text.indexOf(kModuleImport);
    if (at >= 0)
        text = text.left(qMax<qsizetype>(0, at - 1)) + kNamedImports;
    m_strScript = text;
}

std::optional<CXmlAttributes> CStdFormContainer::GetArrtibuteFromString(const QString& text, int index)
{
    if (text.isEmpty())
        return std::nullopt;
    CXmlParser parser;
    if (!parser.loadXML(text))
        return std::nullopt;
    const CXmlNode root = parser.GetRoot();
    if (root.IsNull())
        return std::nullopt;
    if (index == 0)
        return root.GetAttributes();
    for (const CXmlNode& child : root.GetChildNodes()) {
        if (child.IsComment())
            continue;
        bool isNumber = false;
        if (child.GetAttribute(QStringLiteral("id")).toInt(&isNumber) == index && isNumber)
            return child.GetAttributes();
    }
    return std::nullopt;
}
