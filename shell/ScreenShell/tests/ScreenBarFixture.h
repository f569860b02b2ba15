#pragma once

#include "ShellTestSupport.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/NButton.h"
#include "ScreenShell/ShellGlobals.h"

#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>

#include <memory>
#include <ostream>
#include <string>

// What the screen bar's tests share.
namespace screenbar {

// One message a window received.
struct ReceivedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    friend bool operator==(const ReceivedMessage&, const ReceivedMessage&) = default;
};

inline void PrintTo(const ReceivedMessage& m, std::ostream* os)
{
    *os << "{0x" << std::hex << m.message << std::dec << ", " << m.wParam << ", " << m.lParam << "}";
}

// The rows of the bar's case tables, in namespace screenbar, print as their names.
template <typename Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// Names the instances of a table's test after its rows.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// A window with a handle that records what is sent or posted to it.
class MessageRecorder {
public:
    MessageRecorder()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            received.append({message, wParam, lParam});
            return 0;
        })
    {
    }
    HWND GetSafeHwnd() const { return m_window.GetSafeHwnd(); }

    QList<ReceivedMessage> received;

private:
    CMessageWindow m_window;
};

// Lets posted messages arrive.
inline void DeliverPosted()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

} // namespace screenbar

// A screen bar strip, 800 pixels wide at scale 1, whose owner records the bar's messages.
// Pages 0 to 3 of caption mode 2 fit: the update rectangle ends at 800 - 89.
class ScreenBar : public ShellTest {
protected:
    static constexpr int kBarWidth = 800;

    void SetUp() override
    {
        ShellTest::SetUp();
        CMemoryImpl::m_fdpi = 1.0;
        g_bScreensMaximized = false;
        MakeStrip(kBarWidth);
    }
    void TearDown() override
    {
        strip.reset();
        g_bScreensMaximized = false;
        ShellTest::TearDown();
    }

    void MakeStrip(int width)
    {
        strip.reset();
        strip = std::make_unique<CDBarScreen>(nullptr, owner.GetSafeHwnd());
        strip->resize(width, 27);
        ASSERT_EQ(strip->OnCreate(), 0);
        strip->show();
        bar = strip->GetBarScreen();
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->width(), width);
    }

    // Pages with keys 10, 20, ... and numbers "0001", "0002", ...; the last added is active.
    void AddPages(int count, int virtualScreen = -1, int firstKey = 10)
    {
        for (int i = 0; i < count; ++i) {
            const int key = firstKey + 10 * i;
            strip->AddPage(key, QStringLiteral("%1").arg(key / 10, 4, 10, QLatin1Char('0')),
                QStringLiteral("Screen %1").arg(key), virtualScreen);
        }
    }
    // The middle of page `index` of the current virtual screen, well left of its close glyph.
    QPoint PageBody(int index) const
    {
        const CRect page = bar->GetPageRect(index);
        return QPoint(page.left + 20, 15);
    }

    screenbar::MessageRecorder owner;
    std::unique_ptr<CDBarScreen> strip;
    CBarScreen* bar = nullptr;
};
