#pragma once

#include "ChartBox/SheetObjects.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class IApplication;
class IScript;

namespace chartbox {

// A sheet's analysis engine: a Python engine of its own, made through the application when
// the sheet is made and destroyed with it. It holds PyAnalysis, the catalogue's functions and
// the sheet's bars as series (Open .. Volume, newest bar first), and nothing of the screen's
// script. Every run in it is held to a time and a memory limit, so that a formula that loops
// or grows without end fails as an error instead of holding the terminal.
class CSheetAnalysis {
public:
    static constexpr int kTimeLimitMs = 2000;
    static constexpr qint64 kMemoryLimit = qint64(1) << 30;

    // Null when the application has no Python engine (or its set-up failed).
    static std::unique_ptr<CSheetAnalysis> Create(IApplication* app);
    ~CSheetAnalysis();
    CSheetAnalysis(const CSheetAnalysis&) = delete;
    CSheetAnalysis& operator=(const CSheetAnalysis&) = delete;

    // The engine with the bars given to it (again when they changed since the last time),
    // ready to run a text as its module: with every name a formula has.
    IScript* BoundEngine(const CDataSet& data);
    // Computes one prepared text over the bars: its last expression's value, a series
    // (newest bar first) or a number, as one value per bar oldest first (NaN where the series
    // has none), written into the storage `values` already has. False, with the
    // interpreter's error reported through the engine, when the text fails, runs past a
    // limit or gives something else. A text that was stopped at the time limit is not run
    // again (it fails at once), so that a line redrawn with every trade cannot hold the
    // terminal two seconds each time; its next text (edited, or other arguments) runs.
    bool Evaluate(const QString& text, const CDataSet& data, QVector<double>& values);

private:
    CSheetAnalysis(IApplication* app, IScript* engine);

    // What tells one set of bars from another without reading them all.
    struct BarsStamp {
        const void* storage = nullptr;
        int count = -1;
        ChartBar first, last;
        bool operator==(const BarsStamp& other) const = default;
    };
    static BarsStamp StampOf(const CDataSet& data);
    // Gives the bars to the engine when they are not the ones it has.
    void Bind(const CDataSet& data);

    IApplication* m_pApp;
    IScript* m_pEngine;
    BarsStamp m_bound;
    // Texts stopped at the time limit (at most kStoppedKept; past that the list starts again).
    static constexpr int kStoppedKept = 64;
    QSet<QString> m_stopped;
};

} // namespace chartbox
