#!/usr/bin/env bash
# Times the check before a print beside the print itself, on N destinations of
# edition 40 with real postal codes spread over the country (every label one
# lookup) and a history holding a parcel for every tenth of them two days ago
# (every tenth label a duplicate finding):
#   - "check": orvanel-cli check --all, which composes every label and checks it;
#   - "print, check off": the batch print into one PDF with every kind switched off;
#   - "print, check on": the same print with the check, printing anyway.
# The check must take under a fifth of the print. CPU time is the steadier
# figure on a busy machine.
#   benchmarks/print_check.sh BUILD_DIR [N]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-10000}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home QT_QPA_PLATFORM=offscreen

cli=$build/dist/orvanel-cli
# The first run creates the folders, the databases and the edition's form.
"$cli" print --edition 40 --no-history --pdf "$home/first.pdf" >/dev/null 2>&1 || true
database=$home/orvanel/database
sqlite3 "$database/addressXe2.db3" <<SQL
ATTACH '$database/zipcode.db3' AS zip;
INSERT INTO address(NAMAE1, NAMAE2, ZIPCODE, area, city, location, building, tel)
SELECT '山田' || ID, '商店', ZIP_CODE, AREA, CITY, LOCATION || ID || '番地', 'ビル' || (ID % 40) || '階',
       '03-1234-' || (1000 + ID % 9000)
FROM zip.zipcode WHERE ID % (SELECT count(*) / $count FROM zip.zipcode) = 0 LIMIT $count;
SQL
sqlite3 "$database/membersXe2.db3" <<SQL
ATTACH '$database/addressXe2.db3' AS book;
INSERT INTO sender(senderdate, kind, userid, namae1, zipcode, address1, address2, address3)
SELECT date('now', '-2 day'), '40', ID, NAMAE1 || NAMAE2, ZIPCODE, area || city, location, building
FROM book.address WHERE ID % 10 = 0;
SQL
settings=$home/orvanel/draymo_xe2/conf/print-check.ini

measure() { # label, then the command
    local label=$1
    shift
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f "%M %U %S" -o "$home/usage" "$@" >"$home/out" 2>"$home/errors" || true
    end=$(date +%s.%N)
    # A command that exits non-zero (the check with findings) adds a line before the figures.
    read -r rss user system < <(tail -n 1 "$home/usage")
    printf '%-22s %7.2f s real %7.2f s CPU %5d MiB peak  (%s finding lines)\n' "$label" \
        "$(echo "$end - $start" | bc)" "$(echo "$user + $system" | bc)" $((rss / 1024)) \
        "$(cat "$home/out" "$home/errors" | grep -c $'\t' || true)"
}

echo "$count labels"
measure "check" "$cli" check --edition 40 --all
printf '[check]\noff="overflow,zipcode,prefecture,tel,missing,duplicate"\n' >"$settings"
measure "print, check off" "$cli" print --edition 40 --all --no-history --pdf "$home/off.pdf"
rm "$settings"
measure "print, check on" "$cli" print --edition 40 --all --no-history --force --pdf "$home/on.pdf"
