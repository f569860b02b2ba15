/*
 * Holds one drawable line of a chart object: its data series, its signal marks, its pattern lines
 * and its issue notes. The series is a single heap packet owned by the element, made by
 * CreateElementPacket and freed on replacement or destruction. The shift in bars is kept in the
 * element and passed on to the packet, so it outlives the packet. Marks and notes sit in maps
 * keyed by bar index, apart from the series.
 */
#include "ChartDataStore/ObjectElement.h"

#include "ChartKernel/PacketMemory.h"

CObjectElement::CObjectElement() = default;

CObjectElement::~CObjectElement()
{
    DeleteElementPacket();
}

void CObjectElement::SetElmTitleRect(int left, int top, int right, int bottom)
{
    m_ElmTitleRect = CRect(left, top, right, bottom);
}

CPacketMemory* CObjectElement::CreateElementPacket(ENPacketStructType structType)
{
    // The earlier packet is deleted first, so a pointer kept from a previous call or from
    // GetElementPacket is dead after this one. The new packet takes over the stored shift.
    DeleteElementPacket();
    m_pPacket = new CPacketMemory();
    m_pPacket->ResetPacket(structType);
    m_pPacket->SetShiftXSize(m_nShiftXSize);
    return m_pPacket;
}

void CObjectElement::SetShiftXSize(int bars)
{
    m_nShiftXSize = bars;
    if (m_pPacket)
        m_pPacket->SetShiftXSize(bars);
}

void CObjectElement::ClearElementPacket()
{
    // Emptied, the series keeps its columns: it reads as empty, not as missing.
    if (m_pPacket) {
        m_pPacket->ClearPacket();
        m_pPacket->AllocPacketFirst();
        m_pPacket->SetShiftXSize(m_nShiftXSize);
    }
    m_mapSignal.clear();
}

void CObjectElement::DeleteElementPacket()
{
    delete m_pPacket;
    m_pPacket = nullptr;
}

void CObjectElement::SetSignal(int index, const CRect& mark)
{
    // The marks come bar after bar: one after the last goes in at the end without a search.
    if (!m_mapSignal.isEmpty() && m_mapSignal.lastKey() < index)
        m_mapSignal.insert(m_mapSignal.cend(), index, mark);
    else
        m_mapSignal.insert(index, mark);
}

// Walks the marks from the lowest bar up, so where two marks overlap at the point, the earlier bar
// wins. The result is -1 when no mark holds the point.
int CObjectElement::LookupSignal(CPoint point) const
{
    for (auto it = m_mapSignal.cbegin(); it != m_mapSignal.cend(); ++it)
        if (it.value().PtInRect(point))
            return it.key();
    return -1;
}

void CObjectElement::SetPatternLine(int line, const QList<int>& bars)
{
    m_mapPatternLine.insert(line, bars);
}

QList<int> CObjectElement::GetPatternLine(int line) const
{
    return m_mapPatternLine.value(line);
}

void CObjectElement::AddIssueSubContent(int index, int check, double date, const QString& text)
{
    m_mapIssueContent[index].append(tagIssueSubContent{check, date, text});
}

int CObjectElement::GetIssueSubInfoCount() const
{
    int count = 0;
    for (const QList<tagIssueSubContent>& notes : m_mapIssueContent)
        count += int(notes.size());
    return count;
}

void CObjectElement::InsertIssueSubIndex(int index)
{
    // Map keys can't be changed in place, so a new map is built. With index 5, notes at bars 4, 5
    // and 7 move to 4, 6 and 8, which leaves bar 5 free for the inserted one.
    QMap<int, QList<tagIssueSubContent>> moved;
    for (auto it = m_mapIssueContent.cbegin(); it != m_mapIssueContent.cend(); ++it)
        moved.insert(it.key() >= index ? it.key() + 1 : it.key(), it.value());
    m_mapIssueContent = moved;
}

QStringList CObjectElement::GetIssueSubContent(int index) const
{
    QStringList texts;
    for (const tagIssueSubContent& note : m_mapIssueContent.value(index))
        texts << note.strText;
    return texts;
}
