// The desktop's pictures to compare the page with: zoop-run of the native build
// (build/tools/run/zoop-run), headless, the same program, frames and keys.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { readPng } = require('./png');
const { TOP } = require('./server');

const ZOOP_RUN = path.join(TOP, 'build/tools/run/zoop-run');

// zoop-run's picture: the splash (frames undefined) or the one after that many frames.
function zoopRunPicture(board, { frames, keys = '' } = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zoop-run-'));
  const png = path.join(folder, 'picture.png');
  const args = [board, '--png', png];
  if (frames === undefined) args.push('--splash');
  else args.push('--frames', String(frames), '--keys', keys);
  try {
    execFileSync(ZOOP_RUN, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    return readPng(fs.readFileSync(png));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The golden cases of tests/golden/<board>/<case>/case.txt: their keys and frames.
function goldenCases(board) {
  const folder = path.join(TOP, 'tests/golden', board);
  return fs.readdirSync(folder).sort()
    .filter((name) => fs.existsSync(path.join(folder, name, 'case.txt')))
    .map((name) => {
      const golden = { name, keys: '', frames: 0 };
      for (const line of fs.readFileSync(path.join(folder, name, 'case.txt'), 'utf8').split('\n')) {
        const [item, ...rest] = line.trim().split(/\s+/);
        if (item === 'keys') golden.keys = rest.join(' ');
        if (item === 'frames') golden.frames = Number(rest[0]);
      }
      return golden;
    });
}

module.exports = { zoopRunPicture, goldenCases };
