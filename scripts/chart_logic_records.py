"""The chart kernel's saved logic records and item libraries, as bytes.

Records are the archive images the chart reads (little-endian numbers; a text as FF FE FF,
its length in one byte, or FF and two bytes, or FF FF FF and four bytes, then UTF-16 code
units), one record to a file: indicators ".ind" (format 7), strategies ".opt" (1), signals
".sgl" (0), regions ".rgn" (0), fills ".fll" (1), patterns ".ptn" (1) and built-in
functions ".fct" (0). Libraries and the help file are INI files in UTF-16LE with the byte
order mark, as the formula manager keeps them.
"""
import struct
import sys

DBL_MAX = sys.float_info.max


def text(value):
    units = value.encode("utf-16-le")
    count = len(units) // 2
    if count < 0xFF:
        length = bytes([count])
    elif count < 0xFFFE:
        length = b"\xff" + struct.pack("<H", count)
    else:
        length = b"\xff\xff\xff" + struct.pack("<I", count)
    return b"\xff\xfe\xff" + length + units


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def u32(*values):
    return b"".join(struct.pack("<I", v) for v in values)


def f64(*values):
    return b"".join(struct.pack("<d", v) for v in values)


def head(version, name):
    # version, name, kept value and number, password (none), kept flag
    return i32(version) + text(name) + i32(1) + f64(DBL_MAX) + text("") + i32(0)


def array(elements):
    return i32(len(elements)) + b"".join(elements)


def variable(name, kind, value):
    return text(name) + i32(kind) + f64(value)


def variables(items):
    return array([variable(v.name, v.kind, v.value) for v in items])


def indicator_line(line):
    # name, colour, style, thickness, draw type, two sub-types, formula, option, second and
    # third colour, two trailing options, late option
    return (text(line.name) + u32(line.colour) + i32(line.style, line.width, line.draw, 0, 0) + text(line.formula)
            + i32(0) + u32(0x00FF0000, 0x000000FF) + i32(1, 0) + i32(0))


def base_line(value, colour):
    # a plain line (type 0) at a fixed level (calculation 0), dotted, one pixel
    return i32(0) + f64(value) + i32(0) + u32(colour) + i32(2, 1)


def indicator(item, base_colour=0x00808080):
    body = (head(7, item.name) + i32(-1, -1, item.scale, item.decimals, 1, 0) + u32(0x000000FF, 0x00FF0000)
            + i32(-1, 0, 0) + text(item.description))
    body += array([indicator_line(line) for line in item.lines])
    body += i32(5, 0, 5, 1, 2, 0, 0) + u32(0x005BADFF, 0x00C09E7D) + i32(0) + u32(0x00FF0000, 0x000000FF) + i32(1, 0)
    body += i32(0) + variables(item.variables) + array([base_line(v, base_colour) for v in item.bases]) + i32(-1)
    return body


def strategy(item):
    rules = [i32(kind) + u32(colour) + i32(shape, position) + text(formula)
             for kind, formula, colour, shape, position in item.rules]
    params = [text(v.name) + i32(v.kind) + f64(v.value, v.start, v.end, v.step) for v in item.variables]
    # title, signal names, entry and exit lines, rising and falling colours, line pen, open
    # profit, description
    return (head(1, item.name) + i32(1, 1, 1) + u32(0x000000FF, 0x00FF0000) + i32(0, 1, 1) + text(item.description)
            + array(rules) + array(params) + i32(-1))


def signal(item):
    return (head(0, item.name) + i32(1, 0) + u32(item.colour) + i32(item.shape, item.position) + text(item.formula)
            + text(item.description) + variables(item.variables) + i32(-1))


def region(item):
    # title, region name, colour, pen, draw type, area style
    return (head(0, item.name) + i32(1, 0) + u32(item.colour) + i32(0, 1, -1, 0) + text(item.formula)
            + text(item.description) + variables(item.variables) + i32(-1))


def fill(item):
    # decimals, title, fill name, class code, colour, pen, area style
    return (head(1, item.name) + i32(-1, 1, 0, item.scale) + u32(item.colour) + i32(0, 1, 0) + text(item.upper)
            + text(item.lower) + text(item.description) + variables(item.variables) + i32(-1))


def pattern(item):
    # category, colour, title, pattern name, mark shape and place, pen, kind 1 (a formula)
    return (head(1, item.name) + i32(item.group) + u32(item.colour) + i32(1, 0, item.shape, item.position, 0, 1, 1)
            + text(item.formula) + text(item.description) + array([]) + array([]) + array([]) + i32(-1))


def function(name, formula, description):
    return head(0, name) + text(formula) + text(description)


def ini(sections):
    """sections: [(section name, [(key, value), ...]), ...] as UTF-16LE with its mark."""
    lines = []
    for section, keys in sections:
        lines.append("[%s]" % section)
        lines.extend("%s=%s" % (key, value) for key, value in keys)
        lines.append("")
    return b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le")


def library(entries):
    """The "System" section of an item library: entries are (display name, file name or None,
    group numbers or None)."""
    keys = [("Count", str(len(entries)))]
    for i, (name, file_name, groups) in enumerate(entries):
        keys.append(("Name%d" % i, name))
        if file_name and file_name != name:
            keys.append(("FName%d" % i, file_name))
        if groups is not None:
            keys.append(("Scale%d" % i, ",".join(str(g) for g in groups)))
    return ini([("System", keys)])
