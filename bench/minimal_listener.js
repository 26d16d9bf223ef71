// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest useful listener, for comparison: receive, JSON.parse, keep the latest packet
// of each device and type. Prints its port, then, once a second has passed without a
// datagram after the first, the number it received.
const dgram = require('dgram');

const socket = dgram.createSocket({ type: 'udp4', recvBufferSize: 4 << 20 });
const state = new Map();
let count = 0;
let idle = null;
socket.on('message', (data) => {
  try {
    const packet = JSON.parse(data);
    state.set(`${packet.serial_number}\u0000${packet.type}`, packet);
  } catch (e) {
    // not JSON
  }
  count += 1;
  if (idle === null) {
    idle = setInterval(() => {
      if (count === idle.seen) {
        console.log(count);
        process.exit(0);
      }
      idle.seen = count;
    }, 1000);
    idle.seen = -1;
  }
});
socket.bind(0, '127.0.0.1', () => console.log(socket.address().port));
