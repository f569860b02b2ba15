#pragma once

#include "ChartDataStore/ObjectRecords.h"
#include "ChartKernel/RecordByValue.h"

#include <QList>
#include <QString>

#include <array>

// The record of one user chart object as the dialogs hand it to a preview and the pane
// applies it to an object (ChartPaint's SetUserChartObj and AddUserChartObj).

// The positions in tagUserIndicaDB::nSettings.
enum UserIndicaSetting : int {
    UIS_OBJECT_KIND = 0, // the object kind: 2 on its own scale, 3 overlapped
    UIS_KIND = UIS_OBJECT_KIND,
    UIS_YSCALE_TYPE = 1, // the sub-kind: 0 price, 1 volume, 4 user, 5 overlap
    UIS_DECIMALS = 2,
    UIS_SHOW_TITLE = 3,
    UIS_TITLE_MODE = 4,
    UIS_LAST_VALUE = 5,
    UIS_COLOR = 6,
    UIS_STYLE = 7,
    UIS_WEIGHT = 8,
    UIS_DRAW_TYPE = 9,
    UIS_OSC_BASE = 10,
    UIS_BAR_BASE = 11,
    UIS_SUB_INFO1 = 12, // to UIS_SUB_INFO1 + 4
};

// A user chart object.
struct tagUserIndicaDB {
    KAVRA_RECORD_BY_VALUE(tagUserIndicaDB)
    QString strName;
    std::array<int, 17> nSettings{};
    QList<tagDataBindingInfo> arrBinding;
    QList<tagBaseParam> arrBase;
};

// The record a dialog starts a new object with: kind, sub-kind and decimals unset (-1), the
// name shown, pen width 1, draw type 2 on the zero base; everything else 0.
inline tagUserIndicaDB NewUserIndicaRecord()
{
    tagUserIndicaDB record;
    record.nSettings[UIS_KIND] = -1;
    record.nSettings[UIS_YSCALE_TYPE] = -1;
    record.nSettings[UIS_DECIMALS] = -1;
    record.nSettings[UIS_SHOW_TITLE] = 1;
    record.nSettings[UIS_WEIGHT] = 1;
    record.nSettings[UIS_OSC_BASE] = 1;
    return record;
}
