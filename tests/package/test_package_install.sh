#!/usr/bin/env bash
# Makes the Debian package from a built tree (cpack, without building), checks
# it with desktop-file-validate, appstreamcli and lintian, installs it with
# dpkg, starts every edition from its installed path until its work folder is
# set up, asks orvanel-cli on the PATH for its version, purges the package and
# checks that nothing of it is left but the user's data.
#
#   test_package_install.sh BUILD_DIR CPACK VERSION
#
# Installing needs root (or sudo without a password): without it the test
# checks the package and skips (exit 77); under CI=true it fails instead.
set -euo pipefail

build=$1
cpack=$2
version=$3
package=orvanel
editions=(tamsel_xe2 orbeni_xe2 vindra_xe2 draymo_xe2 quenlo_xe2 ferrowe_xe2)
programs=/usr/lib/orvanel
# The mark of an install by this test, so that a run that was killed is
# cleaned up by the next, while a package the machine's owner installed is
# left alone.
marker=/var/tmp/orvanel-package-test.installed

missing() {
    if [ "${CI:-}" = true ]; then
        echo "missing: $1" >&2
        exit 1
    fi
    echo "skipped: $1" >&2
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian flock; do
    command -v "$tool" >/dev/null || missing "$tool (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d)
started=()
installed=false
as_root=()
cleanup() {
    for pid in "${started[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    if $installed; then
        "${as_root[@]}" dpkg --purge "$package" >/dev/null 2>&1 || true
        rm -f "$marker"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== making the package"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/cpack/${package}_${version}_amd64.deb
[ -f "$deb" ] || { ls "$work/cpack"; fail "no $deb"; }

echo "== checking its contents"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libsqlite3* ]] ||
    fail "the dependencies are not computed from the programs"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort >"$work/files"
expected=("$programs"/csv_importXe2 "$programs"/orvanel-cli /usr/bin/orvanel-cli
    /usr/share/man/man1/orvanel-cli.1.gz /usr/share/doc/$package/copyright
    /usr/share/doc/$package/changelog.gz)
for edition in "${editions[@]}"; do
    expected+=("$programs/$edition")
done
for folder in style conf images help databaseXe2; do
    expected+=("$programs/$folder" "/usr/share/orvanel/$folder")
done
if [ -f "$build/dist/databaseXe2/zipcode.db3" ]; then
    expected+=(/usr/share/orvanel/databaseXe2/zipcode.db3)
fi
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/files" || fail "the package lacks $path"
done
for kind in 'applications/[^/]*\.desktop' 'metainfo/[^/]*\.metainfo\.xml' \
    'icons/hicolor/48x48/apps/orvanel-[^/]*\.png'; do
    count=$(grep -c "^/usr/share/$kind\$" "$work/files" || true)
    [ "$count" -eq 6 ] || fail "$count files /usr/share/$kind, one per edition wanted"
done

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop || fail "desktop-file-validate"
for metainfo in "$work"/root/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
done
lintian --fail-on error "$deb" || fail "lintian reports an error"

echo "== installing it"
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || missing "root or sudo without a password, to install the package with dpkg"
    as_root=(sudo -n)
fi
command -v dpkg >/dev/null || missing "dpkg"
# A package is installed machine-wide: one install test at a time on this
# machine, whichever build tree it comes from.
lock=/var/tmp/orvanel-package-test.lock
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock -w 900 9 || fail "another package test holds $lock"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" &&
    [ ! -e "$marker" ]; then
    missing "a machine without the $package package installed (it is, by someone else)"
fi
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "$path"
    fi
done <"$work/files" >"$work/before"

# dpkg waits for nobody: while apt or another dpkg runs, try again.
installed=true
"${as_root[@]}" touch "$marker"
for attempt in $(seq 60); do
    if "${as_root[@]}" dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
        break
    fi
    grep -q "lock" "$work/dpkg.log" && [ "$attempt" -lt 60 ] || { cat "$work/dpkg.log"; fail "dpkg -i"; }
    sleep 5
done
[ "$(command -v orvanel-cli)" = /usr/bin/orvanel-cli ] || fail "orvanel-cli is not on the PATH"

echo "== starting every edition as its menu entry does"
home=$work/home
mkdir -m 700 -p "$home/runtime"
user_env=(env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen)
started_editions=()
for entry in /usr/share/applications/jp.orvanel.*.desktop; do
    program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "$entry names the icon '$icon', not installed"
    edition=$(basename "$program")
    [ "$program" = "$programs/$edition" ] || fail "$entry starts '$program'"
    started_editions+=("$edition")
    folder=$home/data/orvanel/$edition
    "${user_env[@]}" "$program" >"$work/$edition.log" 2>&1 &
    pid=$!
    started=("$pid")
    for _ in $(seq 300); do
        [ -f "$folder/running.lock" ] && [ -f "$folder/conf/$edition.conf" ] &&
            compgen -G "$folder/style/*.sle" >/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -f "$folder/conf/$edition.conf" ] && compgen -G "$folder/style/*.sle" >/dev/null ||
        { cat "$work/$edition.log"; fail "$edition set up no work folder with its forms and settings"; }
    kill -TERM "$pid"
    wait "$pid" || { started=(); cat "$work/$edition.log"; fail "$edition did not close cleanly on SIGTERM"; }
    started=()
    echo "$edition: $(ls "$folder" | tr '\n' ' ')"
done
[ "$(printf '%s\n' "${started_editions[@]}" | sort)" = "$(printf '%s\n' "${editions[@]}" | sort)" ] ||
    fail "the menu entries start ${started_editions[*]}"
if [ -f "$build/dist/databaseXe2/zipcode.db3" ]; then
    cmp -s /usr/share/orvanel/databaseXe2/zipcode.db3 "$home/data/orvanel/database/zipcode.db3" ||
        fail "the postal-code table did not reach the user's database folder"
fi

reported=$("${user_env[@]}" orvanel-cli --version)
[ "$reported" = "orvanel-cli $version" ] || fail "orvanel-cli --version said '$reported'"
echo "$reported"

echo "== purging it"
"${as_root[@]}" dpkg --purge "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
installed=false
"${as_root[@]}" rm -f "$marker"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
    fail "dpkg still knows $package"
fi
left=$(while read -r path; do
    if { [ -e "$path" ] || [ -L "$path" ]; } && ! grep -qxF "$path" "$work/before"; then
        echo "$path"
    fi
done <"$work/files")
[ -z "$left" ] || fail "left behind: $left"
for edition in "${editions[@]}"; do
    [ -d "$home/data/orvanel/$edition" ] || fail "the purge took the user's work folder of $edition"
done
echo "== done: installed, started, removed"
