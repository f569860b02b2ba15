#!/usr/bin/env python3
"""Writes the sample's derivative masters (generic masters: CP949 lines of SQL literal lists):

  Master/series.dat   domestic series: futures months and option strikes of the underlying
                      "코스피200" (day rows, and a night row of the front month)
  Master/FUCODE.dat   overseas futures products
  Master/OPCODE.dat   overseas option series
  Master/OPITEM.dat   overseas option products
  ../UserData/OvsFIntr.000
                      the chart task bar's overseas futures watch list, group 00: the overseas
                      futures above as records of 40 bytes of key text (the exchange), 40 of
                      code and 100 of name (UTF-8, zero-padded)

    python3 scripts/make_sample_series.py sample/Data

The trading-server double quotes the same codes (testing/TradeServerDouble/src/SeriesService.cpp).
"""
import argparse
import os

UNDERLYING = "코스피200"

# series, cme_tp, real_code, kospi_key, p_dec, under_name, fo_tp, strike_p, exp_ym
SERIES = [
    ("KR4101", "day", "K4101D", "101", "2", UNDERLYING, "F", "", "202503"),
    ("KR4101", "night", "K4101N", "101", "2", UNDERLYING, "F", "", "202503"),
    ("KR4102", "day", "K4102D", "101", "2", UNDERLYING, "F", "", "202506"),
    ("KR4103", "day", "K4103D", "101", "2", UNDERLYING, "F", "", "202509"),
]
for strike in ("245", "250", "255"):
    for side in ("2", "3"):
        SERIES.append(("%sKR41C%s" % (side, strike), "day", "O%sC%sD" % (side, strike), "201", "2", UNDERLYING,
                       "O", strike, "20250313"))

# code, NAME, ExchName, VenderCode, pind, tsiz, yymm, sect, lmon, comd
FUCODE = [
    ("ESH5", "E-mini S&P 500", "CME", "ES", "2", "25", "202503", "IDX", "1", "ES"),
    ("ESM5", "E-mini S&P 500", "CME", "ESM", "2", "25", "202506", "IDX", "0", "ES"),
]
# code, comd, strk, pind, ExchName, VenderCode, yymm, otyp
# (a call's code has a C after its first underscore, a put's a P)
OPCODE = [
    ("OESH5_C5000", "OES", "5000", "2", "CME", "OESC5000", "202503", "C"),
    ("OESH5_P5000", "OES", "5000", "2", "CME", "OESP5000", "202503", "P"),
    ("OESH5_C5100", "OES", "5100", "2", "CME", "OESC5100", "202503", "C"),
    ("OESH5_P5100", "OES", "5100", "2", "CME", "OESP5100", "202503", "P"),
]
# comd, trdf, basecomd, tsiz
OPITEM = [("OES", "0", "ES", "25")]

HEADERS = {
    "series.dat": "series,cme_tp,real_code,kospi_key,p_dec,under_name,fo_tp,strike_p,exp_ym",
    "FUCODE.dat": "code,NAME,ExchName,VenderCode,pind,tsiz,yymm,sect,lmon,comd",
    "OPCODE.dat": "code,comd,strk,pind,ExchName,VenderCode,yymm,otyp",
    "OPITEM.dat": "comd,trdf,basecomd,tsiz",
}


def quote(text):
    return "'" + text.replace("'", "''") + "'"


def field(text, width):
    data = text.encode("utf-8")[:width]
    return data + b"\0" * (width - len(data))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", help="the installation's data folder; the files go to its Master folder")
    args = parser.parse_args()
    folder = os.path.join(args.data, "Master")
    os.makedirs(folder, exist_ok=True)
    for name, rows in (("series.dat", SERIES), ("FUCODE.dat", FUCODE), ("OPCODE.dat", OPCODE),
                       ("OPITEM.dat", OPITEM)):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(("=" + HEADERS[name] + "\r\n").encode("cp949"))
            for row in rows:
                out.write((", ".join(quote(v) for v in row) + "\r\n").encode("cp949"))
    # Two folders above a user's chart folder: UserData beside the data folder.
    users = os.path.join(os.path.dirname(os.path.abspath(args.data)), "UserData")
    os.makedirs(users, exist_ok=True)
    with open(os.path.join(users, "OvsFIntr.000"), "wb") as out:
        for row in FUCODE:
            code, name, exchange = row[0], row[1], row[2]
            out.write(field(exchange, 40) + field(code, 40) + field(name, 100))


if __name__ == "__main__":
    main()
