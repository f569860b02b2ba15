#pragma once

#include "ChartKernel/DibDC.h"
#include "ChartKernel/GdiObjects.h"

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/GdiTypes.h"

#include <QString>

class QImage;

// The memory device context every chart painter draws through: one 16-bit DIB (CDibDC)
// with a pen, brush and font of its own, selections that remember what they displaced,
// settings that build a new pen, brush or font from plain values and keep it, and copies
// of the finished picture to a window.
//
// For each kind the memory DC keeps an owned object (made and deleted here) and a saved
// one (what a selection displaced, put back by Release). Objects a caller selects stay
// the caller's and must live while selected or remembered as saved. After the DIB is
// re-created (a resize to another size) its DC holds the stock objects again.
class KAVRA_EXPORT CGlobalMemDC {
public:
    // No DIB: every operation that needs the DC does nothing.
    CGlobalMemDC();
    // A DIB of the desktop's size, a 10-point default font.
    explicit CGlobalMemDC(QPainter* dc);
    // A DIB of r's size (1 x 1 for an empty r), a 12-point default font.
    CGlobalMemDC(QPainter* dc, CRect r);
    // The same at a bit count of its own (a chart area's RGB32 surface), made once at that count.
    CGlobalMemDC(QPainter* dc, CRect r, int bitCount);
    virtual ~CGlobalMemDC();
    CGlobalMemDC(const CGlobalMemDC&) = delete;
    CGlobalMemDC& operator=(const CGlobalMemDC&) = delete;

    // Copies of the picture (CDibDC::DrawDib): to the bound DC (the constructor's) or the
    // given one, the region or r. With keep 0 the DIB is first resized to r and cleared.
    void DrawDC();
    void DrawDC(QPainter* dc);
    void DrawDC(CRect r, int keep);
    void DrawDC(QPainter* dc, CRect r, int keep);
    void DrawPartDC(CRect r);
    void DrawPartDC(QPainter* dc, CRect r);

    // 0 (nothing changed) below 1; the same size only clears the picture.
    int ResizeMemDC(int cx, int cy);
    int ResizeMemDC(int left, int top, int right, int bottom);
    void ResizeBitCount(int bitCount);
    void SetMemDCRegion(int left, int top, int right, int bottom);
    void SetMemDCRegion(const RECT* rect);

    void SelectMemDCPen(CPen* pen);
    void SelectMemDCBrush(CBrush* brush);
    void SelectMemDCFont(CFont* font);
    void SelectMemDCStockObject(int index);
    void SetMemDCPen(int style, int width, COLORREF color);
    void SetMemDCBrush(COLORREF color);
    // Sizes in points; character set 129 (Hangul), escapement angle * 10.
    void SetMemDCFont(const QString& face, int points, int weight, int angle, int underline);
    // Character set 1 (default): the form the painters use most.
    void SetMemDCFont(const QString& face, int points, int weight, int italic, int angle, int underline);
    // Character set 129; the angle gives escapement and orientation.
    void SetMemDCFont(const QString& face, int points, int weight, int angle, int italic, int underline,
                      int strikeOut);
    // Every field as given, the height read as points.
    void SetMemDCFont(LOGFONT font);
    // A description GetMemDCLogFont gave, its height already in pixels: that font again.
    void RestoreMemDCFont(const LOGFONT& font);
    void SetNullDCPen();
    void SetNullDCBrush();
    void ReleaseMemDCPen();
    void ReleaseMemDCBrush();
    void ReleaseMemDCFont();
    void ClearMemDC();

    QPainter* GetDibCDC() const;
    HDC GetDibHDC() const { return GetDibCDC(); }
    int GetBitCount() const;
    const QImage* GetMemDCHBitmap() const;
    CDibDC* GetDib() const { return m_pDibDC; }
    CPen* GetMemDCPen() const { return m_pPen; }
    CBrush* GetMemDCBrush() const { return m_pBrush; }
    CFont* GetMemDCFont() const { return m_pFont; }
    // What a Release would put back.
    CGdiObject* GetSavedPen() const { return m_pSavePen; }
    CGdiObject* GetSavedBrush() const { return m_pSaveBrush; }
    CGdiObject* GetSavedFont() const { return m_pSaveFont; }
    LOGFONT GetMemDCLogFont() const { return m_logFont; }
    TEXTMETRIC GetMemDCTextMetrics() const;
    CSize GetLastSize() const { return m_sizeLast; }

    void SetPathChtInfo(const QString& text) { m_strPathChtInfo = text; }
    QString GetPathChtInfo() const { return m_strPathChtInfo; }

    // Gives the bound painter a picture of its own of the desktop's size, its origin at the
    // region's top left (ended again before this object goes).
    void CopyMemDC(QPainter* dc);

    // The font height of points on the DIB's DC, a quarter less at 120 pixels per inch.
    int FontHeightOfPoints(int points) const;

    // The rectangle DrawDC() and DrawDC(dc) copy; the chart area writes it directly.
    CRect m_rcRegion;

private:
    void makeDefaults(int points);
    bool hasDC() const;
    // Selection of a caller's object: the displaced one becomes the saved one unless it is
    // the owned one. The message names the operation when the selection fails.
    template <typename Object>
    void selectKeeping(Object* object, Object* owned, CGdiObject*& saved, const char* operation);
    // A new owned object selected in place of the previous owned one.
    template <typename Object>
    void replaceOwned(Object* made, Object*& owned, CGdiObject*& saved);
    template <typename Object>
    void releaseKind(Object*& owned, CGdiObject*& saved);
    void makeFont();
    // Whether the owned pen (font) is still the one the DC and its painter have, as selecting
    // it again would leave them: a pen or font asked for again with the same values then
    // stays as it is instead of being made and selected anew (a chart's drawing asks for the
    // same few pens and fonts over and over).
    bool ownedPenSelected() const;
    bool ownedBrushSelected() const;
    bool ownedFontSelected() const;
    void setFontDescription(const QString& face, int points, int weight, BYTE charSet);

    CDibDC* m_pDibDC = nullptr;
    HDC m_hBindDC = nullptr;
    CSize m_sizeLast;
    CPen* m_pPen = nullptr;
    CGdiObject* m_pSavePen = nullptr;
    CBrush* m_pBrush = nullptr;
    CGdiObject* m_pSaveBrush = nullptr;
    CFont* m_pFont = nullptr;
    CGdiObject* m_pSaveFont = nullptr;
    LOGFONT m_logFont{};
    // The painter's font as selecting the owned font left it, on that device.
    QFont m_selectedFont;
    const QPaintDevice* m_pSelectedFontDevice = nullptr;
    int m_nSelectedFontDpiX = 0, m_nSelectedFontDpiY = 0;
    QPainter* m_pBindDC = nullptr;
    QImage* m_pCopyBitmap = nullptr;
    QPaintDevice* m_pCopyOldBitmap = nullptr;
    QString m_strPathChtInfo;
};
