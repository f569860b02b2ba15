#pragma once

#include "PaneFixture.h"

#include "ChartDataStore/ObjectElement.h"

#include <cfloat>
#include <cmath>
#include <vector>

// No value, in the expected series.
inline constexpr double kNone = DBL_MAX;

// Formula objects made by hand on a pane fixture, and the series they hold.
struct FormulaObjectFixture : PaneFixture {
    FormulaObjectFixture()
        : PaneFixture(1)
    {
    }

    // An object of the kind with one element per (name, formula).
    CObjectIndex* Object(ENObjectKindType kind, const QString& logicName,
                         std::initializer_list<std::pair<QString, QString>> elements, int yScale = 2)
    {
        CObjectIndex* object = Add(0, kind, yScale, logicName);
        for (const auto& [name, formula] : elements)
            object->AddObjElement(name, PST_CLOSE)->SetLogicFormular(formula);
        return object;
    }

    static void Param(CObjectIndex* object, int type, double value)
    {
        tagFuctionParam param;
        param.nType = type;
        param.dValue = value;
        object->SetLogicFuncParam(object->GetLogicVarCount(), param);
        object->SetLogicVarCount(object->GetLogicVarCount() + 1);
    }

    // The close column of an element.
    static std::vector<double> Series(const CObjectIndex* object, int element)
    {
        std::vector<double> out;
        const CPacketMemory* packet = object->GetObjElement(element)->GetElementPacket();
        for (int k = 0; packet && k < packet->GetPacketSize(); ++k)
            out.push_back(packet->GetValue(PDT_CLOSE, k));
        return out;
    }

    // A deterministic daily series of n bars, bar i dated from 2024-01-01 on (one a day).
    static tagPacketCoreData SampleBar(int i)
    {
        tagPacketCoreData bar;
        bar.dDateTime = 20240101.0 + (i % 28) + 100.0 * (i / 28);
        bar.dClose = 100.0 + 10.0 * std::sin(i * 0.7) + 0.3 * i;
        bar.dOpen = bar.dClose - ((i % 3) - 1) * 1.5;
        bar.dHigh = std::max(bar.dOpen, bar.dClose) + 2.0 + (i % 2);
        bar.dLow = std::min(bar.dOpen, bar.dClose) - 2.0 - (i % 4) * 0.5;
        bar.dVolume = 1000.0 + 37.0 * (i % 7);
        return bar;
    }
    void SampleBars(int n, int from = 0)
    {
        QList<tagPacketCoreData> bars;
        for (int i = from; i < from + n; ++i)
            bars.append(SampleBar(i));
        Store(bars);
    }
};
