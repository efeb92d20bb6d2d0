"""One layout per carrier's waybill, built from the blocks of waybills.py."""

from stylekit import Style, em_mm, rgb
from waybills import (RED, Ink, badge, cod_amount, count_box, destination, figure_boxes,
                      handling, heading, items, label, month_day, sender, side_note, stamp,
                      time_slots, title, tracking)

ORBENI = Ink(rgb(0, 122, 74), rgb(222, 242, 230), rgb(0, 60, 30))
VINDRA = Ink(rgb(20, 72, 160), rgb(224, 233, 248), rgb(10, 30, 90))
DRAYMO = Ink(rgb(214, 96, 0), rgb(253, 236, 218), rgb(130, 40, 0))
QUENLO = Ink(rgb(112, 48, 140), rgb(240, 228, 246), rgb(60, 10, 80))


def fees(s, ink, x1, x2, y1, y2, rows=("運賃", "保険料", "合計")):
    """The carrier's own charges, filled in by hand at the counter."""
    s.rect(x1, y1, x2, y2, ink.main)
    height = (y2 - y1) / len(rows)
    for n, text in enumerate(rows):
        y = y1 + n * height
        if n:
            s.hline(x1, x2, y, ink.main)
        label(s, ink, x1 + 1.5, y + (height - em_mm(6)) / 2, text)
        s.caption(x2 - 4, y + (height - em_mm(7)) / 2, "円", ink.main, 7)
    s.vline(x1 + 11, y1, y2, ink.main)


def weight_box(s, ink, x1, x2, y1, y2):
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x2, y1, y1 + 5, "重量")
    s.caption(x2 - 6, y2 - em_mm(8) - 1, "kg", ink.main, 8)


def insured(s, ink, x1, x2, y1, y2):
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x2, y1, y1 + 5, "保険金額（30万円まで）")
    figure_boxes(s, ink, x1 + 2, x2 - 2, y1 + 6.5, y2 - y1 - 8, "百十万千百十円", 71, size=12)


def orbeni():
    s = Style("orbeni", 190, 108)
    ink = ORBENI
    x = title(s, ink, 4, 2.5, "オルベニ宅配便", 15, gradient=True)
    badge(s, x + 3, 3.2, "発払い", ink.main)
    destination(s, ink, 3, 121, 12, 56)
    sender(s, ink, 3, 121, 57, 86)
    items(s, ink, 3, 121, 87, 106)

    tracking(s, ink, 124, 187, 2, 17, "4402-1187-3305")
    month_day(s, ink, 124, 187, 18, 33, "お届け希望日")
    labels = ["午前中", "12～14", "14～16", "16～18", "18～20", "20～21", "希望しない"]
    time_slots(s, ink, 124, 187, 34, 62, [(text, 61 + n) for n, text in enumerate(labels)], 4)
    handling(s, ink, 124, 187, 63, 75)
    stamp(s, ink, 124, 154, 76, 106, "受付印")
    fees(s, ink, 156, 187, 76, 106)
    side_note(s, ink, 187.6, 104, "お届け先控え　ご依頼主控え　配達票")
    return s


def vindra():
    s = Style("vindra", 210, 110)
    ink = VINDRA
    x = title(s, ink, 4, 2.5, "ヴィンドラ急便", 15)
    x = badge(s, x + 3, 3.2, "代金引換", RED)
    s.caption(x + 3, 5.4, "コレクトサービス用伝票", ink.main, 7)
    destination(s, ink, 3, 131, 12, 56, one_tel=True)
    sender(s, ink, 3, 131, 57, 86)
    items(s, ink, 3, 131, 87, 107)

    cod_amount(s, ink, 134, 207, 2, 22)
    month_day(s, ink, 134, 207, 23, 38, "希望お届け日")
    labels = ["指定なし", "午前中", "14～16", "16～18", "18～20", "19～21"]
    time_slots(s, ink, 134, 207, 39, 66, [(text, 61 + n) for n, text in enumerate(labels)], 3)
    tracking(s, ink, 134, 207, 67, 82, "7031-5520-9146")
    stamp(s, ink, 134, 166, 83, 107, "受付印")
    fees(s, ink, 168, 207, 83, 107, ("運賃", "手数料", "合計"))
    return s


def draymo_heading(s, ink, cash_on_delivery, gradient=False):
    x = title(s, ink, 4, 2.5, "ドレイモ便", 15, gradient=gradient)
    if cash_on_delivery:
        badge(s, x + 3, 3.2, "代金引換", RED)
    else:
        badge(s, x + 3, 3.2, "元払", ink.main)


def draymo(cash_on_delivery=False):
    """First design: addresses on the left, the carrier's fields on the right."""
    s = Style("d_draymo" if cash_on_delivery else "draymo", 200, 110)
    ink = DRAYMO
    draymo_heading(s, ink, cash_on_delivery)
    destination(s, ink, 3, 124, 12, 56)
    sender(s, ink, 3, 124, 57, 86)
    items(s, ink, 3, 124, 87, 107)

    tracking(s, ink, 127, 197, 2, 16, "2208-6419-0572")
    month_day(s, ink, 127, 197, 18, 33, "お届け予定日")
    count_box(s, ink, 127, 160, 34, 48, "個数", "個", 70)
    weight_box(s, ink, 162, 197, 34, 48)
    insured(s, ink, 127, 197, 49, 64)
    if cash_on_delivery:
        cod_amount(s, ink, 127, 197, 65, 85, (41, 35))
        stamp(s, ink, 127, 158, 86, 107, "受付印")
        fees(s, ink, 160, 197, 86, 107, ("運賃", "手数料", "合計"))
    else:
        handling(s, ink, 127, 197, 65, 77)
        stamp(s, ink, 127, 158, 78, 107, "受付印")
        fees(s, ink, 160, 197, 78, 107)
    return s


def draymo2(cash_on_delivery=False):
    """Second design: the carrier's fields in a column on the left."""
    s = Style("d_draymo2" if cash_on_delivery else "draymo2", 180, 108)
    ink = DRAYMO
    draymo_heading(s, ink, cash_on_delivery, gradient=True)
    tracking(s, ink, 118, 177, 1, 16, "2291-0048-7736")
    month_day(s, ink, 3, 58, 17, 31, "お届け予定日", box=10)
    count_box(s, ink, 3, 30, 32, 45, "個数", "個", 70)
    weight_box(s, ink, 31, 58, 32, 45)
    insured(s, ink, 3, 58, 46, 61)
    if cash_on_delivery:
        cod_amount(s, ink, 3, 58, 62, 82, (41, 35))
        stamp(s, ink, 3, 29, 83, 106, "受付印")
        fees(s, ink, 30, 58, 83, 106, ("運賃", "手数料", "合計"))
    else:
        stamp(s, ink, 3, 29, 62, 86, "受付印")
        fees(s, ink, 30, 58, 62, 86)
        handling(s, ink, 3, 58, 87, 106, ("ワレモノ", "ナマモノ", "天地無用"))
    destination(s, ink, 61, 177, 17, 58)
    sender(s, ink, 61, 177, 59, 86)
    items(s, ink, 61, 177, 87, 106)
    return s


def print_date(s, ink, x1, x2, y1, y2):
    """The date the parcel is handed over, printed by the program."""
    s.rect(x1, y1, x2, y2, ink.main, width=2)
    heading(s, ink, x1, x1 + 12, y1, y2, "発送日")
    x = x1 + 14
    height = y2 - y1 - 2
    for slot, digits, unit in ((121, 4, "年"), (122, 2, "月"), (123, 2, "日")):
        width = digits * 3.2
        s.rect(x, y1 + 1, x + width, y2 - 1, ink.main)
        s.digits(slot, x, y1 + 1, digits, 3.2, height, 10)
        s.caption(x + width + 0.8, y2 - 1 - em_mm(7), unit, ink.main, 7)
        x += width + 5


def quenlo():
    s = Style("quenlo", 210, 110)
    ink = QUENLO
    x = title(s, ink, 4, 2.5, "クエンロ便", 15)
    badge(s, x + 3, 3.2, "発払", ink.main)
    print_date(s, ink, 134, 207, 2, 10.5)
    destination(s, ink, 3, 131, 12, 56)
    sender(s, ink, 3, 131, 57, 86, caption="荷送人")
    items(s, ink, 3, 131, 87, 107)

    month_day(s, ink, 134, 207, 12, 27, "ご希望お届け日")
    count_box(s, ink, 134, 170, 28, 41, "個数", "個", 70)
    weight_box(s, ink, 172, 207, 28, 41)
    labels = ["10～12", "12～14", "14～16", "16～18", "18～20"]
    cells = [(text, 61 + n) for n, text in enumerate(labels)] + [("希望なし", None)]
    time_slots(s, ink, 134, 207, 42, 69, cells, 3)
    tracking(s, ink, 134, 207, 70, 85, "5106-3382-4410")
    stamp(s, ink, 134, 162, 86, 107, "受付印")
    handling(s, ink, 164, 207, 86, 96, ("ワレモノ", "天地無用"))
    fees(s, ink, 164, 207, 97, 107, ("運賃",))
    return s
