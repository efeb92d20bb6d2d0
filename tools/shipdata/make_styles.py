#!/usr/bin/env python3
"""Writes the shipped form layouts into data/style/ (CP932, CR LF, no BOM).

    tools/shipdata/make_styles.py [OUTPUT_FOLDER]

Each form is described in slip.py or waybills.py; running this again after a
change rewrites every file, so the files in data/style/ are never edited by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from carriers import draymo, draymo2, orbeni, quenlo, vindra  # noqa: E402
from slip import payment_slip  # noqa: E402


def forms():
    """Each shipped file with its layout. The paper variants of the draymo form
    (prepaid and cash on delivery, first and second design) are files of their own."""
    return [
        ("払込取扱票.sle", payment_slip()),
        ("orbeni.sle", orbeni()),
        ("vindra.sle", vindra()),
        ("draymo.sle", draymo()),
        ("d_draymo.sle", draymo(cash_on_delivery=True)),
        ("draymo2.sle", draymo2()),
        ("d_draymo2.sle", draymo2(cash_on_delivery=True)),
        ("quenlo.sle", quenlo()),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "style")
    os.makedirs(out, exist_ok=True)
    for name, style in forms():
        style.write(os.path.join(out, name))
        print(f"{name}: {style.width} x {style.height} mm, {len(style.lines())} lines, "
              f"slots {sorted(style.slots)}")


if __name__ == "__main__":
    main()
