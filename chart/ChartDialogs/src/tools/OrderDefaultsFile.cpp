#include "ChartDialogs/OrderDefaultsFile.h"

#include "platform/Profile.h"

#include <array>

namespace order_dialogs {

namespace {

const QString kOrderSection = QStringLiteral("ORDER");
// The room the file's readers give the face name, terminator included.
constexpr int kOrderFontNameRoom = 30;

// One key: its defaults for the two readers, whether a new order line reads it, and the
// record field behind it. The one text key, "FontName", has no field functions.
struct OrderKey {
    const char* name;
    int dialogDefault;
    int lineDefault;
    bool newLineReads;
    int (*get)(const tagANALOrderInfo&);
    void (*set)(tagANALOrderInfo&, int);
};

#define ORDER_KEY(key, dialogDefault, lineDefault, newLineReads, field, type)                                          \
    OrderKey                                                                                                           \
    {                                                                                                                  \
        key, dialogDefault, lineDefault, newLineReads, [](const tagANALOrderInfo& r) { return int(r.field); },         \
            [](tagANALOrderInfo& r, int v) { r.field = type(v); }                                                      \
    }

// In the order they are written.
const std::array<OrderKey, 30> kOrderKeys = {
    ORDER_KEY("Volume", 1, 1, true, nVolume, int),
    ORDER_KEY("Event", 1, 1, true, bEvent, BYTE),
    ORDER_KEY("Buy_New_Color", 0x0000FF, 0x0000FF, true, penSide1.crColor, COLORREF),
    ORDER_KEY("Sell_New_Color", 0xFF0000, 0xFF0000, true, penSide2.crColor, COLORREF),
    ORDER_KEY("Buy_Hold_Color", 0x00A5FF, 0x00A5FF, true, penExtra1.crColor, COLORREF),
    ORDER_KEY("Sell_Hold_Color", 0xE6D8AD, 0xE6D8AD, true, penExtra2.crColor, COLORREF),
    ORDER_KEY("Buy_New_Style", 0, 0, true, penSide1.nStyle, int),
    ORDER_KEY("Sell_New_Style", 0, 0, true, penSide2.nStyle, int),
    ORDER_KEY("Buy_Hold_Style", 0, 0, true, penExtra1.nStyle, int),
    ORDER_KEY("Sell_Hold_Style", 0, 0, true, penExtra2.nStyle, int),
    ORDER_KEY("Buy_New_Width", 1, 1, true, penSide1.nWidth, int),
    ORDER_KEY("Sell_New_Width", 1, 1, true, penSide2.nWidth, int),
    ORDER_KEY("Buy_Hold_Width", 1, 1, true, penExtra1.nWidth, int),
    ORDER_KEY("Sell_Hold_Width", 1, 1, true, penExtra2.nWidth, int),
    OrderKey{"FontName", 0, 0, true, nullptr, nullptr},
    ORDER_KEY("FontSize", 9, 9, true, font.nFontSize, int),
    ORDER_KEY("FontWeight", 400, 400, true, font.nFontWeight, int),
    ORDER_KEY("FontItalic", 0, 0, true, font.nFontItalic, int),
    ORDER_KEY("TextColor", 0, 0, true, crTextColor, COLORREF),
    ORDER_KEY("BackColor", 0xAAFFFF, 0xAAFFFF, true, crBackColor, COLORREF),
    ORDER_KEY("BorderColor", 0, 0, true, crBorderColor, COLORREF),
    ORDER_KEY("BorderShow", 1, 1, true, nBorderShow, int),
    ORDER_KEY("FillBack", 1, 1, true, nFillBack, int),
    ORDER_KEY("BackColor_ACC", 0xFAFADC, 0, false, crBox2Color, COLORREF),
    ORDER_KEY("BorderColor_ACC", 0, 0, false, nBox2Style, int),
    ORDER_KEY("BorderShow_ACC", 1, 0, false, nBox2Width, int),
    ORDER_KEY("FillBack_ACC", 1, 0, false, nBox2Show, int),
    ORDER_KEY("LeftRatio", 0, 1, true, nLeftRatio, int),
    ORDER_KEY("RightValue", 0, 1, true, nRightValue, int),
    ORDER_KEY("LBtnDBClk", 1, 1, true, nReserved, int),
};

#undef ORDER_KEY

const QString kOrderFontFace = QStringLiteral("굴림");

// The face name as the file holds it. The reader trims blanks around a value and drops one
// pair of equal quotes around it: a name with blanks at an end, or between equal quotes,
// is written inside a pair of quotes of its own, so that it reads back as it was (written
// bare, it would lose a layer on every save). Any other name is written as it stands.
QString FontNameValue(const QString& name)
{
    const bool quotedAlready = name.size() >= 2 && (name.front() == QLatin1Char('"') || name.front() == QLatin1Char('\''))
        && name.back() == name.front();
    if (name.isEmpty() || (name.trimmed() == name && !quotedAlready))
        return name;
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

const QStringList& OrderDefaultKeys()
{
    static const QStringList keys = [] {
        QStringList all;
        for (const OrderKey& key : kOrderKeys)
            all << QLatin1String(key.name);
        return all;
    }();
    return keys;
}

void ReadOrderDefaults(const QString& file, tagANALOrderInfo& record, OrderDefaultsReader reader)
{
    const bool newLine = reader == OrderDefaultsReader::NewOrderLine;
    const CProfileFileReader profile(file);
    const QStringList& names = OrderDefaultKeys();
    for (std::size_t k = 0; k < kOrderKeys.size(); ++k) {
        const OrderKey& key = kOrderKeys[k];
        const QString& name = names[qsizetype(k)];
        if (!key.set) {
            record.font.strFontName =
                profile.GetString(kOrderSection, name, kOrderFontFace).left(kOrderFontNameRoom - 1);
            continue;
        }
        if (newLine && !key.newLineReads)
            continue;
        key.set(record, profile.GetInt(kOrderSection, name, newLine ? key.lineDefault : key.dialogDefault));
    }
}

bool WriteOrderDefaults(const QString& file, const tagANALOrderInfo& record)
{
    // Every key in one write of the file.
    CProfileFileWriter profile(file);
    const QStringList& names = OrderDefaultKeys();
    for (std::size_t k = 0; k < kOrderKeys.size(); ++k) {
        const OrderKey& key = kOrderKeys[k];
        // Colours too as signed 32-bit decimals, which the readers take back bit for bit.
        const QString value = key.get ? QString::number(qint32(key.get(record))) : FontNameValue(record.font.strFontName);
        if (!profile.Write(kOrderSection, names[qsizetype(k)], value))
            return false;
    }
    return profile.Commit();
}

} // namespace order_dialogs
