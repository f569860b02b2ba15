#!/usr/bin/env python3
"""Archive images of the chart's composite records, written with struct on top of the
record images of property_images.py: Y layers, the price layer, charts in the full and the
short form, and workspaces.

Prints one "<case> <hex bytes>" line per case; with --write DIR it writes each case to
DIR/<case>.bin as well (seeds of the fuzz/ChartRecord* targets, each its record's cases).

A Y layer is its version, its axis settings, the volume record when has volume is 1, the
analysis tools unless left out, the six object lists unless left out, and a trailing int.
The price layer is a Y layer at version 1, the version again, and its own fields. A chart
in the full form holds data left out, frame sync, a text, a 16-byte rectangle and (when
data left out is 0) the data record before the reference date; the short form only the
version, the reference date, the Y layers, the chart mark, the price layer and the event
history. A workspace is its header up to the comment, the charts and four trailing ints.
"""
import struct
import sys

from property_images import DBL_MAX, fields, image, text

INT_MAX = 0x7FFFFFFF


def i32(*values):
    return struct.pack("<%di" % len(values), *values)


YLAYER_AXIS = [("leave out analysis tools", "i", 0), ("layer id", "i", -1), ("pane kind", "i", 2),
               ("font name", "s", "굴림")] + \
              [(k, "i", v) for k, v in [("font size", 9), ("font weight", 400), ("italic", 0), ("text colour", 0),
                                        ("background colour", 0xFFFFFF), ("minor ticks", 1),
                                        ("horizontal grid", 1), ("grid style", 2), ("grid weight", 1),
                                        ("grid colour", 0xD3D3D3), ("maximum/minimum mode", 0)]] + \
              [("user maximum", "d", 0.0), ("user minimum", "d", 0.0), ("display ratio", "d", 90.0)] + \
              [(k, "i", v) for k, v in [("top margin", 0), ("value position", 0), ("thousands separator", 1),
                                        ("automatic unit abbreviation", 0), ("abbreviation value", 0),
                                        ("decimals", -1)]] + \
              [("scale value 1", "d", DBL_MAX), ("scale value 2", "d", DBL_MAX)] + \
              [(k, "i", v) for k, v in [("automatic label count", 1), ("label count", 10), ("inverted", 0),
                                        ("logarithmic", 0), ("colour inversion", 0), ("has volume", 0)]]

OBJECT_LISTS = ["indica", "optimize", "region", "fill", "signal", "pattern"]


def records(images):
    return i32(len(images)) + b"".join(images)


def ylayer(version=0, leave_out_objects=False, volume=None, anal=(), objects=None, trailing=-1, **axis):
    """objects: {"indica": [image, ...], ...}; absent lists are empty."""
    objects = objects or {}
    out = i32(version) + fields(YLAYER_AXIS, 0, axis)
    if axis.get("has volume", 0) == 1:
        out += volume if volume is not None else image("volume")
    if not axis.get("leave out analysis tools", 0):
        out += records(anal)
    if not leave_out_objects:
        for kind in OBJECT_LISTS:
            out += records(objects.get(kind, []))
    return out + i32(trailing)


PRICE_OWN = [(k, "i", v) for k, v in [
    ("period type", 4), ("price option 1", 0), ("price option 2", -1), ("price option 3", 1),
    ("price option 4", 0), ("price option 5", 0), ("price option 6", 0), ("price option 7", 0),
    ("price option 8", 0), ("UpOut", 0x0000FF), ("UpFill", 0), ("UpIn", 0x0000FF), ("UpDnOut", 0xFF0000),
    ("UpDnFill", 1), ("UpDnIn", 0xFF0000), ("DnOut", 0xFF0000), ("DnFill", 1), ("DnIn", 0xFF0000),
    ("DnUpOut", 0x0000FF), ("DnUpFill", 0), ("DnUpIn", 0x0000FF), ("AutoBand", 0), ("BandSize", 10),
    ("MaxBand", 1), ("OffOut", 0x78F5C8), ("OffFill", 1), ("OffIn", 0x78F5C8), ("price option 9", 1),
    ("price colour 1", 0x006400), ("price option 10", 1), ("DataType", 0), ("Gradation", 0),
    ("LineColor", 0x0000FF), ("LineStyle", 0), ("LineWeight", 1), ("price option 11", 0),
    ("price option 12", 0), ("price option 13", 1), ("AngleSquare", 0), ("ChangeDate", 1),
    ("CalcType", INT_MAX), ("CalcSize", INT_MAX)]] + \
    [("CalcRatio", "d", DBL_MAX), ("price value 1", "d", DBL_MAX)] + \
    [(k, "i", v) for k, v in [("price option 15", 1), ("price option 16", 1), ("price option 17", 1),
                              ("price option 18", 1), ("price option 19", 0)]] + \
    [("price value 2", "d", 1.0), ("price text", "s", ""), ("price option 20", "i", 1),
     ("price option 21", "i", 0), ("price value 3", "d", DBL_MAX)] + \
    [(k, "i", v) for k, v in [("price option 23", 0), ("price option 24", 1), ("price option 25", 1),
                              ("price option 26", 1), ("price option 27", 0), ("price option 28", 0),
                              ("price option 29", 0), ("price option 30", 0), ("price option 31", 1),
                              ("price option 22", 0), ("ScatDraw", 0), ("ValueShow", 1), ("MK_TPO", 1),
                              ("MK_VBand", 1), ("MK_Time", 3), ("MK_StartEnd", 1), ("MK_TimeVRatio", 0),
                              ("MK_TickChart", 1), ("MK_TPOColor", 1), ("MK_TPOLeft", 0),
                              ("price option 32", -1), ("price option 33", -1)]] + \
    [("data bindings", [("v1", "i", 0), ("v2", "i", 0), ("t1", "s", ""), ("t2", "s", ""), ("v3", "i", 0)], [], 1),
     ("trailing value", "i", -1)]


def price(version=1, own=None, **layer):
    layer.setdefault("layer id", 0)
    layer.setdefault("pane kind", 0)
    return ylayer(version, **layer) + i32(version) + fields(PRICE_OWN, version, own or {})


EVENT_ELEMENT = [("owner", "i", 0), ("value 1", "i", 0), ("value 2", "i", 0), ("value 3", "i", 0),
                 ("text 1", "s", ""), ("value 4", "i", 0), ("text 2", "s", ""), ("value 5", "i", 0),
                 ("text 3", "s", ""), ("value 6", "i", 0), ("number 1", "d", 0.0), ("number 2", "d", 0.0),
                 ("number 3", "d", 0.0)]


def chart(objects_only=False, data_left_out=1, frame_sync=0, chart_text="", rect=(0, 0, 0, 0), data=None,
          reference_date=DBL_MAX, layers=(), mark=-1, price_image=None, switch=0, order=0, history=(),
          layer_count=None):
    out = i32(0)
    if not objects_only:
        out += i32(data_left_out, frame_sync) + text(chart_text) + i32(*rect)
        if data_left_out == 0:
            out += data if data is not None else image("data")
    out += struct.pack("<d", reference_date)
    out += i32(len(layers) if layer_count is None else layer_count) + b"".join(layers)
    out += i32(mark)
    if not objects_only:
        out += image("frame") + image("event") + image("draw") + image("xlayer")
    if price_image is None:
        price_image = price(leave_out_objects=bool(objects_only),
                            **{"leave out analysis tools": data_left_out})
    out += price_image + i32(switch, order)
    return out + i32(len(history)) + b"".join(fields(EVENT_ELEMENT, 0, h) for h in history)


WORKSPACE_HEADER = [(k, "i", v) for k, v in [
    ("version", 0), ("header value 1", 1), ("header value 2", 2)]] + [("header text", "s", "")] + \
    [(k, "i", v) for k, v in [
        ("reserved", 0), ("navigate type", 1), ("frame status", -1), ("current chart", 0), ("maximized", 0),
        ("top bar", 0), ("task bar position", 0), ("task bar width", 160), ("tool bar position", 1),
        ("event bar shown", 0), ("event bar height", 120), ("left", 0), ("top", 0), ("right", 0),
        ("bottom", 0), ("each period", 0), ("spare 1", 0), ("spare 2", 100), ("spare 3", 0)]] + \
    [("comment", "s", "")]


def workspace(charts=(), trailing=(0, 0, 1, 0), **header):
    return fields(WORKSPACE_HEADER, 0, header) + records(charts) + i32(*trailing)


def every_kind_layer():
    """A Y layer holding the volume chart, an analysis tool and one object of every kind."""
    v = lambda **values: values
    return ylayer(**{"layer id": 2, "pane kind": 1, "has volume": 1, "user maximum": 5.0, "decimals": 2},
                  volume=image("volume", **{"merge name": "V"}),
                  anal=[image("anal", **{"tool kind": 1, "text": "추세선",
                                         "anchor points": [v(**{"bar index": 5, "first value": 101.5})]})],
                  objects={"indica": [image("indica", **{"logic name": "MACD",
                                                         "lines": [v(**{"line name": "MACD"})]}),
                                      image("indica", **{"logic name": "RSI"})],
                           "optimize": [image("optimize", **{"logic name": "Golden cross"})],
                           "region": [image("region", **{"logic name": "구간"})],
                           "fill": [image("fill", **{"logic name": "Band"})],
                           "signal": [image("signal", **{"logic name": "Cross"})],
                           "pattern": [image("pattern", **{"logic name": "Three crows"})]},
                  trailing=7)


def cases():
    out = {}
    out["ylayer_default"] = ylayer()
    out["ylayer_every_kind"] = every_kind_layer()
    out["ylayer_no_anal"] = ylayer(**{"leave out analysis tools": 1, "layer id": 3})
    out["price_default"] = price()
    out["price_v0"] = price(0, own={"price option 33": 5, "trailing value": 9})
    out["price_bindings"] = price(own={"data bindings": [{"v1": 1, "t1": "close", "t2": "종가"}], "LineColor": 0x00FF00})
    history = [{"owner": 1, "value 1": 2, "text 1": "매수", "number 1": 1.5}]
    out["chart_default"] = chart()
    out["chart_every_kind"] = chart(
        data_left_out=0, frame_sync=1, chart_text="삼성전자", rect=(1, 2, 300, 200),
        data=image("data", **{"item code": "005930", "period type": 2}), reference_date=20240305.0,
        layers=[every_kind_layer(), ylayer(**{"layer id": 3})], mark=4,
        price_image=price(**{"leave out analysis tools": 0, "has volume": 0},
                          anal=[image("anal", **{"tool kind": 2, "text": "가격선"})],
                          objects={"indica": [image("indica", **{"logic name": "MA"})]},
                          own={"period type": 2, "data bindings": [{"v1": 3, "t1": "open"}]}),
        switch=1, order=2, history=history)
    # A trend-line file: the short form; the price layer leaves out its chart objects and,
    # with data left out at its default 1, its analysis tools.
    out["chart_sap"] = chart(objects_only=True, reference_date=20240306.0,
                             layers=[ylayer(**{"layer id": 1})], mark=2, history=history)
    out["chart_101_layers"] = chart(layers=[ylayer()] * 101)
    # A style (no data part) whose price layer says its drawings are there and holds one.
    out["chart_style_price_tool"] = chart(
        chart_text="선 남은 스타일",
        price_image=price(anal=[image("anal", **{"tool kind": 1})], **{"leave out analysis tools": 0}))
    out["workspace_empty"] = workspace()
    out["workspace_charts"] = workspace(
        [chart(data_left_out=0, chart_text="첫째"), chart(data_left_out=0, chart_text="둘째", mark=1)],
        trailing=(5, 6, 7, 8), **{"header text": "H", "reserved": 0, "navigate type": 2, "current chart": 1,
                                  "task bar width": 200, "left": 10, "top": 20, "right": 810, "bottom": 620,
                                  "spare 2": 100, "comment": "내 작업공간"})
    out["workspace_reserved"] = workspace(**{"reserved": 77, "comment": "R"})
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
