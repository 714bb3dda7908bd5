// The web page in Debian's Chromium, served by ./zoop web --serve: every program's
// splash and golden frames equal zoop-run's pixel for pixel, real keys reach the
// machine between the same frames as zoop-run's script, Escape returns to the list,
// and the visitor's own ROM files (any-case names, short files, zips, a damaged zip)
// are taken or refused as on the desktop. No page may log a console error or fail a
// request.
'use strict';

const { describe, test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchBrowser, watchedPage } = require('./support/browser');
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
  return entry.roms.map((name) => {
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

test('an empty ROM set shows string 1 and every missing name, over the splash', async () => {
  const { page, problems } = await open('?play=quarble');
  await until(page, (s) => s.presents > 0, 'the splash');
  const unrelated = path.join(scratch, 'notes.txt');
  fs.writeFileSync(unrelated, 'not a ROM file\n');
  await chooseFiles(page, [unrelated]);
  const shown = await until(page, (s) => s.message !== null, 'the missing-ROM message');
  assert.equal(shown.message.caption, 'Error');
  assert.equal(shown.message.text, missingRomText('Zoop Quarble'));
  const entry = BOARDS.find((b) => b.board === 'quarble');
  assert.deepEqual([...shown.message.files].sort(), [...entry.roms].sort());
  assert.equal(shown.frames, 0, 'the processor ran without its ROM set');
  assert.equal(shown.view, 'player');
  assertNoProblems(problems);
  await page.close();
});

test('own files: names in any case are found, a short one is named', async () => {
  const { page, problems } = await open('?play=trovel');
  await until(page, (s) => s.presents > 0, 'the splash');
  const files = demoCopy('trovel', 'swapped', swapCase);
  const entry = BOARDS.find((b) => b.board === 'trovel');
  const short = entry.roms[entry.roms.length - 1];
  const shortCopy = files[files.length - 1];
  fs.truncateSync(shortCopy, fs.statSync(shortCopy).size - 1);
  await chooseFiles(page, files);
  const shown = await until(page, (s) => s.message !== null, 'the missing-ROM message');
  assert.deepEqual(shown.message.files, [short]);
  assert.equal(shown.message.text, missingRomText('Zoop Trovel'));
  assertNoProblems(problems);
  await page.close();
});

test('own files: a zip archive plays, a damaged one is refused by name and loses nothing', async () => {
  const { page, problems } = await open('?play=hobarth');
  await until(page, (s) => s.frames > 0, 'the demo playing');
  const files = demoCopy('hobarth', 'zipped/roms', (n) => n.toUpperCase());
  const good = path.join(scratch, 'hobarth.zip');
  execFileSync('zip', ['-q', '-r', good, 'roms'], { cwd: path.join(scratch, 'zipped') });
  const damaged = path.join(scratch, 'broken.zip');
  fs.writeFileSync(damaged, withDataByteFlipped(fs.readFileSync(good)));
  assert.equal(files.length, BOARDS.find((b) => b.board === 'hobarth').roms.length);

  await chooseFiles(page, [damaged]);
  const refused = await until(page, (s) => s.note !== null && s.message === null, 'the refusal');
  assert.match(refused.note, /broken\.zip cannot be read/);
  const before = refused.frames;
  const goingOn = await until(page, (s) => s.frames > before + 5, 'the demo going on');
  assert.equal(goingOn.board, 'hobarth');

  await chooseFiles(page, [good]);
  const playing = await until(page, (s) => s.note === null && s.frames > 5, 'the zip\'s set playing');
  assert.equal(playing.message, null);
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
