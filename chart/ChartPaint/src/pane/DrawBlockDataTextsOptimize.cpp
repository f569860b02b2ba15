// The texts of a strategy's exit reasons: which of its exit rules closed a position, with the
// rule's threshold as a percentage or a price.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/ObjectRecords.h"
#include "ChartKernel/ValueFormat.h"

QString CDrawBlock::GetOptimizeExitText(const CObjectIndex* object, int reason) const
{
    if (!object || !m_pBasicBlock || reason < 0 || reason > 4)
        return QString();
    // The rules' base lines: 0 the largest allowed loss, 1 and 2 the target before the
    // allowed loss after it, 3 the target, 4 the result within a number of bars, 5 the result
    // after a time of day (hhmm). A threshold of unit 0 is a percentage, else a price.
    const int lines[5][2] = {{0, -1}, {1, 2}, {3, -1}, {4, -1}, {5, -1}};
    QString thresholds[2];
    for (int k = 0; k < 2; ++k) {
        if (lines[reason][k] < 0)
            continue;
        const tagBaseParam rule = object->GetLogicBaseParam(lines[reason][k]);
        if (rule.dValue == DBL_MAX)
            return QString();
        thresholds[k] = rule.nCalc == 0 ? QString::asprintf("%.2f%%", rule.dValue)
                                        : GetYPacketStringOfFormat(rule.dValue, m_pBasicBlock->GetPacketFloatingPoint(), 1);
    }
    const int count = object->GetLogicBaseParam(lines[reason][0]).nWeight;
    switch (reason) {
    case 0:
        return QStringLiteral("최대허용손실%1발생").arg(thresholds[0]);
    case 1:
        return QStringLiteral("목표수익%1발생후 허용손실%2발생").arg(thresholds[0], thresholds[1]);
    case 2:
        return QStringLiteral("목표수익%1발생").arg(thresholds[0]);
    case 3:
        return QStringLiteral("허용기간%1내 손익%2발생").arg(count).arg(thresholds[0]);
    default:
        return QStringLiteral("허용시간(%1:%2)이후 손익%3발생").arg(count / 100).arg(count % 100).arg(thresholds[0]);
    }
}
