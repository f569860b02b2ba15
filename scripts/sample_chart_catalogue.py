"""The sample installation's catalogue of chart items: every indicator the formula calculator
computes, with the signals, regions, patterns, fills and trading strategies built from its
functions, and the formula manager's catalogue of the language. One table for all of it;
scripts/make_sample_chart_indicators.py writes the definitions and libraries from it.

Colours are COLORREF values (0x00BBGGRR).
"""
import os
import re
from collections import namedtuple

RED, BLUE, GREEN, MAGENTA, ORANGE = 0x000000FF, 0x00FF0000, 0x0000A000, 0x00C000C0, 0x000080FF
CYAN, BROWN, PURPLE, GREY, OLIVE = 0x00A0A000, 0x00004080, 0x00800080, 0x00808080, 0x00008080
NAVY, PINK, TEAL, BLACK = 0x00800000, 0x008080FF, 0x00808000, 0x00000000

# Value scales of an indicator (the class code of its definition): drawn over the price, in
# the volume pane, on an industry or derivatives chart, or in a block of its own.
ON_PRICE, ON_VOLUME, INDUSTRY, DERIVATIVE, OWN_BLOCK = 0, 1, 2, 3, 4

# Picker groups of indicators ("Scale%d" of "New_indica.dat").
PRICE, VOLUME, SECTOR, DERIVED, MOMENTUM, VOLATILITY, CHANNEL, TREND, STRENGTH, OTHER = range(10)

# Variable kinds: whole number, real number, moving-average kind, price column, and the
# stepped whole and real numbers the optimizer varies.
INT, REAL, AVERAGING, PRICE_FIELD, INT_STEPS, REAL_STEPS = range(6)

# Draw types of a line: line, bars, oscillator bars (from zero), dots, area, steps.
LINE, BARS, OSC_BARS, DOTS, AREA, STEPS = 0, 1, 2, 3, 4, 5

# Mark shapes and places of signals, patterns and strategy rules.
UP_ARROW, DOWN_ARROW = 0, 1
ABOVE, BELOW = 0, 1

Var = namedtuple("Var", "name value kind")
Var.__new__.__defaults__ = (INT,)
Line = namedtuple("Line", "name formula colour draw style width")
Line.__new__.__defaults__ = (LINE, 0, 1)
Indicator = namedtuple("Indicator", "name groups scale lines variables bases description decimals file_name")
Indicator.__new__.__defaults__ = ((), (), "", -1, None)
StepVar = namedtuple("StepVar", "name value start end step kind")
StepVar.__new__.__defaults__ = (INT_STEPS,)
Strategy = namedtuple("Strategy", "name rules variables description")
Signal = namedtuple("Signal", "name group formula colour shape position variables description")
Signal.__new__.__defaults__ = ((), "")
Region = namedtuple("Region", "name formula colour variables description")
Region.__new__.__defaults__ = ((), "")
Fill = namedtuple("Fill", "name group scale upper lower colour variables description")
Fill.__new__.__defaults__ = ((), "")
Pattern = namedtuple("Pattern", "name group formula colour shape position description")
Pattern.__new__.__defaults__ = ("",)

# Strategy rules: (kind 0 buy entry, 1 buy exit, 2 sell entry, 3 sell exit, formula, colour,
# mark shape, place).
BUY_ENTRY, BUY_EXIT, SELL_ENTRY, SELL_EXIT = range(4)


def crossing_rules(up, down):
    """A strategy that buys on the condition up and sells on down, each closing the other."""
    return [(BUY_ENTRY, up, RED, UP_ARROW, BELOW), (BUY_EXIT, down, BLUE, DOWN_ARROW, ABOVE),
            (SELL_ENTRY, down, BLUE, DOWN_ARROW, ABOVE), (SELL_EXIT, up, RED, UP_ARROW, BELOW)]


def cross(a, b):
    return "CrossUp(%s, %s)" % (a, b), "CrossDown(%s, %s)" % (a, b)


def strategy(name, pair, variables, description):
    return Strategy(name, crossing_rules(*pair), variables, description)


STRATEGIES = [
    strategy("GoldenCross", cross("Avg(C, Short)", "Avg(C, Long)"),
             [StepVar("Short", 5, 3, 20, 1), StepVar("Long", 20, 10, 60, 5)],
             "단기 이동평균이 장기 이동평균을 상향돌파(골든크로스)하면 매수, 하향돌파(데드크로스)하면 매도"),
    strategy("Chaikin'sOscillator전략", cross("ChaikinOscillator(Short, Long)", "0"),
             [StepVar("Short", 3, 2, 10, 1), StepVar("Long", 10, 5, 30, 1)],
             "Chaikin's Oscillator가 0선을 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("EOM기준값돌파", cross("EMV(Period, 2, 10000)", "0"),
             [StepVar("Period", 14, 5, 30, 1)],
             "EOM(Ease of Movement)이 기준값 0을 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("NVI기준선교차", cross("NVI()", "EMA(NVI(), Period)"),
             [StepVar("Period", 20, 5, 60, 5)],
             "NVI가 기준선(NVI의 지수이동평균)을 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("PVI기준선교차", cross("PVI()", "EMA(PVI(), Period)"),
             [StepVar("Period", 20, 5, 60, 5)],
             "PVI가 기준선(PVI의 지수이동평균)을 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("VR기준값돌파", cross("VR(Period)", "Base"),
             [StepVar("Period", 20, 10, 40, 5), StepVar("Base", 100, 70, 150, 10)],
             "VR이 기준값을 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("MACD시그널교차", cross("MACD(C, Short, Long)", "EMA(MACD(C, Short, Long), Period)"),
             [StepVar("Short", 12, 5, 20, 1), StepVar("Long", 26, 20, 40, 2), StepVar("Period", 9, 5, 15, 1)],
             "MACD가 시그널선을 상향돌파하면 매수, 하향돌파하면 매도"),
    Strategy("RSI과매도과매수", [
        (BUY_ENTRY, "CrossUp(RSI(C, Period), Low)", RED, UP_ARROW, BELOW),
        (BUY_EXIT, "CrossDown(RSI(C, Period), High)", BLUE, DOWN_ARROW, ABOVE),
        (SELL_ENTRY, "CrossDown(RSI(C, Period), High)", BLUE, DOWN_ARROW, ABOVE),
        (SELL_EXIT, "CrossUp(RSI(C, Period), Low)", RED, UP_ARROW, BELOW)],
        [StepVar("Period", 14, 5, 30, 1), StepVar("Low", 30, 20, 40, 5), StepVar("High", 70, 60, 80, 5)],
        "RSI가 과매도선을 상향돌파하면 매수, 과매수선을 하향돌파하면 매도"),
    strategy("Stochastic교차", cross("StochasticSlow(Period, Slow, 2)", "Avg(StochasticSlow(Period, Slow, 2), Signal)"),
             [StepVar("Period", 12, 5, 20, 1), StepVar("Slow", 5, 3, 10, 1), StepVar("Signal", 5, 3, 10, 1)],
             "Stochastic Slow %K가 %D를 상향돌파하면 매수, 하향돌파하면 매도"),
    strategy("가격이동평균돌파", cross("C", "Avg(C, Period)"),
             [StepVar("Period", 20, 5, 60, 5)],
             "종가가 이동평균을 상향돌파하면 매수, 하향돌파하면 매도"),
]


# ---- Indicators -------------------------------------------------------------------------
# Each calls the calculator's routines in its lines' formulas with its variables, which the
# objects page edits. Periods and factors are the usual ones (those TA-Lib documents where it
# has the indicator).

P = lambda value: Var("Period", value)  # noqa: E731
COLOURS = [RED, BLUE, GREEN, MAGENTA, ORANGE, CYAN, BROWN, PURPLE]


def lines(*pairs, draws=None):
    """Lines from (name, formula) pairs, coloured in turn."""
    return [Line(name, formula, COLOURS[i % len(COLOURS)], (draws or {}).get(name, LINE))
            for i, (name, formula) in enumerate(pairs)]


def single(name, groups, scale, formula, variables=(), bases=(), description="", draw=LINE, colour=RED, line=None,
           decimals=-1):
    return Indicator(name, groups, scale, [Line(line or name, formula, colour, draw)], list(variables), tuple(bases),
                     description, decimals)


def signalled(name, groups, formula, variables, signal=9, bases=(), description="", scale=OWN_BLOCK, average="EMA"):
    """A line with its signal line, the average of the line over Signal bars."""
    return Indicator(name, groups, scale,
                     lines((name, formula), ("Signal", "%s(%s, Signal)" % (average, formula))),
                     list(variables) + [Var("Signal", signal)], tuple(bases), description)


def average(name, formula, description, variables=None):
    return single(name, (PRICE,), ON_PRICE, formula, variables or [P(20)], description=description, colour=MAGENTA)


# The ribbon of moving averages: 5 to 59 bars, every second one.
RIBBON = [Line(str(n), "", (0x00FF0000 * (n - 5) // 54 & 0x00FF0000) | (0xFF * (59 - n) // 54)) for n in range(5, 60, 2)]

# Averages on price, one per averaging the calculator computes.
AVERAGES = [
    average("SMA", "SMA(C, Period)", "단순이동평균: 최근 Period개 봉 종가의 산술평균 (Avg, SimpleMA)"),
    average("EMA", "EMA(C, Period)", "지수이동평균: 최근 값에 2/(Period+1)의 가중치 (EAvg, ExpMA)"),
    average("WMA", "WMA(C, Period)", "가중이동평균: 최근 값일수록 큰 선형 가중치 (WAvg, WeightedMA)"),
    average("TriangularMA", "TriangularMA(C, Period)", "삼각이동평균: 이동평균의 이동평균 (TAvg, TMA)"),
    average("HeometricMA", "HeometricMA(C, Period)", "기하이동평균: 최근 Period개 봉 종가의 기하평균 (GAvg)"),
    average("HarmonicMA", "HarmonicMA(C, Period)", "조화이동평균: 최근 Period개 봉 종가의 조화평균 (HAvg)"),
    average("LstSqrMA", "LstSqrMA(C, Period)", "최소자승이동평균: 최근 Period개 봉의 회귀직선 끝값"),
    average("VariableMA", "VariableMA(C, Period)", "변동이동평균: 변동성에 따라 가중치가 바뀌는 지수이동평균 (VMA)"),
    average("WellesMA", "WellesMA(C, Period)", "Welles Wilder 이동평균: 가중치 1/Period의 평활"),
    average("ZeroLagExpMA", "ZeroLagExpMA(C, Period)", "지체없는 지수이동평균: 지수이동평균의 지체를 보정"),
    average("AdaptMA", "AdaptMA(C, Period)", "적합이동평균(Kaufman): 효율비에 따라 평활상수가 바뀌는 이동평균"),
    average("DEMA", "DEMA(C, Period)", "이중지수이동평균: 2×EMA − EMA(EMA)"),
    average("TEMA", "TEMA(C, Period)", "삼중지수이동평균: 3×EMA − 3×EMA(EMA) + EMA(EMA(EMA))"),
    average("T3", "T3(C, Period, Factor, 3)", "T3(Tillson): 일반화 DEMA를 세 번 적용한 이동평균",
            [P(5), Var("Factor", 0.7, REAL)]),
    average("VIDYA", "VIDYA(C, CMOPeriod, Period)", "VIDYA(Chande): CMO로 평활상수가 바뀌는 이동평균",
            [Var("CMOPeriod", 9), P(20)]),
]

PRICE_INDICATORS = [
    Indicator("가격이동평균", (PRICE,), ON_PRICE, [Line("5", "", GREEN), Line("20", "", MAGENTA)],
              [Var("Type", 2, AVERAGING)], description="가격 이동평균"),
    Indicator("이평그물지표", (PRICE, TREND), ON_PRICE, RIBBON, [Var("Type", 2, AVERAGING)],
              description="5봉부터 59봉까지 2봉 간격의 가격 이동평균 그물"),
    Indicator("일목균형지표", (PRICE, TREND), ON_PRICE,
              lines(("전환선", "IchimokuTenkan(Tenkan, Kijun, Span, Span2, Lag)"),
                    ("기준선", "IchimokuKijun(Tenkan, Kijun, Span, Span2, Lag)"),
                    ("선행스팬1", "IchimokuSenkouSpan1(Tenkan, Kijun, Span, Span2, Lag)"),
                    ("선행스팬2", "IchimokuSenkouSpan2(Tenkan, Kijun, Span, Span2, Lag)"),
                    ("후행스팬", "IchimokuChikou(Tenkan, Kijun, Span, Span2, Lag)")),
              [Var("Tenkan", 9), Var("Kijun", 26), Var("Span", 26), Var("Span2", 52), Var("Lag", 26)],
              description="일목균형표: 전환선, 기준선, 선행스팬 1·2(구름대), 후행스팬"),
    Indicator("Box지표", (PRICE,), ON_PRICE, [Line("Box", "Compress(C)", GREY, 6)], [P(5)],
              description="Period개 봉씩 묶은 상자: 묶음의 시가, 고가, 저가, 종가"),
    single("MedianPrice", (PRICE,), ON_PRICE, "MedianPrices()", description="중간가격: (고가 + 저가) / 2", colour=ORANGE),
    single("TypicalPrice", (PRICE,), ON_PRICE, "TypicalPrices()", description="대표가격: (고가 + 저가 + 종가) / 3",
           colour=ORANGE),
    single("WeightedClose", (PRICE,), ON_PRICE, "WeightedCloses()", description="가중종가: (고가 + 저가 + 종가×2) / 4",
           colour=ORANGE),
    Indicator("Pivot", (PRICE,), ON_PRICE,
              lines(("2차저항", "Pivot_Res2()"), ("1차저항", "Pivot_Res1()"), ("Pivot", "Pivot_Mid()"),
                    ("1차지지", "Pivot_Sup1()"), ("2차지지", "Pivot_Sup2()")),
              description="피봇: 전일 고가, 저가, 종가로 구한 기준가와 저항선, 지지선"),
    Indicator("Demark", (PRICE,), ON_PRICE,
              lines(("저항", "Demark_Res()"), ("기준", "Demark_Mid()"), ("지지", "Demark_Sup()")),
              description="디마크: 전일 시가와 종가의 관계로 구한 예상 고가, 저가"),
    Indicator("CFTPP", (PRICE,), ON_PRICE,
              lines(("2차저항", "CFTPP_Res2()"), ("1차저항", "CFTPP_Res1()"), ("1차지지", "CFTPP_Sup1()"),
                    ("2차지지", "CFTPP_Sup2()")),
              description="상품선물 플로어 트레이더 피봇: 전일 가격 범위로 구한 저항선과 지지선"),
    Indicator("ZigZag", (PRICE, TREND), ON_PRICE, [Line("ZigZag", "ZigZag(C, Rate, 1)", ORANGE)],
              [Var("Rate", 5, REAL)], description="지그재그: 종가가 Rate% 이상 되돌릴 때의 고점과 저점을 이은 선"),
    Indicator("변곡점연결선", (PRICE, TREND), ON_PRICE,
              [Line("변곡점", "FillInterval(C, TurnUp(Avg(C, Period)) or TurnDown(Avg(C, Period)))", ORANGE)], [P(10)],
              description="이동평균이 방향을 바꾼 봉의 종가를 직선으로 이은 선"),
] + AVERAGES

CHANNELS = [
    Indicator("Bollinger Band", (CHANNEL, VOLATILITY), ON_PRICE,
              lines(("상한선", "Bollinger_Up(C, D, Period, 2)"), ("중심선", "Bollinger_Mid(C, Period, 2)"),
                    ("하한선", "Bollinger_Dn(C, D, Period, 2)")),
              [P(20), Var("D", 2, REAL)], description="볼린저밴드: 이동평균과 표준편차 D배의 상한, 하한"),
    Indicator("Envelope", (CHANNEL,), ON_PRICE,
              lines(("상한선", "Envelope_Hi(C, Period, Rate / 100)"), ("중심선", "Envelope_Mid(C, Period)"),
                    ("하한선", "Envelope_Lo(C, Period, Rate / 100)")),
              [P(20), Var("Rate", 6, REAL)], description="엔벨로프: 이동평균의 위아래 Rate% 선"),
    Indicator("EnvelopePct", (CHANNEL,), ON_PRICE,
              lines(("상한선", "EnvelopePct_Hi(C, MA(C, Period, 2), 0, Rate / 100)"),
                    ("중심선", "EnvelopePct_Mid(C, Period)"),
                    ("하한선", "EnvelopePct_Lo(C, MA(C, Period, 2), 0, Rate / 100)")),
              [P(20), Var("Rate", 6, REAL)], description="비율 엔벨로프: 기준선에 대한 폭의 비율로 구한 상한, 하한"),
    Indicator("MAEnvelope", (CHANNEL,), ON_PRICE,
              lines(("상한선", "MAEnvelope_Hi(C, Rate / 100, Period, 0)"), ("중심선", "MA(C, Period, 0)"),
                    ("하한선", "MAEnvelope_Lo(C, Rate / 100, Period, 0)")),
              [P(20), Var("Rate", 6, REAL)], description="지수이동평균 엔벨로프: 지수이동평균의 위아래 Rate% 선"),
    Indicator("MAHighLow", (CHANNEL,), ON_PRICE,
              lines(("고가평균", "MAHighLow_Hi(Period, 2)"), ("저가평균", "MAHighLow_Lo(Period, 2)")), [P(10)],
              description="고가와 저가의 이동평균 채널"),
    Indicator("PriceChannel", (CHANNEL,), ON_PRICE,
              lines(("상한선", "PriceChannel_Hi(Period)"), ("중심선", "PriceChannel_Mid(Period)"),
                    ("하한선", "PriceChannel_Lo(Period)")), [P(20)],
              description="가격채널: 최근 Period개 봉의 최고가와 최저가"),
    Indicator("CBO", (CHANNEL,), ON_PRICE,
              lines(("상한선", "CBO_Hi(Period)"), ("중심선", "CBO_Mid(Period)"), ("하한선", "CBO_Lo(Period)")), [P(20)],
              description="채널 돌파(Channel Breakout)의 상단, 중심, 하단"),
    Indicator("ProjectionBands", (CHANNEL,), ON_PRICE,
              lines(("상한선", "ProjectionBand_Hi(Period)"), ("하한선", "ProjectionBand_Lo(Period)")), [P(14)],
              description="프로젝션 밴드: 고가와 저가의 회귀 기울기로 투영한 밴드"),
    Indicator("StdErrBands", (CHANNEL, VOLATILITY), ON_PRICE,
              lines(("상한선", "StdErrBand_Hi(C, D, Period)"), ("중심선", "StdErrBand_Mid(C, D, Period)"),
                    ("하한선", "StdErrBand_Lo(C, D, Period)")), [P(21), Var("D", 2, REAL)],
              description="표준오차밴드: 선형회귀선과 표준오차 D배의 밴드"),
    Indicator("Parabolic SAR", (TREND,), ON_PRICE,
              [Line("SAR", "PSAR(AF, MaxAF)", PURPLE, DOTS), Line("방향", "PSARSign(AF, MaxAF)", GREY, LINE, 5)],
              [Var("AF", 0.02, REAL), Var("MaxAF", 0.2, REAL)],
              description="파라볼릭: 가속변수 AF, 최대 MaxAF의 추세 전환점(SAR)과 추세 방향(숨김선)"),
    Indicator("WellesVolatility", (VOLATILITY, TREND), ON_PRICE,
              [Line("SAR", "WellesVolatility_SAR(Factor, Period)", PURPLE, DOTS),
               Line("SIC", "WellesVolatility_SIC(Factor, Period)", ORANGE),
               Line("ARC", "WellesVolatility_ARC(Factor, Period)", GREY, LINE, 5),
               Line("POS", "WellesVolatility_POS(Factor, Period)", GREY, LINE, 5)],
              [Var("Factor", 3, REAL), P(7)],
              description="Welles Wilder 변동성 시스템: 평균범위의 Factor배로 구한 SAR, 유의종가(SIC), 범위(ARC, 숨김), 포지션(POS, 숨김)"),
    Indicator("LinearRegression", (TREND,), ON_PRICE, [Line("회귀선", "RegressionLineMv(C, Period)", ORANGE)], [P(14)],
              description="선형회귀선: 최근 Period개 봉 종가의 회귀직선 끝값"),
    Indicator("VolAdjustedMA", (VOLUME, PRICE), ON_PRICE, [Line("VolAdjustedMA", "VolAdjustedMA(Period)", MAGENTA)],
              [P(20)], description="거래량조정 이동평균: 거래량으로 가중한 종가의 이동평균"),
]

MOMENTUM_INDICATORS = [
    Indicator("MACD", (MOMENTUM,), OWN_BLOCK,
              lines(("MACD", "MACD(C, Short, Long)"), ("Signal", "EMA(MACD(C, Short, Long), Period)")),
              [Var("Short", 12), Var("Long", 26), Var("Period", 9)], (0,),
              "MACD: 단기(Short)와 장기(Long) 지수이동평균의 차이와 그 Period봉 지수이동평균(시그널)"),
    single("MACD Oscillator", (MOMENTUM,), OWN_BLOCK, "MACDOscillator(C, Short, Long, Period)",
           [Var("Short", 12), Var("Long", 26), Var("Period", 9)], (0,), "MACD와 시그널의 차이", OSC_BARS, line="OSC"),
    Indicator("RSI", (MOMENTUM,), OWN_BLOCK, lines(("RSI", "RSI(C, Period)"), ("Signal", "EMA(RSI(C, Period), Signal)")),
              [P(14), Var("Signal", 9)], (30, 70), "Relative Strength Index: 상승폭과 하락폭의 상대강도"),
    single("StochRSI", (MOMENTUM,), OWN_BLOCK, "StochRSI(C, Period)", [P(14)], (20, 80),
           "Stochastic RSI: RSI의 Period봉 스토캐스틱"),
    single("RMI", (MOMENTUM,), OWN_BLOCK, "RMI(C, Period, Momentum)", [P(20), Var("Momentum", 5)], (30, 70),
           "Relative Momentum Index: Momentum봉 전 대비 등락으로 구한 RSI"),
    single("NMO", (MOMENTUM,), OWN_BLOCK, "NMO(C, Period)", [P(14)], (0,), "RSI를 -100에서 100으로 옮긴 모멘텀"),
    single("Momentum", (MOMENTUM,), OWN_BLOCK, "Momentum(C, Period)", [P(10)], (100,),
           "모멘텀: 종가의 Period봉 전 종가 대비 비율(%)"),
    signalled("ROC", (MOMENTUM,), "ROC(C, 100, Period)", [P(12)], bases=(0,),
              description="Rate of Change: Period봉 전 대비 변화율(%) (RateOfChange)"),
    single("NCO", (MOMENTUM,), OWN_BLOCK, "NCO(C, Period)", [P(10)], (0,), "Net Change Oscillator: Period봉 전 대비 종가 변화"),
    single("CMO", (MOMENTUM,), OWN_BLOCK, "CMO(C, Period)", [P(14)], (-50, 50),
           "Chande Momentum Oscillator: 상승폭 합과 하락폭 합의 차이 비율"),
    single("DynamicMI", (MOMENTUM,), OWN_BLOCK, "DynamicMI(C, Smooth, Period)", [Var("Smooth", 10), P(14)], (30, 70),
           "Dynamic Momentum Index: 변동성에 따라 기간이 바뀌는 RSI"),
    signalled("TRIX", (MOMENTUM, TREND), "TRIX(C, Period)", [P(12)], bases=(0,),
              description="TRIX: 삼중 지수이동평균의 변화율"),
    signalled("TSI", (MOMENTUM,), "TSI(C, Long, Short)", [Var("Long", 25), Var("Short", 13)], signal=7, bases=(0,),
              description="True Strength Index: 이중 평활한 모멘텀의 비율"),
    Indicator("Stochastics Fast", (MOMENTUM,), OWN_BLOCK,
              lines(("%K", "StochasticFast(Period)"), ("%D", "Avg(StochasticFast(Period), Slow)")),
              [P(5), Var("Slow", 3)], (20, 80), "Fast Stochastic: Period봉 범위에서 종가의 위치(%K)와 그 이동평균(%D)"),
    Indicator("Stochastics Slow", (MOMENTUM,), OWN_BLOCK,
              lines(("%K", "StochasticSlow(Period, Slow, 2)"), ("%D", "Avg(StochasticSlow(Period, Slow, 2), Signal)")),
              [P(5), Var("Slow", 3), Var("Signal", 3)], (20, 80),
              "Slow Stochastic: Fast %K의 Slow봉 이동평균(%K)과 그 Signal봉 이동평균(%D)"),
    single("StochasticOscillator", (MOMENTUM,), OWN_BLOCK, "StochasticOscillator(Period, Slow, 2)", [P(5), Var("Slow", 3)],
           (0,), "Stochastic Oscillator: Fast %K와 그 이동평균의 차이", OSC_BARS, line="OSC"),
    single("Stochastic", (MOMENTUM,), OWN_BLOCK, "Stochastic(C, Period)", [P(14)], (20, 80),
           "종가 스토캐스틱: Period봉 종가의 최고, 최저 범위에서 종가의 위치"),
    single("WilliamsR", (MOMENTUM,), OWN_BLOCK, "WilliamsR(Period)", [P(14)], (-80, -20),
           "Williams %R: Period봉 최고가 대비 종가의 위치 (0에서 -100)", line="%R"),
    single("SMI", (MOMENTUM,), OWN_BLOCK, "SMI(Period, Smooth1, Smooth2)", [P(10), Var("Smooth1", 3), Var("Smooth2", 3)],
           (-40, 40), "Stochastic Momentum Index: 범위 중간값과 종가의 차이를 이중 평활"),
    single("UltimateOscillator", (MOMENTUM,), OWN_BLOCK, "UltimateOscillator(Short, Mid, Long)",
           [Var("Short", 7), Var("Mid", 14), Var("Long", 28)], (30, 70),
           "Ultimate Oscillator: 세 기간의 매수압력 비율을 가중평균"),
    single("CCI", (MOMENTUM, TREND), OWN_BLOCK, "CCI(Period)", [P(20)], (-100, 100),
           "Commodity Channel Index: 대표가격과 그 이동평균의 차이를 평균편차로 나눈 값"),
    single("Disparity", (MOMENTUM,), OWN_BLOCK, "Disparity(C, Period)", [P(20)], (100,),
           "이격도: 종가의 이동평균 대비 비율(%)"),
    single("BSI", (MOMENTUM,), OWN_BLOCK, "BSI(C, P1, P2, P3, P4, P5)",
           [Var("P1", 5), Var("P2", 10), Var("P3", 20), Var("P4", 60), Var("P5", 120)], (100,),
           "다섯 기간 이격도의 평균"),
    Indicator("PriceOscillator", (MOMENTUM,), OWN_BLOCK, [Line("OSC", "PriceOscillator(C, Short, Long, 2)", RED, OSC_BARS)],
              [Var("Short", 10), Var("Long", 20)], (0,), "Price Oscillator: 단기와 장기 이동평균의 차이"),
    single("PriceOscillatorPct", (MOMENTUM,), OWN_BLOCK, "PriceOscillatorPct(C, Short, Long, 0)",
           [Var("Short", 12), Var("Long", 26)], (0,), "PPO: 단기와 장기 지수이동평균의 차이를 장기 평균으로 나눈 비율(%)",
           line="PPO"),
    single("LineOscillator", (MOMENTUM,), OWN_BLOCK, "LineOscillator(C, O, Period)", [P(10)], (0,),
           "종가 이동평균과 시가 이동평균의 차이", OSC_BARS, line="OSC"),
    single("Qstick", (MOMENTUM,), OWN_BLOCK, "Qstick(Period)", [P(8)], (0,), "Qstick: 종가와 시가 차이의 지수이동평균"),
    signalled("SONAR", (MOMENTUM, TREND), "SONAR(C, Period, Lag, 0)", [P(20), Var("Lag", 9)], bases=(0,),
              description="SONAR: 지수이동평균의 Lag봉 전 대비 변화율(%)"),
    Indicator("QMAO", (MOMENTUM,), OWN_BLOCK,
              lines(("QMAO", "QMAO(C, P1, P2, P3, P4, 2)"), ("상한", "QMAO_UP(C, P1, P2, P3, P4, 2)"),
                    ("하한", "QMAO_DN(C, P1, P2, P3, P4, 2)")),
              [Var("P1", 5), Var("P2", 10), Var("P3", 20), Var("P4", 60)],
              description="네 이동평균의 벌어짐을 종가 대비로 나타낸 값과 그 최근 범위의 90%, 10% 선"),
    Indicator("UpDownAverage", (MOMENTUM,), OWN_BLOCK,
              lines(("상승평균", "UpAverage(C, Period)"), ("하락평균", "DownAverage(C, Period)")), [P(14)],
              description="RSI의 상승폭 평균과 하락폭 평균"),
    single("OmegaIndex", (MOMENTUM,), OWN_BLOCK, "OmegaIndex(C, Period, Disparity)", [P(14), Var("Disparity", 20)],
           description="RMI와 이격도의 평균"),
    single("RelativeVigorIndex", (MOMENTUM,), OWN_BLOCK, "RelativeVigorIndex(Period)", [P(10)], (0,),
           "Relative Vigor Index: 종가-시가와 고가-저가의 평활 비율", line="RVI"),
    single("IMI", (MOMENTUM,), OWN_BLOCK, "IMI(Period)", [P(14)], (30, 70),
           "Intraday Momentum Index: 양봉 몸통 합의 몸통 전체 합 대비 비율"),
    single("BOP", (MOMENTUM,), OWN_BLOCK, "BOP(Period)", [P(14)], (0,), "Balance of Power: 고가-저가 대비 종가와 전일 시가의 차이"),
    single("ProjectionOscillator", (MOMENTUM,), OWN_BLOCK, "ProjectionOscillator(Period, Smooth)", [P(14), Var("Smooth", 3)],
           (20, 80), "Projection Oscillator: 프로젝션 밴드 안에서 종가의 위치"),
    single("DPO", (MOMENTUM, TREND), OWN_BLOCK, "DPO(C, Period)", [P(20)], (0,),
           "Detrended Price Oscillator: 과거로 옮긴 이동평균과 종가의 차이"),
    Indicator("ElderRay", (MOMENTUM,), OWN_BLOCK,
              [Line("Bull Power", "ERAYBull(Period)", RED, OSC_BARS), Line("Bear Power", "ERAYBear(Period)", BLUE, OSC_BARS)],
              [P(13)], (0,), "Elder Ray: 고가와 저가의 지수이동평균 대비 차이"),
    Indicator("EnergyIndex", (MOMENTUM,), OWN_BLOCK,
              lines(("매수에너지", "EnergyIndex_Buy(Period)"), ("매도에너지", "EnergyIndex_Sell(Period)")), [P(20)],
              description="시가 대비 고가, 저가의 에너지(매수)와 종가 대비 고가, 저가의 에너지(매도)"),
    Indicator("BinaryWave", (MOMENTUM,), OWN_BLOCK, [Line("BinaryWave", "BinaryWave(Short, Long, Signal, EMAPeriod, ROCPeriod, StoPeriod)", RED, OSC_BARS)],
              [Var("Short", 12), Var("Long", 26), Var("Signal", 9), Var("EMAPeriod", 20), Var("ROCPeriod", 12),
               Var("StoPeriod", 5)], (0,), "MACD, 지수이동평균, ROC, 스토캐스틱의 매수(+1), 매도(-1) 신호의 합"),
    single("등락률", (OTHER,), OWN_BLOCK, "DiffRatio(C, Period) * 100", [P(1)], (0,),
           "Period봉 전 대비 종가의 등락률(%)", OSC_BARS),
    single("등락폭", (OTHER,), OWN_BLOCK, "DiffValue(C, Period)", [P(1)], (0,), "Period봉 전 대비 종가의 등락폭", OSC_BARS),
]

TREND_INDICATORS = [
    Indicator("DMI", (TREND,), OWN_BLOCK, lines(("PDI", "PlusDI(Period)"), ("MDI", "MinusDI(Period)")), [P(14)],
              description="Directional Movement Index: 상승방향지표(+DI)와 하락방향지표(-DI) (DIPlus, DIMinus)"),
    single("ADX", (TREND,), OWN_BLOCK, "ADX(Period, Average)", [P(14), Var("Average", 14)], (20, 40),
           "Average Directional Index: 방향성지수(DX)의 지수이동평균, 추세의 강도"),
    Indicator("ADXR", (TREND,), OWN_BLOCK,
              lines(("ADXR", "ADXR(Period, Average, Lag)"), ("ADX", "ADX(Period, Average)")),
              [P(14), Var("Average", 14), Var("Lag", 14)], (20, 40), "ADXR: ADX와 Lag봉 전 ADX의 평균"),
    single("DX", (TREND,), OWN_BLOCK, "DX(Period)", [P(14)], (20, 40), "Directional Index: +DI와 -DI 차이의 합 대비 비율"),
    Indicator("Aroon", (TREND,), OWN_BLOCK, lines(("Aroon Up", "Aroon_Up(Period)"), ("Aroon Down", "Aroon_Dn(Period)")),
              [P(25)], (30, 70), "Aroon: Period봉 안에서 최고가, 최저가 이후 지난 봉 수의 비율"),
    single("AroonOscillator", (TREND,), OWN_BLOCK, "AroonOscillator(Period)", [P(25)], (0,), "Aroon Up과 Aroon Down의 차이"),
    single("VHF", (TREND,), OWN_BLOCK, "VHF(C, Period)", [P(28)], description="Vertical Horizontal Filter: 추세와 횡보의 판별"),
    Indicator("RWI", (TREND,), OWN_BLOCK, lines(("RWI High", "RWI_Hi(Period)"), ("RWI Low", "RWI_Lo(Period)")), [P(14)],
              (1,), "Random Walk Index: 무작위 움직임 대비 고가, 저가의 이동"),
    single("TrendScore", (TREND,), OWN_BLOCK, "TrendScore(C, Period)", [P(10)], (0,),
           "Trend Score: Period봉 동안 오른 봉 +1, 내린 봉 -1의 합"),
    single("PFE", (TREND,), OWN_BLOCK, "PFE(C, Period, Smooth)", [P(10), Var("Smooth", 5)], (0,),
           "Polarized Fractal Efficiency: 가격 경로의 효율"),
    single("RankCorrelation", (TREND,), OWN_BLOCK, "RankCorrelation(C, Period)", [P(9)], (0,),
           "순위상관지수(RCI): 날짜 순위와 종가 순위의 상관"),
    single("ForecastOscillator", (TREND,), OWN_BLOCK, "ForecastOscillator(C, Period)", [P(14)], (0,),
           "Forecast Oscillator: 종가와 회귀 예측값의 차이 비율(%)"),
    single("RegressionSlope", (TREND,), OWN_BLOCK, "RegressionSlopeMv(C, Period)", [P(14)], (0,),
           "선형회귀 기울기: 최근 Period개 봉 종가 회귀직선의 기울기"),
    single("RegressionIntercept", (TREND,), OWN_BLOCK, "RegressionConstMv(C, Period)", [P(14)],
           description="선형회귀 절편: 최근 Period개 봉 종가 회귀직선의 상수"),
    single("RSquared", (TREND,), OWN_BLOCK, "RSquared(C, Period)", [P(14)], description="결정계수 R²: 종가의 선형회귀 적합도"),
    single("Inertia", (TREND,), OWN_BLOCK, "Inertia(Period, Regression)", [P(10), Var("Regression", 14)], (50,),
           "Inertia: RVI의 최소자승 이동평균"),
    single("SwingIndex", (TREND,), OWN_BLOCK, "SwingIndex(Limit)", [Var("Limit", 3000, REAL)], (0,),
           "Swing Index(Wilder): 가격제한폭 Limit 대비 봉의 움직임"),
    single("AccumSwingIndex", (TREND,), OWN_BLOCK, "AccumSwingIndex(Limit)", [Var("Limit", 3000, REAL)], (0,),
           "Accumulation Swing Index: Swing Index의 누적"),
    single("CSIndex", (TREND, OTHER), OWN_BLOCK, "CSIndex(Period, Margin, Commission, PointValue)",
           [P(14), Var("Margin", 2500, REAL), Var("Commission", 25, REAL), Var("PointValue", 50, REAL)],
           description="Commodity Selection Index: ADXR과 ATR로 구한 종목 선택 지수"),
]

VOLATILITY_INDICATORS = [
    single("ATR", (VOLATILITY,), OWN_BLOCK, "ATR(Period)", [P(14)], description="Average True Range: 진폭(TR)의 Wilder 평균"),
    single("TrueRange", (VOLATILITY,), OWN_BLOCK, "TR()", description="True Range: 고가, 저가, 전일 종가로 구한 진폭 (TR)",
           line="TR"),
    single("WellesSum", (VOLATILITY,), OWN_BLOCK, "WellesSum(TR(), Period)", [P(14)],
           description="진폭의 Welles Wilder 누적합"),
    single("ChaikinVolatility", (VOLATILITY,), OWN_BLOCK, "ChaikinVolatility(Period)", [P(10)], (0,),
           "Chaikin's Volatility: 고가-저가 지수이동평균의 변화율(%)"),
    single("BollingerWidth", (VOLATILITY,), OWN_BLOCK, "BollingerWidth(C, D, Period)", [P(20), Var("D", 2, REAL)],
           description="볼린저밴드 상한과 하한의 거리"),
    single("BWI", (VOLATILITY,), OWN_BLOCK, "BWI(C, D, Period, 2)", [P(20), Var("D", 2, REAL)],
           description="Band Width Index: 볼린저밴드 폭의 중심선 대비 비율"),
    single("StdDev", (VOLATILITY,), OWN_BLOCK, "StdDev(C, 0, Period)", [P(20)],
           description="표준편차: 최근 Period개 봉 종가의 모표준편차 (StdDevMv)"),
    single("StdErr", (VOLATILITY,), OWN_BLOCK, "StdErrMv(C, Period)", [P(21)], description="표준오차: 종가 회귀의 표준오차"),
    single("Dispersion", (VOLATILITY,), OWN_BLOCK, "DispersionMv(C, Period)", [P(20)], description="분산: 최근 Period개 봉 종가의 분산"),
    single("MassIndex", (VOLATILITY,), OWN_BLOCK, "MassIndex(Period)", [P(25)], (27,),
           "Mass Index: 고가-저가 범위의 지수평균 비율 합"),
    single("RVI", (VOLATILITY,), OWN_BLOCK, "RVI(Period)", [P(10)], (50,),
           "Relative Volatility Index: 고가와 저가 표준편차의 RSI 평균"),
    single("RVIoriginal", (VOLATILITY,), OWN_BLOCK, "RVIoriginal(C, Period)", [P(10)], (50,),
           "Relative Volatility Index(원형): 종가 표준편차의 RSI", line="RVI"),
    single("RangeIndicator", (VOLATILITY,), OWN_BLOCK, "RangeIndicator(Period, Smooth)", [P(10), Var("Smooth", 3)], (30, 70),
           "Range Indicator: 진폭과 종가 변화 비율의 스토캐스틱"),
    single("ProjectionBandwidth", (VOLATILITY,), OWN_BLOCK, "ProjectionBandwidth(Period)", [P(14)],
           description="프로젝션 밴드 폭의 비율(%)"),
]

OTHER_INDICATORS = [
    single("PsychologyLine", (OTHER,), OWN_BLOCK, "PsychologyLine(C, Period)", [P(12)], (25, 75),
           "심리도: Period봉 중 종가가 오른 봉의 비율(%)"),
    single("NewPsychology", (OTHER,), OWN_BLOCK, "NewPsychology(C, Period)", [P(12)], (-50, 50),
           "신심리도: 오른 봉과 내린 봉의 등락폭을 반영한 심리도"),
    single("NeoPsychology", (OTHER,), OWN_BLOCK, "NeoPsychology(C, Period, 2)", [P(12)], (25, 75),
           "투자심리선(이동평균 기준): 종가가 이동평균보다 높은 봉의 비율(%)"),
    Indicator("MESA SineWave", (OTHER,), OWN_BLOCK,
              lines(("Sine", "MESAsinewave(Period)"), ("LeadSine", "MESAsinewaveLead(Period)")), [P(20)], (0,),
              "MESA Sine Wave: 주기의 위상 사인과 45도 앞선 사인"),
    single("AR", (OTHER,), OWN_BLOCK, "AR(Period)", [P(26)], (100,), "AR(인기지표): 시가 대비 고가와 저가의 힘의 비율"),
    single("BR", (OTHER,), OWN_BLOCK, "BR(Period)", [P(26)], (100,), "BR(의지지표): 전일 종가 대비 고가와 저가의 힘의 비율"),
    single("PerformancePct", (OTHER,), OWN_BLOCK, "PerformancePct(C)", bases=(0,),
           description="첫 봉 종가 대비 수익률(%)", line="Performance"),
    single("DeTrend", (OTHER,), OWN_BLOCK, "DeTrend(C)", bases=(0,), description="종가에서 전체 기간의 회귀직선을 뺀 값"),
    single("WilliamsAD", (MOMENTUM,), OWN_BLOCK, "WilliamsAD()",
           description="Williams' Accumulation/Distribution: 실질 고가, 저가 대비 종가 변화의 누적", line="WAD"),
]

# Volume indicators are filed under the volume group first (and the market-strength ones
# under that group), so that charts without volume (FX) leave them out.
V = (VOLUME,)
VS = (VOLUME, STRENGTH)
EMV_FORMULA = "EMV(Period, 2, Divisor)"
VOLUME_INDICATORS = [
    Indicator("거래량", V, ON_VOLUME, [Line("거래량", "V", RED, BARS)], description="거래량"),
    Indicator("거래량이동평균", V, ON_VOLUME, [Line("20", "", ORANGE)], [Var("Type", 2, AVERAGING)],
              description="거래량 이동평균"),
    Indicator("거래대금", V, OWN_BLOCK, [Line("거래대금", "AMOUNT", ORANGE, BARS)], description="거래대금"),
    Indicator("일간누적거래대금", V, OWN_BLOCK, [Line("누적거래대금", "DaySum(AMOUNT)", ORANGE, BARS)],
              description="하루 동안 누적한 거래대금"),
    signalled("EOM", VS, EMV_FORMULA, [P(14), Var("Divisor", 10000)], bases=(0,), average="Avg",
              description="Ease of Movement: 거래량 대비 중간가격의 이동과 그 이동평균(시그널)"),
    single("EMV", VS, OWN_BLOCK, EMV_FORMULA, [P(14), Var("Divisor", 10000)], (0,),
           "Ease of Movement Value: 거래량 대비 중간가격 이동의 Period봉 이동평균"),
    single("ArmsEMV", VS, OWN_BLOCK, "ArmsEMV(Divisor)", [Var("Divisor", 10000)], (0,),
           "Arms' Ease of Movement: 봉마다의 거래량 대비 중간가격 이동 (평활 없음)"),
    signalled("PVO", V, "PVO(Short, Long, 0)", [Var("Short", 12), Var("Long", 26)], bases=(0,),
              description="Percentage Volume Oscillator: 거래량 단기, 장기 지수이동평균 차이의 비율(%)"),
    single("VolumeOscillator", V, OWN_BLOCK, "PriceOscillatorPct(V, Short, Long, 2)", [Var("Short", 5), Var("Long", 20)],
           (0,), "Volume Oscillator: 거래량 단기, 장기 이동평균 차이의 비율(%)"),
    single("VolumeROC", V, OWN_BLOCK, "VROC(100, Period)", [P(12)], (0,), "Volume Rate of Change: Period봉 전 대비 거래량 변화율(%)"),
    Indicator("Volume&PriceiceInSync", V, OWN_BLOCK,
              lines(("가격ROC", "ROC(C, 100, Period)"), ("거래량ROC", "Avg(VROC(100, Period), Period)")), [P(12)], (0,),
              "가격 변화율과 거래량 변화율(평균)을 나란히 그려 둘의 동행을 보는 지표"),
    single("AccumDistribution", VS, OWN_BLOCK, "AccumDist()", description="Accumulation/Distribution: 매집과 분산의 누적",
           line="A/D"),
    single("BPDL_RelativeVolumeIndex", V, OWN_BLOCK, "V / Avg(V, Period) * 100", [P(20)], (100,),
           "상대거래량지수: 거래량의 Period봉 평균 대비 비율(%)", OSC_BARS, line="RVI"),
    single("ChaikinMoneyFlow", VS, OWN_BLOCK, "ChaikinMoneyFlow(Period)", [P(21)], (0,),
           "Chaikin Money Flow: 매집/분산량의 Period봉 합을 거래량 합으로 나눈 값", line="CMF"),
    single("ChaikinOscillator", VS, OWN_BLOCK, "ChaikinOscillator(Short, Long)", [Var("Short", 3), Var("Long", 10)], (0,),
           "Chaikin's Oscillator: 매집/분산선의 단기, 장기 지수이동평균 차이", line="CO"),
    single("DailyVolumeIndex", V, OWN_BLOCK, "Accumulate(IF(H > L, V * (C - O) / (H - L), 0))",
           description="일간 거래량지수: 봉의 몸통이 범위에서 차지하는 비율만큼의 거래량 누적", line="DVI"),
    single("DemandIndex", VS, OWN_BLOCK, "DemandIdx(Period)", [P(10)], (0,),
           "Demand Index(Sibbet): 매수압력과 매도압력의 비율", line="DI"),
    signalled("ForceIndex", V, "ForceIndex(Period, 0)", [P(13)], bases=(0,), average="Avg",
              description="Force Index(Elder): 종가 변화와 거래량 곱의 지수이동평균"),
    single("HPI(HerrickPayoffIndex)", V, OWN_BLOCK, "HerrickPayoffIndex(V, PointValue, Factor)",
           [Var("PointValue", 1, REAL), Var("Factor", 10, REAL)], (0,),
           "Herrick Payoff Index: 중간가격 변화와 거래량, 잔고 변화로 구한 자금 유출입 (주식 차트에서는 거래량이 잔고를 대신함)",
           line="HPI"),
    signalled("KlingerOscillator", VS, "KO()", [], signal=13,
              description="Klinger Oscillator: 추세와 거래량으로 구한 자금 흐름의 지수이동평균 차이 (KO)"),
    single("MoneyFlowIndex", VS, OWN_BLOCK, "MoneyFlowIndex(Period)", [P(14)], (20, 80),
           "Money Flow Index: 대표가격과 거래량으로 구한 RSI", line="MFI"),
    single("Morris_IntradayAccumulator", V, OWN_BLOCK, "MovingSum(IF(H > L, V * (2 * C - H - L) / (H - L), 0), Period)",
           [P(21)], (0,), "Morris 일중 누적지표: 봉 안에서 종가 위치로 나눈 거래량의 Period봉 합", line="IA"),
    single("MovingBalanceIndicator", V, OWN_BLOCK, "OBVolMv(Period)", [P(20)], (0,),
           "이동 균형지표: 최근 Period봉의 OBV(On Balance Volume)", line="MBI"),
    signalled("NegativeVolumeIndex", V, "NVI()", [], signal=100, average="EMA",
              description="Negative Volume Index: 거래량이 줄어든 날의 가격 변화 누적과 그 지수이동평균"),
    signalled("PositiveVolumeIndex", V, "PVI()", [], signal=100, average="EMA",
              description="Positive Volume Index: 거래량이 늘어난 날의 가격 변화 누적과 그 지수이동평균"),
    signalled("OBV", VS, "OBV()", [], signal=9, average="Avg",
              description="On Balance Volume: 오른 날의 거래량은 더하고 내린 날의 거래량은 뺀 누적과 그 이동평균(OBV-sig)"),
    single("PVT", V, OWN_BLOCK, "PVT()", description="Price Volume Trend: 종가 변화율과 거래량 곱의 누적"),
    single("가격거래결정분석", V, OWN_BLOCK, "RSquaredCoefMv(C, V, Period)", [P(20)],
           description="종가와 거래량의 Period봉 결정계수", line="결정계수"),
    single("가격거래공분산", V, OWN_BLOCK, "CovarianceMv(C, V, Period)", [P(20)], (0,),
           "종가와 거래량의 Period봉 공분산", line="공분산"),
    single("가격거래베타분석", V, OWN_BLOCK, "BetaCoefMv(C, V, Period)", [P(20)], (0,),
           "종가의 거래량에 대한 Period봉 베타계수", line="베타계수"),
    single("가격거래상관분석", V, OWN_BLOCK, "CorCoefMv(C, V, Period)", [P(20)], (-0.5, 0.5),
           "종가와 거래량의 Period봉 상관계수", line="상관계수"),
    single("SlopeOfVolume", V, OWN_BLOCK, "RegressionSlopeMv(V, Period)", [P(20)], (0,),
           "거래량 기울기: 최근 Period개 봉 거래량 회귀직선의 기울기", line="Slope"),
    single("Volume&&PriceAccum", V, OWN_BLOCK, "Accumulate(IF(C > Ref(C, 1), V, IF(C < Ref(C, 1), -V, 0)) * (H - L))",
           description="가격 거래량 누적: 등락 방향의 거래량에 봉의 범위를 곱한 누적", line="VPA"),
    single("VR", V, OWN_BLOCK, "VR(Period)", [P(20)], (70, 150, 450),
           "Volume Ratio: 오른 날 거래량과 내린 날 거래량의 비율(%)"),
    single("VAO", V, OWN_BLOCK, "VAO(Period)", [P(14)], (0,), "Volume Accumulation Oscillator: 범위 중심 대비 종가 위치의 거래량 가중"),
    single("PVRank", V, OWN_BLOCK, "PVrank()", description="가격거래량 순위: 가격과 거래량의 증감 조합(1-4)", draw=STEPS),
    single("MarketFacilitationIndex", VS, OWN_BLOCK, "MarketFacilitation()",
           description="Market Facilitation Index: 거래량 대비 가격 범위", line="MFI", draw=BARS),
]

# Market breadth: the issue counts and volumes of an industry chart's breadth data.
B = (SECTOR,)
INDUSTRY_INDICATORS = [
    single(name, B, INDUSTRY, formula, variables, bases, description)
    for name, formula, variables, bases, description in [
        ("ABI", "ABI()", [], (), "Absolute Breadth Index: 상승종목수와 하락종목수 차이의 절대값"),
        ("ADIssues", "ADIssues()", [], (0,), "상승종목수와 하락종목수의 차이"),
        ("ADLine", "ADLine()", [], (), "Advance/Decline Line: 상승종목수와 하락종목수 차이의 누적"),
        ("ADLineBreadth", "ADLineBreadth()", [], (0.5,), "상승종목수의 상승, 하락 종목수 합 대비 비율"),
        ("ADRatio", "ADRatio()", [], (1,), "Advance/Decline Ratio: 상승종목수와 하락종목수의 비율"),
        ("ArmsIndex", "ARMSIndex(Period, Smooth)", [P(10), Var("Smooth", 1)], (1,), "Arms Index(TRIN)의 이동평균"),
        ("BoltonTremblay", "BoltonTremblay()", [], (), "Bolton-Tremblay: 상승, 하락 비율의 제곱근 누적"),
        ("BreadthThrust", "BreadthThrust()", [], (0.4, 0.615), "Breadth Thrust: 상승종목 비율의 10봉 이동평균"),
        ("BretzTRIN5", "BretzTRIN5()", [], (), "Bretz TRIN-5: TRIN의 5봉 합"),
        ("CVI", "CVI()", [], (), "Cumulative Volume Index: 상승, 하락 거래량 차이의 누적"),
        ("McClellanOscillator", "McClellanOscillator(Short, Long)", [Var("Short", 19), Var("Long", 39)], (0,),
         "McClellan Oscillator: 상승, 하락 종목수 차이의 지수이동평균 차이"),
        ("McClellanSummation", "McClellanSummation(Short, Long)", [Var("Short", 19), Var("Long", 39)], (),
         "McClellan Summation Index: McClellan Oscillator의 누적"),
        ("MOBV", "MOBV()", [], (), "Market OBV: 상승, 하락 종목수로 방향을 정한 거래량 누적"),
        ("Open10TRIN", "Open10TRIN()", [], (1,), "Open 10 TRIN: 10봉 합으로 구한 TRIN"),
        ("OverBoughtSold", "OverBoughtSold(Period)", [P(10)], (0,), "과매수과매도: 상승, 하락 종목수 차이의 지수이동평균"),
        ("STIX", "STIX(Period)", [P(21)], (42, 58), "STIX: 상승종목 비율의 지수이동평균"),
        ("TRIN", "TRIN()", [], (1,), "TRIN(Arms Index): 종목수 비율과 거래량 비율의 비"),
        ("UpDownRatio", "UpDownRatio()", [], (1,), "상승거래량과 하락거래량의 비율"),
        ("UpDownVolume", "UpDownVolume()", [], (0,), "상승거래량과 하락거래량의 차이"),
    ]
]

# Futures and options: open interest.
D = (DERIVED,)
DERIVATIVE_INDICATORS = [
    Indicator("미결제약정", D, DERIVATIVE, [Line("미결제약정", "OI", GREEN)], description="미결제약정"),
    Indicator("미결제증감", D, DERIVATIVE, [Line("미결제증감", "OI - Ref(OI, 1)", GREEN, OSC_BARS)], bases=(0,),
              description="전봉 대비 미결제약정 증감"),
    single("OBOI", D, DERIVATIVE, "OBOiMv(Period)", [P(20)], (0,), "On Balance Open Interest: 최근 Period봉의 미결제약정 균형"),
]

INDICATORS = (PRICE_INDICATORS + CHANNELS + MOMENTUM_INDICATORS + TREND_INDICATORS + VOLATILITY_INDICATORS
              + OTHER_INDICATORS + VOLUME_INDICATORS + INDUSTRY_INDICATORS + DERIVATIVE_INDICATORS)

# ---- Signals: a mark on every bar whose condition holds -------------------------------------
TECHNICAL, TRADING = 0, 1
MFI = "MoneyFlowIndex(Period)"
OBV_SIG = ("OBV()", "Avg(OBV(), Signal)")


def buy(name, group, formula, variables=(), description=""):
    return Signal(name, group, formula, RED, UP_ARROW, BELOW, list(variables), description)


def sell(name, group, formula, variables=(), description=""):
    return Signal(name, group, formula, BLUE, DOWN_ARROW, ABOVE, list(variables), description)


SIGNALS = [
    sell("거래량급감", TECHNICAL, "V < Ref(V, 1) * Rate / 100", [Var("Rate", 50, REAL)], "거래량이 전봉의 Rate% 미만으로 줄어든 봉"),
    buy("거래량급증", TECHNICAL, "V > Ref(V, 1) * Rate / 100", [Var("Rate", 200, REAL)], "거래량이 전봉의 Rate%를 넘게 늘어난 봉"),
    buy("거래량최고치갱신", TECHNICAL, "V > Ref(Highest(V, Period), 1)", [P(20)], "거래량이 앞선 Period봉의 최고치를 넘은 봉"),
    sell("거래량최저치갱신", TECHNICAL, "V < Ref(Lowest(V, Period), 1)", [P(20)], "거래량이 앞선 Period봉의 최저치보다 적은 봉"),
    sell("무거래종목", TECHNICAL, "V == 0", [], "거래가 없는 봉"),
    buy("EOM기준선 상향돌파", TECHNICAL, "CrossUp(EMV(Period, 2, 10000), 0)", [P(14)], "EOM이 기준선 0을 상향돌파"),
    sell("EOM기준선 하향돌파", TECHNICAL, "CrossDown(EMV(Period, 2, 10000), 0)", [P(14)], "EOM이 기준선 0을 하향돌파"),
    buy("N일평균거래량M주이상", TECHNICAL, "Avg(V, N) >= M", [Var("N", 20), Var("M", 100000)],
        "N봉 평균 거래량이 M주 이상인 봉"),
    buy("OBV-sig와 골든크로스", TRADING, "CrossUp(%s, %s)" % OBV_SIG, [Var("Signal", 9)], "OBV가 시그널(이동평균)을 상향돌파"),
    sell("OBV-sig와 데드크로스", TRADING, "CrossDown(%s, %s)" % OBV_SIG, [Var("Signal", 9)], "OBV가 시그널(이동평균)을 하향돌파"),
    sell("MFI과열권이탈", TECHNICAL, "CrossDown(%s, 80)" % MFI, [P(14)], "MFI가 과열권(80)에서 내려옴"),
    buy("MFI과열권진입", TECHNICAL, "CrossUp(%s, 80)" % MFI, [P(14)], "MFI가 과열권(80)에 들어섬"),
    buy("MFI침체권이탈", TECHNICAL, "CrossUp(%s, 20)" % MFI, [P(14)], "MFI가 침체권(20)에서 벗어남"),
    sell("MFI침체권진입", TECHNICAL, "CrossDown(%s, 20)" % MFI, [P(14)], "MFI가 침체권(20)에 들어섬"),
    buy("이동평균 골든크로스", TRADING, "CrossUp(Avg(C, Short), Avg(C, Long))", [Var("Short", 5), Var("Long", 20)],
        "단기 이동평균이 장기 이동평균을 상향돌파"),
    sell("이동평균 데드크로스", TRADING, "CrossDown(Avg(C, Short), Avg(C, Long))", [Var("Short", 5), Var("Long", 20)],
         "단기 이동평균이 장기 이동평균을 하향돌파"),
    buy("가격 이동평균 상향돌파", TRADING, "CrossUp(C, Avg(C, Period))", [P(20)], "종가가 이동평균을 상향돌파"),
    sell("가격 이동평균 하향돌파", TRADING, "CrossDown(C, Avg(C, Period))", [P(20)], "종가가 이동평균을 하향돌파"),
    buy("MACD 시그널 상향돌파", TRADING, "CrossUp(MACD(C, Short, Long), EMA(MACD(C, Short, Long), Period))",
        [Var("Short", 12), Var("Long", 26), Var("Period", 9)], "MACD가 시그널을 상향돌파"),
    sell("MACD 시그널 하향돌파", TRADING, "CrossDown(MACD(C, Short, Long), EMA(MACD(C, Short, Long), Period))",
         [Var("Short", 12), Var("Long", 26), Var("Period", 9)], "MACD가 시그널을 하향돌파"),
    buy("MACD 0선 상향돌파", TECHNICAL, "CrossUp(MACD(C, Short, Long), 0)", [Var("Short", 12), Var("Long", 26)],
        "MACD가 0선을 상향돌파"),
    sell("MACD 0선 하향돌파", TECHNICAL, "CrossDown(MACD(C, Short, Long), 0)", [Var("Short", 12), Var("Long", 26)],
         "MACD가 0선을 하향돌파"),
    buy("RSI 침체권 탈출", TECHNICAL, "CrossUp(RSI(C, Period), 30)", [P(14)], "RSI가 30을 상향돌파"),
    sell("RSI 과열권 이탈", TECHNICAL, "CrossDown(RSI(C, Period), 70)", [P(14)], "RSI가 70을 하향돌파"),
    buy("Stochastic 골든크로스", TRADING, "CrossUp(StochasticSlow(Period, Slow, 2), Avg(StochasticSlow(Period, Slow, 2), Signal))",
        [P(5), Var("Slow", 3), Var("Signal", 3)], "Slow %K가 %D를 상향돌파"),
    sell("Stochastic 데드크로스", TRADING, "CrossDown(StochasticSlow(Period, Slow, 2), Avg(StochasticSlow(Period, Slow, 2), Signal))",
         [P(5), Var("Slow", 3), Var("Signal", 3)], "Slow %K가 %D를 하향돌파"),
    buy("Stochastic 침체권 탈출", TECHNICAL, "CrossUp(StochasticSlow(Period, Slow, 2), 20)", [P(5), Var("Slow", 3)],
        "Slow %K가 20을 상향돌파"),
    sell("Stochastic 과열권 이탈", TECHNICAL, "CrossDown(StochasticSlow(Period, Slow, 2), 80)", [P(5), Var("Slow", 3)],
         "Slow %K가 80을 하향돌파"),
    buy("볼린저밴드 하한선 상향돌파", TECHNICAL, "CrossUp(C, Bollinger_Dn(C, D, Period, 2))", [P(20), Var("D", 2, REAL)],
        "종가가 볼린저밴드 하한선을 상향돌파"),
    sell("볼린저밴드 상한선 하향돌파", TECHNICAL, "CrossDown(C, Bollinger_Up(C, D, Period, 2))", [P(20), Var("D", 2, REAL)],
         "종가가 볼린저밴드 상한선을 하향돌파"),
    buy("Parabolic 매수전환", TRADING, "CrossUp(PSARSign(AF, MaxAF), 0)", [Var("AF", 0.02, REAL), Var("MaxAF", 0.2, REAL)],
        "파라볼릭이 상승추세로 바뀐 봉"),
    sell("Parabolic 매도전환", TRADING, "CrossDown(PSARSign(AF, MaxAF), 0)", [Var("AF", 0.02, REAL), Var("MaxAF", 0.2, REAL)],
         "파라볼릭이 하락추세로 바뀐 봉"),
]

# ---- Regions: the stretches of bars where the condition holds -------------------------------
STRONG, WEAK = 0x00B4E6B4, 0x00E6C8B4  # light green, light blue


def region(name, formula, colour, variables=(), description=""):
    return Region(name, formula, colour, list(variables), description)


CHAIKIN = "ChaikinOscillator(Short, Long)"
CHAIKIN_VARS = [Var("Short", 3), Var("Long", 10)]
EOM = "EMV(Period, 2, 10000)"
REGIONS = [
    region("Chaikin'sOscillator과열구간", "%s > 0" % CHAIKIN, STRONG, CHAIKIN_VARS, "Chaikin's Oscillator가 0보다 큰 구간"),
    region("Chaikin'sOscillator침체구간", "%s < 0" % CHAIKIN, WEAK, CHAIKIN_VARS, "Chaikin's Oscillator가 0보다 작은 구간"),
    region("EOM강세구간", "%s > 0" % EOM, STRONG, [P(14)], "EOM이 0보다 큰 구간"),
    region("EOM약세구간", "%s < 0" % EOM, WEAK, [P(14)], "EOM이 0보다 작은 구간"),
    region("MoneyFlowIndex과열구간", "%s > 80" % MFI, STRONG, [P(14)], "MFI가 80보다 큰 구간"),
    region("MoneyFlowIndex침체구간", "%s < 20" % MFI, WEAK, [P(14)], "MFI가 20보다 작은 구간"),
    region("NVI기준선강세구간", "NVI() > EMA(NVI(), Period)", STRONG, [P(100)], "NVI가 기준선(지수이동평균) 위인 구간"),
    region("NVI기준선약세구간", "NVI() < EMA(NVI(), Period)", WEAK, [P(100)], "NVI가 기준선(지수이동평균) 아래인 구간"),
    region("PVI기준선강세구간", "PVI() > EMA(PVI(), Period)", STRONG, [P(100)], "PVI가 기준선(지수이동평균) 위인 구간"),
    region("PVI기준선약세구간", "PVI() < EMA(PVI(), Period)", WEAK, [P(100)], "PVI가 기준선(지수이동평균) 아래인 구간"),
    region("VR강세구간", "VR(Period) > Level", STRONG, [P(20), Var("Level", 150, REAL)], "VR이 Level%보다 큰 구간"),
    region("VR약세구간", "VR(Period) < Level", WEAK, [P(20), Var("Level", 70, REAL)], "VR이 Level%보다 작은 구간"),
    region("MFI강세구간", "%s > 50" % MFI, STRONG, [P(14)], "MFI가 50보다 큰 구간"),
    region("MFI약세구간", "%s < 50" % MFI, WEAK, [P(14)], "MFI가 50보다 작은 구간"),
    region("RSI과열구간", "RSI(C, Period) > 70", STRONG, [P(14)], "RSI가 70보다 큰 구간"),
    region("RSI침체구간", "RSI(C, Period) < 30", WEAK, [P(14)], "RSI가 30보다 작은 구간"),
    region("MACD강세구간", "MACD(C, Short, Long) > EMA(MACD(C, Short, Long), Period)", STRONG,
           [Var("Short", 12), Var("Long", 26), Var("Period", 9)], "MACD가 시그널 위인 구간"),
    region("MACD약세구간", "MACD(C, Short, Long) < EMA(MACD(C, Short, Long), Period)", WEAK,
           [Var("Short", 12), Var("Long", 26), Var("Period", 9)], "MACD가 시그널 아래인 구간"),
    region("Stochastic과열구간", "StochasticSlow(Period, Slow, 2) > 80", STRONG, [P(5), Var("Slow", 3)],
           "Slow %K가 80보다 큰 구간"),
    region("Stochastic침체구간", "StochasticSlow(Period, Slow, 2) < 20", WEAK, [P(5), Var("Slow", 3)],
           "Slow %K가 20보다 작은 구간"),
    region("이동평균정배열구간", "Avg(C, Short) > Avg(C, Mid) and Avg(C, Mid) > Avg(C, Long)", STRONG,
           [Var("Short", 5), Var("Mid", 20), Var("Long", 60)], "단기, 중기, 장기 이동평균이 차례로 위에서 아래로 놓인 구간"),
    region("이동평균역배열구간", "Avg(C, Short) < Avg(C, Mid) and Avg(C, Mid) < Avg(C, Long)", WEAK,
           [Var("Short", 5), Var("Mid", 20), Var("Long", 60)], "장기, 중기, 단기 이동평균이 차례로 위에서 아래로 놓인 구간"),
    region("ADX추세구간", "ADX(Period, Period) > Level", STRONG, [P(14), Var("Level", 25, REAL)],
           "ADX가 Level보다 큰 추세 구간"),
]

# ---- Fills: the area between an upper and a lower line --------------------------------------
PRICE_AREA, VOLUME_AREA, ANALYSIS_AREA = 0, 1, 4
FILLS = [
    Fill("볼린저밴드채움", PRICE_AREA, ON_PRICE, "Bollinger_Up(C, D, Period, 2)", "Bollinger_Dn(C, D, Period, 2)", 0x00F0E0C8,
         [P(20), Var("D", 2, REAL)], "볼린저밴드 상한선과 하한선 사이"),
    Fill("엔벨로프채움", PRICE_AREA, ON_PRICE, "Envelope_Hi(C, Period, Rate / 100)", "Envelope_Lo(C, Period, Rate / 100)",
         0x00D8F0D8, [P(20), Var("Rate", 6, REAL)], "엔벨로프 상한선과 하한선 사이"),
    Fill("가격채널채움", PRICE_AREA, ON_PRICE, "PriceChannel_Hi(Period)", "PriceChannel_Lo(Period)", 0x00E0E0F8, [P(20)],
         "Period봉 최고가와 최저가 사이"),
    Fill("이동평균채움", PRICE_AREA, ON_PRICE, "Avg(C, Short)", "Avg(C, Long)", 0x00C8E8F8, [Var("Short", 5), Var("Long", 20)],
         "단기와 장기 이동평균 사이"),
    Fill("일목구름대채움", PRICE_AREA, ON_PRICE, "IchimokuSenkouSpan1(9, 26, 26, 52, 26)",
         "IchimokuSenkouSpan2(9, 26, 26, 52, 26)", 0x00C8D8F0, [], "일목균형표의 선행스팬 1과 2 사이(구름대)"),
    Fill("거래량이동평균채움", VOLUME_AREA, ON_VOLUME, "Avg(V, Short)", "Avg(V, Long)", 0x00C8F0F0,
         [Var("Short", 5), Var("Long", 20)], "거래량의 단기와 장기 이동평균 사이"),
    Fill("MACD채움", ANALYSIS_AREA, OWN_BLOCK, "MACD(C, Short, Long)", "EMA(MACD(C, Short, Long), Period)", 0x00D0D0F8,
         [Var("Short", 12), Var("Long", 26), Var("Period", 9)], "MACD와 시그널 사이"),
    Fill("Stochastic채움", ANALYSIS_AREA, OWN_BLOCK, "StochasticSlow(Period, Slow, 2)",
         "Avg(StochasticSlow(Period, Slow, 2), Signal)", 0x00F8D8D0, [P(5), Var("Slow", 3), Var("Signal", 3)],
         "Slow %K와 %D 사이"),
    Fill("DMI채움", ANALYSIS_AREA, OWN_BLOCK, "PlusDI(Period)", "MinusDI(Period)", 0x00D8E8D8, [P(14)], "+DI와 -DI 사이"),
]

# ---- Candle patterns: formulas over the bars' open, high, low and close ----------------------
RISING_REVERSAL, RISING_CONTINUATION, FALLING_REVERSAL, FALLING_CONTINUATION, SIDEWAYS, BOX, TRENDS = range(7)
BODY = "Abs(C - O)"
UP_BAR, DOWN_BAR = "C > O", "C < O"
PREVIOUS_UP, PREVIOUS_DOWN = "Ref(C, 1) > Ref(O, 1)", "Ref(C, 1) < Ref(O, 1)"


def pattern(name, group, formula, rising, description):
    shape, place, colour = (UP_ARROW, BELOW, RED) if rising else (DOWN_ARROW, ABOVE, BLUE)
    return Pattern(name, group, formula, colour, shape, place, description)


PATTERNS = [
    pattern("망치형", RISING_REVERSAL,
            "Min(O, C) - L >= 2 * %s and H - Max(O, C) <= %s and %s > 0 and C < Ref(Avg(C, 5), 1)" % (BODY, BODY, BODY),
            True, "하락 중 아래꼬리가 몸통의 두 배 이상인 작은 몸통의 봉"),
    pattern("상승장악형", RISING_REVERSAL, "%s and %s and O <= Ref(C, 1) and C >= Ref(O, 1)" % (PREVIOUS_DOWN, UP_BAR), True,
            "음봉 다음 그 몸통을 감싸는 양봉"),
    pattern("상승잉태형", RISING_REVERSAL,
            "%s and %s and O >= Ref(C, 1) and C <= Ref(O, 1) and C - O < Ref(O, 1) - Ref(C, 1)" % (PREVIOUS_DOWN, UP_BAR), True,
            "큰 음봉 안에 들어가는 작은 양봉"),
    pattern("관통형", RISING_REVERSAL,
            "%s and %s and O < Ref(L, 1) and C > (Ref(O, 1) + Ref(C, 1)) / 2 and C < Ref(O, 1)" % (PREVIOUS_DOWN, UP_BAR),
            True, "음봉의 저가 아래에서 시작해 그 몸통의 절반 위로 올라선 양봉"),
    pattern("샛별형", RISING_REVERSAL,
            "Ref(C, 2) < Ref(O, 2) and Abs(Ref(C, 1) - Ref(O, 1)) < Abs(Ref(C, 2) - Ref(O, 2)) / 3 and %s"
            " and C > (Ref(O, 2) + Ref(C, 2)) / 2" % UP_BAR, True, "큰 음봉, 작은 몸통, 큰 음봉의 절반 위로 오른 양봉"),
    pattern("적삼병", RISING_CONTINUATION,
            "%s and %s and Ref(C, 2) > Ref(O, 2) and C > Ref(C, 1) and Ref(C, 1) > Ref(C, 2)" % (UP_BAR, PREVIOUS_UP), True,
            "종가를 높여 가는 세 개의 양봉"),
    pattern("상승갭", RISING_CONTINUATION, "L > Ref(H, 1)", True, "저가가 전봉의 고가보다 높은 봉"),
    pattern("교수형", FALLING_REVERSAL,
            "Min(O, C) - L >= 2 * %s and H - Max(O, C) <= %s and %s > 0 and C > Ref(Avg(C, 5), 1)" % (BODY, BODY, BODY),
            False, "상승 중 아래꼬리가 몸통의 두 배 이상인 작은 몸통의 봉"),
    pattern("유성형", FALLING_REVERSAL,
            "H - Max(O, C) >= 2 * %s and Min(O, C) - L <= %s and %s > 0 and C > Ref(Avg(C, 5), 1)" % (BODY, BODY, BODY),
            False, "상승 중 위꼬리가 몸통의 두 배 이상인 작은 몸통의 봉"),
    pattern("하락장악형", FALLING_REVERSAL, "%s and %s and O >= Ref(C, 1) and C <= Ref(O, 1)" % (PREVIOUS_UP, DOWN_BAR), False,
            "양봉 다음 그 몸통을 감싸는 음봉"),
    pattern("하락잉태형", FALLING_REVERSAL,
            "%s and %s and O <= Ref(C, 1) and C >= Ref(O, 1) and O - C < Ref(C, 1) - Ref(O, 1)" % (PREVIOUS_UP, DOWN_BAR), False,
            "큰 양봉 안에 들어가는 작은 음봉"),
    pattern("먹구름형", FALLING_REVERSAL,
            "%s and %s and O > Ref(H, 1) and C < (Ref(O, 1) + Ref(C, 1)) / 2 and C > Ref(O, 1)" % (PREVIOUS_UP, DOWN_BAR),
            False, "양봉의 고가 위에서 시작해 그 몸통의 절반 아래로 내려선 음봉"),
    pattern("석별형", FALLING_REVERSAL,
            "Ref(C, 2) > Ref(O, 2) and Abs(Ref(C, 1) - Ref(O, 1)) < Abs(Ref(C, 2) - Ref(O, 2)) / 3 and %s"
            " and C < (Ref(O, 2) + Ref(C, 2)) / 2" % DOWN_BAR, False, "큰 양봉, 작은 몸통, 큰 양봉의 절반 아래로 내린 음봉"),
    pattern("흑삼병", FALLING_CONTINUATION,
            "%s and %s and Ref(C, 2) < Ref(O, 2) and C < Ref(C, 1) and Ref(C, 1) < Ref(C, 2)" % (DOWN_BAR, PREVIOUS_DOWN),
            False, "종가를 낮춰 가는 세 개의 음봉"),
    pattern("하락갭", FALLING_CONTINUATION, "H < Ref(L, 1)", False, "고가가 전봉의 저가보다 낮은 봉"),
    pattern("도지", SIDEWAYS, "H > L and %s <= (H - L) / 10" % BODY, True, "시가와 종가가 거의 같은 봉"),
    pattern("팽이형", SIDEWAYS, "H > L and %s <= (H - L) / 3 and %s > (H - L) / 10" % (BODY, BODY), True,
            "위아래 꼬리보다 몸통이 작은 봉"),
    pattern("박스권상향돌파", BOX, "C > Ref(Highest(H, 20), 1)", True, "종가가 앞선 20봉의 최고가를 넘은 봉"),
    pattern("박스권하향이탈", BOX, "C < Ref(Lowest(L, 20), 1)", False, "종가가 앞선 20봉의 최저가보다 낮은 봉"),
    pattern("상승추세전환", TRENDS, "CrossUp(Avg(C, 20), Avg(C, 60))", True, "20봉 이동평균이 60봉 이동평균을 상향돌파"),
    pattern("하락추세전환", TRENDS, "CrossDown(Avg(C, 20), Avg(C, 60))", False, "20봉 이동평균이 60봉 이동평균을 하향돌파"),
]

# ---- The formula manager's catalogue ---------------------------------------------------------
# Built-in functions ("내장함수"): every core function of the calculator that computes a
# series, with the usage its first use in the table above shows (the variables replaced by
# their defaults) and the meaning of the item it serves. Names that share one computation
# name the first of them.
CORE_NAMES_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "chart", "ChartKernel", "include",
                                 "ChartKernel", "CoreFunctionNames.h")
ALIASES = {
    "KlingerOscillator": "KO", "TrueRange": "TR", "DIPlus": "PlusDI", "DIMinus": "MinusDI", "Avg": "SMA",
    "SimpleMA": "SMA", "EnvelopePct_Mid": "SMA", "EAvg": "EMA", "ExpMA": "EMA", "GAvg": "HeometricMA",
    "HAvg": "HarmonicMA", "TAvg": "TriangularMA", "TMA": "TriangularMA", "VMA": "VariableMA", "WAvg": "WMA",
    "WeightedMA": "WMA", "MovingAverage": "MA", "StdDevMv": "StdDev", "RateOfChange": "ROC",
}
# Names that read their arguments and give no series.
EMPTY_FUNCTIONS = {"Aroon", "CFTPP", "Demark", "DMI", "EnergyIndex", "Envelope", "EnvelopePct", "Ichimoku",
                   "MovingAverageList", "Pivot", "ProjectionBands", "Compress"}


def core_function_names():
    with open(CORE_NAMES_HEADER, encoding="utf-8") as header:
        return re.findall(r'u"([A-Za-z0-9_]+)"', header.read())


def call_pattern(name):
    return re.compile(r"(?<![A-Za-z0-9_])%s\s*\(" % re.escape(name), re.IGNORECASE)


def call_text(formula, start):
    """The call that starts at start, up to its closing parenthesis."""
    depth = 0
    for i in range(start, len(formula)):
        if formula[i] == "(":
            depth += 1
        elif formula[i] == ")":
            depth -= 1
            if depth == 0:
                return formula[start:i + 1]
    raise ValueError("unbalanced formula: " + formula)


def with_defaults(text, variables):
    for v in variables:
        value = ("%g" % v.value)
        text = re.sub(r"(?<![A-Za-z0-9_])%s(?![A-Za-z0-9_])" % re.escape(v.name), value, text)
    return text


def first_use(name):
    """(usage, meaning) from the first indicator whose lines call name, else from any item."""
    items = [(i.variables, [line.formula for line in i.lines], i.description) for i in INDICATORS]
    items += [(s.variables, [s.formula], s.description) for s in SIGNALS + REGIONS]
    pattern_ = call_pattern(name)
    for variables, formulas, description in items:
        for formula in formulas:
            found = pattern_.search(formula)
            if found:
                usage = with_defaults(call_text(formula, found.start()), variables)
                return name + usage[len(name):], description
    return None


def function_catalogue():
    names = core_function_names()
    assert len(names) == 239, "the core function table has %d names" % len(names)
    catalogue = []
    for name in names:
        if name in EMPTY_FUNCTIONS:
            continue
        main = ALIASES.get(name, name)
        use = first_use(main)
        assert use, "no item calls %s" % main
        usage, meaning = use
        usage = name + usage[len(main):]
        if main != name:
            meaning = "%s와 같은 함수. %s" % (main, meaning)
        catalogue.append((name, usage, meaning))
    return catalogue


FUNCTIONS = function_catalogue()

# The help of the language ("LogicHelp.inf"): per category (key, usage sample, meaning); an
# "@" in a text is a line break.
LANGUAGE_HELP = [
    ("기본예약어", [
        ("and", "A and B", "두 조건이 모두 참일 때 참 (그리고, &&)"),
        ("or", "A or B", "두 조건 중 하나라도 참일 때 참 (또는, ||)"),
        ("not", "not A", "조건의 부정 (부정, !)"),
        ("TRUE", "C > O == TRUE", "참(1)"),
        ("FALSE", "C > O == FALSE", "거짓(0)"),
        ("NULL", "IF(V == 0, NULL, C)", "값 없음: 그 봉에는 그리지 않음"),
    ]),
    ("데이터변수", [
        ("O", "O, OPEN, 시가", "봉의 시가"),
        ("H", "H, HIGH, 고가", "봉의 고가"),
        ("L", "L, LOW, 저가", "봉의 저가"),
        ("C", "C, CLOSE, 종가", "봉의 종가"),
        ("V", "V, VOLUME, 거래량", "봉의 거래량"),
        ("volume", "VOLUME", "봉의 거래량 (V)"),
        ("거래량", "거래량", "봉의 거래량 (V)"),
        ("AMOUNT", "AMOUNT, 거래대금", "봉의 거래대금"),
        ("D", "D, DATE, 날짜", "봉의 날짜 (YYYYMMDD)"),
        ("T", "T, TIME, 시간", "봉의 시간 (HHMMSS)"),
        ("DT", "DT, DATETIME, 날짜시간", "봉의 날짜와 시간"),
        ("OI", "OI", "선물, 옵션 차트의 미결제약정"),
        ("openinterest", "OPENINTEREST", "선물, 옵션 차트의 미결제약정 (OI)"),
        ("미결제약정", "미결제약정", "선물, 옵션 차트의 미결제약정 (OI)"),
        ("ADV", "ADV, ADVANCE, 상승종목수", "업종 차트의 상승종목수"),
        ("DEC", "DEC, DECLINE, 하락종목수", "업종 차트의 하락종목수"),
        ("UNC", "UNC, UNCHANGE, 보합종목수", "업종 차트의 보합종목수"),
        ("UPV", "UPV, UPVOLUME, 상승거래량", "업종 차트의 상승종목 거래량"),
        ("DNV", "DNV, DNVOLUME, 하락거래량", "업종 차트의 하락종목 거래량"),
    ]),
    ("기본연산자", [
        ("+", "C + O", "더하기"), ("-", "C - O", "빼기"), ("*", "V * C", "곱하기"), ("/", "(H + L) / 2", "나누기"),
        ("%", "BarIndex() % 5", "나머지"), ("==", "C == O", "같다"), ("!=", "C != O", "같지 않다 (<>)"),
        (">", "C > O", "크다"), (">=", "C >= O", "크거나 같다"), ("<", "C < O", "작다"), ("<=", "C <= O", "작거나 같다"),
        ("&&", "C > O && V > Ref(V, 1)", "그리고 (and)"), ("||", "C > Ref(H, 1) || C < Ref(L, 1)", "또는 (or)"),
        ("=", "A = Avg(C, 5);@B = Avg(C, 20);@A - B", "이름에 값을 넣음: 문장은 ;로 끝나고, 마지막 식이 결과"),
    ]),
    ("구문함수", [
        ("Ref", "Ref(C, 1)", "n봉 전의 값"),
        ("SUM", "SUM(V, 20)", "기간 합계, 기간이 없으면 누적합 (합계, ACCUM)"),
        ("ESUM", "ESUM(V, 20)", "앞선 합에 (N-1)/N을 곱해 더해 가는 지수 감쇠 합계"),
        ("HIGHEST", "HIGHEST(H, 20)", "기간 최고값 (최고값)"),
        ("LOWEST", "LOWEST(L, 20)", "기간 최저값 (최저값)"),
        ("HIGHESTPERIOD", "HIGHESTPERIOD(H, 20, 0)", "N봉씩 나눈 구간마다의 최고값 (기간최고값)"),
        ("LOWESTPERIOD", "LOWESTPERIOD(L, 20, 0)", "N봉씩 나눈 구간마다의 최저값 (기간최저값)"),
        ("MAX", "MAX(O, C)", "값들 중 큰 값 (최대값)"),
        ("MIN", "MIN(O, C)", "값들 중 작은 값 (최소값)"),
        ("CROSSUP", "CROSSUP(Avg(C, 5), Avg(C, 20))", "A가 B를 아래에서 위로 돌파한 봉에서 1 (상향돌파)"),
        ("CROSSDOWN", "CROSSDOWN(Avg(C, 5), Avg(C, 20))", "A가 B를 위에서 아래로 돌파한 봉에서 1 (하향돌파, CROSSDN)"),
        ("TurnUp", "TurnUp(Avg(C, 20))", "하락하던 값이 상승으로 바뀐 봉에서 1 (상승전환)"),
        ("TurnDown", "TurnDown(Avg(C, 20))", "상승하던 값이 하락으로 바뀐 봉에서 1 (하락전환, TurnDn)"),
        ("GROW", "GROW(V, 3)", "n봉 전보다 큰 봉에서 1"),
        ("SHRINK", "SHRINK(V, 3)", "n봉 전보다 작은 봉에서 1"),
        ("SHIFT", "SHIFT(Avg(C, 20), 5)", "값을 n봉 오른쪽(미래)으로 옮김 (좌우이동)"),
        ("VSHIFT", "VSHIFT(Avg(C, 20), 500)", "값에 d를 더해 위아래로 옮김 (상하이동)"),
        ("BarsSince", "BarsSince(CROSSUP(C, Avg(C, 20)))", "조건이 참이었던 뒤 지난 봉 수"),
        ("CountSince", "CountSince(CROSSUP(C, Avg(C, 20)), C > O)", "리셋 조건 뒤로 조건이 참인 봉 수"),
        ("ValueWhen", "ValueWhen(1, CROSSUP(C, Avg(C, 20)), C)", "n번째 전에 조건이 참이던 봉의 값"),
        ("HighestSince", "HighestSince(1, CROSSUP(C, Avg(C, 20)), H)", "조건 이후의 최고값"),
        ("LowestSince", "LowestSince(1, CROSSUP(C, Avg(C, 20)), L)", "조건 이후의 최저값"),
        ("SwingHigh", "SwingHigh(1, H, 2, 20)", "좌우 strength봉보다 높은 고점"),
        ("SwingLow", "SwingLow(1, L, 2, 20)", "좌우 strength봉보다 낮은 저점"),
        ("Correlation", "Correlation(C, V, 20)", "두 값의 기간 상관계수"),
        ("Percentile", "Percentile(C, 20, 0.5, 1)", "기간 값들의 백분위수"),
        ("DaySum", "DaySum(V)", "하루 동안의 누적"),
        ("DayOpen", "DayOpen()", "당일 시가"), ("DayHigh", "DayHigh()", "당일 고가"), ("DayLow", "DayLow()", "당일 저가"),
        ("DayClose", "DayClose()", "당일 종가"),
        ("PreDayClose", "PreDayClose()", "전일 종가"), ("PreDayHigh", "PreDayHigh()", "전일 고가"),
        ("PreDayLow", "PreDayLow()", "전일 저가"), ("NPreDayClose", "NPreDayClose(2)", "n일 전 종가"),
        ("BarIndex", "BarIndex()", "첫 봉부터 센 봉의 번호"),
        ("DayOfWeek", "DayOfWeek()", "요일 (1 일요일 - 7 토요일)"),
        ("UpLimitCandle", "UpLimitCandle(1)", "상한가 봉 (상한가)"),
        ("DownLimitCandle", "DownLimitCandle(1)", "하한가 봉 (하한가)"),
    ]),
    ("연산함수", [
        ("ABS", "ABS(C - O)", "절대값"), ("POW", "POW(C, 2)", "거듭제곱"), ("SQRT", "SQRT(V)", "제곱근"),
        ("SQUARE", "SQUARE(C - O)", "제곱"), ("LOG", "LOG(C)", "자연로그"), ("LOG10", "LOG10(V)", "상용로그"),
        ("SIN", "SIN(BarIndex())", "사인"), ("COS", "COS(BarIndex())", "코사인"), ("TAN", "TAN(BarIndex())", "탄젠트"),
        ("ASIN", "ASIN(0.5)", "아크사인"), ("ACOS", "ACOS(0.5)", "아크코사인"), ("ATAN", "ATAN(1)", "아크탄젠트"),
        ("Round", "Round(C / 1000, 1)", "반올림"), ("RoundUp", "RoundUp(C / 1000, 0)", "올림"),
        ("RoundDown", "RoundDown(C / 1000, 0)", "내림"), ("CEIL", "CEIL(C / 1000)", "이상인 가장 작은 정수"),
        ("FLOOR", "FLOOR(C / 1000)", "이하인 가장 큰 정수"),
    ]),
    ("조건문", [
        ("IF", "IF(C > O, C, O)", "조건이 참이면 둘째 값, 거짓이면 셋째 값 (만일)@셋째 값이 없으면 거짓인 봉은 값이 없음"),
        ("만일", "만일(C > O, 1, 0)", "IF와 같음"),
    ]),
]
