// The page's server and its brotli copies: a browser that takes brotli gets the copy made at
// build, never a copy older than its file; one that does not gets gzip.
import assert from "node:assert/strict";
import { existsSync, mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { precompress } from "../precompress.mjs";
import { startServer } from "../serve.mjs";

let folder;
let server;

function get(path, encodings) {
  return new Promise((resolve, reject) => {
    const { port } = server.address();
    request({ host: "127.0.0.1", port, path, headers: { "Accept-Encoding": encodings } }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject).end();
  });
}

function decoded({ headers, body }) {
  if (headers["content-encoding"] === "br") return brotliDecompressSync(body).toString();
  if (headers["content-encoding"] === "gzip") return gunzipSync(body).toString();
  return body.toString();
}

const SCRIPT = "console.log('tapgrid');\n".repeat(200);

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "tapgrid-serve-"));
  mkdirSync(join(folder, "fonts"));
  writeFileSync(join(folder, "app.js"), SCRIPT);
  writeFileSync(join(folder, "index.html"), "<!doctype html><title>tapgrid</title>");
  writeFileSync(join(folder, "fonts", "sans.woff2"), "not compressed again");
  await precompress(folder);
  server = await startServer(folder, 0);
});
after(async () => {
  await new Promise((done) => server.close(done));
  rmSync(folder, { recursive: true, force: true });
});

describe("the page's server", () => {
  test("sends the brotli copy, or gzip, or the file as it is, by what the browser takes", async () => {
    const cases = [
      { encodings: "gzip, deflate, br, zstd", sent: "br" },
      { encodings: "gzip, deflate", sent: "gzip" },
      { encodings: "identity", sent: undefined },
    ];
    for (const { encodings, sent } of cases) {
      const answer = await get("/app.js", encodings);
      assert.equal(answer.headers["content-encoding"], sent, encodings);
      assert.equal(answer.headers.vary, "Accept-Encoding", encodings);
      assert.equal(decoded(answer), SCRIPT, encodings);
    }
  });

  test("a file changed after its copy was made is never answered with the old copy", async () => {
    const page = "<!doctype html><title>tapgrid, a new build</title>";
    writeFileSync(join(folder, "index.html"), page);
    const later = new Date(Date.now() + 5000);
    utimesSync(join(folder, "index.html"), later, later);
    const answer = await get("/", "gzip, br");
    assert.equal(answer.headers["content-encoding"], "gzip");
    assert.equal(decoded(answer), page);
  });

  test("copies are made only of files that compress, and go with their file", async () => {
    assert.ok(existsSync(join(folder, "app.js.br")));
    assert.ok(!existsSync(join(folder, "fonts", "sans.woff2.br")));
    rmSync(join(folder, "app.js"));
    await precompress(folder);
    assert.ok(!existsSync(join(folder, "app.js.br")));
  });
});
