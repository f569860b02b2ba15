#include "SheetPrelude.h"

namespace sheethost {

// Run once when the helper starts (SheetInterpreter.cpp).
const char* const kSheetPrelude = R"PY(
import ast as __sheet_ast
import traceback as __sheet_traceback
import PyAnalysis

# PyAnalysis's vector functions under their own names; not its loaders, which fill the
# module's own series, and not max, min and pow, which would hide Python's own
# (PyAnalysis.max and the others stay at hand).
for __sheet_name in dir(PyAnalysis):
    if (not __sheet_name.startswith('_') and callable(getattr(PyAnalysis, __sheet_name))
            and __sheet_name not in ('max', 'min', 'pow', 'setdata', 'loaddatacsv', 'fromfile')):
        globals()[__sheet_name] = getattr(PyAnalysis, __sheet_name)
del __sheet_name

# The catalogue's functions. Every series has its newest bar first, as PyAnalysis keeps them.
def MA(data, period):
    """Simple moving average of the last period values."""
    return PyAnalysis.ma(data, int(period))

def MACD(data, short, long):
    """The short exponential average less the long one."""
    return PyAnalysis.ema(data, int(short)) - PyAnalysis.ema(data, int(long))

def RSI(data, period):
    """The share of the rises in all moves, 0 to 100, averaged over period bars as Wilder
    did (an exponential average of weight 1/period)."""
    span = 2 * int(period) - 1
    change = data - PyAnalysis.ref(data, 1)
    rises = PyAnalysis.ema(PyAnalysis.max(change, 0), span)
    falls = PyAnalysis.ema(PyAnalysis.max(-change, 0), span)
    moves = rises + falls
    return PyAnalysis.iff(moves > 0, rises * 100 / moves, 50)

def CrossUp(a, b):
    """1 on the bar where a rises above b."""
    return PyAnalysis.crossover(a, b)

def CrossDown(a, b):
    """1 on the bar where a falls below b."""
    return PyAnalysis.crossunder(a, b)

# What a formula starts from: the names of this text and the bars' series.
__sheet_base = {}
# The bars' on-balance volume, once computed for the bars bound now.
__sheet_obv_of_bars = []

def OBV(_base=__sheet_base, _obv=__sheet_obv_of_bars):
    """On-balance volume of the sheet's bars: the volume added on a bar that closes higher
    than the one before, taken away on one that closes lower (called without arguments, as
    the catalogue's functions of no argument are)."""
    if not _obv:
        close, volume = _base['Close'], _base['Volume']
        previous = PyAnalysis.ref(close, 1)
        moved = PyAnalysis.iff(close > previous, volume, PyAnalysis.iff(close < previous, -volume, 0))
        _obv.append(PyAnalysis.cum(moved, 0))
    return _obv[0]

# ---- candle patterns: 1 on the bar that completes the pattern, 0 elsewhere; called
# without arguments over the sheet's bars. Bar k of a pattern is the bar k bars before the
# one that completes it. A long body is longer than the average body of the last ten bars,
# a small one shorter than half of it; a fall (a rise) before the pattern is a close of the
# bar before it below (above) its ten-bar average.

class __sheet_candles:
    def __init__(self, base):
        self.o, self.h, self.l, self.c = base['Open'], base['High'], base['Low'], base['Close']
        self.body = abs(self.c - self.o)
        self.average = PyAnalysis.ma(self.body, 10)
        self.top = PyAnalysis.max(self.o, self.c)
        self.bottom = PyAnalysis.min(self.o, self.c)

    def at(self, series, k):
        return PyAnalysis.ref(series, k) if k else series

    def rising(self, k=0):
        return self.at(self.c, k) > self.at(self.o, k)

    def falling(self, k=0):
        return self.at(self.c, k) < self.at(self.o, k)

    def long(self, k=0):
        return self.at(self.body, k) > self.at(self.average, k)

    def small(self, k=0):
        return self.at(self.body, k) < self.at(self.average, k) * 0.5

    def middle(self, k):
        return (self.at(self.o, k) + self.at(self.c, k)) / 2

    def near(self, a, b, k):
        # Within a twentieth of bar k's range.
        return abs(a - b) <= (self.at(self.h, k) - self.at(self.l, k)) * 0.05

    def after_fall(self, k):
        return self.at(self.c, k + 1) < self.at(PyAnalysis.ma(self.c, 10), k + 1)

    def after_rise(self, k):
        return self.at(self.c, k + 1) > self.at(PyAnalysis.ma(self.c, 10), k + 1)

    def hammer_shape(self):
        lower = self.bottom - self.l
        upper = self.h - self.top
        return (lower >= self.body * 2) & (upper <= self.body * 0.5) & (self.body > 0)

def __sheet_pattern(test, _base=__sheet_base, _candles=__sheet_candles):
    def pattern():
        return test(_candles(_base))
    pattern.__name__ = test.__name__
    pattern.__doc__ = test.__doc__
    globals()[test.__name__] = pattern
    return pattern

@__sheet_pattern
def RisingThreeMethods(b):
    """A long rising bar, three small falling bars within its range, then a long rising bar
    that closes above the first one's close."""
    inside = b.long(4) & b.rising(4)
    for k in (1, 2, 3):
        inside = inside & b.falling(k) & b.small(k) & (b.at(b.h, k) <= b.at(b.h, 4)) & (b.at(b.l, k) >= b.at(b.l, 4))
    return inside & b.long(0) & b.rising(0) & (b.c > b.at(b.c, 4))

@__sheet_pattern
def FallingThreeMethods(b):
    """A long falling bar, three small rising bars within its range, then a long falling bar
    that closes below the first one's close."""
    inside = b.long(4) & b.falling(4)
    for k in (1, 2, 3):
        inside = inside & b.rising(k) & b.small(k) & (b.at(b.h, k) <= b.at(b.h, 4)) & (b.at(b.l, k) >= b.at(b.l, 4))
    return inside & b.long(0) & b.falling(0) & (b.c < b.at(b.c, 4))

@__sheet_pattern
def UpsideTasukiGap(b):
    """Two rising bars with a gap up between them, then a falling bar that opens inside the
    second body and closes inside the gap without filling it."""
    gap = b.at(b.l, 1) > b.at(b.h, 2)
    opens = (b.o > b.at(b.o, 1)) & (b.o < b.at(b.c, 1))
    closes = (b.c > b.at(b.h, 2)) & (b.c < b.at(b.l, 1))
    return b.rising(2) & b.rising(1) & gap & b.falling(0) & opens & closes

@__sheet_pattern
def DownsideTasukiGap(b):
    """Two falling bars with a gap down between them, then a rising bar that opens inside the
    second body and closes inside the gap without filling it."""
    gap = b.at(b.h, 1) < b.at(b.l, 2)
    opens = (b.o < b.at(b.o, 1)) & (b.o > b.at(b.c, 1))
    closes = (b.c < b.at(b.l, 2)) & (b.c > b.at(b.h, 1))
    return b.falling(2) & b.falling(1) & gap & b.rising(0) & opens & closes

@__sheet_pattern
def BullishSeparatingLines(b):
    """In a rise, a falling bar and then a rising bar that opens at the falling bar's open
    and closes higher."""
    return b.after_rise(1) & b.falling(1) & b.rising(0) & b.near(b.o, b.at(b.o, 1), 1)

@__sheet_pattern
def OnNeck(b):
    """In a fall, a long falling bar and then a small rising bar that opens lower and closes
    at about the first bar's low."""
    return (b.after_fall(1) & b.long(1) & b.falling(1) & b.rising(0) & b.small(0)
            & (b.o < b.at(b.l, 1)) & b.near(b.c, b.at(b.l, 1), 1))

@__sheet_pattern
def Hammer(b):
    """After a fall, a small body at the top of the bar, a lower shadow at least twice the
    body and little or no upper shadow."""
    return b.after_fall(0) & b.hammer_shape()

@__sheet_pattern
def HangingMan(b):
    """After a rise, a small body at the top of the bar with a long lower shadow."""
    return b.after_rise(0) & b.hammer_shape()

@__sheet_pattern
def BullishEngulfing(b):
    """After a fall, a rising bar whose body covers the falling bar's body before it."""
    return b.after_fall(1) & b.falling(1) & b.rising(0) & (b.o <= b.at(b.c, 1)) & (b.c >= b.at(b.o, 1))

@__sheet_pattern
def BearishEngulfing(b):
    """After a rise, a falling bar whose body covers the rising bar's body before it."""
    return b.after_rise(1) & b.rising(1) & b.falling(0) & (b.o >= b.at(b.c, 1)) & (b.c <= b.at(b.o, 1))

@__sheet_pattern
def MorningStar(b):
    """After a fall, a long falling bar, a small body below it, and a long rising bar that
    closes above the middle of the first bar's body."""
    below = b.at(b.top, 1) < b.at(b.c, 2)
    return (b.after_fall(2) & b.long(2) & b.falling(2) & b.small(1) & below & b.long(0) & b.rising(0)
            & (b.c > b.middle(2)))

@__sheet_pattern
def EveningStar(b):
    """After a rise, a long rising bar, a small body above it, and a long falling bar that
    closes below the middle of the first bar's body."""
    above = b.at(b.bottom, 1) > b.at(b.c, 2)
    return (b.after_rise(2) & b.long(2) & b.rising(2) & b.small(1) & above & b.long(0) & b.falling(0)
            & (b.c < b.middle(2)))

@__sheet_pattern
def PiercingLine(b):
    """After a fall, a long falling bar and then a rising bar that opens below its low and
    closes above the middle of its body."""
    return (b.after_fall(1) & b.long(1) & b.falling(1) & b.rising(0) & (b.o < b.at(b.l, 1))
            & (b.c > b.middle(1)) & (b.c < b.at(b.o, 1)))

@__sheet_pattern
def DarkCloudCover(b):
    """After a rise, a long rising bar and then a falling bar that opens above its high and
    closes below the middle of its body."""
    return (b.after_rise(1) & b.long(1) & b.rising(1) & b.falling(0) & (b.o > b.at(b.h, 1))
            & (b.c < b.middle(1)) & (b.c > b.at(b.o, 1)))

del __sheet_candles, __sheet_pattern

def __sheet_bind(open, high, low, close, volume, date, _base=__sheet_base, _obv=__sheet_obv_of_bars):
    _base.update({'Open': open, 'High': high, 'Low': low, 'Close': close, 'Volume': volume, 'Date': date,
                  'open': open, 'high': high, 'low': low, 'close': close, 'volume': volume,
                  'o': open, 'h': high, 'l': low, 'c': close, 'v': volume, 'd': date})
    del _obv[:]

def __sheet_eval(text, _base=__sheet_base, _codes={}, _series=type(PyAnalysis.array(0)), _ast=__sheet_ast):
    codes = _codes.get(text)
    if codes is None:
        tree = _ast.parse(text, '<formula>')
        if not tree.body or not isinstance(tree.body[-1], _ast.Expr):
            raise SyntaxError('the formula has no expression at its end to draw: its last line must give '
                              'the values, such as MA(Close, 20)', ('<formula>', len(text.splitlines()) or 1, 1, None))
        value = compile(_ast.Expression(tree.body.pop().value), '<formula>', 'eval')
        codes = (compile(tree, '<formula>', 'exec'), value)
        if len(_codes) >= 64:
            _codes.clear()
        _codes[text] = codes
    # Each text runs in a namespace of its own: what it assigns is gone with it.
    names = dict(_base)
    exec(codes[0], names)
    value = eval(codes[1], names)
    # A series or a number; a list or an array of the values (newest first) becomes a series.
    if isinstance(value, (bool, int, float)):
        return float(value)
    if isinstance(value, _series):
        return value
    if isinstance(value, (str, bytes)) or not hasattr(value, '__len__'):
        raise TypeError('the formula gives %s, not a series or a number' % type(value).__name__)
    series = PyAnalysis.array(len(value))
    try:
        series.data = value
    except (TypeError, ValueError):
        series.data = [float(v) for v in value]
    return series

def __sheet_report(error, _traceback=__sheet_traceback):
    # The user's lines, without the frames of this text.
    report = _traceback.TracebackException.from_exception(error)
    report.stack = _traceback.StackSummary.from_list(
        [frame for frame in report.stack if frame.filename != '<sheet analysis>'])
    return ''.join(report.format())

# A formula sees the names above, not the helper's own.
__sheet_base.update({name: value for name, value in globals().items() if not name.startswith('__sheet')})
)PY";

} // namespace sheethost
