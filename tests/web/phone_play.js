// The game in a phone's browser, played as a player would with two thumbs: headless Chromium
// (Debian's) driven by playwright-core in a landscape phone viewport with touch. It accepts the
// consent with taps, opens the privacy policy (a new tab), switches a setting off, starts a quick
// match from the menu, serves and plays with a thumb on the joystick and another on the shot
// buttons, waits for a banner, then reloads and finds the consent and the setting kept; last,
// held upright, the page asks to turn the phone.
//
//   node phone_play.js URL SHOTS_DIR        (scripts/test-web runs it; NODE_PATH finds playwright-core)
//
// Taps go to the places the game's canvas draws its buttons at this viewport; what happened is
// read from the game's log lines (the page's console) and from the screen's pixels.
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const url = process.argv[2];
const shots = process.argv[3];
// A phone held sideways (CSS pixels), at a phone's pixel density.
const VIEW = { width: 844, height: 390 };
const SCALE = Number(process.env.COURTSIDE_WEB_SCALE || 2);

// Where the game draws its controls at this viewport (CSS pixels).
const AT = {
  consentRead: [422, 209], consentTick: [296, 253], consentAccept: [422, 303],
  menuQuick: [422, 173], menuCog: [807, 36], settingsBird: [548, 237], settingsBirdTrack: [530, 237],
  settingsBack: [422, 330], quickPlay: [512, 349], shopPlay: [735, 358],
  joystick: [90, 303], lob: [710, 344], slice: [790, 332], volley: [766, 254],
};

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) passed++; else failed++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (detail ? ' (' + detail + ')' : ''));
  return ok;
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim(); } catch (e) { }
  }
  throw new Error('no chromium on PATH');
}

// A hung browser must not hold CI: the whole run has ten minutes.
setTimeout(() => {
  console.log('FAIL the run went past ten minutes');
  console.log(passed + ' passed, ' + (failed + 1) + ' failed');
  process.exit(1);
}, 10 * 60 * 1000).unref();

(async () => {
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox refuses to start as root (CI runs as root); elsewhere it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  const ctx = await browser.newContext({ viewport: VIEW, deviceScaleFactor: SCALE, isMobile: true, hasTouch: true });
  // The privacy pages are on the maker's site; the test answers for it and stays on this machine.
  await ctx.route(/^https?:\/\/(?!127\.0\.0\.1)/, route => route.fulfill({ contentType: 'text/html', body: '<p>privacy</p>' }));
  const page = await ctx.newPage();
  const decoder = await (await browser.newContext()).newPage();

  const log = [];
  const waiters = [];
  page.on('console', m => {
    const line = m.text();
    log.push(line);
    for (const w of waiters.slice()) if (w.re.test(line)) { waiters.splice(waiters.indexOf(w), 1); w.resolve(line); }
  });
  page.on('pageerror', e => { log.push('pageerror: ' + e.message); console.log('page error: ' + e.message); });
  // Resolves with the first log line (from now on, or already seen since `from`) matching re.
  function waitLog(re, ms, from) {
    const seen = log.slice(from === undefined ? log.length : from).find(l => re.test(l));
    if (seen) return Promise.resolve(seen);
    return new Promise(resolve => {
      const w = { re, resolve };
      waiters.push(w);
      setTimeout(() => { const i = waiters.indexOf(w); if (i >= 0) { waiters.splice(i, 1); resolve(null); } }, ms);
    });
  }
  // Waits for the page to draw n more frames: a slow machine gets as many frames as a fast one.
  const frames = n => page.evaluate(n => new Promise(r => {
    let left = n;
    (function f() { if (--left <= 0) r(); else requestAnimationFrame(f); })();
  }), n);

  const cdp = await ctx.newCDPSession(page);
  // CDP takes the whole set of fingers on the glass at each event.
  const fingers = new Map();
  async function touch(type) {
    const touchPoints = [...fingers].map(([id, [x, y]]) => ({ id, x, y, radiusX: 6, radiusY: 6, force: 1 }));
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async function down(id, at) { fingers.set(id, at); await touch('touchStart'); await frames(2); }
  async function move(id, at) { fingers.set(id, at); await touch('touchMove'); await frames(2); }
  async function up(id) { fingers.delete(id); await touch('touchEnd'); await frames(2); }
  async function tap(at, settle = 8) { await down(9, at); await up(9); await frames(settle); }

  async function shot(name) {
    const file = path.join(shots, name + '.png');
    await page.screenshot({ path: file });
    console.log('     screenshot ' + file);
  }
  // The colour on screen at a point, read from a screenshot of that one pixel.
  async function pixel(at) {
    const png = await page.screenshot({ clip: { x: at[0], y: at[1], width: 1, height: 1 }, scale: 'css' });
    return decoder.evaluate(async b64 => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = c.height = 1;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return Array.from(g.getImageData(0, 0, 1, 1).data.slice(0, 3));
    }, png.toString('base64'));
  }
  const green = rgb => rgb[1] > rgb[0] + 60 && rgb[1] > rgb[2] + 40;

  async function load(what) {
    const from = log.length;
    const t0 = Date.now();
    if (what === 'reload') await page.reload(); else await page.goto(url);
    const first = await waitLog(/^First frame presented/, 120000, from);
    const ms = await page.evaluate(() => window.courtsideFirstFrameMs);
    check(first && ms > 0, 'the page shows its first frame (' + what + ')',
      first ? 'after ' + Math.round(ms) + ' ms from navigation, ' + (Date.now() - t0) + ' ms wall' : 'nothing in 120 s');
    await frames(10);
    return from;
  }

  try {
    let from = await load('first load');
    const audioAtLoad = await page.evaluate(() => window.courtsideAudioState());
    // The consent scene keeps the ad SDK's consent off and does not forward to the menu yet.
    const consentOff = await waitLog(/^ADS setConsent false/, 10000, from);
    if (!check(!!consentOff && !log.slice(from).some(l => /^Review: launch/.test(l)), 'the consent screen comes first'))
      throw new Error('no consent screen');

    const popup = ctx.waitForEvent('page', { timeout: 20000 }).catch(() => null);
    await tap(AT.consentRead);
    const tab = await popup;
    check(!!tab && /privacy/.test(tab.url()), 'READ THE PRIVACY POLICY opens the policy in a new tab', tab ? tab.url() : 'no tab');
    if (tab) { await tab.close(); await page.bringToFront(); await frames(5); }

    from = log.length;
    await tap(AT.consentTick);
    await tap(AT.consentAccept, 20);
    const menuLine = await waitLog(/^Review: launch \d+/, 30000, from);
    check(!!menuLine, 'ticking and ACCEPT lead to the main menu', menuLine || 'no menu');
    const launch1 = menuLine ? Number(menuLine.match(/launch (\d+)/)[1]) : -1;
    await frames(10);
    await shot('menu');

    // A setting switched off in the settings screen, to be found off after the reload.
    await tap(AT.menuCog, 40);  // past the menu's 0.4 s white flash, which takes no taps
    const before = await pixel(AT.settingsBirdTrack);
    await tap(AT.settingsBird, 15);
    const after = await pixel(AT.settingsBirdTrack);
    check(green(before) && !green(after), 'the companion-bird switch turns off under a tap', before + ' -> ' + after);
    await tap(AT.settingsBack, 40);

    from = log.length;
    await tap(AT.menuQuick, 40);
    await tap(AT.quickPlay, 30);  // to the shop
    await tap(AT.shopPlay, 10);   // to the match
    const matchLine = await waitLog(/^GameModel\.TennisGameMode = QuickMatch/, 60000, from);
    check(!!matchLine, 'QUICK MATCH, PLAY and the shop\'s PLAY start a quick match', matchLine || 'no match');
    await waitLog(/^ Refresh! /, 20000, from);
    await frames(30);

    // Two thumbs: the left one steers on the joystick while the right one swings. While the
    // player holds the ball a shot is the serve.
    from = log.length;
    const [jx, jy] = AT.joystick;
    await down(1, AT.joystick);
    await move(1, [jx - 30, jy]);
    await frames(10);
    await down(2, AT.slice);
    await frames(2);
    await shot('match');
    await up(2);
    await frames(10);
    const served = await waitLog(/^SuccessHitBall Player/, 20000, from);
    check(!!served, 'a shot button pressed while the other thumb holds the joystick serves the ball', served || 'no stroke');
    // Browsers hold sound back until the player touches the page.
    const audioInMatch = await page.evaluate(() => window.courtsideAudioState());
    check(audioAtLoad !== 'running' && audioInMatch === 'running', 'sound plays once the player has touched the page',
      'audio ' + audioAtLoad + ' at load, ' + audioInMatch + ' in the match');

    // Play on until the point ends: steer toward the ball's side and swing, thumbs together.
    const banner = waitLog(/^Announcement: /, 90000, from);
    let said = null, bannerShot = null, waited = false;
    // The banner stays up for a moment only: the picture is taken as soon as the game says it.
    banner.then(l => { said = l; waited = true; if (l) bannerShot = shot('banner'); });
    const buttons = [AT.lob, AT.slice, AT.volley];
    for (let i = 0; !waited; i++) {
      await move(1, [jx + (i % 20 < 10 ? -35 : 35), jy - 15]);
      await down(2, buttons[i % 3]);
      await up(2);
      await frames(4);
    }
    await up(1);
    check(!!said, 'a point ends and the game puts up its banner', said || 'no announcement');
    if (bannerShot) await bannerShot;

    // Reload: the consent and the switched-off setting are read back from the browser's storage.
    await frames(30);  // the last write to the browser's storage is under way by now
    from = await load('reload');
    const again = await waitLog(/^Review: launch \d+/, 30000, from);
    check(!!again, 'after the reload the menu opens at once: the consent was kept', again || 'no menu');
    if (again) {
      const launch2 = Number(again.match(/launch (\d+)/)[1]);
      check(launch2 === launch1 + 1, 'the stored launch counter went on across the reload', launch1 + ' -> ' + launch2);
    }
    await frames(10);
    await tap(AT.menuCog, 40);  // past the menu's 0.4 s white flash, which takes no taps
    const kept = await pixel(AT.settingsBirdTrack);
    check(!green(kept), 'the companion bird is still off after the reload', String(kept));
    await shot('settings-after-reload');

    // Held upright, the phone is asked to turn; sideways again, the game is back in full.
    await page.setViewportSize({ width: VIEW.height, height: VIEW.width });
    await frames(10);
    const asked = await page.isVisible('#turn');
    await shot('portrait');
    await page.setViewportSize(VIEW);
    await frames(10);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height];
    });
    check(asked && !(await page.isVisible('#turn')) && canvas[2] === VIEW.width && canvas[3] === VIEW.height &&
      canvas[0] === VIEW.width * SCALE && canvas[1] === VIEW.height * SCALE,
      'upright the page asks to turn the phone; sideways the canvas fills the screen at its pixel density',
      'canvas ' + canvas[0] + 'x' + canvas[1] + ' pixels on ' + canvas[2] + 'x' + canvas[3]);
  } catch (e) {
    check(false, 'the run went through', e.message);
  } finally {
    fs.writeFileSync(path.join(shots, 'console.log'), log.join('\n') + '\n');
    await browser.close();
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})();
