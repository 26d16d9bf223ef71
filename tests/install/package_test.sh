#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt into a fresh, minimal Debian 12 root made by
# mmdebstrap (apt resolves the dependencies from Debian's archive, as on a new computer), and
# runs skerrow there: --version, and --screenshot without a display. Before that, lintian (this
# computer's, from Debian 12) checks the package: no error and no warning.
#   package_test.sh BUILD_DIR WORK_DIR
# Everything it makes stays in WORK_DIR; nothing is cached between runs. Exit status 77
# (skipped) when a tool is missing: scripts/install-deps --test brings them.
set -euo pipefail
build=$1 work=$2
mirror=${SKERROW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${SKERROW_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian mmdebstrap file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

# Root makes the tree directly; anyone else needs user namespaces (unshare mode).
mode=root
if [ "$(id -u)" -ne 0 ]; then
  mode=unshare
  unshare --user --map-root-user true 2>/dev/null && command -v newuidmap >/dev/null &&
    grep -q "^$(id -un):" /etc/subuid 2>/dev/null ||
    { echo "SKIP: not root, and no user namespaces with subordinate ids for mmdebstrap"; exit 77; }
fi

rm -rf "$work" && mkdir -p "$work"
start=$SECONDS
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(echo "$work"/cpack/skerrow_*.deb)
[ -f "$deb" ] || fail "no package in $work/cpack"
echo "built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) in $((SECONDS - start)) s"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6dbus6 libicu72 libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends does not name $library"
done
[[ $depends != *libqt6network6* ]] || fail "Depends names libqt6network6, which Skerrow no longer links"
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/skerrow ./usr/bin/skerrow-hub-sim ./usr/share/applications/com.pellbrook.Skerrow.desktop \
    ./usr/share/man/man1/skerrow.1.gz ./usr/lib/systemd/user/skerrow.service \
    ./usr/share/doc/skerrow/copyright ./usr/share/doc/skerrow/changelog.Debian.gz; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

# The changelog's latest entry is this package's version.
version=$(dpkg-deb --field "$deb" Version)
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/skerrow/changelog.Debian.gz |
  gzip -dc >"$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" --show-field Version)
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package is $version"

# Debian's checks. Informational tags are printed; errors and warnings fail. Overrides the
# package carries (with their reasons) count as settled.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (exit $status)"
echo "lintian: no error, no warning"

in_root='chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8'
start=$SECONDS
mkdir -p "$work/tmp"
TMPDIR=$work/tmp mmdebstrap --mode="$mode" --variant=apt --quiet \
  --customize-hook="copy-in '$deb' /tmp" \
  --customize-hook="$in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb") >/dev/null" \
  --customize-hook="$in_root dpkg-query -W -f='installed \${Package} \${Version}\n' skerrow" \
  --customize-hook="$in_root skerrow --version > \"\$1/tmp/version.txt\"" \
  --customize-hook="$in_root skerrow --screenshot /tmp/panel.png --state live" \
  --customize-hook="copy-out /tmp/version.txt /tmp/panel.png '$work'" \
  bookworm /dev/null \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
  "deb $security bookworm-security main" >"$work/mmdebstrap.log" 2>&1 ||
  { tail -40 "$work/mmdebstrap.log"; fail "mmdebstrap, or a step inside the fresh root"; }
echo "fresh Debian 12 root, install and runs: $((SECONDS - start)) s"
grep '^installed ' "$work/mmdebstrap.log" || true

grep -qx "Skerrow [0-9.]*" "$work/version.txt" || fail "skerrow --version printed: $(cat "$work/version.txt")"
cat "$work/version.txt"
picture=$(file -b "$work/panel.png")
[[ $picture == "PNG image data, "* ]] || fail "skerrow --screenshot wrote: $picture"
echo "screenshot: $picture"
