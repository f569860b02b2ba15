#pragma once

// The numbers the order-management library and its users agree on. They are plain ints
// so that a caller may pass the numbers as they stand.
using OMSCTRL_TYPE = int;
using OMSDATA_TYPE = int;
using OMSUPDATE_TYPE = int;

enum : int {
    OMSCTRL_DATA = 1, // a control that receives data records
};

enum : int {
    OMSDATA_NONE = 0,
    OMSDATA_ORDER = 2,     // open orders
    OMSDATA_POSITION = 6,  // positions
    OMSDATA_SERIES = 9,    // a record that carries only a series code
    OMSDATA_ORDER_2 = 12,  // read like open orders when a list is replayed
    OMSDATA_POSITION_2 = 16,
    OMSDATA_SERIES_2 = 20,
};

enum : int {
    OMSUPDATE_ADD = 1,
    OMSUPDATE_CHANGE = 2,
    OMSUPDATE_DELETE = 3,
};
