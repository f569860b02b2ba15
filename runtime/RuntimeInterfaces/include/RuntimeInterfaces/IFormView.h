#pragma once

#include "platform/Export.h"

class CZoomRate;

// The view of the main frame that holds a form. A form dialog handed such a view (the
// value "View") sets the view's zoom with the form's and then sends it WM_USER + 100,
// on which the view lays the form out again.
class KAVRA_EXPORT IFormView {
public:
    virtual void SetViewZoomRate(const CZoomRate& zoom) = 0;

protected:
    ~IFormView() = default;
};
