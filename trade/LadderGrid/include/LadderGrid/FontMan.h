#pragma once

#include "ResourceStore/FontRes.h"
#include "platform/Export.h"

#include <QFont>
#include <QString>

class IFormCtrl;
class QPainter;

// The ladder's twenty fonts: ten sizes (6 to 15 points) regular and bold, and their forms
// zoomed to the hosting form. The caller owns the table of twenty font pointers that the
// cells read (entries 0..9 regular, 10..19 bold); it points into this object.
class KAVRA_EXPORT CFontMan {
public:
    enum { SIZES = 10 };
    static const char* const FACE; // "Tahoma"

    CFontMan();
    virtual ~CFontMan();

    void CreateFonts(IFormCtrl* zoomSource, QPainter* dc, const QFont** table);
    // Re-creates the zoomed fonts at the form's smaller zoom factor × the display scale;
    // nothing without a zoom source.
    void Rezoom();

    // The same operations under the names the derivatives boards use.
    void Init(IFormCtrl* zoomSource, QPainter* dc, const QFont** table) { CreateFonts(zoomSource, dc, table); }
    void RefreshZoom() { Rezoom(); }

    // Fonts 0..9 regular base, 10..19 bold base, 20..29 regular zoomed, 30..39 bold zoomed.
    const CFontRes& GetFontRes(int index) const;
    // The face the fonts use: "Tahoma", or the font database's substitute where the
    // machine has no Tahoma.
    static QString FaceName();
    // -(points × 96 / 72) rounded as a multiply-divide: the pixel height of a size.
    static int PixelHeight(int points);

private:
    CFontRes m_fonts[40];
    IFormCtrl* m_pZoomSource = nullptr;
    const QFont** m_pTable = nullptr;
};
