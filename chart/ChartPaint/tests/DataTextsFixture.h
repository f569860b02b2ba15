#pragma once

// A pane of one block over three days of candles, with helpers that add the price, the
// volume and objects whose lines hold fixed values, for the tests of the data texts.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <initializer_list>
#include <tuple>

// Three days of candles; the second rises 10.5 on the first close, the third falls 15.
class DataTextsFixture : public ::testing::Test {
protected:
    DataTextsFixture()
    {
        QList<tagPacketCoreData> bars;
        const double rows[][6] = {
            {20261201, 100, 110, 90, 105, 1500},
            {20261202, 105, 120, 100, 115.5, 2500},
            {20261203, 115, 118, 99, 100.5, 1200},
        };
        for (const auto& r : rows) {
            tagPacketCoreData bar;
            bar.dDateTime = r[0];
            bar.dOpen = r[1];
            bar.dHigh = r[2];
            bar.dLow = r[3];
            bar.dClose = r[4];
            bar.dVolume = r[5];
            bars.append(bar);
        }
        f.Store(bars);
        f.pane.SetYLastRatioType(1); // the change against the close before
        f.pane.SetPacketFloatingPoint(1);
        f.pane.SetBaseCodeName(QStringLiteral("삼성전자"));
    }
    CDrawBlock& block() { return f.Block(0); }
    CObjectIndex* Price()
    {
        block().AddBasicChartObj(OBJECT_KIND_PRICE);
        CObjectIndex* price = block().m_arrObject.last();
        price->SetObjLineDataType(3); // a line of closes
        return price;
    }
    CObjectIndex* Volume()
    {
        block().AddBasicChartObj(OBJECT_KIND_VOLUME);
        return block().m_arrObject.last();
    }
    // An object whose lines hold the values given at every bar; a name of "" leaves a line
    // unnamed, a style of 5 hides it.
    CObjectIndex* Object(ENObjectKindType kind, const char* name,
                         std::initializer_list<std::tuple<const char*, double, int>> lines, int decimals = 2)
    {
        CObjectIndex* object = f.Add(0, kind, 2, QString::fromUtf8(name));
        object->SetObjFloatPoint(decimals);
        for (const auto& [line, value, style] : lines) {
            CObjectElement* element = object->AddObjElement(QString::fromUtf8(line), PST_OHLCV_EXTRA);
            element->SetLineStyle(style);
            for (int i = 0; i < 3; ++i) {
                tagPacketCoreData bar;
                bar.dOpen = value - 1;
                bar.dHigh = value + 2;
                bar.dLow = value - 2;
                bar.dClose = value;
                bar.dVolume = value * 10;
                element->GetElementPacket()->AddBasic(bar);
            }
        }
        return object;
    }
    QStringList Names() { return block().GetBlockObjNameList().split(u'\n'); }
    QString Cells(int index) { return block().GetBlockObjValueList(index); }
    // Every title of the block and every cell of the bar, in order.
    static int Items(const QString& text) { return int(text.count(u'@')); }

    PaneFixture f{1};
};
