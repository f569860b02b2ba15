"""Wire layouts of the market records, item by item in wire order, for record_fixtures.py.

Items:
  ('T', member, n)      fixed text of n bytes into char[n]
  ('V', member, cap)    uint16 length + text into char[cap] (the part beyond cap dropped)
  ('VW', member, cap)   uint16 length + text, blanks trimmed, into char16[cap] with terminator
  ('X', member)         sign byte: first character of "%X" of its value
  ('S', member)         side byte: "S" -> '2', "B" -> '5', else '3'
  ('R', member)         byte kept as its character
  ('i16'|'u16'|'i32'|'u32'|'f64', member)   big-endian numbers
  ('F', member)         four bytes taken as an IEEE single
  ('D', member)         a double narrowed to a float
  ('skipT', n), ('skipB',), ('skip_int32',), ('skipV',)   read and not kept
  ('count', member, cap)  uint16 row count (member keeps at most cap; None: not kept)
  ('rep', member, times, items)  repeated items: times a number, a count member or None
                                 (the list's row count); member None: nothing kept
  ('const', member, value)  a member set without reading anything
  ('head',)             two length-prefixed texts joined into text1 of every row
  ('next', form)        list continuation: 'Next', 'ListA' or 'ListB'
  ('boardKey',)         board continuation: int32, then a key text when it is 1
"""


def retyped(layout, changes, prefix=""):
    """The layout with some items replaced, by member path ("list2.value1")."""
    result = []
    for item in layout:
        if item[0] == "rep":
            path = prefix + (item[1] or "") + "."
            result.append(item[:3] + (retyped(item[3], changes, path),))
        elif len(item) > 1 and prefix + str(item[1]) in changes:
            result.append(changes[prefix + item[1]])
        else:
            result.append(item)
    return result


SISE_17 = [
    ('T', 'code', 12),
    ('T', 'text1', 8),
    ('T', 'text2', 8),
    ('T', 'text3', 8),
    ('X', 'value1Sign'),
    ('i32', 'value1'),
    ('X', 'value2Sign'),
    ('i32', 'value2'),
    ('T', 'text4', 2),
    ('i32', 'value3'),
    ('X', 'value4Sign'),
    ('i32', 'value4'),
    ('X', 'value5Sign'),
    ('i32', 'value5'),
    ('X', 'value6Sign'),
    ('i32', 'value6'),
    ('X', 'value7Sign'),
    ('i32', 'value7'),
    ('X', 'value8Sign'),
    ('i32', 'value8'),
    ('X', 'value9Sign'),
    ('i32', 'value9'),
    ('T', 'text5', 2),
    ('F', 'value10'),
    ('F', 'value11'),
    ('S', 'side'),
    ('i32', 'value12'),
    ('T', 'text6', 3),
    ('u32', 'value13'),
    ('u32', 'value14'),
    ('X', 'value15Sign'),
    ('i32', 'value15'),
    ('X', 'value16Sign'),
    ('i32', 'value16'),
    ('T', 'text7', 2),
    ('u32', 'value17'),
    ('u32', 'value18'),
    ('i32', 'value19'),
    ('i32', 'value20'),
    ('i32', 'value21'),
    ('i32', 'value22'),
    ('u32', 'value23'),
    ('u32', 'value24'),
    ('u32', 'value25'),
    ('u32', 'value26'),
]


SISE_40 = [
    ('T', 'code', 12),
    ('T', 'text1', 8),
    ('T', 'text2', 8),
    ('T', 'text3', 8),
    ('X', 'value1Sign'),
    ('F', 'value1'),
    ('X', 'value2Sign'),
    ('F', 'value2'),
    ('X', 'value3Sign'),
    ('F', 'value3'),
    ('X', 'value4Sign'),
    ('F', 'value4'),
    ('X', 'value5Sign'),
    ('F', 'value5'),
    ('X', 'value6Sign'),
    ('F', 'value6'),
    ('T', 'text4', 2),
    ('F', 'value7'),
    ('F', 'value8'),
    ('F', 'value9'),
    ('F', 'value10'),
    ('F', 'value11'),
    ('F', 'value12'),
    ('F', 'value13'),
    ('F', 'value14'),
    ('F', 'value15'),
    ('F', 'value16'),
    ('S', 'side'),
    ('i32', 'value17'),
    ('T', 'text5', 3),
    ('u32', 'value18'),
    ('u32', 'value19'),
    ('X', 'value20Sign'),
    ('F', 'value20'),
    ('X', 'value21Sign'),
    ('F', 'value21'),
    ('T', 'text6', 2),
    ('u32', 'value22'),
    ('u32', 'value23'),
    ('i32', 'value24'),
    ('i32', 'value25'),
    ('i32', 'value26'),
    ('i32', 'value27'),
    ('u32', 'value28'),
    ('u32', 'value29'),
    ('u32', 'value30'),
    ('u32', 'value31'),
]


SISE_25 = [
    ('T', 'code', 4),
    ('T', 'text1', 8),
    ('X', 'value1Sign'),
    ('F', 'value1'),
    ('X', 'value2Sign'),
    ('F', 'value2'),
    ('X', 'value3Sign'),
    ('F', 'value3'),
    ('X', 'value4Sign'),
    ('F', 'value4'),
    ('F', 'value5'),
    ('F', 'value6'),
    ('u32', 'value7'),
    ('u32', 'value8'),
    ('S', 'side'),
    ('i32', 'value9'),
    ('i32', 'value10'),
    ('i32', 'value11'),
    ('i32', 'value12'),
    ('i32', 'value13'),
    ('i32', 'value14'),
    ('X', 'value15Sign'),
    ('F', 'value15'),
    ('F', 'value16'),
    ('F', 'value17'),
    ('u32', 'value18'),
    ('u32', 'value19'),
    ('X', 'value20Sign'),
    ('F', 'value20'),
    ('F', 'value21'),
    ('F', 'value22'),
    ('u32', 'value23'),
    ('u32', 'value24'),
    ('X', 'value25Sign'),
    ('F', 'value25'),
    ('F', 'value26'),
    ('F', 'value27'),
    ('u32', 'value28'),
    ('u32', 'value29'),
]


SISE_18 = [
    ('T', 'code', 12),
    ('T', 'text1', 8),
    ('X', 'value1Sign'),
    ('i32', 'value1'),
    ('X', 'value2Sign'),
    ('i32', 'value2'),
    ('T', 'text3', 2),
    ('u32', 'value3'),
    ('u32', 'value4'),
    ('rep', 'level', 10, [
        ('X', 'value1Sign'),
        ('i32', 'value1'),
        ('X', 'value2Sign'),
        ('i32', 'value2'),
        ('T', 'text', 2),
        ('u32', 'value3'),
        ('u32', 'value4'),
        ('u32', 'value5'),
        ('u32', 'value6'),
    ]),
    ('i32', 'value5'),
    ('i32', 'value6'),
    ('i32', 'value7'),
    ('i32', 'value8'),
    ('i32', 'value9'),
    ('i32', 'value10'),
    ('i32', 'value11'),
    ('i32', 'value12'),
    ('i32', 'value13'),
    ('i32', 'value14'),
    ('i32', 'value15'),
    ('i32', 'value16'),
    ('i32', 'value17'),
    ('i32', 'value18'),
    ('i32', 'value19'),
    ('i32', 'value20'),
    ('i32', 'value21'),
    ('i32', 'value22'),
    ('i32', 'value23'),
    ('X', 'value24Sign'),
    ('i32', 'value24'),
    ('R', 'marker'),
    ('skipT', 2),
]


SISE_18_SHORT = [
    ('T', 'code', 12),
    ('T', 'text1', 8),
    ('X', 'value1Sign'),
    ('i32', 'value1'),
    ('X', 'value2Sign'),
    ('i32', 'value2'),
    ('T', 'text2', 2),
    ('u32', 'value3'),
    ('u32', 'value4'),
    ('rep', None, 6, [
        ('skipB',),
        ('skip_int32',),
    ]),
    ('rep', 'level', 3, [
        ('X', 'value1Sign'),
        ('i32', 'value1'),
        ('u32', 'value3'),
    ]),
    ('rep', 'level', 3, [
        ('X', 'value2Sign'),
        ('i32', 'value2'),
        ('u32', 'value4'),
    ]),
    ('i32', 'value5'),
    ('i32', 'value6'),
    ('i32', 'value7'),
    ('i32', 'value8'),
    ('i32', 'value9'),
    ('i32', 'value20'),
    ('i32', 'value21'),
    ('i32', 'value22'),
    ('i32', 'value23'),
    ('X', 'value24Sign'),
    ('i32', 'value24'),
    ('R', 'marker'),
    ('T', 'text3', 2),
]


# Real type "41": the "18" book with single-precision prices and signed counts.
SISE_41F = retyped(SISE_18, {
    "value1": ("F", "value1"), "value2": ("F", "value2"), "text3": ("T", "text2", 2),
    "value3": ("i32", "value3"), "value4": ("i32", "value4"),
    "level.value1": ("F", "value1"), "level.value2": ("F", "value2"),
    "level.value3": ("i32", "value3"), "level.value4": ("i32", "value4"),
    "level.value5": ("i32", "value5"), "level.value6": ("i32", "value6"),
    "value20": ("u32", "value20"), "value21": ("u32", "value21"), "value22": ("u32", "value22"),
    "value23": ("u32", "value23"), "value24": ("F", "value24"),
})


SISE_SNAP = [
    ('V', 'code', 12),
    ('X', 'value1Sign'),
    ('F', 'value1'),
    ('F', 'value2'),
    ('F', 'value3'),
    ('u32', 'value4'),
    ('u32', 'value5'),
    ('u32', 'value6'),
    ('X', 'value7Sign'),
    ('F', 'value7'),
    ('X', 'value8Sign'),
    ('F', 'value8'),
    ('X', 'value9Sign'),
    ('F', 'value9'),
    ('u32', 'value10'),
    ('u32', 'value11'),
    ('u32', 'value12'),
    ('u32', 'value13'),
    ('u32', 'value14'),
    ('X', 'value15Sign'),
    ('F', 'value15'),
    ('F', 'value16'),
    ('F', 'value17'),
    ('u32', 'value18'),
    ('u32', 'value19'),
    ('X', 'value20Sign'),
    ('F', 'value20'),
    ('F', 'value21'),
    ('F', 'value22'),
    ('u32', 'value23'),
    ('u32', 'value24'),
    ('X', 'value25Sign'),
    ('F', 'value25'),
    ('F', 'value26'),
    ('F', 'value27'),
    ('u32', 'value28'),
    ('u32', 'value29'),
    ('V', 'text1', 9),
    ('V', 'text2', 64),
]


P301010 = [
    ('V', 'text1', 13),
    ('V', 'text2', 101),
    ('V', 'text3', 14),
    ('X', 'value1Sign'),
    ('i32', 'value1'),
    ('X', 'value2Sign'),
    ('i32', 'value2'),
    ('i32', 'value3'),
    ('X', 'value4Sign'),
    ('i32', 'value4'),
    ('X', 'value5Sign'),
    ('i32', 'value5'),
    ('X', 'value6Sign'),
    ('i32', 'value6'),
    ('V', 'text4', 12),
    ('X', 'value7Sign'),
    ('i32', 'value7'),
    ('V', 'text5', 12),
    ('X', 'value8Sign'),
    ('i32', 'value8'),
    ('X', 'value9Sign'),
    ('i32', 'value9'),
    ('F', 'value10'),
    ('u32', 'value11'),
    ('u32', 'value12'),
    ('u32', 'value13'),
    ('u32', 'value14'),
    ('F', 'value15'),
    ('u32', 'value16'),
    ('u32', 'value17'),
    ('u32', 'value18'),
    ('i16', 'value19'),
    ('f64', 'value20'),
    ('u32', 'value21'),
    ('u32', 'value22'),
    ('u32', 'value23'),
    ('u32', 'value24'),
    ('X', 'value25Sign'),
    ('i32', 'value25'),
    ('V', 'text6', 4),
    ('u32', 'value26'),
    ('u32', 'value27'),
    ('count', 'count1', 3),
    ('rep', 'list1', 'count1', [
        ('u32', 'value1'),
        ('V', 'text1', 12),
        ('u32', 'value2'),
        ('V', 'text2', 12),
    ]),
    ('X', 'value28Sign'),
    ('i32', 'value28'),
    ('X', 'value29Sign'),
    ('i32', 'value29'),
    ('count', 'count2', 10),
    ('rep', 'list2', 'count2', [
        ('X', 'value1Sign'),
        ('i32', 'value1'),
        ('u32', 'value2'),
        ('u32', 'value3'),
        ('X', 'value4Sign'),
        ('i32', 'value4'),
        ('u32', 'value5'),
        ('u32', 'value6'),
    ]),
    ('i32', 'value30'),
    ('i32', 'value31'),
    ('i32', 'value32'),
    ('i32', 'value33'),
    ('i32', 'value34'),
    ('i32', 'value35'),
    ('i32', 'value36'),
    ('i32', 'value37'),
    ('i32', 'value38'),
    ('V', 'text7', 11),
    ('V', 'text8', 101),
    ('V', 'text9', 101),
]


# TR 360010: the 301010 response with single-precision prices, and further members at its end.
P360010 = retyped(P301010, {
    "value1": ("F", "value1"),
    "value2": ("F", "value2"),
    "value3": ("F", "value3"),
    "value4": ("F", "value4"),
    "value5": ("F", "value5"),
    "value6": ("F", "value6"),
    "value7": ("F", "value7"),
    "value8": ("F", "value8"),
    "value9": ("F", "value9"),
    "value25": ("F", "value25"),
    "value28": ("F", "value28"),
    "value29": ("F", "value29"),
    "list2.value1": ("F", "value1"), "list2.value4": ("F", "value4"),
}) + [
    ('V', 'text10', 11),
    ('i32', 'value39'),
    ('i32', 'value40'),
    ('i32', 'value41'),
    ('i32', 'value42'),
    ('i32', 'value43'),
    ('i32', 'value44'),
    ('i32', 'value45'),
    ('i32', 'value46'),
    ('i32', 'value47'),
    ('i32', 'value48'),
    ('i32', 'value49'),
    ('i32', 'value50'),
    ('i32', 'value51'),
    ('F', 'value52'),
    ('F', 'value53'),
    ('F', 'value54'),
    ('F', 'value55'),
    ('F', 'value56'),
    ('F', 'value57'),
    ('V', 'text11', 9),
    ('V', 'text12', 11),
]


P602041 = [
    ('head',),
    ('skip_int32',),
    ('count', 'count', 50),
    ('rep', 'row', 'count', [
        ('V', 'text2', 9),
        ('V', 'text3', 21),
        ('V', 'text4', 31),
        ('V', 'text5', 31),
        ('i32', 'value1'),
        ('i32', 'value2'),
        ('i32', 'value3'),
        ('i32', 'value4'),
        ('i32', 'value7'),
        ('V', 'text6', 31),
        ('V', 'text7', 31),
        ('V', 'text8', 4),
        ('i32', 'value8'),
        ('i32', 'value9'),
        ('V', 'text9', 16),
        ('V', 'text10', 31),
        ('V', 'text11', 3),
        ('V', 'text12', 5),
        ('V', 'text13', 51),
    ]),
    ('next', 'Next'),
]


P660020 = [
    ('skip_int32',),
    ('count', 'count', 50),
    ('rep', 'row', 'count', [
        ('V', 'text1', 16),
        ('skipV',),
        ('i32', 'value6'),
        ('V', 'text6', 31),
        ('skipV',),
        ('V', 'text11', 3),
        ('V', 'text3', 21),
        ('V', 'text4', 31),
        ('i32', 'value1'),
        ('F', 'value3'),
        ('skip_int32',),
        ('i32', 'value5'),
        ('skipV',),
        ('skipV',),
        ('skip_int32',),
        ('skip_int32',),
        ('skip_int32',),
    ]),
    ('next', 'Next'),
]


LIST_A = [
    ('skip_int32',),
    ('count', 'count', 50),
    ('rep', 'row', 'count', [
        ('V', 'text1', 16),
        ('V', 'text2', 11),
        ('V', 'text3', 8),
        ('V', 'text4', 21),
        ('V', 'text5', 31),
        ('V', 'text6', 33),
        ('i32', 'value1'),
        ('i32', 'value2'),
        ('i32', 'value3'),
        ('i32', 'value4'),
        ('V', 'text7', 31),
        ('V', 'text8', 51),
        ('V', 'text9', 101),
        ('V', 'text10', 9),
        ('V', 'text11', 8),
        ('V', 'text12', 31),
        ('V', 'text13', 201),
        ('V', 'text14', 32),
        ('i32', 'value5'),
        ('i32', 'value6'),
        ('i32', 'value7'),
        ('i32', 'value8'),
        ('i32', 'value9'),
        ('V', 'text15', 32),
    ]),
    ('next', 'ListA'),
]


LIST_B = [
    ('skipV',),
    ('f64', 'value1'),
    ('f64', 'value2'),
    ('f64', 'value3'),
    ('f64', 'value4'),
    ('f64', 'value5'),
    ('f64', 'value6'),
    ('f64', 'value7'),
    ('f64', 'value8'),
    ('skip_int32',),
    ('count', 'count', 50),
    ('rep', 'row', 'count', [
        ('V', 'text1', 9),
        ('V', 'text2', 21),
        ('V', 'text3', 31),
        ('V', 'text4', 31),
        ('i32', 'value1'),
        ('i32', 'value2'),
        ('i32', 'value3'),
        ('i32', 'value4'),
        ('i32', 'value5'),
        ('i32', 'value6'),
        ('f64', 'value7'),
        ('i32', 'value8'),
        ('V', 'text5', 31),
        ('V', 'text6', 33),
        ('i32', 'value9'),
        ('i32', 'value10'),
        ('V', 'text7', 16),
        ('V', 'text8', 31),
        ('V', 'text9', 53),
    ]),
    ('next', 'ListB'),
]



# The pieces the board layouts share.
def signed(n):
    """A sign byte and its int32."""
    return [("X", "value%dSign" % n), ("i32", "value%d" % n)]


BOARD_OPENING = (signed(11) + signed(12) + [("i32", "value9")] + signed(10) + signed(13) + signed(14)
                 + signed(15) + signed(1) + [("X", "value2Sign")])
BOARD_COUNTS = [("i32", "value6"), ("i32", "value4"), ("i32", "value7"), ("i32", "value8")]
BOARD_QUOTES = [item for i in range(6) for item in (("X", "quote[%d].sign" % i), ("i32", "quote[%d].value" % i),
                                                    ("i32", "quote[%d].amount" % i))]
BOARD_TOTALS = [("i32", "value24"), ("i32", "value26"), ("i32", "value23"), ("i32", "value25")]
BOARD_MARKER = signed(17) + [("V", "text1", 8), ("i32", "value18"), ("i32", "value19")]
BOARD_DOUBLES = [("f64", "value21"), ("f64", "value22")]
BOARD_CODE = [("VW", "code", 12)]


def board_list(row):
    return [("count", None, None), ("rep", "row", None, row), ("boardKey",)]


BOARD1 = board_list(BOARD_CODE + BOARD_OPENING + [("const", "value2", 20), ("D", "value3")] + BOARD_COUNTS
                    + BOARD_QUOTES + BOARD_TOTALS + BOARD_MARKER + [("i32", "value20")] + BOARD_DOUBLES
                    + [("skip_int32",)])

BOARD2 = board_list(BOARD_CODE + BOARD_OPENING + [("i32", "value2"), ("F", "value3")] + BOARD_COUNTS
                    + BOARD_QUOTES + BOARD_TOTALS + BOARD_MARKER + [("i32", "value20")] + BOARD_DOUBLES
                    + [("i32", "value27")])

# The third layout reads the two sides of the book apart.
BOARD3 = board_list([
    ('VW', 'code', 12),
    ('i32', 'value28'),
    ('i32', 'value9'),
    ('X', 'value11Sign'),
    ('i32', 'value11'),
    ('X', 'value12Sign'),
    ('i32', 'value12'),
    ('X', 'quote[0].sign'),
    ('i32', 'quote[0].value'),
    ('i32', 'quote[0].amount'),
    ('X', 'quote[2].sign'),
    ('i32', 'quote[2].value'),
    ('i32', 'quote[2].amount'),
    ('X', 'quote[4].sign'),
    ('i32', 'quote[4].value'),
    ('i32', 'quote[4].amount'),
    ('X', 'value1Sign'),
    ('i32', 'value1'),
    ('i32', 'value6'),
    ('i32', 'value4'),
    ('i32', 'value5'),
    ('X', 'quote[1].sign'),
    ('i32', 'quote[1].value'),
    ('i32', 'quote[1].amount'),
    ('X', 'quote[3].sign'),
    ('i32', 'quote[3].value'),
    ('i32', 'quote[3].amount'),
    ('X', 'quote[5].sign'),
    ('i32', 'quote[5].value'),
    ('i32', 'quote[5].amount'),
    ('X', 'value2Sign'),
    ('i32', 'value2'),
    ('F', 'value3'),
    ('i32', 'value8'),
    ('i32', 'value7'),
    ('i32', 'value18'),
    ('i32', 'value19'),
    ('X', 'value13Sign'),
    ('i32', 'value13'),
    ('X', 'value14Sign'),
    ('i32', 'value14'),
    ('X', 'value15Sign'),
    ('i32', 'value15'),
    ('X', 'value16Sign'),
    ('i32', 'value16'),
    ('i32', 'value29'),
    ('F', 'value30'),
    ('skipV',),
    ('V', 'text1', 8),
])

BOARD4 = board_list(BOARD_CODE + BOARD_OPENING + [("i32", "value2"), ("F", "value3")] + BOARD_COUNTS
                    + [("i32", "value5"), ("i32", "value31"), ("i32", "value32")] + BOARD_QUOTES + BOARD_TOTALS
                    + [("f64", "value33")] + BOARD_MARKER + [("i32", "value34"), ("i32", "value35")] + BOARD_DOUBLES + [
    ('VW', 'text2', 102),
    ('i32', 'value36'),
    ('VW', 'text3', 22),
    ('F', 'value37'),
    ('i32', 'value38'),
    ('i32', 'value39'),
    ('VW', 'text4', 13),
    ('X', 'value40Sign'),
    ('i32', 'value40'),
    ('X', 'value41Sign'),
    ('i32', 'value41'),
    ('F', 'value42'),
])
