// Reading a zip archive of ROM files in the page: the central directory, each file's
// local header, stored or deflated data (the browser's DecompressionStream), and every
// file's length and CRC-32 checked. A damaged archive is refused with a reason; the
// caller names the archive.
//
//   const files = await zoopUnzip(arrayBuffer);   // [{name: 'quarble.6E', bytes}]
'use strict';

window.zoopUnzip = (function () {
  const END_OF_DIRECTORY = 0x06054b50;
  const DIRECTORY_ENTRY = 0x02014b50;
  const LOCAL_HEADER = 0x04034b50;
  const END_BYTES = 22;
  const LONGEST_COMMENT = 0xffff;
  const STORED = 0;
  const DEFLATED = 8;

  const crcTable = (function () {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let crc = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  async function inflateRaw(bytes) {
    try {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    } catch (e) {
      throw new Error('damaged compressed data');
    }
  }

  function findEnd(view) {
    const last = view.byteLength - END_BYTES;
    const first = Math.max(0, last - LONGEST_COMMENT);
    for (let at = last; at >= first; at--) {
      if (view.getUint32(at, true) === END_OF_DIRECTORY) return at;
    }
    throw new Error('not a zip archive (no end of its directory)');
  }

  return async function unzip(buffer) {
    const view = new DataView(buffer);
    const bytes = new Uint8Array(buffer);
    if (view.byteLength < END_BYTES) throw new Error('not a zip archive (too short)');
    const end = findEnd(view);
    const count = view.getUint16(end + 10, true);
    const directorySize = view.getUint32(end + 12, true);
    const directoryAt = view.getUint32(end + 16, true);
    if (count === 0xffff || directoryAt === 0xffffffff) {
      throw new Error('a zip64 archive, which is not read');
    }
    if (directoryAt + directorySize > end) throw new Error('its directory lies outside it');
    const decoder = new TextDecoder();
    const files = [];
    let at = directoryAt;
    for (let i = 0; i < count; i++) {
      if (at + 46 > end || view.getUint32(at, true) !== DIRECTORY_ENTRY) {
        throw new Error('its directory is damaged');
      }
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const crc = view.getUint32(at + 16, true);
      const packedSize = view.getUint32(at + 20, true);
      const size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const extraLength = view.getUint16(at + 30, true);
      const commentLength = view.getUint16(at + 32, true);
      const localAt = view.getUint32(at + 42, true);
      const path = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
      at += 46 + nameLength + extraLength + commentLength;
      if (path.endsWith('/')) continue;  // a folder
      if (flags & 1) throw new Error(path + ' is encrypted');
      if (localAt + 30 > bytes.length || view.getUint32(localAt, true) !== LOCAL_HEADER) {
        throw new Error('the header of ' + path + ' is damaged');
      }
      const dataAt = localAt + 30 + view.getUint16(localAt + 26, true) +
                     view.getUint16(localAt + 28, true);
      if (dataAt + packedSize > bytes.length) throw new Error(path + ' is cut short');
      const packed = bytes.subarray(dataAt, dataAt + packedSize);
      let data;
      if (method === STORED) {
        data = packed.slice();
      } else if (method === DEFLATED) {
        data = await inflateRaw(packed);
      } else {
        throw new Error(path + ' is compressed with method ' + method + ', which is not read');
      }
      if (data.length !== size || crc32(data) !== crc) throw new Error(path + ' is damaged');
      files.push({ name: path.slice(path.lastIndexOf('/') + 1), bytes: data });
    }
    return files;
  };
})();
