/*
 * Answers lookups on the tool ids from two constant tables and a few id ranges. Ids below 100 go
 * to the drawing tools and the rest to the function tools; ToolName and WizardToolBmpId make that
 * split for callers holding either kind. An id without an entry gives an empty name or a bitmap of
 * -1.
 */
#include "ToolStripTables.h"

#include <array>

namespace tool_strip {

namespace {

// A name's position is its tool id, so entries can't be reordered. Too many entries fail to
// compile, but too few would leave null pointers at the end.
constexpr std::array<const char16_t*, kAnalCount> kAnalNames = {
    u"추세선-불러오기", u"추세선-되돌리기", u"추세선-모두삭제", u"추세선-삭제", u"직선추세선", u"수평선", u"수직선",
    u"십자선", u"확장십자선", u"등급선", u"연필", u"대각선", u"각도선", u"이중추세선", u"수평구간", u"수직구간",
    u"이중구간", u"가격-구간", u"가격-차이", u"가격-변화선", u"피보나치-아크", u"피보나치-팬라인",
    u"피보나치-수평조정대", u"피보나치-수직조정대", u"피보나치-시간간격", u"피보나치-목표치", u"앤드류피치포크",
    u"사이클구간", u"간-라인", u"간-앵글", u"간-팬", u"간-조정대", u"가속저항-호", u"가속저항-팬", u"도형-사각형",
    u"도형-타원", u"도형-원", u"도형-삼각형", u"글상자", u"심볼삽입", u"엘리어트파동-2점", u"엘리어트파동-3점",
    u"직선회귀선", u"직선회귀채널", u"통계-표준편차", u"통계-표준오차", u"손절매-목표수익률", u"손절매-스탑로스",
    u"사등분선", u"삼등분선", u"캔들라인", u"캔들그리기", u"조정백분율", u"위치정보", u"구간정보", u"연속직선",
    u"매매신호", u"자동추세선", u"전환선", u"전환팬", u"실버룰", u"배가법", u"목표치-ENV", u"목표치-NT",
    u"일목시간간격", u"화살표(↑)", u"화살표(↓)", u"화살표(←)", u"화살표(→)", u"주문선"};

// One function tool: its tool tip and the bitmap of its first state.
struct FuncRow {
    const char16_t* name;
    int bitmap;
};

// Types 100-155 in order; -1: no bitmap.
constexpr std::array<FuncRow, kFuncLast - kFuncFirst + 1> kFuncRows = {{
    {u"초기화", 28500}, {u"환경설정", 28501}, {u"지표설정", 28502}, {u"수식관리자", 28641},
    {u"좌우수치조회", 28503}, {u"기본수치조회", 28505}, {u"데이터그리드", 28507}, {u"툴팁-텍스트", 28509},
    {u"툴팁-상세조회", 28511}, {u"툴팁-돋보기", 28513}, {u"구간확대", 28515}, {u"차트저장/로딩", 28618},
    {u"십자수치항상표시", 28619}, {u"십자수치드래그표시", 28621}, {u"주가차트맨앞으로", 28623},
    {u"주가우선스케일", 28625}, {u"영역중첩", 28517}, {u"최고/최저가신호표시", 28629},
    {u"최고/최저가라인표시", 28631}, {u"상/하한가표시", 28633}, {u"이미지저장-파일", 28529},
    {u"이미지저장-클립보드", 28530}, {u"데이터저장-파일", 28531}, {u"데이터저장-클립보드", 28532},
    {u"데이터불러오기-파일", 28533}, {u"데이터불러오기-클립보드", 28534}, {u"전환점/자동추세선", 28535},
    {u"위치알림선보기", 28536}, {u"타이틀보기/감추기", 28537}, {u"스크롤바보기/감추기", 28539},
    {u"스크롤바자동보기", 28636}, {u"스크롤위치동기화", 28639}, {u"스크롤바설정", 28635},
    {u"이벤트감시설정", 28638}, {u"X축보기/감추기", 28541}, {u"Y축보기/감추기", 28543},
    {u"일주월분차트", 28545}, {u"일주월차트", 28627}, {u"분초틱차트", 28628}, {u"수정주가", 28548},
    {u"주문선", -1}, {u"주문설정", -1}, {u"비교차트타입", -1}, {u"비교차트위치", -1}, {u"추가데이터요청", -1},
    {u"지표추가", -1}, {u"영역버튼", -1}, {u"비율차트", -1}, {u"스크롤수치조회", -1}, {u"영역비율", -1},
    {u"폼차트코드설정", -1}, {u"야간시장차트", -1}, {u"TimeFractal", -1}, {u"이평박스", 28546},
    {u"다중주기", 28547}, {u"이슈", 28550},
}};

} // namespace

QString AnalToolName(int tool)
{
    return tool >= 0 && tool < kAnalCount ? QString::fromUtf16(kAnalNames[size_t(tool)]) : QString();
}

QString FuncToolName(int type)
{
    return type >= kFuncFirst && type <= kFuncLast ? QString::fromUtf16(kFuncRows[size_t(type - kFuncFirst)].name)
                                                   : QString();
}

int AnalToolBmpId(int tool)
{
    // The two ranges join without a gap: tool 3 gives 28303 and tool 4 gives 28304. From there ids
    // go in steps of two, which leaves the odd number for the pressed image, up to 28432 for tool
    // 68.
    if (tool >= 0 && tool < 4)
        return 28300 + tool;
    if (tool >= 4 && tool <= 68)
        return 28296 + 2 * tool;
    return -1;
}

bool IsToggleType(int type)
{
    return (type >= 104 && type <= 110) || (type >= 112 && type <= 119) || (type >= 128 && type <= 131)
        || type == 134 || type == 135 || type == 139;
}

int FuncToolBmpId(int type, int& command)
{
    // Set before the early returns, so a caller that gets -1 still finds a defined value.
    command = 0;
    if (type < kFuncFirst || type > kFuncLast)
        return -1;
    const int bitmap = kFuncRows[size_t(type - kFuncFirst)].bitmap;
    if (bitmap < 0)
        return -1;
    // Type 103 gives 28641 with command 1, type 104 gives 28503 with command 0.
    command = IsToggleType(type) ? 0 : 1;
    return bitmap;
}

bool OnFunctionStrip(int type)
{
    return type >= kFuncFirst && type <= kFuncLast && type != 133 && (type < 140 || type > 152);
}

bool IsControlFunction(int type)
{
    switch (type) {
    case 101: case 102: case 111: case 127: case 128: case 129: case 130: case 131: case 132: case 133:
    case 134: case 135: case 136: case 137: case 138:
        return true;
    default:
        return false;
    }
}

int WizardToolBmpId(int tool)
{
    if (tool < kFuncFirst)
        return AnalToolBmpId(tool);
    switch (tool) {
    // These four return the table's bitmap + 1, the image of the "on" state: type 128 has 28537 in
    // the table and shows 28538 here.
    case 128: return 28538;
    case 129: return 28540;
    case 134: return 28542;
    case 135: return 28544;
    default: {
        // Only needed for the call; the wizard's picture doesn't depend on the button's kind.
        int command = 0;
        return FuncToolBmpId(tool, command);
    }
    }
}

QString ToolName(int tool)
{
    // Ids 70 to 99 belong to neither table and give an empty name, which UserToolLists uses to
    // drop unknown ids.
    return tool < kFuncFirst ? AnalToolName(tool) : FuncToolName(tool);
}

} // namespace tool_strip
