// Writes the name, version, authors and licence of every package the assets come from, with the
// licence text where the package ships one. Usage: node write-licences.mjs PACKAGE_JSON TOOLS OUT
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [packageFile, tools, out] = process.argv.slice(2);
const wanted = Object.keys(JSON.parse(readFileSync(packageFile, "utf8")).dependencies);
const parts = wanted.map((name) => {
  const dir = join(tools, "node_modules", name);
  const pkg = JSON.parse(readFileSync(join(dir, "package.json"), "utf8"));
  const lines = [`${name} ${pkg.version}`];
  const info = join(dir, "info.json"); // icon sets say who drew them and under which licence
  if (existsSync(info)) {
    const set = JSON.parse(readFileSync(info, "utf8"));
    lines.push(`  ${set.name} by ${set.author.name} (${set.author.url})`);
    lines.push(`  Licence: ${set.license.title} (${set.license.url})`);
  } else {
    lines.push(`  Licence: ${pkg.license ?? "the text below"}`);
  }
  for (const file of ["LICENSE", "LICENSE.txt", "LICENCE", "UNLICENSE", "license.txt"])
    if (existsSync(join(dir, file))) lines.push("", readFileSync(join(dir, file), "utf8").trim());
  return lines.join("\n");
});
writeFileSync(out, parts.join("\n\n----\n\n") + "\n");
