#!/usr/bin/env bash
# Times `orvanel-cli import` of the program's own export of N destinations
# (edition 40, into an empty address book) beside the sqlite3 shell's
# `.import --csv` of the same file into a table of the export's columns.
# The two run in pairs, A B A B; the medians of CPU time (user + system) and
# wall time are printed with their ratios. CPU time is the steadier figure on
# a busy machine.
#   benchmarks/cli_import.sh BUILD_DIR [N] [PAIRS]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-10000}
pairs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
cli=$build/dist/orvanel-cli

# A first run creates the folders and the databases; the address book is then
# filled and written out by the program's export.
export XDG_DATA_HOME=$work/source
"$cli" export --edition 40 "$work/empty.csv" "$work/senders.csv" >/dev/null 2>&1
sqlite3 "$XDG_DATA_HOME/orvanel/database/addressXe2.db3" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $count)
INSERT INTO address(NAMAE1, NAMAE2, ZIPCODE, area, city, location, building, tel)
SELECT '山田 太郎' || i, CASE WHEN i % 3 = 0 THEN '株式会社サンプル' ELSE '' END,
       printf('%07d', 1000000 + i * 7 % 8999999),
       CASE i % 3 WHEN 0 THEN '東京都' WHEN 1 THEN '大阪府' ELSE '北海道' END,
       CASE i % 3 WHEN 0 THEN '千代田区' WHEN 1 THEN '大阪市北区' ELSE '札幌市中央区' END,
       '丸の内一丁目' || i || '-' || (i % 30 + 1), 'サンプルビル' || (i % 40) || '階',
       '0' || (3 + i % 6) || '-1234-' || (1000 + i % 9000)
FROM n;
SQL
"$cli" export --edition 40 "$work/export.csv" "$work/senders.csv" >/dev/null

# An empty data folder, copied afresh before each import.
export XDG_DATA_HOME=$work/empty
"$cli" export --edition 40 "$work/empty.csv" "$work/senders.csv" >/dev/null 2>&1

# Appends "cpu wall" in seconds of the command to the file named first: CPU
# time (user + system) as the kernel counts it for that one process, which
# wait4 reports to the microsecond (subprocess's fork adds its own time).
timed() {
    python3 - "$@" <<'PY' || { cat "$1.errors" >&2; exit 1; }
import os, sys, time
into, command = sys.argv[1], sys.argv[2:]
actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
           (os.POSIX_SPAWN_OPEN, 2, into + ".errors", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)]
start = time.perf_counter()
pid = os.posix_spawnp(command[0], command, os.environ, file_actions=actions)
_, status, usage = os.wait4(pid, 0)
wall = time.perf_counter() - start
if os.waitstatus_to_exitcode(status) != 0:
    sys.exit(1)
with open(into, "a") as out:
    out.write(f"{usage.ru_utime + usage.ru_stime:.6f} {wall:.6f}\n")
PY
}

: >"$work/program"
: >"$work/shell"
for ((i = 0; i < pairs; ++i)); do
    rm -rf "$work/run" "$work/shell.db3"
    cp -a "$work/empty" "$work/run"
    XDG_DATA_HOME=$work/run timed "$work/program" "$cli" import --edition 40 "$work/export.csv"
    rows=$(sqlite3 "$work/run/orvanel/database/addressXe2.db3" "SELECT count(*) FROM address")
    [ "$rows" = "$count" ] || { echo "the import stored $rows destinations, not $count" >&2; exit 1; }
    sqlite3 "$work/shell.db3" "CREATE TABLE address(NAMAE1 varchar(40),namae2 varchar(40),
        zipcode varchar(7),area varchar(20),city varchar(60),location varchar(60),
        building varchar(60),tel varchar(15),rest)"
    timed "$work/shell" sqlite3 "$work/shell.db3" ".import --csv --skip 1 $work/export.csv address"
done

median() { # column of a file
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf 'rows %d, pairs %d, file %d KiB\n' "$count" "$pairs" $(($(stat -c %s "$work/export.csv") / 1024))
printf '%-24s %8s %8s\n' "" "CPU s" "wall s"
for side in program shell; do
    printf '%-24s %8.3f %8.3f\n' "$side" "$(median "$work/$side" 1)" "$(median "$work/$side" 2)"
done
printf '%-24s %8.2f %8.2f\n' "program / shell" \
    "$(echo "$(median "$work/program" 1) / $(median "$work/shell" 1)" | bc -l)" \
    "$(echo "$(median "$work/program" 2) / $(median "$work/shell" 2)" | bc -l)"
