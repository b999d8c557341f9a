#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it as an installing system sees it:
# its files, its control fields, the validators, and the installed driver playing a game.
#
#   CheckPackage.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1
work=$2
version=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/zelvik_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no zelvik_${version}_*.deb"
deb=${debs[0]}

# Exactly these files, owned by root, programs executable and nothing else: no test program,
# benchmark or build leftover slips in.
expected=(
  usr/games/zelvik
  usr/games/zelvik-script
  usr/share/applications/zelvik.desktop
  usr/share/doc/zelvik/changelog.gz
  usr/share/doc/zelvik/copyright
  usr/share/icons/hicolor/scalable/apps/zelvik.svg
  usr/share/man/man6/zelvik-script.6.gz
  usr/share/man/man6/zelvik.6.gz
  usr/share/metainfo/org.zelvik.Zelvik.metainfo.xml
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/zelvik.png")
done
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the expected list"
awk '$2 != "root/root" { print; bad = 1 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print; bad = 1 }
     $1 !~ /^d/ && $6 ~ /^\.\/usr\/games\// && $1 != "-rwxr-xr-x" { print; bad = 1 }
     $1 !~ /^d/ && $6 !~ /^\.\/usr\/games\// && $1 != "-rw-r--r--" { print; bad = 1 }
     END { exit bad }' "$work/contents" || fail "files with the wrong owner or mode"

# Control fields: the section, the run-time plugins and fonts, and the libraries' packages,
# which only dpkg-shlibdeps adds.
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation qt6-qpa-plugins libpulse0 libqt6widgets6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

# Unpacked as dpkg would, checked by the validators a distribution runs.
root=$work/root
dpkg -x "$deb" "$root"
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian: errors or warnings"
desktop-file-validate "$root/usr/share/applications/zelvik.desktop" \
  || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zelvik.Zelvik.metainfo.xml" \
  || fail "appstreamcli validate"
for size in "${sizes[@]}"; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/zelvik.png" \
    | grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon has another size"
done
# The release notes name the package's version.
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.zelvik.Zelvik.metainfo.xml" \
  || fail "the metainfo has no release $version"
zcat "$root/usr/share/doc/zelvik/changelog.gz" | head -n 1 | grep -qF "zelvik ($version)" \
  || fail "the changelog's latest entry is not $version"
if ldd "$root/usr/games/zelvik" | grep "not found"; then
  fail "the installed program needs a library that is not installed"
fi

# The installed driver plays a short game with a home of its own; its state stays inside.
mkdir -p "$work/home" "$work/run"
transcript=$(cd "$work/run" && printf 'start\nexpect Positions 24 2\necho done\n' \
  | HOME=$work/home XDG_DATA_HOME=$work/home/.local/share "$root/usr/games/zelvik-script" --check) \
  || fail "the installed driver failed: $transcript"
[ "$transcript" = $'sound 30\nsound 30\ndone' ] || fail "the installed driver printed: $transcript"
[ -n "$(find "$work" -name Zelvik.ini)" ] || fail "the installed driver saved no game"
echo "package ok: $(basename "$deb")"
