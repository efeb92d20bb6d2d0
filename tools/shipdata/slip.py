"""The payment slip with its receipt half, 236 x 108 mm.

Left: the slip itself (account number, amount, account holder, notes, payer).
Right, beyond the perforation: the receipt the payer keeps, with copies of the
account number, holder, amount and payer.
"""

from stylekit import BOLD, GOTHIC, MINCHO, Style, em_mm, rgb

INK = rgb(28, 78, 160)
TINT = rgb(226, 236, 250)
HATCH = rgb(150, 175, 215)

AMOUNT_UNITS = "千百十万千百十円"


def account_boxes(s, x, y, box, height, slots, size):
    """Account number: symbol (5 digits) - check digit - number (up to 6)."""
    first, check, number = slots
    dash = em_mm(size) * 0.8
    s.boxes(x, y, 5, box, height, INK)
    s.digits(first, x, y, 5, box, height, size)
    x += 5 * box
    s.caption(x + 0.3, y + (height - em_mm(size)) / 2, "-", INK, size, MINCHO)
    x += dash
    s.boxes(x, y, 1, box, height, INK)
    s.digits(check, x, y, 1, box, height, size)
    x += box
    s.caption(x + 0.3, y + (height - em_mm(size)) / 2, "-", INK, size, MINCHO)
    x += dash
    s.boxes(x, y, 6, box, height, INK)
    s.digits(number, x, y, 6, box, height, size, right=True)


def amount_boxes(s, x, y, box, height, slot, size):
    s.boxes(x, y, len(AMOUNT_UNITS), box, height, INK, width=2)
    for i, unit in enumerate(AMOUNT_UNITS):
        s.centred(x + i * box, x + (i + 1) * box, y - 2.6, unit, INK, 5)
    # Thicker separators every three figures, as on printed amount boxes.
    for i in (2, 5):
        s.vline(x + i * box, y, y + height, INK, 2)
    s.digits(slot, x, y, len(AMOUNT_UNITS), box, height, size, right=True)


def caption_column(s, x1, x2, y1, y2, text, size=7, vertical=False):
    s.band(x1, y1, x2, y2, TINT, INK)
    if vertical:
        s.vertical(x1, x2, y1 + 1, y2 - 1, text, INK, size)
    else:
        lines = text.split("\n")
        top = (y1 + y2) / 2 - len(lines) * em_mm(size) * 0.6
        for n, part in enumerate(lines):
            s.centred(x1, x2, top + n * em_mm(size) * 1.2, part, INK, size)


def zip_row(s, x, y, slots, size, box=4.2, height=5.5):
    s.caption(x, y + (height - em_mm(8)) / 2, "〒", INK, 8)
    x += 4
    s.boxes(x, y, 3, box, height, INK)
    s.digits(slots[0], x, y, 3, box, height, size)
    x += 3 * box
    s.caption(x + 0.4, y + (height - em_mm(7)) / 2, "-", INK, 7, MINCHO)
    x += 2.6
    s.boxes(x, y, 4, box, height, INK)
    s.digits(slots[1], x, y, 4, box, height, size)


def main_slip(s):
    left, right, top, bottom = 4, 150, 11, 105
    s.caption(6, 2.5, "払込取扱票", INK, 15, GOTHIC, mode=BOLD)
    s.caption(47, 3.2, "この用紙は機械で読み取りますので、金額欄は", INK, 6)
    s.caption(47, 6.2, "右づめでていねいに記入してください。", INK, 6)
    s.caption(110, 4, "通常払込料金加入者負担", INK, 6)
    s.rect(108, 2.8, 148, 8.6, INK)
    s.rect(left, top, right, bottom, INK, width=4)

    # Account number and amount.
    s.hline(left, right, 24, INK, 2)
    caption_column(s, left, 17, top, 24, "口座記号\n番　　号")
    account_boxes(s, 19, 14, 4.6, 8, (51, 52, 53), 12)
    caption_column(s, 86, 94, top, 24, "金額", 7, vertical=True)
    amount_boxes(s, 96, 15.5, 6.6, 7.5, 141, 13)

    # Account holder, charge and remarks.
    s.hline(left, right, 33, INK, 2)
    caption_column(s, left, 17, 24, 33, "加入者名")
    s.data(16, 20, 26.3, 12, right=93)
    s.vline(94, 24, 33, INK)
    caption_column(s, 94, 104, 24, 33, "料金")
    s.band(104, 24, 122, 33, HATCH, INK, brush="右斜線")
    s.vline(122, 24, 33, INK)
    caption_column(s, 122, 132, 24, 33, "備考")

    # Notes and the date stamp.
    s.hline(left, right, 62, INK, 2)
    caption_column(s, left, 10, 33, 62, "通信欄", 7, vertical=True)
    for n in range(5):
        y = 34 + n * 5.6
        s.data(31 + n, 12, y + 1.2, 9, right=93)
        if n < 4:
            s.hline(10, 94, y + 5.6, INK, 0, "点線")
    s.vline(94, 33, 62, INK)
    s.caption(116, 34.5, "日附印", INK, 6)
    s.ellipse(110, 37.5, 134, 61.5, INK, pen="破線")

    # The payer.
    caption_column(s, left, 10, 62, bottom, "ご依頼人", 8, vertical=True)
    s.caption(12, 63.3, "おところ", INK, 6)
    zip_row(s, 23, 63, (1, 2), 10)
    for n, slot in enumerate((3, 4, 5)):
        y = 70 + n * 6
        s.data(slot, 14, y + 1, 10, right=146)
        s.hline(12, 146, y + 6, INK, 0, "点線")
    s.caption(12, 90, "おなまえ", INK, 6)
    s.data(6, 26, 89, 14, right=135)
    s.caption(136, 90, "様", INK, 11, MINCHO)
    s.hline(12, 146, 96.5, INK)
    s.caption(12, 99.3, "電話", INK, 6)
    s.data(8, 24, 98.6, 10, right=35)
    s.caption(35.5, 98.6, "-", INK, 10, MINCHO)
    s.data(9, 39, 98.6, 10, right=50)
    s.caption(50.5, 98.6, "-", INK, 10, MINCHO)
    s.data(10, 54, 98.6, 10, right=146)


def receipt(s):
    left, right, top, bottom = 155, 232, 11, 105
    s.caption(157, 3.4, "振替払込請求書兼受領証", INK, 10, GOTHIC, mode=BOLD)
    s.rect(left, top, right, bottom, INK, width=4)

    s.hline(left, right, 22, INK, 2)
    caption_column(s, left, 166, top, 22, "口座記号\n番　　号", 6)
    account_boxes(s, 168, 13.5, 3.7, 7, (151, 152, 153), 10)

    s.hline(left, right, 30, INK, 2)
    caption_column(s, left, 166, 22, 30, "加入者名", 6)
    s.data(116, 168, 24.3, 10, right=231)

    s.hline(left, right, 42, INK, 2)
    caption_column(s, left, 166, 30, 42, "金額", 7, vertical=True)
    amount_boxes(s, 168, 33.5, 7.6, 7.5, 41, 12)

    s.hline(left, right, 79, INK, 2)
    caption_column(s, left, 161, 42, 79, "ご依頼人", 7, vertical=True)
    zip_row(s, 163, 43.5, (101, 102), 9, box=3.8, height=5)
    for n, slot in enumerate((103, 104, 105)):
        y = 50 + n * 5.5
        s.data(slot, 164, y + 1, 8, right=230)
        s.hline(163, 230, y + 5.5, INK, 0, "点線")
    s.data(106, 166, 70, 11, right=223)
    s.caption(224, 71, "様", INK, 9, MINCHO)

    caption_column(s, left, 166, 79, 90, "料金", 6)
    s.band(166, 79, 192, 90, HATCH, INK, brush="右斜線")
    caption_column(s, left, 166, 90, bottom, "備考", 6)
    s.vline(192, 79, bottom, INK)
    s.caption(206, 80.3, "日附印", INK, 6)
    s.ellipse(202, 83.5, 222, 103.5, INK, pen="破線")


def payment_slip():
    s = Style("払込取扱票", 236, 108)
    main_slip(s)
    # The perforation between the slip and the receipt, with its note.
    s.vline(152.5, 0, 108, INK, 0, "破線")
    s.caption(151, 92, "キリトリ線", INK, 5, rotation=90)
    receipt(s)
    return s
