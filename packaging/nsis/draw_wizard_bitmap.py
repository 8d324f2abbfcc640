#!/usr/bin/python3
"""Draws the picture on the left of the installer's first and last pages (164 x 314, 24-bit BMP).

Run with Debian's python3 (python3-pil, fonts-wqy-microhei):
    /usr/bin/python3 packaging/nsis/draw_wizard_bitmap.py

It shows the program's icon, its name, and six bars in the red and yellow of a casting. Nothing
random is used: running it again writes the same bytes.
"""

import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
WIDTH, HEIGHT = 164, 314
SS = 4  # drawn at four times the size and scaled down, for smooth edges

RED = (204, 0, 0)
YELLOW = (255, 204, 0)
INK = (60, 60, 60)


def main():
    image = Image.new("RGB", (WIDTH * SS, HEIGHT * SS), (255, 255, 255))
    draw = ImageDraw.Draw(image)

    # Six lines from the top down: whole and broken, red and yellow in turn.
    broken = [False, True, False, False, True, True]
    left, right, bar = 30 * SS, (WIDTH - 30) * SS, 9 * SS
    top = 170 * SS
    for i, is_broken in enumerate(broken):
        y = top + i * 20 * SS
        colour = RED if i % 2 == 0 else YELLOW
        if is_broken:
            gap = 14 * SS
            middle = (left + right) // 2
            draw.rectangle([left, y, middle - gap // 2, y + bar], fill=colour)
            draw.rectangle([middle + gap // 2, y, right, y + bar], fill=colour)
        else:
            draw.rectangle([left, y, right, y + bar], fill=colour)

    font = ImageFont.truetype(FONT_PATH, 20 * SS)
    name = "溪篁·筮澜"
    width = draw.textlength(name, font=font)
    draw.text(((WIDTH * SS - width) / 2, 122 * SS), name, font=font, fill=INK)

    image = image.resize((WIDTH, HEIGHT), Image.LANCZOS)
    icon = Image.open(os.path.join(ROOT, "ui", "pictures", "icon.ico"))
    icon.size = max(icon.ico.sizes())
    icon = icon.convert("RGBA").resize((96, 96), Image.LANCZOS)
    image.paste(icon, ((WIDTH - 96) // 2, 18), icon)
    image.save(os.path.join(HERE, "wizard.bmp"), format="BMP")


if __name__ == "__main__":
    main()
