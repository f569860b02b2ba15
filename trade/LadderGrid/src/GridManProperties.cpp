#include "LadderGrid/GridManBase.h"

#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ShowerBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "Memory/MemoryImpl.h"

#include <array>
#include <iterator>
#include <string_view>

namespace {

// The property keys in the order they are read, with their defaults. The order matters:
// a bag that lacks a key receives it with its default, in this order.
struct SLadderProperty {
    const char* key;
    const char* fallback;
};

constexpr SLadderProperty kLadderProperties[] = {
    {"_SERIES_", ""},
    {"_JANLINE_", "1"},
    {"_COLOR_HIGHLOW_USE_", "1"},
    {"_COLOR_HIGHLOW_", "8454143"},
    {"_COLOR_CUR_", "16744448"},
    {"_COLOR_CUR_USE_", "1"},
    {"_FONT_INDEX_", "3"},
    {"_CELL_HEIGHT_", "17"},
    {"_FONT_BOLD_", "1"},
    {"_MAESUDOCLR_", "1"},
    {"_SHOWCOL_JAN_", "1"},
    {"_SHOWCOL_GEON_", "0"},
    {"_SHOWCOL_STOP_", "0"},
    {"_SHOWCOL_STOPJAN_", "1"},
    {"_SHOWCOL_JANGO_", "1"},
    {"_SHOWCOL_X_", "1"},
    {"_SHOWCOL_RATE_", "1"},
    {"_SHOWPANEL_MICHE_", "1"},
    {"_ONECLICK_", "0"},
    {"_FIXHOGA_", "0"},
    {"_SHORTKEY_", "0"},
    {"_USESTOP_", "0"},
    {"_VALIDTYPE_", "0"},
    {"_USE_CENTERLINE_", "1"},
    {"_CONFIRM_ORDER_", "1"},
    {"_CONFIRM_STOPLIMIT_", "1"},
    {"_CONFRIM_OCO_", "1"},
    {"_CONFIRM_MIT_", "1"},
    {"_CONFIRM_JANSTOP_", "1"},
    {"_BLACKHOGA_", "0"},
    {"_KOFEXCODE_", "0"},
    {"_SAVEJONGMOK1_", ""},
    {"_SAVEJONGMOK2_", ""},
    {"_SAVEJONGMOK3_", ""},
    {"_SAVEJONGMOK4_", ""},
    {"_SAVEJONGMOK5_", ""},
    {"_SAVEJONGMOK6_", ""},
    {"_CURPRICEMODE_FIX_", "1"},
    {"_CURPRICEMODE_DISPLAY_", "0"},
    {"_USEICON_", "1"},
};

constexpr int kPropertyCount = int(std::size(kLadderProperties));

// A key's place in the table, found as the code is compiled.
consteval int PropertyIndex(std::string_view key)
{
    for (int i = 0; i < kPropertyCount; ++i)
        if (key == kLadderProperties[i].key)
            return i;
    throw "not a ladder property";
}

// Switches that set an option directly, applied in this order after the columns.
struct SOptionKey {
    int option;
    int property;
};

constexpr SOptionKey kSwitchOptions[] = {
    {21, PropertyIndex("_ONECLICK_")},        {22, PropertyIndex("_FIXHOGA_")},
    {23, PropertyIndex("_SHORTKEY_")},        {24, PropertyIndex("_USESTOP_")},
    {36, PropertyIndex("_USEICON_")},         {39, PropertyIndex("_USE_CENTERLINE_")},
    {25, PropertyIndex("_CONFIRM_ORDER_")},   {26, PropertyIndex("_CONFIRM_STOPLIMIT_")},
    {27, PropertyIndex("_CONFRIM_OCO_")},     {28, PropertyIndex("_CONFIRM_MIT_")},
    {29, PropertyIndex("_CONFIRM_JANSTOP_")}, {38, PropertyIndex("_VALIDTYPE_")},
    {32, PropertyIndex("_BLACKHOGA_")},
};

// The four switches reported back to the screen.
constexpr int kReportedProperties[] = {PropertyIndex("_ONECLICK_"), PropertyIndex("_SHORTKEY_"),
                                       PropertyIndex("_FIXHOGA_"), PropertyIndex("_CONFIRM_ORDER_")};

// The table's keys and defaults as texts, made once: a snapshot's bag pass reads all forty.
struct SPropertyTexts {
    std::array<QString, kPropertyCount> keys;
    std::array<QString, kPropertyCount> fallbacks;
};

const SPropertyTexts& PropertyTexts()
{
    static const SPropertyTexts texts = [] {
        SPropertyTexts made;
        for (int i = 0; i < kPropertyCount; ++i) {
            made.keys[i] = QString::fromLatin1(kLadderProperties[i].key);
            made.fallbacks[i] = QString::fromLatin1(kLadderProperties[i].fallback);
        }
        return made;
    }();
    return texts;
}

int PropertyNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void CGridManBase::ApplyProperties(CParseProperty* bag)
{
    ++m_nPropertyPasses;
    CParseProperty defaults;
    CParseProperty& source = bag ? *bag : defaults;
    // The values in the table's order: read once, then found by their place.
    const SPropertyTexts& texts = PropertyTexts();
    std::array<QString, kPropertyCount> values;
    for (int i = 0; i < kPropertyCount; ++i)
        values[i] = source.GetValue(texts.keys[i], texts.fallbacks[i]);
    const auto number = [&values](int property) { return PropertyNumber(values[property]); };
    constexpr int kSavedCodes[] = {PropertyIndex("_SAVEJONGMOK1_"), PropertyIndex("_SAVEJONGMOK2_"),
                                   PropertyIndex("_SAVEJONGMOK3_"), PropertyIndex("_SAVEJONGMOK4_"),
                                   PropertyIndex("_SAVEJONGMOK5_"), PropertyIndex("_SAVEJONGMOK6_")};
    for (int i = 0; i < 6; ++i)
        m_strSavedCode[i] = values[kSavedCodes[i]];

    if (CGridPanelBase* body = GetPanel(2)) {
        body->SetColumnAttr(15, 0, number(PropertyIndex("_JANLINE_")));
        body->SetColumnAttr(16, 0, number(PropertyIndex("_JANLINE_")));
        SetOption(0, number(PropertyIndex("_COLOR_HIGHLOW_")));
        SetOption(1, number(PropertyIndex("_COLOR_HIGHLOW_USE_")));
        SetOption(2, number(PropertyIndex("_COLOR_CUR_")));
        SetOption(3, number(PropertyIndex("_COLOR_CUR_USE_")));
        SetOption(4, number(PropertyIndex("_FONT_INDEX_")));
        for (int kind = 0; kind <= 22; ++kind)
            body->SetColumnAttr(kind, 3, GetOption(4));
        if (CGridPanelBase* totals = GetPanel(4)) {
            totals->SetColumnAttr(15, 3, GetOption(4));
            totals->SetColumnAttr(16, 3, GetOption(4));
        }
        SetOption(5, number(PropertyIndex("_FONT_BOLD_")));
        body->SetColumnAttr(PRICE_KIND, 4, GetOption(5));
        m_nRowHeight = int(number(PropertyIndex("_CELL_HEIGHT_")) * CMemoryImpl::m_fdpi);
        if (m_pGrid)
            m_pGrid->SetGridRowHeight(m_nRowHeight);
        SetOption(6, number(PropertyIndex("_MAESUDOCLR_")));
        if (m_pHogaMan)
            m_pHogaMan->SetUseLevelColours(GetOption(6));

        SetOption(8, number(PropertyIndex("_SHOWCOL_JAN_")));
        SetOption(10, number(PropertyIndex("_SHOWCOL_GEON_")));
        SetOption(11, number(PropertyIndex("_SHOWCOL_STOP_")));
        // The remaining-quantity columns of stop orders are never shown.
        SetOption(12, 0);
        SetOption(13, number(PropertyIndex("_SHOWCOL_JANGO_")));
        SetOption(14, number(PropertyIndex("_SHOWCOL_X_")));
        SetOption(15, number(PropertyIndex("_SHOWCOL_RATE_")));
        {
            const CHOGridBase::ColumnWidthBatch batch(m_pGrid);
            ShowColumns(16, 15, GetOption(8));
            ShowColumns(10, 9, GetOption(10));
            ShowColumns(4, 3, GetOption(11));
            ShowColumns(20, -1, GetOption(15));
            ShowColumns(2, 1, 0);
            ShowColumns(18, 17, GetOption(13));
            ShowColumns(14, 13, GetOption(14));
        }
        // Layouts that show the depth bands show them again after this.
        SetOption(16, 0);
        for (int index : {1, 3})
            if (CGridPanelBase* band = GetPanel(index))
                band->SetPanelVisible(0);
        RecalcPanels();

        for (const SOptionKey& entry : kSwitchOptions)
            SetOption(entry.option, number(entry.property));
        ColorPriceCells();
        SetOptionV(30, number(PropertyIndex("_CURPRICEMODE_FIX_")));
        SetOptionV(31, number(PropertyIndex("_CURPRICEMODE_DISPLAY_")));
        // In a snapshot's theme pass the book's cells are left to the snapshot, which writes
        // them with the same values once this pass ends; but for a day's band shown before
        // and turned off here, which these marks paint and the switch then clears.
        m_bDepthCellsHeld = m_bSnapshotThemePass && m_pHogaMan
                            && (m_pHogaMan->GetRangeHighlight() == 0 || GetOption(1) != 0);
        UpdateDepth(0);
        UpdateDepth(1);
        m_bDepthCellsHeld = false;
        if (m_pHogaMan)
            m_pHogaMan->SetRangeHighlight(GetOption(1));
        SetOption(37, number(PropertyIndex("_KOFEXCODE_")));
        SetCodeMode(GetOption(37) ? 0 : -1);
        DistributeColumnWidths();
        ApplyColumns();
        body->InvalidatePanel(0);
    }

    CParseProperty report;
    for (const int property : kReportedProperties)
        report.SetValue(texts.keys[property], values[property]);
    RaiseEvent(101, report.GetJson());
}

int CGridManBase::HandleShortKey(int key, int repeated)
{
    if (!repeated)
        return OnShortKey(key);
    QString name;
    return GetOption(23) && m_shortKeyMan.FindShortKeyAction(key, name) ? 1 : 0;
}

int CGridManBase::OnShortKey(int key)
{
    QString name;
    if (!GetOption(23) || !m_shortKeyMan.FindShortKeyAction(key, name))
        return 0;
    if (name.isEmpty())
        return 1;

    const auto combo = [this](const char* comboName) {
        return m_shortKeyMan.GetShortKey(QString::fromLatin1(comboName));
    };
    // Order and modify keys send what they queued at once, as a click on the ladder does.
    const auto order = [this](int side, int choice) {
        if (choice == 2)
            PlaceOrderAtPrice(0.0, side, 1);
        else if (choice >= 1)
            PlaceOrderAtPrice(PriceForShortKey(side, choice), side, 0);
        SubmitOrders();
    };
    const auto modify = [this](int side, int choice) {
        // The market choice names no price: a modification needs one.
        if (choice >= 1 && choice != 2)
            ModifyOrdersToPrice(1, side, PriceForShortKey(side, choice));
        SubmitOrders();
    };

    if (name == u"editCenter") {
        CenterOnPrice(6);
    } else if (name == u"editResearch") {
        if (m_pCtrl)
            m_pCtrl->Requery();
    } else if (name == u"editExitAll") {
        ExitPositionsOfSide(4, 1);
        ExitPositionsOfSide(4, 2);
        SubmitOrders();
    } else if (name == u"editCancelBefore") {
        if (const CShowerBase* newest = m_pShowerMan ? m_pShowerMan->NewestOrderMarker() : nullptr)
            CancelOrder(newest->GetKey(), 1);
        SubmitOrders();
    } else if (name == u"editMaesuCancelAll") {
        CancelOrdersOfSide(1, 1);
        SubmitOrders();
    } else if (name == u"editMaedoCancelAll") {
        CancelOrdersOfSide(1, 2);
        SubmitOrders();
    } else if (name == u"editCancelAll") {
        CancelOrdersOfSide(1, 1);
        CancelOrdersOfSide(1, 2);
        SubmitOrders();
    } else if (name == u"editMaesuOrd1") {
        order(1, combo("comboMaesuOrd1"));
    } else if (name == u"editMaesuOrd2") {
        order(1, combo("comboMaesuOrd2"));
    } else if (name == u"editMaedoOrd1") {
        order(2, combo("comboMaedoOrd1"));
    } else if (name == u"editMaedoOrd2") {
        order(2, combo("comboMaedoOrd2"));
    } else if (name == u"editMaesuMod1") {
        modify(1, combo("comboMaesuMod1"));
    } else if (name == u"editMaesuMod2") {
        modify(1, combo("comboMaesuMod2"));
    } else if (name == u"editMaedoMod1") {
        modify(2, combo("comboMaedoMod1"));
    } else if (name == u"editMaedoMod2") {
        modify(2, combo("comboMaedoMod2"));
    } else if (name == u"editMaesuCancelStop") {
        CancelOrdersInColumn(1, 1, 4);
        CancelOrdersInColumn(3, 1, 4);
        SubmitOrders();
    } else if (name == u"editMaedoCancelStop") {
        CancelOrdersInColumn(1, 2, 3);
        CancelOrdersInColumn(3, 2, 3);
        SubmitOrders();
    } else if (name == u"editCancelStop") {
        CancelOrdersInColumn(1, 2, 3);
        CancelOrdersInColumn(1, 1, 4);
        CancelOrdersInColumn(3, 2, 3);
        CancelOrdersInColumn(3, 1, 4);
        SubmitOrders();
    } else if (name.startsWith(u"editShort")) {
        const int index = name.mid(9).toInt() - 1;
        RaiseEvent(3, GetSavedCode(index));
    }
    return 1;
}
