#!/usr/bin/env bash
# Times the batch print of N destinations of edition 40 on its shipped form into
# one PDF, with and without history, beside bench_pdf_floor: Qt's PDF writer
# drawing the same texts on as many pages with no program logic. Peak memory is
# the maximum resident size that /usr/bin/time reports; CPU time is the steadier
# figure on a busy machine.
#   benchmarks/batch_print.sh BUILD_DIR [N]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-10000}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home QT_QPA_PLATFORM=offscreen

cli=$build/dist/orvanel-cli
# The first run creates the folders, the databases and the edition's form; it
# prints nothing, the address book being empty.
"$cli" print --edition 40 --no-history --pdf "$home/first.pdf" >/dev/null 2>&1 || true
address=$home/orvanel/database/addressXe2.db3
sqlite3 "$address" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $count)
INSERT INTO address(NAMAE1, NAMAE2, ZIPCODE, area, city, location, building, tel)
SELECT '山田' || i, '商店', '1000005', '東京都', '千代田区',
       '丸の内一丁目' || i || '番地', 'サンプルビル' || (i % 40) || '階', '03-1234-' || (1000 + i % 9000)
FROM n;
SQL
ids=$(sqlite3 "$address" "SELECT '--destination ' || ID FROM address ORDER BY ID DESC LIMIT $count")

measure() { # label, then the command
    local label=$1
    shift
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f "%M %U %S" -o "$home/usage" "$@" >/dev/null 2>"$home/errors" || { cat "$home/errors" >&2; exit 1; }
    end=$(date +%s.%N)
    read -r rss user system <"$home/usage"
    printf '%-28s %7.2f s real %7.2f s CPU %5d MiB peak\n' "$label" "$(echo "$end - $start" | bc)" \
        "$(echo "$user + $system" | bc)" $((rss / 1024))
}

# shellcheck disable=SC2086
measure "batch print, no history" "$cli" print --edition 40 $ids --no-history --pdf "$home/batch.pdf"
# shellcheck disable=SC2086
measure "batch print, with history" "$cli" print --edition 40 $ids --pdf "$home/history.pdf"
measure "floor: Qt PDF writer alone" "$build/benchmarks/bench_pdf_floor" "$count" "$home/floor.pdf"
