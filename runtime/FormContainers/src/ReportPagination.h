#pragma once

// What the scroll panel and the report container share when they lay out printed pages:
// the on-screen sheet and the push-down of the controls below a control that grows.

#include "platform/WinGeometry.h"

#include <QList>

class CCtrlBase;

namespace formcontainers {

// 95 % of an A4 sheet (8.267717 x 11.692913 inches) in pixels at `dpi`, truncated; turned
// on its side for a landscape sheet. 754 x 1066 at 96 dpi.
CSize A4PageOnScreen(int dpi, bool landscape);

// Every control of `order` that grows when printed (IsVariableHeightCtrl) pushes the
// controls of `pane` whose rounded print top lies below its own rounded print top down by
// its growth for the page height. The moves add up: a later control sees the tops as the
// earlier moves left them.
void PushDownBelowGrowing(const QList<CCtrlBase*>& order, const QList<CCtrlBase*>& pane, int pageHeight);

// The pages the report controls of the list need (ReportGetMaxPage), at least 1.
int ReportPageCount(const QList<CCtrlBase*>& controls, int pageHeight);

} // namespace formcontainers
