#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include rules of the tree, checked so that they stay kept. The layers are
# app -> forms -> drill -> toolkit interface, which one binding per platform
# implements (toolkit/qt, toolkit/web); assets stand beside them. Tests and
# benchmarks alone link the toolkit's testing face (toolkit/testing), which the
# shared core and the bindings implement.
# - the toolkit interface (toolkit/include) includes only itself and the
#   standard library: no platform header, nothing of the program;
# - the testing face (toolkit/testing/include) includes only itself, the
#   interface, the standard library and Qt;
# - a binding includes nothing of the program (drill/, forms/, assets/, app/,
#   font/) and no other binding;
# - what the bindings share (toolkit/shared) includes no platform header and
#   no header of a binding's own;
# - the drill and the forms include no binding, no platform header, nothing
#   of the testing face and nothing from a layer above them;
# - the program's targets (app/, forms/, drill/) link no testing target, so
#   that the compiler keeps the testing face out of their reach; given the
#   build folder, no source of theirs is compiled with it on the include path;
# - tests and benchmarks reach a binding only through the testing face
#   (toolkit_testing/...), never a header of its own folder; only the shared
#   core's own tests (tests/toolkit/shared) and the fuzzers include its headers;
# - no set of source files includes each other in a loop, directly or through
#   others (a header and its source count as one unit);
# - no CMake file wraps a symbol at link time.
#
#   layout_rules.sh SOURCE_DIR [BUILD_DIR]
set -u
cd "$1" || exit 2
build=${2:-}
status=0

# Prints the offending lines under a heading; fails the run if there are any.
report() {
  if [ -n "$2" ]; then
    echo "layout rule broken: $1"
    echo "$2"
    status=1
  fi
}

# The #include lines of the C++ files under the given folders.
includes() {
  find "$@" \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print 2>/dev/null |
    xargs grep -nE '^[[:space:]]*#[[:space:]]*include' /dev/null
}

for folder in toolkit/include forms drill app; do
  [ -d "$folder" ] || report "a layer's folder is missing" "$folder"
done

platform='Q[A-Za-z]*|Qt[A-Za-z]*/|emscripten|windows\.h|X11/|wayland'
report "the toolkit interface includes something beyond itself and the standard library" \
  "$(includes toolkit/include | grep -vE '#[[:space:]]*include[[:space:]]*("toolkit/[a-z_]+\.h"|<[a-z_0-9]+>)')"
report "the testing face includes something beyond itself, the interface, the standard library and Qt" \
  "$(includes toolkit/testing/include |
     grep -vE '#[[:space:]]*include[[:space:]]*("toolkit(_testing)?/[a-z_]+\.h"|<[a-z_0-9]+>|<Q[A-Za-z]*>)')"

# Each folder of the toolkit but the interface is a binding here: the testing one holds a
# stand-in for the platform. The testing face is not another binding: they implement it.
for binding in toolkit/*/; do
  binding=${binding%/}
  [ "$binding" = toolkit/include ] && continue
  others=$(ls -d toolkit/*/ | sed 's@/$@@' | grep -vx -e "$binding" -e toolkit/include -e toolkit/testing |
    sed 's@^toolkit/@toolkit_@' | paste -sd'|' -)
  report "the binding $binding includes the program or another binding" \
    "$(includes "$binding" | grep -E "#[[:space:]]*include[[:space:]]*[\"<](drill/|forms/|assets/|app/|font/${others:+|($others)/})")"
done

# A binding's own headers, by bare name: those beside its sources.
binding_own=$(find toolkit/qt toolkit/web -path '*/include' -prune -o -name '*.h' -print 2>/dev/null |
  sed 's@.*/@@; s/\./\\./g' | sort -u | paste -sd'|' -)
report "what the bindings share includes a platform header or a binding's own header" \
  "$(includes toolkit/shared | grep -vE '#[[:space:]]*include[[:space:]]*"toolkit_testing/' |
     grep -E "#[[:space:]]*include[[:space:]]*[\"<]($platform|toolkit_[a-z]+/|([^\"<>]*/)?(${binding_own:-none/})[\">])")"

# The program entry's headers are included by bare name, from app/ alone.
entry=$(find app -name '*.h' | sed 's@.*/@@; s/\./\\./g' | paste -sd'|' -)
report "the drill includes a layer above it, a binding or a platform header" \
  "$(includes drill | grep -E "#[[:space:]]*include[[:space:]]*[\"<](forms/|app/|toolkit_[a-z]+/|$platform|(${entry:-app/})[\">])")"
report "the forms include a layer above them, a binding or a platform header" \
  "$(includes forms | grep -E "#[[:space:]]*include[[:space:]]*[\"<](app/|toolkit_[a-z]+/|$platform|(${entry:-app/})[\">])")"

report "the program's targets link a testing target" \
  "$(find app forms drill \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
     xargs grep -nE 'tavrin_toolkit_(testing|stand_in)|toolkit/testing' /dev/null)"
if [ -n "$build" ]; then
  report "a source of the program is compiled with the testing face on its include path" \
    "$(python3 - "$build/compile_commands.json" "$(pwd)" <<'PY'
import json, os, shlex, sys
commands, source = sys.argv[1], sys.argv[2]
testing = os.path.join(source, "toolkit", "testing")
with open(commands, encoding="utf-8") as f:
    entries = json.load(f)
for entry in entries:
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), source)
    if path.split(os.sep)[0] not in ("app", "forms", "drill"):
        continue
    words = entry.get("arguments") or shlex.split(entry["command"])
    if any(testing in word for word in words):
        print(path)
PY
)"
fi

# Headers that only a binding's own sources may include: those beside its sources. The
# shared core's are for the bindings and for the shared core's own tests and fuzzers.
private=$(find toolkit -path toolkit/include -prune -o -path '*/include' -prune -o -name '*.h' -print |
  sed 's@.*/@@; s/\./\\./g' | sort -u | paste -sd'|' -)
report "a test or benchmark includes a binding's own header" \
  "$(includes tests bench fuzz | grep -v -e '^tests/toolkit/shared/' -e '^fuzz/' |
     grep -E "#[[:space:]]*include[[:space:]]*[\"<]([^\"<>]*/)?($private)[\">]")"
report "a test of the shared core includes a binding's own header" \
  "$(includes tests/toolkit/shared fuzz |
     grep -E "#[[:space:]]*include[[:space:]]*[\"<]([^\"<>]*/)?(${binding_own:-none/})[\">]")"
report "a test or benchmark adds a binding's own folder to its include path" \
  "$(find tests bench fuzz \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
     xargs grep -nE 'toolkit/(qt|web)[/}" )]' /dev/null | grep -i include_directories)"

report "source files include each other in a loop" \
  "$(python3 - <<'PY'
import os, re, sys
roots = ["app", "forms", "drill", "toolkit", "assets", "tests", "bench", "fuzz"]
files = []
for root in roots:
    for folder, _, names in os.walk(root):
        files += [os.path.join(folder, n) for n in names if n.endswith((".h", ".cpp", ".h.in"))]
by_suffix = {}
for path in files:
    parts = path.split("/")
    for i in range(len(parts)):
        by_suffix.setdefault("/".join(parts[i:]), []).append(path)
def unit(path):
    base = re.sub(r"\.(h|cpp|h\.in)$", "", path)
    # include/<lib>/x.h is the face of the x.cpp beside include/.
    return re.sub(r"/include/[^/]+/", "/", base)
def resolve(including, name):
    here = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if here in files:
        return here
    found = by_suffix.get(name, []) + by_suffix.get(name + ".in", [])
    return found[0] if len(found) == 1 else None
graph = {}
for path in files:
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*#\s*include\s*"([^"]+)"', line)
            if m:
                target = resolve(path, m.group(1))
                if target and unit(target) != unit(path):
                    graph.setdefault(unit(path), set()).add(unit(target))
# Tarjan's strongly connected components; any of more than one unit is a loop.
index, low, stack, on, loops, counter = {}, {}, [], set(), [], [0]
sys.setrecursionlimit(10000)
def visit(v):
    index[v] = low[v] = counter[0]; counter[0] += 1
    stack.append(v); on.add(v)
    for w in graph.get(v, ()):
        if w not in index:
            visit(w); low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop(); on.discard(w); component.append(w)
            if w == v: break
        if len(component) > 1:
            loops.append(sorted(component))
for v in sorted(graph):
    if v not in index:
        visit(v)
for component in loops:
    print(" <-> ".join(component))
PY
)"

report "a CMake file wraps a symbol at link time" \
  "$(find . -path './build*' -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
     xargs grep -n -e '--wrap' 2>/dev/null)"

exit $status
