// The match's frame rate in a phone's browser: headless Chromium (Debian's) at a phone's
// viewport and pixel ratio, an autoplayed quick match from the page's address, the frames the
// page draws counted over a stretch of play and the game's own work in each one timed (the
// main loop's animation-frame callbacks). Run it with Chromium held to the cores of a phone:
//
//   taskset -c 0,1 node frame_rate.js URL [SECONDS]     (NODE_PATH finds playwright-core)
// COURTSIDE_WEB_SIZE=740x360 COURTSIDE_WEB_SCALE=2 for the other phone; COURTSIDE_WEB_ARGS adds
// the game's options (--no-adaptive-resolution keeps the world at the buffer's resolution).
'use strict';
const { chromium } = require('playwright-core');
const { chromiumPath, chromiumArgs } = require('../../tests/web/chromium');

const url = process.argv[2];
const seconds = Number(process.argv[3] || 6);
const [width, height] = (process.env.COURTSIDE_WEB_SIZE || '844x390').split('x').map(Number);
const scale = Number(process.env.COURTSIDE_WEB_SCALE || 3);
const gameArgs = ('--autoplay --mode quick --seed 3 ' + (process.env.COURTSIDE_WEB_ARGS || '')).trim();

(async () => {
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArgs() });
  try {
    const ctx = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
    // Every animation-frame callback is timed: the game's main loop is one of them.
    await ctx.addInitScript(() => {
      const raf = window.requestAnimationFrame.bind(window);
      window.courtsideWork = [];
      window.requestAnimationFrame = cb => raf(t => {
        const t0 = performance.now();
        cb(t);
        window.courtsideWork.push(performance.now() - t0);
      });
    });
    const page = await ctx.newPage();
    const log = [];
    page.on('console', m => log.push(m.text()));
    await page.goto(url + (url.includes('?') ? '&' : '?') + 'verbose&args=' + encodeURIComponent(gameArgs));
    for (let i = 0; i < 240 && !log.some(l => /^ Refresh! /.test(l)); i++) await page.waitForTimeout(250);
    await page.waitForTimeout(2500);  // past the start-up speed test (its last sample is at 1 s)
    const result = await page.evaluate(seconds => new Promise(resolve => {
      window.courtsideWork.length = 0;
      let frames = 0;
      const t0 = performance.now();
      (function f() {
        frames++;
        if (performance.now() - t0 < seconds * 1000) requestAnimationFrame(f);
        else resolve({ frames, ms: performance.now() - t0, work: window.courtsideWork.slice() });
      })();
    }), seconds);
    const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
    if (process.env.COURTSIDE_WEB_SHOT) await page.screenshot({ path: process.env.COURTSIDE_WEB_SHOT });
    const work = result.work.sort((a, b) => a - b);
    const at = q => work[Math.min(work.length - 1, Math.floor(q * work.length))].toFixed(2);
    const mean = (work.reduce((a, b) => a + b, 0) / work.length).toFixed(2);
    const test = log.find(l => /^Frame-rate test/.test(l)) || 'no frame-rate test';
    const render = log.find(l => /^Render resolution/.test(l)) || 'world at the buffer\'s resolution';
    console.log(width + 'x' + height + ' @' + scale + ', buffer ' + canvas.join('x') + ': ' +
      (result.frames / result.ms * 1000).toFixed(1) + ' fps over ' + (result.ms / 1000).toFixed(1) + ' s; ' +
      'work per frame mean ' + mean + ' ms, median ' + at(0.5) + ', p90 ' + at(0.9));
    console.log('  ' + test + '; ' + render);
  } finally {
    await browser.close();
  }
})();
