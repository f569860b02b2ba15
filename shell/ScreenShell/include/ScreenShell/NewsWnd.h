#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CTickerBase;
class IApplication;
class IField;
class QScrollBar;

// The drop-down list of the ticker bar ("TickerWindow"): opened directly above a clicked
// content ticker, as wide as its cell, it lists every item of that ticker (mode 0 news,
// 1 index quotes, 2 watch-list quotes, 3 order events, 4 messages), scrolls, highlights
// the row under the mouse, opens a screen for a clicked row and hides when it loses
// activation.
class CNewsWnd : public QWidget {
public:
    enum Mode { ModeNone = -1, ModeNews = 0, ModeIndex = 1, ModeWatch = 2, ModeOrders = 3, ModeMessages = 4 };
    // Design row height (×s) and the rows shown at most.
    static constexpr int kRowHeight = 24;
    static constexpr int kMaxVisibleRows = 10;
    static constexpr int kEmptyRows = 5;
    // The scroller's line step in pixels.
    static constexpr int kLineStep = 60;

    // The order ticker's notices (texts) and their sides (1 buy).
    struct OrderRows {
        QStringList* notices = nullptr;
        QList<int>* sides = nullptr;
    };
    // How a quote ticker formats and colours its rows (the index and watch-list tickers
    // set them with the quote lists).
    struct QuoteStyle {
        QString nameFormat = QStringLiteral("%s");
        int order[4] = {0, 1, 2, 3};
        int visible[4] = {1, 1, 1, 1};
        COLORREF up = 0x0000FF;
        COLORREF down = 0xFF0000;
        COLORREF flat = 0;
    };

    explicit CNewsWnd(QWidget* parent = nullptr);
    ~CNewsWnd() override;

    void ShowFor(int mode);
    void SetTicker(CTickerBase* ticker) { m_pTicker = ticker; }
    void SetWatchFields(IField* rows, const QList<IField*>& fields);
    void SetFuturesFields(IField* rows, const QList<IField*>& fields);
    void SetListFields(IField* id, IField* time, IField* title, const QString& filter);
    void SetOrderRows(QStringList* notices, QList<int>* sides);
    void SetQuoteStyle(const QuoteStyle& style) { m_quoteStyle = style; }

    // The rows the mode lists (news rows only when they pass the filter).
    int RowCount() const;
    // The source row of news display row k, -1 when there is none.
    int NewsSourceRow(int displayRow) const;
    // A row passes the news filter when the filter holds "1" followed by its id.
    bool PassesFilter(int sourceRow) const;
    // "hhmmss" (a leading "0" added to five digits) as "hh:mm:ss".
    static QString FormatTime(const QString& time);
    // Display row r's rectangle in client coordinates.
    CRect RowRect(int row) const;
    int RowHeight() const;
    int GetMode() const { return m_nMode; }
    int GetHover() const { return m_nHover; }
    int GetScrollPos() const;
    int GetDisplayHeight() const { return m_nDisplayHeight; }
    QScrollBar* GetScrollBar() const { return m_pScroll; }
    // Scrolls by wheel delta with the lines-per-notch setting (-1 a page per notch).
    void ScrollByWheel(int delta, int linesPerNotch);
    // The row at a client point from the first visible one, -1 when none.
    int RowAt(const QPoint& point) const;
    // The click of a row: opens its screen by the mode, then hides. Tests call it directly.
    void ClickRow(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetDisplaySize(int width, int height);
    void DrawRow(QPainter* dc, int row, const CRect& rect, bool hot);
    void DrawQuoteRow(QPainter* dc, const QList<IField*>& fields, int row, const CRect& rect, COLORREF text);
    IApplication* Application() const;
    void OpenTickerScreen(const QString& key, const QString& argument);

    int m_nMode = ModeNone;
    QScrollBar* m_pScroll = nullptr;
    CTickerBase* m_pTicker = nullptr;
    CColorRes m_clrText;
    CColorRes m_clrBack;
    CColorRes m_clrLine;
    CColorRes m_clrText2;
    CColorRes m_clrHotBack;
    CColorRes m_clrHotText;
    CColorRes m_clrHotText2;
    CFontRes m_font;
    OrderRows m_pOrders;
    IField* m_pIdField = nullptr;
    IField* m_pTimeField = nullptr;
    IField* m_pTitleField = nullptr;
    QString m_strFilter;
    IField* m_pRowsA = nullptr;
    QList<IField*> m_pFieldsA;
    IField* m_pRowsB = nullptr;
    QList<IField*> m_pFieldsB;
    QuoteStyle m_quoteStyle;
    int m_nHover = -1;
    CRect m_rcHover;
    int m_nDisplayHeight = 0;
};
