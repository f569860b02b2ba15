#pragma once

#include "ScreenShell/TickerBase.h"

#include "ResourceStore/BitmapRes.h"

#include <QList>
#include <QString>

#include <functional>

class CTBDataTicker;

// Makes the content ticker of a type digit ('0' index, '1' watch list, '2' news, '3' order,
// '4' message) for a container; null for a digit that names no ticker or a ticker this
// build does not have. Tests replace it with SetTickerMaker.
using TickerMaker = std::function<CTickerBase*(QChar digit, CTBDataTicker* container)>;
CTickerBase* CreateContentTicker(QChar digit, CTBDataTicker* container);

// The data container: the shown lines of content tickers, left to right, which it owns,
// lays out, frames and forwards the bar's calls to.
class CTBDataTicker : public CTickerBase {
public:
    CTBDataTicker();
    ~CTBDataTicker() override;

    // The type word of a digit ("INDEX", "WATCH", "NEWS", "ORDER", "NOTICE"), empty for others.
    static QString TypeWord(QChar digit);
    // The key of a ticker's own configuration: 'A' + line, position, type word.
    static QString TickerKey(int line, int pos, QChar digit);
    // test seam
    static void SetTickerMaker(TickerMaker maker);

    void ApplyThemeColors() override;
    void Layout(const QSize& size) override;
    void DrawFrame(QPainter* dc) override;
    int HitTest(const QPoint& point) override;
    void StartStep() override;
    void LoadConfig(const QString& text) override;

    // Builds the lines from Line1 to Line3 for a count of 1 to 3; 0 when the count is the
    // current one or out of range (nothing changes).
    int BuildLines(int count);
    void ClearLines();
    void SetAllDirty(int flag);
    void DrawFrames(QPainter* dc);
    void DrawTickers(QPainter* dc);
    // Every ticker of a kind, line by line.
    QList<CTickerBase*> TickersOfKind(int kind) const;

    const QList<QList<CTickerBase*>>& GetLines() const { return m_lines; }
    int GetLineCount() const { return m_nLineCount; }
    COLORREF GetBorderColor() const { return m_clrBorder; }

    QList<QList<CTickerBase*>> m_lines;
    int m_nLineCount = 0;
    CColorRes m_clrBorder;
    CColorRes m_clrSeparator;
    CColorRes m_clrButtonHot;
    CColorRes m_clrTriangle;

private:
    void SetTickerHot(CTickerBase* ticker, int hot);
};

// The configuration cell at the bar's right edge: the settings and alarm buttons and the
// blinking pending-order indicator.
class CTBConfigTicker : public CTickerBase {
public:
    CTBConfigTicker();

    // Button images by the line count: 3 lines 189/190, 2 lines 133/134, 1 line 191/192.
    void ApplyThemeColors() override;
    void Layout(const QSize& size) override;
    int HitTest(const QPoint& point) override;
    void DrawFrame(QPainter* dc) override;

    void SetLineCount(int lines);
    // Settings and alarm button widths in pixels (a quarter of the image, ×s).
    int SettingsWidth() const;
    int AlarmWidth() const;
    // Image ids of the settings and alarm buttons now loaded.
    // test seam
    int SettingsImageId() const { return m_nSettingsId; }
    // test seam
    int AlarmImageId() const { return m_nAlarmId; }

    CBitmapRes m_bmpSettings;
    CBitmapRes m_bmpAlarm;
    CBitmapRes m_bmpIndicator;
    CColorRes m_clrBorder;
    int m_nPending1 = 0;
    int m_nPending2 = 0;
    int m_nBlink = 0;
    int m_nLines = 3;

private:
    int m_nSettingsId = 0;
    int m_nAlarmId = 0;
};
