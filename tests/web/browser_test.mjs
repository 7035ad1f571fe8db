// The browser build played in Chromium: it loads with no console error, draws the same start
// screen as the desktop game, plays level 1 by taps on the keypad, keeps the progress over a
// reload, starts again offline, and does the same with touch on a phone-sized screen.
//   node browser_test.mjs WEB_DIR KORVANE_BINARY CONTENT_DIR LEVEL1_WALKTHROUGH OUT_DIR
// Exit 0 passed, 1 failed, 77 skipped (Chromium cannot start here).
import { execFileSync } from "node:child_process";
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
for (const f of ["index.html", "index.js", "index.wasm", "index.data", "sw.js"]) {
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

// ---- a plain static server on localhost ----

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png" };
const server = http.createServer((req, res) => {
  let p = decodeURIComponent(new URL(req.url, "http://x").pathname);
  if (p.endsWith("/")) p += "index.html";
  const file = path.join(webDir, path.normalize(p).replace(/^(\.\.[/\\])+/, ""));
  fs.readFile(file, (err, data) => {
    if (err) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    res.end(data);
  });
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const url = `http://127.0.0.1:${server.address().port}/`;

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

  await context.setOffline(true);
  await page.reload();
  await mustReach(page, "rm000_Start_Screen", "offline, the game starts again");
  await tap(points.continue);
  await mustReach(page, "rm02", "offline, Continue enters level 2");
}

try {
  await play("desktop window, mouse", { viewport: { width: 800, height: 600 } },
             async (page, q) => { await page.mouse.click(q.x, q.y); });
  // A 412 x 915 phone turned to landscape, tapped with a finger.
  await play("phone in landscape, touch", { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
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
console.log(failures ? `${failures} checks failed; screenshots in ${outDir}` : `all checks passed; screenshots in ${outDir}`);
process.exit(failures ? 1 : 0);
