"""Independent side of the XML tests: writes sample files and reads what CommonKit wrote."""
import codecs
import json
import sys
import xml.etree.ElementTree as ET


def describe(element):
    return {
        "tag": element.tag,
        "attrib": element.attrib,
        "text": element.text or "",
        "children": [describe(c) for c in element],
    }


def read(path):
    data = open(path, "rb").read()
    info = {"bom": data[:2].hex(), "text": ""}
    if data.startswith(codecs.BOM_UTF16_LE):
        info["text"] = data[2:].decode("utf-16-le")
    root = ET.fromstring(data)
    info["root"] = describe(root)
    sys.stdout.write(json.dumps(info))


SAMPLE = (
    '<?xml version="1.0" encoding="{enc}"?>\n'
    "<CHARTINDEXTREE Version=\"2\">\n"
    "  <!-- groups -->\n"
    "  <GROUP TEXT=\"가격 지표\" EXPAND=\"Y\" Type=\"1\">\n"
    "    <INDEX TEXT=\"이동평균\">MA&amp;EMA</INDEX>\n"
    "  </GROUP>\n"
    "  <SELECT><NODE>old</NODE><SEQ>0</SEQ></SELECT>\n"
    "</CHARTINDEXTREE>\n"
)


def write(path, encoding):
    if encoding == "utf-16":
        data = codecs.BOM_UTF16_LE + SAMPLE.format(enc="UTF-16").encode("utf-16-le")
    elif encoding == "euc-kr":
        data = SAMPLE.format(enc="euc-kr").encode("cp949")
    else:
        data = SAMPLE.format(enc="UTF-8").encode("utf-8")
    open(path, "wb").write(data)


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        write(sys.argv[2], sys.argv[3])
