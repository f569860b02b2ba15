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

protected:
    ~ICompositeForm() = default;
};
