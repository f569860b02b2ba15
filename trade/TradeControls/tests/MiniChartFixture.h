#pragma once

#include "ExternalTool.h"
#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FakeWindowForm.h"
#include "MiniChartRecords.h"
#include "BuildPaths.h"
#include "TradeControls/MiniChart.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QImage>

// The reference records written by mini_chart_records.py with Python's struct.
inline QByteArray MiniChartRecord(const char* name)
{
    static const QMap<QByteArray, QByteArray> cases = [] {
        QByteArray error;
        const auto map = runReferenceScript(SourceFile(QStringLiteral("mini_chart_records.py")), &error);
        EXPECT_FALSE(map.isEmpty()) << error.toStdString();
        return map;
    }();
    EXPECT_TRUE(cases.contains(name)) << name;
    return cases.value(name);
}

// An application that knows two codes: "VNM" (a stock, market code 11) and "VN30F2412"
// (a futures code, market code 25).
class MiniChartApplication : public FakeApplication {
public:
    MiniChartApplication()
    {
        marketCodes.insert(QStringLiteral("VNM"), QStringLiteral("11"));
        marketCodes.insert(QStringLiteral("VN30F2412"), QStringLiteral("25"));
    }
    BOOL IsFuturesCode(const QString& code) override { return code == u"VN30F2412"; }
    QString GetCodeName(const QString& code, int) override
    {
        return code == u"VNM" ? QStringLiteral("Vinamilk") : code;
    }
};

// The mini chart with its requests and registrations kept instead of sent.
class TestMiniChart : public CMiniChart {
public:
    struct Request {
        QString tr;
        QByteArray record;
    };
    QList<Request> requests;
    QStringList registrations; // "+17 VNM" registered, "-17 VNM" released

    int SendTr(const char* trCode, const QByteArray& record) override
    {
        requests.append({QString::fromLatin1(trCode), record});
        return int(requests.size());
    }
    void RegisterCode(const QString& code, bool futures, bool registering) override
    {
        registrations << QStringLiteral("%1%2 %3")
                             .arg(QLatin1String(registering ? "+" : "-"), QLatin1String(futures ? "40" : "17"), code);
    }
};

// A run-time mini chart on a form whose script runs, red for rising and blue for falling
// as the sample's themes have them.
class MiniChartFixture : public ::testing::Test {
protected:
    MiniChartFixture()
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        holder.resize(400, 300);
        chart.SetName(QStringLiteral("chart1"));
        chart.SetScript(&script);
        chart.m_clrRise = COLORREF(0x0000FF);
        chart.m_clrFall = COLORREF(0xFF0000);
        chart.m_brushRise = QColor(255, 0, 0);
        chart.m_brushFall = QColor(0, 0, 255);
        chart.m_BackColor = COLORREF(0xFFFFFF);
        chart.m_brushHollow = QColor(255, 255, 255);
    }
    ~MiniChartFixture() override { SetMessageBoxHook(m_previousHook); }

    void Place(int width, int height)
    {
        chart.m_rcReal = CRealRect(0, 0, width, height);
        ASSERT_EQ(chart.Create(holder.hwnd, &form, 100), 1);
    }
    int CallInitChart(const QVariantList& values)
    {
        CTypeInfo* info = chart.GetTypeInfo(QStringLiteral("InitChart"));
        QVariantList args = values;
        void* result = nullptr;
        return info->doFunction(&chart, &args, info->GetFormat(), result);
    }
    // InitChart and the history answer from the reference records.
    void Load(const char* code, int type, int count, const char* answer)
    {
        ASSERT_EQ(chart.InitChart(QString::fromLatin1(code), type, count), 1);
        chart.OnTrAnswer(QString::fromLatin1(type == CMiniChart::TickChart ? "420004" : "420001"),
                         MiniChartRecord(answer));
    }
    QImage Picture() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    FakeScriptBridge bridge;
    FakeScript script;
    MiniChartApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    TestMiniChart chart;

private:
    MessageBoxHook m_previousHook;
};
