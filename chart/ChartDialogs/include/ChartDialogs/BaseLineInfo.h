#pragma once

#include "ChartKernel/RecordByValue.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cfloat>

// The base-line settings of a chart pane: what the base-line page and dialog of the chart
// dialogs edit and the pane draws, kept here below the chart engine so that both share one
// definition.

// The fixed-size wide text of a record: at most Room - 1 characters and the terminator.
template <int Room> struct tagFixedText {
    std::array<char16_t, Room> szText{};

    QString Text() const { return QString::fromUtf16(szText.data()); }
    // A longer text is cut to the room.
    void SetText(const QString& text)
    {
        szText.fill(u'\0');
        const int count = std::min<int>(int(text.size()), Room - 1);
        for (int i = 0; i < count; ++i)
            szText[i] = text.at(i).unicode();
    }
};

// One base line of the pane's base-line settings, entry k for kind k.
struct tagBaseLineEntry {
    KAVRA_RECORD_BY_VALUE(tagBaseLineEntry)
    int nKind = -1; // ENBaseLineType
    int nOn = 0;
    COLORREF crColor = 0;
    int nWidth = 0; // 0: a dotted pen one pixel wide
    tagFixedText<10> strText;
    double dValue = DBL_MAX;
    int nPercent = 0;
    int nLabel = 1;
};

constexpr int BASE_LINE_KIND_COUNT = 24;

// The twelve base-line colours: the group palette, then two more.
KAVRA_EXPORT COLORREF BaseLinePaletteColor(int i);
// The ten colours of group charts, entry i.
KAVRA_EXPORT COLORREF GroupPaletteColor(int i);
// The name a base line of a kind shows ("전일 시가" ... "User4"); empty for another kind.
KAVRA_EXPORT QString BaseLineKindName(int kind);

// The pane's base lines.
struct KAVRA_EXPORT tagBaseLineInfo {
    tagBaseLineInfo();
    tagBaseLineInfo(const tagBaseLineInfo&) = default;
    tagBaseLineInfo operator=(const tagBaseLineInfo& other);

    QString strName;
    int nFirst = -1;
    int nShow = 1;
    int nLabelPos = -1; // -1 no labels, 0 left, 1 right, 2 centred
    int nCrossNotice = 0;
    std::array<tagBaseLineEntry, BASE_LINE_KIND_COUNT> lines;
};
