#!/usr/bin/env python3
"""Fails when app/'s units include each other in a circle.

A unit is a header and its source (app/calculator_window.h and .cpp); an
include of "app/..." in either is an edge to the unit named. A circle means
that no unit of it can be understood, built or tested without the others.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
include = re.compile(r'^\s*#\s*include\s+"(app/[^"]+)"', re.M)
graph = {}
for path in sorted((root / 'app').rglob('*')):
    if path.suffix not in ('.h', '.cpp'):
        continue
    unit = str(path.relative_to(root).with_suffix(''))
    graph.setdefault(unit, set())
    for name in include.findall(path.read_text(encoding='utf-8')):
        target = str(pathlib.PurePosixPath(name).with_suffix(''))
        graph.setdefault(target, set())
        if target != unit:
            graph[unit].add(target)

# Depth first, without recursion: a unit on the path met again closes a circle.
cycles = []
done = set()
for start in sorted(graph):
    if start in done:
        continue
    path, on_path = [start], {start}
    stack = [iter(sorted(graph[start]))]
    while stack:
        following = next(stack[-1], None)
        if following is None:
            stack.pop()
            finished = path.pop()
            on_path.discard(finished)
            done.add(finished)
            continue
        if following in on_path:
            cycles.append(path[path.index(following):] + [following])
        elif following not in done:
            path.append(following)
            on_path.add(following)
            stack.append(iter(sorted(graph[following])))

for cycle in cycles:
    print('include cycle: ' + ' -> '.join(cycle))
print(f'{len(graph)} units of app/, {len(cycles)} include cycles')
sys.exit(1 if cycles else 0)
