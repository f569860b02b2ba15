#pragma once

#include "ExternalTool.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// Result files of an optimizer run written by Python's struct, independently of the
// optimizer's own writer: the groups come as JSON on standard input.
namespace optimizer_report_tests {

// {"summary": [{"key": k, "d": {field: [long, short]}, "i": {...}}],
//  "history": [{"key": k, "long": [trade], "short": [trade], "count": optional wrong count}]}
// A trade: {"code", "enter", "exit", "ep", "xp", "qty", "runup", "dd", "ee", "xe", "te",
//           "ret", "cret", "pl", "cpl", "fee"}.
inline const char* kWriterScript = R"PY(
import json, struct, sys
files = json.load(sys.stdin)
folder = sys.argv[1]
def key(text):
    raw = text.encode('utf-16-le')[:198]
    return raw + b'\0' * (200 - len(raw))
doubles = ['totalPL', 'totalPLWithOpen', 'grossProfit', 'grossLoss', 'profitFactor', 'totalFee']
ints = ['tradeCount', 'winCount', 'winAvgBars', 'lossAvgBars']
doubles2 = ['avgPL', 'avgProfit', 'avgLoss', 'maxProfitEntry', 'maxProfitExit', 'maxProfit']
doubles3 = ['maxLossEntry', 'maxLossExit', 'maxLoss']
def pairs(group, names, kind):
    out = b''
    for n in names:
        v = group.get(n, [0, 0])
        out += struct.pack('<2' + kind, *v)
    return out
with open(folder + '/OptimizeSummary.ors', 'wb') as f:
    for s in files.get('summary', []):
        v = dict(s.get('d', {}), **s.get('i', {}))
        block = key(s['key']) + pairs(v, doubles, 'd') + pairs(v, ints, 'i') + pairs(v, doubles2, 'd') \
            + pairs(v, ['maxProfitBars'], 'i') + pairs(v, doubles3, 'd') + pairs(v, ['maxLossBars'], 'i')
        assert len(block) == 488
        f.write(block)
    f.write(files.get('summaryTail', '').encode('latin-1'))
def trade(t):
    return struct.pack('<i4xdddd', t.get('code', 1), t.get('enter', 0), t.get('exit', 0), t.get('ep', 0), t.get('xp', 0)) \
        + struct.pack('<i4x', t.get('qty', 1)) \
        + struct.pack('<10d', t.get('runup', 0), t.get('dd', 0), t.get('ee', 0), t.get('xe', 0), t.get('te', 0),
                      t.get('ret', 0), t.get('cret', 0), t.get('pl', 0), t.get('cpl', 0), t.get('fee', 0))
with open(folder + '/OptimizeHistory.oth', 'wb') as f:
    for g in files.get('history', []):
        f.write(key(g['key']))
        longs, shorts = g.get('long', []), g.get('short', [])
        f.write(struct.pack('<i', g.get('longCount', len(longs))))
        for t in longs:
            f.write(trade(t))
        f.write(struct.pack('<i', len(shorts)))
        for t in shorts:
            f.write(trade(t))
)PY";

// The run folder of strategy under root's user folder for screen "0501", made.
inline QString RunFolder(const QTemporaryDir& root, const QString& strategy)
{
    const QString folder = ResolvePath(GetPath_Local_Result(root.path(), QStringLiteral("0501")) + strategy);
    QDir().mkpath(folder);
    return folder;
}

// Writes the result files the JSON describes into folder; empty on success, else Python's error.
inline QString WriteResultFiles(const QString& folder, const QJsonObject& files)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), QString::fromUtf8(kWriterScript), folder},
                                        QJsonDocument(files).toJson());
    return run.ok() ? QString() : QString::fromUtf8(run.err + run.out);
}

inline QJsonObject Trade(int code, double enter, double exit, double entryPrice, double exitPrice, double pl,
                         double cumPl = 0)
{
    return {{"code", code}, {"enter", enter}, {"exit", exit}, {"ep", entryPrice}, {"xp", exitPrice},
            {"pl", pl}, {"cpl", cumPl}};
}

} // namespace optimizer_report_tests
