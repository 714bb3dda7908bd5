// tools/web-pictures.js: the pictures of the web page that README.md shows, taken in
// Debian's headless Chromium against ./zoop web --serve (run ./zoop web --test once
// first, which installs the test packages this uses):
//   docs/pictures/web-list.png      the list of programs
//   docs/pictures/web-<board>.png   each program playing its demo, held at frame 150
//   docs/pictures/web-phone-portrait.png, web-phone-landscape.png
//                                   Zoop Trovel at frame 150 on an emulated phone,
//                                   360 x 640 and 640 x 360, with its on-screen controls
//
//   node tools/web-pictures.js
'use strict';

const path = require('node:path');
const { launchBrowser } = require('../tests/web/support/browser');
const { serve, TOP } = require('../tests/web/support/server');
const BOARDS = require('../build-web/site/boards.json');

const FRAME = 150;
const BOUND_MS = 60000;

async function main() {
  const server = await serve();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1040, height: 760 });
    await page.goto(server.url);
    await page.waitForFunction((count) => {
      const pictures = [...document.querySelectorAll('#programs img')];
      return pictures.length === count && pictures.every((p) => p.complete && p.naturalWidth > 0);
    }, { timeout: BOUND_MS }, BOARDS.length);
    await page.screenshot({ path: path.join(TOP, 'docs/pictures/web-list.png') });
    for (const { board } of BOARDS) {
      await page.goto(server.url + '?play=' + board + '&hold=' + FRAME);
      await page.waitForFunction((frame) => {
        const status = window.zoopPage.status();
        return status.held && status.frames === frame;
      }, { timeout: BOUND_MS }, FRAME);
      const player = await page.$('#player');
      await player.screenshot({ path: path.join(TOP, 'docs/pictures/web-' + board + '.png') });
    }
    for (const [name, width, height] of [['portrait', 360, 640], ['landscape', 640, 360]]) {
      const phone = await browser.newPage();
      await phone.emulate({
        viewport: { width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: width > height },
        userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
      });
      await phone.goto(server.url + '?play=trovel&hold=' + FRAME);
      await phone.waitForFunction((frame) => {
        const status = window.zoopPage.status();
        return status.held && status.frames === frame;
      }, { timeout: BOUND_MS }, FRAME);
      await phone.screenshot({ path: path.join(TOP, 'docs/pictures/web-phone-' + name + '.png') });
      await phone.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
