# SPDX-License-Identifier: GPL-3.0-or-later
# The smallest useful listener, for comparison: receive, json.loads, keep the latest packet
# of each device and type. Prints its port, then, once a second has passed without a
# datagram after the first, the number it received.
import json
import socket

sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4 << 20)
sock.bind(("127.0.0.1", 0))
print(sock.getsockname()[1], flush=True)
state = {}
count = 0
sock.settimeout(5.0)
while True:
    try:
        data = sock.recv(65536)
    except socket.timeout:
        if count:
            break
        sock.settimeout(5.0)
        continue
    sock.settimeout(1.0)
    try:
        packet = json.loads(data)
        state[(packet.get("serial_number"), packet.get("type"))] = packet
    except (ValueError, AttributeError):
        pass
    count += 1
print(count, flush=True)
