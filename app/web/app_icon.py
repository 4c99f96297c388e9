"""The app's icon, drawn here: a yellow tennis ball with its white seam on the court's green,
written as a PNG with nothing but the standard library."""
import math
import struct
import zlib

GREEN = (0x1D, 0x3B, 0x2A)
BALL = (0xD8, 0xE8, 0x3A)
SEAM = (0xF4, 0xF1, 0xE6)


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixels(size):
    """Rows of RGB pixels: the ball fills 70 % of the square (inside a maskable icon's safe zone)."""
    c = (size - 1) / 2
    r = size * 0.35
    seam_r = r * 0.95
    width = max(1.5, size / 48)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            dx, dy = x - c, y - c
            d = math.hypot(dx, dy)
            colour = GREEN
            edge = r - d
            if edge > -1:
                ball = _mix(BALL, (0x9A, 0xAE, 0x1E), min(1, max(0, (dx + dy) / (2.8 * r) + 0.35)))
                # Two arcs, circles centred left and right outside the ball, make the seam.
                s = min(abs(math.hypot(dx + seam_r * 1.25, dy) - seam_r), abs(math.hypot(dx - seam_r * 1.25, dy) - seam_r))
                if s < width:
                    ball = _mix(SEAM, ball, max(0, s - width + 1))
                colour = _mix(GREEN, ball, min(1, edge + 1))
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


def png(size):
    raw = b"".join(b"\0" + row for row in pixels(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
