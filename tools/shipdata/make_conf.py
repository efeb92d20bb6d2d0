#!/usr/bin/env python3
"""Writes the first settings file of every edition into data/conf/.

    tools/shipdata/make_conf.py [OUTPUT_FOLDER]

The install folder's conf/ is copied into an edition's work folder on its first
start, so each edition finds a settings file named after its executable, in the
program's own format (CP932, CR LF), with these defaults.
"""

import os
import sys

EXECUTABLES = ["tamsel_xe2", "orbeni_xe2", "vindra_xe2", "draymo_xe2", "quenlo_xe2",
               "ferrowe_xe2"]

# Where the form has boxes for an amount (the payment slip, the cash-on-delivery
# forms), the yen mark starts switched on, so the amount cannot be extended.
YEN_MARK = {"tamsel_xe2", "vindra_xe2", "ferrowe_xe2"}


def settings(executable):
    flag = lambda on: "True" if on else "False"  # noqa: E731
    return [
        "[Version]=1.00",
        "[ZIP_CHANGE]=0",
        "[ITEM1]=",
        "[ITEM2]=",
        "[ITEM3]=",
        "[ITEM4]=",
        "[FixKingaku]=",
        "[COPYS]=1",
        f"[Preview_Locate]={flag(False)}",
        f"[DatePrint]={flag(False)}",
        f"[ItemFix]={flag(False)}",
        f"[YenMark]={flag(executable in YEN_MARK)}",
        f"[RirekiWrite]={flag(False)}",
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "conf")
    os.makedirs(out, exist_ok=True)
    for executable in EXECUTABLES:
        path = os.path.join(out, executable + ".conf")
        with open(path, "w", encoding="cp932", newline="\r\n") as f:
            f.write("\n".join(settings(executable)) + "\n")
        print(path)


if __name__ == "__main__":
    main()
