// The lines of the data texts for marks: the news of a bar, a strategy's positions and exits,
// the issue under the mouse and a swing point's turn.
#include "DrawBlock.h"

#include "DataTextsSupport.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartDialogs/ToolRecords.h"

namespace {

// Strategy results listed with all their lines.
constexpr int TRADES_Y_SCALE = 16;

} // namespace

// The close column of the first element holds how many news items the bar has, and the texts are
// fetched from the pane by date and running number: a count of 2 asks for items 0 and 1. An absent
// or non-positive count, or a bar hidden from the mouse, adds nothing.
void CDrawBlock::AppendNewsMouseLines(MouseTextRequest& r, const CObjectIndex& news, double dateTime)
{
    const CObjectElement* first = news.GetObjElementCount() > 0 ? news.GetObjElement(0) : nullptr;
    const double count = DataTextValue(first ? first->GetElementPacket() : nullptr, PDT_CLOSE, r.dataIndex);
    if (count == DBL_MAX || count <= 0 || IsMouseIndexHidden(news, r.dataIndex))
        return;
    for (int k = 0; k < int(count); ++k)
        AddMouseTextLine(r, m_pBasicBlock->GetNewsDateContent(dateTime, k) + u'\n');
}

// Lists every shown element for a trades scale or selector 1000, and otherwise gives the value of
// the one element selected. The state sits in the date column of the element's packet: 13 means an
// exit with reason 3, while 0 up to 10 is a position without an exit line.
void CDrawBlock::AppendOptimizeMouseLines(MouseTextRequest& r, const CObjectIndex& strategy)
{
    const int decimals = GetObjFloatPoint(&strategy);
    // A state of 10 or more is an exit whose reason is the state less 10.
    const auto exitLine = [&](double state) { return GetOptimizeExitText(&strategy, int(state - 10)) + u'\n'; };
    const bool trades = int(strategy.GetObjYScaleType()) == TRADES_Y_SCALE;
    if (trades || r.selector == 1000) {
        for (int i = 0; i < strategy.GetObjElementCount(); ++i) {
            const CObjectElement* element = strategy.GetObjElement(i);
            if (element->GetLineStyle() == LINE_STYLE_HIDDEN)
                continue;
            const CPacketMemory* store = element->GetElementPacket();
            const double state = DataTextValue(store, PDT_DATETIME, r.dataIndex);
            if (trades) {
                AddMouseTextLine(r, element->GetElmLogicName() + u'\n');
                // The element's name is already written, but its value is skipped as well. Leaving
                // before the exit test also keeps DBL_MAX from being cast to int, which is
                // undefined.
                if (state == DBL_MAX)
                    continue;
                if (state >= 10)
                    AddMouseTextLine(r, exitLine(state));
                const double value = DataTextValue(store, PDT_CLOSE, r.dataIndex);
                if (value != DBL_MAX)
                    AddMouseTextLine(r, QStringLiteral("값:%1\n").arg(GetYPacketStringOfFormat(value, decimals, m_nValueFormat)));
            } else if (state != DBL_MAX && state >= 0) {
                // Outside the trades scale the name is shown just for elements with a state at
                // this bar, and no value follows.
                AddMouseTextLine(r, QStringLiteral("위치:%1\n").arg(element->GetElmLogicName()));
                if (state >= 10)
                    AddMouseTextLine(r, exitLine(state));
            }
        }
        return;
    }
    // The signal's selector is tested before the range check, so it is not taken for an element
    // number. A selector outside the elements ends as null and adds no line.
    const CObjectElement* element = r.selector == TITLE_SIGNAL_ELEMENT ? strategy.GetObjSigElement()
                                    : r.selector >= 0 && r.selector < strategy.GetObjElementCount()
                                        ? strategy.GetObjElement(r.selector)
                                        : nullptr;
    if (!element || element->GetLineStyle() == LINE_STYLE_HIDDEN || IsMouseIndexHidden(strategy, r.dataIndex))
        return;
    const double value = DataTextValue(element->GetElementPacket(), PDT_CLOSE, r.dataIndex);
    if (value != DBL_MAX)
        AddMouseTextLine(r, QStringLiteral("값:%1\n").arg(TitleValueText(value, decimals)));
}

void CDrawBlock::AddMarkDateLine(MouseTextRequest& r)
{
    // The date the pane gives for the bar: the bar's own while it lies in the data, which is
    // the only case the line is shown in.
    const double date = DataTextValue(m_pBasicBlock->GetPacket(0), PDT_DATETIME, r.dataIndex);
    if (date != DBL_MAX)
        AddMouseTextLine(r, QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(date, 18, 0, 0)));
}

// Returns false just for an element number without a title; true also covers the case that no mark
// is under the mouse and nothing was added.
bool CDrawBlock::AppendIssueMouseLines(MouseTextRequest& r, const CObjectIndex& issues)
{
    if (r.markIndex < 0)
        return true;
    static const char* const titles[] = {"공통 이슈$\n", "사용자 이슈$\n", "종목 이슈$\n"};
    if (r.hitElement < 0 || r.hitElement > 2)
        return false;
    // The titles are plain char arrays read as UTF-8, so the source has to be compiled with UTF-8
    // strings or the Korean text is garbled. The check above keeps the index within the three
    // entries.
    AddMouseTextLine(r, QString::fromUtf8(titles[r.hitElement]));
    AddMarkDateLine(r);
    // Every note of the issue under the mouse, one line each.
    if (r.hitElement < issues.GetObjElementCount())
        for (const QString& note : issues.GetObjElement(r.hitElement)->GetIssueSubContent(r.markIndex))
            AddMouseTextLine(r, note + u'\n');
    return true;
}

// Follows the same return rule as AppendIssueMouseLines, here with two elements: 0 is the turn
// downwards, 1 the turn upwards.
bool CDrawBlock::AppendSwingMouseLines(MouseTextRequest& r, const CObjectIndex& swing)
{
    if (r.markIndex < 0)
        return true;
    if (r.hitElement != 0 && r.hitElement != 1)
        return false;
    const CObjectElement* element = r.hitElement < swing.GetObjElementCount() ? swing.GetObjElement(r.hitElement) : nullptr;
    // A missing element leaves the symbol empty, and the turn, date, ratio and value lines are
    // still written.
    const QString symbol = element ? GetANALSymbolText(element->GetSubInfo1()) : QString();
    AddMouseTextLine(r, (r.hitElement == 0 ? QStringLiteral("하락전환:%1\n") : QStringLiteral("상승전환:%1\n")).arg(symbol));
    AddMarkDateLine(r);
    // Qt replaces %1 and leaves the lone % behind it, so a ratio text of 3.5 reads 3.5%.
    AddMouseTextLine(r, QStringLiteral("전환비율:%1%\n").arg(TitlePercentNumber(swing.GetCalcObj_Value())));
    // The turning value is the bar's close in the pane's price packet, not a value stored with the
    // swing; the swing just supplies the decimals.
    const double close = DataTextValue(m_pBasicBlock->GetPacket(0), PDT_CLOSE, r.dataIndex);
    AddMouseTextLine(r, QStringLiteral("전환값:%1\n").arg(TitleValueText(close, GetObjFloatPoint(&swing))));
    return true;
}
