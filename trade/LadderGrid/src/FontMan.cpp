/*
 * Builds regular and bold fonts in a run of sizes and keeps a zoomed copy of each. CreateFonts
 * makes the base fonts and then calls Rezoom, which can be repeated at a zoom change because it
 * starts from the untouched base fonts. The caller's table receives pointers to the zoomed ones.
 */
#include "LadderGrid/FontMan.h"

#include "CommonKit/RealRect.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QFontDatabase>
#include <QFontInfo>

const char* const CFontMan::FACE = "Tahoma";

CFontMan::CFontMan() = default;

CFontMan::~CFontMan() = default;

int CFontMan::PixelHeight(int points)
{
    // MulDiv rounds half away from zero.
    const int product = points * 96;
    // Adding 36, half of 72, rounds to nearest: 9 points give 864, then 900 / 72 = 12, returned as
    // -12.
    return -((product + 36) / 72);
}

QString CFontMan::FaceName()
{
    const QString face = QString::fromLatin1(FACE);
    if (QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return face;
    // Where the machine has no Tahoma, the sans-serif face the font database substitutes.
    QFont probe(face);
    probe.setStyleHint(QFont::SansSerif);
    return QFontInfo(probe).family();
}

const CFontRes& CFontMan::GetFontRes(int index) const
{
    static const CFontRes none;
    return index >= 0 && index < 40 ? m_fonts[index] : none;
}

void CFontMan::CreateFonts(IFormCtrl* zoomSource, QPainter*, const QFont** table)
{
    m_pZoomSource = zoomSource;
    m_pTable = table;
    const QString face = FaceName();
    for (int i = 0; i < SIZES; ++i) {
        QFont font(face);
        // Sizes start at 6 points; the sign is turned because setPixelSize needs a positive
        // number.
        font.setPixelSize(-PixelHeight(i + 6));
        font.setStrikeOut(false);
        font.setWeight(QFont::Normal);
        m_fonts[i].FromLogFont(font);
        font.setWeight(QFont::Bold);
        m_fonts[i + 10].FromLogFont(font);
    }
    Rezoom();
}

void CFontMan::Rezoom()
{
    if (!m_pZoomSource)
        return;
    for (int i = 0; i < SIZES; ++i) {
        // The factor is a percentage: zoom 1.5 at scale 1 gives 150.
        const double factor = m_pZoomSource->GetZoomRate().Min() * 100.0 * CMemoryImpl::m_fdpi;
        m_fonts[i].GetZoomFont(m_fonts[i + 20], factor);
        m_fonts[i + 10].GetZoomFont(m_fonts[i + 30], factor);
        if (m_pTable) {
            // The table holds addresses, not copies, so it must not be used after this manager is
            // gone.
            m_pTable[i] = &m_fonts[i + 20].GetFont();
            m_pTable[i + 10] = &m_fonts[i + 30].GetFont();
        }
    }
}
