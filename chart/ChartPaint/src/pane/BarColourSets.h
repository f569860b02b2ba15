#pragma once

#include "platform/GdiTypes.h"

#include <array>
#include <cfloat>

class CObjectElement;
class CPacketMemory;

// The colour sets of a price bar: Up rose against the bar before and closes above its open,
// Dn fell and closes below, UpDn rose but closes below, DnUp fell but closes above; Same is
// the outline of a bar whose open equals its close. None keeps the set of the bar before.
enum class BarColourSet { None = -1, Up = 0, Dn, UpDn, DnUp, Same };
constexpr int BAR_COLOUR_SETS = 5;
constexpr int BAR_BODY_SETS = 4;

inline int SetIndex(BarColourSet set)
{
    return int(set);
}

// The outline of every set and the body colour and fill flag of the four sets with a body,
// as the price object's first element holds them.
struct BarColours {
    std::array<COLORREF, BAR_COLOUR_SETS> outline{};
    std::array<COLORREF, BAR_BODY_SETS> body{};
    std::array<int, BAR_BODY_SETS> fill{};

    static BarColours Of(const CObjectElement& element);
};

// How a candle chooses its set: by its body and by its close (compare type 1) or open
// (type 0) against the reference, the value of the bar before; a bar without a reference
// counts as risen. Ties walk back over the closes. Open equal to close: with same-price
// colouring 1 the close against the nearest different close decides, with 2 the Same set,
// otherwise the bar keeps the set of the bar before.
class CandleSetChooser {
public:
    CandleSetChooser(const CPacketMemory& series, int compareType, int sameType)
        : m_series(series), m_compareType(compareType), m_sameType(sameType), m_reference(DBL_MAX)
    {
    }

    bool HasReference() const { return m_reference != DBL_MAX; }
    void SetReference(double value) { m_reference = value; }
    // The set of bar index with these open and close (converted as drawn). The usual bar, a
    // body against a reference it differs from, is worked out here without a branch on its
    // set (bars of a dense chart go up and down at random); the others by ChooseOther.
    BarColourSet Choose(int index, double open, double close)
    {
        const double compared = m_compareType == COMPARE_CLOSE ? close : open;
        if (open != close && HasReference() && (m_compareType == COMPARE_OPEN || m_compareType == COMPARE_CLOSE)
            && (compared > m_reference || compared < m_reference)) {
            const bool rising = close > open;
            m_body = rising ? 1 : -1;
            static constexpr BarColourSet sets[2][2] = {{BarColourSet::Dn, BarColourSet::DnUp},
                                                        {BarColourSet::UpDn, BarColourSet::Up}};
            return sets[compared > m_reference][rising];
        }
        return ChooseOther(index, open, close);
    }
    // After the bar: the reference becomes its close (type 1) or open (type 0).
    void Passed(double open, double close)
    {
        if (m_compareType == COMPARE_CLOSE)
            m_reference = close;
        else if (m_compareType == COMPARE_OPEN)
            m_reference = open;
    }

private:
    static constexpr int COMPARE_OPEN = 0;
    static constexpr int COMPARE_CLOSE = 1;

    BarColourSet ChooseOther(int index, double open, double close);
    int TieAgainstEarlierBars(int index) const;
    int SameByEarlierCloses(int index) const;

    const CPacketMemory& m_series;
    int m_compareType;
    int m_sameType;
    double m_reference;
    int m_body = 0;
};

// How an OHLC or triangle bar chooses its set: rising when its close (compare type 1) or
// open (type 0) is at least the reference; the first bar painted takes the reference from
// the bar before it, a bar at index 0 has none and is not rising. Open equal to close:
// with same-price colouring 1 the close against the close of the bar painted before it
// decides, with 2 the Same set, otherwise the bar keeps the set of the bar before.
class OhlcSetChooser {
public:
    OhlcSetChooser(int compareType, int sameType);

    // previousOpen and previousClose: the bar before this one (DBL_MAX none), read only for
    // the first bar painted.
    BarColourSet Choose(double open, double close, double previousOpen, double previousClose);

private:
    int m_compareType;
    int m_sameType;
    bool m_started = false;
    double m_reference;
    double m_previousClose;
};
