#pragma once

#include "platform/Export.h"
#include "platform/GdiGradient.h"
#include "platform/GdiTypes.h"
#include "platform/Modules.h"
#include "platform/WinGeometry.h"

class CZoomRate;

// Colour arithmetic, gradient fills and the small zoomed arrow of combo boxes and spin
// buttons; used by the skin painter and by the main shell's own drawing. All operations
// are static; colours are COLORREF (0x00BBGGRR).
class KAVRA_EXPORT CDrawHelpers {
public:
    CDrawHelpers();
    // Copying an object of no state does nothing.
    CDrawHelpers(const CDrawHelpers& other);
    CDrawHelpers& operator=(const CDrawHelpers& other);
    virtual ~CDrawHelpers();

    // Per channel truncate(b * (1 - t) + a * t) in single precision; above 255 gives 255,
    // otherwise the low 8 bits count. t = 1 gives clrA, t = 0 gives clrB.
    static COLORREF BlendColors(COLORREF clrA, COLORREF clrB, float t);
    // Every channel times (1 - nPercent / 100), truncated.
    static COLORREF DarkColor(COLORREF clr, int nPercent);
    // Every channel plus the same increment, (255 - red) * nPercent / 100, up to 255. The
    // increment follows the red channel alone.
    static COLORREF LightColor(COLORREF clr, int nPercent);
    // The channel-wise mean, truncated.
    static COLORREF MixColor(COLORREF clrA, COLORREF clrB);
    // pts holds pairs of a pixel and an offset (n entries, even): each pixel becomes the mean
    // of itself and the pixel at the offset from it.
    static void BlurPoints(QPainter* pDC, POINT* pts, int n);
    // Takes the four corner pixels of rc out of the clip region.
    static void ExcludeCorners(QPainter* pDC, CRect rc);
    // True for a device of 1 to 8 bits a pixel; with null, for the primary screen (false
    // without one).
    static BOOL IsLowResolution(HDC hdc);
    // The fast gradient fill over vertices; FALSE when it is not available.
    static BOOL GradientFill(HDC hdc, TRIVERTEX* vertices, ULONG nVertices, void* mesh, ULONG nMesh, ULONG nMode);
    // A two-colour gradient over the rectangle, clrStart at the left (bHorz) or top edge.
    // Nothing for a null or empty rectangle; a solid fill in clrStart on a low-colour
    // device or for equal colours.
    static void GradientFill(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz);
    // The arrow of combo boxes and spin buttons in clr, 4 by 2 units scaled by the zoom:
    // nMode 0 centred in the rectangle, 1 a small arrow at its centre, any other at its
    // top left. Nothing when the arrow would be at most 2 pixels wide.
    static void Triangle(QPainter* pDC, RECT* pRect, COLORREF clr, CZoomRate& zoom, int bUp, int nMode);

    // The one object, made when the library is loaded.
    static CDrawHelpers m_instance;
    // 1 once the constructor has looked for the fast gradient fill.
    static int m_bTryInit;
    // The module of the fast gradient fill. The platform's gradient fill stands in for the
    // system's and is linked, not loaded, so this stays null.
    static HMODULE m_hMsImgDll;
    static PFN_GradientFill m_pfnFastGradientFill;

protected:
    static void GradientFillFast(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz);
    // One solid column (bHorz) or row a pixel over the visible part of the rectangle; the
    // colour follows the whole rectangle.
    static void GradientFillSlow(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz);
};
