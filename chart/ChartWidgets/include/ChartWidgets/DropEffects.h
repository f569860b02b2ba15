#pragma once

#include "platform/WinTypes.h"

// Drop effects answered to a drag by the chart widgets' drop targets.
constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;
