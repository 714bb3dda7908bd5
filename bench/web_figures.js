// The web page's figures, in Debian's headless Chromium against ./zoop web --serve:
//   - what a visitor's browser transfers: the list (page, icon, splash pictures) and each
//     program (its script, its wasm and its demo ROM set), from the DevTools network
//     events (the server sends no compression; a compressing one sends less);
//   - the time from opening the page to the first splash in the canvas (?play=BOARD,
//     a fresh browser each time, so nothing is cached), the median of RUNS;
//   - the CPU share of the renderer process (and of the whole browser) over SECONDS
//     of each program playing its demo, from the browser's own process times, and of
//     a bare page that only puts a 56 x 72 picture into a canvas 50 times a second:
//     the browser's own share of such a page.
//
//   node bench/web_figures.js [SECONDS [RUNS]]     (./zoop web --figures)
'use strict';

const path = require('node:path');
const { launchBrowser } = require('../tests/web/support/browser');
const { serve } = require('../tests/web/support/server');
const BOARDS = require('../build-web/site/boards.json');

const SECONDS = Number(process.argv[2] || 30);
const RUNS = Number(process.argv[3] || 5);
const BOUND_MS = 60000;

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function untilStatus(page, predicate) {
  const end = Date.now() + BOUND_MS;
  while (Date.now() < end) {
    const status = await page.evaluate(() => window.zoopPage && window.zoopPage.status());
    if (status && predicate(status)) return status;
    await sleep(20);
  }
  throw new Error('the page did not get there');
}

// Bytes received per request path, while run(page) goes on.
async function transfers(browser, run) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const urls = new Map();
  const bytes = new Map();
  session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, new URL(e.request.url).pathname));
  session.on('Network.loadingFinished', (e) => {
    const name = urls.get(e.requestId);
    if (name) bytes.set(name, (bytes.get(name) || 0) + e.encodedDataLength);
  });
  await run(page);
  await page.close();
  return bytes;
}

function kb(n) {
  return (n / 1024).toFixed(1) + ' KB';
}

async function cpuSeconds(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  const byType = {};
  for (const p of processInfo) byType[p.type] = (byType[p.type] || 0) + p.cpuTime;
  return byType;
}

const BARE_CANVAS = 'data:text/html,' + encodeURIComponent(
  '<canvas id=c width=56 height=72 style="width:224px;height:288px;image-rendering:pixelated">' +
  '</canvas><script>const g=document.getElementById("c").getContext("2d");' +
  'const d=new Uint8ClampedArray(56*72*4);let n=0;function t(){for(let i=0;i<d.length;i+=4)' +
  '{d[i]=(i+n)&255;d[i+3]=255}n++;g.putImageData(new ImageData(d,56,72),0,0);setTimeout(t,20)}t()' +
  '</script>');

// Percent of one core per process type over SECONDS while the page goes on.
async function cpuShares(browser) {
  const before = await cpuSeconds(browser);
  await sleep(SECONDS * 1000);
  const after = await cpuSeconds(browser);
  const shares = {};
  for (const type of Object.keys(after)) {
    shares[type] = (100 * ((after[type] || 0) - (before[type] || 0))) / SECONDS;
  }
  return shares;
}

function describeShares(shares) {
  const total = Object.values(shares).reduce((sum, share) => sum + share, 0);
  return 'renderer ' + (shares.renderer || 0).toFixed(2) + ' % of one core, the whole browser ' +
    total.toFixed(2) + ' % (' + Object.entries(shares).map(([t, v]) => t + ' ' + v.toFixed(2)).join(', ') + ')';
}

async function main() {
  const server = await serve();
  try {
    let browser = await launchBrowser();
    const list = await transfers(browser, async (page) => {
      await page.goto(server.url);
      await page.waitForFunction((count) => {
        const pictures = [...document.querySelectorAll('#programs img')];
        return pictures.length === count && pictures.every((p) => p.complete && p.naturalWidth > 0);
      }, { timeout: BOUND_MS }, BOARDS.length);
      await sleep(300);  // the icon
    });
    let listTotal = 0;
    for (const [, n] of list) listTotal += n;
    console.log('The list: ' + kb(listTotal) + ' (' + [...list].map(([p, n]) => p + ' ' + kb(n)).join(', ') + ')');
    for (const { board } of BOARDS) {
      const got = await transfers(browser, async (page) => {
        await page.goto(server.url + '?play=' + board + '&hold=0');
        await untilStatus(page, (s) => s.presents > 0);
        await sleep(300);
      });
      const part = (test) => [...got].filter(([p]) => test(p)).reduce((sum, [, n]) => sum + n, 0);
      const script = part((p) => p.endsWith('zoop-' + board + '.js'));
      const wasm = part((p) => p.endsWith('.wasm'));
      const roms = part((p) => p.startsWith('/roms/'));
      console.log('Zoop ' + board + ': ' + kb(script + wasm + roms) + ' (script ' + kb(script) +
                  ', wasm ' + kb(wasm) + ', demo ROM set ' + kb(roms) + ')');
    }
    await browser.close();

    for (const { board } of BOARDS) {
      const times = [];
      for (let run = 0; run < RUNS; run++) {
        browser = await launchBrowser();
        const page = await browser.newPage();
        await page.goto(server.url + '?play=' + board + '&hold=0');
        const status = await untilStatus(page, (s) => s.presents > 0);
        times.push(status.firstPresentMs);
        await browser.close();
      }
      times.sort((a, b) => a - b);
      console.log('Zoop ' + board + ': opening the page to the first splash: median ' +
                  times[Math.floor(times.length / 2)].toFixed(0) + ' ms (' +
                  times.map((t) => t.toFixed(0)).join(', ') + ' ms)');
    }

    for (const { board } of BOARDS) {
      browser = await launchBrowser();
      const page = await browser.newPage();
      await page.goto(server.url + '?play=' + board);
      const first = (await untilStatus(page, (s) => s.frames > 10)).frames;
      const shares = await cpuShares(browser);
      const last = (await untilStatus(page, () => true)).frames;
      console.log('Zoop ' + board + ' playing ' + SECONDS + ' s: ' + describeShares(shares) + '; ' +
                  ((last - first) / SECONDS).toFixed(1) + ' frames/s');
      await browser.close();
    }
    browser = await launchBrowser();
    const bare = await browser.newPage();
    await bare.goto(BARE_CANVAS);
    await sleep(1000);
    console.log('A bare canvas at 50 frames/s, ' + SECONDS + ' s: ' + describeShares(await cpuShares(browser)));
    await browser.close();
  } finally {
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
