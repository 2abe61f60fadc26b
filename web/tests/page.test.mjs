// The page in a phone's browser: loading, touch, keys, saved progress, upright phones,
// idling and offline. Debian's Chromium, driven by playwright-core.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  PORTRAIT, object, openPage, pagePoint, phone, run, sceneName, startBrowser, touch, waitFor,
  waitForScene, waitForSceneChange, waitReady,
} from "./harness.mjs";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

async function withPhone(viewport, body) {
  const context = await phone(session, viewport);
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

const landscape = (body) => withPhone(undefined, body);

describe("loading", { timeout: 60000 }, () => {
  test("the first frame shows with no console error, crisp at the device pixel ratio", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      assert.equal(await sceneName(page), "Collection");
      const size = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        return [canvas.width, canvas.height, document.fonts.check("bold 20px TapgridSans")];
      });
      assert.deepEqual(size, [844 * 3, 390 * 3, true]);
      assert.deepEqual(page.problems, []);
    }));

  test("scripts answer as on the desktop, long or wrong ones included", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      assert.deepEqual(await run(page, "scene\nset Probe 7\nsettings"),
                       [{ scene: "Collection" }, { Probe: 7 }]);
      assert.deepEqual(await run(page, "jump\nscene"), [{ error: "unknown command \"jump\"" }]);
      const long = await run(page, "# " + "x".repeat(1 << 19) + "\nscene");
      assert.deepEqual(long, [{ scene: "Collection" }]);
      assert.deepEqual(await run(page, "# " + "x".repeat(8 << 20) + "\nscene"),
                       [{ error: "the line is longer than 1048576 bytes" }]);
      assert.deepEqual(page.problems, []);
    }));

  test("an unknown opening, however long, opens the collection with a warning", () =>
    landscape(async (context) => {
      for (const query of ["?scene=Nowhere", "?game=chess", `?scene=${"S".repeat(1500000)}`]) {
        const page = await openPage(context, session, query);
        assert.equal(await sceneName(page), "Collection", query.slice(0, 20));
        assert.ok(page.warnings.some((w) => /opening the collection/.test(w)), page.warnings);
        assert.deepEqual(page.problems, []);
        await page.close();
      }
    }));

  test("the canvas follows the window's size", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      await page.setViewportSize({ width: 700, height: 350 });
      await waitFor(page, () => page.evaluate(() => document.getElementById("game").width === 2100),
                    "the canvas to resize");
      assert.deepEqual(page.problems, []);
    }));

  test("portrait arranges the scene upright: no turn screen, the canvas fills the page", () =>
    withPhone(PORTRAIT, async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      assert.equal(await page.locator("#turn").count(), 0);
      const size = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        return [canvas.width, canvas.height];
      });
      assert.deepEqual(size, [390 * 3, 844 * 3]);
      // The board across the width, the buttons below it.
      const board = await object(page, "Cell_8_8");
      const verify = await object(page, "Button_Verify");
      assert.ok(board.screen[2] >= 39, `cells ${board.screen[2]} px`);
      assert.ok(verify.screen[1] > board.screen[1] + board.screen[3]);
      assert.ok(verify.screen[3] >= 48, `buttons ${verify.screen[3]} px tall`);
      assert.deepEqual(page.problems, []);
    }));

  test("a rotation mid-game keeps the board and resizes the canvas once", () =>
    withPhone(PORTRAIT, async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      const empty = (await run(page, "dump")).find((o) => /^Cell_\d_\d_Digit$/.test(o.name) &&
                                                    o.picture === null);
      await touch(page, empty.name.replace(/_Digit$/, ""));
      await waitFor(page, async () => (await object(page, "Option_5")).active, "the picker");
      await touch(page, "Option_5");
      await waitFor(page, async () => (await object(page, empty.name)).picture !== null, "the digit");
      const state = async () => (await run(page, "dump")).map((o) =>
        [o.name, o.active, o.text, o.picture, o.material]);
      const before = await state();
      for (const [viewport, resizes] of [[{ width: 844, height: 390 }, 1],
                                         [{ width: 390, height: 844 }, 2]]) {
        const start = await page.evaluate(() => window.tapgrid.canvasResizes);
        await page.setViewportSize(viewport);
        await waitFor(page, () => page.evaluate(
          (w) => document.getElementById("game").width === w * 3, viewport.width), "the canvas");
        await page.waitForTimeout(200);
        assert.equal(await page.evaluate(() => window.tapgrid.canvasResizes) - start, 1,
                     `${viewport.width}x${viewport.height}: one canvas resize (${resizes})`);
        assert.deepEqual(await state(), before);
      }
      assert.equal((await object(page, "Label_Moves")).text, "Moves : 1");
      assert.deepEqual(page.problems, []);
    }));

  test("the script's resize gives the page's stage that size", () =>
    // A page larger than the stage, so every part of the stage can be touched.
    withPhone({ width: 900, height: 900 }, async (context) => {
      const page = await openPage(context, session, "?scene=Scene1");
      await run(page, "resize 390x844");
      const play = await object(page, "Button_Play");
      assert.ok(play.screen[0] >= 0 && play.screen[0] + play.screen[2] <= 390, play.screen);
      assert.ok(play.screen[3] >= 48, `Play is ${play.screen[3]} px tall`);
      await touch(page, "Button_Play");
      await waitForSceneChange(page, "Scene1");
      assert.deepEqual(page.problems, []);
    }));
});

describe("phone sizes", { timeout: 120000 }, () => {
  // Controls and cells as the page shows them, in CSS pixels; the headless tests cover every
  // scene and size, these a few as Chromium lays the page out.
  const controls = (objects) => objects.filter((o) => o.active &&
    /^(Button|Option|Key|Cell)_/.test(o.name) && !/_(KeyHint|Caption|Digit|Queen|Symbol|Number|Progress)$/.test(o.name));

  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    test(`at ${viewport.width}x${viewport.height} every control is on the page and large enough`, () =>
      withPhone(viewport, async (context) => {
        for (const scene of ["Collection", "SudokuLanding", "SudokuScene", "MS_GamePlay", "TicTacToe"]) {
          const page = await openPage(context, session, `?scene=${scene}`);
          for (const o of controls(await run(page, "dump"))) {
            const [left, top, width, height] = o.screen;
            const what = `${scene} ${o.name} at ${o.screen.map(Math.round)}`;
            assert.ok(left >= -0.5 && top >= -0.5 && left + width <= viewport.width + 0.5 &&
                      top + height <= viewport.height + 0.5, what);
            // A 9 x 9 board across 390 px: 40; the others have larger cells.
            const least = o.name.startsWith("Cell_") ? 40 : 48;
            assert.ok(Math.min(width, height) >= least - 0.5, what);
          }
          assert.deepEqual(page.problems, []);
          await page.close();
        }
      }));
  }

  test("a 20 x 20 N-queens board zooms at the first touch and places at the second", () =>
    withPhone(PORTRAIT, async (context) => {
      const first = await openPage(context, session, "?scene=N_Queen");
      await run(first, "set N_Queen_Level 16");
      await first.close();
      const page = await openPage(context, session, "?scene=N_Queen");
      assert.ok((await object(page, "Cell_12_7")).screen[2] < 40);
      await touch(page, "Cell_12_7");
      await waitFor(page, async () => (await object(page, "Button_ZoomOut")).active, "the zoom");
      assert.equal((await object(page, "Label_Placed")).text, "Total Placed : 0");
      assert.ok((await object(page, "Cell_12_7")).screen[2] >= 44);
      await touch(page, "Cell_12_7");
      await waitFor(page, async () => (await object(page, "Cell_12_7_Queen")).active, "a queen");
      await touch(page, "Button_ZoomOut");
      await waitFor(page, async () => !(await object(page, "Button_ZoomOut")).active, "zoomed out");
      assert.deepEqual(page.problems, []);
    }));
});

describe("touch", { timeout: 60000 }, () => {
  // Tic-tac-toe chooses the opponent and the board size on its menu before the match.
  const wayToPlay = { Button_TicTacToe: ["Button_Play", "Button_Friend", "Button_Size_3"] };

  test("each game's collection button opens its landing screen, and Play its play scene", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      // Every game's entry: the theme button in the corner opens no scene.
      const buttons = (await run(page, "dump"))
        .filter((o) => /^Button_/.test(o.name) && o.active && o.name !== "Button_Theme");
      assert.ok(buttons.length >= 5, "the collection lists the games");
      let opened = 0;
      for (const button of buttons) {
        await page.goto(`${session.origin}/`);
        await waitReady(page);
        await touch(page, button.name);
        const landing = await waitForSceneChange(page, "Collection", 1500);
        for (const step of wayToPlay[button.name] || ["Button_Play"]) {
          await waitFor(page, async () => (await object(page, step)).active, step);
          await touch(page, step);
        }
        const play = await waitForSceneChange(page, landing);
        assert.notEqual(play, "Collection", `${button.name}: Play opens the play scene`);
        opened += 1;
      }
      assert.ok(opened >= 1);
      assert.deepEqual(page.problems, []);
    }));

  test("one Sudoku entry by touch counts one move, not two", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      const cells = (await run(page, "dump")).filter((o) => /^Cell_\d_\d_Digit$/.test(o.name));
      const empty = cells.find((cell) => cell.picture === null);
      await touch(page, empty.name.replace(/_Digit$/, ""));
      await waitFor(page, async () => (await object(page, "Option_5")).active, "the picker");
      await touch(page, "Option_5");
      await waitFor(page, async () => (await object(page, empty.name)).picture !== null,
                    "the digit in the cell");
      // Late compatibility mouse events would tap again once the press has ended.
      await page.waitForTimeout(400);
      assert.equal((await object(page, "Label_Moves")).text, "Moves : 1");
      assert.equal(await page.evaluate(() => window.tapgrid.taps), 2);
      assert.deepEqual(page.problems, []);
    }));

  test("a mouse click is one tap too", async () => {
    const context = await session.browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      const page = await openPage(context, session, "?game=sudoku");
      const play = await object(page, "Button_Play");
      const point = await pagePoint(page, play.pos[0], play.pos[1]);
      await page.mouse.click(point.x, point.y, { button: "right" });
      await page.mouse.click(point.x, point.y);
      await waitForScene(page, "SudokuScene");
      assert.equal(await page.evaluate(() => window.tapgrid.taps), 1);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
    }
  });

  test("a digit key fills the chosen cell, as on the desktop", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      const cells = (await run(page, "dump")).filter((o) => /^Cell_\d_\d_Digit$/.test(o.name));
      const empty = cells.find((cell) => cell.picture === null);
      await touch(page, empty.name.replace(/_Digit$/, ""));
      await waitFor(page, async () => (await object(page, "Option_7")).active, "the picker");
      await page.keyboard.press("7");
      await waitFor(page, async () => (await object(page, empty.name)).picture !== null,
                    "the digit in the cell");
      assert.equal((await object(page, "Label_Moves")).text, "Moves : 1");
    }));

  test("Ctrl+Z undoes and Ctrl+Y redoes a queen, and the game waits in its own storage key", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=N_Queen");
      await touch(page, "Cell_0_1");
      await waitFor(page, async () => (await object(page, "Cell_0_1_Queen")).active, "the queen");
      await page.keyboard.press("Control+z");
      await waitFor(page, async () => !(await object(page, "Cell_0_1_Queen")).active, "undone");
      await page.keyboard.press("Control+y");
      await waitFor(page, async () => (await object(page, "Cell_0_1_Queen")).active, "redone");
      assert.equal((await object(page, "Label_Moves")).text, "Moves : 3");
      const stored = await page.evaluate(() => localStorage.getItem("tapgrid.games-in-progress"));
      assert.match(stored, /n-queens/);
      assert.deepEqual(page.problems, []);
    }));

  test("quitting from a landing screen returns to the collection", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?game=sudoku");
      assert.equal(await sceneName(page), "SudokuLanding");
      await touch(page, "Button_Exit");
      await waitForScene(page, "Collection");
      assert.deepEqual(page.problems, []);
    }));
});

describe("services", { timeout: 60000 }, () => {
  test("a store page opens in a new tab that gets no handle on the games", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=MoreGames");
      const [tab] = await Promise.all([context.waitForEvent("page"), touch(page, "Button_Orvik")]);
      await waitFor(page, async () => context.refused.length > 0, "the store page's request");
      assert.match(context.refused[0], /^https:\/\/[^/]+\/.*orvik/);
      assert.equal(await tab.evaluate(() => window.opener), null);
      assert.equal(await sceneName(page), "MoreGames");
      assert.deepEqual(page.problems, []);
    }));

  test("scripts see the store address as the desktop's scripts do", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=MoreGames");
      const tabs = [];
      context.on("page", (tab) => tabs.push(tab));
      const lines = await run(page, "tap Button_Tellvoro\nwait 1");
      assert.equal(lines.length, 1);
      assert.match(lines[0].openUrl, /^https:\/\/.*tellvoro/);
      await waitFor(page, async () => tabs.length === 1, "the new tab");
    }));
});

describe("saved progress", { timeout: 60000 }, () => {
  test("the level reached with Next survives a reload", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      assert.equal((await object(page, "Label_Level")).text, "Level : 1");
      await touch(page, "Button_Next");
      await waitFor(page, async () => (await object(page, "Label_Level")).text === "Level : 2",
                    "level 2");
      // A reload takes a play scene to its landing; the scene's own address opens it again.
      await page.goto(`${session.origin}/?scene=SudokuScene`);
      await waitReady(page);
      assert.equal((await object(page, "Label_Level")).text, "Level : 2");
      assert.equal((await run(page, "settings"))[0].SudokuLevel, 1);
    }));

  test("a stored text that does not parse is kept aside and play starts afresh", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      await page.evaluate(() => localStorage.setItem("tapgrid.settings", "SudokuLevel = lots"));
      await page.goto(`${session.origin}/?scene=SudokuScene`);
      await waitReady(page);
      assert.equal((await object(page, "Label_Level")).text, "Level : 1");
      assert.equal(await page.evaluate(() => localStorage.getItem("tapgrid.settings.corrupt")),
                   "SudokuLevel = lots");
      assert.ok(page.warnings.some((w) => w.includes("tapgrid.settings.corrupt")), page.warnings);
      assert.deepEqual(page.problems, []);
    }));

  test("with storage switched off the games still play, and say progress is not kept", () =>
    landscape(async (context) => {
      await context.addInitScript(() => {
        Object.defineProperty(window, "localStorage", {
          get() {
            throw new DOMException("storage is switched off", "SecurityError");
          },
        });
      });
      const page = await openPage(context, session, "?scene=SudokuScene");
      await touch(page, "Button_Next");
      await waitFor(page, async () => (await object(page, "Label_Level")).text === "Level : 2",
                    "level 2");
      assert.ok(page.warnings.some((w) => w.includes("progress is not kept")), page.warnings);
      assert.deepEqual(page.problems, []);
    }));
});

describe("idle, installing and offline", { timeout: 60000 }, () => {
  test("an idle page requests no animation frames for 5 s", () =>
    landscape(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      await page.waitForTimeout(1000);
      const frames = await page.evaluate(() => new Promise((done) => {
        let count = 0;
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => {
          count += 1;
          return request(callback);
        };
        setTimeout(() => done(count), 5000);
      }));
      assert.equal(frames, 0);
    }));

  test("the manifest reads cleanly and the page is installable", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 10000 });
      const browser = await context.newCDPSession(page);
      const manifest = await browser.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, []);
      const { installabilityErrors } = await browser.send("Page.getInstallabilityErrors");
      // The test browser's contexts are private windows, where nothing installs.
      assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"),
                       []);
    }));

  test("after the first visit the page opens offline", () =>
    landscape(async (context) => {
      const page = await openPage(context, session);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 10000 });
      await context.setOffline(true);
      await page.reload();
      await waitReady(page);
      assert.equal(await sceneName(page), "Collection");
      assert.deepEqual(page.problems, []);
    }));
});
