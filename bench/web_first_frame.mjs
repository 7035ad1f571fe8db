// The browser's first frame, pages visited in turn (fresh visits, served by web/serve.py as make
// serve serves them), with each page's median and its ratio to the bare SDL page's:
//   node bench/web_first_frame.mjs RUNS NAME=WEB_DIR ... bare=WEB_DIR/bare
// e.g. a copy of an older build-web/ as old=..., the bare page, and build-web/ as new=...; a name
// "bare" is the ratio's base. Needs make web-test-deps (playwright-core) and Chromium.
import { spawn } from "node:child_process";
import path from "node:path";

const here = path.dirname(new URL(import.meta.url).pathname);
const { chromium } = await import(path.join(here, "../tests/web/node_modules/playwright-core/index.mjs"));
const runs = Number(process.argv[2]);
const pages = process.argv.slice(3).map((a) => a.split("="));
if (!(runs > 0) || !pages.some(([name]) => name === "bare")) {
  console.error("usage: node bench/web_first_frame.mjs RUNS NAME=WEB_DIR ... bare=WEB_DIR/bare");
  process.exit(2);
}

function serve(dir) {
  const server = spawn("python3", [path.join(here, "../web/serve.py"), dir, "0"], { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((ok) => {
    let said = "";
    server.stdout.on("data", (d) => {
      said += d;
      const m = said.match(/(http:\/\/\S+\/)/);
      if (m) ok({ server, url: m[1] });
    });
  });
}

const visits = [];
for (const [name, dir] of pages) {
  const bare = path.basename(dir) === "bare";
  const { server, url } = await serve(bare ? path.dirname(dir) : dir);
  visits.push({ name, url: bare ? url + "bare/" : url, server, times: [] });
}
const browser = await chromium.launch({
  executablePath: process.env.KORVANE_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"],
});
for (let i = 0; i < runs; i++) {
  for (const v of visits) {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await page.goto(v.url);
    await page.waitForFunction(() => Module.korvaneFirstFrame > 0, null, { timeout: 30000 }).catch(() => {});
    v.times.push(await page.evaluate(() => Module.korvaneFirstFrame || NaN));
    await context.close();
  }
}
await browser.close();
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const base = median(visits.find((v) => v.name === "bare").times);
for (const v of visits) {
  const m = median(v.times);
  console.log(`${v.name}: ${m.toFixed(0)} ms, ${(m / base).toFixed(2)} times the bare page [${v.times.map(Math.round)}]`);
  v.server.kill();
}
