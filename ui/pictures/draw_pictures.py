#!/usr/bin/python3
"""Draws the header's four GIF pictures and the program icon.

Run from anywhere with Debian's python3 (python3-pil, fonts-wqy-microhei):
    /usr/bin/python3 ui/pictures/draw_pictures.py [--sheet docs/pictures.png]

Every picture is drawn at several times its size and scaled down, so the edges are smooth
without any hand-placed grey pixels. Nothing random is used: running it again writes the same
bytes.

The GIFs are what the header's picture buttons show. A button cuts away every pixel of its
transparent colour, pure red for the banner and black for the globe, so the pictures must not
hold a single pixel of those; the script makes sure of it before it writes anything.
"""

import io
import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
MAKER_NAME = "溪篁软件"
MAKER_HOST = "www.xihuang.example"

SS = 4  # supersampling factor of the GIFs

WHITE = (255, 255, 255)
BANNER_TRANSPARENT = (255, 0, 0)
GLOBE_TRANSPARENT = (0, 0, 0)


# ---------------------------------------------------------------------------------------------
# Small helpers


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def font(size):
    return ImageFont.truetype(FONT_PATH, size, index=0)


def shape_mask(size, draw_fn):
    """An 'L' mask of the given size, drawn white by draw_fn(ImageDraw)."""
    mask = Image.new("L", size, 0)
    draw_fn(ImageDraw.Draw(mask))
    return mask


def gradient_image(size, colour_at):
    """An RGB image whose pixel (x, y) is colour_at(x, y); used for the shaded fills."""
    width, height = size
    data = [colour_at(x, y) for y in range(height) for x in range(width)]
    image = Image.new("RGB", size)
    image.putdata(data)
    return image


def paint(base, colour_or_image, mask):
    """Paints a flat colour or an image through a mask onto base."""
    if isinstance(colour_or_image, tuple):
        layer = Image.new(base.mode, base.size, colour_or_image)
    else:
        layer = colour_or_image
    base.paste(layer, (0, 0), mask)


def scaled(points, s):
    return [(x * s, y * s) for x, y in points]


def thick_polyline(draw, points, width, fill):
    """A polyline with round joins and caps (ImageDraw's own joins leave notches)."""
    r = width / 2.0
    draw.line(points, fill=fill, width=int(round(width)))
    for x, y in points:
        draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)


# ---------------------------------------------------------------------------------------------
# Palette GIF output


def to_palette(image, forbidden):
    """Quantises an RGB picture to one 256-entry palette, without dithering.

    Pictures with at most 256 colours keep them exactly; richer ones go through median cut,
    whose colours are smooth enough for anti-aliased edges. A palette entry that would land
    exactly on the forbidden (transparent) colour is moved by one step, so the picture keeps
    its look and can never be cut by the button's region.
    """
    colours = image.getcolors(256)
    if colours is not None:
        palette_colours = sorted(c for _, c in colours)
        index = {c: i for i, c in enumerate(palette_colours)}
        indexed = Image.new("P", image.size)
        indexed.putdata([index[c] for c in image.getdata()])
    else:
        indexed = image.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        raw = indexed.getpalette()[: 256 * 3]
        palette_colours = [tuple(raw[i : i + 3]) for i in range(0, len(raw), 3)]
    fixed = []
    for colour in palette_colours:
        if colour == forbidden:
            colour = tuple(min(255, v + 1) if v == 0 else v - 1 for v in colour)
        fixed.append(colour)
    while len(fixed) < 256:
        fixed.append(WHITE)
    flat = [v for colour in fixed for v in colour]
    indexed.putpalette(flat)
    indexed.info = {}
    return indexed


def gif_bytes(indexed):
    out = io.BytesIO()
    indexed.save(out, "GIF", optimize=False, interlace=False)
    data = bytearray(out.getvalue())
    # The encoder leaves the colour resolution at one bit; the palette holds 8-bit primaries.
    assert data[10] & 0x87 == 0x87
    data[10] = 0xF7
    return bytes(data)


def check_gif(data, width, height, forbidden):
    """Reads the file back: GIF87a, one frame, 256 colours, no extension, no forbidden pixel."""
    assert data[:6] == b"GIF87a", data[:6]
    screen_w, screen_h, packed = struct.unpack("<HHB", data[6:11])
    assert (screen_w, screen_h) == (width, height)
    assert packed == 0xF7, "global colour table of 256 entries of 8-bit primaries"
    pos = 13 + 256 * 3
    frames = 0
    while True:
        block = data[pos]
        if block == 0x3B:
            assert pos == len(data) - 1, "bytes after the trailer"
            break
        assert block == 0x2C, "only image descriptors, no extensions: found 0x%02X" % block
        frames += 1
        left, top, w, h, flags = struct.unpack("<HHHHB", data[pos + 1 : pos + 10])
        assert (left, top, w, h) == (0, 0, width, height)
        assert flags & 0x80 == 0, "no local colour table"
        pos += 10 + 1  # descriptor and LZW minimum code size
        while data[pos] != 0:
            pos += 1 + data[pos]
        pos += 1
    assert frames == 1
    decoded = Image.open(io.BytesIO(data)).convert("RGB")
    assert decoded.size == (width, height)
    assert forbidden not in set(decoded.getdata()), "picture holds its transparent colour"


def write_gif(name, image, forbidden):
    indexed = to_palette(image, forbidden)
    data = gif_bytes(indexed)
    check_gif(data, image.size[0], image.size[1], forbidden)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
    return Image.open(io.BytesIO(data)).convert("RGB")


# ---------------------------------------------------------------------------------------------
# The banner: the maker's logo


def teardrop(cx, tip_y, bottom_y, half_width, steps=160):
    """Outline of a water drop with its point up, as a polygon."""
    height = bottom_y - tip_y
    raw = []
    for i in range(steps):
        t = 2.0 * math.pi * i / steps
        # The classic teardrop curve, tip at t = 0.
        u = math.cos(t)
        v = math.sin(t) * math.sin(t / 2.0) ** 1.3
        raw.append((v, u))
    max_v = max(abs(v) for v, _ in raw)
    return [(cx + v / max_v * half_width, tip_y + (1.0 - u) / 2.0 * height) for v, u in raw]


BANNER_SCHEMES = {
    "normal": {
        "drop_light": (120, 200, 255),
        "drop_dark": (0, 82, 190),
        "leaf_light": (140, 215, 80),
        "leaf_dark": (30, 140, 60),
        "name_top": (30, 120, 230),
        "name_bottom": (0, 60, 170),
        "rule": (90, 175, 70),
    },
    "hover": {
        "drop_light": (215, 170, 255),
        "drop_dark": (110, 30, 180),
        "leaf_light": (140, 215, 80),
        "leaf_dark": (30, 140, 60),
        "name_top": (160, 70, 230),
        "name_bottom": (100, 20, 170),
        "rule": (90, 175, 70),
    },
}


def draw_banner(scheme, scale=1):
    width, height = 195, 66
    W, H = width * SS, height * SS
    image = Image.new("RGB", (W, H), WHITE)

    # Emblem: a water drop, its lower part a green bank of bamboo leaves under a white wave.
    cx, tip_y, bottom_y, half_w = 25.0, 3.0, 60.0, 20.5
    drop = scaled(teardrop(cx, tip_y, bottom_y, half_w), SS)
    drop_mask = shape_mask((W, H), lambda d: d.polygon(drop, fill=255))

    def drop_colour(x, y):
        # Light at the upper left, deep at the lower right.
        fx, fy = x / SS, y / SS
        t = ((fx - 12.0) * 0.55 + (fy - 14.0) * 0.85) / 46.0
        return mix(scheme["drop_light"], scheme["drop_dark"], t)

    paint(image, gradient_image((W, H), drop_colour), drop_mask)

    # A white wave across the drop, the green water below it.
    def wave_y(fx, base, amp):
        return base + amp * math.sin((fx - cx) / 7.5)

    xs = [cx - half_w - 2 + i * 0.25 for i in range(int((2 * half_w + 4) / 0.25) + 1)]
    wave_top = [(x, wave_y(x, 40.0, 2.6)) for x in xs]
    green_top = [(x, wave_y(x, 43.2, 2.6)) for x in xs]
    wave_poly = scaled(wave_top + [(xs[-1], 70.0), (xs[0], 70.0)], SS)
    green_poly = scaled(green_top + [(xs[-1], 70.0), (xs[0], 70.0)], SS)
    wave_mask = shape_mask((W, H), lambda d: d.polygon(wave_poly, fill=255))
    green_mask = shape_mask((W, H), lambda d: d.polygon(green_poly, fill=255))
    wave_mask = Image.composite(wave_mask, Image.new("L", (W, H), 0), drop_mask)
    green_mask = Image.composite(green_mask, Image.new("L", (W, H), 0), drop_mask)
    paint(image, WHITE, wave_mask)

    def green_colour(x, y):
        fy = y / SS
        return mix(scheme["leaf_light"], scheme["leaf_dark"], (fy - 42.0) / 17.0)

    paint(image, gradient_image((W, H), green_colour), green_mask)

    # Three bamboo leaves rising from the water, each two arcs meeting in points.
    def leaf(x0, y0, x1, y1, bulge, steps=40):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        side_a, side_b = [], []
        for i in range(steps + 1):
            t = i / steps
            b = bulge * math.sin(math.pi * t) * (1.0 - 0.35 * t)
            px, py = x0 + dx * t, y0 + dy * t
            side_a.append((px + nx * b, py + ny * b))
            side_b.append((px - nx * b, py - ny * b))
        return side_a + side_b[::-1]

    leaf_mask = shape_mask(
        (W, H),
        lambda d: (
            d.polygon(scaled(leaf(24.0, 45.0, 33.5, 17.5, 2.9), SS), fill=255),
            d.polygon(scaled(leaf(23.0, 45.0, 21.5, 15.0, 2.6), SS), fill=255),
            d.polygon(scaled(leaf(22.0, 45.0, 14.0, 26.0, 2.4), SS), fill=255),
        ),
    )
    leaf_mask = Image.composite(leaf_mask, Image.new("L", (W, H), 0), drop_mask)

    def leaf_colour(x, y):
        fy = y / SS
        return mix(scheme["leaf_light"], scheme["leaf_dark"], (fy - 18.0) / 28.0)

    paint(image, gradient_image((W, H), leaf_colour), leaf_mask)

    # The maker's name in large blue characters, shaded from top to bottom.
    name_font = font(33 * SS)
    left, top, right, bottom = name_font.getbbox(MAKER_NAME)
    name_x = 54.0 * SS - left
    name_y = 5.0 * SS - top
    name_mask = shape_mask(
        (W, H), lambda d: d.text((name_x, name_y), MAKER_NAME, font=name_font, fill=255,
                                 stroke_width=SS // 2, stroke_fill=255)
    )
    name_top_px, name_bottom_px = 5.0 * SS, 5.0 * SS + (bottom - top)

    def name_colour(x, y):
        return mix(scheme["name_top"], scheme["name_bottom"], (y - name_top_px) / (name_bottom_px - name_top_px))

    paint(image, gradient_image((W, H), name_colour), name_mask)
    name_right = (name_x + right + SS / 2) / SS

    # A thin green rule, then the host in small black letters, both centred under the name.
    rule_y = 43.0
    draw = ImageDraw.Draw(image)
    draw.rectangle(scaled([(56.0, rule_y), (name_right - 1.0, rule_y + 0.75)], SS), fill=scheme["rule"])

    host_font = font(11 * SS)
    hl, ht, hr, hb = host_font.getbbox(MAKER_HOST)
    host_w = (hr - hl) / SS
    host_x = (56.0 + name_right) / 2.0 - host_w / 2.0
    draw.text((host_x * SS - hl, 47.0 * SS - ht), MAKER_HOST, font=host_font, fill=(0, 0, 0))

    small = image.resize((width * scale, height * scale), Image.LANCZOS)
    # Whatever the filter rings into the two hidden rows below the button stays white.
    small.paste(WHITE, (0, 64 * scale, width * scale, height * scale))
    return small


# ---------------------------------------------------------------------------------------------
# The globe: a shaded sphere under a net of lines, with two arrows circling it


GLOBE_SCHEMES = {
    "normal": {
        "sea_light": (150, 210, 255),
        "sea_dark": (10, 60, 175),
        "rim": (20, 60, 150),
        "net": (215, 240, 255),
        "node": WHITE,
        "front_arrow": (225, 30, 35),
        "front_edge": (150, 10, 20),
        "back_arrow": (30, 110, 235),
        "back_edge": (15, 60, 160),
    },
    "hover": {
        "sea_light": (245, 235, 255),
        "sea_dark": (160, 130, 215),
        "rim": (120, 95, 180),
        "net": (255, 255, 255),
        "node": (255, 255, 255),
        "front_arrow": (250, 140, 20),
        "front_edge": (190, 90, 10),
        "back_arrow": (40, 95, 235),
        "back_edge": (20, 55, 165),
    },
}


def rotate_point(p, tilt, spin):
    """Turns a point of the unit sphere about the vertical axis, then tips it toward the viewer."""
    x, y, z = p
    x, z = x * math.cos(spin) + z * math.sin(spin), -x * math.sin(spin) + z * math.cos(spin)
    y, z = y * math.cos(tilt) - z * math.sin(tilt), y * math.sin(tilt) + z * math.cos(tilt)
    return x, y, z


def sphere_point(lat, lon):
    return (math.cos(lat) * math.sin(lon), -math.sin(lat), math.cos(lat) * math.cos(lon))


def draw_globe(scheme, scale=1):
    size = 64
    S = size * SS
    image = Image.new("RGB", (S, S), WHITE)
    gx, gy, gr = 32.0, 32.0, 18.5
    tilt, spin = math.radians(-22.0), math.radians(20.0)

    def project(p):
        x, y, z = rotate_point(p, tilt, spin)
        return (gx + x * gr) * SS, (gy + y * gr) * SS, z

    # The orbit of the arrows: a flat ellipse, tilted, around the globe's centre.
    orbit_rx, orbit_ry, orbit_angle = 28.0, 22.5, math.radians(-14.0)

    def orbit(t):
        ex, ey = orbit_rx * math.cos(t), orbit_ry * math.sin(t)
        ca, sa = math.cos(orbit_angle), math.sin(orbit_angle)
        return gx + ex * ca - ey * sa, gy + ex * sa + ey * ca

    def arrow(draw, t0, t1, body, edge, width):
        steps = 90
        pts = [orbit(t0 + (t1 - t0) * i / steps) for i in range(steps + 1)]
        head_len = 6.5
        # Stop the shaft where the head starts.
        shaft = []
        run = 0.0
        for i, p in enumerate(pts):
            if i:
                run += math.hypot(p[0] - pts[i - 1][0], p[1] - pts[i - 1][1])
            shaft.append((p, run))
        total = shaft[-1][1]
        body_pts = [p for p, d in shaft if d <= total - head_len + 1.0]
        tip = pts[-1]
        base = body_pts[-1]
        dx, dy = tip[0] - base[0], tip[1] - base[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        nx, ny = -uy, ux
        hw = width * 1.45
        head = [
            (tip[0] + ux * 0.8, tip[1] + uy * 0.8),
            (base[0] + nx * hw, base[1] + ny * hw),
            (base[0] - nx * hw, base[1] - ny * hw),
        ]
        thick_polyline(draw, scaled(body_pts, SS), (width + 1.2) * SS, edge)
        draw.polygon(scaled(_grow(head, 0.75), SS), fill=edge)
        thick_polyline(draw, scaled(body_pts, SS), width * SS, body)
        draw.polygon(scaled(head, SS), fill=body)

    draw = ImageDraw.Draw(image)
    # The back arrow runs over the top of the globe, right to left, behind it.
    arrow(draw, math.radians(-6.0), math.radians(-160.0), scheme["back_arrow"], scheme["back_edge"], 2.6)

    # The sphere, lit from the upper left.
    disc = shape_mask((S, S), lambda d: d.ellipse(scaled([(gx - gr, gy - gr), (gx + gr, gy + gr)], SS), fill=255))
    lx, ly = gx - gr * 0.45, gy - gr * 0.5

    def sea_colour(x, y):
        fx, fy = x / SS, y / SS
        d = math.hypot(fx - lx, fy - ly) / (gr * 1.55)
        return mix(scheme["sea_light"], scheme["sea_dark"], d ** 0.9)

    paint(image, gradient_image((S, S), sea_colour), disc)

    # The net: parallels and meridians on the near side, and a few links between cities.
    net = Image.new("L", (S, S), 0)
    net_draw = ImageDraw.Draw(net)
    line_w = int(0.9 * SS)

    def sphere_path(points3d):
        segment = []
        for p in points3d:
            x, y, z = project(p)
            if z > 0.02:
                segment.append((x, y))
            else:
                if len(segment) > 1:
                    net_draw.line(segment, fill=255, width=line_w, joint="curve")
                segment = []
        if len(segment) > 1:
            net_draw.line(segment, fill=255, width=line_w, joint="curve")

    for lat_deg in (-60, -30, 0, 30, 60):
        lat = math.radians(lat_deg)
        sphere_path([sphere_point(lat, math.radians(a)) for a in range(0, 361, 3)])
    for lon_deg in range(0, 180, 30):
        lon = math.radians(lon_deg)
        sphere_path([sphere_point(math.radians(a), lon) for a in range(-180, 181, 3)])

    nodes = [(40, -10), (15, 30), (-20, 5), (-35, 45), (55, 60), (10, -40), (-10, 70)]
    links = [(0, 1), (1, 2), (2, 3), (1, 4), (0, 5), (2, 5), (3, 6), (1, 6), (4, 6)]

    def great_circle(a, b, steps=40):
        pa, pb = sphere_point(*map(math.radians, a)), sphere_point(*map(math.radians, b))
        dot = max(-1.0, min(1.0, sum(u * v for u, v in zip(pa, pb))))
        omega = math.acos(dot)
        out = []
        for i in range(steps + 1):
            t = i / steps
            s0 = math.sin((1 - t) * omega) / math.sin(omega)
            s1 = math.sin(t * omega) / math.sin(omega)
            out.append(tuple(s0 * u + s1 * v for u, v in zip(pa, pb)))
        return out

    for a, b in links:
        sphere_path(great_circle(nodes[a], nodes[b]))
    net = Image.composite(net, Image.new("L", (S, S), 0), disc)
    # The net fades toward the dark rim, as if seen through the air around the globe.
    fade = gradient_image(
        (S, S),
        lambda x, y: (int(255 * max(0.0, min(1.0, 1.35 - 0.85 * math.hypot(x / SS - gx, y / SS - gy) / gr))),) * 3,
    ).convert("L")
    net = Image.composite(net, Image.new("L", (S, S), 0), fade)
    paint(image, scheme["net"], net)

    draw = ImageDraw.Draw(image)
    for node in nodes:
        x, y, z = project(sphere_point(*map(math.radians, node)))
        if z > 0.15:
            r = 1.25 * SS
            draw.ellipse((x - r, y - r, x + r, y + r), fill=scheme["node"])

    # A thin rim keeps the globe's outline crisp against the white.
    ring = shape_mask(
        (S, S),
        lambda d: d.ellipse(scaled([(gx - gr, gy - gr), (gx + gr, gy + gr)], SS), outline=255, width=int(0.8 * SS)),
    )
    paint(image, scheme["rim"], ring)

    # The front arrow passes below the globe, left to right, in front of it.
    arrow(draw, math.radians(172.0), math.radians(20.0), scheme["front_arrow"], scheme["front_edge"], 2.6)

    return image.resize((size * scale, size * scale), Image.LANCZOS)


def _grow(triangle, amount):
    """The triangle pushed outward from its centre by amount, for an edge around it."""
    cx = sum(p[0] for p in triangle) / 3.0
    cy = sum(p[1] for p in triangle) / 3.0
    out = []
    for x, y in triangle:
        d = math.hypot(x - cx, y - cy)
        out.append((x + (x - cx) / d * amount * 1.8, y + (y - cy) / d * amount * 1.8))
    return out


# ---------------------------------------------------------------------------------------------
# The icon: a yin-yang in a pink ring, framed by an orange bagua octagon

ORANGE = (245, 140, 30)
ORANGE_DARK = (200, 95, 15)
PINK = (245, 130, 170)
PINK_LIGHT = (255, 190, 210)
SEGMENT_RED = (220, 45, 40)
SEGMENT_GREEN = (60, 165, 70)
SEGMENT_YELLOW = (250, 210, 40)
YIN = (25, 25, 35)
YANG = (255, 255, 255)

# The eight trigrams in the order of the earlier-heaven board, clockwise from the top;
# bit 2 is the top line, 1 an unbroken line.
TRIGRAMS = [0b111, 0b110, 0b101, 0b100, 0b000, 0b001, 0b010, 0b011]
# Red at top and bottom, yellow at the sides, green between them.
SEGMENT_COLOURS = [SEGMENT_RED, SEGMENT_GREEN, SEGMENT_YELLOW, SEGMENT_GREEN] * 2

ICON_LAYOUTS = {
    # Apothems of the octagon's outer edge and of the band's outer and inner edges; the pink
    # ring's radii; the yin-yang's radius, its dark outline and its dots; the width of the spokes
    # between the band's segments; the trigrams' bar height, gap and width; the supersampling.
    # The smaller sizes drop detail (trigrams, band, dots) rather than shrink it to a blur.
    117: dict(outer=58.5, band_out=53.5, band_in=38.5, ring_out=36.5, ring_in=30.5, yy=29.5, outline=1.0,
              dot=4.4, spokes=1.2, trigrams=(1.9, 1.6, 13.0), ss=8),
    64: dict(outer=32.0, band_out=29.0, band_in=21.0, ring_out=20.0, ring_in=16.5, yy=16.0, outline=0.8,
             dot=2.3, spokes=0.9, trigrams=None, ss=8),
    32: dict(outer=16.0, band_out=14.5, band_in=11.0, ring_out=10.5, ring_in=8.5, yy=8.5, outline=0.6,
             dot=1.2, spokes=0.8, trigrams=None, ss=8),
    16: dict(outer=8.0, band_out=None, band_in=None, ring_out=6.5, ring_in=5.5, yy=5.5, outline=0.5,
             dot=0.0, spokes=0.0, trigrams=None, ss=8),
}


def octagon(cx, cy, apothem):
    """A regular octagon with flat top, bottom and sides."""
    r = apothem / math.cos(math.pi / 8)
    return [
        (cx + r * math.cos(math.pi / 8 + k * math.pi / 4), cy + r * math.sin(math.pi / 8 + k * math.pi / 4))
        for k in range(8)
    ]


def draw_icon_image(size):
    layout = ICON_LAYOUTS[size]
    ss = layout["ss"]
    S = size * ss
    c = size / 2.0
    image = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)

    def px(points):
        return scaled(points, ss)

    def circle_box(r):
        return [((c - r) * ss, (c - r) * ss), ((c + r) * ss, (c + r) * ss)]

    # The orange octagon.
    draw.polygon(px(octagon(c, c, layout["outer"])), fill=ORANGE_DARK + (255,))
    inner_orange = layout["outer"] - max(0.75, layout["outer"] * 0.035)
    draw.polygon(px(octagon(c, c, inner_orange)), fill=ORANGE + (255,))

    # The band of eight segments, one under each side of the octagon.
    if layout["band_out"]:
        band_out = octagon(c, c, layout["band_out"])
        band_in = octagon(c, c, layout["band_in"])
        for k in range(8):
            # Side k of the octagon runs from vertex k-1 to vertex k; the top side is k = 6.
            side = (k + 6) % 8
            a0, a1 = band_out[(side - 1) % 8], band_out[side]
            b0, b1 = band_in[(side - 1) % 8], band_in[side]
            draw.polygon(px([a0, a1, b1, b0]), fill=SEGMENT_COLOURS[k] + (255,))
        # Thin orange spokes between the segments.
        if layout["spokes"]:
            for v in range(8):
                draw.line(px([band_out[v], band_in[v]]), fill=ORANGE + (255,), width=int(layout["spokes"] * ss))
        if layout["trigrams"]:
            draw_trigrams(draw, c, layout, ss)

    # The pink ring, a little lighter at its inner edge.
    draw.ellipse(circle_box(layout["ring_out"]), fill=PINK + (255,))
    mid = (layout["ring_out"] + layout["ring_in"]) / 2.0
    if size >= 64:
        draw.ellipse(circle_box(mid), fill=PINK_LIGHT + (255,))
        draw.ellipse(circle_box(mid - (layout["ring_out"] - layout["ring_in"]) * 0.2), fill=PINK + (255,))
    draw.ellipse(circle_box(layout["ring_in"]), fill=YIN + (255,))

    # The yin-yang, its white half on the left.
    r = layout["yy"]
    if layout["outline"]:
        r -= layout["outline"]
    half = r / 2.0
    box = circle_box(r)
    draw.pieslice(box, 90, 270, fill=YANG + (255,))
    draw.pieslice(box, 270, 90, fill=YIN + (255,))
    draw.ellipse([((c - half) * ss, (c - r) * ss), ((c + half) * ss, c * ss)], fill=YIN + (255,))
    draw.ellipse([((c - half) * ss, c * ss), ((c + half) * ss, (c + r) * ss)], fill=YANG + (255,))
    dot = layout["dot"]
    if dot:
        draw.ellipse([((c - dot) * ss, (c - half - dot) * ss), ((c + dot) * ss, (c - half + dot) * ss)],
                     fill=YANG + (255,))
        draw.ellipse([((c - dot) * ss, (c + half - dot) * ss), ((c + dot) * ss, (c + half + dot) * ss)],
                     fill=YIN + (255,))

    filt = Image.LANCZOS if size >= 64 else Image.BOX
    return image.convert("RGBa").resize((size, size), filt).convert("RGBA")


def draw_trigrams(draw, c, layout, ss):
    """Each segment carries its trigram in three short bars, the top line outermost."""
    band_mid = (layout["band_out"] + layout["band_in"]) / 2.0
    bar_h, gap, bar_w = layout["trigrams"]
    for k, trigram in enumerate(TRIGRAMS):
        angle = -math.pi / 2 + k * math.pi / 4  # clockwise from the top
        ux, uy = math.cos(angle), math.sin(angle)  # outward
        tx, ty = -uy, ux  # along the side
        colour = (120, 40, 20, 255) if SEGMENT_COLOURS[k] != SEGMENT_RED else (255, 235, 200, 255)
        for line in range(3):
            unbroken = (trigram >> (2 - line)) & 1
            offset = band_mid + (1 - line) * (bar_h + gap)
            pieces = [(-0.5, 0.5)] if unbroken else [(-0.5, -0.1), (0.1, 0.5)]
            for a, b in pieces:
                corners = []
                for s, h in ((a, -0.5), (b, -0.5), (b, 0.5), (a, 0.5)):
                    x = c + ux * (offset + h * bar_h) + tx * s * bar_w
                    y = c + uy * (offset + h * bar_h) + ty * s * bar_w
                    corners.append((x * ss, y * ss))
                draw.polygon(corners, fill=colour)


def dib_entry(image):
    """A 32-bit BMP icon image: header, bottom-up BGRA rows, then the 1-bit AND mask."""
    width, height = image.size
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = image.load()
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixels[x, y]
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    mask_stride = ((width + 31) // 32) * 4
    mask_rows = []
    for y in range(height - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(width):
            if pixels[x, y][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(bytes(bits))
    return header + b"".join(rows) + b"".join(mask_rows)


def png_entry(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=False, compress_level=9)
    return out.getvalue()


def icon_bytes(images):
    """An .ico file: PNG for the large image, BMP for 64 pixels and below."""
    entries = []
    for image in images:
        data = png_entry(image) if image.size[0] > 64 else dib_entry(image)
        entries.append((image.size[0], data))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, data in entries:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in entries:
        out += data
    return out


def check_icon(data, sizes):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    assert (reserved, kind, count) == (0, 1, len(sizes))
    for i, size in enumerate(sizes):
        w, h, colours, _, planes, bits, length, offset = struct.unpack("<BBBBHHII", data[6 + 16 * i : 22 + 16 * i])
        assert (w, h, colours, planes, bits) == (size, size, 0, 1, 32)
        body = data[offset : offset + length]
        assert offset + length <= len(data)
        if size > 64:
            assert body[:8] == b"\x89PNG\r\n\x1a\n"
            png = Image.open(io.BytesIO(body))
            assert png.size == (size, size) and png.mode == "RGBA"
        else:
            hdr = struct.unpack("<IiiHHI", body[:20])
            assert hdr == (40, size, size * 2, 1, 32, 0)
            assert length == 40 + size * size * 4 + ((size + 31) // 32) * 4 * size
    # PIL's own reader must find every size too.
    found = Image.open(io.BytesIO(data)).info["sizes"]
    assert found == {(s, s) for s in sizes}, found


def write_icon(name, sizes):
    images = [draw_icon_image(size) for size in sizes]
    data = icon_bytes(images)
    check_icon(data, sizes)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
    return images


# ---------------------------------------------------------------------------------------------
# The contact sheet: every picture side by side, enlarged, for people to look at


def contact_sheet(gifs, icons, path):
    zoom = 3
    pad = 16
    label_font = font(14)
    tiles = []
    for title, image in gifs:
        tiles.append((title, image.resize((image.size[0] * zoom, image.size[1] * zoom), Image.NEAREST)))
    for image in icons:
        z = zoom if image.size[0] > 64 else 256 // image.size[0]
        checker = Image.new("RGB", (image.size[0] * z, image.size[1] * z), WHITE)
        cd = ImageDraw.Draw(checker)
        step = 8
        for y in range(0, checker.size[1], step):
            for x in range(0, checker.size[0], step):
                if (x // step + y // step) % 2:
                    cd.rectangle((x, y, x + step - 1, y + step - 1), fill=(225, 225, 225))
        big = image.resize(checker.size, Image.NEAREST)
        checker.paste(big, (0, 0), big)
        tiles.append(("icon %d×%d" % image.size, checker))
    # Also the icon at its own sizes, as it shows on a title bar or a desktop.
    actual = Image.new("RGB", (sum(i.size[0] + 8 for i in icons) + 8, 117 + 16), (240, 240, 240))
    x = 8
    for image in icons:
        actual.paste(image, (x, 8 + 117 - image.size[1]), image)
        x += image.size[0] + 8
    tiles.append(("icon, actual sizes", actual))

    rows = [tiles[0:2], tiles[2:4], tiles[4:]]
    row_heights = [max(t[1].size[1] for t in row) + 24 for row in rows]
    sheet_w = max(sum(t[1].size[0] + pad for t in row) + pad for row in rows)
    sheet_h = sum(row_heights) + pad * (len(rows) + 1)
    sheet = Image.new("RGB", (sheet_w, sheet_h), (200, 200, 205))
    draw = ImageDraw.Draw(sheet)
    y = pad
    for row, row_h in zip(rows, row_heights):
        x = pad
        for title, tile in row:
            draw.text((x, y), title, font=label_font, fill=(30, 30, 30))
            sheet.paste(tile, (x, y + 22))
            x += tile.size[0] + pad
        y += row_h + pad
    sheet.save(path, "PNG", optimize=False, compress_level=9)


def main():
    gifs = []
    for name, scheme in (("banner", "normal"), ("banner_hover", "hover")):
        picture = write_gif(name + ".gif", draw_banner(BANNER_SCHEMES[scheme]), BANNER_TRANSPARENT)
        gifs.append((name + ".gif", picture))
    for name, scheme in (("globe", "normal"), ("globe_hover", "hover")):
        picture = write_gif(name + ".gif", draw_globe(GLOBE_SCHEMES[scheme]), GLOBE_TRANSPARENT)
        gifs.append((name + ".gif", picture))
    # The same pictures drawn at twice the size, for screens at a higher scale; the program
    # reduces them smoothly to the size each scale needs.
    for name, scheme in (("banner", "normal"), ("banner_hover", "hover")):
        write_gif(name + "_2x.gif", draw_banner(BANNER_SCHEMES[scheme], 2), BANNER_TRANSPARENT)
    for name, scheme in (("globe", "normal"), ("globe_hover", "hover")):
        write_gif(name + "_2x.gif", draw_globe(GLOBE_SCHEMES[scheme], 2), GLOBE_TRANSPARENT)
    icons = write_icon("icon.ico", [117, 64, 32, 16])
    if len(sys.argv) == 3 and sys.argv[1] == "--sheet":
        contact_sheet(gifs, icons, sys.argv[2])


if __name__ == "__main__":
    main()
