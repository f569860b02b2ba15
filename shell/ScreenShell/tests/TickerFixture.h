#pragma once

#include "ShellTestSupport.h"

#include "ScreenShell/TickerBar.h"
#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/TickerCells.h"

#include "FakeApplication.h"
#include "Memory/MemoryImpl.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// A content ticker that records what the bar gives it; its kind follows the type digit.
class ProbeTicker : public CTickerBase {
public:
    explicit ProbeTicker(int kind) { m_nKind = kind; }
    // What the ticker's end does besides: a real ticker ends its real-time registrations
    // with a send to the LinkManager, and the frame handles the messages that reach it while
    // the send waits.
    ~ProbeTicker() override
    {
        if (onEnd)
            onEnd();
    }
    void LoadConfig(const QString& text) override
    {
        CTickerBase::LoadConfig(text);
        configs.append(text);
    }
    int IsBusy() override { return busy; }
    // Content of w × h pixels whose colour tells its column (red) and row (green).
    void SetContent(int w, int h)
    {
        m_bmpContent = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_RGB32);
        for (int y = 0; y < m_bmpContent.height(); ++y)
            for (int x = 0; x < m_bmpContent.width(); ++x)
                m_bmpContent.setPixel(x, y, qRgb(x % 256, y % 256, 200));
        m_nContentW = w;
        m_nContentH = h;
    }

    QStringList configs;
    int busy = 0;
    std::function<void()> onEnd;
};

inline int ProbeKind(QChar digit)
{
    return CTickerBase::KindIndex + (digit.unicode() - u'0');
}

// The ticker bar at scale 1 in a host, its content tickers made as probes.
class TickerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::m_fdpi = 1.0;
        application.mainWnd = &mainWindow;
        CTBDataTicker::SetTickerMaker([](QChar digit, CTBDataTicker*) -> CTickerBase* {
            return new ProbeTicker(ProbeKind(digit));
        });
    }
    void TearDown() override
    {
        bar.reset();
        CTBDataTicker::SetTickerMaker({});
        CMemoryImpl::m_fdpi = 1.0;
        ShellTest::TearDown();
    }

    static void Config(const QString& key, const QString& value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ToolbarConfig"), key, value);
    }

    // A bar of the width in its host, reloaded from the configuration.
    CTickerBar& MakeBar(int width = 400)
    {
        bar = std::make_unique<CTickerBar>(&host);
        bar->m_pHost = &host;
        bar->m_pApp = &application;
        bar->resize(width, 500);
        bar->ApplyTheme();
        bar->Reload();
        return *bar;
    }

    FakeApplication application;
    QWidget mainWindow;
    QWidget host;
    std::unique_ptr<CTickerBar> bar;
};
