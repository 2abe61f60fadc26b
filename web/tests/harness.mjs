// What the browser tests share: the built page served on a free loopback port, Debian's
// Chromium driven by playwright-core, phone contexts, and helpers that speak the script
// language through window.tapgrid.run.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { startServer } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.TAPGRID_WEB_SITE || resolve(here, "../../build/web"));

export const LANDSCAPE = { width: 844, height: 390 };
export const PORTRAIT = { width: 390, height: 844 };
const SCENE_HEIGHT = 10;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("chromium is not on PATH: scripts/test installs Debian's package");
  }
}

// One server and one browser for a test file; each test takes fresh contexts.
export async function startBrowser() {
  if (!existsSync(resolve(SITE, "index.html"))) {
    throw new Error(`no page in ${SITE}: build it with scripts/web --build-only`);
  }
  const server = await startServer(SITE, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--disable-domain-reliability", "--no-pings", "--safebrowsing-disable-auto-update",
           // Chromium looks up no host name at all (its services, the page's links): the
           // page is served from an address.
           "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"],
  });
  return {
    origin,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A phone: device scale 3, touch; `options` adds to the context's (a colour scheme).
// Nothing leaves the machine: requests to other hosts are refused, and kept in
// `context.refused`.
export async function phone(session, viewport = LANDSCAPE, options = {}) {
  const context = await session.browser.newContext({
    viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true, ...options,
  });
  context.refused = [];
  await context.route((url) => !url.href.startsWith(session.origin + "/"), (route) => {
    context.refused.push(route.request().url());
    return route.abort();
  });
  return context;
}

// Opens the page and waits for its first frame; `problems` collects console errors and
// uncaught exceptions.
export async function openPage(context, session, query = "") {
  const page = await context.newPage();
  page.problems = [];
  page.warnings = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
    if (message.type() === "warning") page.warnings.push(message.text());
  });
  page.on("pageerror", (error) => page.problems.push(error.message));
  await page.goto(`${session.origin}/${query}`);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.body.dataset.ready === "true", null, { timeout: 10000 });
}

// The JSON lines a script line answers, parsed.
export async function run(page, line) {
  const answer = await page.evaluate((text) => window.tapgrid.run(text), line);
  return answer.split("\n").filter((l) => l.startsWith("{")).map((l) => JSON.parse(l));
}

export async function sceneName(page) {
  return (await run(page, "scene"))[0].scene;
}

export async function object(page, name) {
  const [found] = await run(page, `dump ${name}`);
  return found;
}

// Waits, in real time, until the scene is the one named (taps run a short press first).
export async function waitForScene(page, name, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const current = await sceneName(page);
    if (current === name) return;
    if (Date.now() > end) throw new Error(`scene is ${current}, not ${name}`);
    await page.waitForTimeout(50);
  }
}

export async function waitForSceneChange(page, from, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const current = await sceneName(page);
    if (current !== from) return current;
    if (Date.now() > end) throw new Error(`scene stayed ${from}`);
    await page.waitForTimeout(50);
  }
}

export async function waitFor(page, check, what, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

// Where a scene point is on the page, in CSS pixels: the output's shorter side is 10 units.
export async function pagePoint(page, x, y) {
  const box = await page.locator("#game").boundingBox();
  const unit = Math.min(box.width, box.height) / SCENE_HEIGHT;
  return { x: box.x + box.width / 2 + x * unit, y: box.y + box.height / 2 - y * unit };
}

// A real touch on the named object's centre, through the browser's touch input.
export async function touch(page, name) {
  const found = await object(page, name);
  if (!found || found.missing || !found.active) throw new Error(`no active object ${name}`);
  // The dump's on-screen rectangle, in the canvas's CSS pixels.
  const box = await page.locator("#game").boundingBox();
  const [left, top, width, height] = found.screen;
  await page.touchscreen.tap(box.x + left + width / 2, box.y + top + height / 2);
}
