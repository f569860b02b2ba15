#pragma once

#include "platform/Export.h"

#include <QString>

// The composite-form control as the forms inside it reach it: a control whose control
// type carries the composite bit (0x80) implements this beside its control base.
class KAVRA_EXPORT ICompositeForm {
public:
    // A message from an inner form: the command ("GETTRCODE", "SETWIDTH" ...), the name
    // of one of the composite form's screen areas and the command's value; the answer
    // goes back to the inner form's script.
    virtual QString RecvMsgFromSub(const QString& type, const QString& command, const QString& value) = 0;

    // ---- link information between screens: what an inner form's script addresses to
    // one area of the composite form ("CFApplyLinkInfo", "CFDoCommand"). By default the
    // composite form knows no areas: nothing is delivered and the answer is empty.
    // Link text for the form of the named area.
    virtual void LocalApplyLinkInfo(const QString& area, QString& text) { (void)area, (void)text; }
    // A command with a name and a value for the form of the named area ("OnDoCommand");
    // the answer goes back to the script.
    virtual QString LocalDoCommand(const QString& area, const QString& command, const QString& name,
                                   const QString& value)
    {
        (void)area, (void)command, (void)name, (void)value;
        return {};
    }

protected:
    ~ICompositeForm() = default;
};
