// Writes the name, version, authors and licence of every package the assets come from, with the
// licence text where the package ships one. Usage: node write-licences.mjs PACKAGE_JSON TOOLS OUT
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [packageFile, tools, out] = process.argv.slice(2);

// The MIT licence's own words, for a set that names it without shipping its text.
const mit = (holder) => `Copyright (c) ${holder}

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and
associated documentation files (the "Software"), to deal in the Software without restriction,
including without limitation the rights to use, copy, modify, merge, publish, distribute,
sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or
substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT
NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM,
DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT
OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.`;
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
    if (set.license.spdx === "MIT") lines.push("", mit(set.author.name));
  } else {
    lines.push(`  Licence: ${pkg.license ?? "the text below"}`);
  }
  for (const file of ["LICENSE", "LICENSE.txt", "LICENCE", "UNLICENSE", "license.txt"])
    if (existsSync(join(dir, file))) lines.push("", readFileSync(join(dir, file), "utf8").trim());
  return lines.join("\n");
});
writeFileSync(out, parts.join("\n\n----\n\n") + "\n");
