// A small static server for the built page, on the loopback address only: the right types
// for WebAssembly and the manifest, the brotli copy beside a file (web/precompress.mjs) or
// else gzip where the browser takes them, nothing outside the folder.
// `node web/serve.mjs FOLDER [PORT]`; imported by the browser tests.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
};
export const COMPRESSIBLE = new Set([".html", ".js", ".mjs", ".wasm", ".svg", ".webmanifest", ".json", ".txt"]);

// The file a request names inside `root`, or null for anything that would leave it.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0].split("#")[0]);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const file = resolve(root, "." + normalize("/" + path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

// The brotli copy of a file, when there is one as new as the file itself.
async function brotliCopy(file) {
  try {
    const [original, copy] = await Promise.all([stat(file), stat(file + ".br")]);
    return copy.isFile() && copy.mtimeMs >= original.mtimeMs ? await readFile(file + ".br") : null;
  } catch {
    return null;
  }
}

export function startServer(folder, port = 8080, host = "127.0.0.1") {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const file = fileFor(root, request.url || "/");
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    try {
      if (file === null || !(await stat(file)).isFile()) throw new Error("not a file");
      let body = await readFile(file);
      const type = extname(file);
      const headers = {
        "Content-Type": TYPES[type] || "application/octet-stream",
        // Always asked again, so a new build shows at once; the service worker keeps offline copies.
        "Cache-Control": "no-cache",
        "X-Content-Type-Options": "nosniff",
      };
      if (COMPRESSIBLE.has(type)) {
        headers.Vary = "Accept-Encoding";
        const accepted = request.headers["accept-encoding"] || "";
        const packed = /\bbr\b/.test(accepted) ? await brotliCopy(file) : null;
        if (packed !== null) {
          body = packed;
          headers["Content-Encoding"] = "br";
        } else if (/\bgzip\b/.test(accepted)) {
          body = gzipSync(body, { level: 9 });
          headers["Content-Encoding"] = "gzip";
        }
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
    }
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once("error", rejectStart);
    server.listen(port, host, () => resolveStart(server));
  });
}

const runAsProgram = import.meta.url === `file://${process.argv[1]}`;
if (runAsProgram) {
  const [folder, portText = "8080"] = process.argv.slice(2);
  const port = Number(portText);
  if (!folder || !Number.isInteger(port) || port < 1 || port > 65535) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  startServer(folder, port).then(
    () => console.log(`tapgrid: serving ${folder} on http://127.0.0.1:${port}/ (Ctrl-C stops)`),
    (error) => {
      console.error(`tapgrid: cannot serve on port ${port}: ${error.message}`);
      process.exit(1);
    });
}
