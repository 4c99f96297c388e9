// The game in a phone's browser, played as a player would with two thumbs: headless Chromium
// (Debian's) driven by playwright-core in a landscape phone viewport with touch. It accepts the
// consent with taps, opens the privacy policy (a new tab), switches a setting off, starts a quick
// match from the menu, serves and plays with a thumb on the joystick and another on the shot
// buttons (finger ids 10 apart), waits for a banner, leaves the page hidden and comes back to the
// pause screen with the sound suspended, then reloads and finds the consent and the setting
// kept; history back stays in the game; a setting changed right before the tab closes is kept; a
// second tab says another one plays; held upright, the page asks to turn the phone; with a notch
// and a bar the game keeps to the safe area. Before all that, a first visit over slow 4G (bytes
// and time to the first frame against their goals); after it, in a browser profile of its own,
// the app is installable and plays offline.
//
//   node phone_play.js URL SHOTS_DIR        (scripts/test-web runs it; NODE_PATH finds playwright-core)
// COURTSIDE_WEB_SIZE=740x360 COURTSIDE_WEB_SCALE=2 plays on the other phone; COURTSIDE_WEB_BRIEF=1
// plays the game's own screens only (no slow link, second tab, closed tab, install or offline).
//
// Taps go to the places the game's canvas draws its buttons, worked out from the layout (the
// interface scales with the screen's height and each control keeps to its side); what happened
// is read from the game's log lines (the page's console) and from the screen's pixels.
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const path = require('path');

const url = process.argv[2];
const shots = process.argv[3];
// A phone held sideways (CSS pixels), at a phone's pixel density.
const [viewW, viewH] = (process.env.COURTSIDE_WEB_SIZE || '844x390').split('x').map(Number);
const VIEW = { width: viewW, height: viewH };
const SCALE = Number(process.env.COURTSIDE_WEB_SCALE || 3);
const BRIEF = process.env.COURTSIDE_WEB_BRIEF === '1';
// The drawing buffer's cap, in device pixels per CSS pixel.
const MAX_RATIO = 2;
// A first visit's goals on slow 4G.
const GOAL_KIB = 800, GOAL_FIRST_FRAME_MS = 5000;
const os = require('os');
const { firstVisit, describe } = require('./slow_link');
const { chromiumPath, chromiumArgs } = require('./chromium');

// Where the game draws its controls on an 844x390 screen (CSS pixels), and the side each keeps
// to: 'l' and 'r' for the left and right edges, 'c' for the middle.
const LAYOUT_W = 844, LAYOUT_H = 390;
const LAYOUT = {
  consentRead: ['c', 422, 209], consentTick: ['c', 296, 253], consentAccept: ['c', 422, 303],
  menuQuick: ['c', 422, 173], menuCog: ['r', 807, 36], settingsBird: ['c', 548, 214],
  settingsBirdTrack: ['c', 530, 214], settingsBack: ['c', 422, 353], quickPlay: ['c', 512, 349],
  shopPlay: ['r', 735, 358], joystick: ['l', 90, 303], lob: ['r', 710, 344], slice: ['r', 790, 332],
  volley: ['r', 766, 254], shopName: ['l', 115, 92],
};
// The same places on this screen: the interface scales with the height.
function placed(width, height) {
  const k = height / LAYOUT_H;
  const at = {};
  for (const [name, [side, x, y]] of Object.entries(LAYOUT)) {
    const fromLeft = side === 'l' ? x * k : side === 'r' ? width - (LAYOUT_W - x) * k : width / 2 + (x - LAYOUT_W / 2) * k;
    at[name] = [Math.round(fromLeft), Math.round(y * k)];
  }
  return at;
}
const AT = placed(VIEW.width, VIEW.height);

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) passed++; else failed++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (detail ? ' (' + detail + ')' : ''));
  return ok;
}

// A hung browser must not hold CI: the whole run has ten minutes.
setTimeout(() => {
  console.log('FAIL the run went past ten minutes');
  console.log(passed + ' passed, ' + (failed + 1) + ' failed');
  process.exit(1);
}, 10 * 60 * 1000).unref();

(async () => {
  const args = chromiumArgs(['--autoplay-policy=user-gesture-required']);
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
  const phone = { viewport: VIEW, deviceScaleFactor: SCALE, isMobile: true, hasTouch: true };
  if (!BRIEF) try {
    const visit = await firstVisit(browser, url, phone);
    console.log(describe(visit));
    check(visit.total <= GOAL_KIB * 1024, 'a first visit sends at most ' + GOAL_KIB + ' KiB', (visit.total / 1024).toFixed(0) + ' KiB');
    check(visit.firstFrame > 0 && visit.firstFrame <= GOAL_FIRST_FRAME_MS,
      'the first frame is up within ' + GOAL_FIRST_FRAME_MS / 1000 + ' s on slow 4G', visit.firstFrame + ' ms');
  } catch (e) {
    check(false, 'the slow-4G first visit', e.message);
  }
  const ctx = await browser.newContext(phone);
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
  // Chrome's touchEnd lists the fingers that go up; the others stay on the glass.
  async function up(id) {
    const [x, y] = fingers.get(id);
    fingers.delete(id);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id, x, y, radiusX: 6, radiusY: 6, force: 1 }] });
    await frames(2);
  }
  async function tap(at, settle = 8) { await down(9, at); await up(9); await frames(settle); }

  async function shot(name) {
    const file = path.join(shots, name + '.png');
    await page.screenshot({ path: file });
    console.log('     screenshot ' + file);
  }
  // The colour on screen at a point, read from a screenshot of that one pixel.
  async function pixel(at, on = page) {
    const png = await on.screenshot({ clip: { x: at[0], y: at[1], width: 1, height: 1 }, scale: 'css' });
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
    await shot('shop');
    // The name field opens the phone's keyboard: a real text input takes the focus.
    await tap(AT.shopName, 10);
    const typingFocused = await page.evaluate(() => document.activeElement && document.activeElement.id === 'typing');
    check(typingFocused, 'a tap on the name field focuses the page\'s text input (the phone\'s keyboard opens)');
    // The last letter is one the browser's cut-down fonts lack: it shows as a question mark.
    if (typingFocused) { await page.keyboard.type('ZoЖ'); await page.keyboard.press('Enter'); await frames(10); }
    await shot('shop-name');
    await tap(AT.shopPlay, 10);   // to the match
    const matchLine = await waitLog(/^GameModel\.TennisGameMode = QuickMatch/, 60000, from);
    check(!!matchLine, 'QUICK MATCH, PLAY and the shop\'s PLAY start a quick match', matchLine || 'no match');
    await waitLog(/^ Refresh! /, 20000, from);
    await frames(30);

    // Two thumbs: the left one steers on the joystick while the right one swings. While the
    // player holds the ball a shot is the serve.
    from = log.length;
    const [jx, jy] = AT.joystick;
    // Finger ids 10 apart (1 and 11), as browsers hand them out.
    await down(1, AT.joystick);
    await move(1, [jx - 30, jy]);
    await frames(10);
    await down(11, AT.slice);
    await frames(2);
    await shot('match');
    await up(11);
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
    // The banner is up for 2 s, fading in over its first 0.14 s and out over its last 0.36: its
    // picture is taken 0.6 s in, as the desktop's render test takes it, with the game held still
    // while the (slow) screenshot is made.
    const bannerPicture = async () => {
      await page.waitForTimeout(600);
      await page.evaluate(() => Module.pauseMainLoop());
      try { await shot('banner'); } finally { await page.evaluate(() => Module.resumeMainLoop()); }
    };
    banner.then(l => { said = l; waited = true; if (l) bannerShot = bannerPicture(); });
    const buttons = [AT.lob, AT.slice, AT.volley];
    for (let i = 0; !waited; i++) {
      await move(1, [jx + (i % 20 < 10 ? -35 : 35), jy - 15]);
      await down(11, buttons[i % 3]);
      await up(11);
      await frames(4);
    }
    await up(1);
    check(!!said, 'a point ends and the game puts up its banner', said || 'no announcement');
    if (bannerShot) await bannerShot;

    // Left for another tab and back: the match waits on its pause screen, the sound is off.
    from = log.length;
    // Headless Chromium keeps every tab visible, so the page is told it is hidden as a
    // browser tells it: the visibility it reads, and the event.
    const setVisibility = state => page.evaluate(state => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => state === 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    const hidden = await page.evaluate(() => document.visibilityState);
    await new Promise(r => setTimeout(r, 1500));
    await setVisibility('visible');
    await frames(20);
    const paused = await waitLog(/^Analytics event: OnButtonPause/, 5000, from);
    const audioBack = await page.evaluate(() => window.courtsideAudioState());
    await shot('back-from-hidden');
    check(hidden === 'hidden' && !!paused && audioBack !== 'running',
      'a hidden page pauses the match and suspends the sound until the player comes back to them',
      'page ' + hidden + ', ' + (paused ? 'paused' : 'not paused') + ', audio ' + audioBack);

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
    // History back is the game's back key: on the menu it leaves nothing.
    const here = page.url();
    from = log.length;
    await page.goBack();
    await frames(20);
    check(page.url() === here && !log.slice(from).some(l => /closed|Review: launch/.test(l)) &&
      !(await page.isVisible('#loading')), 'history back on the menu stays in the game', page.url());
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
      canvas[0] === VIEW.width * Math.min(SCALE, MAX_RATIO) && canvas[1] === VIEW.height * Math.min(SCALE, MAX_RATIO),
      'upright the page asks to turn the phone; sideways the canvas fills the screen, its buffer at most ' + MAX_RATIO + 'x the CSS size',
      'canvas ' + canvas[0] + 'x' + canvas[1] + ' pixels on ' + canvas[2] + 'x' + canvas[3]);

    // A phone with a notch at the side and a bar at the bottom: the game keeps inside the safe
    // area, its buffer still twice its box, and has the whole screen again when they go.
    const canvasBox = () => page.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return [r.x, r.y, r.width, r.height, c.width, c.height];
    });
    const ratio = Math.min(SCALE, MAX_RATIO);
    const fits = (b, [x, y, w, h]) => b[0] === x && b[1] === y && b[2] === w && b[3] === h &&
      b[4] === w * ratio && b[5] === h * ratio;
    const insets = { left: 44, right: 44, top: 0, bottom: 21 };
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    await frames(10);
    const inside = await canvasBox();
    await shot('safe-area');
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
    await frames(10);
    const whole = await canvasBox();
    check(fits(inside, [44, 0, VIEW.width - 88, VIEW.height - 21]) && fits(whole, [0, 0, VIEW.width, VIEW.height]),
      'with a notch and a bar the game keeps to the safe area, its buffer twice its box; the whole screen when they go',
      'canvas ' + inside.join(',') + ' in the safe area, ' + whole.join(',') + ' without');

    // The page's life across tabs, for the first phone only.
    if (!BRIEF) {
      // One tab plays; a second says so and starts nothing.
      const second = await ctx.newPage();
      const secondLog = [];
      second.on('console', m => secondLog.push(m.text()));
      await second.goto(url);
      await second.waitForTimeout(3000);
      check(secondLog.includes('Another tab plays') && !secondLog.some(l => /^First frame presented/.test(l)),
        'a second tab says another one plays, and starts no game', secondLog.slice(-1)[0] || 'nothing');
      await second.close();
      await page.bringToFront();

      // A change, then the tab closed at once: the change is there in the next tab.
      await tap(AT.settingsBird, 2);
      await page.close({ runBeforeUnload: false });
      const next = await ctx.newPage();
      const nextLog = [];
      next.on('console', m => nextLog.push(m.text()));
      await next.goto(url);
      for (let i = 0; i < 120 && !nextLog.some(l => /^Review: launch/.test(l)); i++) await next.waitForTimeout(500);
      await next.evaluate(() => new Promise(r => { let n = 10; (function f() { if (--n <= 0) r(); else requestAnimationFrame(f); })(); }));
      const nextCdp = await ctx.newCDPSession(next);
      for (const type of ['touchStart', 'touchEnd'])
        await nextCdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] :
          [{ id: 9, x: AT.menuCog[0], y: AT.menuCog[1], radiusX: 6, radiusY: 6, force: 1 }] });
      await next.waitForTimeout(1500);
      const onAgain = await pixel(AT.settingsBirdTrack, next);
      check(green(onAgain), 'a setting changed right before the tab closed is kept', String(onAgain));
      await next.close();
    }
  } catch (e) {
    check(false, 'the run went through', e.message);
  } finally {
    fs.writeFileSync(path.join(shots, 'console.log'), log.join('\n') + '\n');
    await browser.close();
  }

  if (!BRIEF) {
    // Installable, and played offline after the first visit: in a browser profile of its own (a
    // passing one installs nothing).
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'courtside-profile-'));
    const app = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), headless: true, args, ...phone });
    try {
      const p = app.pages()[0] || await app.newPage();
      const plog = [];
      p.on('console', m => plog.push(m.text()));
      const shown = async from => {
        for (let i = 0; i < 240; i++) {
          if (plog.slice(from).some(l => /^First frame presented/.test(l))) return true;
          await p.waitForTimeout(250);
        }
        return false;
      };
      await p.goto(url);
      await shown(0);
      await p.evaluate(() => navigator.serviceWorker.ready.then(r => new Promise(done => {
        const w = r.active;
        if (w.state === 'activated') done(); else w.addEventListener('statechange', () => w.state === 'activated' && done());
      })));
      const session = await app.newCDPSession(p);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      check(installabilityErrors.length === 0, 'the app is installable (manifest, icons, service worker)',
        installabilityErrors.map(e => e.errorId).join(', ') || 'no errors');
      await app.setOffline(true);
      const from = plog.length;
      await p.reload();
      const offline = await shown(from);
      check(offline && plog.slice(from).some(l => /^ADS setConsent false/.test(l)),
        'offline, a reload still plays the game (from the service worker)', offline ? 'first frame' : 'no frame');
    } catch (e) {
      check(false, 'the installed app', e.message);
    } finally {
      await app.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
})();
