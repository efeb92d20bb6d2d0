#!/usr/bin/env python3
"""Fills every shipped form with a sample waybill and draws it, for review.

    tools/shipdata/preview_forms.py ORVANEL_CLI OUTPUT_FOLDER [--dpi N] [--print]

Uses the command-line companion: "compose" puts the sample into a copy of each
style (with a sender of its own in a scratch address book), "render" draws the
result as PNG, on the preview (form and data) or, with --print, as the printer
would (data only).
"""

import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_styles import forms  # noqa: E402

SENDER = {
    "NAMAE1": "株式会社みなと商会", "ZIPCODE": "5300001", "area": "大阪府",
    "city": "大阪市北区", "location": "梅田三丁目1番1号", "building": "梅田センタービル10階",
    "tel": "06-6345-6789", "tagchr1": "00930", "tagchr2": "6", "tagchr3": "123456",
}

# Which edition composes each file, and the time slot its sample asks for.
EDITION_OF = {
    "払込取扱票.sle": (10, ""), "orbeni.sle": (20, "14時～16時"),
    "vindra.sle": (30, "午前中"), "draymo.sle": (40, ""), "quenlo.sle": (50, "18時～20時"),
    "d_draymo.sle": (40, ""), "draymo2.sle": (40, ""), "d_draymo2.sle": (40, ""),
}


def sample_lines(edition, time_slot):
    lines = [""] * 42
    lines[8] = "山田　花子"
    lines[12] = "1000005"
    lines[13] = "東京都千代田区"
    lines[14] = "丸の内一丁目2番3号"
    lines[41] = "丸の内パークタワー12階"
    lines[15] = "03-1234-5678"
    lines[16] = "15000"
    items = ["焼き菓子詰め合わせ", "紅茶（缶入り）", "ギフトカード", "保冷剤"]
    # Only the payment slip has a fifth line (its notes).
    if edition == 10:
        items = ["会員番号 A-1024", "令和6年度 年会費", "会報送付先変更なし", "", "よろしくお願いします"]
    for n, item in enumerate(items):
        lines[17 + n] = item
    lines[22] = "2024/3/15"
    lines[23] = time_slot
    lines[25] = "12800"
    lines[26] = "2"
    lines[27] = "5"
    lines[28] = "1200"
    lines[29] = "300000"
    return lines


def run(cli, *arguments, env):
    result = subprocess.run([cli, *arguments], env=env, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(arguments[:2])}: {result.stderr.strip()}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("out")
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--print", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(scratch, "home"))
        styles = os.path.join(scratch, "style")
        os.makedirs(styles)
        data = os.path.join(scratch, "singledata.txt")
        for name, style in forms():
            source = os.path.join(styles, name)
            style.write(source)
            edition, time_slot = EDITION_OF[name]
            with open(data, "w", encoding="cp932", newline="\r\n") as out:
                out.write("\n".join(sample_lines(edition, time_slot)) + "\n")
            composed = os.path.join(scratch, "composed_" + name)
            # The first compose creates the address book; the sender is then
            # filled in and the form composed again.
            compose = ["compose", "--edition", str(edition), source, "--data", data,
                       "--date", "2024-03-12", "--out", composed]
            run(args.cli, *compose, env=env)
            book = os.path.join(env["XDG_DATA_HOME"], "orvanel", "database", "addressXe2.db3")
            with sqlite3.connect(book) as db:
                db.execute("UPDATE company SET " + ",".join(f"{k}=?" for k in SENDER)
                           + " WHERE ID=1", list(SENDER.values()))
            run(args.cli, *compose, env=env)
            png = os.path.join(args.out, os.path.splitext(name)[0] + ".png")
            run(args.cli, "render", composed, png, "--dpi", str(args.dpi),
                "--print" if args.print else "--preview",
                "--page", f"{style.width}x{style.height}", env=env)
            print(png)


if __name__ == "__main__":
    main()
