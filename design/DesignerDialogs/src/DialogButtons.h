#pragma once

#include <functional>

class CComDialogBase;
class QDialogButtonBox;

// The "OK" (id 1) and "Cancel" (id 2) buttons of a design dialog, calling the handlers.
QDialogButtonBox* MakeOkCancel(CComDialogBase* dialog, const std::function<void()>& ok,
                               const std::function<void()>& cancel);
