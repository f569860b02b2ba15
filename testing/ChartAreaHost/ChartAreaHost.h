#pragma once

#include "ChartPaint/BlockChain.h"

#include "platform/Window.h"

#include <QList>
#include <QScrollBar>
#include <QWidget>

#include <memory>

// The window a chart area draws into: a widget with a window handle that shows the chart
// area's picture on every paint, lays the chart area out on every size change, hands its
// mouse and keys to the chart area as the chart window does (and its scroll and zoom requests
// back to it), and records the messages the chart area and its pane send it, as the tests'
// message spy does.
class ChartAreaWindow : public QWidget, public IWindowProc {
public:
    struct Message {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    explicit ChartAreaWindow(QWidget* parent);
    ~ChartAreaWindow() override;

    HWND Handle() const { return m_hWnd; }
    void SetChain(CBlockChain* chain) { m_pChain = chain; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int Count(UINT message) const;
    QList<Message> messages;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HWND m_hWnd = 0;
    CBlockChain* m_pChain = nullptr;
};

// A chart window in miniature: the chart's window above its horizontal scroll bar, and the
// chart area driven in the hosts' order (folders and TR number, InitBlockChain with the
// scroll bar, the parent windows).
class ChartAreaHost : public QWidget {
public:
    // The chart folders may stay empty (the pane reads no settings then).
    explicit ChartAreaHost(const QString& systemFolder = {}, const QString& userFolder = {},
                           const QString& trNumber = {}, QWidget* parent = nullptr);
    ~ChartAreaHost() override;

    CBlockChain& Chain() { return *m_pChain; }
    CBasicBlock& Pane() { return *m_pChain->GetBasicBlock(); }
    ChartAreaWindow& Window() { return *m_pWindow; }
    QScrollBar& ScrollBar() { return *m_pScroll; }
    HWND Handle() const { return m_pWindow->Handle(); }

    // A user-data file (CP949 text, CR LF lines, "," between the fields, the first line
    // naming the columns) becomes the pane's price data of that period (4 daily, 2 minutes),
    // shown with its last `view` bars as the chart window shows a new item: the old item's
    // data goes first. False when nothing was read.
    bool LoadUserData(const QString& file, int view, ENPacketPeriodType period = ENPacketPeriodType(4));

private:
    ChartAreaWindow* m_pWindow = nullptr;
    QScrollBar* m_pScroll = nullptr;
    std::unique_ptr<CBlockChain> m_pChain;
};
