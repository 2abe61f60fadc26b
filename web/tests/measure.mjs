// Prints the page's figures, measured in Debian's Chromium on this machine: what a first
// visit transfers (brotli where taken), navigation to the first frame (plain, on a phone's
// CPU, on a slow link, and again with the service worker), CPU of an idle page, and how long
// each scene takes to start in WebAssembly. Not a test: nothing here passes or fails.
//   node measure.mjs [--screenshots FOLDER]   (scripts/web-bench builds first)
import { readFile } from "node:fs/promises";
import { mkdirSync } from "node:fs";
import { extname, join } from "node:path";
import { gzipSync } from "node:zlib";
import { COMPRESSIBLE } from "../serve.mjs";
import { LANDSCAPE, PORTRAIT, SITE, openPage, phone, startBrowser, waitReady } from "./harness.mjs";

const LOADS = 7;
const IDLE_SECONDS = 10;
// A mid-range phone: DevTools' CPU slow-down, and a slow 4G link (150 ms, 1.6 Mbit/s).
const PHONE_CPU = 4;
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const ANY_LINK = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
// Navigation to the first frame before the page streamed and cached per build, on this
// machine (median of 7), and the goals.
const PHONE_FIGURES = [
  { name: "first visit", cpu: 1, link: ANY_LINK, before: 106, goal: null },
  { name: `first visit, ${PHONE_CPU}x CPU`, cpu: PHONE_CPU, link: ANY_LINK, before: 347, goal: 300 },
  { name: `first visit, ${PHONE_CPU}x CPU, slow 4G`, cpu: PHONE_CPU, link: SLOW_LINK, before: 1301, goal: 1000 },
  { name: `repeat visit, ${PHONE_CPU}x CPU`, cpu: PHONE_CPU, link: ANY_LINK, repeat: true, before: 291, goal: 200 },
];

// A phone as it meets the page: without the tests' watch on requests, which holds each one
// until this process has looked at it and adds that wait to every file. Nothing can leave
// the machine all the same: the browser resolves no host name (harness.mjs).
function bare(session) {
  return session.browser.newContext({
    viewport: LANDSCAPE, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;

async function fileSizes() {
  const worker = await readFile(join(SITE, "sw.js"), "utf8");
  const files = [...worker.matchAll(/"\.\/([^"]+)"/g)].map((m) => m[1]);
  const rows = [];
  for (const file of files) {
    const bytes = await readFile(join(SITE, file));
    const brotli = await readFile(join(SITE, file + ".br")).catch(() => null);
    const gzip = gzipSync(bytes, { level: 9 }).length;
    const sent = brotli !== null ? brotli.length : COMPRESSIBLE.has(extname(file)) ? gzip : bytes.length;
    rows.push({ file, raw: bytes.length, gzip, sent });
  }
  return rows;
}

async function firstVisit(session) {
  const context = await phone(session);
  const page = await openPage(context, session);
  const figures = await page.evaluate(() => {
    const navigation = performance.getEntriesByType("navigation")[0];
    const resources = performance.getEntriesByType("resource");
    const bytes = resources.reduce((sum, r) => sum + r.transferSize, navigation.transferSize);
    return { bytes, files: resources.length + 1 };
  });
  await context.close();
  return figures;
}

async function firstFrameTimes(session) {
  const times = [];
  for (let i = 0; i < LOADS; i += 1) {
    const context = await bare(session);
    const page = await openPage(context, session);
    times.push(await page.evaluate(() =>
      performance.getEntriesByName("tapgrid-first-frame")[0].startTime));
    await context.close();
  }
  return times;
}

// Loads the page under a CPU slow-down and a link, until its first frame.
async function loadAsPhone(page, client, session, cpu, link) {
  await client.send("Emulation.setCPUThrottlingRate", { rate: cpu });
  await client.send("Network.enable");
  await client.send("Network.emulateNetworkConditions", link);
  await page.goto(`${session.origin}/`);
  await waitReady(page);
  return page.evaluate(() => performance.getEntriesByName("tapgrid-first-frame")[0].startTime);
}

// A repeat visit comes after a plain one has left the service worker in charge.
async function phoneFirstFrame(session, figure) {
  const context = await bare(session);
  try {
    const page = await context.newPage();
    const client = await context.newCDPSession(page);
    if (figure.repeat) {
      await loadAsPhone(page, client, session, 1, ANY_LINK);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 10000 });
    }
    return await loadAsPhone(page, client, session, figure.cpu, figure.link);
  } finally {
    await context.close();
  }
}

async function phoneFigures(session) {
  const rows = [];
  for (const figure of PHONE_FIGURES) {
    const times = [];
    for (let i = 0; i < LOADS; i += 1) times.push(await phoneFirstFrame(session, figure));
    rows.push({ ...figure, measured: median(times) });
  }
  return rows;
}

async function idleCpu(session) {
  const context = await phone(session);
  const page = await openPage(context, session, "?scene=SudokuScene");
  await page.waitForTimeout(1000);
  const client = await context.newCDPSession(page);
  await client.send("Performance.enable");
  const busy = async () => (await client.send("Performance.getMetrics")).metrics
    .find((m) => m.name === "TaskDuration").value;
  const before = await busy();
  await page.waitForTimeout(IDLE_SECONDS * 1000);
  const after = await busy();
  await context.close();
  return { seconds: after - before };
}

// Per scene: the session made and the scene built (start), then its first frame laid out,
// resolved and painted (paint); waiting for the browser's frame is in neither.
async function sceneStarts(session, screenshots) {
  const context = await phone(session);
  const page = await openPage(context, session);
  const scenes = await page.evaluate(() => window.tapgrid.scenes());
  await context.close();
  const rows = [];
  for (const scene of scenes) {
    const starts = [];
    const frames = [];
    for (let i = 0; i < 3; i += 1) {
      const sceneContext = await phone(session);
      const scenePage = await openPage(sceneContext, session, `?seed=7&scene=${encodeURIComponent(scene)}`);
      const [build, paint] = await scenePage.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(name)[0].startTime;
        return [mark("tapgrid-started") - mark("tapgrid-start"),
                performance.getEntriesByName("tapgrid-first-paint")[0].duration];
      });
      starts.push(build);
      frames.push(paint);
      if (screenshots && i === 0) await shoot(session, scene, scenePage, screenshots);
      await sceneContext.close();
    }
    rows.push({ scene, start: median(starts), frame: median(frames) });
  }
  return rows;
}

async function shoot(session, scene, page, folder) {
  const safe = scene.replace(/[^A-Za-z0-9_-]+/g, "_").slice(0, 40);
  await page.waitForTimeout(600);
  await page.screenshot({ path: join(folder, `${safe}-landscape.png`) });
  const portrait = await phone(session, PORTRAIT);
  const tall = await openPage(portrait, session, `?seed=7&scene=${encodeURIComponent(scene)}`);
  await tall.screenshot({ path: join(folder, `${safe}-portrait.png`) });
  await portrait.close();
}

const folderFlag = process.argv.indexOf("--screenshots");
const screenshots = folderFlag > 0 ? process.argv[folderFlag + 1] : null;
if (screenshots) mkdirSync(screenshots, { recursive: true });

const session = await startBrowser();
try {
  const files = await fileSizes();
  console.log("Files a first visit fetches: raw, gzip -9, and as the server sends them to a browser that takes brotli:");
  const row = (name, raw, gzip, sent) => console.log(
    `  ${name.padEnd(36)} ${kb(raw).padStart(10)} ${kb(gzip).padStart(10)} ${kb(sent).padStart(10)}`);
  for (const file of files) row(file.file, file.raw, file.gzip, file.sent);
  const sum = (key) => files.reduce((s, r) => s + r[key], 0);
  row("total", sum("raw"), sum("gzip"), sum("sent"));
  const visit = await firstVisit(session);
  console.log(`Transferred on a first visit, headers included: ${kb(visit.bytes)} in ${visit.files} requests`);
  const times = await firstFrameTimes(session);
  console.log(`Navigation to first frame (${LOADS} cold loads, ${LANDSCAPE.width}x${LANDSCAPE.height} at scale 3): ` +
              `median ${ms(median(times))}, min ${ms(Math.min(...times))}, max ${ms(Math.max(...times))}`);
  console.log(`Navigation to first frame as a phone (median of ${LOADS}), before -> now:`);
  for (const row of await phoneFigures(session)) {
    const goal = row.goal === null ? "" : `   goal <= ${row.goal} ms, ${row.measured <= row.goal ? "ok" : "over"}`;
    console.log(`  ${row.name.padEnd(34)} ${ms(row.before).padStart(10)} -> ${ms(row.measured).padStart(10)}${goal}`);
  }
  const idle = await idleCpu(session);
  console.log(`Main-thread CPU of an idle play scene over ${IDLE_SECONDS} s: ${ms(idle.seconds * 1000)} ` +
              `(${((idle.seconds / IDLE_SECONDS) * 100).toFixed(2)} %)`);
  const starts = await sceneStarts(session, screenshots);
  console.log("Scene start in WebAssembly (median of 3): session and scene built, first frame painted:");
  for (const row of starts) console.log(`  ${row.scene.slice(0, 40).padEnd(40)} ${ms(row.start).padStart(9)} ${ms(row.frame).padStart(9)}`);
  const heaviest = starts.reduce((a, b) => (a.start + a.frame >= b.start + b.frame ? a : b));
  console.log(`Heaviest scene: ${heaviest.scene.slice(0, 40)}, ${ms(heaviest.start + heaviest.frame)} to start and paint`);
  if (screenshots) console.log(`Screenshots of every scene in ${screenshots}`);
} finally {
  await session.close();
}
