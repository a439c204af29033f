// The browser build in Debian's Chromium, driven over the DevTools protocol: level 1 played with the
// mouse and level 2 with touches on the canvas, then the page reloaded and a new tab opened, each
// finding the stored best scores and the unlocked levels; a browser without storage gets the game's
// notice that it plays without saving. A screenshot of each scene goes to
// OUT (default build-web/screenshots); the page's figures (first frame, idle frames) are printed.
//   node tests/web/browser_test.mjs [--page build-web] [--out DIR] [--chromium PATH]
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const pageDir = path.resolve(option("--page", path.join(root, "build-web")));
const outDir = path.resolve(option("--out", path.join(pageDir, "screenshots")));
const chromium = option("--chromium", "/usr/bin/chromium");
fs.mkdirSync(outDir, { recursive: true });

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
};

// The page's server, on a free port.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("/usr/bin/python3", [path.join(root, "scripts/web/serve.py"), pageDir, "--port", "0"],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (chunk) => {
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(chunk));
      if (match) resolve({ server, url: match[0] });
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

const { server, url } = await serve();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "gridslide-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  // Links the game opens go nowhere: no host but the page's own is looked up.
  "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox"); // Chromium's sandbox refuses root
const browser = await puppeteer.launch({ executablePath: chromium, userDataDir: profile, args, headless: true });

// The page's own view of the game (app/BrowserProbe.cpp).
const scene = (page) => page.evaluate(() => Module.ccall("gridslide_scene", "string", [], []));
const text = (page, p) => page.evaluate((p) => Module.ccall("gridslide_text", "string", ["string"], [p]), p);
const point = async (page, p) => {
  const at = await page.evaluate((p) => Module.ccall("gridslide_locate", "string", ["string"], [p]), p);
  if (!at) throw new Error(`${p} is not on the page`);
  const [x, y] = at.split(",").map(Number);
  return { x, y };
};
const guiButton = async (page, caption) => {
  const at = await page.evaluate((c) => Module.ccall("gridslide_locate_gui", "string", ["string"], [c]), caption);
  if (!at) throw new Error(`no GUI button "${caption}" on the page`);
  const [x, y] = at.split(",").map(Number);
  return { x, y };
};
const cell = async (page, row, col) => {
  const at = await page.evaluate((r, c) => Module.ccall("gridslide_locate_cell", "string", ["number", "number"],
    [r, c]), row, col);
  if (!at) throw new Error(`no button at cell ${row},${col}`);
  const [x, y] = at.split(",").map(Number);
  return { x, y };
};
const waitForScene = async (page, name, what) => {
  for (let t = 0; t < 100 && (await scene(page)) !== name; t++) await sleep(100);
  const now = await scene(page);
  check(now === name, `${what}: ${name}${now === name ? "" : ` (the page shows ${now})`}`);
  await sleep(400); // a scene takes input once its opening movement is over
};
let shots = 0;
const shoot = async (page, name) => {
  const file = path.join(outDir, `${String(++shots).padStart(2, "0")}-${name}.png`);
  await page.screenshot({ path: file });
};
const audioState = (page) => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
// A real press and release of the mouse's left button on the canvas, or a tap of one finger.
const clickAt = async (page, at) => {
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await sleep(30);
  await page.mouse.up();
};
const tapAt = async (page, at) => {
  await page.touchscreen.touchStart(at.x, at.y);
  await sleep(30);
  await page.touchscreen.touchEnd();
};

// The renderer's main-thread busy time over five seconds, in per cent (a figure, never a check).
async function idleCpu(page) {
  const cdp = await page.target().createCDPSession();
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const busyBefore = await busy(), wallBefore = Date.now();
  await sleep(5000);
  const percent = (100 * (await busy() - busyBefore)) / ((Date.now() - wallBefore) / 1000);
  await cdp.detach();
  return percent;
}

async function openPage(page) {
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 2, hasTouch: true });
  page.on("pageerror", (error) => check(false, `no error in the page (${error.stack || error.message})`));
  // The page's data is converted from the generated assets (Ogg sounds): every clip and picture is found.
  page.on("console", (message) => {
    if (/asset ".*" not found/.test(message.text())) check(false, `the page finds its assets (${message.text()})`);
  });
  // A day without a seasonal theme: the scenes stand still when nothing happens.
  await page.goto(`${url}?arg=--clock&arg=${encodeURIComponent("2026-06-01 10:00:00")}`, { waitUntil: "load" });
  await page.waitForFunction(() => window.Module && Module.firstFrameAt, { timeout: 30000 });
  const timing = await page.evaluate(() => ({
    firstFrame: Module.firstFrameAt,
    load: performance.getEntriesByType("navigation")[0].loadEventEnd,
    canvas: [Module.canvas.width, Module.canvas.height],
  }));
  console.log(`figure: first frame ${timing.firstFrame.toFixed(0)} ms after navigation start (load event ${timing.load.toFixed(0)} ms)`);
  // Sharp on a high-density screen: the canvas has a pixel for every device pixel.
  check(timing.canvas[0] === 1080 && timing.canvas[1] === 1920, `canvas at device pixels (${timing.canvas})`);
  return timing;
}

try {
  const page = await browser.newPage();
  await openPage(page);
  await waitForScene(page, "HomeScene", "the page opens at");
  await shoot(page, "home");

  await clickAt(page, await point(page, "StartButton"));
  await waitForScene(page, "LevelTypeScene", "Start leads to");
  await shoot(page, "level-types");
  await clickAt(page, await point(page, "LevelTypeGroup00"));
  await waitForScene(page, "LevelScene", "a type leads to");
  await shoot(page, "levels");
  await sleep(1500);
  const audio = await audioState(page);
  check(audio === "running", `the music plays on the level list (the page's audio is ${audio})`);
  console.log(`figure: idle main-thread CPU on the level list, music playing: ${(await idleCpu(page)).toFixed(2)} %`);
  // Behind another tab the page gets no frames; the game still holds its music until it is shown again.
  const cover = await browser.newPage();
  await cover.bringToFront();
  await sleep(1500);
  const hiddenAudio = await audioState(page);
  console.log(`figure: main-thread CPU of the hidden page: ${(await idleCpu(page)).toFixed(2)} %`);
  await cover.close();
  await page.bringToFront();
  await sleep(500);
  const shownAudio = await audioState(page);
  check(hiddenAudio === "suspended" && shownAudio === "running",
    `the music holds while the page is hidden and goes on when shown (${hiddenAudio}, then ${shownAudio})`);

  // Level 1 by mouse: one slide solves it.
  await clickAt(page, await point(page, "LevelGroup000"));
  await waitForScene(page, "MainScene", "level 1 opens in");
  await shoot(page, "level1");
  await page.evaluate(() => { Module.gridslideFrameTimes.length = 0; });
  await clickAt(page, await cell(page, 0, 2));
  await waitForScene(page, "ScoreboardScene", "level 1 solved by mouse leads to");
  // Figure: the game's time per frame through the slide, the success show and the scene change.
  const times = (await page.evaluate(() => Module.gridslideFrameTimes.slice())).sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
  console.log(`figure: frame time through level 1's success show at 1080 x 1920: median ${at(0.5).toFixed(2)} ms, ` +
    `95th percentile ${at(0.95).toFixed(2)} ms, slowest ${times[times.length - 1].toFixed(1)} ms (${times.length} frames)`);
  check((await text(page, "CurrentScore")) === "1", "the scoreboard shows 1 step");
  await shoot(page, "scoreboard-level1");

  // Level 2 by touch: its finger's panel put away, then the button it points at.
  await tapAt(page, await point(page, "NextImage"));
  await waitForScene(page, "MainScene", "Next, tapped, leads to");
  await sleep(600);
  await shoot(page, "level2");
  await tapAt(page, await point(page, "LimitDescButton/FingerImage"));
  await sleep(1000);
  await tapAt(page, await point(page, "FingerGroup/FingerImage"));
  await waitForScene(page, "ScoreboardScene", "level 2 solved by touch leads to");
  await shoot(page, "scoreboard-level2");
  await tapAt(page, await point(page, "BackImage"));
  await waitForScene(page, "LevelScene", "Back, tapped, leads to");

  // A touch drag scrolls the list.
  const top = await point(page, "LevelGroup000");
  await page.touchscreen.touchStart(270, 700);
  for (let y = 690; y >= 400; y -= 30) await page.touchscreen.touchMove(270, y);
  await page.touchscreen.touchEnd();
  await sleep(800);
  const moved = await point(page, "LevelGroup000");
  check(moved.y < top.y - 100, `a touch drag scrolls the level list (${top.y.toFixed(0)} -> ${moved.y.toFixed(0)})`);

  // The save outlives the page: a reload, and a new tab after the first is closed.
  const expectSaved = async (p, how) => {
    await waitForScene(p, "HomeScene", `${how}: the page opens at`);
    await clickAt(p, await point(p, "StartButton"));
    await waitForScene(p, "LevelTypeScene", `${how}: Start leads to`);
    await clickAt(p, await point(p, "LevelTypeGroup00"));
    await waitForScene(p, "LevelScene", `${how}: a type leads to`);
    check((await text(p, "LevelGroup000/Score")) === "Best: 1", `${how}: level 1's best score is stored`);
    check((await text(p, "LevelGroup001/Score")) === "Best: 1", `${how}: level 2's best score is stored`);
    const locked = await p.evaluate(() => Module.ccall("gridslide_locate", "string", ["string"], ["LevelGroup001/Lock"]));
    check(locked === "", `${how}: level 2 is unlocked`);
  };
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => Module.firstFrameAt, { timeout: 30000 });
  await expectSaved(page, "after a reload");
  await shoot(page, "levels-after-reload");
  await page.close();
  const tab = await browser.newPage();
  await openPage(tab);
  await expectSaved(tab, "in a new tab");
  // With the music switched off nothing moves or sounds at home.
  await clickAt(tab, await point(tab, "BackButton"));
  await waitForScene(tab, "LevelTypeScene", "back from the list leads to");
  await clickAt(tab, await point(tab, "BackButton"));
  await waitForScene(tab, "HomeScene", "back from the types leads to");
  await clickAt(tab, await point(tab, "MusicImage"));
  await sleep(1500);
  // A scene where nothing moves or sounds runs no frames at all.
  const before = await tab.evaluate(() => Module.gridslideFrames);
  await sleep(2000);
  const idleFrames = (await tab.evaluate(() => Module.gridslideFrames)) - before;
  check(idleFrames === 0, `the idle home scene, music off, runs no frames (${idleFrames} in 2 s)`);
  console.log(`figure: idle main-thread CPU at home, music off: ${(await idleCpu(tab)).toFixed(2)} %`);
  // F1 is the game's help key, not the browser's.
  const helpShown = async () => (await point(tab, "HelpPage").catch(() => null)) !== null;
  await tab.keyboard.press("F1");
  await sleep(500);
  check(await helpShown(), "F1 opens the help page");
  await shoot(tab, "help");
  // Alt+Enter and F11 switch the page's full screen and are no keys of the game (Enter turns a page).
  const fullscreen = () => tab.evaluate(() => document.fullscreenElement !== null);
  const pageNumber = () => text(tab, "HelpPage/Card/PageNumber");
  const firstPage = await pageNumber();
  await tab.keyboard.down("Alt");
  await tab.keyboard.press("Enter");
  await tab.keyboard.up("Alt");
  await sleep(500);
  const inFullscreen = await fullscreen();
  await tab.keyboard.press("F11");
  await sleep(500);
  check(inFullscreen && !(await fullscreen()) && (await pageNumber()) === firstPage,
    `Alt+Enter goes full screen and F11 back, the help still at ${firstPage} (${inFullscreen}, then ` +
    `${await fullscreen()}, ${await pageNumber()})`);
  await tab.keyboard.press("F1");
  await sleep(500);
  check(!(await helpShown()) && (await scene(tab)) === "HomeScene", "F1 again closes it, at home");
  // A landscape browser window: the canvas follows it and the scene lays itself out for its shape.
  await tab.setViewport({ width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true });
  await sleep(800);
  const wide = await tab.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(wide[0] === 1920 && wide[1] === 1080, `the canvas follows a landscape window (${wide})`);
  await shoot(tab, "home-landscape");
  await clickAt(tab, await point(tab, "HelpButton"));
  await sleep(500);
  check(await helpShown(), "a click lands where the landscape page draws its help button");
  await tab.keyboard.press("F1");
  await sleep(500);
  await tab.setViewport({ width: 540, height: 960, deviceScaleFactor: 2, hasTouch: true });
  await sleep(800);
  // App Option: "Share app" puts the text on the clipboard and says so; "Rank app" opens a new tab.
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await tab.bringToFront();
  await clickAt(tab, await point(tab, "AppOptionImage"));
  await sleep(500);
  await shoot(tab, "app-option");
  await clickAt(tab, await guiButton(tab, "Share app"));
  await sleep(500);
  const shared = await text(tab, "AlertDialog/Text");
  check(shared.startsWith("Copied to the clipboard"), `Share app says it copied ("${shared.split("\n")[0]}")`);
  const clipboard = await tab.evaluate(() => navigator.clipboard.readText());
  check(clipboard.length > 0 && shared.endsWith(clipboard), "the clipboard holds the text the dialog shows");
  await tab.keyboard.press("Escape");
  await sleep(300);
  await clickAt(tab, await point(tab, "AppOptionImage"));
  await sleep(500);
  const opened = browser.waitForTarget((t) => t.type() === "page" && /^https?:/.test(t.url()) && !t.url().startsWith(url),
    { timeout: 5000 }).then(async (t) => { const u = t.url(); const p = await t.page(); if (p) await p.close(); return u; }, () => "");
  await clickAt(tab, await guiButton(tab, "Rank app"));
  const link = await opened;
  check(link !== "", `Rank app opens its link in a new tab (${link})`);
  await tab.bringToFront();
  await tab.keyboard.press("Escape");
  await sleep(300);
  await tab.close();

  // A browser that refuses storage: the game says it plays without saving, and plays.
  const refusing = await browser.createBrowserContext();
  const unsaved = await refusing.newPage();
  await unsaved.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", { get: () => undefined });
  });
  await openPage(unsaved);
  await waitForScene(unsaved, "HomeScene", "without storage: the page opens at");
  await sleep(500);
  const notice = await text(unsaved, "AlertDialog/Text");
  check(/cannot be saved/.test(notice), `without storage: the game says it plays without saving ("${notice.split("\n")[0]}")`);
  await shoot(unsaved, "home-without-storage");
  await refusing.close();
} catch (error) {
  check(false, `the test ran to its end (${error.stack || error})`);
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`${shots} screenshots in ${outDir}`);
process.exit(failures ? 1 : 0);
