"""Reference records of the hub's fixed-layout decoders, written with struct from the layout
tables, each with the field values a decoder must give.

Prints two lines per case: "<case> <record bytes in hex>" and "<case>.expect <hex of a JSON
object>" naming every field of the structure with its expected value: texts as the hex of
the whole field (zero-padded, cut to the field), characters as their code, integers in
decimal, floats and doubles as the hex of their IEEE bits. Every field gets a value of its
own, so that a field read from the wrong place or into the wrong member shows.
"""
import json
import struct

MARKS = [0x05, 0x2B, 0x32, 0x00, 0x01, 0x0A, 0x7F, 0x10, 0x2D, 0x03, 0x0C, 0x4E]
KOREAN = '삼성전자우선주'.encode('cp949')  # 14 bytes, 7 characters


class Record:
    def __init__(self):
        self.data = bytearray()
        self.expect = {}
        self.n = 0

    def serial(self):
        self.n += 1
        return self.n

    # Items as the layout tables name them.

    def text(self, name, width, value=None):
        n = self.serial()
        if value is None:
            value = ('%s%d' % (name.split('.')[-1][:4], n)).encode()[:width]
        wire = value.ljust(width, b'\0')[:width]
        self.data += wire
        kept = wire.split(b'\0')[0]
        self.expect[name] = kept.ljust(width, b'\0').hex()

    def counted(self, name, width, value=None):
        n = self.serial()
        if value is None:
            value = ('%s-%d' % (name.split('.')[-1], n)).encode()
        self.data += struct.pack('>H', len(value)) + value
        kept = value.split(b'\0')[0][:width]
        self.expect[name] = kept.ljust(width, b'\0').hex()

    def mark(self, name, byte=None):
        n = self.serial()
        if byte is None:
            byte = MARKS[n % len(MARKS)]
        self.data += bytes([byte])
        self.expect[name] = str(ord(('%X' % byte)[0]))

    def side(self, name, letter):
        self.serial()
        self.data += letter
        self.expect[name] = str(ord({b'S': '2', b'B': '5'}.get(letter, '3')))

    def char(self, name, letter):
        self.serial()
        self.data += letter
        self.expect[name] = str(letter[0])

    def i32(self, name, value=None):
        n = self.serial()
        if value is None:
            value = n * 7919 * (-1 if n % 3 == 0 else 1)
        self.data += struct.pack('>i', value)
        self.expect[name] = str(value)

    def u32(self, name, value=None):
        n = self.serial()
        if value is None:
            value = 3000000000 + n * 100003
        self.data += struct.pack('>I', value)
        self.expect[name] = str(value)

    def u16(self, name, value):
        self.serial()
        self.data += struct.pack('>H', value)
        self.expect[name] = str(value)

    def i16(self, name, value):
        self.serial()
        self.data += struct.pack('>h', value)
        self.expect[name] = str(value)

    def f32(self, name, value=None):
        n = self.serial()
        if value is None:
            value = n + 0.25 if n % 2 else -(n + 0.5)
        bits = struct.pack('>f', value)
        self.data += bits
        self.expect[name] = bits.hex()

    def f64(self, name, value):
        self.serial()
        bits = struct.pack('>d', value)
        self.data += bits
        self.expect[name] = bits.hex()

    def u32_as_double(self, name, value):
        self.serial()
        self.data += struct.pack('>I', value)
        self.expect[name] = struct.pack('>d', float(value)).hex()

    def count(self, name, wire, room):
        self.u16(name, wire)
        self.expect[name] = str(min(wire, room))

    def drop_after(self, prefix):
        """Rows past the room are on the wire but not in the structure."""
        for key in [k for k in self.expect if k.startswith(prefix)]:
            del self.expect[key]


def sise17():
    r = Record()
    r.text('code', 12, b'KR7005930003')  # fills the field: no terminating zero
    r.text('time', 8, b'0930\x0012')     # read up to its first zero byte
    r.text('hightime', 8)
    r.text('lowtime', 8)
    r.mark('ceilingmark', 0x05)
    r.i32('ceiling')
    r.mark('floormark', 0x2B)
    r.i32('floor')
    r.text('text2a', 2)
    r.i32('refprice')
    for field in ('avgprice', 'open', 'high', 'low', 'last', 'change'):
        r.mark(field + 'mark')
        r.i32(field)
    r.text('text2b', 2)
    r.f32('rate', 1.0)
    r.f32('turnoverrate')
    r.side('sidemark', b'S')
    r.i32('matchvol')
    r.text('text3', 3)
    r.u32('volume', 0xFFFFFFFF)
    r.u32('value')
    for field in ('bid', 'offer'):
        r.mark(field + 'mark')
        r.i32(field)
    r.text('text2c', 2)
    r.u32('bidvol')
    r.u32('offervol')
    for i in range(4):
        r.i32('values[%d]' % i)
    for field in ('forbuyvol', 'forsellvol', 'fortotroom', 'forcurroom'):
        r.u32(field)
    assert len(r.data) == 160
    return r


def sise40():
    r = Record()
    r.text('code', 12)
    for field in ('time', 'hightime', 'lowtime'):
        r.text(field, 8)
    for field in ('ceiling', 'floor', 'open', 'high', 'low', 'last'):
        r.mark(field + 'mark')
        r.f32(field)
    r.text('text2a', 2)
    r.f32('change')
    r.f32('refprice')
    r.f32('avgprice', 1.0)
    for i in range(6):
        r.f32('values[%d]' % i)
    r.f32('rate')
    r.side('sidemark', b'B')
    r.i32('matchvol')
    r.text('text3', 3)
    r.u32('volume')
    r.u32('value')
    for field in ('bid', 'offer'):
        r.mark(field + 'mark')
        r.f32(field)
    r.text('text2b', 2)
    r.u32('bidvol')
    r.u32('offervol')
    for i in range(4):
        r.i32('values2[%d]' % i)
    for field in ('forbuyvol', 'forsellvol', 'fortotroom', 'forcurroom'):
        r.u32(field)
    assert len(r.data) == 176
    return r


def quote_levels(r, level_price):
    for i in range(10):
        p = 'levels[%d].' % i
        r.mark(p + 'mark1')
        level_price(p + 'price1')
        r.mark(p + 'mark2')
        level_price(p + 'price2')
        r.text(p + 'text2', 2)
        for q in range(4):
            r.u32(p + 'quantity[%d]' % q)


def sise18():
    r = Record()
    r.text('code', 12)
    r.text('time', 8)
    r.mark('mark1')
    r.i32('price1')
    r.mark('mark2')
    r.i32('price2')
    r.text('text2', 2)
    r.u32('quantity1')
    r.u32('quantity2')
    quote_levels(r, r.i32)
    for i in range(19):
        r.i32('values[%d]' % i)
    r.mark('lastmark')
    r.i32('last')
    r.char('single', b'Q')
    r.text('text2end', 2)
    assert len(r.data) == 404
    return r


def sise41():
    r = Record()
    r.text('code', 12)
    r.text('time', 8)
    r.mark('mark1')
    r.f32('price1')
    r.mark('mark2')
    r.f32('price2')
    r.u32('quantity1')
    r.u32('quantity2')
    r.text('text2', 2)
    quote_levels(r, r.u32)
    for i in list(range(5)) + list(range(15, 19)):
        r.i32('values[%d]' % i)
    r.mark('lastmark')
    r.f32('last')
    r.char('single', b'Z')
    assert len(r.data) == 362
    return r


def trade_rows(count, room, float_numbers, ceiling_marked, texts=None):
    r = Record()
    number = r.f32 if float_numbers else r.i32
    r.count('count', count, room)
    for i in range(count):
        p = 'rec[%d].' % i
        code = texts[i] if texts and i < len(texts) else None
        r.counted(p + 'code', 13, code)
        r.counted(p + 'time', 11)
        r.counted(p + 'hightime', 11)
        r.counted(p + 'lowtime', 13)
        if ceiling_marked:
            r.mark(p + 'ceilingmark')
        number(p + 'ceiling')
        r.mark(p + 'floormark')
        number(p + 'floor')
        number(p + 'refprice')
        for field in ('avgprice', 'open', 'high', 'low', 'last', 'change'):
            r.mark(p + field + 'mark')
            number(p + field)
        r.f32(p + 'rate')
        r.f32(p + 'turnoverrate')
        for field in ('matchvol', 'volume', 'value'):
            r.u32(p + field)
        for field in ('bid', 'offer'):
            r.mark(p + field + 'mark')
            number(p + field)
        r.i32(p + 'bidvol')
        r.i32(p + 'offervol')
        for field in ('forbuyvol', 'forsellvol', 'fortotroom', 'forcurroom'):
            r.u32(p + field)
    for i in range(room, count):
        r.drop_after('rec[%d].' % i)
    return r


def numeric_rows(r, count, twelve):
    r.count('count', count, 500)
    for i in range(count):
        p = 'rec[%d].' % i
        r.u32(p + 'value1')
        for v in range(6):
            r.i32(p + 'values2to7[%d]' % v)
        for v in range(3):
            r.u32(p + 'values8to10[%d]' % v)
        if twelve:
            r.i32(p + 'value11')
            r.u32(p + 'value12')
    for i in range(500, count):
        r.drop_after('rec[%d].' % i)


def tr420001(count):
    r = Record()
    numeric_rows(r, count, True)
    r.serial()
    r.data += b'K'
    r.expect['single'] = str(ord('K'))
    r.i32('last', -123456789)
    return r


def tr420004(count):
    r = Record()
    for i in range(3):
        r.u32('head[%d]' % i)
    numeric_rows(r, count, False)
    r.serial()
    r.data += b'\0'
    r.expect['single'] = '0'
    r.i32('last')
    return r


def summary(r, number, list_value, is_360010, count_a, count_b):
    r.counted('text1', 13, b'005930')
    r.counted('text2', 101, KOREAN)
    r.counted('text3', 14, b'a text of more than fourteen bytes')
    r.mark('mark1')
    number('number1')
    r.mark('mark2')
    number('number2')
    number('number3')
    for m, v in ((3, 4), (4, 5), (5, 6)):
        r.mark('mark%d' % m)
        number('number%d' % v)
    r.counted('text4', 12, KOREAN[:12] + b'\xb0')  # the field cuts the text, a half character too
    r.mark('mark6')
    number('number7')
    r.counted('text5', 12, b'')
    r.mark('mark7')
    number('number8')
    r.mark('mark8')
    number('number9')
    r.f32('float1', 1.0)
    for i in range(4):
        r.u32('quantity1to4[%d]' % i)
    r.f32('float2')
    for i in range(3):
        r.u32('quantity5to7[%d]' % i)
    r.i16('shortValue', -12345)
    if is_360010:
        r.u32_as_double('doubleValue', 0xFFFFFFFF)
    else:
        r.f64('doubleValue', 1234.5678)
    for i in range(4):
        r.u32('quantity8to11[%d]' % i)
    r.mark('mark9')
    number('number10')
    r.counted('text6', 4)
    for i in range(2):
        r.u32('quantity12to13[%d]' % i)
    r.count('countA', count_a, 3)
    for i in range(count_a):
        p = 'listA[%d].' % i
        r.u32(p + 'value1')
        r.counted(p + 'text1', 12)
        r.u32(p + 'value2')
        r.counted(p + 'text2', 12)
    for i in range(3, count_a):
        r.drop_after('listA[%d].' % i)
    r.mark('mark10')
    number('number11')
    r.mark('mark11')
    number('number12')
    r.count('countB', count_b, 10)
    for i in range(count_b):
        p = 'listB[%d].' % i
        r.mark(p + 'mark1')
        list_value(p + 'value1')
        r.u32(p + 'quantity1')
        r.u32(p + 'quantity2')
        r.mark(p + 'mark2')
        list_value(p + 'value2')
        r.u32(p + 'quantity3')
        r.u32(p + 'quantity4')
    for i in range(10, count_b):
        r.drop_after('listB[%d].' % i)
    for i in range(9):
        r.i32('values[%d]' % i)
    r.counted('text7', 11)
    r.counted('text8', 101)
    r.counted('text9', 101, b'the last text of the record')


def tr301010(count_a, count_b):
    r = Record()
    summary(r, r.i32, r.i32, False, count_a, count_b)
    return r


def tr360010(count_a, count_b):
    r = Record()
    summary(r, r.f32, r.u32, True, count_a, count_b)
    r.counted('text10', 11)
    for i in range(13):
        r.i32('values2[%d]' % i)
    for i in range(6):
        r.f32('floats[%d]' % i)
    r.counted('text11', 9, b'nine byte text')
    r.counted('text12', 101)
    return r


cases = {
    'sise17': sise17(),
    'sise40': sise40(),
    'sise18': sise18(),
    'sise41': sise41(),
    '301011': trade_rows(2, 150, False, True, [b'a code longer than thirteen bytes', KOREAN]),
    '301011-empty': trade_rows(0, 150, False, True),
    '301011-over': trade_rows(152, 150, False, True),
    '360012': trade_rows(3, 20, True, False),
    '360012-over': trade_rows(23, 20, True, False),
    '420001': tr420001(3),
    '420001-over': tr420001(502),
    '420004': tr420004(2),
    '301010': tr301010(2, 3),
    '301010-over': tr301010(5, 12),
    '360010': tr360010(3, 10),
}

for name, record in cases.items():
    print(name, bytes(record.data).hex())
    print(name + '.expect', json.dumps(record.expect, sort_keys=True).encode().hex())
