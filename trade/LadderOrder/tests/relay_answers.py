# The order relay's answers as the ladder's host reads them: a big-endian 16-bit length,
# then that many bytes of UTF-8 text (an order number or a refusal reason).
import struct


def relay(text, length=None):
    body = text.encode("utf-8")
    return struct.pack(">H", len(body) if length is None else length) + body


print("number", relay("0000123").hex())
print("refusal", relay("Số lượng không hợp lệ").hex())
print("short", relay("0000124", 40).hex())
