// The web page in Debian's Chromium (or, with ZOOP_BROWSER=firefox, Firefox ESR),
// served by ./zoop web --serve: every program's splash and golden frames equal
// zoop-run's pixel for pixel, real keys reach the machine between the same frames as
// zoop-run's script, Escape returns to the list, and the visitor's own ROM files
// (any-case names, short files, zips, damaged and hostile zips, files of other names)
// are taken or refused as on the desktop, each refusal named with its reason. The
// picture never moves under a drag; on an emulated phone the picture and its
// on-screen controls fit the screen and a touch plays as the key does (Chromium
// only: the phone is Chromium's device emulation). A page opened from file:// says
// what to do. No page may log a console error or fail a request.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchBrowser, watchedPage, BROWSER } = require('./support/browser');
const { zipArchive, deflatedZeros } = require('./support/zip_writer');
const { serve, TOP } = require('./support/server');
const { zoopRunPicture, goldenCases } = require('./support/zoop_run');
const { crop } = require('./support/png');

const SITE = path.join(TOP, 'build-web/site');
const BOARDS = JSON.parse(fs.readFileSync(path.join(SITE, 'boards.json'), 'utf8'));
// Generous bounds for what a loaded machine may take; the start timer alone is 3 s.
const BOUND_MS = 60000;
const POLL_MS = 25;
const KEY_FRAMES = 10;  // a real key is held this many frames, then as many frames run

let server;
let browser;
let scratch;

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zoop-web-test-'));
  server = await serve();
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

async function open(query) {
  const watched = await watchedPage(browser);
  await watched.page.bringToFront();  // a page behind another is hidden, and pauses
  await watched.page.goto(server.url + query);
  return watched;
}

function status(page) {
  return page.evaluate(() => window.zoopPage.status());
}

async function until(page, predicate, what) {
  const end = Date.now() + BOUND_MS;
  let last;
  while (Date.now() < end) {
    last = await status(page);
    if (predicate(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
  throw new Error('the page never showed ' + what + '; last: ' + JSON.stringify(last));
}

async function heldAt(page, frames) {
  await page.evaluate((n) => window.zoopPage.holdAt(n), frames);
  return until(page, (s) => s.held && s.frames === frames, 'frame ' + frames + ', held');
}

async function canvasPicture(page) {
  const { width, height, pixels } = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, pixels: Array.from(data) };
  });
  const rgb = new Uint8Array(width * height * 3);
  for (let p = 0; p < width * height; p++) rgb.set(pixels.slice(p * 4, p * 4 + 3), p * 3);
  return { width, height, rgb };
}

function hex(rgb, p) {
  return '#' + [0, 1, 2].map((i) => rgb[p * 3 + i].toString(16).padStart(2, '0')).join('');
}

// The canvas against zoop-run's present surface, whose window-sized top-left part the
// window shows.
function assertSamePicture(canvas, desktop, what) {
  const expected = crop(desktop, canvas.width, canvas.height);
  let differing = 0, first = -1;
  for (let p = 0; p < canvas.width * canvas.height; p++) {
    if (hex(canvas.rgb, p) !== hex(expected.rgb, p)) {
      differing++;
      if (first < 0) first = p;
    }
  }
  if (differing === 0) return;
  assert.fail(what + ': ' + differing + ' pixels differ from zoop-run\'s, the first at (' +
    (first % canvas.width) + ', ' + Math.floor(first / canvas.width) + '): ' + hex(canvas.rgb, first) +
    ' for ' + hex(expected.rgb, first));
}

function samePixels(a, b) {
  return a.width === b.width && a.height === b.height && a.rgb.every((v, i) => v === b.rgb[i]);
}

function assertNoProblems(problems) {
  assert.deepEqual(problems, [], 'the page logged problems');
}

function missingRomText(name) {
  return 'One or more of the ROM files could not be found/loaded.\n\n' + name +
    ' is an EMULATOR, and requires these ROM files in order to work properly. Due to copyright' +
    ' reasons, they cannot be supplied with this program.\n\nPlease see the README.TXT file for' +
    ' information on how to obtain these files.';
}

async function chooseFiles(page, files) {
  const input = await page.$('#files');
  await input.uploadFile(...files);
}

// A copy of a board's demo set in a folder of its own, names changed by rename.
function demoCopy(board, folderName, rename = (name) => name) {
  const folder = path.join(scratch, folderName);
  fs.mkdirSync(folder, { recursive: true });
  const entry = BOARDS.find((b) => b.board === board);
  return entry.roms.map(({ name }) => {
    const copy = path.join(folder, rename(name));
    fs.copyFileSync(path.join(SITE, 'roms', board, name), copy);
    return copy;
  });
}

function swapCase(name) {
  return name.replace(/[a-z]/gi, (c) => (c === c.toLowerCase() ? c.toUpperCase() : c.toLowerCase()));
}

// A zip archive with one byte flipped in the middle of its first file's data.
function withDataByteFlipped(zip) {
  for (let at = 0; at + 30 <= zip.length; at++) {
    if (zip.readUInt32LE(at) !== 0x04034b50) continue;
    const packed = zip.readUInt32LE(at + 18);
    if (packed === 0) continue;
    const dataAt = at + 30 + zip.readUInt16LE(at + 26) + zip.readUInt16LE(at + 28);
    zip[dataAt + Math.floor(packed / 2)] ^= 0xff;
    return zip;
  }
  throw new Error('no file data in the archive');
}

// One program at a time: headless Chromium shows only the page opened last (the others
// are hidden, and a hidden page holds its machine), so side by side each page waited for
// the others' plays and a long golden case ran past the bounds of the rest.
describe('every program', { concurrency: 1 }, () => {
  for (const entry of BOARDS) {
    const { board, name } = entry;
    test(name + ': splash, golden frames, a real key between the same frames, Escape', async () => {
      const [golden, ...others] = goldenCases(board);
      const keys = encodeURIComponent(golden.keys);
      const { page, problems } = await open('?play=' + board + '&hold=0&keys=' + keys);

      await until(page, (s) => s.presents > 0, 'the splash');
      assertSamePicture(await canvasPicture(page), zoopRunPicture(board), name + ' splash');

      const f = golden.frames;
      await heldAt(page, f);
      assertSamePicture(await canvasPicture(page), zoopRunPicture(board, golden), golden.name);

      // The right arrow pressed and released on the real keyboard while the frames hold.
      await page.focus('#canvas');
      await page.keyboard.down('ArrowRight');
      await heldAt(page, f + KEY_FRAMES);
      await page.keyboard.up('ArrowRight');
      await heldAt(page, f + 2 * KEY_FRAMES);
      const withKey = await canvasPicture(page);
      const scripted = golden.keys + ' ' + f + ':+RIGHT ' + (f + KEY_FRAMES) + ':-RIGHT';
      assertSamePicture(withKey, zoopRunPicture(board, { frames: f + 2 * KEY_FRAMES, keys: scripted }),
                        'the right arrow after frame ' + f);
      const without = crop(zoopRunPicture(board, { frames: f + 2 * KEY_FRAMES, keys: golden.keys }),
                           withKey.width, withKey.height);
      assert.ok(!samePixels(withKey, without), 'the right arrow changed nothing: the player did not move');

      // The page does not scroll on the arrows.
      assert.equal(await page.evaluate(() => window.scrollY), 0);

      await page.keyboard.press('Escape');
      await until(page, (s) => s.view === 'list', 'the list after Escape');
      assertNoProblems(problems);
      await page.close();

      for (const other of others) {
        const run = await open('?play=' + board + '&hold=' + other.frames + '&keys=' +
                               encodeURIComponent(other.keys));
        await until(run.page, (s) => s.held && s.frames === other.frames, other.name);
        assertSamePicture(await canvasPicture(run.page), zoopRunPicture(board, other), other.name);
        assertNoProblems(run.problems);
        await run.page.close();
      }
    });
  }
});

test('the list shows every program with its splash, and a click plays it', async () => {
  const { page, problems } = await open('');
  await page.waitForFunction((count) => {
    const pictures = [...document.querySelectorAll('#programs img')];
    return pictures.length === count && pictures.every((p) => p.complete && p.naturalWidth > 0);
  }, { timeout: BOUND_MS }, BOARDS.length);
  const names = await page.$$eval('#programs button', (buttons) => buttons.map((b) => b.textContent));
  assert.deepEqual(names, BOARDS.map((b) => b.name));
  await page.click('#programs button[data-board=pellorin]');
  const playing = await until(page, (s) => s.frames > 0, 'Zoop Pellorin playing its demo');
  assert.equal(playing.board, 'pellorin');
  assert.equal(playing.message, null);
  assertNoProblems(problems);
  await page.close();
});

test('files of no ROM name are not used: the program goes on, and the note says why', async () => {
  const { page, problems } = await open('?play=quarble');
  await until(page, (s) => s.frames > 0, 'the demo playing');
  const picture = path.join(scratch, 'picture.png');
  fs.writeFileSync(picture, 'not a ROM file\n');
  await chooseFiles(page, [picture]);
  const shown = await until(page, (s) => s.note !== null, 'the note');
  assert.match(shown.note, /None of these files was used/);
  assert.match(shown.note, /picture\.png: its name is none of the ROM files/);
  assert.match(shown.note, /quarble\.6E \(4096 bytes\)/);
  assert.equal(shown.message, null);
  const before = shown.frames;
  await until(page, (s) => s.frames > before + 5, 'the demo going on');
  assertNoProblems(problems);
  await page.close();
});

test('own files: names in any case are found, a short one and a PNG are named', async () => {
  const { page, problems } = await open('?play=trovel');
  await until(page, (s) => s.presents > 0, 'the splash');
  const files = demoCopy('trovel', 'swapped', swapCase);
  const entry = BOARDS.find((b) => b.board === 'trovel');
  const short = entry.roms[entry.roms.length - 1];
  const shortCopy = files[files.length - 1];
  fs.truncateSync(shortCopy, short.size - 1);
  const picture = path.join(scratch, 'swapped', 'cover.png');
  fs.writeFileSync(picture, 'a picture\n');
  await chooseFiles(page, [...files, picture]);
  const shown = await until(page, (s) => s.message !== null, 'the missing-ROM message');
  assert.deepEqual(shown.message.files, [short.name]);
  assert.equal(shown.message.text, missingRomText('Zoop Trovel'));
  // The page names what the program needs and what became of each chosen file; a
  // visitor has no README.TXT.
  assert.doesNotMatch(shown.note, /README\.TXT/);
  assert.ok(shown.note.includes(short.name + ' (' + short.size + ' bytes): too short: ' +
                                swapCase(short.name) + ' holds ' + (short.size - 1) + ' bytes'), shown.note);
  assert.ok(shown.note.includes(entry.roms[0].name + ' (' + entry.roms[0].size + ' bytes): found: ' +
                                swapCase(entry.roms[0].name)), shown.note);
  assert.match(shown.note, /cover\.png: its name is none of the ROM files/);
  assertNoProblems(problems);
  await page.close();
});

test('own files: a zip archive plays, a damaged one is refused by name and loses nothing', async () => {
  const { page, problems } = await open('?play=hobarth');
  await until(page, (s) => s.frames > 0, 'the demo playing');
  const files = demoCopy('hobarth', 'zipped/roms', (n) => n.toUpperCase());
  const good = path.join(scratch, 'hobarth.zip');
  execFileSync('zip', ['-q', '-r', good, 'roms'], { cwd: path.join(scratch, 'zipped') });
  const cut = path.join(scratch, 'cut.zip');
  fs.writeFileSync(cut, fs.readFileSync(good).subarray(0, 1000));
  assert.equal(files.length, BOARDS.find((b) => b.board === 'hobarth').roms.length);

  await chooseFiles(page, [cut]);
  const refused = await until(page, (s) => s.note !== null && s.message === null, 'the refusal');
  assert.match(refused.note, /cut\.zip: is not a readable zip archive \(no end of central directory record\)/);
  const before = refused.frames;
  const goingOn = await until(page, (s) => s.frames > before + 5, 'the demo going on');
  assert.equal(goingOn.board, 'hobarth');

  // A damaged entry is refused, named with its archive; the set lacks that file.
  const damaged = path.join(scratch, 'broken.zip');
  fs.writeFileSync(damaged, withDataByteFlipped(fs.readFileSync(good)));
  await chooseFiles(page, [damaged]);
  const shown = await until(page, (s) => s.message !== null, 'the missing-ROM message');
  assert.equal(shown.message.files.length, 1);
  assert.match(shown.note, /broken\.zip: roms\/HOBARTH\.\w+ in broken\.zip is damaged \(/);

  await chooseFiles(page, [good]);
  const playing = await until(page, (s) => s.note === null && s.frames > 5, 'the zip\'s set playing');
  assert.equal(playing.message, null);
  assertNoProblems(problems);
  await page.close();
});

// Archives made to hurt: each refused at once, naming the archive and the reason; the
// demo goes on. (bench/web_hostile.js measures the page's memory on the large ones.)
test('hostile and odd archives: refused by name and reason, or read as unzip reads them', async () => {
  const { page, problems } = await open('?play=quarble');
  await until(page, (s) => s.frames > 0, 'the demo playing');
  const entry = BOARDS.find((b) => b.board === 'quarble');
  const demo = entry.roms.map(({ name }) => ({ name, bytes: fs.readFileSync(path.join(SITE, 'roms/quarble', name)) }));
  const zeros = await deflatedZeros(64 << 20);
  const cases = [
    { file: 'bomb.zip', zip: zipArchive([{ name: 'quarble.6E', deflated: zeros, size: 4096, crc: 0 }]),
      says: /bomb\.zip: quarble\.6E in bomb\.zip does not hold the 4096 bytes its size field says/ },
    { file: 'huge.zip', zip: zipArchive([{ name: 'quarble.6E', deflated: zeros, size: 0xfffffffe, crc: 0 }]),
      says: /huge\.zip: quarble\.6E in huge\.zip is larger than 16 MB, more than any ROM file/ },
    { file: 'twice.zip', zip: zipArchive([{ name: 'quarble.6E', bytes: Buffer.alloc(4096) }, ...demo]),
      says: /twice\.zip: is refused: it holds quarble\.6E twice \(quarble\.6E and quarble\.6E\)/ },
    { file: 'shadow.zip', zip: zipArchive([{ name: '日本/quarble.6E', bytes: Buffer.alloc(10) }, ...demo]),
      says: /shadow\.zip: is refused: it holds quarble\.6E twice \(日本\/quarble\.6E and quarble\.6E\)/ },
  ];
  for (const c of cases) {
    const file = path.join(scratch, c.file);
    fs.writeFileSync(file, c.zip);
    const started = Date.now();
    await chooseFiles(page, [file]);
    const shown = await until(page, (s) => s.note !== null && s.note.includes(c.file), c.file + ' refused');
    assert.match(shown.note, c.says);
    assert.equal(shown.message, null, c.file + ': the program was restarted');
    assert.ok(Date.now() - started < BOUND_MS);
    await page.evaluate(() => { document.getElementById('note').hidden = true; });
  }
  // A program in front of the archive, its offsets not moved (cat stub set.zip): it plays.
  const stubbed = path.join(scratch, 'stubbed.zip');
  fs.writeFileSync(stubbed, Buffer.concat([Buffer.alloc(5000, 0x4d), zipArchive(demo)]));
  await chooseFiles(page, [stubbed]);
  const playing = await until(page, (s) => s.own && s.frames > 5 && s.message === null && s.note === null,
                              'the stubbed set playing');
  assert.equal(playing.board, 'quarble');
  assertNoProblems(problems);
  await page.close();
});

test('the true clock plays, and a hidden page pauses', async () => {
  const { page, problems } = await open('?play=juxlow&clock=true');
  await until(page, (s) => s.frames > 3, 'Zoop Juxlow playing on the true clock');
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, { timeout: BOUND_MS });
  const paused = (await status(page)).frames;
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal((await status(page)).frames, paused, 'frames went on while the page was hidden');
  await page.bringToFront();
  await until(page, (s) => s.frames > paused, 'the frames going on once the page is shown');
  assertNoProblems(problems);
  await other.close();
  await page.close();
});

test('opened from file://, the page says why it cannot start and how to serve it', async () => {
  const { page } = await watchedPage(browser);
  await page.goto('file://' + path.join(SITE, 'index.html'));
  await page.waitForFunction(() => !document.getElementById('page-problem').hidden, { timeout: BOUND_MS });
  const shown = await page.$eval('#page-problem', (box) => {
    const r = box.getBoundingClientRect();
    return { text: box.textContent, visible: r.height > 0 && r.bottom <= window.innerHeight };
  });
  assert.ok(shown.visible, 'the message is not in sight');
  assert.match(shown.text, /opened from a file/);
  assert.match(shown.text, /\.\/zoop web --serve/);
  await page.close();
});

test('a program shows its keys, P, Escape and its ROM files', async () => {
  const { page, problems } = await open('?play=juxlow');
  await until(page, (s) => s.presents > 0, 'the splash');
  const entry = BOARDS.find((b) => b.board === 'juxlow');
  const about = await page.$eval('#about', (a) => a.textContent);
  assert.ok(about.includes(entry.keys.slice(1)), about);
  assert.match(about, /P pauses/);
  assert.match(about, /Escape ends the program/);
  for (const rom of entry.roms) assert.ok(about.includes(rom.name + ' (' + rom.size + ' bytes)'), about);
  assertNoProblems(problems);
  await page.close();
});

// What the canvas occupies in the page, and how wide the page is.
function placeOfCanvas(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height,
             transform: getComputedStyle(document.getElementById('canvas')).transform,
             pageWidth: document.documentElement.scrollWidth };
  });
}

test('the picture stays in its frame under a mouse drag', async () => {
  const { page, problems } = await open('?play=quarble');
  await until(page, (s) => s.frames > 0, 'the demo playing');
  const before = await placeOfCanvas(page);
  await page.mouse.move(before.x + 20, before.y + 20);
  await page.mouse.down();
  // As far right and down as the window reaches (Firefox moves no pointer out of it).
  const far = await page.evaluate(() => ({ x: window.innerWidth - 2, y: window.innerHeight - 2 }));
  await page.mouse.move(far.x, far.y, { steps: 10 });
  await page.mouse.up();
  const frames = (await status(page)).frames;
  await until(page, (s) => s.frames > frames + 5, 'frames after the drag');
  assert.deepEqual(await placeOfCanvas(page), before);
  assertNoProblems(problems);
  await page.close();
});

const PHONES = [{ width: 360, height: 640 }, { width: 640, height: 360 }];

async function openOnPhone(query, { width, height }) {
  const watched = await watchedPage(browser);
  await watched.page.emulate({
    viewport: { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: width > height },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
  });
  await watched.page.bringToFront();  // a page behind another is hidden, and pauses
  await watched.page.goto(server.url + query);
  return watched;
}

// Everything a player needs in sight at once: the picture and every control inside
// the screen, nothing wider than it, the picture at a whole zoom of at least 2.
async function assertFitsTheScreen(page, { width, height }, what) {
  const layout = await page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    return {
      canvas: box(document.getElementById('canvas')),
      controls: [...document.querySelectorAll('#controls .control')].map((c) => ({ label: c.getAttribute('aria-label'), box: box(c) })),
      pageWidth: document.documentElement.scrollWidth,
      play: box(document.getElementById('play')),
      zoom: window.zoopPage.status().zoom,
    };
  });
  const inside = ([l, t, r, b]) => l >= 0 && t >= 0 && r <= width && b <= height;
  assert.ok(inside(layout.canvas), what + ': the picture leaves the screen: ' + layout.canvas);
  for (const c of layout.controls) assert.ok(inside(c.box), what + ': ' + c.label + ' leaves the screen: ' + c.box);
  assert.ok(layout.play[3] <= height, what + ': the play area is taller than the screen');
  assert.ok(layout.pageWidth <= width, what + ': the page is ' + layout.pageWidth + ' px wide');
  assert.ok(Number.isInteger(layout.zoom) && layout.zoom >= 2, what + ': zoom ' + layout.zoom);
  return layout;
}

describe('a phone', { skip: BROWSER !== 'chromium' && 'device emulation is Chromium\'s' }, () => {
  for (const phone of PHONES) {
    test(phone.width + ' x ' + phone.height + ': every program and its controls fit the screen', async () => {
      for (const entry of BOARDS) {
        const { page, problems } = await openOnPhone('?play=' + entry.board + '&hold=0', phone);
        await until(page, (s) => s.presents > 0, entry.name + '\'s splash');
        const layout = await assertFitsTheScreen(page, phone, entry.name);
        const labels = layout.controls.map((c) => c.label).sort();
        const expected = entry.bound.filter((k) => k !== 51).map((k) =>
          ({ 37: 'Left', 38: 'Up', 39: 'Right', 40: 'Down', 17: 'Ctrl' })[k] || String.fromCharCode(k));
        assert.deepEqual(labels, [...expected, 'P'].sort(), entry.name);
        assertNoProblems(problems);
        await page.close();
      }
    });
  }

  test('a touch on the on-screen Right moves the player at the frame the key would, with Up at once', async () => {
    const [golden] = goldenCases('quarble');
    const { page, problems } = await openOnPhone('?play=quarble&hold=0&keys=' + encodeURIComponent(golden.keys),
                                                 PHONES[0]);
    const f = golden.frames;
    await until(page, (s) => s.presents > 0, 'the splash');
    await heldAt(page, f);
    const centre = (label) => page.$eval('#controls [aria-label=' + label + ']', (b) => {
      const r = b.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    const right = await centre('Right'), up = await centre('Up');
    const before = await placeOfCanvas(page);
    const onRight = await page.touchscreen.touchStart(right.x, right.y);
    await heldAt(page, f + KEY_FRAMES);
    const onUp = await page.touchscreen.touchStart(up.x, up.y);  // a second finger, the first still down
    await heldAt(page, f + 2 * KEY_FRAMES);
    await onRight.end();
    await onUp.end();
    await heldAt(page, f + 3 * KEY_FRAMES);
    const scripted = golden.keys + ' ' + f + ':+RIGHT ' + (f + KEY_FRAMES) + ':+UP ' +
                     (f + 2 * KEY_FRAMES) + ':-RIGHT ' + (f + 2 * KEY_FRAMES) + ':-UP';
    const touched = await canvasPicture(page);
    assertSamePicture(touched, zoopRunPicture('quarble', { frames: f + 3 * KEY_FRAMES, keys: scripted }),
                      'Right, then Up with it, touched');
    const untouched = crop(zoopRunPicture('quarble', { frames: f + 3 * KEY_FRAMES, keys: golden.keys }),
                           touched.width, touched.height);
    assert.ok(!samePixels(touched, untouched), 'the touches changed nothing: the player did not move');

    // A touch drag on the picture leaves it where it is.
    await page.touchscreen.touchStart(before.x + 10, before.y + 10);
    await page.touchscreen.touchMove(before.x + 300, before.y + 400);
    await page.touchscreen.touchEnd();
    await heldAt(page, f + 3 * KEY_FRAMES + 2);
    assert.deepEqual(await placeOfCanvas(page), before);
    assertNoProblems(problems);
    await page.close();
  });
});
