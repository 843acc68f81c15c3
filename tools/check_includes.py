#!/usr/bin/env python3
"""Checks that the program's folders include one way only, from the window down to the calculation.

Usage: check_includes.py

Each folder may include its own files and those of the folders below it:

  app/window  -> document, report, catalog, shell, calc
  document    -> report, catalog, shell, calc
  report      -> catalog, shell, calc
  catalog     -> calc
  shell       -> calc
  calc        -> (nothing but calc)

An include of a folder above, or beside (catalog and shell know nothing of each other), fails the check
and names the file and the line.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

BELOW = {
    'calc': set(),
    'catalog': {'calc'},
    'shell': {'calc'},
    'report': {'catalog', 'shell', 'calc'},
    'document': {'report', 'catalog', 'shell', 'calc'},
    'app': {'document', 'report', 'catalog', 'shell', 'calc'},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main():
    wrong = []
    for folder, allowed in BELOW.items():
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding='utf-8') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) != folder and m.group(1) not in allowed:
                            wrong.append('%s:%d: %s' % (os.path.relpath(path, ROOT), number, line.strip()))
    for w in wrong:
        print(w)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
