// Debian's Chromium for the browser checks: where it is, and the flags every run starts it with.
'use strict';
const { execFileSync } = require('child_process');

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim(); } catch (e) { }
  }
  throw new Error('no chromium on PATH');
}

// Quiet (no updates, no first-run pages) and drawing WebGL with SwiftShader where there is no GPU.
function chromiumArgs(extra = []) {
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--enable-unsafe-swiftshader', ...extra];
  // Chromium's sandbox refuses to start as root (CI runs as root); elsewhere it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

module.exports = { chromiumPath, chromiumArgs };
