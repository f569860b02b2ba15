#pragma once

#include "ChartDataStore/DescriptorFields.h"
#include "ChartDataStore/ObjectTypes.h"

#include "ChartKernel/ChartTypes.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class CPacketMemory;

// One issue note placed on a bar: its check state, its date (YYYYMMDD) and its text.
struct tagIssueSubContent {
    int nCheck = 1;
    double dDate = 0.0;
    QString strText;
};

// One drawn series or line of a chart object: its name, formula, colours and pen, and its
// own data (a CPacketMemory made for a structure type), with the signal marks, pattern
// lines and issue notes the renderers keep on it.
class KAVRA_EXPORT CObjectElement {
public:
    CObjectElement();
    ~CObjectElement();
    CObjectElement(const CObjectElement&) = delete;
    CObjectElement& operator=(const CObjectElement&) = delete;

    KAVRA_FIELD(QString, ElmLogicName, {})
    KAVRA_FIELD(QString, ElmLogicORGName, {})
    KAVRA_FIELD(QString, LogicFormular, {})
    KAVRA_FIELD(CRect, ElmTitleRect, {})
    KAVRA_FIELD(COLORREF, UpOutSideColor, 0x0000FF)
    KAVRA_FIELD(COLORREF, UpInSideColor, 0x0000FF)
    KAVRA_FLAG(UpInSideFill, 1)
    KAVRA_FIELD(COLORREF, DnOutSideColor, 0xFF0000)
    KAVRA_FIELD(COLORREF, DnInSideColor, 0xFF0000)
    KAVRA_FLAG(DnInSideFill, 1)
    KAVRA_FIELD(COLORREF, UpDnOutSideColor, 0x0000FF)
    KAVRA_FIELD(COLORREF, UpDnInSideColor, 0x0000FF)
    KAVRA_FLAG(UpDnInSideFill, 0)
    KAVRA_FIELD(COLORREF, DnUpOutSideColor, 0xFF0000)
    KAVRA_FIELD(COLORREF, DnUpInSideColor, 0xFF0000)
    KAVRA_FLAG(DnUpInSideFill, 0)
    KAVRA_FIELD(COLORREF, SameLineColor, 0)
    KAVRA_FIELD(COLORREF, OffOutSideColor, 0x808080)
    KAVRA_FIELD(COLORREF, OffInSideColor, 0x808080)
    KAVRA_FLAG(OffInSideFill, 0)
    KAVRA_FIELD(int, SubInfo1, 0)
    KAVRA_FIELD(int, SubInfo2, 0)
    KAVRA_FIELD(int, SubInfo3, 0)
    KAVRA_FIELD(int, SubInfo4, 0)
    KAVRA_FIELD(int, SubInfo5, 0)
    KAVRA_FLAG(ShowGradient, 0)
    KAVRA_FIELD(COLORREF, LineColor, 0)
    KAVRA_FIELD(int, LineWeight, 1)
    KAVRA_FIELD(int, LineStyle, 0)
    KAVRA_FIELD(int, SignalPeriod, 9)
    KAVRA_FIELD(int, SignalBuySell, 0)
    KAVRA_FIELD(ENMovingAvgCalcType, SignalCalcType, ENMovingAvgCalcType(0))
    KAVRA_FIELD(ENObjectIndicaType, ElmIndicaType, 0)
    KAVRA_FIELD(ENObjectOSCBaseType, ElmOSCBaseType, 1)
    KAVRA_FIELD(ENObjectBARBaseType, ElmBARBaseType, 0)
    KAVRA_FIELD(int, LastOptStatus, 0)
    KAVRA_FLAG(VolumeCalculate, 0)
    KAVRA_FLAG(ShowLastValue, 1)

public:
    // The title rectangle from its four edges.
    void SetElmTitleRect(int left, int top, int right, int bottom);

    // The element's series: a new one of the structure type replaces the old one.
    CPacketMemory* CreateElementPacket(ENPacketStructType structType);
    CPacketMemory* GetElementPacket() const { return m_pPacket; }
    void ClearElementPacket();
    void DeleteElementPacket();

    // The first bar with a value, the last one, and the bars the line is drawn forward.
    int GetValidStart() const { return m_nValidStart; }
    void SetValidStart(int index) { m_nValidStart = index; }
    int GetValidEnd() const { return m_nValidEnd; }
    void SetValidEnd(int index) { m_nValidEnd = index; }
    int GetShiftXSize() const { return m_nShiftXSize; }
    // The series carries the shift too: its renderers draw it that far past the last bar.
    void SetShiftXSize(int bars);

    // Signal marks: the rectangle a mark of a bar was drawn in; LookupSignal gives the bar
    // of the first mark under a point, -1 when none.
    void SetSignal(int index, const CRect& mark);
    int LookupSignal(CPoint point) const;
    void RemoveAllSignal() { m_mapSignal.clear(); }
    // The marks by their running number k from 0 (an empty rectangle for none).
    int GetSignalSize() const { return int(m_mapSignal.size()); }
    CRect GetSignal(int k) const { return m_mapSignal.value(k); }

    // Pattern lines: the bars of the points of line n.
    void SetPatternLine(int line, const QList<int>& bars);
    QList<int> GetPatternLine(int line) const;
    int GetPatternLineSize() const { return int(m_mapPatternLine.size()); }
    void RemoveAllPatternLine() { m_mapPatternLine.clear(); }

    // Issue notes by bar, in the order they were added.
    void AddIssueSubContent(int index, int check, double date, const QString& text);
    // The texts of a bar's notes.
    QStringList GetIssueSubContent(int index) const;
    QList<tagIssueSubContent> GetIssueSubInfo(int index) const { return m_mapIssueContent.value(index); }
    // The number of notes over all bars.
    int GetIssueSubInfoCount() const;
    // The bars that hold notes, ascending.
    QList<int> GetIssueSubIndexes() const { return m_mapIssueContent.keys(); }
    void ClearAllIssueSubContent() { m_mapIssueContent.clear(); }
    // A row inserted at bar index: the notes of that bar and later ones move one bar on.
    void InsertIssueSubIndex(int index);

private:
    CPacketMemory* m_pPacket = nullptr;
    int m_nValidStart = 0;
    int m_nValidEnd = -1;
    int m_nShiftXSize = 0;
    QMap<int, CRect> m_mapSignal;
    QMap<int, QList<int>> m_mapPatternLine;
    QMap<int, QList<tagIssueSubContent>> m_mapIssueContent;
};
