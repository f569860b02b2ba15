// The custom page head and tail: the form's script answers "OnGetPrtInfo" with one XML
// element for each section (header image, title lines, information line, footer), and the
// form draws them around the page content, or measures them once when a job starts.
#include "FormContainers/StdFormContainer.h"

#include "FormPrintScale.h"

#include "CommonKit/UtilFunc.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace formcontainers;

namespace {

// Where the header image goes without a "margin": left, top and right, in screen pixels.
constexpr std::array<int, 3> kHeaderMargins = {15, 30, 15};

// Names are compared exactly, upper and lower case included, and the first match wins. A missing
// attribute gives an empty text, so callers treat it like one that is present but empty.
QString SectionAttribute(const CXmlAttributes& attributes, const QString& name)
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return value;
    }
    return {};
}

// `otherwise` stands in only for a missing or empty attribute; a written "0" goes through ToInt
// and does not bring the default back.
int SectionNumber(const CXmlAttributes& attributes, const QString& name, int otherwise)
{
    const QString text = SectionAttribute(attributes, name);
    return text.isEmpty() ? otherwise : CUtilFunc::ToInt(text);
}

// The text alignment an "align" value names; `otherwise` for any other value.
UINT SectionAlignment(const QString& align, UINT otherwise)
{
    if (align == QLatin1String("left"))
        return DT_LEFT;
    if (align == QLatin1String("center"))
        return DT_CENTER;
    if (align == QLatin1String("right"))
        return DT_RIGHT;
    return otherwise;
}

// The left, top and right margins of a "margin" value; a missing or empty value keeps its
// default.
std::array<int, 3> HeaderMargins(const QString& text)
{
    std::array<int, 3> margins = kHeaderMargins;
    // Empty parts are kept by the split, so each value holds its position: "20,,5" gives 20, 30
    // and 5. Values after the third are ignored.
    const QStringList parts = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(margins.size()); ++i) {
        if (!parts.at(i).trimmed().isEmpty())
            margins[size_t(i)] = CUtilFunc::ToInt(parts.at(i));
    }
    return margins;
}

// The marks are matched in lower case only: "#page/#total" on page 2 of 5 becomes "2/5", while
// "#Page" stays as written.
QString WithPageNumbers(QString text, const CPrintInfo* info)
{
    text.replace(QLatin1String("#page"), QString::number(info->m_nCurPage));
    text.replace(QLatin1String("#total"), QString::number(info->GetMaxPage()));
    return text;
}

} // namespace

// Measures the sections before the control lays out its pages. The record starts anew because the
// title heights are added up in it, and the old one is deleted first, so m_lpUserData must be null
// or hold a CPrintExtents. OnEndPrinting deletes the last one.
void CStdFormContainer::GetExtraPrintInfo(QPainter* dc, CPrintInfo* info)
{
    delete static_cast<CPrintExtents*>(info->m_lpUserData);
    info->m_lpUserData = new CPrintExtents;
    PrintCustomReportInfo(dc, info, FALSE);
}

// One path serves both passes, so that measuring and printing use the same fonts and texts.
// Printing shrinks info->m_rectDraw section by section, and what remains is the control's room, so
// the order of the sections matters. Measuring leaves that rectangle alone and records heights in
// screen pixels.
BOOL CStdFormContainer::PrintCustomReportInfo(QPainter* dc, CPrintInfo* info, BOOL printing)
{
    if (!GetScript() || !dc || !info)
        return FALSE;
    // The record may be null while printing, since only the measuring branches write to it.
    auto* extents = static_cast<CPrintExtents*>(info->m_lpUserData);
    // A measuring pass has somewhere to write to.
    if (!printing && !extents)
        return TRUE;
    QWidget* screenWindow = GetCtrlWindow();
    const PrintScale scale = PrintScaleOf(dc, screenWindow);
    const QFont formFont = m_Font.GetFont();
    const int fontHeight = ScreenFontHeight(formFont, screenWindow);
    CRect& page = info->m_rectDraw;
    // The script is asked again for every section in each pass, so its handler runs many times
    // during a job.
    const auto sectionText = [this](const char* key) {
        QString text;
        EventCall(QStringLiteral("OnGetPrtInfo"), &text, QStringLiteral("s"), QString::fromLatin1(key));
        return text;
    };

    // HEADER: an image on every page, placed from the top of the sheet.
    const QString headerText = sectionText("HEADER");
    if (const auto header = GetArrtibuteFromString(headerText, 0)) {
        const QString source = SectionAttribute(*header, QStringLiteral("src"));
        if (!source.isEmpty() && dc->isActive()) {
            // Without a width or height the image has no extent on that axis, yet the top margin
            // and the gap below still take room.
            const int width = SectionNumber(*header, QStringLiteral("width"), 0);
            const int height = SectionNumber(*header, QStringLiteral("height"), 0);
            const auto [marginLeft, marginTop, marginRight] =
                HeaderMargins(SectionAttribute(*header, QStringLiteral("margin")));
            const QString align = SectionAttribute(*header, QStringLiteral("align"));
            const int y = scale.Units(marginTop);
            const int h = scale.Units(height);
            const int w = int(float(width) * scale.x);
            // An "align" that is missing or unknown puts the image at the page's left edge without
            // a margin. With page.left 100 and a scale of 6.25, "left" and a margin of 15 give 193
            // instead.
            int x = page.left;
            if (align == QLatin1String("left"))
                x = page.left + int(float(marginLeft) * scale.x);
            else if (align == QLatin1String("right"))
                x = page.right - int(float(marginRight) * scale.x) - w;
            else if (align == QLatin1String("center"))
                x = page.left + (page.right - page.left) / 2 - int(float(width / 2) * scale.x);
            if (printing) {
                // A picture that does not load still takes its room.
                CBitmapRes image;
                image.Load2(source);
                image.Stretch(dc, QPoint(x, y), QSize(w, h));
                // The top is set, not moved, because y counts from the sheet's top. Margin 30 and
                // height 60 at scale 6 give 180 + 360 + 60 = 600; the measuring branch records the
                // same room as 100 screen pixels.
                page.top = y + h + scale.Units(10);
            } else {
                extents->nHeader = marginTop + 10 + height;
            }
        }
    }

    // TITLE: lines of their own size and weight, on the first page only.
    if (info->m_nCurPage == 1) {
        const QString titleText = sectionText("TITLE");
        if (const auto title = GetArrtibuteFromString(titleText, 0)) {
            const int lines = SectionNumber(*title, QStringLiteral("line"), 0);
            const UINT align = SectionAlignment(SectionAttribute(*title, QStringLiteral("align")), DT_CENTER);
            // Element 0 holds the section's own attributes and the lines count from 1. A line that
            // is absent or has no text is skipped and takes no height.
            for (int id = 1; id <= lines; ++id) {
                const auto line = GetArrtibuteFromString(titleText, id);
                const QString text = line ? SectionAttribute(*line, QStringLiteral("text")) : QString();
                if (text.isEmpty())
                    continue;
                const int percent = SectionNumber(*line, QStringLiteral("fontsize"), 100);
                // A form font 16 pixels high at 150 percent and scale 6.25 becomes 150 printer
                // pixels.
                QFont font = PrintFont(formFont, int(double(fontHeight * percent) / 100.0 * double(scale.y)));
                // Zero does not clear the weight: a form font that is already bold stays bold.
                if (SectionNumber(*line, QStringLiteral("bold"), 0))
                    font.setWeight(QFont::Bold);
                if (SectionNumber(*line, QStringLiteral("underline"), 0))
                    font.setUnderline(true);
                // The font must be selected before measuring, as the height depends on it; the
                // previous one returns at the end of each turn.
                CSelectedPrintFont selected(dc, font);
                // DT_CALCRECT writes the measured size into its rectangle, so it gets a copy and
                // the page keeps its width.
                CRect measured = page;
                const int h = DrawText(dc, text, &measured, DT_CALCRECT | align | DT_NOPREFIX);
                if (printing) {
                    CRect drawn = page;
                    DrawText(dc, text, &drawn, align | DT_NOPREFIX);
                    page.top += h + scale.Units(10);
                } else {
                    extents->nTitle = int(extents->nTitle + h / scale.y + 10);
                }
            }
        }
    }

    // INFO: a left and a right text on every page; the right one may name the page.
    if (const auto infoLine = GetArrtibuteFromString(sectionText("INFO"), 0)) {
        const QString left = SectionAttribute(*infoLine, QStringLiteral("left"));
        const QString right = WithPageNumbers(SectionAttribute(*infoLine, QStringLiteral("right")), info);
        if (!left.isEmpty() || !right.isEmpty()) {
            CSelectedPrintFont selected(dc, PrintFont(formFont, int(float(fontHeight) * scale.y)));
            int leftHeight = 0;
            int rightHeight = 0;
            if (!left.isEmpty()) {
                CRect measured = page;
                leftHeight = DrawText(dc, left, &measured, DT_CALCRECT | DT_NOPREFIX);
                CRect drawn = page;
                if (printing)
                    DrawText(dc, left, &drawn, DT_LEFT | DT_NOPREFIX);
            }
            if (!right.isEmpty()) {
                CRect measured = page;
                rightHeight = DrawText(dc, right, &measured, DT_CALCRECT | DT_RIGHT | DT_NOPREFIX);
                CRect drawn = page;
                if (printing)
                    DrawText(dc, right, &drawn, DT_RIGHT | DT_NOPREFIX);
            }
            // Both texts start at the same top, so the line takes the height of the taller one.
            const int h = std::max(leftHeight, rightHeight);
            if (h > 0) {
                if (printing)
                    page.top += h + scale.Units(10);
                else
                    extents->nInfo = int(h / scale.y + 10);
            }
        }
    }

    // FOOTER: one text at the bottom of every page, in lower case.
    if (const auto footer = GetArrtibuteFromString(sectionText("FOOTER"), 0)) {
        const QString raw = SectionAttribute(*footer, QStringLiteral("text"));
        if (!raw.isEmpty()) {
            CSelectedPrintFont selected(dc, PrintFont(formFont, int(float(fontHeight) * scale.y)));
            // Lower-casing comes before the page numbers are filled in, so "#Page" works here,
            // unlike in the information line.
            const QString text = WithPageNumbers(raw.toLower(), info);
            const UINT align = SectionAlignment(SectionAttribute(*footer, QStringLiteral("align")), DT_CENTER);
            CRect measured = page;
            const int h = DrawText(dc, text, &measured, DT_CALCRECT | align | DT_NOPREFIX);
            if (printing) {
                CRect drawn = page;
                // The footer stands on the bottom edge and takes its room from there. With bottom
                // 3000, h 100 and scale 6.25 it starts at 2900, and the content then ends at 3000
                // - 162 = 2838.
                drawn.top = page.bottom - h;
                DrawText(dc, text, &drawn, align | DT_NOPREFIX);
                page.bottom -= h + scale.Units(10);
            } else {
                extents->nFooter = int(h / scale.y + 10);
            }
        }
    }
    // TRUE says only that the pass ran, even if no section gave anything.
    return TRUE;
}
