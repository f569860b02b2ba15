/*
 * Maps a drawing tool's numeric kind to its Korean name, to the name of its settings section and
 * to the number of points it is drawn with. The kind is the index into one name table, and the
 * section lookup falls back on that same name, so changing a name here also changes the section
 * that tool reads.
 */
#include "ChartDialogs/ToolKinds.h"

#include <array>

namespace {

// The position is the kind: 0 is "추세선-불러오기", 5 "수평선", 69 "주문선", and the empty last entry is kind
// 70. Inserting in the middle shifts the later names and the sections derived from them.
const std::array<const char*, ANAL_TOOL_LAST + 1> kToolNames = {
    "추세선-불러오기", "추세선-되돌리기", "추세선-모두삭제", "추세선-삭제", "직선추세선", "수평선", "수직선",
    "십자선", "확장십자선", "등급선", "연필", "대각선", "각도선", "이중추세선", "수평구간", "수직구간",
    "이중구간", "가격-구간", "가격-차이", "가격-변화선", "피보나치-아크", "피보나치-팬라인",
    "피보나치-수평조정대", "피보나치-수직조정대", "피보나치-시간간격", "피보나치-목표치", "앤드류피치포크",
    "사이클구간", "간-라인", "간-앵글", "간-팬", "간-조정대", "가속저항-호", "가속저항-팬", "도형-사각형",
    "도형-타원", "도형-원", "도형-삼각형", "글상자", "심볼삽입", "엘리어트파동-2점", "엘리어트파동-3점",
    "직선회귀선", "직선회귀채널", "통계-표준편차", "통계-표준오차", "손절매-목표수익률", "손절매-스탑로스",
    "사등분선", "삼등분선", "캔들라인", "캔들그리기", "조정백분율", "위치정보", "구간정보", "연속직선",
    "매매신호", "자동추세선", "전환선", "전환팬", "실버룰", "배가법", "목표치-ENV", "목표치-NT",
    "일목시간간격", "화살표(↑)", "화살표(↓)", "화살표(←)", "화살표(→)", "주문선", "",
};

} // namespace

QString GetANALToolName(int kind)
{
    // Out of range gives a null string, while kind 70 gives an empty one that is not null.
    if (kind < 0 || kind > ANAL_TOOL_LAST)
        return QString();
    return QString::fromUtf8(kToolNames[size_t(kind)]);
}

QString GetANALToolSection(int kind)
{
    switch (kind) {
    case ANAL_TOOL_SIGNAL: return QStringLiteral("SIGNAL_BS");
    case ANAL_TOOL_POSITION_INFO: return QStringLiteral("INFO_VALUE");
    case ANAL_TOOL_REGION_INFO: return QStringLiteral("INFO_REGION");
    case ANAL_TOOL_POINTS_INFO: return QStringLiteral("INFO_POINTS");
    case ANAL_TOOL_SYMBOL: return QStringLiteral("SYMBOL");
    case ANAL_TOOL_TEXT: return QStringLiteral("TEXT");
    case ANAL_TOOL_FREE_LINE: return QStringLiteral("FREE");
    case ANAL_TOOL_ORDER_LINE: return QStringLiteral("ORDER");
    default: break;
    }
    // Kind 70's section has an empty (but not null) name, which the profile reader reads.
    const QString name = GetANALToolName(kind);
    return name.isEmpty() ? QStringLiteral("") : name;
}

ENANALNPointType GetANALPointClass(int kind)
{
    // Kinds 71 to 99 have no name yet still fall to the two-point default.
    if (kind < 0 || kind >= 100)
        return ANAL_NPOINT_NONE;
    switch (kind) {
    case 5: case 6: case 7: case 9: case 11: case 24: case 38: case 39: case 46: case 47: case 50: case 53:
    case 56: case 64: case 65: case 66: case 67: case 68: case 69: case 70:
        return ANAL_NPOINT_ONE;
    case 25: case 26: case 37: case 41: case 52: case 60: case 61: case 62: case 63:
        return ANAL_NPOINT_THREE;
    case 10: case 55:
        return ANAL_NPOINT_FREE;
    default:
        return ANAL_NPOINT_TWO;
    }
}
