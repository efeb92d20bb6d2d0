"""Building blocks for the shipped form layouts (.sle style files).

A style is a list of item lines, each a field list ending in ";". The pre-printed
parts of a form (frame, boxes, captions) are drawn on the preview only (no-print
flag 1); the data items, which carry a slot number, are the only ones printed.
Every item that is not a data item carries "-" in its slot field, so the
program's slot look-ups (which compare that field with a number, 0 included)
can never pick a frame line or a caption.

Every data item knows the box it prints into: its far corner (X2, Y2) is the
box's corner opposite the anchor, and the header asks the program to fit the
texts into their boxes, condensing a text too wide for its box.
"""

import unicodedata

MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"

# Writing modes of text items; any angle other than 0 writes rotated (mode 4).
HORIZONTAL, VERTICAL, BOLD, GRADIENT = 0, 1, 2, 3

PREVIEW_ONLY = 1
PRINTED = 0


def rgb(r, g, b):
    """A colour value as the style files hold it: 0x00BBGGRR."""
    return r | (g << 8) | (b << 16)


BLACK = rgb(0, 0, 0)
WHITE = rgb(255, 255, 255)


def mm(value):
    """A length as the files write it: up to one decimal, no trailing zeros."""
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def em_mm(size):
    """The character height of a size in points, in millimetres."""
    return size * 25.4 / 72


def text_width(text, size, pitch=0.0):
    if pitch:
        return abs(pitch) * len(text)
    em = em_mm(size)
    return sum(em if unicodedata.east_asian_width(c) in "WFA" else em / 2 for c in text)


class Style:
    """One form: a header and its items, in drawing order."""

    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.form = []  # the pre-printed form, drawn first
        self.fill = []  # the data items, drawn over it
        self.slots = set()

    # Shapes ---------------------------------------------------------------

    def line(self, x1, y1, x2, y2, colour, width=0, pen="実線"):
        self.form.append(
            f"0;-;0;0;line;{mm(x1)};{mm(y1)};{mm(x2)};{mm(y2)};{width};{pen};{colour};"
            f"{PREVIEW_ONLY};")

    def rect(self, x1, y1, x2, y2, colour, width=0, pen="実線"):
        self.form.append(
            f"0;-;0;0;rect;{mm(x1)};{mm(y1)};{mm(x2)};{mm(y2)};{width};{pen};{colour};"
            f"{PREVIEW_ONLY};")

    def band(self, x1, y1, x2, y2, fill, outline=None, width=0, brush="塗潰", corner=0):
        """A filled rectangle (rounded when corner > 0), outlined in `outline`."""
        outline = fill if outline is None else outline
        self.form.append(
            f"0;-;0;0;rrect;{mm(x1)};{mm(y1)};{mm(x2)};{mm(y2)};{corner};{corner};{width};"
            f"実線;{outline};{brush};{fill};{PREVIEW_ONLY};")

    def ellipse(self, x1, y1, x2, y2, colour, fill=WHITE, width=0, pen="実線", brush="塗潰"):
        self.form.append(
            f"0;-;0;0;Ellipse;{mm(x1)};{mm(y1)};{mm(x2)};{mm(y2)};{width};{pen};{colour};"
            f"{brush};{fill};{PREVIEW_ONLY};")

    def hline(self, x1, x2, y, colour, width=0, pen="実線"):
        self.line(x1, y, x2, y, colour, width, pen)

    def vline(self, x, y1, y2, colour, width=0, pen="実線"):
        self.line(x, y1, x, y2, colour, width, pen)

    def boxes(self, x, y, count, box_w, box_h, colour, width=0):
        """A row of character boxes sharing their sides."""
        self.rect(x, y, x + count * box_w, y + box_h, colour, width)
        for i in range(1, count):
            self.vline(x + i * box_w, y, y + box_h, colour, 0, "点線")

    # Texts ----------------------------------------------------------------

    def _text(self, items, slot, kind, x, y, text, size, font, mode, pitch, colour, printed,
              decoration="", rotation=0, second=BLACK, shadow=(0, 0), box=None):
        assert isinstance(size, int), "font sizes are whole points"
        if box is not None:
            x2, y2 = box
        elif mode == VERTICAL:
            step = abs(pitch) if pitch else size / 2
            x2, y2 = x + em_mm(size), y + step * max(len(text), 1)
        else:
            x2, y2 = x + text_width(text, size, pitch), y + em_mm(size)
        items.append(
            f"0;{slot};0;0;{kind};{mm(x)};{mm(y)};{mm(x2)};{mm(y2)};{mm(shadow[0])};"
            f"{mm(shadow[1])};{rotation};{second};{font};{size};{decoration};{mode};"
            f"{mm(pitch)};{colour};{text};{PRINTED if printed else PREVIEW_ONLY};0;")

    def caption(self, x, y, text, colour, size=7, font=GOTHIC, mode=HORIZONTAL, pitch=0,
                decoration="", rotation=0, second=BLACK):
        """Pre-printed wording of the form."""
        self._text(self.form, "-", "char", x, y, text, size, font, mode, pitch, colour, False,
                   decoration, rotation, second)

    def centred(self, x1, x2, y, text, colour, size=7, font=GOTHIC, decoration=""):
        width = text_width(text, size)
        self.caption((x1 + x2 - width) / 2, y, text, colour, size, font,
                     decoration=decoration)

    def vertical(self, x1, x2, y1, y2, text, colour, size=8, font=GOTHIC):
        """A caption written downward, centred in a column."""
        step = (y2 - y1) / len(text)
        em = em_mm(size)
        self.caption((x1 + x2 - em) / 2, y1 + (step - em) / 2, text, colour, size, font,
                     mode=VERTICAL, pitch=step)

    def data(self, slot, x, y, size=10, font=MINCHO, pitch=0, mode=HORIZONTAL, *, right):
        """A printed text that the waybill fills through its slot, in a box one
        line high from its anchor to `right` (for a right-aligned stepped text,
        from `right` back to its anchor)."""
        assert slot not in self.slots, f"slot {slot} twice in {self.name}"
        assert right < x if pitch < 0 else right > x, f"slot {slot}: no room in its box"
        self.slots.add(slot)
        self._text(self.fill, slot, "data", x, y, "", size, font, mode, pitch, BLACK, True,
                   box=(right, y + em_mm(size)))

    def digits(self, slot, x, y, count, box_w, box_h, size=11, right=False):
        """A datum written one character per box; right-aligned boxes fill from
        the last box backwards, as amounts and account numbers are written. A
        datum with more characters than boxes does not fit."""
        em_half = em_mm(size) / 2
        inset = (box_w - em_half) / 2
        top = y + (box_h - em_mm(size)) / 2
        # The box spans the steps as the file writes them, to the tenth.
        step = float(mm(box_w))
        if right:
            anchor = float(mm(x + count * box_w + inset))
            self.data(slot, anchor, top, size, pitch=-step, right=anchor - count * step)
        else:
            anchor = float(mm(x + inset))
            self.data(slot, anchor, top, size, pitch=step, right=anchor + count * step)

    # Output ---------------------------------------------------------------

    def lines(self):
        # No "header" item: the whole-form offset corrects where the printer puts
        # the form, so the preview keeps the data in their boxes unless the user
        # asks to see the offset ("全体位置も反映させる"), which moves both alike.
        # Paper 9 (A4), landscape: every form is wider than A4 portrait leaves
        # room for, and a printer the user has not set up takes this paper.
        # Field 10 "1": texts are fitted into their boxes.
        header = "header;Ver1.2;0;0;9;1;401;110;0;1;;"
        return [header] + self.form + self.fill

    def write(self, path):
        with open(path, "w", encoding="cp932", newline="\r\n") as out:
            for line in self.lines():
                out.write(line + "\n")
