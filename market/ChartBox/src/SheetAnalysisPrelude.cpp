#include "SheetAnalysisPrelude.h"

namespace chartbox {

// Run once by every sheet engine when it is made (SheetAnalysis.cpp).
const char* const kSheetPrelude = R"PY(
import ast as __sheet_ast
import PyAnalysis

# The engine runs what the sheet's user wrote, beside nothing of the application's.
for __sheet_name in ('Application', 'memory'):
    globals().pop(__sheet_name, None)

# PyAnalysis's vector functions under their own names; not its loaders, which fill the
# module's series that every engine shares, and not max, min and pow, which would hide
# Python's own (PyAnalysis.max and the others stay at hand).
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

# What a formula starts from: the names above and the bars' series.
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

def __sheet_bind(open, high, low, close, volume, date, _base=__sheet_base, _module=globals(),
                 _obv=__sheet_obv_of_bars):
    names = {'Open': open, 'High': high, 'Low': low, 'Close': close, 'Volume': volume, 'Date': date,
             'open': open, 'high': high, 'low': low, 'close': close, 'volume': volume,
             'o': open, 'h': high, 'l': low, 'c': close, 'v': volume, 'd': date}
    _base.update(names)
    _module.update(names)
    del _obv[:]

def __sheet_eval(text, _base=__sheet_base, _codes={}, _series=type(PyAnalysis.array(0))):
    codes = _codes.get(text)
    if codes is None:
        tree = __sheet_ast.parse(text, '<formula>')
        value = None
        if tree.body and isinstance(tree.body[-1], __sheet_ast.Expr):
            value = compile(__sheet_ast.Expression(tree.body.pop().value), '<formula>', 'eval')
        codes = (compile(tree, '<formula>', 'exec'), value)
        if len(_codes) >= 64:
            _codes.clear()
        _codes[text] = codes
    if codes[1] is None:
        raise ValueError('the formula has no expression to draw at its end')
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

__sheet_base.update(globals())
)PY";

} // namespace chartbox
