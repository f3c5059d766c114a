#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The include rules of the tree, checked so that they stay kept. The layers are
# app -> forms -> drill -> toolkit interface, which one binding per platform
# implements (toolkit/qt, toolkit/web); assets stand beside them.
# - the toolkit interface (toolkit/include) includes only itself and the
#   standard library: no platform header, nothing of the program;
# - a binding includes nothing of the program (drill/, forms/, assets/, app/,
#   font/) and no other binding;
# - the drill and the forms include no binding, no platform header, and
#   nothing from a layer above them;
# - tests and benchmarks reach a binding only through its public face
#   (toolkit_qt/...), never a header of its own folder; the shared part's
#   headers only its own tests (tests/shared) include;
# - no set of source files includes each other in a loop, directly or through
#   others (a header and its source count as one unit);
# - no CMake file wraps a symbol at link time.
#
#   layout_rules.sh SOURCE_DIR
set -u
cd "$1" || exit 2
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

for binding in toolkit/*/; do
  binding=${binding%/}
  [ "$binding" = toolkit/include ] && continue
  others=$(ls -d toolkit/*/ | sed 's@/$@@' | grep -vx -e "$binding" -e toolkit/include |
    sed 's@^toolkit/@toolkit_@' | paste -sd'|' -)
  report "the binding $binding includes the program or another binding" \
    "$(includes "$binding" | grep -E "#[[:space:]]*include[[:space:]]*[\"<](drill/|forms/|assets/|app/|font/${others:+|($others)/})")"
done

# The program entry's headers are included by bare name, from app/ alone.
entry=$(find app -name '*.h' | sed 's@.*/@@; s/\./\\./g' | paste -sd'|' -)
report "the drill includes a layer above it, a binding or a platform header" \
  "$(includes drill | grep -E "#[[:space:]]*include[[:space:]]*[\"<](forms/|app/|toolkit_[a-z]+/|$platform|(${entry:-app/})[\">])")"
report "the forms include a layer above them, a binding or a platform header" \
  "$(includes forms | grep -E "#[[:space:]]*include[[:space:]]*[\"<](app/|toolkit_[a-z]+/|$platform|(${entry:-app/})[\">])")"

# Headers that only a binding's own sources may include: those beside its sources. The part
# every binding shares (toolkit/shared) has no face; its own tests, in tests/shared, include
# its headers.
private_headers() {
  find toolkit -path toolkit/include -prune -o -path '*/include' -prune -o "$@" -name '*.h' -print |
    sed 's@.*/@@; s/\./\\./g' | sort -u | paste -sd'|' -
}
private=$(private_headers)
unshared=$(private_headers -path toolkit/shared -prune -o)
including() {
  grep -E "#[[:space:]]*include[[:space:]]*[\"<]([^\"<>]*/)?($1)[\">]"
}
report "a test or benchmark includes a binding's own header" \
  "$(includes tests bench fuzz | grep -v '^tests/shared/' | including "$private"
     includes tests/shared | including "$unshared")"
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
