#pragma once

#include "platform/Export.h"

#include <QString>

// The order relay's answer to an order request as the screen's order data source received
// it: a big-endian 16-bit length, then that many bytes of UTF-8 text (the order number or
// the refusal reason). A length past the body takes the bytes that are there. False (text
// untouched) for a body too short to hold the length.
KAVRA_EXPORT bool ReadRelayAnswer(const char* body, int length, QString* text);
