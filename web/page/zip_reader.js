// Reading a zip archive that a visitor chose, without ever holding more of it than a
// ROM set needs: the end of its central directory and the directory itself through
// windows of the file (Blob.slice), each entry's local header, and its data stored or
// inflated in small pieces through the browser's DecompressionStream, counted as it
// comes: an entry that gives more than its size field says is stopped one byte past it,
// one whose size field says more than 16 MB is refused unread, and only the first
// `keep` bytes of an entry are kept while all of it is checked against its CRC-32.
// Every size, offset and count the archive states is checked against the file's own
// length before it is used; a bad archive or entry is refused with a reason (the
// caller names the archive). The same checks, in the same words, as the programs' own
// reader (machine/zip/zip_archive.cpp).
//
//   const archive = await zoopZip.open(file);             // throws Error(reason)
//   await archive.forEachEntry((entry) => { ...; return true; });
//   const bytes = await archive.read(entry, 4096);        // the first 4096 bytes, checked whole
'use strict';

(function (root) {
  const END_SIGNATURE = 0x06054b50;
  const ZIP64_END_SIGNATURE = 0x06064b50;
  const ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
  const DIRECTORY_SIGNATURE = 0x02014b50;
  const LOCAL_SIGNATURE = 0x04034b50;
  const END_BYTES = 22;
  const LOCATOR_BYTES = 20;
  const ZIP64_END_BYTES = 56;
  const DIRECTORY_BYTES = 46;
  const LOCAL_BYTES = 30;
  const MAX_COMMENT = 0xffff;
  const MORE = 0xffffffff;  // a 32-bit field whose value is in the zip64 extra
  const MAX_ENTRY_BYTES = 16 * 1024 * 1024;
  const DIRECTORY_WINDOW = 1 << 18;  // holds the largest record: 46 bytes and three 64 KB fields
  const STORED_BLOCK = 1 << 16;
  // Compressed bytes handed to the inflater at a time: deflate makes at most about
  // 1032 bytes of each, so a piece never becomes more than some 4 MB at once.
  const INFLATE_PIECE = 4096;

  const crcTable = (function () {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  // The CRC-32 of bytes, carried on from crc (0xffffffff to start; finish with ^ 0xffffffff).
  function crcOf(crc, bytes) {
    for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return crc >>> 0;
  }

  const get16 = (b, at) => b[at] | (b[at + 1] << 8);
  const get32 = (b, at) => (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24)) >>> 0;
  // A 64-bit field as a number; one beyond 2^53 stays beyond any file's length.
  const get64 = (b, at) => get32(b, at) + get32(b, at + 4) * 0x100000000;

  class Refusal extends Error {}
  const refuse = (reason) => { throw new Refusal(reason); };

  async function bytesAt(blob, offset, count) {
    if (offset < 0 || offset > blob.size || count > blob.size - offset) return null;
    try {
      return new Uint8Array(await blob.slice(offset, offset + count).arrayBuffer());
    } catch (e) {
      refuse('cannot be read');
    }
  }

  // Takes the zip64 extra field's values for the 32-bit fields that hold 0xFFFFFFFF, in
  // the order the format gives them; false when the extra does not hold them.
  function takeZip64Extra(extra, entry, wantSize, wantCompressed, wantOffset) {
    for (let at = 0; at + 4 <= extra.length;) {
      const id = get16(extra, at), size = get16(extra, at + 2);
      if (at + 4 + size > extra.length) break;
      if (id === 0x0001) {
        let field = at + 4, left = size;
        for (const [want, key] of [[wantSize, 'size'], [wantCompressed, 'compressedSize'],
                                   [wantOffset, 'localHeaderOffset']]) {
          if (!want) continue;
          if (left < 8) return false;
          entry[key] = get64(extra, field);
          field += 8;
          left -= 8;
        }
        return true;
      }
      at += 4 + size;
    }
    return !(wantSize || wantCompressed || wantOffset);
  }

  const decoder = new TextDecoder();

  class ZipArchive {
    constructor(blob) {
      this.blob = blob;
      this.entries = 0;
      this.directoryAt = 0;
      this.directorySize = 0;
      this.frontBytes = 0;  // bytes before the archive that its offsets do not count
    }

    async findDirectory() {
      const size = this.blob.size;
      if (size < END_BYTES) refuse('too short for a zip archive');
      const tailSize = Math.min(size, END_BYTES + MAX_COMMENT);
      const tail = await bytesAt(this.blob, size - tailSize, tailSize);
      if (!tail) refuse('cannot be read');
      let at = tail.length - END_BYTES + 1, found = false;
      while (at-- > 0) {
        if (get32(tail, at) === END_SIGNATURE && at + END_BYTES + get16(tail, at + 20) <= tail.length) {
          found = true;
          break;
        }
      }
      if (!found) refuse('no end of central directory record');
      const endAt = size - tailSize + at;
      if (get16(tail, at + 4) !== 0 || get16(tail, at + 6) !== 0 ||
          get16(tail, at + 8) !== get16(tail, at + 10)) {
        refuse('spans several disks');
      }
      this.entries = get16(tail, at + 10);
      this.directorySize = get32(tail, at + 12);
      this.directoryAt = get32(tail, at + 16);
      let directoryLimit = endAt;
      if (endAt >= LOCATOR_BYTES) {
        const locator = await bytesAt(this.blob, endAt - LOCATOR_BYTES, LOCATOR_BYTES);
        if (locator && get32(locator, 0) === ZIP64_LOCATOR_SIGNATURE) {
          let recordAt = get64(locator, 8);
          // With bytes in front that its offsets do not count, the record stands just
          // before its locator instead.
          if (!(await this.readZip64End(recordAt))) {
            const before = endAt - LOCATOR_BYTES;
            if (before < ZIP64_END_BYTES || before - ZIP64_END_BYTES <= recordAt ||
                !(await this.readZip64End(before - ZIP64_END_BYTES))) {
              refuse('no zip64 end of central directory record where its locator says');
            }
            recordAt = before - ZIP64_END_BYTES;
          }
          directoryLimit = recordAt;
        }
      }
      // A program in front of the archive whose offsets count from the archive's own
      // start: the directory ends where the end record starts, and the distance
      // between where it is and where it says it is applies to every offset.
      if (this.entries > 0 && !(await this.directoryStartsAt(this.directoryAt)) &&
          directoryLimit >= this.directorySize) {
        const expected = directoryLimit - this.directorySize;
        if (expected > this.directoryAt && (await this.directoryStartsAt(expected))) {
          this.frontBytes = expected - this.directoryAt;
          this.directoryAt = expected;
        }
      }
      if (this.directoryAt > directoryLimit || this.directorySize > directoryLimit - this.directoryAt) {
        refuse('its central directory lies outside the file');
      }
      if (this.entries > Math.floor(this.directorySize / DIRECTORY_BYTES)) {
        refuse('more entries than its central directory can hold');
      }
    }

    async directoryStartsAt(offset) {
      const signature = await bytesAt(this.blob, offset, 4);
      return Boolean(signature) && get32(signature, 0) === DIRECTORY_SIGNATURE;
    }

    async readZip64End(recordAt) {
      const record = await bytesAt(this.blob, recordAt, ZIP64_END_BYTES);
      if (!record || get32(record, 0) !== ZIP64_END_SIGNATURE) return false;
      if (get32(record, 16) !== 0 || get32(record, 20) !== 0 || get64(record, 24) !== get64(record, 32)) {
        refuse('spans several disks');
      }
      this.entries = get64(record, 32);
      this.directorySize = get64(record, 40);
      this.directoryAt = get64(record, 48);
      return true;
    }

    // Calls visit(entry) for each entry of the central directory, in its order, until
    // it returns false. entry: {name, nameBytes, flags, method, crc, compressedSize,
    // size, localHeaderOffset}.
    async forEachEntry(visit) {
      const end = this.directoryAt + this.directorySize;
      let window = new Uint8Array(0), windowAt = this.directoryAt, at = 0;
      const ensure = async (count) => {
        if (at + count <= window.length) return true;
        const kept = window.subarray(at);
        windowAt += at;
        at = 0;
        const more = Math.min(DIRECTORY_WINDOW - kept.length, end - (windowAt + kept.length));
        const read = more > 0 ? await bytesAt(this.blob, windowAt + kept.length, more) : new Uint8Array(0);
        if (!read) return false;
        window = new Uint8Array(kept.length + read.length);
        window.set(kept);
        window.set(read, kept.length);
        return count <= window.length;
      };
      for (let i = 0; i < this.entries; i++) {
        if (!(await ensure(DIRECTORY_BYTES)) || get32(window, at) !== DIRECTORY_SIGNATURE) {
          refuse('its central directory is damaged at entry ' + i);
        }
        const nameLength = get16(window, at + 28), extraLength = get16(window, at + 30),
              commentLength = get16(window, at + 32);
        const recordLength = DIRECTORY_BYTES + nameLength + extraLength + commentLength;
        if (!(await ensure(recordLength))) refuse('its central directory is cut short at entry ' + i);
        const nameBytes = window.slice(at + DIRECTORY_BYTES, at + DIRECTORY_BYTES + nameLength);
        const entry = {
          nameBytes,
          name: decoder.decode(nameBytes),
          flags: get16(window, at + 8),
          method: get16(window, at + 10),
          crc: get32(window, at + 16),
          compressedSize: get32(window, at + 20),
          size: get32(window, at + 24),
          localHeaderOffset: get32(window, at + 42),
        };
        const extra = window.subarray(at + DIRECTORY_BYTES + nameLength,
                                      at + DIRECTORY_BYTES + nameLength + extraLength);
        if (!takeZip64Extra(extra, entry, entry.size === MORE, entry.compressedSize === MORE,
                            entry.localHeaderOffset === MORE)) {
          refuse('entry ' + i + ' lacks its zip64 sizes');
        }
        entry.localHeaderOffset += this.frontBytes;
        at += recordLength;
        if (!visit(entry)) return;
      }
    }

    // The entry's first `keep` bytes (fewer when it is shorter), after all of it was
    // read and checked; throws Error(reason) for an entry that is damaged, not what its
    // headers say, or of a kind not read here.
    async read(entry, keep) {
      if (entry.flags & 0x0001) refuse('is encrypted');
      if (entry.method !== 0 && entry.method !== 8) {
        refuse('is compressed with method ' + entry.method + ', which is not read here');
      }
      if (entry.size > MAX_ENTRY_BYTES) refuse('is larger than 16 MB, more than any ROM file');
      const local = entry.localHeaderOffset < this.directoryAt
        ? await bytesAt(this.blob, entry.localHeaderOffset, LOCAL_BYTES) : null;
      if (!local || get32(local, 0) !== LOCAL_SIGNATURE) {
        refuse('is damaged (no local header where the directory says)');
      }
      const nameLength = get16(local, 26), extraLength = get16(local, 28);
      const localName = await bytesAt(this.blob, entry.localHeaderOffset + LOCAL_BYTES, nameLength);
      if (!localName || localName.length !== entry.nameBytes.length ||
          localName.some((b, i) => b !== entry.nameBytes[i])) {
        refuse('is damaged (its local header names another entry)');
      }
      const dataAt = entry.localHeaderOffset + LOCAL_BYTES + nameLength + extraLength;
      if (dataAt > this.directoryAt || entry.compressedSize > this.directoryAt - dataAt) {
        refuse('is damaged (its data runs into the central directory)');
      }
      const data = this.blob.slice(dataAt, dataAt + entry.compressedSize);
      const kept = new Uint8Array(Math.min(keep, entry.size));
      const result = entry.method === 0 ? await readStored(data, entry, kept)
                                        : await readDeflated(data, entry, kept);
      if (result.produced !== entry.size) refuse(tooLong(entry));
      if ((result.crc ^ 0xffffffff) >>> 0 !== entry.crc) refuse('is damaged (CRC error)');
      return kept;
    }
  }

  const tooLong = (entry) => 'does not hold the ' + entry.size + ' bytes its size field says';

  // Copies the part of bytes that falls in kept's first bytes, from position `from` on.
  function keepPart(kept, bytes, from) {
    if (from < kept.length) kept.set(bytes.subarray(0, Math.min(bytes.length, kept.length - from)), from);
  }

  async function readStored(data, entry, kept) {
    if (entry.compressedSize !== entry.size) refuse(tooLong(entry));
    let crc = 0xffffffff, produced = 0;
    while (produced < entry.size) {
      const block = await bytesAt(data, produced, Math.min(STORED_BLOCK, entry.size - produced));
      if (!block) refuse('is cut short');
      crc = crcOf(crc, block);
      keepPart(kept, block, produced);
      produced += block.length;
    }
    return { produced, crc };
  }

  async function readDeflated(data, entry, kept) {
    const inflater = new DecompressionStream('deflate-raw');
    const writer = inflater.writable.getWriter();
    const reader = inflater.readable.getReader();
    let fed = null;
    const feed = (async () => {
      for (let at = 0; at < data.size; at += INFLATE_PIECE) {
        const piece = await bytesAt(data, at, Math.min(INFLATE_PIECE, data.size - at));
        if (!piece) refuse('is cut short');
        await writer.write(piece);
      }
      await writer.close();
    })().catch((e) => { fed = e; });
    let crc = 0xffffffff, produced = 0, damage = null;
    try {
      for (;;) {
        let chunk;
        try {
          chunk = await reader.read();
        } catch (e) {
          damage = e;
          break;
        }
        if (chunk.done) break;
        const bytes = chunk.value;
        // Never more than one byte past the size field: enough to know it lies.
        const room = entry.size + 1 - produced;
        const counted = bytes.length > room ? bytes.subarray(0, room) : bytes;
        crc = crcOf(crc, counted);
        keepPart(kept, counted, produced);
        produced += counted.length;
        if (produced > entry.size) refuse(tooLong(entry));
      }
    } finally {
      reader.cancel().catch(() => {});
      writer.abort().catch(() => {});
      await feed;
    }
    if (fed instanceof Refusal) throw fed;
    // Bytes after the end of the deflate data are not read, as zlib's inflate leaves
    // them: an entry that gave all its bytes, and the right ones, is whole.
    const whole = produced === entry.size && ((crc ^ 0xffffffff) >>> 0) === entry.crc;
    if ((damage || fed) && !whole) {
      refuse(produced < entry.size ? 'is damaged (its deflate data ends early or is bad)'
                                   : 'is damaged (bad deflate data)');
    }
    return { produced, crc };
  }

  async function open(blob) {
    const archive = new ZipArchive(blob);
    await archive.findDirectory();
    return archive;
  }

  const api = { open, Refusal, MAX_ENTRY_BYTES };
  root.zoopZip = api;
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
})(typeof window !== 'undefined' ? window : globalThis);
