#include "RecordingForm.h"

#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuItemData.h"

namespace recording {

int g_openAnswer = 1;

QStringList& Journal()
{
    static QStringList journal;
    return journal;
}

void SelfControl::SetParentControl(CCtrlBase* parent)
{
    Journal().append(QStringLiteral("SetParentControl ") + (parent ? parent->GetName() : QStringLiteral("(none)")));
    CCtrlBase::SetParentControl(parent);
}

Form::Form(const char* madeBy) : maker(madeBy)
{
    self = &selfControl;
    Journal().append(QStringLiteral("Create %1").arg(QLatin1String(maker)));
}

Form::~Form()
{
    Journal().append(QStringLiteral("Destroy %1").arg(QLatin1String(maker)));
}

int Form::Open(HWND parent, const QString& path, int show)
{
    Journal().append(QStringLiteral("Open %1 %2 %3").arg(parent).arg(path).arg(show));
    fullPath = path;
    return g_openAnswer;
}

int Form::OpenFromXML(HWND parent, const CXmlNode& form, int show)
{
    Journal().append(QStringLiteral("OpenFromXML %1 %2 %3").arg(parent).arg(form.GetNodeName()).arg(show));
    return g_openAnswer;
}

void Form::SetApplication(IApplication* app)
{
    Journal().append(QStringLiteral("SetApplication"));
    FakeFormCtrl::SetApplication(app);
}

void Form::SetFormDlg(IComDialog* dialog)
{
    Journal().append(QStringLiteral("SetFormDlg"));
    FakeFormCtrl::SetFormDlg(dialog);
}

void Form::SetKeepValue(const CXmlNode& node)
{
    Journal().append(QStringLiteral("SetKeepValue ") + node.GetNodeName());
}

void Form::SetArgument(const QString& text)
{
    Journal().append(QStringLiteral("SetArgument ") + text);
    argument = text;
}

void Form::SetMenuItem(IMenuItemData* item)
{
    Journal().append(QStringLiteral("SetMenuItem ") + (item ? item->GetScreenNo() : QStringLiteral("(none)")));
    FakeFormCtrl::SetMenuItem(item);
}

void Form::SetTrCode(const QString& code)
{
    Journal().append(QStringLiteral("SetTrCode ") + code);
    trCode = code;
}

CFormMaker RunMaker()
{
    return {[]() -> IFormCtrl* { return new Form("run"); },
            [](IFormCtrl* form) { delete static_cast<Form*>(form); }};
}

CFormMaker DesignMaker()
{
    return {[]() -> IFormCtrl* { return new Form("design"); },
            [](IFormCtrl* form) { delete static_cast<Form*>(form); }};
}

} // namespace recording
