// An indicator's ".ind" settings file of any bytes, as a user may edit it: read by the
// pane's definition reader for every value scale and by the issue indicator. Counts stay
// within the record's room (25 lines, 10 variables, 20 base lines), lines and variables past
// the counts keep their initial values, the same bytes give the same record twice, and the
// issue indicator always has its one element and three base lines; the market-data dialog's
// reset keeps its record within its room too (5 lines, 20 base lines). Seeds: the tests'
// files in UTF-16LE and code page 949.
#include "FuzzSupport.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ObjectIndicaCOMDlg.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BasicBlock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool SameRecord(const tagLogicIndicaDB& a, const tagLogicIndicaDB& b)
{
    if (a.strName != b.strName || a.nSettings != b.nSettings || a.nLineCount != b.nLineCount
        || a.nParamCount != b.nParamCount || a.nBaseCount != b.nBaseCount)
        return false;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const tagLogicIndicaLine &x = a.lines[i], &y = b.lines[i];
        if (x.strName != y.strName || x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWidth != y.nWidth
            || x.nDrawType != y.nDrawType || x.nSubValues != y.nSubValues)
            return false;
    }
    for (size_t i = 0; i < a.params.size(); ++i) {
        const tagFuctionParam &x = a.params[i], &y = b.params[i];
        // The values are compared as bits: a text may read as NaN.
        if (x.strName != y.strName || x.nType != y.nType || std::memcmp(&x.dValue, &y.dValue, sizeof(double)) != 0)
            return false;
    }
    for (size_t i = 0; i < a.bases.size(); ++i) {
        const tagBaseParam &x = a.bases[i], &y = b.bases[i];
        if (x.nIndex != y.nIndex || std::memcmp(&x.dValue, &y.dValue, sizeof(double)) != 0 || x.nCalc != y.nCalc
            || x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWeight != y.nWeight)
            return false;
    }
    return true;
}

void CheckRecord(const tagLogicIndicaDB& r)
{
    FUZZ_CHECK(r.nLineCount >= 0 && r.nLineCount <= 25);
    FUZZ_CHECK(r.nParamCount >= 0 && r.nParamCount <= 10);
    FUZZ_CHECK(r.nBaseCount >= 0 && r.nBaseCount <= 20);
    const tagLogicIndicaDB initial;
    for (int i = r.nLineCount; i < int(r.lines.size()); ++i)
        FUZZ_CHECK(r.lines[i].strName.isEmpty() && r.lines[i].nStyle == initial.lines[i].nStyle);
    for (int i = 0; i < r.nLineCount; ++i)
        FUZZ_CHECK(r.lines[i].strName.size() <= 29);
    for (int i = r.nParamCount; i < int(r.params.size()); ++i)
        FUZZ_CHECK(r.params[i].strName.isEmpty() && r.params[i].dValue == DBL_MAX);
    for (int i = r.nBaseCount; i < int(r.bases.size()); ++i)
        FUZZ_CHECK(r.bases[i].nIndex == -1 && r.bases[i].dValue == DBL_MAX);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    const QString sys = root.filePath(QStringLiteral("sys"));
    const QString user = root.filePath(QStringLiteral("user"));
    FUZZ_CHECK(QDir().mkpath(sys + QStringLiteral("/Logic/Indica")) && QDir().mkpath(user + QStringLiteral("/Logic/Indica")));
    // The bytes are the user's copy or the system's, as the size picks.
    const bool userCopy = size % 2 == 1;
    QFile::remove(user + QStringLiteral("/Logic/Indica/New_가격이동평균.ind"));
    QFile::remove(sys + QStringLiteral("/Logic/Indica/가격이동평균.ind"));
    {
        QFile file(userCopy ? user + QStringLiteral("/Logic/Indica/New_가격이동평균.ind")
                            : sys + QStringLiteral("/Logic/Indica/가격이동평균.ind"));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    // The pane lives for the process (reading a definition changes nothing of it); one value
    // scale an input, as the bytes' sum picks it.
    static CGlobalMemDC memDC{nullptr, CRect(0, 0, 200, 100)};
    static CBasicBlock pane{nullptr, &memDC};
    pane.SetPathChtSys(sys);
    pane.SetPathChtUser(user);
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const int chosen = int(sum % 16);
    const QString name = QStringLiteral("가격이동평균");
    for (int scale = chosen; scale == chosen; ++scale) {
        const tagLogicIndicaDB first = pane.LoadFmIndicaObj(name, ENObjectYScaleType(scale));
        FUZZ_CHECK(first.strName == name && first.nSettings[LIS_YSCALE_TYPE] == scale);
        CheckRecord(first);
        FUZZ_CHECK(SameRecord(first, pane.LoadFmIndicaObj(name, ENObjectYScaleType(scale))));
    }

    // The market-data dialog's reset reads the system file alone.
    for (int scale = chosen; scale == chosen && !userCopy; ++scale) {
        tagLogicIndicaMarketDB first;
        first.strName = name;
        first.nYScaleType = scale;
        FUZZ_CHECK(object_dialog::ReadMarketDefinition(sys, first));
        FUZZ_CHECK(first.nBaseCount >= 0 && first.nBaseCount <= 20);
        const tagLogicIndicaMarketDB initial;
        for (size_t i = 0; i < first.lines.size(); ++i)
            FUZZ_CHECK(first.lines[i].strName.isEmpty() && first.lines[i].nSubValues == initial.lines[i].nSubValues);
        tagLogicIndicaMarketDB second;
        second.strName = name;
        second.nYScaleType = scale;
        object_dialog::ReadMarketDefinition(sys, second);
        FUZZ_CHECK(first.nDecimal == second.nDecimal && first.nBaseCount == second.nBaseCount
                   && std::memcmp(&first.bases[0].dValue, &second.bases[0].dValue, sizeof(double)) == 0);
    }

    CDrawBlock* block = pane.GetDrawBlock(0) ? pane.GetDrawBlock(0) : pane.CreateDrawBlock(0, 0);
    for (const int scale : {8, 2, 16}) {
        block->AddIndicaChartIssue(ENObjectYScaleType(scale), name);
        const CObjectIndex* issue = block->m_arrObject.last();
        FUZZ_CHECK(issue->GetObjElementCount() == 1 && issue->GetLogicBaseCount() == 3);
        FUZZ_CHECK(issue->GetObjCompCode().size() <= 29);
        for (int i = 0; i < 3; ++i)
            FUZZ_CHECK(issue->GetLogicBaseParam(i).dValue == DBL_MAX && issue->GetLogicBaseParam(i).nWeight == 1);
    }
    // The issues added go again: the block starts the next input empty.
    while (!block->m_arrObject.isEmpty())
        delete block->m_arrObject.takeLast();
    return 0;
}
