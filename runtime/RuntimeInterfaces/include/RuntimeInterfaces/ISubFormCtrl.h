#pragma once

#include "platform/Export.h"

#include <QString>

class IFormCtrl;

// The sub-form control as the controls that host it reach it (a composite form's area
// shell carries one named "subform1"): the screen it shows and the loading of a list of
// screens ("0101|Quotes,0102").
class KAVRA_EXPORT ISubFormCtrl {
public:
    virtual ~ISubFormCtrl() = default;
    // The form currently shown, or null.
    virtual IFormCtrl* GetSubForm() = 0;
    // Replaces the list of screens and shows the first; an empty list closes the form.
    virtual void LoadFormArray(const QString& list, int show) = 0;
};
