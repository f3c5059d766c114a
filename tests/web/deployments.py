# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Deployments of the site for update tests: the site as make_site.cmake writes it from the
built program, with a label stamped into the program's script (window.tavrinDeployment) and
into its code (a custom section "deployment"), so that a page tells which build's script and
code it runs; and a reader of those from the page."""

import os
import re
import shutil
import subprocess
import tempfile


def _leb128(number):
    out = bytearray()
    while True:
        byte, number = number & 0x7F, number >> 7
        out.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(out)


def _custom_section(name, payload):
    body = _leb128(len(name)) + name + payload
    return b"\x00" + _leb128(len(body)) + body


class Deployment:
    """A site folder: its label, the program script its page names, its worker's version and
    its files in name order, as an upload in name order sends them."""

    def __init__(self, label, folder):
        self.label = label
        self.folder = folder
        self.script = next(n for n in os.listdir(folder) if re.fullmatch(r"tavrin\.\w+\.js", n))
        with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as worker:
            self.version = re.search(r'const version = "(\w+)"', worker.read()).group(1)
        self.files = sorted(os.path.relpath(os.path.join(root, name), folder)
                            for root, _, names in os.walk(folder) for name in names)


class Builder:
    """Makes deployments with make_site.cmake (`cmake -P`) from the program built in
    `program` and the tree in `source`, under `where`."""

    def __init__(self, cmake, source, program, where):
        self.cmake, self.source, self.program, self.where = cmake, source, program, where

    def site(self, name, label, pictures=None):
        """The site `name` with `label` in its script and code; `pictures` maps picture file
        names to bytes put in place of the tree's."""
        work = tempfile.mkdtemp(dir=self.where)
        program = os.path.join(work, "program")
        os.makedirs(program)
        with open(os.path.join(self.program, "tavrin.js"), "rb") as file:
            script = file.read()
        with open(os.path.join(program, "tavrin.js"), "wb") as file:
            file.write(script + f'\nwindow.tavrinDeployment = "{label}";\n'.encode())
        with open(os.path.join(self.program, "tavrin.wasm"), "rb") as file:
            code = file.read()
        with open(os.path.join(program, "tavrin.wasm"), "wb") as file:
            file.write(code + _custom_section(b"deployment", label.encode()))
        # What the build wrote beside the program for the start script.
        shutil.copy(os.path.join(self.program, "site_numbers.json"), program)
        source = self._source(work, pictures or {})
        folder = os.path.join(self.where, name)
        subprocess.run([self.cmake, f"-DSOURCE={source}", f"-DPROGRAM={program}",
                        f"-DSITE={folder}", f"-DZIP={os.path.join(work, 'site.zip')}",
                        "-P", os.path.join(self.source, "app", "web", "make_site.cmake")],
                       check=True)
        shutil.rmtree(work)
        return Deployment(label, folder)

    def _source(self, work, pictures):
        """The tree as make_site reads it, with other bytes for some pictures."""
        if not pictures:
            return self.source
        source = os.path.join(work, "source")
        os.makedirs(os.path.join(source, "assets", "icons"))
        for part in ("app", "LICENSES", "assets/font", "assets/icons/web", "toolkit"):
            os.symlink(os.path.join(self.source, part), os.path.join(source, part))
        shutil.copytree(os.path.join(self.source, "assets", "pictures"),
                        os.path.join(source, "assets", "pictures"))
        for name, data in pictures.items():
            with open(os.path.join(source, "assets", "pictures", name), "wb") as file:
                file.write(data)
        return source


def half_uploaded(before, after, cut, where):
    """`before` with the files of `after` copied over it in name order up to the file named by
    the regular expression `cut`, which is half written: an upload caught there."""
    folder = os.path.join(where, f"{os.path.basename(after.folder)}-half")
    shutil.copytree(before.folder, folder)
    for name in after.files:
        target = os.path.join(folder, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(os.path.join(after.folder, name), "rb") as file:
            data = file.read()
        if re.fullmatch(cut, name):
            with open(target, "wb") as file:
                file.write(data[:len(data) // 2])
            return folder
        with open(target, "wb") as file:
            file.write(data)
    raise ValueError(f"no file matches {cut}")


# What the page runs: [the program script it names, the label of the script that ran, the
# label of the code it compiled].
RUNNING = """
const script = [...document.scripts].map((s) => s.getAttribute("src") || "")
    .find((src) => /^tavrin\\.\\w+\\.js$/.test(src));
return Promise.resolve(window.tavrinCode).then((code) => {
  const sections = code ? WebAssembly.Module.customSections(code, "deployment") : [];
  return [script, window.tavrinDeployment || null,
          sections.length ? new TextDecoder().decode(sections[0]) : null];
});
"""

# The service worker's state: [active and nothing installing or waiting, the cache names].
WORKER = """
return navigator.serviceWorker.getRegistration().then((r) => caches.keys().then((keys) =>
    [!!(r && r.active && !r.installing && !r.waiting), keys]));
"""
