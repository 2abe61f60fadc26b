// The page by keyboard alone, and the browser's back button: a game chosen and won with
// keys only, back from a play scene to its landing and the collection without leaving the
// page, and a reload of a play scene opening its landing.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { object, openPage, phone, sceneName, startBrowser, waitFor, waitForScene } from "./harness.mjs";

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
    await body(page);
    assert.deepEqual(page.problems, []);
    assert.deepEqual(context.refused, []);
  } finally {
    await context.close();
  }
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

// From wherever the cursor is to a cell of a board `size` high: up, to the row's start,
// then down and right.
// A reload opens what the address names, so it waits for the address to follow the scene.
async function reloadOn(page, scene) {
  await waitFor(page, () => page.url().includes(`scene=${scene}`), `the address of ${scene}`);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === "true");
}

async function cursorTo(page, size, row, column) {
  for (let i = 0; i <= size; ++i) await press(page, "ArrowUp");
  await press(page, "Home");
  for (let i = 0; i < row; ++i) await press(page, "ArrowDown");
  for (let i = 0; i < column; ++i) await press(page, "ArrowRight");
}

describe("keyboard and back button", { timeout: 90000 }, () => {
  test("N-queens is chosen, started and won with keys only", () =>
    withPage("", async (page) => {
      // The collection's corner holds the theme button, then it lists Sudoku, Magic Square,
      // Number Puzzle, N-Queens, Tic-Tac-Toe.
      await press(page, "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown");
      assert.equal((await object(page, "Button_NQueens")).focus, true);
      await press(page, "Enter");
      await waitForScene(page, "Scene1");
      // The corner's way back to the collection, then Play.
      await press(page, "Tab", "Tab");
      assert.equal((await object(page, "Button_Play")).focus, true);
      await press(page, "Space");
      await waitForScene(page, "N_Queen");
      for (const [row, column] of [[1, 0], [3, 1], [0, 2], [2, 3]]) {
        await cursorTo(page, 4, row, column);
        await press(page, "Enter");
        const queen = `Cell_${row}_${column}_Queen`;
        await waitFor(page, async () => (await object(page, queen)).active, queen);
      }
      await waitFor(page, async () => (await object(page, "SuccessImage")).active, "the win");
    }));

  test("back goes from a play scene to its landing, then to the collection, on the page", () =>
    withPage("", async (page) => {
      const origin = new URL(page.url()).origin;
      await press(page, "ArrowDown", "ArrowDown", "Enter");
      await waitForScene(page, "SudokuLanding");
      await press(page, "Tab", "Tab", "Enter");
      await waitForScene(page, "SudokuScene");
      await page.goBack();
      await waitForScene(page, "SudokuLanding");
      await page.goBack();
      await waitForScene(page, "Collection");
      assert.equal(new URL(page.url()).origin, origin);
      assert.equal(await sceneName(page), "Collection");
    }));

  test("back on a game opened by its address still reaches the collection first", () =>
    withPage("?game=tic-tac-toe", async (page) => {
      assert.equal(await sceneName(page), "TicTacToe_Level");
      await page.goBack();
      await waitForScene(page, "Collection");
      assert.ok(page.url().includes("scene=Collection"), page.url());
    }));

  test("back with the picker open closes the picker and keeps the scene and its entry", () =>
    withPage("?scene=SudokuScene", async (page) => {
      await press(page, "ArrowRight", "Enter");
      await waitFor(page, async () => (await object(page, "NumberPicker")).active, "the picker");
      await page.goBack();
      await waitFor(page, async () => !(await object(page, "NumberPicker")).active, "closed");
      assert.equal(await sceneName(page), "SudokuScene");
      // The entry came back, so the next back still lands on the landing.
      await page.waitForTimeout(1200);
      await page.goBack();
      await waitForScene(page, "SudokuLanding");
    }));

  test("a reload keeps a landing and takes a play scene to its landing", () =>
    withPage("", async (page) => {
      await press(page, "ArrowDown", "ArrowDown", "ArrowDown", "Enter");
      await waitForScene(page, "MS_Landing");
      await reloadOn(page, "MS_Landing");
      assert.equal(await sceneName(page), "MS_Landing");
      await press(page, "Tab", "Tab", "Enter");
      await waitForScene(page, "MS_GamePlay");
      // Its entry is on top of the landing's (the collection, the landing, the play scene);
      // the address of a play scene names its landing.
      await waitFor(page, () => page.evaluate(() => history.state.tapgrid === 2), "its entry");
      await reloadOn(page, "MS_Landing");
      assert.equal(await sceneName(page), "MS_Landing");
    }));
});
