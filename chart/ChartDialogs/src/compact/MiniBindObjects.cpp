/*
 * Translates between tree items, indicators in a layer's list and the user-object record they are
 * edited in. SetObjectData and ObjectOf write and read the numbers on a tree item, while
 * KindLocalIndex and KindObject convert between a position in the whole list and a place among
 * indicators of one kind. UserObjectOf copies an indicator out into a record, and
 * TakeUserObjectFields brings the edited fields back from a computed indicator.
 */
#include "compact/MiniBindObjects.h"

#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartDialogs/PropertyYLAYER.h"

#include <QTreeWidgetItem>

namespace mini_bind {

namespace {

// Next to Qt::UserRole, which holds the coded index and kind, so the two numbers on an item do not
// overwrite each other.
constexpr int kPositionRole = Qt::UserRole + 1;

} // namespace

void SetObjectData(QTreeWidgetItem& item, int data, int position)
{
    item.setData(0, Qt::UserRole, data);
    item.setData(0, kPositionRole, position);
}

ObjectData ObjectOf(const QTreeWidgetItem& item)
{
    const int data = item.data(0, Qt::UserRole).toInt();
    ObjectData object;
    // An object without an index (-1) codes as -100 + kind.
    object.kind = (data % 100 + 100) % 100;
    // Taking the kind off first makes the division exact: 302 gives kind 2 and index 3, and -98
    // gives kind 2 and (-98 - 2) / 100 = -1. A plain remainder would be -98 for the latter.
    object.index = (data - object.kind) / 100;
    object.position = item.data(0, kPositionRole).toInt();
    return object;
}

int VolumeIndex(const CProperty_VOLUME& volume)
{
    return volume.m_volumeOption13;
}

// With kinds 5, 7, 5 in the list, position 2 gives 1. Feeding that 1 and kind 5 to KindObject
// leads back to position 2. A position outside the list gives -1, which KindObject answers with
// null.
int KindLocalIndex(const CProperty_YLAYER& layer, int position)
{
    if (position < 0 || position >= layer.m_indicators.size())
        return -1;
    const int kind = layer.m_indicators[position].m_objectKind;
    int before = 0;
    for (qsizetype i = 0; i < position; ++i)
        before += layer.m_indicators[i].m_objectKind == kind ? 1 : 0;
    return before;
}

const CProperty_INDICA* KindObject(CProperty_YLAYER* layer, int objectKind, int n)
{
    if (!layer || n < 0)
        return nullptr;
    for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
        // The countdown runs only on a matching kind, because && skips it otherwise. The pointer
        // returned leads into the layer's own list, so it holds only until that list changes.
        if (layer->m_indicators[i].m_objectKind == objectKind && n-- == 0)
            return &layer->m_indicators[i];
    }
    return nullptr;
}

tagUserIndicaDB DefaultUserObject()
{
    tagUserIndicaDB record;
    // A reference, so the values land in the record itself. Slots not set here keep what a new
    // record starts with.
    auto& v = record.nSettings;
    v[UIS_OBJECT_KIND] = -1;
    v[UIS_YSCALE_TYPE] = -1;
    v[UIS_DECIMALS] = -1;
    v[UIS_SHOW_TITLE] = 1;
    v[UIS_WEIGHT] = 1;
    v[UIS_OSC_BASE] = 1;
    return record;
}

CProperty_INDICA::CProperty_INDICA_SubDB PanelLine(const CProperty_INDICA& indicator)
{
    if (!indicator.m_lines.isEmpty())
        return indicator.m_lines.first();
    CProperty_INDICA::CProperty_INDICA_SubDB line;
    line.m_style = 5;
    line.m_weight = 1;
    line.m_lineValue1 = 1;
    return line;
}

tagUserIndicaDB UserObjectOf(const CProperty_INDICA& indicator)
{
    // Starting from the defaults covers the slots that are not filled below.
    tagUserIndicaDB record = DefaultUserObject();
    record.strName = indicator.m_logicName;
    auto& v = record.nSettings;
    v[UIS_OBJECT_KIND] = indicator.m_objectKind;
    v[UIS_YSCALE_TYPE] = indicator.m_yScaleType;
    v[UIS_DECIMALS] = indicator.m_floatingPoint;
    v[UIS_SHOW_TITLE] = indicator.m_showTitle;
    v[UIS_TITLE_MODE] = indicator.m_titleDisplayType;
    // A copy, so an indicator without lines is described by the default line without gaining one.
    const CProperty_INDICA::CProperty_INDICA_SubDB line = PanelLine(indicator);
    v[UIS_LAST_VALUE] = line.m_lineValue3;
    v[UIS_COLOR] = int(line.m_color);
    v[UIS_STYLE] = line.m_style;
    v[UIS_WEIGHT] = line.m_weight;
    v[UIS_DRAW_TYPE] = line.m_drawType;
    v[UIS_OSC_BASE] = line.m_lineValue1;
    v[UIS_BAR_BASE] = line.m_lineValue2;
    // The five options go into consecutive slots from UIS_SUB_INFO1 on, so those slots have to
    // stay adjacent and in this order.
    const int options[5] = {line.m_subType, line.m_subType2, line.m_subType3, line.m_subType4, line.m_subType5};
    for (int i = 0; i < 5; ++i)
        v[UIS_SUB_INFO1 + i] = options[i];
    // The values are matched by position: the third number comes after the two texts.
    for (const CProperty_DATA_Binding& binding : indicator.m_bindings)
        record.arrBinding.append({binding.m_value1, binding.m_value2, binding.m_text1, binding.m_text2, binding.m_value3});
    for (const CProperty_INDICA::CProperty_INDICA_Basis& base : indicator.m_baseLines)
        record.arrBase.append({base.m_type, base.m_value, base.m_calculation, base.m_color, base.m_style, base.m_weight});
    return record;
}

void TakeUserObjectFields(CProperty_INDICA& indicator, const CProperty_INDICA& computed)
{
    indicator.m_logicName = computed.m_logicName;
    indicator.m_yScaleType = computed.m_yScaleType;
    indicator.m_floatingPoint = computed.m_floatingPoint;
    indicator.m_showTitle = computed.m_showTitle;
    indicator.m_titleDisplayType = computed.m_titleDisplayType;
    // Only the first line is edited, and only if both sides have one. Further lines stay as they
    // are, and a default line shown for an empty indicator is not added to it. The object kind is
    // not copied either.
    if (!indicator.m_lines.isEmpty() && !computed.m_lines.isEmpty()) {
        CProperty_INDICA::CProperty_INDICA_SubDB& line = indicator.m_lines.first();
        const CProperty_INDICA::CProperty_INDICA_SubDB& from = computed.m_lines.first();
        line.m_color = from.m_color;
        line.m_style = from.m_style;
        line.m_weight = from.m_weight;
        line.m_drawType = from.m_drawType;
        line.m_subType = from.m_subType;
        line.m_subType2 = from.m_subType2;
        line.m_subType3 = from.m_subType3;
        line.m_subType4 = from.m_subType4;
        line.m_subType5 = from.m_subType5;
        line.m_lineValue1 = from.m_lineValue1;
        line.m_lineValue2 = from.m_lineValue2;
        line.m_lineValue3 = from.m_lineValue3;
    }
    // Both lists are replaced as a whole, so an entry removed in the computed indicator disappears
    // here too.
    indicator.m_bindings = computed.m_bindings;
    indicator.m_baseLines = computed.m_baseLines;
}

} // namespace mini_bind
