#include "OrderLineSettings.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/ANALDraw.h"
#include "platform/Profile.h"

namespace {

const QString kSection = QStringLiteral("ORDER");
constexpr int kFontNameLength = 30;

} // namespace

OrderLineSettings::OrderLineSettings(const QString& userFolder, const QString& trNumber)
    : m_file(QStringLiteral("%1%2").arg(GetPath_Local(userFolder, trNumber), QStringLiteral("MainProperty.inf")))
{
}

int OrderLineSettings::Int(const char* key, int defaultValue) const
{
    return GetPrivateProfileInt(kSection, QLatin1String(key), defaultValue, m_file);
}

int OrderLineSettings::EventFlag() const
{
    return Int("Event", 1) & 0xFF;
}

tagANALPenInfo OrderLineSettings::Pen(const char* stem, tagANALPenInfo defaults) const
{
    const QString s = QLatin1String(stem);
    return {COLORREF(GetPrivateProfileInt(kSection, s + QStringLiteral("_Color"), int(defaults.crColor), m_file)),
            GetPrivateProfileInt(kSection, s + QStringLiteral("_Style"), defaults.nStyle, m_file),
            GetPrivateProfileInt(kSection, s + QStringLiteral("_Width"), defaults.nWidth, m_file)};
}

tagANALPenInfo OrderLineSettings::OpenOrderPen(int side, bool& found) const
{
    found = side == 1 || side == 2;
    if (side == 1)
        return Pen("Buy_New", {0xFF, 0, 1});
    if (side == 2)
        return Pen("Sell_New", {0xFF0000, 0, 1});
    return {};
}

tagANALPenInfo OrderLineSettings::PositionPen(int side, bool& found) const
{
    found = side == 1 || side == 4 || side == 2 || side == 5;
    if (side == 1 || side == 4)
        return Pen("Buy_Hold", {0xA5FF, 0, 1});
    if (side == 2 || side == 5)
        return Pen("Sell_Hold", {0xE6D8AD, 0, 1});
    return {};
}

void OrderLineSettings::ApplyLabel(CANALDraw& line) const
{
    line.m_nLeftRatio = Int("LeftRatio", 1);
    line.m_nRightValue = Int("RightValue", 1);
    const QString font = GetPrivateProfileString(kSection, QStringLiteral("FontName"), QStringLiteral("굴림"), m_file);
    line.SetTextFontInfo(font.left(kFontNameLength), Int("FontSize", 9), Int("FontWeight", 400), Int("FontItalic", 0));
    line.m_crTextColor = COLORREF(Int("TextColor", 0));
}

void OrderLineSettings::ApplyBox(CANALDraw& line, Box box) const
{
    if (box == Box::Open) {
        line.m_crBackColor = COLORREF(Int("BackColor", 0xAAFFFF));
        line.m_crBorderColor = COLORREF(Int("BorderColor", 0));
        line.m_nBorderShow = Int("BorderShow", 1);
        line.m_nFillRegion = Int("FillBack", 1);
        return;
    }
    line.m_crBackColor = COLORREF(Int(box == Box::Position ? "BackColor_ACC" : "BackColor_ACD", 0xFAFADC));
    line.m_crBorderColor = COLORREF(Int("BorderColor_ACC", 0));
    line.m_nBorderShow = Int("BorderShow_ACC", 1);
    line.m_nFillRegion = Int("FillBack_ACC", 1);
}
