// Makes the pictures that assets/pictures.tsv names: each icon is cut out of its icon set as an
// SVG and drawn to a PNG by rsvg-convert. Usage: node make-pictures.mjs MANIFEST TOOLS OUT
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { promisify } from "node:util";

const run = promisify(execFile);
const [manifestFile, tools, out] = process.argv.slice(2);

// The icon sets by the short name the manifest uses.
const sets = {
  fluent: "@iconify-json/fluent-emoji-flat",
  game: "@iconify-json/game-icons",
};

function loadSet(pkg) {
  return JSON.parse(readFileSync(join(tools, "node_modules", pkg, "icons.json"), "utf8"));
}

// The icon's own box, with the set's defaults where the icon names none.
function iconOf(set, name) {
  let icon = set.icons[name];
  const alias = set.aliases?.[name];
  if (!icon && alias) icon = { ...set.icons[alias.parent], ...alias };
  if (!icon) return null;
  return {
    body: icon.body,
    left: icon.left ?? set.left ?? 0,
    top: icon.top ?? set.top ?? 0,
    width: icon.width ?? set.width ?? 16,
    height: icon.height ?? set.height ?? 16,
  };
}

// One-colour icons take the tint, with a dark rim so that they read on light and dark panels.
function svgOf(icon, tint, size) {
  let body = icon.body;
  if (tint !== "-") {
    const rim = Math.max(icon.width, icon.height) * 0.035;
    body =
      `<g fill="${tint}" stroke="#1d1a24" stroke-width="${rim}" stroke-linejoin="round" ` +
      `paint-order="stroke">${body.replaceAll("currentColor", tint)}</g>`;
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" ` +
    `viewBox="${icon.left} ${icon.top} ${icon.width} ${icon.height}">${body}</svg>`
  );
}

function readManifest(file) {
  const rows = [];
  readFileSync(file, "utf8")
    .split("\n")
    .forEach((line, i) => {
      if (!line.trim() || line.startsWith("#")) return;
      const [path, icon, tint, size] = line.split("\t");
      const [setName, name] = (icon ?? "").split(":");
      if (!sets[setName] || !name || !/^(-|#[0-9a-fA-F]{6})$/.test(tint ?? "") || !(+size > 0))
        throw new Error(`${file}:${i + 1}: expected PATH, SET:ICON, TINT, SIZE: ${line}`);
      if (!/^Sprite\/[A-Za-z0-9_/]+$/.test(path)) throw new Error(`${file}:${i + 1}: bad path ${path}`);
      rows.push({ path, setName, name, tint, size: +size });
    });
  return rows;
}

async function inPool(items, limit, work) {
  let next = 0;
  const workers = Array.from({ length: limit }, async () => {
    while (next < items.length) await work(items[next++]);
  });
  await Promise.all(workers);
}

const rows = readManifest(manifestFile);
const loaded = Object.fromEntries(Object.entries(sets).map(([k, pkg]) => [k, loadSet(pkg)]));
const scratch = mkdtempSync(join(tmpdir(), "changgo-pictures-"));
try {
  await inPool(rows, availableParallelism(), async (row) => {
    const icon = iconOf(loaded[row.setName], row.name);
    if (!icon) throw new Error(`${row.path}: no icon ${row.setName}:${row.name}`);
    const svg = join(scratch, row.path.replaceAll("/", "_") + ".svg");
    writeFileSync(svg, svgOf(icon, row.tint, row.size));
    const png = join(out, row.path + ".png");
    mkdirSync(dirname(png), { recursive: true });
    await run("rsvg-convert", ["-w", `${row.size}`, "-h", `${row.size}`, "-o", png, svg]);
  });
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
console.log(`${rows.length} pictures`);
