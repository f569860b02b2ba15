#pragma once

#include "platform/WinTypes.h"

#include <QString>

// Element structs that several property records hold alike. Each record names them as its
// own nested type (CProperty_INDICA::CProperty_DATA_Binding, CProperty_SIGNAL::
// CProperty_SIGNAL_Param ...), so the names the records are known by stay.

// One data binding of a chart object, as the drawing engine adds them: two values, two
// texts and a third value. Held by the volume, price and indicator records.
struct CProperty_DATA_Binding {
    qint32 m_value1 = 0;
    qint32 m_value2 = 0;
    QString m_text1;
    QString m_text2;
    qint32 m_value3 = 0;

    template <class Visitor, class... Bindings>
    static void DescribeFields(Visitor& visitor, Bindings&... bindings);
};

// One variable of an object's formula: its name, data and value. Held by the indicator,
// pattern, signal, region and fill records.
struct CProperty_FORMULA_Param {
    QString m_name;
    qint32 m_data = 0;
    double m_value = 0.0;

    template <class Visitor, class... Params>
    static void DescribeFields(Visitor& visitor, Params&... params);
};
