/*
 * Keeps the geometry a drawing tool leaves behind, as two owned lists: tool elements (up to four
 * points with a mode, shape and extension code) and turn elements (a pixel position with its
 * values). A tool element passes through AddToolElement, which stretches its points once and then
 * stores it. Turn elements are appended, or the last one is overwritten while a free line is
 * drawn. Getters lend raw pointers that stay valid only until the element is removed or the lists
 * are refilled by CopyElement.
 */
#include "ChartPaint/AnalysisElement.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fills the point slots a tool does not use, so a two-point element holds (-1, -1) in its third
// and fourth slots.
constexpr POINT kNoPoint{-1, -1};

} // namespace

CANALToolElement::CANALToolElement() : m_ptPoint{kNoPoint, kNoPoint, kNoPoint, kNoPoint} {}

CANALToolElement::CANALToolElement(POINT p1, POINT p2, POINT p3, POINT p4, int pointMode, int shape, int extension)
    : m_ptPoint{p1, p2, p3, p4}, m_nPointMode(pointMode), m_nShape(shape), m_nExtension(extension)
{
}

CANALToolElement::CANALToolElement(POINT p1, POINT p2, POINT p3, int pointMode, int shape, int extension)
    : CANALToolElement(p1, p2, p3, kNoPoint, pointMode, shape, extension)
{
}

CANALToolElement::CANALToolElement(POINT p1, POINT p2, int pointMode, int shape, int extension)
    : CANALToolElement(p1, p2, kNoPoint, kNoPoint, pointMode, shape, extension)
{
}

CANALToolElement::CANALToolElement(const RECT& rect, POINT p1, POINT p2, int pointMode, int shape, int extension)
    : CANALToolElement(p1, p2, kNoPoint, kNoPoint, pointMode, shape, extension)
{
    m_rect = rect;
}

// Moves one or both end points along the line through the first two points, in place. Running it
// twice would move them twice, so it belongs to the moment of adding.
void CANALToolElement::Extend()
{
    if (m_nExtension < ANAL_EXTEND_FIRST || m_nExtension > ANAL_EXTEND_BOTH)
        return;
    POINT& first = m_ptPoint[0];
    POINT& second = m_ptPoint[1];
    // Widened to double before subtracting, so that far-apart coordinates cannot overflow a 32-bit
    // difference.
    const double dx = double(second.x) - first.x;
    const double dy = double(second.y) - first.y;
    const double longer = std::max(std::abs(dx), std::abs(dy));
    // Coinciding points give no direction, and the division below would be by zero.
    if (longer == 0.0)
        return;
    // Scales the step so that the longer axis moves by exactly ANAL_EXTENSION_LENGTH and the other
    // in proportion: from (0, 0) to (100, 50) the second point moves by the full length in x and
    // half of it in y.
    const double k = ANAL_EXTENSION_LENGTH / longer;
    // A point far outside the pane (or without a pixel) moves to no pixel rather than
    // past the 32-bit range.
    const auto moved = [](LONG c, double d) { return LONG(TruncateToInt32(double(c) + d)); };
    switch (m_nExtension) {
    case ANAL_EXTEND_FIRST:
        first = POINT{moved(first.x, -dx * k), moved(first.y, -dy * k)};
        break;
    case ANAL_EXTEND_SECOND:
        second = POINT{moved(second.x, dx * k), moved(second.y, dy * k)};
        break;
    default: {
        const POINT from = first;
        first = POINT{moved(from.x, dx * k), moved(from.y, dy * k)};
        second = POINT{moved(second.x, -dx * k), moved(second.y, -dy * k)};
        break;
    }
    }
}

CANALTurnElement::CANALTurnElement() : m_dYValue(CHART_EMPTY_VALUE) {}

CAnalysisElement::~CAnalysisElement() = default;

// Takes ownership, so the element must come from new and have no other owner. Null is ignored.
void CAnalysisElement::AddToolElement(CANALToolElement* element)
{
    if (!element)
        return;
    element->Extend();
    m_toolElements.emplace_back(element);
}

void CAnalysisElement::AddToolElement(POINT p1, POINT p2, int pointMode, int shape, int extension)
{
    AddToolElement(new CANALToolElement(p1, p2, pointMode, shape, extension));
}

void CAnalysisElement::AddToolElement(const RECT& rect, POINT p1, POINT p2, int pointMode, int shape, int extension)
{
    AddToolElement(new CANALToolElement(rect, p1, p2, pointMode, shape, extension));
}

void CAnalysisElement::AddTurnElement(int x, int y, int flag, int pointNumber, double yValue, double xValue, int mode)
{
    CANALTurnElement* target = GetLastTurnElement();
    // In free-line mode a repeated point number updates the last element: adding number 3 twice
    // leaves one element with the later position. Any other mode, an empty list or a new number
    // appends.
    if (mode != ANAL_TURN_MODE_FREE_LINE || !target || target->m_nPointNumber != pointNumber) {
        m_turnElements.push_back(std::make_unique<CANALTurnElement>());
        target = m_turnElements.back().get();
    }
    target->m_nX = x;
    target->m_nY = y;
    target->m_nFlag = flag;
    target->m_nPointNumber = pointNumber;
    target->m_dYValue = yValue;
    target->m_dXValue = xValue;
}

CANALToolElement* CAnalysisElement::GetToolElement(int index) const
{
    return index >= 0 && index < GetToolElementCount() ? m_toolElements[size_t(index)].get() : nullptr;
}

CANALTurnElement* CAnalysisElement::GetTurnElement(int index) const
{
    return index >= 0 && index < GetTurnElementCount() ? m_turnElements[size_t(index)].get() : nullptr;
}

CANALTurnElement* CAnalysisElement::GetLastTurnElement() const
{
    return m_turnElements.empty() ? nullptr : m_turnElements.back().get();
}

void CAnalysisElement::SetLastTurnElement(CANALTurnElement* element)
{
    if (m_turnElements.empty())
        return;
    (void)m_turnElements.back().release();
    m_turnElements.back().reset(element);
}

int CAnalysisElement::RemoveLastTurnElement()
{
    if (m_turnElements.empty())
        return 0;
    m_turnElements.pop_back();
    return 1;
}

void CAnalysisElement::RemoveAllTurnElements()
{
    m_turnElements.clear();
    m_turnElements.shrink_to_fit();
}

void CAnalysisElement::RemoveAllToolElements()
{
    m_toolElements.clear();
    m_toolElements.shrink_to_fit();
}

void CAnalysisElement::RemoveAllElements()
{
    RemoveAllToolElements();
    RemoveAllTurnElements();
}

void CAnalysisElement::CopyElement(const CAnalysisElement& other)
{
    // Copying onto itself would empty the source in the next step.
    if (&other == this)
        return;
    RemoveAllElements();
    for (const auto& source : other.m_toolElements) {
        auto copy = std::make_unique<CANALToolElement>();
        // These points were already stretched when the source was filled, so the copy goes
        // straight into the list; AddToolElement would stretch them again.
        std::copy(std::begin(source->m_ptPoint), std::end(source->m_ptPoint), copy->m_ptPoint);
        copy->m_nTag = source->m_nTag;
        copy->m_nPointMode = source->m_nPointMode;
        copy->m_nShape = source->m_nShape;
        copy->m_nExtension = source->m_nExtension;
        m_toolElements.push_back(std::move(copy));
    }
    for (const auto& source : other.m_turnElements) {
        auto copy = std::make_unique<CANALTurnElement>();
        copy->m_nX = source->m_nX;
        copy->m_nY = source->m_nY;
        copy->m_nFlag = source->m_nFlag;
        copy->m_nPointNumber = source->m_nPointNumber;
        copy->m_dXValue = source->m_dXValue;
        copy->m_dYValue = source->m_dYValue;
        m_turnElements.push_back(std::move(copy));
    }
}
