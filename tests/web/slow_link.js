// A first visit over a slow phone link: a fresh browser context held by CDP's network
// conditions to a slow 4G profile, and what it cost: the bytes over the wire (encoded, as sent)
// per file and the time from navigation to the game's "First frame presented" line.
//
//   node slow_link.js URL        prints the table (NODE_PATH finds playwright-core)
'use strict';

// Slow 4G: 1.6 Mbit/s down, 750 kbit/s up, 150 ms of latency.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function firstVisit(browser, url, contextOptions) {
  const ctx = await browser.newContext(contextOptions);
  const page = await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
  const urls = new Map();
  const files = new Map();
  cdp.on('Network.responseReceived', e => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', e => {
    const name = (urls.get(e.requestId) || '?').replace(/^[^/]*\/\/[^/]*\//, '').replace(/\?.*/, '') || 'index.html';
    files.set(name, (files.get(name) || 0) + e.encodedDataLength);
  });
  let firstFrame = null;
  const shown = new Promise(resolve => page.on('console', m => {
    if (m.text().startsWith('First frame presented')) resolve();
  }));
  const t0 = Date.now();
  await page.goto(url);
  const ok = await Promise.race([shown.then(() => true), new Promise(r => setTimeout(() => r(false), 90000))]);
  if (ok) firstFrame = await page.evaluate(() => window.courtsideFirstFrameMs);
  const wall = Date.now() - t0;
  await ctx.close();
  let total = 0;
  for (const v of files.values()) total += v;
  return { files, total, firstFrame, wall };
}

function describe(r) {
  const lines = [...r.files].sort((a, b) => b[1] - a[1]).map(([n, b]) => '  ' + n + ': ' + (b / 1024).toFixed(1) + ' KiB');
  lines.push('  together: ' + (r.total / 1024).toFixed(0) + ' KiB over the wire; first frame ' +
    (r.firstFrame ? (r.firstFrame / 1000).toFixed(1) + ' s' : 'never (90 s)') + ' on slow 4G');
  return lines.join('\n');
}

module.exports = { firstVisit, describe, SLOW_4G };

if (require.main === module) {
  const { chromium } = require('playwright-core');
  (async () => {
    const { chromiumPath, chromiumArgs } = require('./chromium');
    const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArgs() });
    const r = await firstVisit(browser, process.argv[2],
      { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    console.log(describe(r));
    await browser.close();
  })();
}
