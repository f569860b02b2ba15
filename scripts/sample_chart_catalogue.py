"""The sample installation's catalogue of chart items: every indicator the formula calculator
computes, with the signals, regions, patterns, fills and trading strategies built from its
functions, and the formula manager's catalogue of the language. One table for all of it;
scripts/make_sample_chart_indicators.py writes the definitions and libraries from it.

Colours are COLORREF values (0x00BBGGRR).
"""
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

# The moving-average family: one line per period, named by the period, no formula; the
# variable of kind 2 names the averaging (2 simple).
SIMPLE_AVERAGE = [Var("Type", 2, AVERAGING)]

INDICATORS = [
    Indicator("가격이동평균", (PRICE,), ON_PRICE, [Line("5", "", GREEN), Line("20", "", MAGENTA)], SIMPLE_AVERAGE,
              description="가격 이동평균"),
    Indicator("거래량이동평균", (VOLUME,), ON_VOLUME, [Line("20", "", ORANGE)], SIMPLE_AVERAGE,
              description="거래량 이동평균"),
    # MACD: the difference of the short (12) and long (26) bar exponential averages of the
    # close, and its average over a period (9) as the signal line.
    Indicator("MACD", (MOMENTUM,), OWN_BLOCK,
              [Line("MACD", "MACD(C, Short, Long)", RED), Line("Signal", "EMA(MACD(C, Short, Long), Period)", BLUE)],
              [Var("Short", 12), Var("Long", 26), Var("Period", 9)], (0,), "MACD"),
    Indicator("RSI", (MOMENTUM,), OWN_BLOCK, [Line("RSI", "RSI(C, Period)", RED)], [Var("Period", 14)], (30, 70),
              "Relative Strength Index: 상승폭과 하락폭의 상대강도"),
]

SIGNALS = []
REGIONS = []
PATTERNS = []
FILLS = []
FUNCTIONS = []
LANGUAGE_HELP = []
