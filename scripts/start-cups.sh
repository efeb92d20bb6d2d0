#!/usr/bin/env bash
# Starts the print spooler if it is not running and adds two print queues that
# write every job as a PDF file (cups-pdf), for the tests that print through a
# real spooler: "OrvanelPDF" prints on the whole paper, "OrvanelPDFMargins"
# reports a printable area inset by 8.5 points across and 11.5 points down on
# A4, as many real printers do, and "OrvanelPDFUneven" one whose four margins
# all differ on A4 (left 5.5, top 14, right 9 and bottom 20 points), so that a
# turned page shows which edge went where. All keep text as vector outlines
# (pdftops as the PostScript renderer), so positions read back exactly.
# Running it again changes nothing; it fails when a queue cannot be made.
set -euo pipefail

queue=OrvanelPDF
model=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

if ! command -v cupsd >/dev/null; then
    echo "start-cups: CUPS is not installed (scripts/install-deps.sh installs it)." >&2
    exit 1
fi

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    # A machine booted with systemd runs the spooler as a service; a container
    # or CI job has no service manager, so the daemon is started directly.
    if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
        "${sudo[@]}" systemctl start cups
    else
        "${sudo[@]}" cupsd
    fi
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.2
    done
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        echo "start-cups: the CUPS scheduler did not start." >&2
        exit 1
    fi
fi

ppd_folder=$(mktemp -d)
trap 'rm -rf "$ppd_folder"' EXIT
# The PDF printer's description with another printable area on A4, given as
# PostScript does: left, bottom, right and top edge in points from the paper's
# lower-left corner (A4 is 595 x 842 points).
a4_ppd() { # file, imageable area
    sed -E "s|^\\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: \"$2\"|" \
        "/usr/share/ppd/${model#lsb/usr/}" >"$1"
}
a4_ppd "$ppd_folder/margins.ppd" "8.5 11.5 586.5 830.5"
a4_ppd "$ppd_folder/uneven.ppd" "5.5 20 586 828"

add_queue() { # name, then how lpadmin gets its driver
    local name=$1
    shift
    if ! lpstat -p "$name" >/dev/null 2>&1; then
        "${sudo[@]}" lpadmin -p "$name" -v cups-pdf:/ -E "$@"
    fi
    "${sudo[@]}" lpadmin -p "$name" -o pdftops-renderer-default=pdftops
    "${sudo[@]}" cupsenable "$name"
    "${sudo[@]}" cupsaccept "$name"
    if ! lpstat -p "$name" 2>/dev/null | grep -qw enabled ||
        ! lpstat -a "$name" 2>/dev/null | grep -q "^$name accepting"; then
        echo "start-cups: the queue $name could not be made." >&2
        exit 1
    fi
    echo "start-cups: queue $name is ready."
}
add_queue "$queue" -m "$model"
add_queue OrvanelPDFMargins -P "$ppd_folder/margins.ppd"
add_queue OrvanelPDFUneven -P "$ppd_folder/uneven.ppd"
