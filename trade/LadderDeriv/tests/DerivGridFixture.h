#pragma once

#include "LadderControlFake.h"
#include "LadderDeriv/GridManJM.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/SetOrder.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <memory>

// The boards' fixed colours: rise, fall, the current series' highlight.
inline constexpr COLORREF kRise = 0x3C37E6;
inline constexpr COLORREF kFall = 0xE66423;
inline constexpr COLORREF kYellow = 0x00FFFF;

// The domestic futures row grid's columns as its board lays them out.
inline const QList<QPair<int, int>> kRowColumns{{57, 60}, {58, 0}, {59, 50}, {61, 25}, {62, 25}, {63, 25}, {64, 25}};

// A ladder control that also converts prices written in a series' notation: it shows
// "price/notation1/notation2", so a test sees which texts reached the converter.
class NotationLadder : public RecordingLadder, public IDerivPriceConverter {
public:
    NotationLadder() : RecordingLadder(600, 400) {}
    QString ConvertPriceNotation(const QString& price, const QString& n1, const QString& n2) override
    {
        return price + u'/' + n1 + u'/' + n2;
    }
};

// A board as its ladder control sets it up: header (40 high) and body panels, the
// columns in their order with their design widths, the layout, width fitting, colours
// and widths.
template <class Grid>
struct Board {
    explicit Board(const QList<QPair<int, int>>& columns)
    {
        grid = std::make_unique<Grid>(&ladder, nullptr, nullptr);
        grid->CreatePanel(0, CGridPanelBase::Class(), 40);
        grid->CreatePanel(2, CGridPanelBase::Class(), 0);
        for (const auto& [kind, width] : columns)
            grid->AddColumn(kind, width);
        grid->BuildLayout(0);
        grid->LayoutColumns();
        grid->ApplyPanelColors(5, 0);
        grid->ApplyColumnWidths();
    }

    CDNCell_Base* Body(int row, int kind) const { return grid->GetPanelCell(2, row, grid->GetColIndex(kind)); }
    CDNCell_Base* Header(int row, int kind) const { return grid->GetPanelCell(0, row, grid->GetColIndex(kind)); }
    QString BodyText(int row, int kind) const
    {
        const CDNCell_Base* cell = Body(row, kind);
        return cell ? cell->GetText() : u"<none>"_qs;
    }
    void Place(int row, const QString& code, const QString& realCode, const QString& extra1 = QString(),
               const QString& extra2 = QString(), const QString& name = QString(), const QString& extra3 = QString())
    {
        SeriesRowInfo info;
        info.row = row;
        info.code = code;
        info.realCode = realCode;
        info.extra1 = extra1;
        info.extra2 = extra2;
        info.name = name;
        info.extra3 = extra3;
        grid->SetSeriesRow(&info);
    }
    QList<ScriptedForm::Event>& Events() { return ladder.form.events; }

    NotationLadder ladder;
    std::unique_ptr<Grid> grid;
};

// Fixed-width ANSI records: fields written at their offsets, blanks elsewhere.
struct FixedRecord {
    explicit FixedRecord(int size) : bytes(size, ' ') {}
    FixedRecord& Put(int offset, const QByteArray& text)
    {
        bytes.replace(offset, text.size(), text);
        return *this;
    }
    QByteArray bytes;
};

// A series-list response: the count in bytes 0-3, the records from the header size on.
inline QByteArray SeriesList(int count, int headerSize, const QList<QByteArray>& records)
{
    QByteArray data(headerSize, ' ');
    data.replace(0, 4, QByteArray::number(count).leftJustified(4, ' '));
    for (const QByteArray& record : records)
        data += record;
    return data;
}

inline CSet_Order OrderRecord(const QString& account, const QString& code, int side, int qty, const QString& orderNo,
                              int kind)
{
    CSet_Order record(2, 0, LadderDialect::Deriv);
    record.m_strAccount = account;
    record.m_strCode = code;
    record.m_nSide = side;
    record.m_nQty = qty;
    record.m_strOrderNo = orderNo;
    record.m_nRecordKind = kind;
    return record;
}
