// The browser the page's tests drive through puppeteer-core: Debian's Chromium
// (headless, --no-sandbox only when running as root, which Chromium refuses otherwise),
// or with ZOOP_BROWSER=firefox Debian's Firefox ESR over WebDriver BiDi; a fresh
// profile each time, removed when the browser closes.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const BROWSER = process.env.ZOOP_BROWSER || 'chromium';
const CHROMIUM = process.env.ZOOP_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.ZOOP_FIREFOX || '/usr/bin/firefox-esr';

function launch(profile) {
  if (BROWSER === 'firefox') {
    return puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true,
                              userDataDir: profile });
  }
  if (BROWSER !== 'chromium') throw new Error('ZOOP_BROWSER is chromium or firefox, not ' + BROWSER);
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
}

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zoop-' + BROWSER + '-'));
  const browser = await launch(profile);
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

module.exports = { launchBrowser, watchedPage, BROWSER };
