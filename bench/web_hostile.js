// The page's cost of hostile files a visitor may choose, in Debian's headless
// Chromium against ./zoop web --serve: for each file, a fresh browser plays Zoop
// Quarble's demo, the file is chosen, and the time until the page names it (or until
// the set plays) and the renderer's peak memory (VmHWM) above what it was before are
// printed. Run after ./zoop web --test (which installs puppeteer-core):
//
//   node bench/web_hostile.js            # the files are made once in $TMPDIR/zoop-hostile/
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('../tests/web/support/browser');
const { serve, TOP } = require('../tests/web/support/server');
const { zipArchive, deflatedZeros } = require('../tests/web/support/zip_writer');

const FOLDER = path.join(os.tmpdir(), 'zoop-hostile');
const SITE = path.join(TOP, 'build-web/site');
const MB = 1024 * 1024;

function demoSet() {
  return ['quarble.6E', 'quarble.6F', 'quarble.6H', 'quarble.6J'].map((name) => path.join(SITE, 'roms/quarble', name));
}

// A file of size bytes of zeros, made sparse.
function sparseFile(file, size) {
  const fd = fs.openSync(file, 'w');
  fs.ftruncateSync(fd, size);
  fs.closeSync(fd);
}

async function makeFiles() {
  fs.mkdirSync(FOLDER, { recursive: true });
  const made = (name) => path.join(FOLDER, name);
  const cases = [];
  const zipOfZeros = async (name, zeros, size) => {
    if (!fs.existsSync(made(name))) {
      fs.writeFileSync(made(name), zipArchive([{ name: 'quarble.6E', deflated: await deflatedZeros(zeros), size, crc: 0 }]));
    }
  };
  await zipOfZeros('bomb-1g.zip', 1024 * MB, 4096);
  cases.push({ what: 'entry quarble.6E declares 4096 B, inflates to 1 GB', files: [made('bomb-1g.zip')] });
  await zipOfZeros('bomb-4g.zip', 4095 * MB, 4096);
  cases.push({ what: 'the same, 4 GB', files: [made('bomb-4g.zip')] });
  await zipOfZeros('huge-1500m.zip', 1500 * MB, 1500 * MB);
  cases.push({ what: 'entry quarble.6E declares and inflates to 1.5 GB', files: [made('huge-1500m.zip')] });
  sparseFile(made('quarble.6E'), 200 * MB);
  cases.push({ what: 'a 200 MB quarble.6E alone', files: [made('quarble.6E')] });
  cases.push({ what: 'a 200 MB quarble.6E beside the rest of the set', files: [made('quarble.6E'), ...demoSet().slice(1)], plays: true });
  sparseFile(made('film.mkv'), 1024 * MB);
  cases.push({ what: 'a 1 GB film.mkv beside a complete set', files: [made('film.mkv'), ...demoSet()], plays: true });
  return cases;
}

// The renderer processes of a browser: pid -> VmHWM in kB.
function rendererPeaks(browserPid) {
  const peaks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmdline = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      if (!cmdline.includes('--type=renderer')) continue;
      const status = fs.readFileSync('/proc/' + pid + '/status', 'utf8');
      const parent = Number(/PPid:\s+(\d+)/.exec(status)[1]);
      if (!descendsFrom(parent, browserPid)) continue;
      peaks.set(pid, Number(/VmHWM:\s+(\d+)/.exec(status)[1]));
    } catch (e) {
      // a process that ended meanwhile
    }
  }
  return peaks;
}

function descendsFrom(pid, ancestor) {
  for (let i = 0; pid > 1 && i < 10; i++) {
    if (pid === ancestor) return true;
    pid = Number(/PPid:\s+(\d+)/.exec(fs.readFileSync('/proc/' + pid + '/status', 'utf8'))[1]);
  }
  return pid === ancestor;
}

async function measure(server, c) {
  const browser = await launchBrowser();
  try {
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.goto(server.url + '?play=quarble');
    await page.waitForFunction(() => window.zoopPage.status().frames > 20, { timeout: 60000 });
    const before = rendererPeaks(browser.process().pid);
    const started = Date.now();
    const input = await page.$('#files');
    await input.uploadFile(...c.files);
    await page.waitForFunction((plays) => {
      const s = window.zoopPage.status();
      return plays ? s.own && s.frames > 100 : s.note !== null;
    }, { timeout: 120000, polling: 10 }, Boolean(c.plays));
    const ms = Date.now() - started;
    const after = rendererPeaks(browser.process().pid);
    let grew = 0;
    for (const [pid, peak] of after) grew = Math.max(grew, peak - (before.get(pid) || peak));
    const note = await page.evaluate(() => window.zoopPage.status().note);
    const idle = Math.max(...before.values());
    return { ms, idleMB: idle / 1024, grewMB: grew / 1024, note: note ? note.replace(/\s+/g, ' ').trim() : '(playing)' };
  } finally {
    await browser.close();
  }
}

(async () => {
  const cases = await makeFiles();
  const server = await serve();
  try {
    console.log('| file | time to the answer | renderer peak above the idle page (idle peak) | what the page says |');
    console.log('|---|---|---|---|');
    for (const c of cases) {
      const r = await measure(server, c);
      const says = r.note.length > 160 ? r.note.slice(r.note.indexOf('Not used'), r.note.indexOf('Not used') + 160) : r.note;
      console.log('| ' + c.what + ' | ' + r.ms + ' ms | ' + r.grewMB.toFixed(1) + ' MB (' + r.idleMB.toFixed(0) + ' MB) | ' + says + ' |');
    }
  } finally {
    server.stop();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
