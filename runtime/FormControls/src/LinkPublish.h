#pragma once

#include <QString>

class CCtrlBase;

namespace formcontrols {

// Publishes a value of the control under its link key: the text link key, tab, value,
// line feed goes with the control's link scope to its form's link broadcast. Nothing
// without a form.
void PublishLinkValue(CCtrlBase& ctrl, const QString& value);

// Whether the control's LinkIOType has the send bit (1) or the receive bit (2).
bool LinkSends(const CCtrlBase& ctrl);
bool LinkReceives(const CCtrlBase& ctrl);

// Whether the control's form is reading its file (no events then). False without a form.
bool FormLoading(const CCtrlBase& ctrl);

} // namespace formcontrols
