// The page for a screen reader: axe finds nothing serious on any scene, Chromium's
// accessibility tree holds the labelled Sudoku board, a Sudoku level and a 4×4 N-queens are
// won through roles and keys alone with the win said once, a reader's activation is a tap,
// the two focuses are one, the elements sit where their objects are drawn (zoomed too), and
// reduced motion reaches the engine live. It also prints the mirror's cost on a 20×20 board.
import assert from "node:assert/strict";
import { gzipSync } from "node:zlib";
import { readFileSync, readdirSync } from "node:fs";
import { resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { violationsOnEveryScene } from "./axe.mjs";
import {
  SITE, object, openPage, pagePoint, phone, run, sceneName, startBrowser, waitFor, waitForScene,
} from "./harness.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

async function withPage(query, body) {
  const context = await phone(session);
  try {
    const page = await openPage(context, session, query);
    await listenToAnnouncements(page);
    await body(page, context);
    assert.deepEqual(page.problems, []);
    assert.deepEqual(context.refused, []);
  } finally {
    await context.close();
  }
}

// Everything the live region says, as it says it.
async function listenToAnnouncements(page) {
  await page.evaluate(() => {
    const region = document.getElementById("announcer");
    window.said = [...region.children].map((line) => line.textContent);
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const added of change.addedNodes) window.said.push(added.textContent);
      }
    }).observe(region, { childList: true, subtree: true });
  });
}

const said = (page) => page.evaluate(() => window.said);

async function waitToSay(page, pattern) {
  await waitFor(page, async () => (await said(page)).some((text) => pattern.test(text)),
                `the live region to say ${pattern}`);
}

function cell(page, row, column) {
  return page.getByRole("gridcell", { name: new RegExp(`^Row ${row}, column ${column}: `) });
}

// The digits of the board as its cells say them, 0 for empty.
async function boardFromLabels(page) {
  const labels = await page.getByRole("gridcell").evaluateAll(
    (cells) => cells.map((c) => c.getAttribute("aria-label")));
  assert.equal(labels.length, 81);
  return labels.map((label) => {
    const match = /: (\d)/.exec(label);
    return match ? Number(match[1]) : 0;
  });
}

function solve(grid) {
  const at = grid.indexOf(0);
  if (at < 0) return true;
  const row = Math.floor(at / 9);
  const column = at % 9;
  for (let digit = 1; digit <= 9; ++digit) {
    let free = true;
    for (let i = 0; i < 9 && free; ++i) {
      const boxCell = (Math.floor(row / 3) * 3 + Math.floor(i / 3)) * 9 + Math.floor(column / 3) * 3 + (i % 3);
      free = grid[row * 9 + i] !== digit && grid[i * 9 + column] !== digit && grid[boxCell] !== digit;
    }
    if (!free) continue;
    grid[at] = digit;
    if (solve(grid)) return true;
  }
  grid[at] = 0;
  return false;
}

async function press(locator, key) {
  await locator.focus();
  await locator.page().keyboard.press(key);
}

describe("the page for a screen reader", { timeout: 240000 }, () => {
  test("axe finds no serious or critical violation on any scene", async () => {
    assert.deepEqual(await violationsOnEveryScene(session, "light"), {});
  });

  test("Chromium's accessibility tree holds the Sudoku board's 81 labelled cells", () =>
    withPage("?scene=SudokuScene", async (page, context) => {
      await page.evaluate(() => window.tapgrid.mirror.sync());
      const cdp = await context.newCDPSession(page);
      const { nodes } = await cdp.send("Accessibility.getFullAXTree");
      const cells = nodes.filter((node) => node.role && node.role.value === "gridcell");
      assert.equal(cells.length, 81);
      const names = cells.map((node) => node.name.value);
      for (let i = 0; i < 81; ++i) {
        assert.match(names[i], new RegExp(`^Row ${Math.floor(i / 9) + 1}, column ${(i % 9) + 1}: (empty|\\d, given)$`));
      }
      const grids = nodes.filter((node) => node.role && node.role.value === "grid");
      assert.equal(grids.length, 1);
      assert.equal(grids[0].name.value, "Sudoku board");
    }));

  test("a Sudoku level is won with roles and keys alone, and the win is said once", () =>
    withPage("?scene=SudokuScene", async (page) => {
      // A scene's title takes the focus.
      await waitFor(page, () => page.evaluate(() => document.activeElement.tagName === "H1"), "the title's focus");
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Sudoku");
      await waitToSay(page, /^Level 1$/);
      const grid = await boardFromLabels(page);
      const start = grid.slice();
      assert.ok(solve(grid));
      let first = true;
      for (let i = 0; i < 81; ++i) {
        if (start[i] !== 0) continue;
        await press(cell(page, Math.floor(i / 9) + 1, (i % 9) + 1), String(grid[i]));
        if (first) {
          await waitToSay(page, new RegExp(`^${grid[i]} entered$`));
          first = false;
        }
      }
      await waitFor(page, async () => !(await boardFromLabels(page)).includes(0), "a full board");
      await press(page.getByRole("button", { name: "Verify" }), "Enter");
      await waitToSay(page, /Solved/);
      await page.waitForTimeout(1500);
      assert.equal((await said(page)).filter((text) => /Solved/.test(text)).length, 1);
    }));

  test("a 4×4 N-queens is won with roles and keys alone, and the win is said once", () =>
    withPage("?scene=N_Queen", async (page) => {
      for (const [row, column] of [[2, 1], [4, 2], [1, 3], [3, 4]]) {
        await press(cell(page, row, column), "Enter");
        await waitFor(page, async () => (await cell(page, row, column).getAttribute("aria-label")).endsWith(": queen"),
                      `a queen at row ${row}, column ${column}`);
      }
      assert.equal(await cell(page, 2, 2).getAttribute("aria-label"), "Row 2, column 2: attacked");
      await waitToSay(page, /Solved/);
      await page.waitForTimeout(1500);
      const all = await said(page);
      assert.equal(all.filter((text) => /Solved/.test(text)).length, 1, all.join(" | "));
      assert.equal(all.filter((text) => text === "Queen placed").length, 4, all.join(" | "));
    }));

  test("a reader's activation taps with the press, and the next scene's title takes the focus", () =>
    withPage("?scene=SudokuLanding", async (page) => {
      await page.getByRole("button", { name: "How to play" }).dispatchEvent("click");
      await waitFor(page, async () => (await object(page, "Button_HowToPlay")).pressed, "the press");
      await waitForScene(page, "Sudoku_HowToPlay");
      await waitFor(page, () => page.evaluate(() => document.activeElement.textContent === "How to play"),
                    "the title's focus");
      assert.ok(await page.getByText("Shaded cells are given and cannot be changed.").count());
      // A picker a cell opens takes the focus, and gives it back to the cell when it closes.
      await press(page.getByRole("button", { name: "Back" }), "Enter");
      await waitForScene(page, "SudokuLanding");
      // Space on a button is one tap, not the browser's click as well.
      const taps = await page.evaluate(() => window.tapgrid.taps);
      await press(page.getByRole("button", { name: "Play", exact: true }), " ");
      await waitForScene(page, "SudokuScene");
      assert.equal(await page.evaluate(() => window.tapgrid.taps), taps + 1);
      const empty = page.getByRole("gridcell", { name: /: empty$/ }).first();
      const label = await empty.getAttribute("aria-label");
      await empty.dispatchEvent("click");
      const picker = page.getByRole("group", { name: "Choose a digit" });
      await waitFor(page, () => picker.evaluate((element) => element.contains(document.activeElement)),
                    "the picker's focus");
      await press(page.getByRole("button", { name: "Close" }), "Enter");
      await waitFor(page, () => page.evaluate((name) => document.activeElement.getAttribute("aria-label") === name, label),
                    "the cell's focus again");
    }));

  test("the engine's focus and the page's are one", () =>
    withPage("", async (page) => {
      await page.keyboard.press("ArrowDown");
      await waitFor(page, () => page.evaluate(() => document.activeElement.textContent === "Sudoku"), "DOM focus");
      await page.getByRole("button", { name: "N-Queens" }).focus();
      await waitFor(page, async () => (await object(page, "Button_NQueens")).focus, "the engine's focus");
      await page.keyboard.press("ArrowDown");
      await waitFor(page, async () => (await object(page, "Button_TicTacToe")).focus, "the next button");
      await waitFor(page, () => page.evaluate(() => document.activeElement.textContent === "Tic-Tac-Toe"), "DOM focus");
      await page.keyboard.press("Enter");
      await waitForScene(page, "TicTacToe_Level");
    }));

  test("each element sits over its object, zoomed in too, and a touch there taps it", () =>
    withPage("", async (page, context) => {
      const cdp = await context.newCDPSession(page);
      for (const zoom of [1, 2]) {
        // The browser's zoom: fewer CSS pixels, each of more device pixels.
        await cdp.send("Emulation.setDeviceMetricsOverride",
                       { width: 844 / zoom, height: 390 / zoom, deviceScaleFactor: 3 * zoom, mobile: true });
        const drawn = await object(page, "Button_MagicSquare");
        const centre = await pagePoint(page, drawn.pos[0], drawn.pos[1]);
        await waitFor(page, async () => {
          await page.evaluate(() => window.tapgrid.mirror.sync());
          const box = await page.getByRole("button", { name: "Magic Square" }).boundingBox();
          return box && Math.abs(box.x + box.width / 2 - centre.x) < 2 &&
            Math.abs(box.y + box.height / 2 - centre.y) < 2;
        }, `the mirror over its object at zoom ${zoom}`);
        const box = await page.getByRole("button", { name: "Magic Square" }).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await waitForScene(page, "MS_Landing");
        await page.keyboard.press("Escape");
        await waitForScene(page, "Collection");
      }
    }));

  test("reduced motion reaches the engine while the page runs", () =>
    withPage("?scene=NumPuz&seed=3", async (page) => {
      // A tile beside the gap, the gap, and where the tile's number is 0.2 s after a tap:
      // halfway on its 0.1 s glide into the gap after the press, or there at once.
      const numberAfterTap = async () => {
        const cells = (await run(page, "dump")).filter((o) => /^Cell_\d+_\d+$/.test(o.name));
        const numbers = new Map((await run(page, "dump")).filter((o) => /_Number$/.test(o.name))
          .map((o) => [o.name.replace(/_Number$/, ""), o]));
        const gap = cells.find((c) => numbers.get(c.name).text === "");
        const [, row, column] = /_(\d+)_(\d+)$/.exec(gap.name).map(Number);
        const beside = cells.find((c) => c.name === `Cell_${row}_${column + 1}` || c.name === `Cell_${row}_${column - 1}`);
        const [moved] = await run(page, `tap ${beside.name}\nwait 0.2\ndump ${gap.name}_Number`);
        return { moved, gap };
      };
      await page.emulateMedia({ reducedMotion: "reduce" });
      const still = await numberAfterTap();
      assert.equal(still.moved.pos[0], still.gap.pos[0], "jumps under reduced motion");
      await page.emulateMedia({ reducedMotion: "no-preference" });
      const glide = await numberAfterTap();
      assert.notEqual(glide.moved.pos[0], glide.gap.pos[0], "glides otherwise");
    }));

  test("figures: the mirror after a move on a 20×20 N-queens board, and its transfer", () =>
    withPage("", async (page) => {
      await run(page, "set N_Queen_Level 16");
      await page.goto(`${session.origin}/?scene=N_Queen`);
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      assert.equal(await sceneName(page), "N_Queen");
      await page.evaluate(() => window.tapgrid.mirror.sync());
      assert.equal(await page.getByRole("gridcell").count(), 400);
      // The first moves run while the browser still compiles the hot code; then 40 measured.
      const times = [];
      for (let i = 0; i < 60; ++i) {
        // A queen placed in the middle and taken back, each move read in the same task, so
        // no frame reads the mirror in between.
        times.push(await page.evaluate((move) => {
          const mirror = window.tapgrid.mirror;
          mirror.sync();
          window.tapgrid.run(`${move}\nwait 0.6`);
          if (!mirror.sync()) throw new Error("the move changed nothing");
          return { all: mirror.cost.engine + mirror.cost.page, ...mirror.cost };
        }, i % 2 === 0 ? "tap Cell_10_10" : "key u"));
      }
      times.splice(0, 20);
      times.sort((a, b) => a.all - b.all);
      const median = times[20];
      const script = readdirSync(resolve(SITE)).find((name) => /^mirror\.[0-9a-f]+\.js$/.test(name));
      const gzipped = gzipSync(readFileSync(resolve(SITE, script)), { level: 9 }).length;
      console.log(`mirror update after a move, 20×20 N-queens: median ${median.all.toFixed(3)} ms ` +
                  `(engine ${median.engine.toFixed(3)}, page ${median.page.toFixed(3)}), slowest ` +
                  `${times[39].all.toFixed(3)} ms; mirror.js ${gzipped} bytes gzipped`);
    }));
});
