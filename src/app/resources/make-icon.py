#!/usr/bin/env python3
"""Draws the program's icon, two drives and a quill, and writes it as an .ico file at the sizes
Explorer asks for (32-bit colour with alpha and a mask for systems that ignore alpha). The build
runs it: the Windows programs' resources hold the .ico, and the Linux icons are its images.

Usage: make-icon.py FILE.ico SIZE..."""
import math
import struct
import sys

SMALL_SIZE = 48  # and below: more samples, as each pixel's edge shows


def samples(size):
    """Per pixel and axis, for smooth edges."""
    return 4 if size <= SMALL_SIZE else 2


def rounded_box(left, top, right, bottom, radius):
    def inside(x, y):
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and left <= x <= right and top <= y <= bottom
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rotated_ellipse(cx, cy, a, b, angle):
    c, s = math.cos(angle), math.sin(angle)
    def inside(x, y):
        u = (x - cx) * c + (y - cy) * s
        v = -(x - cx) * s + (y - cy) * c
        return (u / a) ** 2 + (v / b) ** 2 <= 1
    return inside


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


# Back to front, in a unit square: (shape, red, green, blue, alpha).
LAYERS = [
    (rounded_box(0.06, 0.14, 0.80, 0.46, 0.06), 70, 82, 100, 255),
    (rounded_box(0.09, 0.17, 0.77, 0.43, 0.04), 150, 164, 186, 255),
    (disc(0.20, 0.30, 0.05), 60, 200, 90, 255),
    (rounded_box(0.06, 0.54, 0.80, 0.86, 0.06), 70, 82, 100, 255),
    (rounded_box(0.09, 0.57, 0.77, 0.83, 0.04), 150, 164, 186, 255),
    (disc(0.20, 0.70, 0.05), 60, 200, 90, 255),
    (rotated_ellipse(0.66, 0.34, 0.34, 0.10, -math.pi / 4), 120, 70, 20, 255),
    (rotated_ellipse(0.66, 0.34, 0.31, 0.075, -math.pi / 4), 250, 236, 190, 255),
    (segment(0.24, 0.76, 0.90, 0.10, 0.035), 150, 100, 40, 255),
    (segment(0.14, 0.86, 0.27, 0.73, 0.05), 40, 40, 48, 255),
]


def pixel(px, py, size):
    """Averages the layers over the pixel's samples; colour premultiplied while summing."""
    total = [0.0, 0.0, 0.0, 0.0]
    count = samples(size)
    for sy in range(count):
        for sx in range(count):
            x = (px + (sx + 0.5) / count) / size
            y = (py + (sy + 0.5) / count) / size
            r = g = b = a = 0.0
            for inside, lr, lg, lb, la in LAYERS:
                if inside(x, y):
                    alpha = la / 255.0
                    r, g, b = lr * alpha + r * (1 - alpha), lg * alpha + g * (1 - alpha), lb * alpha + b * (1 - alpha)
                    a = alpha + a * (1 - alpha)
            total = [total[0] + r, total[1] + g, total[2] + b, total[3] + a]
    n = count * count
    alpha = total[3] / n
    if alpha == 0:
        return 0, 0, 0, 0
    return tuple(round(c / n / alpha) for c in total[:3]) + (round(alpha * 255),)


def image(size):
    """BITMAPINFOHEADER, bottom-up BGRA rows, then the AND mask (1 = transparent)."""
    rows = [[pixel(x, y, size) for x in range(size)] for y in range(size)]
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def main(path, sizes):
    images = [image(size) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, data in zip(sizes, images):
        # A width and height of 0 stand for 256.
        edge = size % 256
        entries += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as out:
        out.write(directory + entries + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1], [int(size) for size in sys.argv[2:]])
