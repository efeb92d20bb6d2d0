"""The carriers' waybills: shared blocks and one layout per form.

Every waybill has the destination (お届け先), the sender and the item names on
the left, and on the right what the carrier's form asks for besides: delivery
date, time slots, parcels, insured value, the cash-on-delivery amount, the
tracking number and stamps. Each carrier prints in its own ink.
"""

from dataclasses import dataclass

from stylekit import BLACK, BOLD, GOTHIC, GRADIENT, MINCHO, WHITE, em_mm, rgb, text_width


@dataclass
class Ink:
    main: int  # frames and captions
    tint: int  # caption columns and bands
    dark: int  # title gradients end here


RED = rgb(200, 30, 40)

MARK_SIZE = 36  # the "〇" drawn round the chosen time slot's caption


def caption_column(s, ink, x1, x2, y1, y2, text, size=8):
    s.band(x1, y1, x2, y2, ink.tint, ink.main)
    s.vertical(x1, x2, y1 + 1, y2 - 1, text, ink.main, size)


def label(s, ink, x, y, text, size=6):
    s.caption(x, y, text, ink.main, size)


def zip_boxes(s, ink, x, y, slots, box=4.4, height=6, size=11):
    s.caption(x, y + (height - em_mm(9)) / 2, "〒", ink.main, 9)
    x += 4.5
    s.boxes(x, y, 3, box, height, ink.main)
    s.digits(slots[0], x, y, 3, box, height, size)
    x += 3 * box
    s.caption(x + 0.5, y + (height - em_mm(8)) / 2, "-", ink.main, 8, MINCHO)
    x += 3
    s.boxes(x, y, 4, box, height, ink.main)
    s.digits(slots[1], x, y, 4, box, height, size)


def telephone(s, ink, x, y, slots, right, size=10, group=12):
    """The telephone in three groups, or in one field when one slot is given;
    each group's box ends before the next group's dash, the last at `right`."""
    label(s, ink, x, y + 0.6, "電話")
    x += 6.5
    for n, slot in enumerate(slots):
        if n:
            s.caption(x + n * group - 3.4, y, "-", ink.main, size, MINCHO)
        last = n == len(slots) - 1
        s.data(slot, x + n * group, y, size, right=right if last else x + (n + 1) * group - 3.6)


def party(s, ink, x1, x2, y1, y2, caption, slots, address_size=10, name_size=14,
          honorific="様"):
    """An address block: caption column, postal code and telephone, address
    lines and the name. slots: zip pair, address lines, name, telephone groups."""
    zips, lines, name, tels = slots
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    caption_column(s, ink, x1, x1 + 7, y1, y2, caption, 9)
    left = x1 + 9
    zip_boxes(s, ink, left, y1 + 1.5, zips)
    telephone(s, ink, left + 45, y1 + 2.3, tels, x2 - 2)
    step = address_size * 0.6
    top = y1 + 9
    for n, slot in enumerate(lines):
        y = top + n * step
        s.data(slot, left + 1, y + 0.8, address_size, right=x2 - 2)
        s.hline(left, x2 - 2, y + step, ink.main, 0, "点線")
    name_y = top + len(lines) * step + (y2 - top - len(lines) * step - em_mm(name_size)) / 2
    label(s, ink, left, name_y + (em_mm(name_size) - em_mm(6)) / 2 + 0.4, "お名前")
    # The name stops short of the honorific.
    s.data(name, left + 9, name_y + 0.4, name_size, right=x2 - 9 if honorific else x2 - 2)
    if honorific:
        s.caption(x2 - 8, name_y + 1, honorific, ink.main, 11, MINCHO)


def destination(s, ink, x1, x2, y1, y2, one_tel=False):
    tels = (8,) if one_tel else (8, 9, 10)
    party(s, ink, x1, x2, y1, y2, "お届け先", ((1, 2), (3, 4, 5), 6, tels))


def sender(s, ink, x1, x2, y1, y2, caption="ご依頼主"):
    party(s, ink, x1, x2, y1, y2, caption, ((11, 12), (13, 14), 16, (18, 19, 20)),
          address_size=9, name_size=12, honorific="")


def items(s, ink, x1, x2, y1, y2, caption="品名", size=9):
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    caption_column(s, ink, x1, x1 + 7, y1, y2, caption, 9)
    step = (y2 - y1) / 4
    for n in range(4):
        y = y1 + n * step
        s.data(31 + n, x1 + 9, y + (step - em_mm(size)) / 2, size, right=x2 - 2)
        if n < 3:
            s.hline(x1 + 7, x2, y + step, ink.main, 0, "点線")


def cell_caption(s, ink, x1, x2, y1, y2, text, size=7):
    s.centred(x1, x2, (y1 + y2 - em_mm(size)) / 2, text, ink.main, size)


def heading(s, ink, x1, x2, y1, y2, text, size=7):
    s.band(x1, y1, x2, y2, ink.tint, ink.main)
    cell_caption(s, ink, x1, x2, y1, y2, text, size)


def month_day(s, ink, x1, x2, y1, y2, caption, slots=(22, 23), box=11):
    """A date of month and day: "[ ]月[ ]日" under a caption band."""
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x2, y1, y1 + 5, caption)
    top = y1 + 6.5
    height = y2 - top - 1.5
    x = x1 + (x2 - x1 - 2 * box - 12) / 2
    for slot, unit in zip(slots, "月日"):
        s.rect(x, top, x + box, top + height, ink.main)
        s.digits(slot, x, top, 2, box / 2, height, 13, right=True)
        s.caption(x + box + 1, top + height - em_mm(8), unit, ink.main, 8)
        x += box + 6


def time_slots(s, ink, x1, x2, y1, y2, cells, columns, caption="配達希望時間帯（時）"):
    """A grid of time-slot cells; cells are (caption, slot or None). The mark
    is drawn centred over the caption of the chosen cell."""
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x2, y1, y1 + 5, caption)
    rows = (len(cells) + columns - 1) // columns
    width = (x2 - x1) / columns
    height = (y2 - y1 - 5) / rows
    for n, (text, slot) in enumerate(cells):
        cx1 = x1 + (n % columns) * width
        cy1 = y1 + 5 + (n // columns) * height
        s.rect(cx1, cy1, cx1 + width, cy1 + height, ink.main)
        # A caption must fit inside the mark that circles it.
        size = 6 if text_width(text, 6) <= 0.6 * em_mm(MARK_SIZE) else 5
        cell_caption(s, ink, cx1, cx1 + width, cy1, cy1 + height, text, size)
        if slot:
            mark = em_mm(MARK_SIZE)
            s.data(slot, cx1 + (width - mark) / 2, cy1 + (height - mark) / 2, MARK_SIZE,
                   GOTHIC, right=cx1 + width)


def figure_boxes(s, ink, x1, x2, y, height, units, slot, size=12, unit_size=5):
    """Boxes for a sum, written from the right; units name each box."""
    box = (x2 - x1) / len(units)
    s.boxes(x1, y, len(units), box, height, ink.main, width=2)
    for n, unit in enumerate(units):
        s.centred(x1 + n * box, x1 + (n + 1) * box, y + 0.4, unit, ink.main, unit_size)
    s.digits(slot, x1, y + 1, len(units), box, height - 1, size, right=True)


def count_box(s, ink, x1, x2, y1, y2, caption, unit, slot, size=13):
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x2, y1, y1 + 5, caption)
    top = y1 + 5
    s.caption(x2 - 6, y2 - em_mm(8) - 1, unit, ink.main, 8)
    s.digits(slot, x1, top, 4, (x2 - x1 - 7) / 4, y2 - top, size, right=True)


def cod_amount(s, ink, x1, x2, y1, y2, slots=(41,)):
    """The cash-on-delivery amount. Where the form keeps a second slot (the
    amount asked for when pasting a cash-on-delivery order), both share the
    boxes: a waybill fills one or the other."""
    s.rect(x1, y1, x2, y2, RED, width=3)
    s.band(x1, y1, x2, y1 + 5.5, RED)
    s.centred(x1, x2, y1 + 1, "代金引換額（税込）", WHITE, 7, decoration="太字")
    top = y1 + 7
    for slot in slots:
        figure_boxes(s, ink, x1 + 2, x2 - 2, top, y2 - top - 1.5, "百十万千百十円", slot,
                     size=14)


def tracking(s, ink, x1, x2, y1, y2, number):
    """The tracking number with its bar code, printed on the form beforehand."""
    s.rect(x1, y1, x2, y2, ink.main)
    label(s, ink, x1 + 1.5, y1 + 1, "お問合せ伝票番号")
    s.caption(x1 + 1.5, y1 + 3.8, number, BLACK, 10, GOTHIC)
    bars_top = y1 + 8.5
    x = x1 + 2
    widths = [0.35, 0.7, 1.05]
    digits = [int(c) for c in number if c.isdigit()]
    seed = sum(digits)
    n = 0
    while x < x2 - 3:
        seed = (seed * 37 + 11 + digits[n % len(digits)]) % 101
        bar = widths[seed % 3]
        s.band(x, bars_top, x + bar, y2 - 1.5, BLACK)
        x += bar + widths[(seed // 3) % 3] * 0.8
        n += 1


def stamp(s, ink, x1, x2, y1, y2, caption, pen="破線"):
    s.rect(x1, y1, x2, y2, ink.main)
    label(s, ink, x1 + 1.5, y1 + 1, caption)
    size = min(x2 - x1, y2 - y1) - 7
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2 + 1.5
    s.ellipse(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, ink.main, pen=pen)


def handling(s, ink, x1, x2, y1, y2, marks=("ワレモノ", "ナマモノ", "天地無用", "下積厳禁")):
    s.rect(x1, y1, x2, y2, ink.main)
    label(s, ink, x1 + 1.5, y1 + 1, "取扱注意（該当に〇）")
    width = (x2 - x1) / len(marks)
    for n, text in enumerate(marks):
        cell_caption(s, ink, x1 + n * width, x1 + (n + 1) * width, y1 + 3, y2, text, 6)


def title(s, ink, x, y, text, size=15, gradient=False):
    if gradient:
        s.caption(x, y, text, ink.main, size, GOTHIC, mode=GRADIENT, second=ink.dark)
    else:
        s.caption(x, y, text, ink.main, size, GOTHIC, mode=BOLD)
    return x + text_width(text, size)


def badge(s, x, y, text, colour, size=9):
    width = text_width(text, size) + 4
    s.band(x, y, x + width, y + em_mm(size) + 2, colour, corner=2)
    s.caption(x + 2, y + 1, text, WHITE, size, GOTHIC, mode=BOLD)
    return x + width


def side_note(s, ink, x, y, text):
    """A note printed up the form's right edge."""
    s.caption(x, y, text, ink.main, 6, rotation=90)
