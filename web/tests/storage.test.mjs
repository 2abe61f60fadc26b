// Saved progress in a real browser's localStorage: two tabs at once, reads that throw, a
// full quota, and text that crosses between JavaScript and the games.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { object, openPage, phone, run, startBrowser, waitFor } from "./harness.mjs";

const KEY = "tapgrid.settings";

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

async function withPhone(body) {
  const context = await phone(session);
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

const stored = (page, key = KEY) => page.evaluate((k) => localStorage.getItem(k), key);
const settings = async (page) => (await run(page, "settings"))[0];

// A text as the settings format quotes it.
function quoted(text) {
  let out = '"';
  for (const ch of text) {
    const code = ch.codePointAt(0);
    const named = { '"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t" }[ch];
    if (named) out += named;
    else if (code < 0x20 || code === 0x7f) out += "\\x" + code.toString(16).padStart(2, "0");
    else out += ch;
  }
  return out + '"';
}

// Next, and the time its press and the scene's reload take.
async function next(page) {
  assert.deepEqual(await run(page, "tap Button_Next\nwait 1"), []);
}

// A page whose storage holds `text` under the settings key when the games start.
async function openWithStored(context, text, query = "?scene=SudokuScene") {
  const page = await openPage(context, session);
  await page.evaluate(([key, value]) => {
    localStorage.clear();
    localStorage.setItem(key, value);
  }, [KEY, text]);
  await page.goto(`${session.origin}/${query}`);
  await page.waitForFunction(() => document.body.dataset.ready === "true");
  return page;
}

describe("two tabs", { timeout: 60000 }, () => {
  test("neither undoes the other's progress, and each hears the other's", () =>
    withPhone(async (context) => {
      const magicSquare = await openPage(context, session, "?scene=MS_GamePlay");
      const sudoku = await openPage(context, session, "?scene=SudokuScene");
      for (let i = 0; i < 3; i += 1) await next(sudoku);
      assert.equal((await object(sudoku, "Label_Level")).text, "Level : 4");
      await waitFor(magicSquare, async () => (await settings(magicSquare)).SudokuLevel === 3,
                    "the magic-square tab to hear of the Sudoku level");
      await next(magicSquare);
      assert.match(await stored(magicSquare), /\nSudokuLevel = 3\n/);
      assert.match(await stored(magicSquare), /\nMS_Level = 1\n/);

      const fresh = await openPage(context, session, "?scene=SudokuScene");
      assert.equal((await object(fresh, "Label_Level")).text, "Level : 4");
      assert.equal((await settings(fresh)).MS_Level, 1);
      for (const page of [magicSquare, sudoku, fresh]) assert.deepEqual(page.problems, []);
    }));
});

describe("reading and quota", { timeout: 60000 }, () => {
  test("a read that throws once never leads to a wipe", () =>
    withPhone(async (context) => {
      const progress = "SudokuLevel = 7\nMS_Level = 3\nN_Queen_Level = 12\n";
      await context.addInitScript((key) => {
        const getItem = Storage.prototype.getItem;
        let thrown = false;
        Storage.prototype.getItem = function (asked) {
          if (!thrown && asked === key && window.tapgridPrepared) {
            thrown = true;
            throw new DOMException("the disk is busy", "UnknownError");
          }
          return getItem.call(this, asked);
        };
      }, KEY);
      const page = await openPage(context, session);
      await page.evaluate(([key, value]) => localStorage.setItem(key, value), [KEY, progress]);
      // From the next load on, the games' first read throws.
      await context.addInitScript(() => {
        window.tapgridPrepared = true;
      });
      await page.goto(`${session.origin}/?scene=SudokuScene`);
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      assert.equal((await object(page, "Label_Level")).text, "Level : 1", "played from defaults");
      assert.equal(page.warnings.filter((w) => w.includes("progress is not kept")).length, 1,
                   page.warnings.join("\n"));
      await next(page);
      const text = await stored(page);
      for (const line of ["SudokuLevel = 7", "MS_Level = 3", "N_Queen_Level = 12"]) {
        assert.ok(text.includes(`\n${line}\n`), text);
      }
      assert.equal((await settings(page)).SudokuLevel, 7, "the stored values are taken back");
      assert.deepEqual(page.problems, []);
    }));

  test("junk that cannot be copied aside is replaced, its head kept, and saving works", () =>
    withPhone(async (context) => {
      const junk = "j".repeat(4.9e6);
      const page = await openWithStored(context, junk);
      assert.equal((await object(page, "Label_Level")).text, "Level : 1");
      assert.equal(await stored(page, `${KEY}.corrupt`), junk.slice(0, 65536));
      assert.equal(await stored(page), null);
      assert.equal(page.warnings.filter((w) => w.includes(`${KEY}.corrupt`)).length, 1,
                   page.warnings.join("\n"));
      await next(page);
      assert.match(await stored(page), /\nSudokuLevel = 1\n/);
      // A reload takes a play scene to its landing; the scene's own address opens it again.
      await page.goto(`${session.origin}/?scene=SudokuScene`);
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      assert.equal((await object(page, "Label_Level")).text, "Level : 2");
      assert.deepEqual(page.problems, []);
    }));
});

describe("text across the bridge", { timeout: 60000 }, () => {
  test("a lone surrogate in a stored value becomes U+FFFD and takes nothing with it", () =>
    withPhone(async (context) => {
      const page = await openWithStored(
        context, 'SudokuLevel = 4\nMoreGamesSource = "a\uD800"\nNote = "\uDC00b\uDBFF"\n');
      assert.equal((await object(page, "Label_Level")).text, "Level : 5", "not judged corrupt");
      const values = await settings(page);
      assert.equal(values.MoreGamesSource, "a\uFFFD");
      assert.equal(values.Note, "\uFFFDb\uFFFD");
      assert.equal(await stored(page, `${KEY}.corrupt`), null);
      assert.deepEqual(page.problems, []);
    }));

  test("every valid string round-trips through the stored text exactly", () =>
    withPhone(async (context) => {
      const texts = {
        Plain: "SudokuLanding",
        Accents: "Größe déjà vu",
        Astral: "🎲🧩 𝄞 \u{10FFFF}",
        Cjk: "数独 魔方陣",
        Quotes: 'say "hi" \\ back\\slash',
        Lines: "one\ntwo\r\nthree\ttab",
        Controls: "\u0001\u007f\u0085\u2028\uFEFF",
        Edge: "\uFFFD\uFFFF\uD7FF\uE000",
      };
      let text = "SudokuLevel = 2\n";
      for (const [key, value] of Object.entries(texts)) text += `${key} = ${quoted(value)}\n`;
      const page = await openWithStored(context, text);
      assert.equal((await object(page, "Label_Level")).text, "Level : 3");
      const before = await settings(page);
      for (const [key, value] of Object.entries(texts)) assert.equal(before[key], value, key);
      await next(page);
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      const after = await settings(page);
      assert.equal(after.SudokuLevel, 3);
      for (const [key, value] of Object.entries(texts)) assert.equal(after[key], value, key);
      assert.deepEqual(page.problems, []);
    }));

  test("script lines: lone surrogates become U+FFFD, and a NUL is refused, not cut at", () =>
    withPhone(async (context) => {
      const page = await openPage(context, session, "?scene=SudokuScene");
      assert.deepEqual(await run(page, "set Note a\uDBFF\nset Other \uDC00z\nsettings"),
                       [{ Note: "a\uFFFD", Other: "\uFFFDz" }]);
      assert.deepEqual(await run(page, "set Astral x\u{10FC00}\nsettings"),
                       [{ Astral: "x\u{10FC00}", Note: "a\uFFFD", Other: "\uFFFDz" }]);
      assert.deepEqual(await run(page, "tap Button\u0000Next\nscene"),
                       [{ error: "the line holds a NUL byte" }]);
      await page.waitForTimeout(600);
      assert.equal((await object(page, "Label_Level")).text, "Level : 1", "nothing was tapped");
      assert.deepEqual(page.problems, []);
    }));
});
