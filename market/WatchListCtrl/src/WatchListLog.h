#pragma once

// The source name of the library's log lines.
inline constexpr const char* kWatchListLogSource = "WatchListCtrl";
