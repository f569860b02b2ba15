#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

#include <functional>

class CCtrlBase;
class CPrintInfo;
class QPainter;

namespace formcontrols {

// Report printing of a control that shows one line of text (the masked edit, the date
// picker): on the page of the print rectangle's bottom (or every page with printAll),
// when shown. The text goes through the skin painter, single line and centred vertically,
// in the rectangle narrowed by 5 x scale on both sides: black alone with textOnly, else in
// ForeColor over a BackColor fill, after `decorate` drew on the fill.
void PrintOneLine(CCtrlBase& ctrl, QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int printAll,
                  int textOnly, const QString& text, int align,
                  const std::function<void(QPainter*, const CRect&)>& decorate = {});

} // namespace formcontrols
