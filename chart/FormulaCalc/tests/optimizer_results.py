"""Reads the optimizer's result files back with struct, by their offset tables.

Usage: optimizer_results.py FOLDER [NAME]
Prints one JSON object: every block of OptimizeSummary.ors, OptimizeStrategy.org and
OptimizeHistory.oth in FOLDER; with NAME also "found", the history block of that strategy
(names compared without regard to case, at most 500 blocks read).
"""
import json
import os
import struct
import sys

NAME_BYTES = 200
MAX_BLOCKS = 500

# (key, offset, format) of the summary block, 488 bytes.
SUMMARY = [
    ('net_profit', 200, '<2d'), ('total_net_profit', 216, '<2d'), ('gross_profit', 232, '<2d'),
    ('gross_loss', 248, '<2d'), ('profit_factor', 264, '<2d'), ('total_fee', 280, '<2d'),
    ('total_trades', 296, '<2i'), ('win_trades', 304, '<2i'), ('avg_win_bars', 312, '<2i'),
    ('avg_loss_bars', 320, '<2i'), ('avg_trade', 328, '<2d'), ('avg_win', 344, '<2d'),
    ('avg_loss', 360, '<2d'), ('max_win_enter', 376, '<2d'), ('max_win_exit', 392, '<2d'),
    ('max_win', 408, '<2d'), ('max_win_bars', 424, '<2i'), ('max_loss_enter', 432, '<2d'),
    ('max_loss_exit', 448, '<2d'), ('max_loss', 464, '<2d'), ('max_loss_bars', 480, '<2i'),
]
SUMMARY_SIZE = 488

# The strategy block, 464 bytes.
STRATEGY = [
    ('open_position', 200, '<2i'), ('open_profit', 208, '<2d'), ('adjusted_net_profit', 224, '<2d'),
    ('adjusted_gross_profit', 240, '<2d'), ('adjusted_gross_loss', 256, '<2d'),
    ('not_computed_1', 272, '<6d'), ('stddev_trades', 320, '<2d'), ('stddev_wins', 336, '<2d'),
    ('not_computed_2', 352, '<14d'),
]
STRATEGY_SIZE = 464

# One closed trade of the history block, 128 bytes.
TRADE = [
    ('code', 0, '<i'), ('pad1', 4, '<i'), ('enter_date', 8, '<d'), ('exit_date', 16, '<d'),
    ('enter_price', 24, '<d'), ('exit_price', 32, '<d'), ('quantity', 40, '<i'), ('pad2', 44, '<i'),
    ('run_up', 48, '<d'), ('draw_down', 56, '<d'), ('enter_efficiency', 64, '<d'),
    ('exit_efficiency', 72, '<d'), ('total_efficiency', 80, '<d'), ('return', 88, '<d'),
    ('cum_return', 96, '<d'), ('profit', 104, '<d'), ('cum_profit', 112, '<d'), ('fee', 120, '<d'),
]
TRADE_SIZE = 128


def read_name(data, offset):
    raw = data[offset:offset + NAME_BYTES]
    if len(raw) != NAME_BYTES:
        raise ValueError('short name at %d' % offset)
    return raw.decode('utf-16-le').split('\0', 1)[0]


def read_fields(data, offset, table):
    record = {}
    for key, at, fmt in table:
        values = struct.unpack_from(fmt, data, offset + at)
        record[key] = list(values) if len(values) > 1 else values[0]
    return record


def fixed_blocks(path, table, size):
    data = open(path, 'rb').read() if os.path.exists(path) else b''
    if len(data) % size:
        raise ValueError('%s: %d bytes is not a whole number of blocks' % (path, len(data)))
    blocks = []
    for offset in range(0, len(data), size):
        block = read_fields(data, offset, table)
        block['name'] = read_name(data, offset)
        block['raw_name'] = data[offset:offset + NAME_BYTES].hex()
        blocks.append(block)
    return blocks


def history_blocks(path):
    data = open(path, 'rb').read() if os.path.exists(path) else b''
    offset = 0
    blocks = []
    while offset < len(data) and len(blocks) < MAX_BLOCKS:
        block = {'name': read_name(data, offset), 'sides': []}
        offset += NAME_BYTES
        for _ in range(2):
            (count,) = struct.unpack_from('<i', data, offset)
            offset += 4
            trades = []
            for _ in range(count):
                trades.append(read_fields(data, offset, TRADE))
                offset += TRADE_SIZE
            block['sides'].append(trades)
        blocks.append(block)
    if offset != len(data):
        raise ValueError('%s: blocks end at %d of %d bytes' % (path, offset, len(data)))
    return blocks


def main():
    folder = sys.argv[1]
    result = {
        'summary': fixed_blocks(os.path.join(folder, 'OptimizeSummary.ors'), SUMMARY, SUMMARY_SIZE),
        'strategy': fixed_blocks(os.path.join(folder, 'OptimizeStrategy.org'), STRATEGY, STRATEGY_SIZE),
        'history': history_blocks(os.path.join(folder, 'OptimizeHistory.oth')),
    }
    if len(sys.argv) > 2:
        wanted = sys.argv[2].casefold()
        result['found'] = next((b for b in result['history'] if b['name'].casefold() == wanted), None)
    json.dump(result, sys.stdout)


if __name__ == '__main__':
    main()
