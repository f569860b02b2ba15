"""An independent back tester of a moving-average crossing strategy, for comparison with
the terminal's optimizer trade by trade.

Usage: optimizer_backtest.py CONFIG_JSON < bars
Bars: one line per bar, "date-time open high low close volume". The strategy: long entry
when the fast average (sum of closes / period) crosses above the slow one, long exit when it
crosses below; the short side the other way round. Prints one JSON object with the trades
of both sides, the summary and strategy statistics and the run totals.

The rules, as the optimizer applies them:
- a signal bar whose entry or exit value is empty (before the averages exist) is passed over;
- one position per side: an entry while open is dropped, an exit while flat is dropped; the
  first trade of a side may open and close on one bar, later ones only open on a bar with
  both signals;
- entry and exit prices by their basis code: 0 next bar's open, 1 next bar's close, 2 this
  bar's close; no price, no entry;
- exit rules on bars without signals while a trade is open, at the exit-basis price, in the
  order stop loss 10, trailing stop 11, target 12, exit within bars 13;
- quantities: a fixed quantity, or whole units of the capital (fixed, or compounding over the
  closed trades of both sides in order, long first) at the raw entry price, never below 0;
- profits from raw prices; fees and slippage only in the fee column.
"""
import json
import math
import struct
import sys

EMPTY = sys.float_info.max
TOLERANCE = struct.unpack('<f', struct.pack('<f', 0.00001))[0]


def compare(a, b, tolerance):
    if b - tolerance < a < b + tolerance:
        return 0
    return 1 if a > b else -1


def average(close, period):
    out = [EMPTY] * len(close)
    for i in range(period - 1, len(close)):
        out[i] = sum(close[i - period + 1:i + 1]) / period
    return out, period - 1


def cross(a, b, start, up):
    out = [EMPTY] * len(a)
    for i in range(start + 1, len(a)):
        was = compare(a[i - 1], b[i - 1], TOLERANCE)
        now = compare(a[i], b[i], TOLERANCE)
        out[i] = 1.0 if (was <= 0 < now if up else was >= 0 > now) else 0.0
    return out


class Bars:
    def __init__(self, rows):
        self.date = [r[0] for r in rows]
        self.open = [r[1] for r in rows]
        self.close = [r[4] for r in rows]

    def price(self, code, bar):
        at = bar + 1 if code in (0, 1) else bar
        if at < 0 or at >= len(self.close):
            return EMPTY, EMPTY
        return (self.open[at] if code == 0 else self.close[at]), self.date[at]


def move(reference, price, unit):
    distance = abs(price - reference)
    if unit != 0:
        return distance
    return 0.0 if reference == 0 else distance / abs(reference) * 100.0


def threshold(unit, percent, units):
    return percent if unit == 0 else units


def walk(bars, entry, exit_, side, cfg, last_bar):
    """Returns the bars of the taken entries and exits and the exit codes."""
    rules = cfg['rules']
    is_long = side == 0
    first = max_start = cfg['signal_start']
    while first <= last_bar and entry[first] in (0.0, EMPTY):
        first += 1
    state, enter_bar, enter_price = 'initial', -1, 0.0
    armed, peak = False, 0.0
    entries, exits, codes = [], [], {}
    for i in range(first, last_bar + 1):
        e, x = entry[i], exit_[i]
        if e == EMPTY or x == EMPTY:
            continue
        has_entry, has_exit = e != 0.0, x != 0.0
        if state == 'open':
            has_entry = False
        else:
            if state == 'flat':
                has_exit = False
            if has_entry:
                price, _ = bars.price(cfg['enter_time'], i)
                if price == EMPTY:
                    continue
                state, enter_bar, enter_price, armed = 'open', i, price, False
                entries.append(i)
            if state != 'open':
                has_exit = False
        if has_exit:
            exits.append(i)
            codes[i] = 1
            state, enter_price, armed = 'flat', 0.0, False
            continue
        if has_entry or state != 'open':
            continue
        price, _ = bars.price(cfg['exit_time'], i)
        if price == EMPTY:
            continue
        code = 0
        r = rules
        if r['stop']:
            against = price < enter_price if is_long else price > enter_price
            if against and move(enter_price, price, r['stop_unit']) >= threshold(r['stop_unit'], r['stop'], r['stop_units']):
                code = 10
        if not code and r['trail_on']:
            if not armed:
                if move(enter_price, price, r['arm_unit']) >= threshold(r['arm_unit'], r['arm'], r['arm_units']):
                    armed, peak = True, price
            elif price >= peak:
                peak = price
            elif move(peak, price, r['retreat_unit']) >= threshold(r['retreat_unit'], r['retreat'], r['retreat_units']):
                code = 11
        if not code and r['target_on']:
            favour = price >= enter_price if is_long else price <= enter_price
            if favour and move(enter_price, price, r['target_unit']) >= threshold(r['target_unit'], r['target'], r['target_units']):
                code = 12
        if not code and r['within_on']:
            if i - enter_bar <= r['within_bars'] and move(enter_price, price, r['within_unit']) >= threshold(
                    r['within_unit'], r['within'], r['within_units']):
                code = 13
        if code:
            exits.append(i)
            codes[i] = code
            state, enter_price, armed = 'flat', 0.0, False
    return entries, exits, codes


def fee_of(cfg, price):
    value = (cfg['fee1'] if cfg['fee_type'] == 0 else cfg['fee2']) / 100.0
    return value if cfg['fee_type'] == 1 else value * price


def slippage_of(cfg, price):
    return (cfg['slip1'] if cfg['slip_type'] == 0 else cfg['slip2']) / 100.0 * price


def main():
    cfg = json.loads(sys.argv[1])
    rows = [[float(v) for v in line.split()] for line in sys.stdin if line.strip()]
    bars = Bars(rows)
    last_bar = len(rows) - 1
    fast, fast_start = average(bars.close, cfg['fast'])
    slow, slow_start = average(bars.close, cfg['slow'])
    start = max(fast_start, slow_start)
    cfg['signal_start'] = start + 1
    up, down = cross(fast, slow, start, True), cross(fast, slow, start, False)
    signals = [(up, down), (down, up)]
    sides = [0, 1] if cfg['trade_position'] == 2 else [cfg['trade_position']]

    capital = float(cfg['fund1'])
    totals = {'wins': 0, 'losses': 0, 'gross_profit': 0.0, 'gross_loss': 0.0, 'net': 0.0, 'bars_in_market': 0}
    out_sides = [[], []]
    summary = {k: [0.0, 0.0] for k in ('net_profit', 'total_net_profit', 'gross_profit', 'gross_loss',
                                      'profit_factor', 'total_fee', 'avg_trade', 'avg_win', 'avg_loss')}
    summary.update({k: [0, 0] for k in ('total_trades', 'win_trades', 'avg_win_bars', 'avg_loss_bars')})
    summary['max_win'] = [struct.unpack('<f', struct.pack('<f', -1.0e30))[0]] * 2
    summary['max_loss'] = [EMPTY, EMPTY]
    strategy = {'open_position': [0, 0], 'open_profit': [0.0, 0.0], 'stddev_trades': [EMPTY, EMPTY],
                'stddev_wins': [EMPTY, EMPTY]}
    for side in sides:
        is_long = side == 0
        entry, exit_ = signals[side]
        entries, exits, codes = walk(bars, entry, exit_, side, cfg, last_bar)
        cum_return = cum_profit = 0.0
        win_bars = loss_bars = 0
        units = []
        for k, enter_bar in enumerate(entries):
            has_exit = k < len(exits)
            exit_bar = exits[k] if has_exit else -1
            if has_exit and exit_bar >= enter_bar:
                totals['bars_in_market'] += exit_bar - enter_bar + 1
            prices = []
            for b in range(enter_bar, (exit_bar if has_exit else last_bar) + 1):
                for code in (cfg['enter_time'], cfg['exit_time']):
                    p, _ = bars.price(code, b)
                    if p != EMPTY:
                        prices.append(p)
            high, low = max(prices), min(prices)
            enter, enter_date = bars.price(cfg['enter_time'], enter_bar)
            if cfg['invest_type'] == 2:
                qty = float(cfg['fund3'])
            else:
                funds = float(cfg['fund2']) if cfg['invest_type'] == 1 else capital
                qty = max(float(math.trunc(funds / enter)), 0.0) if enter > 0 else 0.0
            span = high - low
            trade = {'enter_bar': enter_bar, 'exit_bar': exit_bar, 'code': 0 if is_long else 2,
                     'enter_date': enter_date, 'enter_price': enter, 'exit_date': -1.0, 'exit_price': -1.0,
                     'quantity': qty, 'run_up': high - enter, 'draw_down': low - enter,
                     'enter_efficiency': 0.0 if span == 0 else ((high - enter) if is_long else (enter - low)) / span * 100,
                     'exit_efficiency': 0.0, 'return': 0.0, 'cum_return': 0.0, 'profit': 0.0, 'cum_profit': 0.0,
                     'fee': 0.0}
            exit_price, exit_date = bars.price(cfg['exit_time'], exit_bar) if has_exit else (EMPTY, EMPTY)
            if has_exit and exit_price == EMPTY:
                # No price to leave at: the exit columns, quantity and total stay unset.
                trade['quantity'] = trade['total_efficiency'] = -1.0
                out_sides[side].append(trade)
                continue
            if has_exit:
                code = codes[exit_bar]
                trade['code'] = (1 if is_long else 3) if code == 1 else code
                trade['exit_date'], trade['exit_price'] = exit_date, exit_price
                trade['exit_efficiency'] = 0.0 if span == 0 else (
                    (exit_price - low) if is_long else (high - exit_price)) / span * 100
                gain = exit_price - enter if is_long else enter - exit_price
                trade['return'] = gain / enter * 100.0
                profit = qty * gain
                fee = fee_of(cfg, enter)
                costs = fee_of(cfg, exit_price) + slippage_of(cfg, exit_price)
                enter_after = enter + fee if is_long else enter - fee
                exit_after = exit_price - costs if is_long else exit_price + costs
                trade['fee'] = (abs(enter_after - enter) + abs(exit_after - exit_price)) * qty
                cum_return += trade['return']
                cum_profit += profit
                trade['cum_return'], trade['profit'], trade['cum_profit'] = cum_return, profit, cum_profit
                if gain >= 0:
                    totals['wins'] += 1
                else:
                    totals['losses'] += 1
                if profit >= 0:
                    totals['gross_profit'] += profit
                else:
                    totals['gross_loss'] += profit
                totals['net'] += profit
                if cfg['invest_type'] == 0:
                    capital += profit
                held = exit_bar - enter_bar + 1
                summary['net_profit'][side] = cum_profit
                if profit >= 0:
                    summary['win_trades'][side] += 1
                    win_bars += held
                    summary['gross_profit'][side] += profit
                    summary['max_win'][side] = max(summary['max_win'][side], profit)
                else:
                    loss_bars += held
                    summary['gross_loss'][side] += profit
                    summary['max_loss'][side] = min(summary['max_loss'][side], profit)
                summary['total_fee'][side] += trade['fee']
                units.append(gain)
            trade['total_efficiency'] = trade['enter_efficiency'] + trade['exit_efficiency'] - 100.0
            out_sides[side].append(trade)
        if not entries:
            continue
        closed = len(entries)
        if len(entries) > len(exits):
            qty = out_sides[side][-1]['quantity']
            enter = out_sides[side][-1]['enter_price']
            last = bars.close[-1]
            strategy['open_position'][side] = 1
            strategy['open_profit'][side] = qty * (last - enter if is_long else enter - last)
            closed -= 1
        summary['total_trades'][side] = closed
        summary['total_net_profit'][side] = summary['net_profit'][side] + strategy['open_profit'][side]
        gp, gl = summary['gross_profit'][side], summary['gross_loss'][side]
        if gp != 0 and gl != 0:
            summary['profit_factor'][side] = abs(gp) / abs(gl)
        elif gl == 0 and gp != 0:
            summary['profit_factor'][side] = 100.0
        elif gp == 0 and gl != 0:
            summary['profit_factor'][side] = 0.0
        else:
            summary['profit_factor'][side] = EMPTY
        wins = summary['win_trades'][side]
        losses = closed - wins
        if wins:
            summary['avg_win_bars'][side] = win_bars // wins
            summary['avg_win'][side] = gp / wins
        if losses:
            summary['avg_loss_bars'][side] = loss_bars // losses
            summary['avg_loss'][side] = gl / losses
        if closed:
            summary['avg_trade'][side] = summary['net_profit'][side] / closed

        def pstdev(values):
            if not values:
                return EMPTY
            mean = sum(values) / len(values)
            return math.sqrt(sum((v - mean) ** 2 for v in values) / len(values))
        strategy['stddev_trades'][side] = pstdev(units)
        strategy['stddev_wins'][side] = pstdev([u for u in units if u > 0])
    json.dump({'sides': out_sides, 'summary': summary, 'strategy': strategy, 'totals': totals}, sys.stdout)


if __name__ == '__main__':
    main()
