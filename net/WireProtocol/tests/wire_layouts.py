"""Reference bytes of the wire layouts, written with struct from the layout tables.

Prints one line per case: its name and its bytes in hex. The C++ test builds the same
cases with the library and compares.
"""
import struct

LOCAL = 568


def frame(code, second, window, code_byte, flags, trailing, body):
    return struct.pack('>IHHIBBH', 16 + len(body), code, second, window, code_byte, flags, trailing) + body


def delivery(kind_size, prefix, body, code_byte=None, real_kind=None):
    """kind_size: cbData. The buffer is zero-filled and at least cbData long."""
    buf = bytearray(max(kind_size, LOCAL + 16 + len(body) + 1))
    if prefix is not None:
        buf[LOCAL:LOCAL + 16] = prefix
    buf[LOCAL + 16:LOCAL + 16 + len(body)] = body
    if code_byte is not None:
        buf[37:41] = b'%04d' % code_byte
    if real_kind is not None:
        buf[0:2] = buf[LOCAL:LOCAL + 2]
        struct.pack_into('<i', buf, 32, -1)
        struct.pack_into('<i', buf, 564, real_kind)
    return bytes(buf[:kind_size])


cases = {}

cases['frame'] = frame(0x0123, 0x4567, 0x89ABCDEF, 7, 0x80, 0x0102, b'hello')
cases['frame-empty-body'] = frame(0x7FF3, 0, 0, 0, 0x81, 0, b'')
cases['heartbeat'] = struct.pack('>IH', 20, 0x7FFE) + b' ' * 14

local = bytearray(LOCAL)
struct.pack_into('<i', local, 560, 52)
struct.pack_into('<i', local, 564, 2)
cases['request'] = bytes(local) + frame(0x0301, 0x0102, 0x00001234, 255, 0x40, 321, b'\x00\x01input record')

# A response whose body was deciphered: cbData = D + 584, code byte 7 -> "0007".
received = frame(0x0301, 0x0102, 0x1234, 7, 0x40, 321, b'ciphertext.')
cases['delivery-rebuilt'] = delivery(11 + 584, received[:16], b'plain text!', code_byte=7)

# A plain response delivered as received: cbData = n + 572, beyond the written bytes.
received = frame(0x0301, 0x0102, 0x1234, 200, 0, 321, b'plain body')
n = len(received)
cases['delivery-as-received'] = delivery(n + 572, received[:16], received[16:], code_byte=200)

# A push of real type 121 on the request socket, to the market windows as 123, whole:
# cbData = (n - 4) + 572.
body = b'\x01\x02\x03\x04\x05' + bytes([121]) + b'record bytes follow'
received = frame(0x7FF3, 0, 0, 3, 0, 0, body)
n = len(received)
rewritten = body[:5] + bytes([123]) + body[6:]
cases['delivery-market-real'] = delivery((n - 4) + 572, received[:16], rewritten, code_byte=3, real_kind=121)

# A push on the real-time socket: the 16 bytes at 568 stay zero.
cases['delivery-realtime-socket'] = delivery((n - 4) + 572, None, body, code_byte=3, real_kind=121)

# A push of another real type on the request socket, to the order windows (kind 120).
body = b'\x00' * 5 + bytes([50]) + b'order notice'
received = frame(0x7FF3, 0, 0, 0, 0, 0, body)
n = len(received)
cases['delivery-order-real'] = delivery((n - 4) + 572, received[:16], body, code_byte=0, real_kind=120)

for name, data in cases.items():
    print(name, data.hex())
