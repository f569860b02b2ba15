#pragma once

#include <QList>
#include <QString>

// The layers of the product, each using only those below it:
//
//   platform <- support <- {net, chart} <- runtime/RuntimeInterfaces <- runtime
//            <- data <- market <- {trade, design, script} <- shell
//
// Folders on one level ({net, chart}, {trade, design, script}) may not use each other;
// the deliverables of one layer folder may use each other. testing/, tools/, bench/,
// fuzz/ and tests/ may use anything but are never used by the product.
//
// Test code is any file below a deliverable's tests/ or testsupport/ folder and any
// target declared there or by kavra_add_tests: like testing/, it may use anything (tests
// of lower deliverables load higher ones, e.g. the application's tests run the real
// Python engine), and no product file or target may use it.

// One use that runs upward or sideways.
struct LayerFinding {
    QString file; // relative to the root of the tree
    int line = 0;
    QString used; // the include as written, or the target name
    QString usedOwner; // the deliverable (or folder) that provides it
    QString userLayer;
    QString usedLayer;
    bool isLink = false;

    QString Text() const;
};

// Reads every include of the sources and headers of the product folders below `root`,
// and the target links of their CMake files, and returns the uses that break the layers.
QList<LayerFinding> FindLayerViolations(const QString& root);
