# Watch-list records as the servers send them: snapshots of TR 100012 and 100015 and
# real-time trades of type 17, big-endian as the packet reader reads them. Prints
# "<case> <hex>" lines for the tests.
import struct

def text(s):
    b = s.encode()
    return struct.pack('>H', len(b)) + b

def val(sign, v):
    return struct.pack('>Bi', sign, v)

def fval(sign, v):
    return struct.pack('>Bf', sign, v)

def stock(code, name, last, sign, change, rate, volume, amount):
    r = text(code) + text(name)
    r += val(3, 25000) + val(3, 25000) + struct.pack('>i', 0) + val(3, 25000)
    r += val(sign, last) + val(sign, change) + struct.pack('>f', rate) + struct.pack('>ii', volume, amount)
    r += struct.pack('>4i', 0, 0, 0, 0)
    r += val(2, 25100) + val(2, 25500) + val(5, 24800)
    r += struct.pack('>6i', 11, 12, 13, 14, 15, 16)
    for lv in range(3):
        r += val(3, 25200 - 100 * lv) + struct.pack('>i', 100 * (lv + 1))
        r += val(3, 25400 + 100 * lv) + struct.pack('>i', 200 * (lv + 1))
    return r

def futures(code, name, last, change, rate):
    r = text(code) + text(name) + fval(2, last) + fval(2, change) + struct.pack('>f', rate)
    r += struct.pack('>ii', 50, 6000)
    r += fval(3, 0) + struct.pack('>i', 0) + fval(3, 0) + struct.pack('>i', 0)
    r += fval(2, 1230.0) + fval(2, 1240.0) + fval(5, 1220.5)
    r += struct.pack('>6i', 1, 2, 3, 4, 5, 6)
    for lv in range(3):
        r += fval(3, 1234.25) + struct.pack('>i', 10) + fval(3, 1234.75) + struct.pack('>i', 12)
    return r

def trade(code, last, sign, change, rate, volume, amount):
    r = code.encode().ljust(12) + b'09:00:00' * 3
    r += struct.pack('>Bi', 1, 61000) + struct.pack('>Bi', 4, 40000) + b'  ' + struct.pack('>i', 47000)
    r += struct.pack('>Bi', 3, 46900)
    r += struct.pack('>Bi', 3, 47000) + struct.pack('>Bi', 3, 47000) + struct.pack('>Bi', sign, last)
    r += struct.pack('>Bi', sign, last) + struct.pack('>Bi', sign, change) + b'  ' + struct.pack('>ff', rate, 0)
    r += b'S' + struct.pack('>i', 10) + b'   ' + struct.pack('>II', volume, amount)
    r += struct.pack('>Bi', 3, 46600) + struct.pack('>Bi', 3, 46700) + b'  ' + struct.pack('>II', 1, 2)
    r += struct.pack('>4i', 11, 12, 13, 14) + struct.pack('>4I', 21, 22, 0, 0)
    assert len(r) == 160
    return r

# A code of the list twice, a code the list does not hold between two good records.
print('stocks', (struct.pack('>H', 3) + stock('AAA', 'Alpha/ /*', 25300, 2, 300, 1.2, 1000, 2530000)
                 + stock('ZZZ', 'Zed', 999, 3, 0, 0, 0, 0)
                 + stock('BBB', 'Beta', 47000, 5, -300, -0.63, 2000000, 0)).hex())
print('futures', (struct.pack('>H', 1) + futures('VN30F2412', 'VN30 Dec', 1234.5, 2.5, 0.2)).hex())
# The second record ends inside its fields.
print('cut', (struct.pack('>H', 2) + stock('AAA', 'Alpha', 26000, 2, 1000, 4.0, 5, 5)
              + stock('BBB', 'Beta', 1, 2, 1, 0, 0, 0)[:20]).hex())
print('trade', trade('BBB', 46700, 5, 300, -0.64, 2000100, 93400000).hex())
print('again', trade('BBB', 46600, 5, 400, -0.64, 2000100, 93400000).hex())
