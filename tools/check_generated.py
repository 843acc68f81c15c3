#!/usr/bin/env python3
"""Checks that a generated file of the repository is what its source gives, byte for byte.

Usage: check_generated.py climate|heat_flux|pictures|template|font_widths

Each check runs the generator into a scratch folder, leaving the repository as it is, and compares every
file it writes with the committed one. A difference, or a generator that cannot run (python3, or
rsvg-convert of the Debian package librsvg2-bin for the pictures and the template), fails the check:
then edit the source, re-run the generator named below and commit both.

  climate    data/climate.tsv        -> tools/data/gen_climate.py     -> shell/climate_data.cpp
  heat_flux  data/heat-flux/*.csv    -> tools/data/gen_heat_flux.py   -> calc/heat_flux_data.h, .cpp
  pictures   tools/images/draw.py    -> tools/images/svg/**.svg       -> (tools/images/render.sh)
                                                                      -> resources/images/**.png
  template   tools/report/letterhead.svg -> tools/report/make_template.py -> resources/blanks/blank_new.dot
  font_widths Liberation Sans (fonts-liberation) -> tools/report/gen_font_widths.py -> document/font_widths_data.cpp
"""
import filecmp
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def files_below(folder):
    found = set()
    for base, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(base, name), folder))
    return found


def compare(pairs):
    """pairs: (generated path, committed path). Returns the list of differences."""
    problems = []
    for made, committed in pairs:
        if not os.path.exists(committed):
            problems.append("not committed: " + os.path.relpath(committed, ROOT))
        elif not os.path.exists(made):
            problems.append("not generated: " + os.path.relpath(committed, ROOT))
        elif not filecmp.cmp(made, committed, shallow=False):
            problems.append("differs from what its source gives: " + os.path.relpath(committed, ROOT))
    return problems


def compare_folders(made, committed):
    names = files_below(made) | files_below(committed)
    return compare([(os.path.join(made, n), os.path.join(committed, n)) for n in sorted(names)])


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def check(kind, tmp):
    if kind == "climate":
        out = os.path.join(tmp, "climate_data.cpp")
        run([sys.executable, os.path.join(ROOT, "tools", "data", "gen_climate.py"),
             os.path.join(ROOT, "data", "climate.tsv"), out])
        return compare([(out, os.path.join(ROOT, "shell", "climate_data.cpp"))])
    if kind == "heat_flux":
        run([sys.executable, os.path.join(ROOT, "tools", "data", "gen_heat_flux.py"),
             os.path.join(ROOT, "data", "heat-flux"), tmp])
        return compare([(os.path.join(tmp, n), os.path.join(ROOT, "calc", n))
                        for n in ("heat_flux_data.h", "heat_flux_data.cpp")])
    if kind == "pictures":
        svg, png = os.path.join(tmp, "svg"), os.path.join(tmp, "images")
        run(["bash", os.path.join(ROOT, "tools", "images", "render.sh"), svg, png])
        return (compare_folders(svg, os.path.join(ROOT, "tools", "images", "svg"))
                + compare_folders(png, os.path.join(ROOT, "resources", "images")))
    if kind == "template":
        out = os.path.join(tmp, "blank_new.dot")
        run([sys.executable, os.path.join(ROOT, "tools", "report", "make_template.py"), out])
        return compare([(out, os.path.join(ROOT, "resources", "blanks", "blank_new.dot"))])
    if kind == "font_widths":
        out = os.path.join(tmp, "font_widths_data.cpp")
        run([sys.executable, os.path.join(ROOT, "tools", "report", "gen_font_widths.py"),
             "/usr/share/fonts/truetype/liberation", out])
        return compare([(out, os.path.join(ROOT, "document", "font_widths_data.cpp"))])
    sys.exit(__doc__)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as tmp:
        problems = check(sys.argv[1], tmp)
    for p in problems:
        print(p)
    if problems:
        sys.exit("%s: %d generated file(s) out of step with their source" % (sys.argv[1], len(problems)))
    print("%s: every generated file is what its source gives" % sys.argv[1])


if __name__ == "__main__":
    main()
