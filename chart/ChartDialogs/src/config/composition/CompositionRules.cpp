#include "config/composition/CompositionRules.h"

#include "ChartDialogs/PropertyYLAYER.h"

#include <QSet>

#include <cfloat>

namespace composition_rules {

namespace {

QStringList CompositionTexts(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

} // namespace

bool IsEditableKind(int kind)
{
    return kind >= 2 && kind <= 4;
}

bool IsMovingAverage(int kind, const QString& name)
{
    return kind == 2 && (name == QStringLiteral("가격이동평균") || name == QStringLiteral("거래량이동평균") ||
                         name == QStringLiteral("이평그물지표"));
}

const QStringList& ObjectKindItems()
{
    static const QStringList items = {QStringLiteral("User"), QStringLiteral("Price"), QStringLiteral("Overlap"),
                                      QStringLiteral("Volume")};
    return items;
}

int SubKindOfIndex(int index)
{
    switch (index) {
    case 1: return 0;
    case 2: return 5;
    case 3: return 1;
    default: return 4;
    }
}

int ObjectKindOfIndex(int index)
{
    return index == 2 ? kOverlapKind : 2;
}

int IndexOfObject(int objectKind, int subKind)
{
    if (objectKind == kOverlapKind)
        return 2;
    if (objectKind == 2 && subKind == 0)
        return 1;
    if (objectKind == 2 && subKind == 1)
        return 3;
    return 0;
}

const QStringList& TitleForms()
{
    static const QStringList items = CompositionTexts({"기본설정", "이름변수", "이름값", "이름변수값", "값", "이름"});
    return items;
}

const QStringList& BarBases()
{
    static const QStringList items =
        CompositionTexts({"기준없음", "0값기준", "전값기준", "전일종가", "전일고가", "당일시가", "전일평균가"});
    return items;
}

const QStringList& CandleBases()
{
    static const QStringList items = CompositionTexts({"기준없음", "전값기준", "전일종가", "전일고가", "당일시가", "전일평균가"});
    return items;
}

const QStringList& MarkerShapes()
{
    static const QStringList items = CompositionTexts({"○", "□", "Χ", "┼", "◇"});
    return items;
}

const QStringList& InputTypes()
{
    static const QStringList items = {QStringLiteral("DateTime"), QStringLiteral("Date"), QStringLiteral("Time"),
                                      QStringLiteral("String")};
    return items;
}

const QStringList& DataRows()
{
    static const QStringList items = CompositionTexts({"날짜/시간", "시가", "고가", "저가", "종가", "거래량", "날짜/시간2"});
    return items;
}

const QStringList& ChartEvents()
{
    // Rows 7 and 8 are two events of the same caption.
    static const QStringList items =
        CompositionTexts({"AllEvent", "RButton", "LButton", "MButton", "LButtonDBLCLK", "RButtonDBLCLK", "MouseOver",
                  "MouseLDrag", "MouseLDrag", "MouseWheel", "ObjDelete", "ObjMove", "BlockResize", "BlockChange",
                  "ZoomIn", "ZoomOut", "ZoomAll", "ShowProperty", "메뉴-기본차트", "메뉴-현재차트저장"});
    return items;
}

const std::vector<int>& DefaultDisabledEvents()
{
    static const std::vector<int> events = {1, 10, 11, 13};
    return events;
}

bool RowTakesInputType(int row)
{
    return row == 0 || row == 6;
}

int DeleteAfterKind(int objectKind)
{
    return objectKind == kOverlapKind ? 5 : 4;
}

void ResetDrawTypeOptions(tagUserIndicaDB& record, int drawType)
{
    auto& v = record.nSettings;
    v[UIS_DRAW_TYPE] = drawType;
    if (drawType == 2 || drawType == 6) {
        v[kOptionA] = 0x0000FF;
        v[kOptionB] = 0xFF0000;
        return;
    }
    v[kOptionA] = 1;
    if (drawType == 1) {
        v[kUpColour] = 0x0000FF;
        v[kDownColour] = 0xFF0000;
    }
}

bool WidePenAllowed(int style)
{
    return style == 0 || style == 5;
}

QString BaseValueText(double value)
{
    return value == DBL_MAX ? QString() : QString::asprintf("%.3f", value);
}

int StoredMaxDataCount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return kDefaultMaxDataCount;
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

QString ShownMaxDataCount(int count)
{
    return count >= 1 && count < kDefaultMaxDataCount ? QString::number(count) : QString();
}

std::array<qint32, 5> StoredDisabledEvents(const std::vector<int>& flags)
{
    std::array<qint32, 5> events{-1, -1, -1, -1, -1};
    size_t next = 0;
    for (size_t row = 0; row < flags.size() && next < events.size(); ++row) {
        if (flags[row])
            events[next++] = qint32(row);
    }
    return events;
}

tagDataBindingInfo ToBindingInfo(const CProperty_DATA_Binding& binding)
{
    return {binding.m_value1, binding.m_value2, binding.m_text1, binding.m_text2, binding.m_value3};
}

CProperty_DATA_Binding ToPropertyBinding(const tagDataBindingInfo& binding)
{
    return {binding.nFirst, binding.nSecond, binding.strFirst, binding.strSecond, binding.nThird};
}

int FindBinding(const QList<tagDataBindingInfo>& bindings, int row)
{
    for (int i = 0; i < bindings.size(); ++i) {
        if (bindings[i].nFirst == 0 && bindings[i].nSecond == row)
            return i;
    }
    return -1;
}

int VolumePosition(const CProperty_YLAYER& layer)
{
    QSet<int> taken;
    for (qsizetype i = 0; i < layer.m_indicators.size(); ++i)
        taken.insert(layer.m_indicators[i].m_listPosition);
    int position = 0;
    while (taken.contains(position))
        ++position;
    return position;
}

} // namespace composition_rules
