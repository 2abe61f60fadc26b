// Nothing leaves the machine during the browser tests: tests/web/run_offline.sh runs them in
// a network namespace of their own, where the loopback interface is all there is.
import assert from "node:assert/strict";
import { connect } from "node:net";
import { networkInterfaces } from "node:os";
import { describe, test } from "node:test";
import { startBrowser } from "./harness.mjs";

const skip = process.env.TAPGRID_OFFLINE === "1"
  ? false
  : "not in a network namespace of its own (tests/web/run_offline.sh makes one)";

// An address outside the machine that is never a real host (TEST-NET-1).
const OUTSIDE = "192.0.2.1";

// The error a TCP connection to `host` ends with, or null when it connects.
function connectionError(host, port) {
  return new Promise((resolve) => {
    const socket = connect({ host, port, timeout: 5000 });
    socket.on("connect", () => {
      socket.destroy();
      resolve(null);
    });
    socket.on("timeout", () => {
      socket.destroy();
      resolve(Object.assign(new Error("timed out"), { code: "ETIMEDOUT" }));
    });
    socket.on("error", resolve);
  });
}

describe("no request leaves the machine", { skip, timeout: 60000 }, () => {
  test("the loopback interface is the only one", () => {
    assert.deepEqual(Object.keys(networkInterfaces()), ["lo"]);
  });

  test("a connection to an outside address fails at once", async () => {
    assert.equal((await connectionError(OUTSIDE, 80))?.code, "ENETUNREACH");
  });

  test("Chromium cannot reach an outside address, while the page's server answers", async () => {
    const session = await startBrowser();
    try {
      const context = await session.browser.newContext();
      const outside = await context.newPage();
      await assert.rejects(outside.goto(`http://${OUTSIDE}/`, { timeout: 10000 }), /net::ERR_/);
      const inside = await context.newPage();
      assert.equal((await inside.goto(`${session.origin}/`)).status(), 200);
      await context.close();
    } finally {
      await session.close();
    }
  });
});
