#!/usr/bin/env bash
# Times the check before a print beside the print itself, on N destinations of
# edition 40 with real postal codes spread over the country (every label one
# lookup) and a history holding a parcel for every tenth of them two days ago
# (every tenth label a duplicate finding):
#   - "check": orvanel-cli check --all, which composes every label and checks it;
#   - "print, check off": the batch print into one PDF with every kind switched off;
#   - "print, check on": the same print with the check, printing anyway.
# The two prints run in turn, RUNS times each (default 5), and the medians are
# compared: the check must cost under a fifth of the print, that is the print
# with the check under 1.2 times the print without. CPU time is the steadier
# figure on a busy machine.
#   benchmarks/print_check.sh BUILD_DIR [N] [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-10000}
runs=${3:-5}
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
all_off='[check]\noff="overflow,zipcode,prefecture,tel,missing,duplicate"\n'

run() { # name of the figures' file, then the command; appends "real cpu findings"
    local figures=$home/$1
    shift
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f "%U %S" -o "$home/usage" "$@" >"$home/out" 2>"$home/errors" || true
    end=$(date +%s.%N)
    # A command that exits non-zero (the check with findings) adds a line before the figures.
    read -r user system < <(tail -n 1 "$home/usage")
    echo "$(echo "$end - $start" | bc) $(echo "$user + $system" | bc)" \
        "$(cat "$home/out" "$home/errors" | grep -c $'\t' || true)" >>"$figures"
}

median() { # column of a figures' file
    sort -g -k "$2" "$home/$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

report() { # label, name of the figures' file
    printf '%-22s %7.2f s real %7.2f s CPU  (medians of %d; %d finding lines)\n' "$1" \
        "$(median "$2" 1)" "$(median "$2" 2)" "$runs" "$(median "$2" 3)"
}

for ((i = 1; i <= runs; i++)); do
    run check "$cli" check --edition 40 --all
    printf '%b' "$all_off" >"$settings"
    run off "$cli" print --edition 40 --all --no-history --pdf "$home/off.pdf"
    rm "$settings"
    run on "$cli" print --edition 40 --all --no-history --force --pdf "$home/on.pdf"
done

echo "$count labels"
report "check" check
report "print, check off" off
report "print, check on" on
awk -v off="$(median off 2)" -v on="$(median on 2)" -v check="$(median check 2)" 'BEGIN {
    printf "the check costs %.0f %% of the print (CPU, on against off); check alone %.0f %%\n",
        100 * (on - off) / off, 100 * check / off }'
