#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The popup on a wlroots compositor with a bar: headless sway with waybar (whose tray hosts
# Skerrow's item), at output scale 1 and 1.75, as a layer surface and as a window the
# compositor places. The popup must lie wholly inside the area the bar leaves free (sway's
# workspace rectangle), never under the bar, and as a layer surface hang from the bar at
# the point the host gives. SKERROW_WAYLAND_DEBUG=1 logs the Wayland traffic of the
# session into the logs kept in ARTIFACTS_DIR.
# Then the windows that open from a layer surface (a choice's list, a tooltip, a menu) must
# show without the compositor ending the connection (wayland_child_popups), and a bar's own
# Skerrow beside the tray app in demo mode must show the tray item's reading.
#   usage: wayland_popup_test.sh SKERROW_EXECUTABLE CHILD_POPUPS_PROGRAM [ARTIFACTS_DIR]
# sway refuses to run as root: run as root (as CI does), the test makes an unprivileged
# system user "skerrow-test" (once) and runs the session as it. Exits 77 (skipped) with the
# reason where it cannot run.
set -euo pipefail

skip() { echo "[  SKIPPED ] $*"; exit 77; }

if [ "${1:-}" = --inside ]; then
  # ---- inside the session, as the unprivileged user ------------------------------------
  work=$2
  cd "$work"
  fail() { echo "FAIL: $*" >&2; exit 1; }
  deadline() { # deadline SECONDS COMMAND...: true once COMMAND succeeds within SECONDS
    local end=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
      [ $SECONDS -lt $end ] || return 1
      sleep 0.2
    done
  }
  # The screenshots, kept as PNG for the artifacts.
  pictures() {
    python3 - *.ppm <<'PY'
import os, struct, sys, zlib
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
for name in sys.argv[1:]:
    try:
        magic, width, height, _, pixels = open(name, "rb").read().split(maxsplit=4)
    except (OSError, ValueError):
        continue
    width, height = int(width), int(height)
    rows = b"".join(b"\0" + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))
    with open(name[:-4] + ".png", "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))
    os.remove(name)
PY
  }
  # Bounded, so that no compositor outlives a test that is killed at its deadline.
  timeout 170 sway -c sway.conf >sway.log 2>&1 &
  sway=$!
  trap 'set +e; kill $sway 2>/dev/null; wait $sway 2>/dev/null; rm -f shot.ppm; pictures' EXIT
  deadline 20 sh -c 'ls run/sway-ipc.*.sock' || fail "sway did not start (sway.log)"
  SWAYSOCK=$(ls run/sway-ipc.*.sock | head -n 1)
  export SWAYSOCK WAYLAND_DISPLAY=wayland-1

  # area: the free area of the focused workspace, "x y width height" in layout pixels.
  area() {
    swaymsg -r -t get_workspaces | python3 -c '
import json, sys
r = next(w for w in json.load(sys.stdin) if w["focused"])["rect"]
print(r["x"], r["y"], r["width"], r["height"])'
  }
  # popup SCALE: the popup's rectangle in layout pixels, "x y width height", once it shows.
  # A window the compositor manages is in sway's tree; a layer surface is not, so it is
  # found on a screenshot: the one block of pixels, below the bar, that differ from the
  # empty desktop's colour.
  popup() {
    swaymsg -r -t get_tree >tree.json
    grim -t ppm shot.ppm 2>/dev/null || true
    python3 - "$1" <<'PY'
import json, math, sys
scale = float(sys.argv[1])
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(open("tree.json"))):
    if (node.get("app_id") == "com.pellbrook.Skerrow" or node.get("name") == "Skerrow") \
            and node.get("visible") and node["rect"]["width"] > 0:
        r = node["rect"]
        print(r["x"], r["y"], r["width"], r["height"], "window")
        sys.exit(0)
try:
    data = open("shot.ppm", "rb").read()
except OSError:
    sys.exit(1)
fields, at = [], 0
while len(fields) < 4:  # P6 width height maxval
    while data[at:at + 1].isspace():
        at += 1
    end = at
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[at:end])
    at = end
at += 1
width, height = int(fields[1]), int(fields[2])
pixels = data[at:]
def pixel(x, y):
    i = 3 * (y * width + x)
    return pixels[i:i + 3]
desktop = pixel(0, height - 1)
top = int(sys.argv[2]) if len(sys.argv) > 2 else 0
rows = [y for y in range(height) if any(pixel(x, y) != desktop for x in range(0, width, 2))]
# The bar's strip is at the top of the screen: skip the rows it covers.
bar_rows = math.ceil(float(open("bar").read()) * scale)
rows = [y for y in rows if y >= bar_rows]
if not rows:
    sys.exit(1)
cols = [x for x in range(width) if any(pixel(x, y) != desktop for y in range(rows[0], rows[-1] + 1, 2))]
print(round(cols[0] / scale), round(rows[0] / scale), round((cols[-1] + 1 - cols[0]) / scale),
      round((rows[-1] + 1 - rows[0]) / scale), "layer")
PY
  }
  bar_reserved() { set -- $(area); [ "$2" -gt 0 ]; }
  check_inside() {
    [ "$px" -ge "$ax" ] && [ "$py" -ge "$ay" ] && [ $((px + pw)) -le $((ax + aw)) ] &&
      [ $((py + ph)) -le $((ay + ah)) ] ||
      fail "at scale $scale the popup ${pw}x${ph}+${px}+${py} leaves the free area ${aw}x${ah}+${ax}+${ay}"
    # Whole: no part of it hidden under the bar.
    [ $((ph - expected_height)) -ge -2 ] && [ $((ph - expected_height)) -le 2 ] ||
      fail "at scale $scale the popup shows ${ph} of its ${expected_height} pixels of height"
  }
  # item: the bus name and path of the item registered with waybar's tray, "NAME PATH".
  item() {
    local entry
    entry=$(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
      /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
      string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems |
      grep -o '"[^"]*"' | tr -d '"' | head -n 1)
    [ -n "$entry" ] || return 1
    case $entry in
      */*) echo "${entry%%/*} /${entry#*/}" ;;
      *) echo "$entry /StatusNotifierItem" ;;
    esac
  }
  # activate X Y: what a tray host does on a click on Skerrow's item.
  activate() {
    local address
    address=$(item) || fail "no item registered with waybar's tray"
    set -- $address "$@"
    dbus-send --session --type=method_call --dest="$1" "$2" \
      org.kde.StatusNotifierItem.Activate int32:"$3" int32:"$4"
  }
  popup_gone() { ! popup "$1"; }

  # Each round: the output's scale, and whether the popup may be a layer surface (as on
  # sway) or is left to the compositor to place (as on GNOME, which has no layer shell).
  for round in "1 1" "1.75 1" "1.75 0"; do
    read -r scale layer_shell <<<"$round"
    swaymsg output HEADLESS-1 scale "$scale" >/dev/null
    deadline 20 bar_reserved || fail "waybar reserved no strip at the top at scale $scale (sway.log)"
    read -r ax ay aw ah <<<"$(area)"
    echo "$ay" >bar
    # What the panel must keep: its full width, and its height short of the screen's by
    # the room left for bars, or its own.
    expected_height=$(python3 -c "print(min(652, int(720 / $scale) - 96))")
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=${WAYLAND_DEBUG:-0} SKERROW_WAYLAND_LAYER_SHELL=$layer_shell \
      ./skerrow --show-popover >"skerrow-$scale-$layer_shell.log" 2>&1 &
    app=$!
    if ! deadline 30 popup "$scale"; then
      kill $app 2>/dev/null
      fail "no popup at scale $scale (skerrow-$scale-$layer_shell.log)"
    fi
    sleep 1  # let the compositor settle the popup after mapping it
    read -r px py pw ph kind <<<"$(popup "$scale")"
    cp shot.ppm "shot-$scale-$layer_shell.ppm" 2>/dev/null || true
    echo "scale $scale: free area ${aw}x${ah}+${ax}+${ay}, popup ($kind) ${pw}x${ph}+${px}+${py}"
    check_inside
    # A click on the icon closes it; a click from the host with a point (here under
    # the bar, at x = 400) opens it again, hung from that edge and centred on the point.
    activate 400 15
    deadline 10 popup_gone "$scale" || fail "at scale $scale a click on the icon left the popup open"
    sleep 0.5  # past the moment in which a click on the icon cannot reopen it
    activate 400 15
    deadline 10 popup "$scale" || fail "at scale $scale the popup did not open again"
    sleep 1
    read -r px py pw ph kind <<<"$(popup "$scale")"
    cp shot.ppm "shot-$scale-$layer_shell-point.ppm" 2>/dev/null || true
    echo "scale $scale, host's point (400, 15): popup ($kind) ${pw}x${ph}+${px}+${py}"
    check_inside
    [ "$kind" = "$([ "$layer_shell" = 1 ] && echo layer || echo window)" ] ||
      fail "at scale $scale the popup is a $kind, not what SKERROW_WAYLAND_LAYER_SHELL=$layer_shell asks"
    if [ "$kind" = layer ]; then
      [ $((px + pw / 2 - 400)) -ge -2 ] && [ $((px + pw / 2 - 400)) -le 2 ] && [ "$py" -le $((ay + 6)) ] ||
        fail "at scale $scale the popup ${pw}x${ph}+${px}+${py} is not hung below the bar at x = 400"
    fi
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    deadline 10 popup_gone "$scale" || true
  done
  echo "the popup stays clear of the bar at scale 1 and 1.75, as a layer surface and as a window"

  status=0
  (sleep 1.5; grim -t ppm child-popups.ppm) &  # the choice's list open, for the artifacts
  # (Leaks are not this check's business; a sanitizer build would otherwise fail it at exit.)
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=${WAYLAND_DEBUG:-0} ./child_popups >child-popups.log 2>&1 || status=$?
  cat child-popups.log
  [ $status -eq 0 ] || fail "windows opening from the layer surface: exit status $status (child-popups.log)"

  # A bar's own Skerrow beside the tray app in demo mode shows the same reading as the
  # tray item's label: the demo's datagrams reach every Skerrow on the machine.
  ./skerrow --headless --format waybar >bar-lines.log 2>bar.log &
  bar=$!
  deadline 20 grep -q '"waiting"' bar-lines.log || fail "the bar's Skerrow printed no line (bar.log)"
  QT_QPA_PLATFORM=wayland ./skerrow --demo >skerrow-demo.log 2>&1 &
  tray=$!
  same_reading() {
    local address label text
    address=$(item) || return 1
    set -- $address
    label=$(dbus-send --session --print-reply --dest="$1" "$2" org.freedesktop.DBus.Properties.Get \
      string:org.kde.StatusNotifierItem string:XAyatanaLabel | sed -n 's/.*string "\(.*\)"$/\1/p')
    text=$(tail -n 1 bar-lines.log | python3 -c 'import json, sys; print(json.load(sys.stdin)["text"])')
    echo "$label|$text" >reading
    [ -n "$label" ] && [ "$label" != "—°" ] && [ "$label" = "$text" ]
  }
  if ! deadline 30 same_reading; then
    kill $tray $bar 2>/dev/null
    fail "the tray item and the bar's Skerrow differ in demo mode (label|text: $(cat reading))"
  fi
  echo "demo mode: the tray item's label and the bar's line both read $(cut -d'|' -f1 reading)"
  kill $tray $bar 2>/dev/null || true
  wait $tray $bar 2>/dev/null || true
  exit 0
fi

# ---- outside: a user sway accepts, a folder it owns, a private session bus ---------------
usage="usage: wayland_popup_test.sh SKERROW_EXECUTABLE CHILD_POPUPS_PROGRAM [ARTIFACTS_DIR]"
skerrow=${1:?$usage}
child_popups=${2:?$usage}
artifacts=${3:-}
for program in sway swaymsg waybar grim dbus-run-session python3; do
  command -v "$program" >/dev/null || skip "$program is not installed"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

user=skerrow-test
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
      2>/dev/null || id "$user" >/dev/null 2>&1 ||
      skip "cannot create the unprivileged user $user that sway needs"
  fi
  command -v runuser >/dev/null || skip "runuser is missing: cannot drop root for sway"
  as_user=(runuser -u "$user" --)
fi

# The executable is copied, as its build folder may be closed to other users; so may be
# root's TMPDIR, hence /tmp then.
if [ ${#as_user[@]} -eq 0 ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/skerrow-wayland.XXXXXX")
else
  work=$(mktemp -d /tmp/skerrow-wayland.XXXXXX)
fi
trap '[ -n "$artifacts" ] && mkdir -p "$artifacts" && cp "$work"/*.log "$work"/*.png "$artifacts"/ 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/config/waybar"
cp "$skerrow" "$work/skerrow"
cp "$child_popups" "$work/child_popups"
cp "$0" "$work/test.sh"
cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x720 scale 1
bar {
    swaybar_command waybar
}
CONF
cat >"$work/config/waybar/config" <<'CONF'
{
    "layer": "top",
    "position": "top",
    "height": 30,
    "modules-left": ["sway/workspaces"],
    "modules-right": ["tray"]
}
CONF
chmod 755 "$work"
chmod 700 "$work/run"
[ ${#as_user[@]} -eq 0 ] || chown -R "$user" "$work"

"${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/run" \
  XDG_CONFIG_HOME="$work/config" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman LANG=C.UTF-8 WAYLAND_DEBUG="${SKERROW_WAYLAND_DEBUG:-0}" \
  dbus-run-session -- bash "$work/test.sh" --inside "$work"
