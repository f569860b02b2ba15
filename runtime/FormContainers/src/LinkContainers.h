#pragma once

class CCtrlBase;

namespace formcontainers {

// Whether link information passes through the control to controls of its own: a
// container, a sub-form or a composite form, and on delivery an M-by-N form too.
bool IsLinkContainer(CCtrlBase* control, bool delivering);

} // namespace formcontainers
