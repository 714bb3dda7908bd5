// The page served as a visitor gets it: `./zoop web --serve --port 0` (the build is
// already there, so it only checks it), on the port Python's server picks.
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');

const TOP = path.resolve(__dirname, '../../..');
const START_BOUND_MS = 120000;  // a generous bound: ./zoop checks the build first

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(TOP, 'zoop'), ['web', '--serve', '--port', '0'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    const timer = setTimeout(() => {
      server.kill();
      reject(new Error('./zoop web --serve did not start:\n' + said));
    }, START_BOUND_MS);
    const listen = (chunk) => {
      said += chunk;
      const match = /Serving HTTP on \S+ port (\d+)/.exec(said);
      if (match) {
        clearTimeout(timer);
        resolve({ url: 'http://127.0.0.1:' + match[1] + '/', stop: () => server.kill() });
      }
    };
    server.stdout.on('data', listen);
    server.stderr.on('data', listen);
    server.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error('./zoop web --serve ended (' + code + '):\n' + said));
    });
  });
}

module.exports = { serve, TOP };
