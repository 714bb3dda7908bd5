// Debian's Chromium, headless, driven by puppeteer-core: a fresh profile each time,
// --no-sandbox only when running as root (Chromium refuses root otherwise).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.ZOOP_CHROMIUM || '/usr/bin/chromium';

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zoop-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that records what must not happen: console errors, page errors, failed
// requests and answers of 400 and above.
async function watchedPage(browser) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push('console error: ' + message.text());
  });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  page.on('requestfailed', (request) =>
    problems.push('failed request: ' + request.url() + ' (' + request.failure().errorText + ')'));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push('answer ' + response.status() + ': ' + response.url());
  });
  return { page, problems };
}

module.exports = { launchBrowser, watchedPage };
