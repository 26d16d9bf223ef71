#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The application as a screen reader meets it, on the real accessibility bus.

Run inside a private session bus and X server (dbus-run-session, xvfb-run): starts the
accessibility bus (at-spi-bus-launcher), the application with its panel open, feeds it
captured datagrams over UDP on loopback, and reads what AT-SPI tells of it through pyatspi:
the tray item's text for screen readers, every reading row as one phrase, the cards as named
groups, the controls with their roles and states, and the order in which Tab visits them.

usage: accessibility_test.py SKERROW_EXECUTABLE DATAGRAMS AT_SPI_BUS_LAUNCHER
Exit status 77 when a piece of the accessibility stack is missing or UDP 50222 is taken.
"""
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Gio, GLib
    import pyatspi
except (ImportError, ValueError) as error:
    print(f"[  SKIPPED ] pyatspi is missing: {error}")
    sys.exit(SKIP)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", flush=True)
    return condition


def eventually(probe, seconds=20.0):
    """Polls `probe` until it returns something true, or the deadline passes."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result or time.monotonic() > deadline:
            return result
        pump(0.1)


def pump(seconds):
    """Lets the GLib main context deliver accessibility events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


# ---- the accessibility tree ---------------------------------------------------------------

def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # an object that went away while it was read
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def role(node):
    return node.getRoleName()


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "skerrow":
            return app
    return None


class FocusLog:
    """The objects that took the keyboard focus, as AT-SPI announced them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1 == 1:
            self.events.append(event.source)

    def tab(self):
        """Presses Tab as the user does; the object that took the focus, or None."""
        before = len(self.events)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        return self.events[-1] if eventually(lambda: len(self.events) > before, 5) else None


def panel_window(focus):
    """The panel's window, reached as a screen reader reaches it: from the focused control.
    Qt leaves popup windows out of the application's children."""
    node = focus.tab()
    while node is not None:
        parent = node.parent
        if parent is None or role(parent) == "application":
            return node
        node = parent
    return None


def outline(window):
    """The tree as text, one object a line, for a failure's report."""
    lines = []
    for node, depth in walk(window):
        if showing(node):
            lines.append(f"{'  ' * depth}{role(node)} {node.name!r}")
    return "\n".join(lines)


def label_of(node):
    """A control's label: the object it is labelled by, else its own name. (A combo box's
    name is its chosen entry; its label is tied to it by a relation.)"""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
            return relation.getTarget(0).name
    return node.name


def find_all(window, wanted_role, name=None):
    def matches(node):
        try:
            return role(node) == wanted_role and showing(node) and (name is None or label_of(node) == name)
        except Exception:  # an object that went away while the tree was read
            return False
    return [n for n, _ in walk(window) if matches(n)]


def find(window, wanted_role, name):
    found = find_all(window, wanted_role, name)
    return found[0] if found else None


def group_rows(group):
    return [n.name for n in children(group) if n is not None and role(n) == "label"]


# ---- the application under test ---------------------------------------------------------

def datagrams(path):
    with open(path, encoding="utf-8") as file:
        packets = [json.loads(line) for line in file if line.strip()]
    now = int(time.time())
    chosen = []
    for packet in packets:
        if packet.get("serial_number") != "ST-00054920":
            continue
        # Fresh, so the station is live; the observation keeps the rest of its values.
        if packet["type"] == "obs_st":
            packet["obs"][0][0] = now
        elif packet["type"] == "device_status":
            packet["timestamp"] = now
        chosen.append(json.dumps(packet).encode())
    return chosen


def send(packets):
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
        for packet in packets:
            sender.sendto(packet, ("127.0.0.1", 50222))


def port_in_use(port):
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.bind(("0.0.0.0", port))
        except OSError:
            return True
    return False


def bus_name_owned(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def tray_description(service):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync(service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "GetAll",
                          GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)), None,
                          Gio.DBusCallFlags.NONE, 2000, None)
    properties = reply.unpack()[0]
    return properties.get("IconAccessibleDesc"), properties.get("AttentionAccessibleDesc")


# ---- the checks ---------------------------------------------------------------------------

CARDS = {
    "AIR": ["Temperature", "Feels like", "Humidity", "Station pressure", "Dew point (calculated)"],
    "WIND · OBSERVATION": ["Average", "Gust", "Lull", "Direction", "Sample interval"],
    "RAIN & LIGHTNING": ["Rain · previous minute", "Precipitation", "Strikes · report interval",
                         "Average strike distance"],
    "SUN & LIGHT": ["UV index", "Solar radiation", "Illuminance"],
    "STATION": ["Battery", "Report interval", "Hub", "Hub LAN address"],
}


def check_readings(window):
    groups = {g.name: g for g in find_all(window, "panel") if g.name}
    for title, labels in CARDS.items():
        if not check(title in groups, f"a group named {title!r}; groups: {sorted(groups)}"):
            continue
        rows = group_rows(groups[title])
        # The first label of a card is its title; every row after it reads "label, value".
        check(rows[:1] == [title], f"{title}: the title first, got {rows[:1]}")
        for label in labels:
            matching = [r for r in rows[1:] if r.startswith(label + ", ") or r.startswith(label + " · ")]
            check(len(matching) == 1, f"{title}: one row {label!r}, value, got {rows[1:]}")
            for row in matching:
                value = row.split(", ", 1)[1] if ", " in row else ""
                check(value.strip() != "", f"{title}: {row!r} has a value")
    air = group_rows(groups.get("AIR")) if "AIR" in groups else []
    check("Humidity, 52 %" in air, f"AIR reads 'Humidity, 52 %', got {air}")
    check("Temperature, 6.2°F" in air, f"AIR reads 'Temperature, 6.2°F', got {air}")
    station = group_rows(groups.get("STATION")) if "STATION" in groups else []
    check("Battery, 2.709 V" in station, f"STATION reads 'Battery, 2.709 V', got {station}")
    check("Hub, HB-00069665" in station, f"STATION reads the hub, got {station}")
    # Nothing but phrases: no row's parts are read on their own.
    for title, group in groups.items():
        if title in CARDS:
            for node in children(group):
                check(node is None or role(node) == "label" or role(node) == "chart",
                      f"{title}: only labels and charts in a card, got {role(node)} {node.name!r}")
                check(node is None or node.childCount == 0, f"{title}: {node.name!r} is read as one phrase")


def check_controls(window):
    # The settings, opened through the gear's accessible action as a screen reader would.
    gear = find(window, "push button", "Settings")
    if not check(gear is not None, "a button named 'Settings'"):
        return
    gear.queryAction().doAction(0)
    settings = eventually(lambda: find(window, "panel", "Settings"))
    if not check(settings is not None, "the settings open as a group named 'Settings'"):
        return

    temperature = find(window, "panel", "Temperature")
    if check(temperature is not None, "the temperature unit is a group named 'Temperature'"):
        radios = [n for n, _ in walk(temperature) if role(n) == "radio button"]
        names = [r.name for r in radios]
        check(names == ["Fahrenheit · °F", "Celsius · °C"], f"its radio buttons, got {names}")
        checked = [r.name for r in radios if states(r).contains(pyatspi.STATE_CHECKED)]
        check(checked == ["Fahrenheit · °F"], f"Fahrenheit is the checked one, got {checked}")
        if len(radios) == 2:
            radios[1].queryAction().doAction(0)
            check(eventually(lambda: states(radios[1]).contains(pyatspi.STATE_CHECKED)
                             and not states(radios[0]).contains(pyatspi.STATE_CHECKED)),
                  "choosing Celsius checks it and unchecks Fahrenheit")
            air = eventually(lambda: [r for r in group_rows(find(window, "panel", "AIR") or window)
                                      if re.fullmatch(r"Temperature, [−-]14\.3°C", r)])
            check(air, "the temperature row then reads 'Temperature, -14.3°C'")
            radios[0].queryAction().doAction(0)

    for name, value in [("Wind", "mph"), ("Pressure", "inHg"), ("Tray style", "Badge")]:
        box = find(window, "combo box", name)
        if check(box is not None, f"a combo box named {name!r}"):
            shown = combo_value(box)
            check(shown == value, f"combo box {name!r} shows {value!r}, got {shown!r}")

    login = find(window, "check box", "Launch at login")
    if check(login is not None, "a check box named 'Launch at login'"):
        check(not states(login).contains(pyatspi.STATE_CHECKED), "'Launch at login' unchecked")
    lightning = find(window, "check box", "Lightning nearby")
    if check(lightning is not None, "the alerts' check boxes, 'Lightning nearby' among them"):
        checked = states(lightning).contains(pyatspi.STATE_CHECKED)
        lightning.queryAction().doAction(0)
        check(eventually(lambda: states(lightning).contains(pyatspi.STATE_CHECKED) != checked),
              "'Lightning nearby' changes its checked state when toggled")
        lightning.queryAction().doAction(0)

    elevation = find(window, "text", "Station elevation")
    check(elevation is not None, "a text field named 'Station elevation'")
    check(find(window, "label", "Station elevation") is None,
          "the field's label is its name, not read again on its own")

    for title in ["Device & hub diagnostics", "All received data"]:
        expander = find(window, "push button", title)
        if not check(expander is not None, f"a button named {title!r}"):
            continue
        check(states(expander).contains(pyatspi.STATE_EXPANDABLE), f"{title!r} is expandable")
        check(states(expander).contains(pyatspi.STATE_COLLAPSED)
              and not states(expander).contains(pyatspi.STATE_EXPANDED), f"{title!r} starts collapsed")
    device = find(window, "push button", "Device & hub diagnostics")
    if device is not None:
        device.queryAction().doAction(0)
        check(eventually(lambda: states(device).contains(pyatspi.STATE_EXPANDED)),
              "'Device & hub diagnostics' expanded after its action")
        rows = eventually(lambda: [n.name for n in find_all(window, "label") if n.name.startswith("Last packet, ")])
        check(rows, "the opened group reads 'Last packet, …'")
        device.queryAction().doAction(0)

    charts = find_all(window, "chart")
    for chart in charts:
        check(chart.name and chart.description, f"a graph with a name and a description: {chart.name!r}")

    gear.queryAction().doAction(0)  # closes the settings again
    eventually(lambda: find(window, "panel", "Settings") is None)


def combo_value(box):
    """What a screen reader reads as a combo box's value: its name, which names the chosen
    entry, and which the selected entry of its list confirms."""
    selected = [n.name for n, _ in walk(box) if n is not box and states(n).contains(pyatspi.STATE_SELECTED)]
    return box.name if selected in ([], [box.name]) else f"{box.name} (selected: {selected})"


def check_focus_order(window, focus):
    """Tab from the top: every stop in the order it is shown, each a control with a name."""
    gear = find(window, "push button", "Settings")
    gear.queryAction().doAction(0)  # the settings open above the readings, made after them
    eventually(lambda: find(window, "panel", "Settings"))
    stops = []
    for _ in range(60):
        node = focus.tab()
        if node is None:
            break
        stop = f"{role(node)} {label_of(node)}"
        if stops and stop == stops[0]:
            break
        stops.append(stop)
    # The round from the gear: the settings, the alerts, the groups, Quit.
    if "push button Settings" in stops:
        at = stops.index("push button Settings")
        stops = stops[at:] + stops[:at]
    expected_start = ["push button Settings", "radio button Fahrenheit · °F", "combo box Other units",
                      "combo box Wind", "combo box Pressure", "combo box Rain", "combo box Distance",
                      "radio button 22°", "text Station elevation", "check box Feels-like in the tray title",
                      "combo box Tray style", "check box Launch at login", "check box Lightning nearby"]
    expected_end = ["push button Device & hub diagnostics", "push button All received data", "push button Quit"]
    check(stops[:len(expected_start)] == expected_start,
          f"Tab visits the settings first, in order: got {stops}")
    check(stops[-len(expected_end):] == expected_end, f"Tab ends with the groups and Quit: got {stops}")
    for stop in stops:
        check(stop.split(" ", 2)[-1].strip() != "", f"every stop has a name: {stop!r}")


def main():
    executable, datagram_file, bus_launcher = sys.argv[1:4]
    if not os.access(bus_launcher, os.X_OK) or shutil.which("xdotool") is None:
        print("[  SKIPPED ] at-spi2-core or xdotool is missing")
        return SKIP
    if port_in_use(50222):
        print("[  SKIPPED ] another program listens on UDP 50222 (a running Skerrow?)")
        return SKIP
    home = tempfile.mkdtemp(prefix="skerrow-a11y-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8",
                       LC_ALL="C.UTF-8", TZ="UTC")
    # The accessibility bus of this session, started as a desktop session starts it.
    launcher = subprocess.Popen([bus_launcher, "--launch-immediately"], env=environment)
    app = None
    try:
        if not check(eventually(lambda: bus_name_owned("org.a11y.Bus"), 10), "the accessibility bus starts"):
            return 1
        app = subprocess.Popen([executable, "--show-popover"], env=environment)
        accessible = eventually(application)
        if not check(accessible is not None, "the application on the accessibility bus"):
            return 1
        focus = FocusLog()
        window = eventually(lambda: panel_window(focus))
        if not check(window is not None, "the panel's window"):
            return 1

        send(datagrams(datagram_file))
        if not check(eventually(lambda: find(window, "panel", "AIR")), "the readings arrive"):
            print(outline(window))
            return 1

        service = f"org.kde.StatusNotifierItem-{app.pid}-1"
        eventually(lambda: tray_description(service)[0] == "Station temperature 6°F")
        icon, attention = tray_description(service)
        check(icon == "Station temperature 6°F", f"the tray item's IconAccessibleDesc, got {icon!r}")
        check(attention == icon, f"AttentionAccessibleDesc as the icon's, got {attention!r}")

        check_readings(window)
        check_controls(window)
        check_focus_order(window, focus)
        if failures:
            print(outline(window))
    finally:
        if app is not None:
            app.terminate()
            app.wait(10)
        launcher.terminate()
        launcher.wait(10)
        shutil.rmtree(home, ignore_errors=True)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
