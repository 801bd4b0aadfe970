// The browser test: the web build in Debian's headless Chromium at a phone's
// 390 x 844 touch viewport plays tests/web/path.txt by touch, and its
// screenshots are compared with the native headless run's of the same
// steps; any error the game logs or the page throws fails it. Then the
// same site is opened again with the network cut: the service worker serves
// it (the title's music, fetched on the first visit, included) and the title
// is drawn. Last, a first visit on which the music cannot be fetched plays
// silent with a warning.
//
//   node web_test.mjs SITE GAME CONTENT OUT
import { chromium } from "playwright-core";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import http from "node:http";

const [site, game, content, out] = process.argv.slice(2);
const here = path.dirname(new URL(import.meta.url).pathname);
const steps = fs.readFileSync(path.join(here, "path.txt"), "utf8").split("\n")
  .map((line) => line.replace(/\s+#.*$/, "").trim()).filter((line) => line && !line.startsWith("#"));
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(path.join(out, "native"), { recursive: true });
fs.mkdirSync(path.join(out, "browser"), { recursive: true });
const failures = [];
const fail = (what) => { failures.push(what); console.log("FAIL: " + what); };

// 1. The native run: its screenshots, and where every tapped object is (a
//    `tree` before each tap-object).
const nativeScript = steps.flatMap((s) => s === "reload" ? ["restart"] : s.startsWith("tap-object") ? ["tree", s] : [s]);
fs.writeFileSync(path.join(out, "native.txt"), nativeScript.join("\n") + "\n");
fs.mkdirSync(path.join(out, "data"), { recursive: true });
const native = spawnSync(game, ["--headless", "--script", path.join(out, "native.txt"), "--content", content,
  "--data-dir", path.join(out, "data"), "--screenshot-dir", path.join(out, "native")],
  { encoding: "utf8", env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
if (native.status !== 0) { console.log(native.stdout + native.stderr); fail("native run exited with " + native.status); }
const rects = [];  // per tap-object, in order: the object's rectangle at that moment
{
  const log = native.stdout + native.stderr;
  const trees = log.split(/\n(?=.*\bCanvas  active  )/);
  let tree = 0;
  for (const s of steps.filter((s) => s.startsWith("tap-object"))) {
    const wanted = s.split(/\s+/)[1];
    let found = null;
    for (; tree < trees.length && !found; ++tree) {
      const m = new RegExp("\\b" + wanted.replace(/[/]/g, "\\/") + "  active  ([-\\d.]+),([-\\d.]+) ([\\d.]+) x ([\\d.]+)").exec(trees[tree]);
      if (m) found = { x: +m[1] + m[3] / 2, y: +m[2] + m[4] / 2 };
    }
    if (!found) fail("no rectangle for " + wanted + " in the native run's trees");
    rects.push(found || { x: 0, y: 0 });
  }
}

// 2. The site on a local static server (this test's own, no special headers).
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".data": "application/octet-stream" };
let served = 0;
let refuseMusic = false;  // as if the network went away after the page came
const server = http.createServer((req, res) => {
  if (refuseMusic && req.url.includes("/content/")) { req.socket.destroy(); return; }
  const file = path.join(site, decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/\/$/, "/index.html"));
  if (!file.startsWith(path.resolve(site)) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  const body = fs.readFileSync(file);
  served += body.length;
  res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
  res.end(body);
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const page = await context.newPage();
const warnings = [];
function watch(page) {
  page.on("console", (m) => {
    const text = m.text();
    if (/\[error\]/.test(text) || m.type() === "error") fail("the page logged: " + text);
    if (/\[warning\]/.test(text)) warnings.push(text);
  });
  page.on("pageerror", (e) => { if (String(e) !== "unwind") fail("the page threw: " + e); });
}
watch(page);

async function gameReady() {
  await page.waitForFunction(() => window.crossOriginIsolated && window.Module && Module.calledRun === true, null, { timeout: 60000 });
  await page.waitForTimeout(2500);  // the title's pictures and fade
}
async function canvasPoint(x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + x / 1080 * box.width, y: box.y + y / 1920 * box.height };
}
async function tap(x, y) {
  const p = await canvasPoint(x, y);
  await page.touchscreen.tap(p.x, p.y);
}

const started = Date.now();
await page.goto(url);
await gameReady();
console.log("first visit: game running after " + (Date.now() - started) + " ms, " + served + " bytes served");
let tapIndex = 0;
for (const step of steps) {
  const [command, ...args] = step.split(/\s+/);
  if (command === "screenshot") await page.locator("#canvas").screenshot({ path: path.join(out, "browser", args[0] + ".png") });
  else if (command === "tap-object") { const r = rects[tapIndex++]; await tap(r.x, r.y); await page.waitForTimeout(50); }
  else if (command === "tap") { await tap(+args[0], +args[1]); await page.waitForTimeout(50); }
  else if (command === "wait") await page.waitForTimeout(+args[0] * 1000);
  else if (command === "reload") { await page.reload(); await gameReady(); }
  else fail("unknown step " + step);
}

// 3. The same frames: both pictures scaled to 135 x 240 in the page, the
//    mean difference per channel and the share of pixels far off.
const compare = await browser.newPage();
for (const step of steps.filter((s) => s.startsWith("screenshot"))) {
  const name = step.split(/\s+/)[1];
  const a = fs.readFileSync(path.join(out, "native", name + ".png")).toString("base64");
  const b = fs.readFileSync(path.join(out, "browser", name + ".png")).toString("base64");
  const d = await compare.evaluate(async ([a, b]) => {
    const load = (src) => new Promise((r) => { const i = new Image(); i.onload = () => r(i); i.src = "data:image/png;base64," + src; });
    const pixels = (img) => { const c = document.createElement("canvas"); c.width = 135; c.height = 240;
      const g = c.getContext("2d"); g.drawImage(img, 0, 0, 135, 240); return g.getImageData(0, 0, 135, 240).data; };
    const [pa, pb] = [pixels(await load(a)), pixels(await load(b))];
    let sum = 0, far = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let m = 0;
      for (let k = 0; k < 3; ++k) { const v = Math.abs(pa[i + k] - pb[i + k]); sum += v; m = Math.max(m, v); }
      if (m > 64) ++far;
    }
    return { mean: sum / (pa.length / 4 * 3), far: far / (pa.length / 4) };
  }, [a, b]);
  console.log(`${name}: mean difference ${d.mean.toFixed(2)}, ${(100 * d.far).toFixed(2)} % of pixels far off`);
  if (d.mean > 6 || d.far > 0.03) fail(`${name} differs from the native run's`);
}

// 4. Offline: a second visit with the network cut is served by the service worker.
await context.setOffline(true);
await page.reload();
await gameReady();
await page.locator("#canvas").screenshot({ path: path.join(out, "browser", "offline.png") });
const online = await page.evaluate(() => navigator.onLine);
if (online) fail("the page still reports itself online");
const kept = await page.evaluate(() => caches.keys().then((keys) => Promise.all(keys.map((k) => caches.open(k)
  .then((c) => c.match("content/Resources/Audio/title_scene.ogg")))).then((found) => found.some(Boolean))));
if (!kept) fail("the title's music was not kept for offline play");

// 5. A first visit whose music cannot be fetched: silence and one warning.
{
  refuseMusic = true;
  const fresh = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const first = await fresh.newPage();
  watch(first);
  warnings.length = 0;
  await first.goto(url);
  await first.waitForFunction(() => window.crossOriginIsolated && Module.calledRun === true, null, { timeout: 60000 });
  await first.waitForTimeout(3000);
  const music = warnings.filter((w) => w.includes("title_scene"));
  console.log("first visit without the music: " + warnings.join(" | "));
  if (music.length !== 1) fail(`expected one warning for the title's music, got: ${JSON.stringify(warnings)}`);
  await fresh.close();
}

await browser.close();
server.close();
console.log(failures.length === 0 ? "web test: passed" : `web test: ${failures.length} failure(s)`);
process.exit(failures.length === 0 ? 0 : 1);
