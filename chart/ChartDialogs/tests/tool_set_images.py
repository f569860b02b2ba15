#!/usr/bin/env python3
"""Tool-set files (".sap") as the chart window writes them, made with the chart images of
chart_images.py: the short form of a chart record whose price layer keeps its analysis
tools (data left out 0) and leaves out its objects.

Prints one "<case> <hex bytes>" line per case; with --write DIR it writes each case to
DIR/<case>.bin as well (seeds of fuzz/ChartPropertyFiles).
"""
import sys

from chart_images import chart, price, ylayer
from property_images import image


def tool(kind, text):
    return image("anal", **{"tool kind": kind, "text": text})


def tool_set(price_tools=(), layers=(), reference_date=20240306.0):
    """layers: a list of (layer id, [tools]) pairs."""
    price_image = price(leave_out_objects=True, anal=list(price_tools), **{"leave out analysis tools": 0})
    return chart(objects_only=True, reference_date=reference_date, price_image=price_image,
                 layers=[ylayer(anal=list(tools), **{"layer id": layer_id}) for layer_id, tools in layers])


def cases():
    out = {}
    out["toolset_two_tools"] = tool_set([tool(1, "추세선")], [(1, [tool(2, "수평선")])])
    out["toolset_price_only"] = tool_set([tool(1, "a"), tool(1, "b"), tool(3, "c")], reference_date=20231229.0)
    # A layer whose id does not follow the ones before it still counts.
    out["toolset_sparse_layers"] = tool_set([], [(1, [tool(1, "x")]), (5, [tool(1, "y"), tool(1, "z")])])
    out["toolset_no_tools"] = tool_set()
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
