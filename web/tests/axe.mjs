// axe-core in the page: the serious and critical violations on every scene, in a colour
// scheme of the caller's choice.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { openPage, phone, run } from "./harness.mjs";

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The serious and critical violations axe finds on the page as it is now, one line each.
export async function seriousViolations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.addScriptTag({ content: AXE });
  const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return results.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// Every scene the page opens by name, plus the states a scene opens on top of itself (a
// picker, a keypad), in `colorScheme` ("light" or "dark"): { scene: [violation, …] } for
// the scenes with any.
export async function violationsOnEveryScene(session, colorScheme) {
  const found = {};
  const context = await phone(session);
  try {
    const first = await openPage(context, session, "");
    const scenes = await first.evaluate(() => window.tapgrid.scenes());
    await first.close();
    const states = scenes.map((scene) => ({ scene, open: false }));
    states.push({ scene: "SudokuScene", open: true }, { scene: "MS_GamePlay", open: true });
    for (const { scene, open } of states) {
      const page = await context.newPage();
      await page.emulateMedia({ colorScheme });
      await page.goto(`${session.origin}/?scene=${scene}&seed=1`);
      await page.waitForFunction(() => document.body.dataset.ready === "true");
      await page.evaluate(() => window.tapgrid.mirror.sync());
      // A tap on the first empty cell opens the picker or keypad over the scene.
      if (open) {
        const cell = await page.$eval('[role="gridcell"][aria-label$=": empty"]',
                                      (element) => element.dataset.name);
        await run(page, `tap ${cell}\nwait 0.5`);
        await page.evaluate(() => window.tapgrid.mirror.sync());
      }
      const violations = await seriousViolations(page);
      const name = open ? `${scene} with its picker open` : scene;
      if (violations.length) found[name] = violations;
      await page.close();
    }
  } finally {
    await context.close();
  }
  return found;
}
