#pragma once

// Two charts compared field by field through the records' field tables, for the page tests.

#include "ChartDialogs/PropertyBASE.h"
#include "records/DATAFields.h"
#include "records/DRAWFields.h"
#include "records/EVENTFields.h"
#include "records/FRAMEFields.h"
#include "records/PRICEFields.h"
#include "records/XLAYERFields.h"
#include "records/YLAYERFields.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>

// The names of the fields that differ between two charts ("draw/line effect", "y layer 1/
// grid colour" ...): every field of the data, frame, event, draw, X-axis and price records and
// of each Y layer's axis settings.
class FieldDiff {
public:
    FieldDiff(QStringList& out, QString prefix) : m_out(out), m_prefix(std::move(prefix)) {}

    template <class T> void operator()(const chart_properties::FieldInfo& info, const T& a, const T& b)
    {
        collect(m_prefix + QString::fromUtf8(info.name), a, b);
    }

private:
    template <class T> void collect(const QString& name, const T& a, const T& b)
    {
        using namespace chart_properties;
        if constexpr (Described<T>) {
            FieldDiff inner(m_out, name + QLatin1Char('/'));
            T::DescribeFields(inner, a, b);
        } else if constexpr (IsList<T> || (IsArray<T> && !IsFixedText<T>)) {
            if (a.size() != b.size()) {
                m_out << name + QStringLiteral(" count");
                return;
            }
            for (qsizetype i = 0; i < qsizetype(a.size()); ++i)
                collect(QStringLiteral("%1[%2]").arg(name).arg(i), a[i], b[i]);
        } else if (!(a == b)) {
            m_out << name;
        }
    }

    QStringList& m_out;
    QString m_prefix;
};

// The differing fields of one record into out, each name after prefix ("draw/").
template <class Record> void DiffInto(QStringList& out, const QString& prefix, const Record& a, const Record& b)
{
    FieldDiff diff(out, prefix);
    Record::DescribeFields(diff, a, b);
}

template <class Record> inline void DiffRecord(QStringList& out, const char* prefix, const Record& a, const Record& b)
{
    DiffInto(out, QString::fromLatin1(prefix) + QLatin1Char('/'), a, b);
}

inline QStringList DiffFields(CProperty_BASE& a, CProperty_BASE& b)
{
    QStringList out;
    DiffRecord(out, "data", a.m_data, b.m_data);
    DiffRecord(out, "frame", a.m_frame, b.m_frame);
    DiffRecord(out, "event", a.m_event, b.m_event);
    DiffRecord(out, "draw", a.m_draw, b.m_draw);
    DiffRecord(out, "x layer", a.m_xLayer, b.m_xLayer);
    DiffRecord(out, "price", a.m_price, b.m_price);
    DiffRecord<CProperty_YLAYER>(out, "price layer", a.m_price, b.m_price);
    if (a.m_yLayers.size() != b.m_yLayers.size()) {
        out << QStringLiteral("y layer count");
        return out;
    }
    for (qsizetype i = 0; i < a.m_yLayers.size(); ++i)
        DiffRecord(out, QStringLiteral("y layer %1").arg(i).toLatin1().constData(), a.m_yLayers[i], b.m_yLayers[i]);
    return out;
}

// The same, one line for a failure message: empty when the charts are equal field by field.
inline std::string Diff(CProperty_BASE& a, CProperty_BASE& b)
{
    return DiffFields(a, b).join(QStringLiteral(", ")).toStdString();
}

// A copy of a chart to state what a test expects of it.
inline std::unique_ptr<CProperty_BASE> CopyOf(const CProperty_BASE& chart)
{
    auto copy = std::make_unique<CProperty_BASE>();
    copy->CopyProperty(&chart, 0, 1);
    return copy;
}
