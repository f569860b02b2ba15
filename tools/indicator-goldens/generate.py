#!/usr/bin/env python3
"""Writes the reference values that the formula calculator's indicator tests compare with.

A seeded random walk of daily OHLCV bars is written to ohlcv.csv; then the indicators whose
definitions agree with a textbook one are computed by independent implementations over it:
TA-Lib's C functions (loaded from a shared library built from its sources, see README.md) into
talib.csv, and numpy/pandas into pandas.csv. Every file has one row per bar, in bar order; a
blank cell is a bar without a value.

Usage: generate.py --talib /path/to/libta.so [--out chart/FormulaCalc/tests/goldens]
"""

import argparse
import ctypes
import datetime
import os

import numpy as np
import pandas as pd

BARS = 1000
SEED = 20240517


def make_bars():
    """The fixture: a geometric random walk rounded to cents, volumes in whole shares."""
    rng = np.random.Generator(np.random.PCG64(SEED))
    returns = 0.012 * rng.standard_normal(BARS)
    close = np.round(100.0 * np.exp(np.cumsum(returns)), 2)
    gaps = 0.004 * rng.standard_normal(BARS)
    open_ = np.empty(BARS)
    open_[0] = 100.0
    open_[1:] = np.round(close[:-1] * np.exp(gaps[1:]), 2)
    up = np.abs(0.006 * rng.standard_normal(BARS))
    down = np.abs(0.006 * rng.standard_normal(BARS))
    body_high = np.maximum(open_, close)
    body_low = np.minimum(open_, close)
    high = np.maximum(np.round(body_high * (1.0 + up), 2), body_high)
    low = np.minimum(np.round(body_low * (1.0 - down), 2), body_low)
    volume = np.round(1000.0 * rng.lognormal(0.0, 0.5, BARS)) + 1.0

    day = datetime.date(2020, 1, 1)
    dates = []
    while len(dates) < BARS:
        if day.weekday() < 5:
            dates.append(int(day.strftime("%Y%m%d")))
        day += datetime.timedelta(days=1)
    return pd.DataFrame({"date": dates, "open": open_, "high": high, "low": low, "close": close,
                         "volume": volume})


class TaLib:
    """The few TA-Lib functions used here, called through ctypes over whole arrays."""

    def __init__(self, path):
        self.lib = ctypes.CDLL(path)
        if self.lib.TA_Initialize() != 0:
            raise RuntimeError("TA_Initialize failed")

    def call(self, name, inputs, *options):
        n = len(inputs[0])
        out = np.full(n, np.nan)
        beg = ctypes.c_int()
        count = ctypes.c_int()
        arrays = [np.ascontiguousarray(a, dtype=np.float64) for a in inputs]
        args = [ctypes.c_int(0), ctypes.c_int(n - 1)]
        args += [a.ctypes.data_as(ctypes.POINTER(ctypes.c_double)) for a in arrays]
        args += [ctypes.c_int(o) for o in options]
        result = np.zeros(n)
        args += [ctypes.byref(beg), ctypes.byref(count), result.ctypes.data_as(ctypes.POINTER(ctypes.c_double))]
        code = getattr(self.lib, "TA_" + name)(*args)
        if code != 0:
            raise RuntimeError(f"TA_{name} returned {code}")
        out[beg.value:beg.value + count.value] = result[:count.value]
        return out

    def call_lines(self, name, inputs, options, lines):
        """A function with several output lines and typed options (ctypes values)."""
        n = len(inputs[0])
        beg = ctypes.c_int()
        count = ctypes.c_int()
        arrays = [np.ascontiguousarray(a, dtype=np.float64) for a in inputs]
        results = [np.zeros(n) for _ in range(lines)]
        args = [ctypes.c_int(0), ctypes.c_int(n - 1)]
        args += [a.ctypes.data_as(ctypes.POINTER(ctypes.c_double)) for a in arrays]
        args += list(options)
        args += [ctypes.byref(beg), ctypes.byref(count)]
        args += [r.ctypes.data_as(ctypes.POINTER(ctypes.c_double)) for r in results]
        code = getattr(self.lib, "TA_" + name)(*args)
        if code != 0:
            raise RuntimeError(f"TA_{name} returned {code}")
        outs = []
        for r in results:
            out = np.full(n, np.nan)
            out[beg.value:beg.value + count.value] = r[:count.value]
            outs.append(out)
        return outs


def talib_columns(ta, bars):
    c, h, l = bars["close"].values, bars["high"].values, bars["low"].values
    return {
        "SMA_20": ta.call("SMA", [c], 20),
        "WMA_20": ta.call("WMA", [c], 20),
        "TRIMA_20": ta.call("TRIMA", [c], 20),
        "TRIMA_15": ta.call("TRIMA", [c], 15),
        "LINEARREG_14": ta.call("LINEARREG", [c], 14),
        "RSI_14": ta.call("RSI", [c], 14),
        "ROCR100_10": ta.call("ROCR100", [c], 10),
        "ROC_10": ta.call("ROC", [c], 10),
        "MOM_10": ta.call("MOM", [c], 10),
        "SUM_10": ta.call("SUM", [c], 10),
        "TRANGE": ta.call("TRANGE", [h, l, c]),
        "MEDPRICE": ta.call("MEDPRICE", [h, l]),
        "TYPPRICE": ta.call("TYPPRICE", [h, l, c]),
        "WCLPRICE": ta.call("WCLPRICE", [h, l, c]),
        "CORREL_20_HL": ta.call("CORREL", [h, l], 20),
        "APO_10_30_SMA": ta.call("APO", [c], 10, 30, 0),
        "PPO_10_30_SMA": ta.call("PPO", [c], 10, 30, 0),
        "MAX_20_HIGH": ta.call("MAX", [h], 20),
        "MIN_20_LOW": ta.call("MIN", [l], 20),
        "MIDPRICE_20": ta.call("MIDPRICE", [h, l], 20),
        "MIDPRICE_9": ta.call("MIDPRICE", [h, l], 9),
        "MIDPRICE_26": ta.call("MIDPRICE", [h, l], 26),
    }


def ewm(series, period):
    """Exponential average seeded with the first value, smoothing factor 2 / (period + 1)."""
    return series.ewm(span=period, adjust=False).mean()


def wilder(series, period):
    """Wilder's average: the mean of the first period values, then (prev * (n - 1) + x) / n."""
    values = series.to_numpy(dtype=float)
    seeded = np.full(len(values), np.nan)
    seeded[period - 1] = values[:period].mean()
    seeded[period:] = values[period:]
    frame = pd.Series(seeded)
    return frame.iloc[period - 1:].ewm(alpha=1.0 / period, adjust=False).mean().reindex(frame.index)


def true_range(bars):
    previous = bars["close"].shift(1)
    ranges = pd.concat([bars["high"] - bars["low"], (bars["high"] - previous).abs(),
                        (bars["low"] - previous).abs()], axis=1)
    return ranges.max(axis=1)  # bar 0 has no previous close: its own range


def pandas_columns(bars):
    c, h, l, v = bars["close"], bars["high"], bars["low"], bars["volume"]
    e1 = ewm(c, 20)
    e2 = ewm(e1, 20)
    e3 = ewm(e2, 20)

    def gd(series, period, factor):
        first = ewm(series, period)
        return (1.0 + factor) * first - factor * ewm(first, period)

    t3 = c
    for _ in range(3):
        t3 = gd(t3, 5, 0.7)

    t1 = ewm(c, 15)
    triple = ewm(ewm(t1, 15), 15)
    change = c.diff()
    ups = change.clip(lower=0).rolling(14).sum()
    downs = (-change).clip(lower=0).rolling(14).sum()
    sma10 = c.rolling(10).mean()
    return {
        "EMA_20": e1,
        "DEMA_20": 2.0 * e1 - e2,
        "TEMA_20": 3.0 * e1 - 3.0 * e2 + e3,
        "T3_5_0.7_3": t3,
        "WILDER_14": wilder(c, 14),
        "WELLESSUM_14": 14.0 * wilder(c, 14),
        "GEOMEAN_10": np.exp(np.log(c).rolling(10).mean()),
        "HARMEAN_10": 10.0 / (1.0 / c).rolling(10).sum(),
        "ATR_14": wilder(true_range(bars), 14),
        "DISPARITY_20": c / c.rolling(20).mean() * 100.0,
        "MACD_12_26": ewm(c, 12) - ewm(c, 26),
        "TRIX_15": triple.pct_change() * 100.0,
        "CMO_14": (ups - downs) / (ups + downs) * 100.0,
        "LINEOSC_HL_10": h.rolling(10).mean() - l.rolling(10).mean(),
        "VWMA_20": (c * v).rolling(20).sum() / v.rolling(20).sum(),
        "SMA_10_HIGH": h.rolling(10).mean(),
        "SMA_10_LOW": l.rolling(10).mean(),
        "SMA_10_MEDIAN": ((h + l) * 0.5).rolling(10).mean(),
        "SMA_10_TYPICAL": ((c + (h + l)) / 3.0).rolling(10).mean(),
        "SONAR_SMA_10_5": (sma10 - sma10.shift(5)) / sma10.shift(5) * 100.0,
        "PERFORMANCE": (c - c.iloc[0]) * 100.0 / c.iloc[0],
    }


def bands_and_levels_talib_columns(ta, bars):
    """Bands, price-level, difference and regression indicators against TA-Lib."""
    o, h, l, c = (bars[k].values for k in ("open", "high", "low", "close"))
    up, mid, dn = ta.call_lines("BBANDS", [c], [ctypes.c_int(20), ctypes.c_double(2.0), ctypes.c_double(2.0),
                                                ctypes.c_int(0)], 3)
    linereg = pd.Series(ta.call("LINEARREG", [c], 14))
    wma = ta.call("WMA", [c], 10)
    half_range = (ta.call("MAX", [h], 10) - ta.call("MIN", [l], 10)) / 2.0
    return {
        "CCI_14": ta.call("CCI", [h, l, c], 14),
        "BBANDS_UP_20_2": up,
        "BBANDS_MID_20_2": mid,
        "BBANDS_DN_20_2": dn,
        "BBANDS_WIDTH_20_2": up - dn,
        "BWI_20_2": (up - dn) / mid,
        # the forecast: the line of the 14 bars before each bar, at the last of them
        "FORECASTOSC_14": (c - linereg.shift(1).values) * 100.0 / c,
        "CBO_HI_10": wma + half_range,
        "CBO_LO_10": wma - half_range,
    }


def wilder_from(values, first, period):
    """Wilder's average seeded at `first` with the mean of the `period` values up to it."""
    out = np.full(len(values), np.nan)
    out[first] = values[first - period + 1:first + 1].mean()
    for i in range(first + 1, len(values)):
        out[i] = (out[i - 1] * (period - 1) + values[i]) / period
    return out


def bands_and_levels_pandas_columns(bars):
    """Price-level, difference and moving-statistics indicators by numpy/pandas."""
    o, h, l, c = bars["open"], bars["high"], bars["low"], bars["close"]
    previous = c.shift(1)

    def window_ratio(p, q, period):
        return p.rolling(period).sum() * 100.0 / q.rolling(period).sum()

    def dispersion(series, period):
        return np.sqrt(np.abs(np.log(series / series.shift(1))).rolling(period - 1).mean())

    declines = (previous - c).clip(lower=0).to_numpy(dtype=float)
    lag = 20 // 2 + 1
    x = np.arange(1, len(c) + 1, dtype=float)
    slope = np.polyfit(x, c.to_numpy(dtype=float), 1)[0]
    return {
        "AR_26": window_ratio(h - o, o - l, 26),
        "BR_26": window_ratio(h - previous, previous - l, 26),
        "BOP_14": (c - o.shift(1)) / (h - l),
        "ENERGY_SELL_14": window_ratio(h - c, c - l, 14),
        "ERAYBULL_13": h - ewm(c, 13),
        "ERAYBEAR_13": l - ewm(c, 13),
        "DIFFVALUE_10": c - c.shift(10),
        "DIFFRATIO_10": (c - c.shift(10)) / c.shift(10),
        "ACCUMULATE": c.cumsum(),
        "DOWNAVERAGE_14": wilder_from(declines, 14, 14),
        "BSI_5_10_20_30_60": sum(c / c.rolling(p).mean() * 100.0 for p in (5, 10, 20, 30, 60)) / 5.0,
        "DPO_20": c - c.rolling(20).mean().shift(lag),
        "COVARIANCE_20_HL": h.rolling(20).cov(l),
        "DISPERSION_20": dispersion(c, 20),
        "BETA_20_HL": h.rolling(20).corr(l) / dispersion(h, 20),
        "DETREND": c - slope * x,
    }


def talib_columns_2a(ta, bars):
    """Stochastics, ranges, statistics, directional and volume indicators (second set)."""
    c, h, l, v = (bars[k].values for k in ("close", "high", "low", "volume"))
    whole = ctypes.c_int
    fast_k, _ = ta.call_lines("STOCHF", [h, l, c], [whole(5), whole(1), whole(0)], 2)
    slow_k, _ = ta.call_lines("STOCH", [h, l, c], [whole(5), whole(3), whole(0), whole(1), whole(0)], 2)
    close_k, _ = ta.call_lines("STOCHF", [c, c, c], [whole(14), whole(1), whole(0)], 2)
    slope = ta.call("LINEARREG_SLOPE", [c], 14)
    intercept = ta.call("LINEARREG_INTERCEPT", [c], 14)
    obv = ta.call("OBV", [c, v])
    return {
        "STOCHF_5_K": fast_k,
        "STOCH_5_3_SMA_K": slow_k,
        "STOCHF_14_K_CLOSE": close_k,
        "WILLR_14": ta.call("WILLR", [h, l, c], 14),
        "ULTOSC_7_14_28": ta.call("ULTOSC", [h, l, c], 7, 14, 28),
        "STDDEV_20": ta.call_lines("STDDEV", [c], [ctypes.c_int(20), ctypes.c_double(1.0)], 1)[0],
        "LINEARREG_SLOPE_14": slope,
        # TA-Lib's intercept is the line at the window's oldest bar (x = 0 there); one slope
        # less is the line one bar before it, where x = 0 when the oldest bar is x = 1.
        "LINEARREG_INTERCEPT_14": intercept,
        "LINEARREG_INTERCEPT_14_LESS_SLOPE": intercept - slope,
        "OBV_DIFF": np.concatenate(([np.nan], np.diff(obv))),
        "AD": ta.call("AD", [h, l, c, v]),
        "MFI_14": ta.call("MFI", [h, l, c, v], 14),
        "ADOSC_3_10": ta.call("ADOSC", [h, l, c, v], 3, 10),
    }


def pandas_columns_2a(bars):
    """Directional movement smoothed with exponential averages, Aroon with the earliest
    extreme on ties, and a few window statistics."""
    c, h, l, v = bars["close"], bars["high"], bars["low"], bars["volume"]
    up = h.diff()
    down = -l.diff()
    plain = ((up < 0) & (down < 0)) | (up == down)
    plus_dm = up.where(~plain & (up > down), 0.0)
    minus_dm = down.where(~plain & (down > up), 0.0)
    plus_dm.iloc[0] = minus_dm.iloc[0] = np.nan
    ranges = true_range(bars)
    ranges.iloc[0] = h.iloc[0] - l.iloc[0]

    def directional(period):
        tr = ewm(ranges, period)
        plus = ewm(plus_dm.iloc[1:], period).reindex(c.index) * 100.0 / tr
        minus = ewm(minus_dm.iloc[1:], period).reindex(c.index) * 100.0 / tr
        plus.iloc[:period] = minus.iloc[:period] = np.nan
        return plus, minus

    plus14, minus14 = directional(14)
    dx = ((plus14 - minus14).abs() * 100.0 / (plus14 + minus14)).where(plus14 != minus14, 0.0)
    dx.iloc[:14] = np.nan
    adx = ewm(dx.iloc[14:], 14).reindex(c.index)
    adx.iloc[:14 + 14 - 1] = np.nan
    adxr = (adx + adx.shift(14)) * 0.5

    def aroon(series, period, pick):
        windows = np.lib.stride_tricks.sliding_window_view(series.to_numpy(), period + 1)
        at = pick(windows, axis=1)  # the first position of the extreme: the earliest bar
        out = np.full(len(series), np.nan)
        out[period:] = at * 100.0 / period
        return pd.Series(out)

    aroon_up = aroon(h, 14, np.argmax)
    aroon_down = aroon(l, 14, np.argmin)
    high_low = h - l
    flow = ((c - l) - (h - c)) / high_low * v
    single = high_low.ewm(alpha=0.2, adjust=False).mean()
    double = single.ewm(alpha=0.2, adjust=False).mean()
    time = pd.Series(np.arange(len(c), dtype=float))
    middle = (h + l) * 0.5
    ease = (middle - middle.shift(1)) / (v / 10000.0 / high_low)
    ease.iloc[0] = 0.0
    force = c.diff() * v

    def ranges_roc(smoothed, period):
        out = (smoothed - smoothed.shift(period)) / smoothed.shift(period) * 100.0
        out.iloc[:9 + period] = np.nan  # the smoothing counts from its tenth bar
        return out

    def standard_error(window):
        x = np.arange(1, len(window) + 1, dtype=float)
        slope, intercept = np.polyfit(x, window, 1)
        residuals = window - (slope * x + intercept)
        return np.sqrt((residuals ** 2).sum() / (len(window) - 2))

    return {
        "PLUS_DI_EMA_14": plus14,
        "MINUS_DI_EMA_14": minus14,
        "DX_EMA_14": dx,
        "ADX_EMA_14_14": adx,
        "ADXR_EMA_14_14_14": adxr,
        "AROON_UP_14": aroon_up,
        "AROON_DOWN_14": aroon_down,
        "AROON_OSC_14": aroon_up - aroon_down,
        "CMF_20": flow.rolling(20).sum() / v.rolling(20).sum(),
        "MASS_INDEX_25": (single / double).iloc[1:].rolling(25).sum().reindex(c.index),
        "VHF_28": (c.rolling(28).max() - c.rolling(28).min()) / c.diff().abs().rolling(28).sum(),
        "RSQUARED_14": time.rolling(14).corr(c) ** 2,
        "STDERR_14": c.rolling(14).apply(standard_error, raw=True),
        "CHAIKIN_VOLATILITY_10": ranges_roc(ewm(high_low, 10), 10),
        "EMV_14_SMA_10000": ease.rolling(14).mean(),
        "FORCE_13_EMA": ewm(force.iloc[1:], 13).reindex(c.index),
        "PVO_12_26_SMA": (v.rolling(12).mean() - v.rolling(26).mean()) / v.rolling(26).mean() * 100.0,
        # the on-balance volume of each 10-bar window counts the moves into its 9 later bars
        "OBV_WINDOW_10": (np.sign(c.diff()) * v).rolling(9).sum(),
    }


def write(path, columns, formats):
    frame = pd.DataFrame(columns)
    with open(path, "w", newline="\n") as out:
        out.write(",".join(frame.columns) + "\n")
        for row in frame.itertuples(index=False):
            cells = []
            for name, value in zip(frame.columns, row):
                cells.append("" if pd.isna(value) else formats.get(name, "%.12g") % value)
            out.write(",".join(cells) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--talib", required=True, help="shared library built from TA-Lib's C sources")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "..", "chart",
                                                      "FormulaCalc", "tests", "goldens"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    bars = make_bars()
    # Prices in cents and whole volumes: the shortest text that reads back as the same double.
    write(os.path.join(args.out, "ohlcv.csv"), bars,
          {"date": "%d", "open": "%.2f", "high": "%.2f", "low": "%.2f", "close": "%.2f", "volume": "%d"})
    ta = TaLib(args.talib)
    write(os.path.join(args.out, "talib.csv"), talib_columns(ta, bars), {})
    write(os.path.join(args.out, "pandas.csv"), pandas_columns(bars), {})
    write(os.path.join(args.out, "talib2b.csv"), bands_and_levels_talib_columns(ta, bars), {})
    write(os.path.join(args.out, "pandas2b.csv"), bands_and_levels_pandas_columns(bars), {})
    write(os.path.join(args.out, "talib2a.csv"), talib_columns_2a(ta, bars), {})
    write(os.path.join(args.out, "pandas2a.csv"), pandas_columns_2a(bars), {})


if __name__ == "__main__":
    main()
