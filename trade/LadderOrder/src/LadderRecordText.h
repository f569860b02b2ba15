#pragma once

// Small helpers the ladder's request, response and notice files share.

#include "CommonKit/PacketData.h"
#include "LadderGrid/GridManBase.h"

#include <QString>

namespace LadderRecordText {

// A fixed-width field of a record: its bytes up to the first NUL (at most width), as
// ANSI text, trimmed.
QString FixedText(const char* field, int width);
template <int N>
QString FixedText(const char (&field)[N])
{
    return FixedText(field, N);
}

// A text field of a request: its length in characters as a word, then the text.
void AddTextField(CPacketData& packet, const QString& text);

// Milliseconds since an arbitrary start, as the host events "Send:%d" and "Recv:%d" carry.
int TickCount();

// "%0.*f" of the value with the quote block's decimals, read back: the block keeps the
// rounded value.
double RoundToBlock(double value, const SItemInfo& block);

// One line in the log naming a record the ladder dropped and why.
void LogDropped(const char* what, int length, const char* why);

// The grid's redraw after a real-time quote (trade FALSE) or trade (TRUE).
void RefreshQuote(CGridManBase* grid, bool trade);
// The redraw of the order and balance cells when no open order is left.
void RefreshOrders(CGridManBase* grid);

} // namespace LadderRecordText
