// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's start script against the program: on every screen the program's own code lists
// (site_numbers --cases: screens either way up, the pad asked for, refused or left to the
// pointer, densities just either side of each change of render), the banner file the script
// fetches before the program starts is the one the program draws the banner from. A number or
// a rule of the script's that is not the program's moves a change of render past one of those
// densities, and the file fetched is then another.
//
//   node test_start_script.js SITE SITE_NUMBERS_JS
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const [site, numbers] = process.argv.slice(2);
const name = fs.readdirSync(site).find((file) => /^start\.\w+\.js$/.test(file));
const script = new vm.Script(fs.readFileSync(path.join(site, name), "utf8"), { filename: name });
const cases = JSON.parse(execFileSync(process.execPath, [numbers, "--cases"],
                                      { encoding: "utf8", maxBuffer: 1 << 26 }));

// The files the script asks the page to fetch early, on the screen of `screen`: a page with
// no fonts to load and no WebAssembly, whose main pointer answers the program's query alone.
function fetchedEarly(screen) {
  const links = [];
  const page = {
    innerWidth: screen.width,
    innerHeight: screen.height,
    devicePixelRatio: screen.ratio,
    location: { search: screen.search },
    URLSearchParams,
    WebAssembly: undefined,
    matchMedia: (query) => ({ matches: screen.coarse && query === screen.pointer }),
    document: { createElement: () => ({}), head: { appendChild: (link) => links.push(link) } },
  };
  page.window = page;
  script.runInNewContext(page);
  return links.filter((link) => link.rel === "preload" && link.as === "image")
      .map((link) => link.href);
}

const wrong = [];
for (const screen of cases) {
  const early = fetchedEarly(screen);
  if (early.length !== 1 || early[0] !== screen.banner) wrong.push({ ...screen, early });
}
for (const screen of wrong.slice(0, 20)) {
  console.log(`${screen.width} x ${screen.height} at ${screen.ratio}, address "${screen.search}", ` +
              `${screen.coarse ? "a finger" : "a mouse"}: the program draws ${screen.banner}, ` +
              `the start script fetches ${JSON.stringify(screen.early)}`);
}
console.log(`${cases.length - wrong.length} of ${cases.length} screens alike`);
process.exit(wrong.length || !cases.length ? 1 : 0);
