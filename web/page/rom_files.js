// The ROM set in the files a visitor chose, by the programs' own rules
// (machine/rom_sources.h): a name of the ROM table is looked for as a chosen file,
// spelled exactly as the table spells it first, else its other spellings (ASCII
// letters in any case) in byte order, passing over one that cannot be read; when no
// chosen file of the name can be read, as an entry of that name (its last path part)
// in the chosen zip archives, in byte order of their names: an exact spelling in any
// archive first, else the first archive holding another spelling, the least spelling
// there. An archive holding one of the set's names twice, spelled alike, is refused.
// Nothing is read but what the set needs: a file whose name is none of the table's
// is not opened, a file is read up to its ROM's size, and an archive through its
// directory and the entries picked (web/page/zip_reader.js).
//
//   const found = await zoopRomFiles.read(files, [{name: 'quarble.6E', size: 4096}, ...]);
//   found.roms      [{name: 'quarble.6E', bytes, from: 'roms/quarble.6e in set.zip'}]
//   found.notUsed   [{name: 'picture.png', why: 'its name is none of the ROM files'}]
'use strict';

(function (root) {
  const zip = root.zoopZip || (typeof require !== 'undefined' ? require('./zip_reader.js') : null);

  const folded = (name) => name.replace(/[A-Z]/g, (c) => c.toLowerCase());
  const lastPart = (name) => name.slice(name.lastIndexOf('/') + 1);
  const encoder = new TextEncoder();

  // Byte order of the names' UTF-8, as the programs sort a folder.
  function byteOrder(a, b) {
    const x = encoder.encode(a), y = encoder.encode(b);
    for (let i = 0; i < x.length && i < y.length; i++) if (x[i] !== y[i]) return x[i] - y[i];
    return x.length - y.length;
  }

  async function readStart(file, size) {
    try {
      return new Uint8Array(await file.slice(0, size).arrayBuffer());
    } catch (e) {
      return null;
    }
  }

  async function read(files, table) {
    const wanted = new Map();  // folded name -> {name, size, files: [], entry}
    for (const rom of table) {
      const key = folded(rom.name);
      const held = wanted.get(key);
      if (held) held.size = Math.max(held.size, rom.size);
      else wanted.set(key, { name: rom.name, size: rom.size, files: [], exact: null, other: null });
    }
    const notUsed = [];
    const archives = [];
    for (const file of files) {
      const key = folded(file.name);
      if (key.length > 4 && key.endsWith('.zip')) archives.push(file);
      else if (wanted.has(key)) wanted.get(key).files.push(file);
      else notUsed.push({ name: file.name, why: 'its name is none of the ROM files' });
    }
    archives.sort((a, b) => byteOrder(a.name, b.name));

    const roms = [];
    const left = [];
    for (const w of wanted.values()) {
      w.files.sort((a, b) => (a.name === w.name) !== (b.name === w.name)
        ? (a.name === w.name ? -1 : 1) : byteOrder(a.name, b.name));
      let taken = null;
      for (const file of w.files) {
        if (taken) {
          notUsed.push({ name: file.name, why: taken.name + ' was taken for ' + w.name });
          continue;
        }
        const bytes = await readStart(file, w.size);
        if (bytes) {
          taken = file;
          roms.push({ name: w.name, bytes, from: file.name });
        } else {
          notUsed.push({ name: file.name, why: 'cannot be read (a folder?): passed over' });
        }
      }
      if (!taken) left.push(w);
    }

    // The archives, looked in only for the names no chosen file gave.
    const usable = [];
    for (const [index, file] of archives.entries()) {
      if (left.length === 0) {
        notUsed.push({ name: file.name, why: 'not needed: the other files held the whole set' });
        continue;
      }
      const picks = [];
      try {
        const archive = await zip.open(file);
        const seen = new Map();  // the set's names in this archive, by spelling -> entry name
        let twice = null;
        await archive.forEachEntry((entry) => {
          const name = lastPart(entry.name);
          const w = name && wanted.get(folded(name));
          if (!w) return true;
          if (seen.has(name)) {
            twice = name + ' twice (' + seen.get(name) + ' and ' + entry.name + ')';
            return false;
          }
          seen.set(name, entry.name);
          picks.push({ w, name, entry });
          return true;
        });
        if (twice) {
          notUsed.push({ name: file.name, why: 'is refused: it holds ' + twice });
          continue;
        }
        usable.push({ index, file, archive, picks });
      } catch (e) {
        if (!(e instanceof zip.Refusal)) throw e;
        notUsed.push({ name: file.name, why: 'is not a readable zip archive (' + e.message + ')' });
      }
    }
    for (const { index, archive, file, picks } of usable) {
      for (const { w, name, entry } of picks) {
        if (!left.includes(w)) continue;
        const exact = name === w.name;
        const slot = exact ? 'exact' : 'other';
        const held = w[slot];
        // An exact spelling: the first archive's. Another: the least in the first archive.
        if (held && (exact || held.index !== index || byteOrder(name, held.name) >= 0)) continue;
        w[slot] = { index, archive, file, name, entry };
      }
    }
    const used = new Set();
    for (const w of left) {
      const source = w.exact || w.other;
      if (!source) continue;
      const where = source.entry.name + ' in ' + source.file.name;
      try {
        const bytes = await source.archive.read(source.entry, w.size);
        roms.push({ name: w.name, bytes, from: where });
        used.add(source.file);
      } catch (e) {
        if (!(e instanceof zip.Refusal)) throw e;
        notUsed.push({ name: source.file.name, why: where + ' ' + e.message });
      }
    }
    for (const { file } of usable) {
      if (!used.has(file) && !notUsed.some((n) => n.name === file.name)) {
        notUsed.push({ name: file.name, why: 'holds none of the ROM files still needed' });
      }
    }
    const order = table.map((rom) => rom.name);
    roms.sort((a, b) => order.indexOf(a.name) - order.indexOf(b.name));
    return { roms, notUsed };
  }

  const api = { read };
  root.zoopRomFiles = api;
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
})(typeof window !== 'undefined' ? window : globalThis);
