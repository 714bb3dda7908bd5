// The web page's reading of a visitor's files (web/page/rom_files.js, zip_reader.js),
// fuzzed in node with the same DecompressionStream API the browsers give. Each run
// makes a choice of files from a seeded random stream: loose files under the set's
// names in any case, short or long; zip archives built of entries of those names (in
// folders, stored or deflated, sometimes one name twice) and then damaged at a few
// places, or plain random bytes named .zip. The checks, any of which can fail:
//   - reading never throws: every refusal is a file named with a reason;
//   - no ROM file is longer than its table says, none comes twice, all are the table's;
//   - when nothing was damaged, each file of the set is the one the lookup's rule
//     names (a chosen file before any archive, the exact spelling first, else the least
//     other spelling; in the archives, in byte order of their names, an exact spelling
//     in any archive first, else the first archive holding another spelling, the least
//     there; an archive holding a name twice gives nothing), its first bytes exactly.
//
//   node fuzz/page_files_fuzz.js SECONDS [SEED]     (./zoop fuzz runs it)
// A failing choice is written to build-fuzz/found/page_files-SEED-RUN.json.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const TOP = path.resolve(__dirname, '..');
require(path.join(TOP, 'web/page/zip_reader.js'));
const romFiles = require(path.join(TOP, 'web/page/rom_files.js'));
const { zipArchive } = require(path.join(TOP, 'tests/web/support/zip_writer.js'));

const TABLES = [
  [{ name: 'quarble.6E', size: 64 }, { name: 'quarble.6F', size: 64 }, { name: 'quarble.6H', size: 32 }],
  [{ name: 'ic92', size: 48 }, { name: 'trovel.u8', size: 16 }, { name: 'Trovel.U7', size: 16 }],
];
const ARCHIVE_NAMES = ['set.zip', 'SET2.ZIP', 'b.Zip', 'a.zip', 'x.zip.bak'];

class Random {
  constructor(seed) { this.state = (seed >>> 0) || 1; }
  next() {
    let x = this.state;
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    this.state = x;
    return x;
  }
  below(n) { return this.next() % n; }
  bytes(n) { return Buffer.from(Array.from({ length: n }, () => this.below(256))); }
}

const folded = (s) => s.replace(/[A-Z]/g, (c) => c.toLowerCase());
function spelled(name, random) {
  return name.replace(/[a-z]/gi, (c) => (random.below(3) === 0 ? (c === c.toLowerCase() ? c.toUpperCase() : c.toLowerCase()) : c));
}
function byteOrder(a, b) { return Buffer.compare(Buffer.from(a), Buffer.from(b)); }
function sizeFor(rom, random) {
  switch (random.below(4)) {
    case 0: return rom.size;
    case 1: return Math.max(0, rom.size - 1 - random.below(8));
    case 2: return rom.size + 1 + random.below(300);
    default: return random.below(rom.size * 2);
  }
}
const fill = (size, random) => {
  const seed = random.below(256), step = random.below(256) | 1;
  return Buffer.from(Array.from({ length: size }, (_, i) => (seed + i * step) & 0xff));
};

// One choice of files: [{name, bytes}], whether any was damaged, and what was meant.
function makeChoice(random, table) {
  const files = [], looseMeant = [], archivesMeant = [];
  let damaged = false;
  const count = 1 + random.below(5);
  const usedNames = new Set();
  for (let i = 0; i < count; i++) {
    const kind = random.below(4);
    if (kind === 0) {
      const rom = table[random.below(table.length)];
      const name = spelled(rom.name, random);
      if (usedNames.has(name)) continue;
      usedNames.add(name);
      const bytes = fill(sizeFor(rom, random), random);
      files.push({ name, bytes });
      looseMeant.push({ name, bytes });
    } else if (kind === 1) {
      const name = ARCHIVE_NAMES[random.below(ARCHIVE_NAMES.length)];
      if (usedNames.has(name)) continue;
      usedNames.add(name);
      files.push({ name, bytes: random.bytes(random.below(400)) });
      if (/\.zip$/i.test(name)) damaged = true;
    } else {
      const name = ARCHIVE_NAMES[random.below(ARCHIVE_NAMES.length)];
      if (usedNames.has(name)) continue;
      usedNames.add(name);
      const entries = [];
      for (let e = random.below(8); e > 0; e--) {
        const rom = table[random.below(table.length)];
        let entryName = spelled(rom.name, random);
        if (random.below(3) === 0) entryName = 'roms/' + entryName;
        entries.push({ name: entryName, bytes: fill(sizeFor(rom, random), random), stored: random.below(2) === 0 });
      }
      let bytes = zipArchive(entries);
      if (random.below(4) === 0) bytes = Buffer.concat([random.bytes(1 + random.below(100)), bytes]);
      const hits = random.below(3) === 0 ? 1 + random.below(6) : 0;
      for (let h = 0; h < hits; h++) bytes[random.below(bytes.length)] = random.below(256);
      if (hits > 0 && /\.zip$/i.test(name)) damaged = true;
      files.push({ name, bytes });
      if (/\.zip$/i.test(name)) archivesMeant.push({ name, entries });
    }
  }
  return { files, damaged, looseMeant, archivesMeant };
}

// What the rule picks for each table name: its bytes, or undefined.
function expected(choice, table) {
  const picks = new Map();
  const archives = choice.archivesMeant
    .filter((a) => {
      const seen = new Set();
      for (const e of a.entries) {
        const last = e.name.slice(e.name.lastIndexOf('/') + 1);
        if (seen.has(last)) return false;
        seen.add(last);
      }
      return true;
    })
    .sort((a, b) => byteOrder(a.name, b.name));
  for (const rom of table) {
    const key = folded(rom.name);
    const loose = choice.looseMeant.filter((f) => folded(f.name) === key)
      .sort((a, b) => ((a.name === rom.name) !== (b.name === rom.name) ? (a.name === rom.name ? -1 : 1) : byteOrder(a.name, b.name)));
    if (loose.length) {
      picks.set(rom.name, loose[0].bytes.subarray(0, rom.size));
      continue;
    }
    let exact = null, other = null;
    for (const [index, a] of archives.entries()) {
      for (const e of a.entries) {
        const last = e.name.slice(e.name.lastIndexOf('/') + 1);
        if (folded(last) !== key) continue;
        if (last === rom.name) { if (!exact) exact = e; continue; }
        if (!other || (other.index === index && byteOrder(last, other.last) < 0)) other = { index, last, e };
      }
    }
    const chosen = exact || (other && other.e);
    if (chosen) picks.set(rom.name, chosen.bytes.subarray(0, rom.size));
  }
  return picks;
}

async function check(choice, table) {
  const files = choice.files.map((f) => new File([f.bytes], f.name));
  let found;
  try {
    found = await romFiles.read(files, table);
  } catch (e) {
    return 'reading threw ' + (e && e.stack ? e.stack : e);
  }
  const names = new Set();
  for (const rom of found.roms) {
    const row = table.find((r) => r.name === rom.name);
    if (!row) return 'a ROM file of no table name: ' + rom.name;
    if (names.has(rom.name)) return rom.name + ' given twice';
    names.add(rom.name);
    if (rom.bytes.length > row.size) return rom.name + ' longer than its table says';
  }
  for (const n of found.notUsed) if (!n.name || !n.why) return 'a file refused without a name or a reason';
  if (choice.damaged) return null;
  const picks = expected(choice, table);
  for (const row of table) {
    const got = found.roms.find((r) => r.name === row.name);
    const want = picks.get(row.name);
    if (!want && got) return row.name + ' given, though no file holds it';
    if (want && !got) return row.name + ' not given: ' + JSON.stringify(found.notUsed);
    if (want && !Buffer.from(got.bytes).equals(want)) return row.name + ': its bytes are not the picked file\'s';
  }
  return null;
}

async function main() {
  const seconds = Number(process.argv[2] || 10);
  const seed = Number(process.argv[3] || Date.now() % 0x7fffffff);
  try {
    new DecompressionStream('deflate-raw');
  } catch (e) {
    // An older node (Debian's 18): the same stream over its own zlib.
    const { Duplex } = require('node:stream');
    const zlib = require('node:zlib');
    globalThis.DecompressionStream = class {
      constructor() { return Duplex.toWeb(zlib.createInflateRaw()); }
    };
  }
  const end = Date.now() + seconds * 1000;
  let runs = 0;
  for (; Date.now() < end; runs++) {
    const random = new Random(seed + runs * 7919);
    const table = TABLES[random.below(TABLES.length)];
    const choice = makeChoice(random, table);
    const fault = await check(choice, table);
    if (fault) {
      const found = path.join(TOP, 'build-fuzz/found');
      fs.mkdirSync(found, { recursive: true });
      const file = path.join(found, 'page_files-' + seed + '-' + runs + '.json');
      fs.writeFileSync(file, JSON.stringify({ table, files: choice.files.map((f) => ({ name: f.name, base64: f.bytes.toString('base64') })) }, null, 1));
      console.error('page_files_fuzz: ' + fault + '\n  (the choice: ' + file + ')');
      process.exit(1);
    }
  }
  console.log('page_files_fuzz: ' + runs + ' runs in ' + seconds + ' s (' + Math.round(runs / seconds) +
              ' a second), seed ' + seed + ', nothing found');
}

main();
