// A new build reaching a player who has the old one kept offline: the next load shows it,
// whole, and offline the last build kept opens. Served from a copy of the page that the
// tests publish a new build into.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, unlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { startServer } from "../serve.mjs";
import { SITE, openPage, phone, sceneName, startBrowser, waitFor, waitReady } from "./harness.mjs";

let base;
let folder;
let server;
let port = 0;
let session;

// Always on the same port, so the browser sees one origin come and go.
async function serve() {
  server = await startServer(folder, port);
  port = server.address().port;
  session = { browser: base.browser, origin: `http://127.0.0.1:${port}` };
}

async function stopServing() {
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
}

before(async () => {
  base = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), "tapgrid-update-"));
  cpSync(SITE, folder, { recursive: true });
  await serve();
});
after(async () => {
  if (server.listening) await stopServing();
  await base.close();
  rmSync(folder, { recursive: true, force: true });
});

const read = (file) => readFileSync(join(folder, file), "utf8");

// What a rebuild with a changed page script publishes: the script under its new name
// where names carry hashes (the old copy gone), the page naming it, and a service worker
// of a new version. The new script marks the window, so a test sees which build ran.
function publishNewBuild(mark) {
  const page = read("index.html");
  const [, oldName] = page.match(/<script src="(app[^"]*\.js)"><\/script>/);
  const script = read(oldName) + `\nwindow.tapgridTestBuild = ${JSON.stringify(mark)};\n`;
  const hash = createHash("sha256").update(script).digest("hex").slice(0, 12);
  const newName = /^app\.[0-9a-f]+\.js$/.test(oldName) ? `app.${hash}.js` : oldName;
  if (newName !== oldName) unlinkSync(join(folder, oldName));
  writeFileSync(join(folder, newName), script);
  writeFileSync(join(folder, "index.html"), page.replaceAll(oldName, newName)
    .replace(/(name="tapgrid-build" content=")[^"]*/, `$1${hash}`));
  const worker = read("sw.js").replaceAll(oldName, newName)
    .replace(/(const CACHE = "tapgrid-)[^"]*/, `$1${hash}`);
  writeFileSync(join(folder, "sw.js"), worker);
  return { script: newName, cache: `tapgrid-${hash}` };
}

// The same-origin files the page loaded, by name.
function loadedFiles(page) {
  return page.evaluate(() => performance.getEntriesByType("resource")
    .map((entry) => new URL(entry.name))
    .filter((url) => url.origin === location.origin)
    .map((url) => url.pathname.slice(1)));
}

const kept = (page) => page.evaluate(() => caches.keys());

describe("updates", { timeout: 120000 }, () => {
  test("a new build shows at the next load, never mixed with the old, and opens offline", async () => {
    const context = await phone(session);
    try {
      const page = await openPage(context, session);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 10000 });
      const first = await kept(page);
      assert.equal(first.length, 1, first);
      assert.equal(await page.evaluate(() => window.tapgridTestBuild), undefined);

      const build = publishNewBuild("B");
      await page.reload();
      await waitReady(page);
      assert.equal(await page.evaluate(() => window.tapgridTestBuild), "B");
      assert.equal(await sceneName(page), "Collection");
      // Every file this load fetched is one the new build names.
      const named = new Set(readdirSync(folder, { recursive: true }));
      for (const file of await loadedFiles(page)) assert.ok(named.has(file), `${file} is not in the new build`);
      assert.deepEqual(page.problems, []);

      // The new build replaces the old one kept offline, as a whole.
      await waitFor(page, async () => {
        const names = await kept(page);
        return names.length === 1 && names[0] === build.cache;
      }, "the new build to be kept", 10000);
      await stopServing();
      await context.setOffline(true);
      await page.reload();
      await waitReady(page);
      assert.equal(await page.evaluate(() => window.tapgridTestBuild), "B");
      assert.equal(await sceneName(page), "Collection");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      if (!server.listening) await serve();
    }
  });

  test("one reload after another across a new build always shows one whole build", async () => {
    const context = await phone(session);
    try {
      const page = await openPage(context, session);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 10000 });
      for (const mark of ["C", "D", "E"]) {
        publishNewBuild(mark);
        for (let load = 0; load < 3; load += 1) {
          await page.reload();
          await waitReady(page);
          assert.equal(await page.evaluate(() => window.tapgridTestBuild), mark, `load ${load}`);
          assert.equal(await sceneName(page), "Collection");
        }
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });
});
