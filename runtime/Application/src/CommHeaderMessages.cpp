// Error messages of the last answer a data source of an open form received.
#include "AppImpl.h"

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"

QString CAppImpl::GetErrorMsgByCommHeader(const QString& formHandle, const QString& sourceName)
{
    // Only a form this object opened is looked at: a made-up handle reaches nothing.
    IFormCtrl* form = FormOfHandle(HWND(HandleFromText(formHandle)));
    if (!form || sourceName.isEmpty())
        return {};
    CCtrlBase* control = form->FindControl(sourceName);
    IDataSource* source = control ? control->AsDataSource() : nullptr;
    if (!source)
        return {};
    // The answer's header: a one-character message class and a five-digit message code.
    const char messageClass = source->GetMsgType();
    const QString code = QString::asprintf("%05d", source->GetErrCode());
    if (code == u"00000")
        return {};
    return QString::fromLatin1(&messageClass, messageClass ? 1 : 0) + code + u'-' +
           source->GetErrMsg(messageClass, source->GetErrCode());
}
