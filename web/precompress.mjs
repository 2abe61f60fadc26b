// Writes a brotli copy beside each file of the page that compresses (FILE.br), as static
// servers that serve precompressed files expect, and removes copies whose file has gone.
// Brotli at its best setting is too slow to run per request. `node precompress.mjs FOLDER`
import { readdir, readFile, rename, stat, unlink, writeFile } from "node:fs/promises";
import { extname, join } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { COMPRESSIBLE } from "./serve.mjs";

async function filesIn(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

async function modified(path) {
  try {
    const found = await stat(path);
    return found.isFile() ? found.mtimeMs : null;
  } catch {
    return null;
  }
}

export async function precompress(folder) {
  for (const file of await filesIn(folder)) {
    if (file.endsWith(".br")) {
      if ((await modified(file.slice(0, -3))) === null) await unlink(file);
      continue;
    }
    if (!COMPRESSIBLE.has(extname(file))) continue;
    const copy = await modified(file + ".br");
    if (copy !== null && copy >= (await modified(file))) continue;
    const body = await readFile(file);
    const packed = brotliCompressSync(body, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    });
    await writeFile(file + ".br.part", packed);
    await rename(file + ".br.part", file + ".br");
  }
}

const runAsProgram = import.meta.url === `file://${process.argv[1]}`;
if (runAsProgram) {
  const [folder] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node precompress.mjs FOLDER");
    process.exit(2);
  }
  await precompress(folder);
}
