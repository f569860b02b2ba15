#!/usr/bin/env python3
"""Archive images of the chart property records, written with struct from the records'
field lists: every record's default, one image of an older version per version gate,
images with elements, and images with narrow (code page 949) texts.

Prints one "<case> <hex bytes>" line per case; with --write DIR it writes each case to
DIR/<case>.bin as well (the seeds of the fuzz/ChartRecord* targets, each its record's cases).

Encoding: 32-bit little-endian integers, IEEE doubles, texts as FF FE FF, a length
prefix and UTF-16LE (narrow texts: the length prefix and the 949 bytes), a list as a
32-bit count and its elements. Every image starts with the record's version; a field
added in version N is present only from version N on.
"""
import struct
import sys

DBL_MAX = sys.float_info.max
TODAY = "20240305"  # the tests pin the data record's clock to 5 March 2024


class Narrow(str):
    """A text stored in the narrow form, one byte a character in code page 949."""


def length_prefix(n):
    if n < 0xFF:
        return struct.pack("<B", n)
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n)
    return b"\xff\xff\xff" + struct.pack("<I", n)


def text(value):
    if isinstance(value, Narrow):
        data = value.encode("cp949")
        return length_prefix(len(data)) + data
    units = value.encode("utf-16-le")
    return b"\xff\xfe\xff" + length_prefix(len(units) // 2) + units


def label(value):
    units = list(value.encode("utf-16-le"))
    data = bytes(units) + b"\x00" * (20 - len(units))
    assert len(data) == 20
    return data


# Field kinds: i int32, d double, s text, l label (10 UTF-16 units), b an 8-byte block
# (two int32), or a list of the element fields named.
BINDING = [("binding value 1", "i", 0), ("binding value 2", "i", 0), ("binding text 1", "s", ""),
           ("binding text 2", "s", ""), ("binding value 3", "i", 0)]
VARIABLE = [("name", "s", ""), ("data", "i", 0), ("value", "d", 0.0)]

DATA = [("data left out", "i", 0), ("item code", "s", ""), ("item name", "s", ""),
        ("item text 3", "s", "-1"), ("item text 4", "s", ""), ("item text 5", "s", ""),
        ("data value 1", "i", 0), ("data text", "s", ""), ("first date", "s", TODAY),
        ("last date", "s", TODAY), ("data value 2", "i", 0), ("intraday unit value", "i", 0),
        ("total count", "i", 250), ("gap correction", "i", 0), ("continuous futures", "i", 0),
        ("empty minute bars", "i", 1), ("expected close", "i", 0), ("period type", "i", 4)] + \
       [("period value %d" % k, "i", v) for k, v in enumerate([1, 30, 1, 1, 1, 1, 1, 1, 1])] + \
       [("adjusted price", "i", 0), ("view count", "i", -1), ("data value 4", "i", -1),
        ("cycle period count", "i", 2), ("data value 3", "i", 25), ("data value 5", "i", 1),
        ("buy/sell type", "i", -1), ("tick buy/sell type", "i", -1), ("data value 6", "i", -1)]

NOTICE_LINE = [("line kind", "i", 0), ("shown", "i", 0), ("colour", "i", 0), ("line style", "i", 0),
               ("label", "l", ""), ("level", "d", 0.0), ("ratio", "i", 0), ("line value", "i", 0)]

SWING = [("SwingValue", "d", 5.0)] + [(k, "i", v) for k, v in [
    ("SwingColor1", 0x0000FF), ("SwingColor2", 0xFF0000), ("SwingDraw1", 0), ("SwingDraw2", 1),
    ("AutoTrend", 0), ("Value", 0), ("Ratio", 0), ("CalcType", 0), ("SwingTitle", 1),
    ("LineColor1", 0x00A5FF), ("LineColor2", 0x8B8B00), ("LineStyle1", 0), ("LineStyle2", 0),
    ("SwingPeriod", 0), ("UserPeriod", 5), ("Trend", 1), ("HighLow", 1)]]

ISSUE_GROUPS = [(1, 0x90EE90, 0xFFFFFF, 1, 0), (0, 0xE0FFFF, 0xFFFFFF, 1, 1), (0, 0xD3D3D3, 0xFFFFFF, 1, 2)]
ISSUE = [("issue marks on", "i", 0), ("DateTime", "i", 0), ("Title", "i", 0), ("MaxMin", "i", 1),
         ("StringSize", "i", 10), ("FontName", "s", "굴림"), ("FontSize", "i", 9),
         ("FontWeight", "i", 400), ("FontItalic", "i", 0)] + \
        [("%s%d" % (key, g), "i", value) for g, group in enumerate(ISSUE_GROUPS)
         for key, value in zip(["Show", "BACK_Color", "TEXT_Color", "Fill", "DrawYPos"], group)]

DRAW = [("font name", "s", "굴림"), ("font size", "i", 9), ("text colour", "i", 0),
        ("background colour", "i", 0xFFFFFF), ("italic", "i", 0), ("font weight", "i", 400),
        ("background type", "i", 0), ("gradation type", "i", 3), ("gradation start", "i", 0xFFFFFF),
        ("gradation end", "i", 0x32CD8B), ("band colour", "i", 0xD3D3D3), ("second band", "i", 0xD3D3D3),
        ("background text", "s", "")] + [(k, "i", v) for k, v in [
            ("vertical grid", 10), ("horizontal grid", 10), ("grid unit height", 1), ("grid unit width", 1),
            ("grid colour", 0x7F7F7F), ("bar sizing", 2), ("right-margin kind", 1), ("right pixels", 20),
            ("right records", 5), ("forced margin", 0), ("title update", 2), ("title value 2", 0),
            ("title display", 2), ("title direction", 1), ("title item name", 1), ("title period", 0),
            ("price title lines", 1), ("pane title lines", 1), ("previous close", 0), ("line effect", -1),
            ("line effect colour", 0xA9A9A9), ("date-time line", 0), ("swing on", 0)]] + \
       SWING + ISSUE + \
       [("alarm lines shown", "i", 1), ("alarm line value", "i", 1), ("alarm message", "i", 1),
        ("notice lines", NOTICE_LINE, []), ("price on top", "i", 1), ("bar gap", "i", 1),
        ("weight size", "i", 0), ("price-led scale", "i", 1), ("base lines in scale", "i", 1, 2),
        ("last-price gradation", "i", 0), ("scroll value", "i", 0, 1), ("compare event", "i", -1, 3),
        ("draw value", "i", -1)]

EVENT = [(k, "i", v) for k, v in [
    ("block moving", 0), ("tooltip kind", 2), ("tooltip transparency", 80), ("drag zoom", 1),
    ("reset view", 1), ("cross-hair", 1), ("cross-hair kind", -1), ("trace", 0), ("grid", 0),
    ("watch", 0), ("window switch", 1), ("tools follow", 1), ("event value 1", 1),
    ("import format", 1), ("import wizard", 1), ("newest first", 1), ("grid fixed", 0),
    ("chain value", 1), ("grid edit", 0), ("event value 2", 1), ("MA box", 1), ("multi-period", 1)]] + \
        [("disabled %d" % k, "i", -1, 1) for k in range(5)] + [("format marker", "i", 0)]

FRAME = [(k, "i", v) for k, v in [
    ("pane overlap", 0), ("pane buttons", 1), ("pane separator", 1), ("Y-axis presence", 3),
    ("pane arrangement", 0), ("left width", 58), ("right width", 57), ("X axis shown", 1),
    ("X-axis height", 20), ("vertical text", 0), ("scroll bar", 1), ("title bar", 1),
    ("frame margin", 0), ("frame sync", 0)]] + [(k, "i", v, 1) for k, v in [
        ("top query area", 0), ("code combo", 0), ("day", 1), ("week", 1), ("month", 1), ("year", 0),
        ("minute", 1), ("second", 0), ("tick", 1), ("period combo", 1), ("count setting", 1),
        ("overlap button", 0), ("property button", 1), ("top area value", -1), ("extra data", 0),
        ("bottom area value", -1)]]

XLAYER = [("day division", "i", 8), ("intraday division", "i", 17), ("font name", "s", "굴림")] + \
         [(k, "i", v) for k, v in [
             ("font size", 9), ("font weight", 400), ("italic", 0), ("text colour", 0),
             ("background colour", 0xFFFFFF), ("weekly marks", 1), ("grid shown", 1),
             ("category lines", 1), ("grid style", 2), ("grid weight", 1), ("grid colour", 0xD3D3D3),
             ("category colour", 0x0000FF), ("axis value", -1)]]

ANAL_LINE = [("shown", "i", 0), ("ratio", "d", DBL_MAX), ("colour", "i", 0), ("style", "i", 0),
             ("width", "i", 0)]
SNAP_POINT = [("snap type", "i", 0), ("bar index", "i", 0), ("first value", "d", 0.0),
              ("second value", "d", 0.0)]
ANAL = [("tool index", "i", -1), ("tool kind", "i", -1), ("point kind", "i", -1), ("lines", ANAL_LINE, [])] + \
       [("option %d" % k, "i", v) for k, v in zip(range(1, 10), [-1, -1, -1, -1, -1, -1, 0, -1, -1])] + \
       [("tool value", "d", DBL_MAX), ("option 10", "i", 0), ("text", "s", ""), ("text colour", "i", 0),
        ("background colour", "i", 0xFFFFFF), ("border colour", "i", 0), ("border shown", "i", 0),
        ("text option", "i", 0), ("font name", "s", "굴림"), ("font size", "i", 9),
        ("font weight", "i", 400), ("italic", "i", 0), ("option 11", "i", 0),
        ("reference item", "s", "기준종목"), ("point block", "b", (-1, -1)),
        ("anchor points", SNAP_POINT, []), ("tool mark", "i", -1)]

VOLUME = [(k, "i", v) for k, v in [
    ("option 1", 1), ("option 2", 0), ("option 3", 1), ("option 4", 0), ("option 5", 0), ("option 6", 1),
    ("group 1 outline", 0x0000FF), ("group 1 fill", 1), ("group 1 inside", 0x0000FF),
    ("group 2 outline", 0xFF0000), ("group 2 fill", 1), ("group 2 inside", 0xFF0000),
    ("group 3 outline", 0x006400), ("group 3 fill", 1), ("group 3 inside", 0x006400),
    ("option 7", 1), ("option 8", 0), ("option 9", 1), ("option 10", 0), ("option 11", 0),
    ("option 12", 1), ("option 13", -1), ("merge type", 0)]] + \
         [("merge name", "s", ""), ("merge same index", "i", 0), ("bindings", BINDING, [], 1),
          ("trailing value", "i", -1)]

INDICA_LINE = [("line name", "s", "")] + [(k, "i", 0) for k in [
    "reserve", "colour", "style", "weight", "draw type", "sub type", "sub type 2", "sub type 3",
    "sub type 4", "sub type 5", "line value 1", "line value 2"]] + [("line value 3", "i", 0, 2)]
INDICA_BASIS = [("type", "i", 0), ("value", "d", 0.0), ("calculation", "i", 0), ("colour", "i", 0),
                ("style", "i", 0), ("weight", "i", 0)]
INDICA = [("object kind", "i", 2), ("data kind", "i", 0), ("Y-scale type", "i", 4)] + \
         [(k, "s", "") for k in ["compare code", "logic name", "compare market", "market task", "compare class"]] + \
         [(k, "i", v) for k, v in [
             ("time series", 0), ("frequency", 3), ("frequency value", -1), ("floating point", -1),
             ("show title", 1), ("title display", 0), ("band fill", 0), ("up cloud", 0x0000FF),
             ("down cloud", 0xFF0000), ("volume band", 1), ("N-MA signal", 0), ("N-MA ratio", 0),
             ("MA box", -1), ("signal period", 5), ("signal MA type", 2), ("signal draw type", 0),
             ("signal colour", 0), ("signal style", 5), ("signal weight", 1), ("signal buy/sell", 0),
             ("setting 8", 0), ("setting 9", 0), ("setting 10", 0), ("setting 11", 0), ("setting 12", 0),
             ("setting 13", 1), ("setting 14", 0)]] + \
         [("setting 15", "i", 0, 2), ("calculation value 1", "d", 0.0), ("calculation value 2", "d", 0.0),
          ("calculation info", "i", -1), ("calculation type", "i", -1), ("FX", "i", -1),
          ("list position", "i", -1), ("merge type", "i", 0), ("merge name", "s", ""),
          ("merge same index", "i", 0), ("special indicator", "i", -1), ("lines", INDICA_LINE, []),
          ("parameters", VARIABLE, []), ("base lines", INDICA_BASIS, []), ("bindings", BINDING, [], 1),
          ("trailing value", "i", -1)]

OPTIMIZE_LINE = [("colour", "i", 0), ("sub type", "i", 0), ("sub type 2", "i", 0)]
OPTIMIZE_VARIABLE = VARIABLE + [("further %d" % k, "d", 0.0) for k in (1, 2, 3)]
PAYOFF = [("kind", "i", 0), ("value 1", "d", 0.0), ("value 2", "d", 0.0), ("option 1", "i", 0),
          ("value 3", "d", 0.0), ("value 4", "d", 0.0), ("option 2", "i", 0), ("option 3", "i", 0),
          ("option 4", "i", 0)]
OPTIMIZE = [("logic name", "s", "")] + [(k, "i", v) for k, v in [
    ("show title", 1), ("option 1", 1), ("option 2", 1), ("FX", -1), ("option 3", -1),
    ("frequency", 0), ("frequency value", 0)]] + [("merge name", "s", "")] + \
           [(k, "i", v) for k, v in [("option 4", 0), ("merge type", 2), ("base ratio", 1),
                                     ("merge same index", 0), ("calculation type", 0), ("calculation info", 0)]] + \
           [("value 1", "d", 0.05), ("floating point", "i", 0), ("value 2", "d", 0.05),
            ("start value", "i", 1), ("end value", "i", 0),
            ("special indicator", "i", 0, 1), ("type name", "s", "", 1), ("real key", "s", "", 1),
            ("time series", "i", 1, 1), ("calculation value 1", "i", 0, 1), ("calculation value 2", "i", 0, 1),
            ("compare code", "s", "", 1), ("compare market", "s", "", 1), ("market task", "s", "", 1),
            ("compare class", "s", "", 1)] + \
           [(k, "i", v, 2) for k, v in [("entry lines", 0), ("profit colour", 0x0000FF), ("loss colour", 0xFF0000),
                                        ("line style", 0), ("line weight", 1), ("unpaid P/L", 0)]] + \
           [("lines", OPTIMIZE_LINE, []), ("variables", OPTIMIZE_VARIABLE, []), ("payoffs", PAYOFF, []),
            ("trailing value", "i", -1)]

CANDLE = [("candle %d" % k, "i", 0) for k in (1, 2, 3, 4)]
PATTERN = [("logic name", "s", "")] + [(k, "i", v) for k, v in [
    ("pattern type", -1), ("show title", 1), ("object option", 1), ("colour", 0), ("sub type", 0),
    ("sub type 2", 0), ("style", 0), ("weight", 1), ("time series", 0), ("FX", -1), ("list position", -1)]] + \
          [("candles", CANDLE, []), ("variables", VARIABLE, []), ("trailing value", "i", -1)]
SIGNAL = [("logic name", "s", "")] + [(k, "i", v) for k, v in [
    ("show title", 1), ("object option", 1), ("colour", 0), ("sub type", 0), ("sub type 2", 0),
    ("FX", -1), ("list position", -1)]] + [("variables", VARIABLE, []), ("trailing value", "i", -1)]
REGION = [("logic name", "s", "")] + [(k, "i", v) for k, v in [
    ("show title", 1), ("object option", 1), ("colour", 0), ("style", 0), ("weight", 1), ("sub type", 0),
    ("sub type 2", 0), ("FX", -1), ("list position", -1)]] + [("variables", VARIABLE, []), ("trailing value", "i", -1)]
FILL = [("fill option 1", "i", -1), ("fill option 2", "i", 4), ("logic name", "s", "")] + \
       [(k, "i", v) for k, v in [("show title", 1), ("object option", 1), ("colour", 0), ("style", 0),
                                 ("weight", 1), ("sub type", 0), ("sub type 2", 0), ("FX", -1),
                                 ("list position", -1)]] + \
       [("variables", VARIABLE, []), ("trailing value", "i", -1)]

RECORDS = {"data": (DATA, 0), "draw": (DRAW, 3), "event": (EVENT, 1), "frame": (FRAME, 1),
           "xlayer": (XLAYER, 0), "anal": (ANAL, 0), "volume": (VOLUME, 1), "indica": (INDICA, 2),
           "optimize": (OPTIMIZE, 2), "pattern": (PATTERN, 0), "signal": (SIGNAL, 0),
           "region": (REGION, 0), "fill": (FILL, 0)}


def fields(spec, version, values):
    out = b""
    names = {entry[0] for entry in spec}
    unknown = set(values) - names
    assert not unknown, unknown
    for entry in spec:
        name, kind, default = entry[:3]
        since = entry[3] if len(entry) > 3 else 0
        if version < since:
            continue
        value = values.get(name, default)
        if isinstance(kind, list):
            out += struct.pack("<i", len(value))
            for element in value:
                out += fields(kind, version, element)
        elif kind == "i":
            out += struct.pack("<i", value)
        elif kind == "d":
            out += struct.pack("<d", value)
        elif kind == "s":
            out += text(value)
        elif kind == "l":
            out += label(value)
        elif kind == "b":
            out += struct.pack("<ii", *value)
        else:
            raise ValueError(kind)
    return out


def image(record, version=None, **values):
    spec, current = RECORDS[record]
    version = current if version is None else version
    return struct.pack("<i", version) + fields(spec, version, values)


def cases():
    out = {}
    for record in RECORDS:
        out[record + "_default"] = image(record)
    # Older versions, one per version gate; a value after the missing fields shows where
    # the reader went on.
    v = lambda **values: values
    out["draw_v0"] = image("draw", 0, **{"last-price gradation": 1, "draw value": 7})
    out["draw_v1"] = image("draw", 1, **{"scroll value": 1, "draw value": 7})
    out["draw_v2"] = image("draw", 2, **{"base lines in scale": 0, "scroll value": 1, "draw value": 7})
    out["event_v0"] = image("event", 0, **{"window switch": 0, "format marker": -1})
    out["frame_v0"] = image("frame", 0, **{"frame margin": 2, "frame sync": 1})
    out["volume_v0"] = image("volume", 0, **{"merge same index": 3, "trailing value": 9})
    out["indica_v1"] = image("indica", 1, **{
        "setting 14": 6, "special indicator": 4, "trailing value": 9,
        "lines": [v(**{"line name": "MACD", "colour": 0x0000FF, "line value 1": 11, "line value 2": 12})],
        "bindings": [v(**{"binding value 1": 1, "binding text 1": "close"})]})
    out["indica_v0"] = image("indica", 0, **{
        "base lines": [v(type=1, value=70.0, weight=2)], "trailing value": 9})
    out["optimize_v0"] = image("optimize", 0, **{
        "start value": 3, "end value": 4, "lines": [v(colour=0xFF, **{"sub type": 2})], "trailing value": 9})
    out["optimize_v1"] = image("optimize", 1, **{
        "type name": "T", "compare class": "C", "special indicator": 5, "trailing value": 9})
    # Current versions with elements.
    out["draw_notice"] = image("draw", **{"notice lines": [
        v(**{"line kind": 3, "shown": 1, "colour": 0xFF, "label": "ABCDEFGHIJ", "level": 1.5, "line value": 2}),
        v(**{"line kind": 23, "label": "AB", "level": 0.25, "ratio": 1})]})
    out["event_disabled"] = image("event", **{"window switch": 0, "disabled 0": 3, "disabled 1": 5})
    out["anal_elements"] = image("anal", **{
        "tool index": 2, "tool kind": 1, "point kind": 1, "tool value": 1234.5, "text": "추세선",
        "lines": [v(shown=1, ratio=0.382, colour=0xFF, style=2, width=1), v(shown=0)],
        "point block": (10, -20),
        "anchor points": [v(**{"snap type": 1, "bar index": 5, "first value": 101.5, "second value": 20240305.0}),
                          v(**{"bar index": 9, "first value": 99.25, "second value": 20240306.0})]})
    out["volume_bindings"] = image("volume", **{"bindings": [
        v(**{"binding value 1": 1, "binding value 2": 2, "binding text 1": "volume", "binding value 3": 3}),
        v(**{"binding text 2": "거래량"})]})
    out["indica_elements"] = image("indica", **{
        "logic name": "MACD", "compare code": "005930",
        "lines": [v(**{"line name": "MACD", "colour": 0xFF, "weight": 1, "line value 3": 13}),
                  v(**{"line name": "Signal", "draw type": 2})],
        "parameters": [v(name="short", data=0, value=12.0), v(name="long", data=0, value=26.0)],
        "base lines": [v(type=0, value=0.0, colour=0x808080, style=2, weight=1)],
        "bindings": [v(**{"binding value 1": 4, "binding text 1": "close", "binding text 2": "종가"})]})
    out["optimize_elements"] = image("optimize", **{
        "logic name": "Golden cross", "lines": [v(colour=0xFF, **{"sub type": 1})],
        "variables": [v(name="short", data=1, value=5.0, **{"further 1": 1.0, "further 2": 20.0, "further 3": 1.0}),
                      v(name="long", value=20.0)],
        "payoffs": [v(kind=1, **{"value 1": 5.0, "value 2": 2.5, "option 1": 1, "value 4": 0.1, "option 4": 2})]})
    out["pattern_elements"] = image("pattern", **{
        "logic name": "Three crows", "candles": [v(**{"candle 1": k, "candle 4": -k}) for k in (1, 2, 3)],
        "variables": [v(name="period", value=3.0), v(name="ratio", data=2, value=0.5)]})
    out["signal_long"] = image("signal", **{"logic name": "S" * 300, "list position": 2})
    out["region_elements"] = image("region", **{"logic name": "구간", "variables": [v(name="n", value=10.0)]})
    out["fill_elements"] = image("fill", **{"logic name": "Band", "variables": [v(name="width", value=2.0)]})
    # Narrow texts, as files written in the 949 code page hold them.
    out["xlayer_narrow"] = image("xlayer", **{"font name": Narrow("굴림")})
    out["anal_narrow"] = image("anal", **{
        "font name": Narrow("굴림"), "reference item": Narrow("기준종목")})
    return out


def main():
    write_to = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--write" else None
    for name, data in cases().items():
        print(name, data.hex())
        if write_to:
            with open("%s/%s.bin" % (write_to, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
