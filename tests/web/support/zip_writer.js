// Writes zip archives for the page's tests and measurements, with node's zlib: entries
// stored or deflated, and headers that may lie about an entry's size or CRC, the way
// hostile archives do.
//
//   const zip = zipArchive([{ name: 'quarble.6E', bytes }, { name: 'x', bytes, stored: true }]);
//   zipArchive([{ name: 'quarble.6E', deflated, size: 4096, crc: 0 }])   // data given deflated
'use strict';

const zlib = require('node:zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  if (zlib.crc32) return zlib.crc32(bytes);
  let crc = 0xffffffff;
  for (const b of bytes) crc = CRC_TABLE[(crc ^ b) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// entries: [{name, bytes?, deflated?, stored?, size?, crc?}]; size and crc default to
// those of bytes. Returns a Buffer.
function zipArchive(entries) {
  const locals = [], directory = [];
  let offset = 0;
  for (const entry of entries) {
    const name = Buffer.from(entry.name, 'utf8');
    const bytes = entry.bytes || Buffer.alloc(0);
    const stored = Boolean(entry.stored);
    const data = entry.deflated || (stored ? bytes : zlib.deflateRawSync(bytes));
    const size = entry.size !== undefined ? entry.size : bytes.length;
    const crc = entry.crc !== undefined ? entry.crc : crc32(bytes);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(0x0800, 6);
    local.writeUInt16LE(stored ? 0 : 8, 8);
    local.writeUInt32LE(crc >>> 0, 14);
    local.writeUInt32LE(data.length, 18);
    local.writeUInt32LE(size >>> 0, 22);
    local.writeUInt16LE(name.length, 26);
    locals.push(local, name, data);
    const record = Buffer.alloc(46);
    record.writeUInt32LE(0x02014b50, 0);
    record.writeUInt16LE(20, 4);
    record.writeUInt16LE(20, 6);
    record.writeUInt16LE(0x0800, 8);
    record.writeUInt16LE(stored ? 0 : 8, 10);
    record.writeUInt32LE(crc >>> 0, 16);
    record.writeUInt32LE(data.length, 20);
    record.writeUInt32LE(size >>> 0, 24);
    record.writeUInt16LE(name.length, 28);
    record.writeUInt32LE(offset, 42);
    directory.push(record, name);
    offset += 30 + name.length + data.length;
  }
  const directoryBytes = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(directoryBytes.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directoryBytes, end]);
}

// Deflated zeros: count bytes of them, made in pieces (a gigabyte deflates to about a
// megabyte).
function deflatedZeros(count) {
  const deflater = zlib.createDeflateRaw({ level: 9 });
  const out = [];
  const piece = Buffer.alloc(1 << 20);
  for (let left = count; left > 0; left -= piece.length) {
    deflater.write(left >= piece.length ? piece : piece.subarray(0, left));
  }
  return new Promise((resolve) => {
    deflater.on('data', (chunk) => out.push(chunk));
    deflater.on('end', () => resolve(Buffer.concat(out)));
    deflater.end();
  });
}

module.exports = { zipArchive, deflatedZeros, crc32 };
