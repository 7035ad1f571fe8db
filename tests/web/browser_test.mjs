// The browser build played in Chromium, served as make serve serves it: it loads with no console
// error, draws the same start screen as the desktop game, plays level 1 by taps on the keypad,
// keeps the progress over a reload, starts again offline, and does the same with touch on a
// phone-sized screen, where the bars beside the scene are never black and the browser's Back goes
// back one screen. It also counts the page's loop over still seconds (animation frames, no timer
// storm, nothing painted), sums the bytes of a first visit with the offline copy, times the first
// frame beside a bare SDL page, plays level 22 by touch with a keypad visit, and sees a save that
// failed once reach storage when it works again. The figures are printed.
//   node browser_test.mjs WEB_DIR KORVANE_BINARY CONTENT_DIR LEVEL1_WALKTHROUGH OUT_DIR
// Exit 0 passed, 1 failed, 77 skipped (Chromium cannot start here).
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

const [webDir, korvane, contentDir, walkFile, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node browser_test.mjs WEB_DIR KORVANE_BINARY CONTENT_DIR LEVEL1_WALKTHROUGH OUT_DIR");
  process.exit(2);
}
// make test builds the browser version and installs playwright-core first; a plain ctest in a
// tree without them skips.
const required = !!process.env.KORVANE_WEB_TEST_REQUIRED;
function missing(what) {
  console.log(`${required ? "FAIL" : "SKIP"}: ${what}`);
  process.exit(required ? 1 : 77);
}
for (const f of ["index.html", "index.js", "index.wasm", "index.data", "sw.js", "index.wasm.br", "bare/index.html"]) {
  if (!fs.existsSync(path.join(webDir, f))) missing(`${path.join(webDir, f)} is missing: make web builds it`);
}
fs.mkdirSync(outDir, { recursive: true });

let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch (e) {
  missing("playwright-core is not installed (make web-test-deps installs it): " + e.message);
}

function findChromium() {
  if (process.env.KORVANE_CHROMIUM) return process.env.KORVANE_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  return null;
}

// ---- what the desktop game says: picture centres (as "tap TYPE" uses) and reference shots ----

function pictureCentre(picture, x, y) {
  const svg = fs.readFileSync(path.join(contentDir, "pictures", picture + ".svg"), "utf8");
  const root = svg.match(/<svg\b[^>]*>/)[0];
  const num = (name) => Number((root.match(new RegExp(`\\b${name}="([-0-9.]+)`)) || [0, 0])[1]);
  const origin = (root.match(/data-origin="([-0-9.]+)\s+([-0-9.]+)"/) || [0, 0, 0]).slice(1).map(Number);
  return { x: x - origin[0] + num("width") / 2, y: y - origin[1] + num("height") / 2 };
}

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "korvane-web-"));
function desktop(script) {
  const file = path.join(tmp, "script.txt");
  fs.writeFileSync(file, script.join("\n") + "\n");
  const save = fs.mkdtempSync(path.join(tmp, "save-"));
  return execFileSync(korvane, ["--headless", "--save-dir", save, "--script", file], {
    encoding: "utf8",
    env: { ...process.env, SDL_VIDEODRIVER: "dummy" },
  });
}
function actorsOf(stateJson) {
  return JSON.parse(stateJson).actors;
}
function centreOf(actors, type, setup) {
  const a = actors.find((a) => a.type === type && (!setup || Object.entries(setup).every(([k, v]) => a.setup[k] == v)));
  if (!a) throw new Error(`the desktop game shows no ${type} ${JSON.stringify(setup || {})}`);
  return pictureCentre(a.picture, a.x, a.y);
}

// Level 1's code, as its walkthrough types it on the keypad.
const walk = fs.readFileSync(walkFile, "utf8").split("\n").map((l) => l.trim());
const code = walk.filter((l) => /^key [0-9]$/.test(l)).map((l) => l.slice(4)).join("");
if (!code) throw new Error(`${walkFile} types no code`);

const start = actorsOf(desktop(["frames 2", "state"]));
// Level 22, its switches tapped as its walkthrough taps them (the desktop tells where they are).
const walk22File = path.join(path.dirname(walkFile), "rm22.txt");
const walk22 = fs.readFileSync(walk22File, "utf8").split("\n").map((l) => l.trim());
const level22 = actorsOf(desktop(["save CurrentLevel=22", "tap objContinue", "frames 2", "state"]));
const switchTaps = walk22.slice(walk22.indexOf("tap objContinue") + 1).filter((l) => /^tap /.test(l) && !/^tap objSafe$/.test(l))
  .map((l) => {
    const [, type, ...kv] = l.split(/\s+/);
    return centreOf(level22, type, Object.fromEntries(kv.map((p) => p.split("="))));
  });
if (!switchTaps.length) throw new Error(`${walk22File} taps nothing in level 22`);
const level1 = actorsOf(desktop(["tap objStartNewGame", "frames 2", "state"]));
const keypad = actorsOf(desktop(["tap objStartNewGame", "tap objSafeDoor", "frames 2", "state"]));
// The smallest tap target of the game, in scene pixels (core/game_values.h).
const smallestTapTarget = Number(fs.readFileSync(new URL("../../core/game_values.h", import.meta.url), "utf8")
  .match(/kSmallestTapTarget = ([0-9.]+)/)[1]);
const points = {
  newGame: centreOf(start, "objStartNewGame"),
  continue: centreOf(start, "objContinue"),
  hints: centreOf(start, "objHints"),
  door: centreOf(level1, "objSafeDoor"),
  safe: centreOf(level1, "objSafe"),
  go: centreOf(keypad, "objBut", { button: "Go" }),
  digits: [...code].map((d) => centreOf(keypad, "objBut", { button: d })),
};
const shots = {
  start: path.join(tmp, "desktop_start.png"),
  level1: path.join(tmp, "desktop_rm01.png"),
  typed: path.join(tmp, "desktop_keypad.png"),
};
desktop(["frames 2", `shot ${shots.start}`]);
desktop(["tap objStartNewGame", "frames 2", `shot ${shots.level1}`]);
desktop(["tap objStartNewGame", "tap objSafeDoor", ...[...code].map((d) => `key ${d}`), "frames 2", `shot ${shots.typed}`]);

// ---- the page served as make serve serves it (its compressed copies, ETags) ----

const server = spawn("python3", [new URL("../../web/serve.py", import.meta.url).pathname, webDir, "0"],
                     { env: { ...process.env, KORVANE_SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
const url = await new Promise((ok, bad) => {
  let said = "";
  server.stdout.on("data", (d) => { said += d; const m = said.match(/(http:\/\/\S+\/)/); if (m) ok(m[1]); });
  server.on("exit", (code) => bad(new Error(`web/serve.py ended (${code})`)));
});
server.close = () => server.kill();

// ---- the browser ----

const exe = findChromium();
if (!exe) {
  console.log("SKIP: no chromium on PATH (set KORVANE_CHROMIUM to a Chromium binary)");
  server.close();
  process.exit(77);
}
let browser;
try {
  browser = await chromium.launch({
    executablePath: exe,
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"],
  });
} catch (e) {
  console.log("SKIP: Chromium cannot start here: " + e.message.split("\n")[0]);
  server.close();
  process.exit(77);
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}
// The measured figures go to OUT_DIR/figures.txt too, which make test prints at its end.
const figures = [];
function figure(text) {
  console.log("     " + text);
  figures.push(text);
}

// The scene's letterbox in the canvas, to turn scene points into page points.
async function toPage(page, p) {
  const box = await page.locator("#canvas").boundingBox();
  const scale = Math.min(box.width / 800, box.height / 600);
  return { x: box.x + (box.width - 800 * scale) / 2 + p.x * scale, y: box.y + (box.height - 600 * scale) / 2 + p.y * scale };
}
async function waitScene(page, scene) {
  try {
    await page.waitForFunction((s) => document.body.dataset.scene === s, scene, { timeout: 30000 });
    await page.waitForTimeout(250);  // a few frames drawn in it
    return true;
  } catch {
    return false;
  }
}
// A step the rest of a path stands on: when it fails, the path ends there.
class PathEnded extends Error {}
async function mustReach(page, scene, what) {
  const ok = await waitScene(page, scene);
  check(ok, what);
  if (!ok) throw new PathEnded(`${what}: the page shows ${await page.evaluate(() => document.body.dataset.scene).catch(() => "nothing")}`);
}
function within(ms, promise, what) {
  return Promise.race([promise, new Promise((_, bad) => setTimeout(() => bad(new PathEnded(what + " took too long")), ms))]);
}
// Mean difference per channel and the share of clearly different pixels, worked out in the page.
async function compare(page, shotPng, refFile) {
  const a = "data:image/png;base64," + shotPng.toString("base64");
  const b = "data:image/png;base64," + fs.readFileSync(refFile).toString("base64");
  return page.evaluate(async ([a, b]) => {
    const load = (src) => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    const px = (img) => { const c = document.createElement("canvas"); c.width = 800; c.height = 600;
      const g = c.getContext("2d"); g.drawImage(img, 0, 0, 800, 600); return g.getImageData(0, 0, 800, 600).data; };
    const pa = px(ia), pb = px(ib);
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      const d = Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]);
      sum += d / 3;
      if (d > 96) far++;
    }
    return { mean: sum / (pa.length / 4), far: far / (pa.length / 4) };
  }, [a, b]);
}
async function sameAsDesktop(page, name, refFile) {
  const shot = await page.locator("#canvas").screenshot();
  fs.writeFileSync(path.join(outDir, name + ".png"), shot);
  const d = await compare(page, shot, refFile);
  check(d.mean < 8 && d.far < 0.03, `${name}: looks as on the desktop (mean difference ${d.mean.toFixed(2)}, ${(d.far * 100).toFixed(2)}% pixels apart)`);
}

// How many of the page's columns and rows are black from end to end (a bar left black).
async function blackLines(page) {
  const png = "data:image/png;base64," + (await page.screenshot()).toString("base64");
  return page.evaluate(async (src) => {
    const img = await new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const dark = (x, y) => { const i = (y * c.width + x) * 4; return px[i] + px[i + 1] + px[i + 2] < 48; };
    let columns = 0, rows = 0;
    for (let x = 0; x < c.width; x++) {
      let n = 0;
      for (let y = 0; y < c.height; y++) n += dark(x, y);
      if (n > 0.9 * c.height) columns++;
    }
    for (let y = 0; y < c.height; y++) {
      let n = 0;
      for (let x = 0; x < c.width; x++) n += dark(x, y);
      if (n > 0.9 * c.width) rows++;
    }
    return { columns, rows, width: c.width, height: c.height };
  }, png);
}
// Counts the page's own callbacks: animation frames, timers and intervals that fire.
function countCallbacks() {
  const c = (window.korvaneCallbacks = { frames: 0, timers: 0 });
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (f) => raf((t) => { c.frames++; f(t); });
  for (const name of ["setTimeout", "setInterval"]) {
    const real = window[name].bind(window);
    window[name] = (f, ...rest) => real(typeof f === "function" ? (...a) => { c.timers++; f(...a); } : f, ...rest);
  }
}
async function loopCounts(page) {
  return page.evaluate(() => ({ ...window.korvaneCallbacks, game: Module._korvane_frames(), paints: Module._korvane_paints(),
                                 ms: performance.now() }));
}

async function play(label, contextOptions, tapWith) {
  console.log(`# ${label}`);
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  const tap = async (p) => {
    const q = await toPage(page, p);
    await tapWith(page, q);
    await page.waitForTimeout(120);  // a few frames
  };
  const compareShots = contextOptions.viewport.width === 800 && contextOptions.viewport.height === 600;
  try {
    await walkThrough(page, context, tap, compareShots);
  } catch (e) {
    if (!(e instanceof PathEnded)) throw e;
    console.log(`     (the rest of this path is left out: ${e.message})`);
  }
  check(errors.length === 0, "no console errors" + (errors.length ? ": " + errors.slice(0, 5).join(" | ") : ""));
  await context.close();
}

async function walkThrough(page, context, tap, compareShots) {

  await page.goto(url);
  await mustReach(page, "rm000_Start_Screen", "the start screen shows");
  if (compareShots) await sameAsDesktop(page, "web_start", shots.start);
  else fs.writeFileSync(path.join(outDir, "phone_start.png"), await page.screenshot());
  if (!compareShots) {
    // Held sideways the page is wider than the scene: the bars carry on its picture.
    const lines = await blackLines(page);
    check(lines.columns === 0, `the phone's page has no black columns (${lines.columns} of ${lines.width})`);
    // The page gives the scene the whole height of the phone, so the game's smallest tap target
    // comes out at a fingertip's 7 mm on a 6-inch screen of this shape.
    const box = await page.locator("#canvas").boundingBox();
    const screen = page.viewportSize();
    const scale = Math.min(box.width / 800, box.height / 600);
    const mm = smallestTapTarget * scale * 152.4 / Math.hypot(screen.width, screen.height);
    check(mm >= 7, `the smallest tap target is ${mm.toFixed(2)} mm on a 6-inch phone`);
  }
  if (compareShots) {
    const opened = context.waitForEvent("page", { timeout: 10000 }).catch(() => null);
    await tap(points.hints);
    const tab = await opened;
    if (tab) await tab.waitForLoadState().catch(() => {});
    check(tab && tab.url().split("#")[0] === url + "hints.html" && (await tab.title()).length > 0,
          `Hints opens the hints page in a new tab (${tab ? tab.url() : "no tab"})`);
    if (tab) await tab.close();
    check(await page.evaluate(() => document.body.dataset.scene) === "rm000_Start_Screen", "the start screen stays after Hints");
  }
  await tap(points.newGame);
  await mustReach(page, "rm01", "New game enters level 1");
  if (compareShots) await sameAsDesktop(page, "web_rm01", shots.level1);
  await tap(points.door);
  await mustReach(page, "rmKeyPad", "the closed safe door opens the keypad");
  if (!compareShots) {
    // The phone's Back goes back one screen, as Escape does: from the keypad to its level.
    await page.goBack();
    await mustReach(page, "rm01", "Back on the keypad returns to level 1");
    check(page.url() === url, `the page stays (${page.url()})`);
    await tap(points.door);
    await mustReach(page, "rmKeyPad", "the door opens the keypad again");
  }
  for (const d of points.digits) await tap(d);
  if (compareShots) await sameAsDesktop(page, "web_keypad", shots.typed);
  else fs.writeFileSync(path.join(outDir, "phone_keypad.png"), await page.screenshot());
  await tap(points.go);
  await mustReach(page, "rm01", `Go on the code ${code} goes back to level 1`);
  fs.writeFileSync(path.join(outDir, `${compareShots ? "web" : "phone"}_open.png`), await page.locator("#canvas").screenshot());
  await tap(points.safe);
  await mustReach(page, "rmInterLevel", "the open safe leads to the praise screen");
  fs.writeFileSync(path.join(outDir, `${compareShots ? "web" : "phone"}_praise.png`), await page.locator("#canvas").screenshot());

  // The save reaches IndexedDB, and the offline copy is in place, before the page goes away.
  await page.waitForFunction(() => Module.korvaneSaveIdle(), null, { timeout: 10000 });
  await within(15000, page.evaluate(() => navigator.serviceWorker.ready.then(() => true)), "the offline copy");
  await page.reload();
  await mustReach(page, "rm000_Start_Screen", "after a reload the start screen shows");
  await tap(points.continue);
  await mustReach(page, "rm02", "after a reload Continue enters level 2");
  if (!compareShots) {
    // Back from a level goes to the start screen, and only there does Back leave the page.
    await page.goBack();
    await mustReach(page, "rm000_Start_Screen", "Back in level 2 goes to the start screen");
    check(page.url() === url, `the page stays (${page.url()})`);
    await page.goBack();
    check(page.url() !== url, `Back on the start screen leaves the page (${page.url()})`);
    await page.goForward();
    await mustReach(page, "rm000_Start_Screen", "Forward comes back to the start screen");
    await tap(points.continue);
    await mustReach(page, "rm02", "Continue enters level 2 again");
  }

  await context.setOffline(true);
  await page.reload();
  await mustReach(page, "rm000_Start_Screen", "offline, the game starts again");
  await tap(points.continue);
  await mustReach(page, "rm02", "offline, Continue enters level 2");
}

// A fresh visit to the page in a context of its own, with its console errors kept.
async function visit(contextOptions, initScripts = []) {
  const context = await browser.newContext(contextOptions);
  for (const f of initScripts) await context.addInitScript(f);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  const done = async () => {
    check(errors.length === 0, "no console errors" + (errors.length ? ": " + errors.slice(0, 5).join(" | ") : ""));
    await context.close();
  };
  return { context, page, done };
}
const desktopPage = { viewport: { width: 800, height: 600 } };
const phonePage = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The bytes of a first visit as they came over the wire, the service worker's own fetches (the
// offline copy) included; then the page's loop over a few still seconds on the start screen.
async function firstVisitAndLoop() {
  console.log("# a first visit, and the loop on a still screen");
  const { context, page, done } = await visit(desktopPage, [countCallbacks]);
  const fetched = [];
  context.on("requestfinished", async (r) => {
    const sizes = await r.sizes().catch(() => null);
    if (sizes) fetched.push({ url: r.url(), worker: !!r.serviceWorker(), bytes: Math.max(0, sizes.responseHeadersSize + sizes.responseBodySize) });
  });
  try {
    await page.goto(url);
    await mustReach(page, "rm000_Start_Screen", "the start screen shows");
    await within(20000, page.evaluate(() => navigator.serviceWorker.ready.then(() => true)), "the offline copy");
    await page.waitForTimeout(500);  // the last responses counted
    const total = fetched.reduce((n, f) => n + f.bytes, 0);
    const worker = fetched.filter((f) => f.worker).reduce((n, f) => n + f.bytes, 0);
    const encoded = await page.evaluate(() => performance.getEntriesByType("resource").filter((e) => /index\.(wasm|data)$/.test(e.name))
      .every((e) => e.encodedBodySize < e.decodedBodySize));
    check(encoded, "the .wasm and .data come compressed");
    figure(`a first visit loads ${(total / 1e6).toFixed(2)} MB over the wire, ${(worker / 1e6).toFixed(2)} MB of it ` +
           `for the offline copy, in ${fetched.length} responses`);
    check(total <= 2.5e6, "a first visit loads at most 2.5 MB");
    const [a] = [await loopCounts(page)];
    await page.waitForTimeout(3000);
    const b = await loopCounts(page);
    const frames = b.frames - a.frames, timers = b.timers - a.timers, game = b.game - a.game, paints = b.paints - a.paints;
    const seconds = (b.ms - a.ms) / 1000;
    figure(`in ${seconds.toFixed(2)} still seconds: ${frames} animation frames, ${timers} timer callbacks, ${game} game frames, ` +
           `${paints} paints`);
    check(frames > 0 && game > 0 && game <= frames, "the game's frames run on animation frames");
    check(game <= seconds * 30 + 2, `at most 30 game frames a second (${(game / seconds).toFixed(1)})`);
    check(timers <= 3, `no timer storm (${timers} timer callbacks in 3 s)`);
    check(paints === 0, `a still screen is not painted again (${paints} paints)`);
    // A window taller than the scene: the bars above and below carry on its picture too.
    await page.setViewportSize({ width: 600, height: 900 });
    await page.waitForTimeout(500);
    const lines = await blackLines(page);
    fs.writeFileSync(path.join(outDir, "tall_start.png"), await page.screenshot());
    check(lines.rows === 0, `a tall page has no black rows (${lines.rows} of ${lines.height})`);
  } catch (e) {
    if (!(e instanceof PathEnded)) throw e;
  }
  await done();
}

// The first frame of a fresh visit beside a bare SDL page's (the same page and libraries, one
// picture): a figure to read, not a check.
async function firstFrame() {
  console.log("# time to the first frame");
  const times = { game: [], bare: [] };
  for (let i = 0; i < 5; i++) {
    for (const [name, address] of [["game", url], ["bare", url + "bare/"]]) {
      const { context, page } = await visit(desktopPage);
      await page.goto(address);
      await page.waitForFunction(() => Module.korvaneFirstFrame > 0, null, { timeout: 30000 }).catch(() => {});
      times[name].push(await page.evaluate(() => Module.korvaneFirstFrame || NaN));
      await context.close();
    }
  }
  const game = median(times.game), bare = median(times.bare);
  figure(`first frame: the game ${game.toFixed(0)} ms, a bare SDL page ${bare.toFixed(0)} ms ` +
         `(${(game / bare).toFixed(2)} times; the goal is 1.5 at most) [${times.game.map(Math.round)} / ${times.bare.map(Math.round)}]`);
  check(Number.isFinite(game) && Number.isFinite(bare), "both pages showed a first frame");
}

// Level 22 on the phone: a keypad visit and Back, then its switches by touch until the door
// opens, and the open safe.
async function level22ByTouch() {
  console.log("# level 22 by touch");
  const { page, done } = await visit(phonePage);
  const tap = async (p) => {
    const q = await toPage(page, p);
    await page.touchscreen.tap(q.x, q.y);
    await page.waitForTimeout(150);
  };
  try {
    await page.goto(url);
    await mustReach(page, "rm000_Start_Screen", "the start screen shows");
    // The save record of a player who has reached level 22, put into the page's lasting storage.
    await page.evaluate(() => new Promise((ok, bad) => {
      FS.writeFile("/save/Korvane.ini", "[GameData]\nCurrentLevel=22\nLevelOpen22=1\nNewGame=1\n");
      FS.syncfs(false, (err) => (err ? bad(err) : ok()));
    }));
    await page.reload();
    await mustReach(page, "rm000_Start_Screen", "the start screen shows again");
    await tap(points.continue);
    await mustReach(page, "rm22", "Continue enters level 22");
    await tap(points.door);
    await mustReach(page, "rmKeyPad", "level 22's door opens the keypad");
    await page.goBack();
    await mustReach(page, "rm22", "Back on the keypad returns to level 22");
    for (const p of switchTaps) await tap(p);
    await tap(points.safe);
    await mustReach(page, "rmInterLevel", "level 22's switches, set by touch, open the safe");
  } catch (e) {
    if (!(e instanceof PathEnded)) throw e;
    console.log(`     (the rest of this path is left out: ${e.message})`);
  }
  await done();
}

// Storage that fails for a while (IndexedDB refusing writes, as when it is full): the page says
// progress cannot be saved; once storage works again the next save reaches it and the note goes.
async function storageThatRecovers() {
  console.log("# a save that fails, then works again");
  const failWrites = () => {
    window.korvaneStorageFails = false;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.korvaneStorageFails) throw new DOMException("the storage is full", "QuotaExceededError");
      return put.apply(this, args);
    };
  };
  const { page, done } = await visit(desktopPage, [failWrites]);
  const click = async (p) => {
    const q = await toPage(page, p);
    await page.mouse.click(q.x, q.y);
    await page.waitForTimeout(150);
  };
  const noticeShown = () => page.evaluate(() => document.querySelector("#notice").classList.contains("shown"));
  try {
    await page.goto(url);
    await mustReach(page, "rm000_Start_Screen", "the start screen shows");
    await page.evaluate(() => { window.korvaneStorageFails = true; });
    await click(points.newGame);
    await mustReach(page, "rm01", "New game enters level 1 while storage fails");
    await page.waitForFunction(() => document.querySelector("#notice.shown"), null, { timeout: 10000 }).catch(() => {});
    check(await noticeShown(), "the page says progress cannot be saved");
    await page.evaluate(() => { window.korvaneStorageFails = false; });
    await click(points.door);
    await mustReach(page, "rmKeyPad", "the keypad opens");
    await page.keyboard.press("Escape");  // Escape keeps the display: a write
    await mustReach(page, "rm01", "Escape returns to level 1");
    await page.waitForFunction(() => Module.korvaneSaveIdle() && !document.querySelector("#notice.shown"), null, { timeout: 10000 })
      .catch(() => {});
    check(!(await noticeShown()), "once storage works, the next save reaches it and the note comes down");
    await page.reload();
    await mustReach(page, "rm000_Start_Screen", "after a reload the start screen shows");
    const kept = await page.evaluate(() => FS.readFile("/save/Korvane.ini", { encoding: "utf8" }));
    check(/CurrentCode="?C/.test(kept), `the save written after the failure was kept (${JSON.stringify(kept)})`);
    // Home by the game's own way (Escape in a level): the page's history entry goes with it, so
    // Back then leaves the page.
    await click(points.continue);
    await mustReach(page, "rm01", "Continue enters level 1");
    await page.keyboard.press("Escape");
    await mustReach(page, "rm000_Start_Screen", "Escape in level 1 goes to the start screen");
    await page.waitForTimeout(200);
    await page.goBack();
    check(page.url() !== url, `Back on the start screen then leaves the page (${page.url()})`);
  } catch (e) {
    if (!(e instanceof PathEnded)) throw e;
    console.log(`     (the rest of this path is left out: ${e.message})`);
  }
  await done();
}

// The content the first frame does not read cannot be had (no network, no offline copy): the
// page says the game could not start rather than waiting on the start screen.
async function contentThatNeverComes() {
  console.log("# the rest of the content cannot be loaded");
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  await context.route(/content\.data/, (route) => route.abort("internetdisconnected"));
  const page = await context.newPage();
  await page.goto(url);
  const said = await page.waitForFunction(() => document.querySelector("#ended.shown"), null, { timeout: 20000 })
    .then(() => page.locator("#endedText").textContent()).catch(() => "");
  check(/could not start/.test(said), `the page says the game could not start ("${said}")`);
  await context.close();
}

try {
  await firstVisitAndLoop();
  await contentThatNeverComes();
  await firstFrame();
  await level22ByTouch();
  await storageThatRecovers();
  await play("desktop window, mouse", { viewport: { width: 800, height: 600 } },
             async (page, q) => { await page.mouse.click(q.x, q.y); });
  // A 412 x 915 phone turned to landscape, tapped with a finger.
  await play("phone in landscape, touch", phonePage,
             async (page, q) => { await page.touchscreen.tap(q.x, q.y); });
  // A browser that keeps nothing (IndexedDB turned off, as in some private modes): the game plays
  // on and the page says so once.
  {
    console.log("# no lasting storage");
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    await context.addInitScript(() => { Object.defineProperty(window, "indexedDB", { value: undefined }); });
    const page = await context.newPage();
    await page.goto(url);
    await mustReach(page, "rm000_Start_Screen", "without storage the start screen shows");
    const q = await toPage(page, points.newGame);
    await page.mouse.click(q.x, q.y);
    await mustReach(page, "rm01", "without storage New game still enters level 1");
    const notice = await page.locator("#notice.shown").textContent().catch(() => "");
    check(/cannot be saved/.test(notice), `the page says progress cannot be saved ("${notice}")`);
    await context.close();
  }
} catch (e) {
  check(false, "the run went on to the end: " + e.message);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(tmp, { recursive: true, force: true });
}
fs.writeFileSync(path.join(outDir, "figures.txt"), figures.map((f) => `browser: ${f}\n`).join(""));
console.log(failures ? `${failures} checks failed; screenshots in ${outDir}` : `all checks passed; screenshots in ${outDir}`);
process.exit(failures ? 1 : 0);
