#pragma once

// A run-time chart box on a form whose script runs, its chart control made by the chart
// control library the box loads by name (the test program links the same library, so
// that a test can swap the control's frames for recording ones), its folders in a
// temporary installation and its chart TRs kept instead of sent.

#include "ChartBox/ShChart.h"
#include "ChartTr.h"

#include "ChartHost/ChartCtrlInterface.h"

#include "FakeChartFrame.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "RecordingWindow.h"

#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
// Workspaces
#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QFile>

#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "{\"" << texts.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

// An application that knows VIC, a stock of market code 11.
class ChartBoxApplication : public FakeApplication {
public:
    ChartBoxApplication() { marketCodes.insert(QStringLiteral("VIC"), QStringLiteral("11")); }
    QString GetCodeName(const QString& code, int) override
    {
        return code == u"VIC" ? QStringLiteral("Vingroup") : code;
    }
};

// The box with the chart TRs it would send kept, each with the next sequence number.
class RecordingShChart : public CShChart {
public:
    int SendTr(const chartbox::ChartTrRequest& request) override
    {
        sent.append(request);
        return nextSeq++;
    }
    int SendSideTr(const chartbox::ChartSideRequest& request) override
    {
        sideSent.append(request);
        return nextSeq++;
    }
    // The control's notifications to the box: "code" or, with a request record, "code kind".
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_NOTIFY) {
            const WORD code = LOWORD(DWORD(wParam));
            QString note = QString::number(code);
            if ((code == CHART_HOST_REQUEST || code == kRequestOther || code == kRequestKind23) && lParam)
                note += QStringLiteral(" %1").arg(reinterpret_cast<const tagCommRequest*>(lParam)->nQueryType);
            notes.append(note);
        }
        return CShChart::WindowProc(message, wParam, lParam);
    }
    // The codes that carry a request record besides 3: a frame's own request of another
    // kind, and one of kind 23.
    static constexpr WORD kRequestOther = 5;
    static constexpr WORD kRequestKind23 = 40;
    QStringList notes;
    QList<chartbox::ChartTrRequest> sent;
    QList<chartbox::ChartSideRequest> sideSent;
    int nextSeq = 1;
    // The sequence number of the last request sent.
    int LastSeq() const { return nextSeq - 1; }
};

// What a recording frame's chart window was told of its answers.
inline QStringList AnswerCalls(const QStringList& windowCalls)
{
    QStringList calls;
    for (const QString& call : windowCalls) {
        // The head record's fields are checked apart: its item and market here.
        if (call.startsWith(QLatin1String("head ")))
            calls.append(call.section(u' ', 0, 2));
        for (const char* kind : {"prepare", "query", "complete", "received"})
            if (call.startsWith(QLatin1String(kind)))
                calls.append(call);
    }
    return calls;
}

class ShChartFixture : public ::testing::Test {
protected:
    ShChartFixture()
    {
        m_previousHook = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), install.path() + "/UserData");
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Data"), install.path() + "/Data");
        // The user's own folder, as a logged-in user has it.
        QDir().mkpath(CMemoryImpl::GetPrivateUserDataDir());
        form.script = &script;
        form.application = &app;
        form.formHwnd = holder.hwnd;
        form.trCode = QStringLiteral("0501");
        holder.resize(1000, 700);
        holder.show();
        box.SetName(QStringLiteral("chart"));
        box.SetScript(&script);
    }
    ~ShChartFixture() override { SetMessageBoxHook(m_previousHook); }

    // A switch property of the box (0 or 1) refuses other values and keeps its 0; then it
    // takes 1.
    void ExpectSwitchTakesOnlyZeroOrOne(int (CShChart::*set)(const QString&), int (CShChart::*get)(QString&))
    {
        QString value;
        for (const char* refused : {"2", "-1", "on"}) {
            SCOPED_TRACE(refused);
            EXPECT_EQ((box.*set)(QString::fromLatin1(refused)), 0);
            (box.*get)(value);
            EXPECT_EQ(value.toInt(), 0);
        }
        ASSERT_EQ((box.*set)(QStringLiteral("1")), 1);
    }
    // The box over (0, 0, width, height) of the form, loaded with the item of its properties.
    void Place(int width, int height, const QString& code = QStringLiteral("VIC"))
    {
        box.setCode(code);
        box.m_rcReal = CRealRect(0, 0, width, height);
        ASSERT_EQ(box.Create(holder.hwnd, &form, 100), 1);
        ASSERT_NE(box.GetChart(), nullptr) << "the chart control library did not load";
        box.AfterLoad();
    }
    // A box of its own over the form, loaded with the code (for a test whose frame
    // recorder must outlive it: declare the recorder first).
    void PlaceOwn(RecordingShChart& own, const QString& code = QStringLiteral("VIC"))
    {
        own.SetScript(&script);
        own.setCode(code);
        own.m_rcReal = CRealRect(0, 0, 400, 300);
        ASSERT_EQ(own.Create(holder.hwnd, &form, 100), 1);
        ASSERT_NE(own.GetChart(), nullptr) << "the chart control library did not load";
        own.AfterLoad();
    }
    // One answer of `rows` bars, newest first from 2024-06-28 (one a day; intraday ones at
    // 10:00), with its next key.
    static QByteArray DayAnswer(int rows, const QString& nextKey, const QString& code = QStringLiteral("VIC"),
                                int periodType = 4)
    {
        chartbox::ChartTrAnswer answer;
        answer.ok = true;
        answer.code = code;
        answer.name = QStringLiteral("Vingroup");
        answer.periodType = periodType;
        answer.periodValue = 1;
        const QDate newest(2024, 6, 28);
        for (int i = 0; i < rows; ++i) {
            const QDate day = newest.addDays(-i);
            chartbox::ChartTrRow row;
            row.dateTime = day.year() * 10000 + day.month() * 100 + day.day();
            if (IsIntradayPeriod(periodType))
                row.dateTime = row.dateTime * 1e6 + 100000;
            row.open = 42000 + i;
            row.high = 42500 + i;
            row.low = 41500 + i;
            row.close = 42100 + i;
            row.volume = 1000 + i;
            answer.rows.append(row);
        }
        answer.nextKey = nextKey;
        return chartbox::EncodeChartAnswer(answer);
    }
    // One answer of `rows` one-minute bars of 2024-06-28, newest first from 15:00.
    static QByteArray MinuteAnswer(int rows)
    {
        chartbox::ChartTrAnswer answer;
        answer.ok = true;
        answer.code = QStringLiteral("VIC");
        answer.name = QStringLiteral("Vingroup");
        answer.periodType = 2;
        answer.periodValue = 1;
        const QDateTime newest(QDate(2024, 6, 28), QTime(15, 0));
        for (int i = 0; i < rows; ++i) {
            const QDateTime at = newest.addSecs(-60 * i);
            chartbox::ChartTrRow row;
            row.dateTime = at.toString(QStringLiteral("yyyyMMddhhmmss")).toDouble();
            row.open = row.high = row.low = row.close = 42000 + i % 7;
            row.volume = 10;
            answer.rows.append(row);
        }
        return chartbox::EncodeChartAnswer(answer);
    }
    // A box of its own over recording frames (made while `frames` lives): the chart window
    // of its one frame, showing VIC (Vingroup) of market 1001; null (with a failure) when
    // the box has no chart control or not one frame.
    FakeChartWindow* RecordedWindow(RecordingShChart& host, FrameRecorder& frames)
    {
        host.SetScript(&script);
        host.m_rcReal = CRealRect(0, 0, 400, 300);
        // Workspaces: a box closed before kept its frames; each box here starts without them.
        QFile::remove(ResolvePath(GetPath_Local_Save(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/Chart"),
                                                     QStringLiteral("0501"))
                                  + QStringLiteral("LastChartWorkSpace.lcw")));
        if (host.Create(holder.hwnd, &form, 100) != 1 || !host.GetChart() || frames.alive.size() != 1) {
            ADD_FAILURE() << "the box has no chart control with one recording frame";
            return nullptr;
        }
        FakeChartWindow& window = frames.alive.first()->window;
        window.request.strCode = QStringLiteral("VIC");
        window.request.strName = QStringLiteral("Vingroup");
        window.request.nMarket = 1001;
        return &window;
    }

    QTemporaryDir install;
    FakeScript script;
    ChartBoxApplication app;
    FakeFormCtrl form;
    RecordingWindow holder;
    RecordingShChart box;

private:
    MessageBoxHook m_previousHook;
};
