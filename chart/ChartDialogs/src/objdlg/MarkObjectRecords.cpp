/*
 * Builds the swing-point and issue records from a chart object without changing it. The object's
 * general fields are reused for these dialogs, so a getter's name often says little about the
 * value: the volume band flag, for instance, feeds Value in one record and MaxMin in the other.
 */
#include "ChartDialogs/MarkObjectRecords.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

tagSwingPointInfo ReadSwingFromObject(const CObjectIndex& object)
{
    tagSwingPointInfo info;
    info.CalcType = object.IsShowMaxMinData();
    info.SwingTitle = object.IsShowTitleName();
    info.SwingValue = object.GetCalcObj_Value();
    info.Value = object.IsAutoVolBand();
    info.Ratio = object.IsVolBandDrawMax();
    info.AutoTrend = object.IsN_MAPeriodSignal();
    info.SwingPeriod = object.GetCalcObjI_Info();
    info.UserPeriod = object.GetCalcObj_Type();
    info.Trend = object.IsIchimokuFiilBand();
    info.HighLow = object.IsObjectKagiDraw();
    // Element 0 supplies the fields ending in 1 and element 1 those ending in 2. When an element
    // is absent, its fields keep what the record started with.
    if (const CObjectElement* peaks = object.GetObjElement(0)) {
        info.SwingDraw1 = peaks->GetSubInfo1();
        info.SwingColor1 = peaks->GetLineColor();
        info.LineStyle1 = peaks->GetLineStyle();
        info.LineColor1 = peaks->GetSameLineColor();
    }
    if (const CObjectElement* troughs = object.GetObjElement(1)) {
        info.SwingDraw2 = troughs->GetSubInfo1();
        info.SwingColor2 = troughs->GetLineColor();
        info.LineStyle2 = troughs->GetLineStyle();
        info.LineColor2 = troughs->GetSameLineColor();
    }
    return info;
}

tagIssueInfo ReadIssueFromObject(const CObjectIndex& object)
{
    tagIssueInfo info;
    info.Title = object.IsShowTitleName();
    info.DateTime = object.IsIchimokuFiilBand();
    info.MaxMin = object.IsAutoVolBand();
    info.StringSize = object.GetVolBandSize();
    info.FontWeight = object.GetObjFrequncy();
    info.FontSize = object.GetObjFrqValue();
    info.FontName = object.GetObjCompCode();
    info.FontItalic = 0;
    // One base parameter packs one row, with the text colour held in nCalc. The size of Show sets
    // the row count, so the other arrays need at least as many entries.
    for (int i = 0; i < int(info.Show.size()); ++i) {
        const tagBaseParam param = object.GetLogicBaseParam(i);
        info.Show[i] = param.nIndex;
        info.TEXT_Color[i] = COLORREF(param.nCalc);
        info.BACK_Color[i] = param.crColor;
        info.Fill[i] = param.nStyle;
        info.DrawYPos[i] = param.nWeight;
    }
    return info;
}
