// The composite form's link hooks: a form inside one of its areas addresses another area
// by name ("CFApplyLinkInfo", "CFDoCommand"), and the composite form hands the link text or
// the command to that area's screen.
#include "FormControls/CompositeForm.h"

#include "RuntimeInterfaces/IFormCtrl.h"

#include <utility>

void CCompositeForm::LocalApplyLinkInfo(const QString& area, QString& text)
{
    LocalApplyLinkInfo(area, std::as_const(text));
}

QString CCompositeForm::LocalDoCommand(const QString& area, const QString& command, const QString& name,
                                       const QString& value)
{
    CGroupInfo* group = FindGroupByName(area);
    IFormCtrl* screen = group ? AreaScreen(group) : nullptr;
    CCtrlBase* self = screen ? screen->FindControl(QString()) : nullptr;
    QString answer;
    if (self)
        self->EventCallV(QStringLiteral("OnDoCommand"), &answer, QStringLiteral("sss"), {command, name, value}, false);
    return answer;
}
