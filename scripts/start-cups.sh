#!/usr/bin/env bash
# Starts the print spooler if it is not running and adds the print queue
# "OrvanelPDF", which writes every job as a PDF file (cups-pdf), for the tests
# that print through a real spooler. Running it again changes nothing.
set -euo pipefail

queue=OrvanelPDF
model=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

if ! command -v cupsd >/dev/null; then
    echo "start-cups: CUPS is not installed; the print-queue tests will be skipped." >&2
    exit 0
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

if ! lpstat -p "$queue" >/dev/null 2>&1; then
    "${sudo[@]}" lpadmin -p "$queue" -v cups-pdf:/ -E -m "$model"
fi
"${sudo[@]}" cupsenable "$queue"
"${sudo[@]}" cupsaccept "$queue"
echo "start-cups: queue $queue is ready."
