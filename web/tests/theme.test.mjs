// The page's themes: the system's colour scheme from the first frame on, followed live, and
// the collection's theme button over it, kept in the stored settings.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { violationsOnEveryScene } from "./axe.mjs";
import { openPage, phone, run, startBrowser, touch, waitFor } from "./harness.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

// The canvas pixel at a scene point, as [r, g, b].
function canvasPixel([x, y]) {
  const canvas = document.getElementById("game");
  const unit = Math.min(canvas.width / (160 / 9), canvas.height / 10);
  const copy = document.createElement("canvas");
  copy.width = 1;
  copy.height = 1;
  const context = copy.getContext("2d");
  context.drawImage(canvas, Math.round(canvas.width / 2 + x * unit),
                    Math.round(canvas.height / 2 - y * unit), 1, 1, 0, 0, 1, 1);
  return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
}

function luminance([r, g, b]) {
  const linear = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The backdrop just inside the scene's top left corner.
const BACKDROP = [-8.7, 4.8];

async function backdrop(page) {
  return luminance(await page.evaluate(canvasPixel, BACKDROP));
}

// Keeps the backdrop of the very first frame: read when the page says it is ready, before
// any later frame could paint over it.
async function watchFirstFrame(context) {
  await context.addInitScript(`(() => {
    const sample = ${canvasPixel.toString()};
    new MutationObserver((changes, observer) => {
      if (document.body && document.body.dataset.ready === "true") {
        window.tapgridFirstFrame = sample([${BACKDROP[0]}, ${BACKDROP[1]}]);
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributeFilter: ["data-ready"] });
  })()`);
}

async function storedTheme(page) {
  return page.evaluate(() => {
    const match = /^tapgrid\.theme = "(\w+)"$/m.exec(localStorage.getItem("tapgrid.settings") || "");
    return match && match[1];
  });
}

describe("themes", { timeout: 240000 }, () => {
  test("a dark system gets a dark first frame and a dark page, and a change shows at once", async () => {
    const context = await phone(session, undefined, { colorScheme: "dark" });
    try {
      await watchFirstFrame(context);
      const page = await openPage(context, session);
      const first = await page.evaluate(() => window.tapgridFirstFrame);
      assert.ok(first && luminance(first) < 0.05, `first frame's backdrop ${first}`);
      const pageBackground = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      const [r, g, b] = pageBackground.match(/\d+/g).map(Number);
      assert.ok(luminance([r, g, b]) < 0.05, pageBackground);
      await page.emulateMedia({ colorScheme: "light" });
      await waitFor(page, async () => (await backdrop(page)) > 0.7, "the light theme");
      await page.emulateMedia({ colorScheme: "dark" });
      await waitFor(page, async () => (await backdrop(page)) < 0.05, "the dark theme again");
      const caption = await run(page, "dump Button_Theme");
      assert.equal(caption[0].text, "Use light theme");
      assert.equal(await storedTheme(page), null, "following the system stores nothing");
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("the theme button wins over the system, is stored, and holds at the next visit", async () => {
    const context = await phone(session, undefined, { colorScheme: "light" });
    try {
      await watchFirstFrame(context);
      const page = await openPage(context, session);
      assert.ok(luminance(await page.evaluate(() => window.tapgridFirstFrame)) > 0.7);
      await touch(page, "Button_Theme");
      await waitFor(page, async () => (await backdrop(page)) < 0.05, "the chosen dark theme");
      assert.equal(await storedTheme(page), "dark");
      await page.emulateMedia({ colorScheme: "dark" });
      await page.emulateMedia({ colorScheme: "light" });
      await page.waitForTimeout(100);
      assert.ok((await backdrop(page)) < 0.05, "the system's change passes the choice by");
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      const first = await page.evaluate(() => window.tapgridFirstFrame);
      assert.ok(first && luminance(first) < 0.05, `first frame after the reload ${first}`);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("a choice made in one tab shows in the other, caption and all", async () => {
    const context = await phone(session, undefined, { colorScheme: "light" });
    try {
      const first = await openPage(context, session);
      const second = await openPage(context, session);
      await touch(first, "Button_Theme");
      await waitFor(first, async () => (await backdrop(first)) < 0.05, "the first tab's choice");
      await waitFor(second, async () => (await backdrop(second)) < 0.05, "the other tab to hear");
      assert.equal((await run(second, "dump Button_Theme"))[0].text, "Use light theme");
      for (const page of [first, second]) assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("axe finds no serious or critical violation on any scene in the dark theme", async () => {
    assert.deepEqual(await violationsOnEveryScene(session, "dark"), {});
  });

  // The canvas paints the patterns the desktop paints: an attacked cell is striped.
  test("an attacked cell is hatched on the canvas", async () => {
    const context = await phone(session, undefined, { colorScheme: "dark" });
    try {
      const page = await openPage(context, session, "?game=n-queens");
      await run(page, "tap Button_Play\nwait 1\ntap Cell_0_1\nwait 1");
      const [cell] = await run(page, "dump Cell_0_0");
      // Two frames, so the canvas shows the arranged scene the dump describes.
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      // A line across the middle of the cell, from where the dump says it is drawn (CSS px
      // from the canvas's corner) to the canvas's own pixels.
      const row = await page.evaluate(([x, y, width, height]) => {
        const canvas = document.getElementById("game");
        const scale = canvas.width / canvas.getBoundingClientRect().width;
        const left = Math.round((x + width * 0.1) * scale);
        const top = Math.round((y + height / 2) * scale);
        const length = Math.round(width * 0.8 * scale);
        const copy = document.createElement("canvas");
        copy.width = length;
        copy.height = 1;
        copy.getContext("2d").drawImage(canvas, left, top, length, 1, 0, 0, length, 1);
        return Array.from(copy.getContext("2d").getImageData(0, 0, length, 1).data);
      }, cell.screen);
      let changes = 0;
      let dark = null;
      for (let i = 0; i < row.length; i += 4) {
        const now = luminance([row[i], row[i + 1], row[i + 2]]) < 0.1;
        if (dark !== null && now !== dark) changes += 1;
        dark = now;
      }
      assert.ok(changes >= 6, `stripes met across the cell: ${changes / 2}`);
    } finally {
      await context.close();
    }
  });
});
