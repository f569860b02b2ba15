#pragma once

#include <QStringList>

// What the test control library shares with the tests: a journal with one line for each
// call its controls received, in order ("Create edit1 1000", "LoadXML edit1", ...). The
// library exports TestControlsJournal, which hands out the journal.
using TestJournalFn = QStringList* (*)();
constexpr const char* kTestJournalExport = "TestControlsJournal";

// The colour every windowless test control fills its place with.
constexpr unsigned kWindowlessFill = 0x0000C000; // COLORREF green
