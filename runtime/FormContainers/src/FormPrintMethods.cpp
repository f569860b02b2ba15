// The form's print properties and the script methods that start printing: the form asks
// the screen view that hosts it to print, either as the view likes or through the form's
// own print steps.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/ScreenHostMessages.h"

#include <QWidget>

namespace {

// The view of the frame that hosts the form window: the first window above it that is a
// form's host and shows the form in a view.
HWND HostingViewOf(QWidget* formWindow)
{
    for (QWidget* w = formWindow ? formWindow->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<IFormFrame*>(w)) {
            QWidget* view = frame->GetView();
            return view ? WindowFromObject(view) : 0;
        }
    }
    return 0;
}

} // namespace

// ---- properties

int CStdFormContainer::getPrintControl(QString& out)
{
    return ReturnStr(out, m_strPrintControl);
}

int CStdFormContainer::setPrintControl(const QString& text)
{
    m_strPrintControl = text;
    return 1;
}

int CStdFormContainer::getPrintOrientation(QString& out)
{
    return ReturnInt(out, m_nPrintOrientation);
}

int CStdFormContainer::setPrintOrientation(const QString& text)
{
    m_nPrintOrientation = CUtilFunc::ToInt(text);
    return 1;
}

int CStdFormContainer::getCustomHeadTail(QString& out)
{
    return ReturnBool(out, m_bCustomHeadTail);
}

int CStdFormContainer::setCustomHeadTail(const QString& text)
{
    m_bCustomHeadTail = CUtilFunc::ToInt(text) != 0 ? 1 : 0;
    return 1;
}

// ---- methods

int CStdFormContainer::RunPrintMethod(void* args, const QString& format, void*& result, PrintRoute route)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kFormLogSource, CLog::LOG_WARNING))
        return 0;
    qsizetype previewArg = 0;
    if (route == PrintRoute::FormWithReportInfo) {
        // Both stay for later prints.
        m_strReportInfoName = values.value(0).toString();
        m_bCustomHeadTail = 1;
        previewArg = 1;
    }
    const bool preview = values.value(previewArg).toInt() != 0;
    const HWND view = HostingViewOf(GetCtrlWindow());
    if (view) {
        if (route != PrintRoute::View)
            SendMessage(view, kWmFormPrintMode, 0, 0);
        SendMessage(view, WM_COMMAND, preview ? kIdFilePrintPreview : kIdFilePrint, 0);
    }
    return GetScript()->SetBool(view != 0, result);
}

int CStdFormContainer::fnPrint(void* args, const QString& format, void*& result)
{
    return RunPrintMethod(args, format, result, PrintRoute::View);
}

int CStdFormContainer::fnPrintBasicReport(void* args, const QString& format, void*& result)
{
    return RunPrintMethod(args, format, result, PrintRoute::Form);
}

int CStdFormContainer::fnPrintBasicReportEx(void* args, const QString& format, void*& result)
{
    return RunPrintMethod(args, format, result, PrintRoute::FormWithReportInfo);
}
