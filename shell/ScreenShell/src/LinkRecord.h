#pragma once

#include "platform/PeriodicTimer.h"
#include "platform/WinTypes.h"

#include <QtGlobal>

#include <atomic>

class CProcessorMeter;

// The main frame's window timers.
enum : UINT_PTR {
    TM_CAPTION_CLOCK = 9000,
    TM_CHECK_CONNECT = 9001,
    TM_STEP_OUT = 9002,
    TM_USER_ALARM = 9003,
    TM_RERUN_SCREENS = 9004,
    TM_TRIM_MEMORY = 9005,
    TM_SHOW_VSCREEN = 9006,
    TM_AUTOSAVE_LAYOUT = 9007,
    TM_IDLE_TICK = 9008,
};

// What the 200-millisecond link timer shares with the user-interface thread: the two
// data-load counters, the processor meter, and the LinkManager's window, which the
// user-interface thread stores and the timer thread reads.
struct LinkRecord {
    // Ticks of another id are ignored (also those before the start has returned).
    std::atomic<UINT> timerId{0};
    const quint32* loadView1 = nullptr;
    const quint32* loadView2 = nullptr;
    CProcessorMeter* meter = nullptr;
    std::atomic<HWND> linkManager{0};
    int tickCount = 0;
    CPeriodicTimer timer;
};

// Made by the frame's start-up, freed by its close.
extern LinkRecord* g_pLinkRecord;

// The refresh rate for the controls by the process's processor usage and the data still
// waiting in the two receive rings (null when their counter is not mapped).
int RefreshRateFor(int usage, const quint32* load1, const quint32* load2);

// One tick of the link timer.
void LinkTimerProc(UINT timerId, LinkRecord* record);
