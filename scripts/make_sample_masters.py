#!/usr/bin/env python3
"""Writes the sample's master files, as the trading servers send them:

  Master/RaziZadiro.dat   stock master, 237-byte records (235 bytes of fields and CR LF);
                          the name field (offset 35, 100 bytes) is UTF-8, the rest CP949
  Master/TickSizeMst.dat  tick sizes of single codes, UTF-8 lines of fixed-width fields
  Master/AcntTbl.dat      accounts, a generic master: CP949 lines of SQL literal lists
  Master/AcntBankCode.dat the accounts' bank data, a generic master like AcntTbl

    python3 scripts/make_sample_masters.py sample/Data

With --fixtures the files also hold test rows (quotes, statement fragments, a name cut
inside a character, a short last record) and a generic master LiteralMix of every
literal kind. With --sql FILE the rows the files must load into are written as INSERT
statements for the sqlite3 program, worked out here from the rows themselves, not by
reading the files back.
"""
import argparse
import os

STOCKS = [
    # MarketType, ProductCode, SubType, StockCode, ShortCode (CP949), Name (UTF-8), NameEng (CP949)
    ("1", "0001", "0001", "VNM", "비나", "Công ty Cổ phần Sữa Việt Nam", "Vietnam Dairy Products"),
    ("1", "0001", "0001", "FPT", "에프", "Công ty Cổ phần FPT", "FPT Corporation"),
    ("2", "0001", "0002", "ACB", "", "Ngân hàng TMCP Á Châu", "Asia Commercial Bank"),
    ("1", "0001", "0001", "SSI", "", "Công ty Cổ phần Chứng khoán SSI", "SSI 증권"),
    ("1", "0003", "0001", "E1VFVN30", "", "Quỹ ETF VFMVN30", "Vietnam's VN30 ETF"),
    ("3", "0005", "0001", "VN30F2412", "선물", "Hợp đồng tương lai VN30 12/2024", "VN30 Futures Dec 2024"),
    ("8", "0001", "0001", "DLS", "", "Mã đã hủy niêm yết", "Delisted Stock"),
    # The quote ladder's codes, which the trading-server double trades: a stock of market
    # type 1 (the ladder's ticks of 100) and a futures series.
    ("1", "0001", "0001", "VIC", "", "Tập đoàn Vingroup", "Vingroup"),
    ("3", "0005", "0001", "VN30F2503", "", "Hợp đồng tương lai VN30 03/2025", "VN30 Futures Mar 2025"),
    # The futures board's front month (Data/Master/series.dat), which the double trades
    # too: a ladder on it places orders the board counts beside the series.
    ("3", "0005", "0001", "KR4101", "", "코스피200 선물 03/2025", "KOSPI200 Futures Mar 2025"),
    # The market indexes (product 0009, listed): the tree's "LoadMaster" lists them.
    ("0", "0009", "Y", "VNINDEX", "", "VN-Index", "VN-Index"),
    ("1", "0009", "Y", "HNXINDEX", "", "HNX-Index", "HNX-Index"),
    # The same indexes under the numbers the index ticker asks for (TR 380013); not
    # listed, so the tree shows each index once.
    ("0", "0009", "N", "001", "", "VN-Index", "VN-Index"),
    ("1", "0009", "N", "002", "", "HNX-Index", "HNX-Index"),
]
STOCK_FIXTURES = [
    ("1", "0001", "0001", "QTE", "", "Nhà O'Brien", "O'Brien's House"),
    ("1", "0001", "0001", "'); DROP TABLE x;--", "", "'); DROP TABLE RaziZadiro; --", "'' OR 1=1"),
    # 60 two-byte letters: the first 99 bytes of the field end inside the 50th.
    ("1", "0002", "0001", "LONG", "", "Đ" * 60, "Long Name"),
]

TICK_SIZES = [
    # Market, ProductCode, SubType, StockCode, TickSize: a code whose tick is not its
    # market's (the code combo's override); the ETF moves in ticks of 10.
    ("1", "0003", "0001", "E1VFVN30", "10"),
]
TICK_FIXTURES = [("2", "0002", "0001", "1'000", "5")]

ACCOUNT_COLUMNS = "acct_no,acct_nm,nick_nm,group_nm,acnt_heg_sect,acct_tp,acct_pswd,pwd_yn"
ACCOUNTS = [
    # acct_no, acct_nm, nick_nm, group_nm, acnt_heg_sect, acct_tp, acct_pswd, pwd_yn
    ("0001-1234567", "김민수", "", "", "0", "", "", "N"),
    ("0001-1234580", "Kim Derivatives", "Futures", "", "1", "", "", "N"),
    ("0002-7654321", "O'Neil Park", "", "Family", "1", "", "", "N"),
    # The quote ladder's accounts, with the passwords the ladder sends (the double knows
    # them too): a stock account of 10 + 2 characters, and a derivatives account whose
    # name row is the account followed by "80" (the account's own row names its holder).
    ("000198765401", "Ladder Trader", "", "", "0", "01", "1234", "Y"),
    ("0001987654", "Ladder Trader", "", "", "1", "80", "5678", "Y"),
    ("000198765480", "Ladder Futures", "", "", "1", "80", "", "N"),
]
BANK_COLUMNS = "acct_no,acct_tp,bank_cd,bank_nm,bank_acct"
BANKS = [
    # acct_no, acct_tp (the account's last two characters), bank code, name and account:
    # the bank groups the double's TR 690090 answers for the account 012345678901.
    ("012345678901", "01", "004", "KB Bank", "111-22"),
    ("012345678901", "01", "088", "Shinhan", "333-44"),
]
ACCOUNT_FIXTURES = [("0003-0000001", "'); DROP TABLE AcntTbl; --", "it's", "", "0", "", "", "N")]

# LiteralMix rows as (literal text in the file, value for the reference statement).
LITERAL_MIX_LINES = [
    "=a,b,c,d",
    "1, -2.5, X'00ff', NULL",
    "  'it''s'  ,+3,1e3,''  ",
    "'''); DROP TABLE LiteralMix; --', -0, .5, X''",
    "'가나다', 9223372036854775808, 'NULL', 12.",
]


def field(text, width, encoding, right=False):
    data = text.encode(encoding)
    assert len(data) <= width, (text, width)
    pad = b" " * (width - len(data))
    return pad + data if right else data + pad


def stock_record(row):
    market, product, subtype, code, short, name, english = row
    name_bytes = name.encode("utf-8")[:100]
    name_bytes += b" " * (100 - len(name_bytes))
    body = (field(market, 1, "cp949") + field(product, 4, "cp949") + field(subtype, 4, "cp949")
            + field(code, 20, "cp949") + field(short, 6, "cp949") + name_bytes + field(english, 100, "cp949"))
    assert len(body) == 235
    return body + b"\r\n"


def stock_values(record):
    """The values a record loads as: the line end dropped, the fields cut, decoded, trimmed."""
    body = record[:-2] if len(record) >= 2 else b""
    spans = [(0, 1), (1, 4), (5, 4), (9, 20), (29, 6), (35, 99), (135, 100)]
    values = []
    for index, (offset, length) in enumerate(spans):
        raw = body[offset:offset + length].split(b"\0")[0]
        text = raw.decode("utf-8", "ignore") if index == 5 else raw.decode("cp949")
        values.append(text.strip())
    return values


def tick_line(row):
    market, product, subtype, code, tick = row
    return (market.ljust(1) + product.ljust(4) + subtype.ljust(4) + code.ljust(20) + tick.rjust(9)) + "\n"


def quote(text):
    return "'" + text.replace("'", "''") + "'"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", help="the installation's data folder; the files go to its Master folder")
    parser.add_argument("--fixtures", action="store_true", help="add the test rows and LiteralMix")
    parser.add_argument("--sql", help="write the expected rows as INSERT statements to this file")
    args = parser.parse_args()

    folder = os.path.join(args.data, "Master")
    os.makedirs(folder, exist_ok=True)
    stocks = STOCKS + (STOCK_FIXTURES if args.fixtures else [])
    ticks = TICK_SIZES + (TICK_FIXTURES if args.fixtures else [])
    accounts = ACCOUNTS + (ACCOUNT_FIXTURES if args.fixtures else [])

    records = [stock_record(row) for row in stocks]
    if args.fixtures:
        # A short last record: 100 bytes, of which the last two are taken as the line end.
        records.append(stock_record(("1", "0001", "0001", "CUT", "", "Bản ghi ngắn", "Cut Record"))[:100])
    with open(os.path.join(folder, "RaziZadiro.dat"), "wb") as out:
        out.write(b"".join(records))
    with open(os.path.join(folder, "TickSizeMst.dat"), "wb") as out:
        out.write("".join(tick_line(row) for row in ticks).encode("utf-8"))
    with open(os.path.join(folder, "AcntTbl.dat"), "wb") as out:
        out.write(("=" + ACCOUNT_COLUMNS + "\r\n").encode("ascii"))
        for row in accounts:
            out.write((", ".join(quote(value) for value in row) + "\r\n").encode("cp949"))
    with open(os.path.join(folder, "AcntBankCode.dat"), "wb") as out:
        out.write(("=" + BANK_COLUMNS + "\r\n").encode("ascii"))
        for row in BANKS:
            out.write((", ".join(quote(value) for value in row) + "\r\n").encode("cp949"))
    if args.fixtures:
        with open(os.path.join(folder, "LiteralMix.dat"), "wb") as out:
            out.write("".join(line + "\n" for line in LITERAL_MIX_LINES).encode("cp949"))

    if args.sql:
        lines = []
        for record in records:
            lines.append("INSERT OR IGNORE INTO RaziZadiro VALUES (%s);"
                         % ", ".join(quote(v) for v in stock_values(record)))
        for row in ticks:
            line = tick_line(row).rstrip("\n")
            values = [line[0:1].rstrip(), line[1:5].rstrip(), line[5:9].rstrip(), line[9:29].rstrip(),
                      line[29:38].strip()]
            lines.append("INSERT OR IGNORE INTO TickSizeMst VALUES (%s);" % ", ".join(quote(v) for v in values))
        for row in accounts:
            lines.append("INSERT OR IGNORE INTO AcntTbl VALUES (%s);" % ", ".join(quote(v) for v in row))
        for row in BANKS:
            lines.append("INSERT OR IGNORE INTO AcntBankCode VALUES (%s);" % ", ".join(quote(v) for v in row))
        if args.fixtures:
            # The literal lists are SQL already: the sqlite3 program reads them itself.
            for line in LITERAL_MIX_LINES:
                if not line.startswith("="):
                    lines.append("INSERT OR IGNORE INTO LiteralMix VALUES (%s);" % line)
        with open(args.sql, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
