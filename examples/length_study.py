#!/usr/bin/env python3
"""A small length x diameter study through korvan --json.

Takes a base project whose shaft length is given (for example
examples/sand_english.kv8d), writes one copy per diameter into a scratch
folder, runs them all in one korvan batch and prints, per diameter, the
ultimate and allowable (or LRFD) capacity against shaft length, read from
the capacity table of each run: every row of the table is one shaft length.

    python3 examples/length_study.py examples/sand_english.kv8d \\
        --diameters 2,2.5,3 --lengths 20,30,40

Only the standard library is used. korvan is taken from PATH, or from
--korvan (build/bin/korvan after a build).
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

# Records of the project file changed here: record 3 holds METHOD first
# (2: the shaft length is given), record 4 the minimum and maximum diameter
# first, record 5 the proposed length third (when METHOD is 2).
METHOD_RECORD, DIAMETER_RECORD, LENGTH_RECORD = 3, 4, 5


def set_words(lines, record, values):
    """Replaces the first words of a record (1-based) by `values`."""
    line = lines[record - 1]
    end = line[len(line.rstrip("\r\n")):]
    words = line.split()
    for index, value in values.items():
        words[index] = f"{value:g}"
    lines[record - 1] = " ".join(words) + end


def study_project(project_text, diameter, longest):
    """The project with one stem diameter and, when given, the longest
    length as its proposed length: its capacity table then lists every
    shaft length up to that one."""
    lines = project_text.splitlines(keepends=True)
    set_words(lines, DIAMETER_RECORD, {0: diameter, 1: diameter})
    if longest is not None and lines[METHOD_RECORD - 1].split()[0] == "2":
        set_words(lines, LENGTH_RECORD, {2: longest})
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("project", type=pathlib.Path)
    parser.add_argument("--diameters", default="2,2.5,3", help="stem diameters, comma-separated")
    parser.add_argument("--lengths", default="", help="shaft lengths to print (default: every row)")
    parser.add_argument("--korvan", default=shutil.which("korvan") or "build/bin/korvan")
    args = parser.parse_args()

    diameters = [float(d) for d in args.diameters.split(",")]
    wanted = [float(x) for x in args.lengths.split(",")] if args.lengths else None
    with open(args.project, newline="") as f:
        base = f.read()

    with tempfile.TemporaryDirectory(prefix="korvan-study-") as scratch:
        projects = []
        for d in diameters:
            path = pathlib.Path(scratch) / f"{args.project.stem}_d{d:g}.kv8d"
            with open(path, "w", newline="") as f:
                f.write(study_project(base, d, max(wanted) if wanted else None))
            projects.append(str(path))
        run = subprocess.run([args.korvan, "--quiet", "-j", "0", "--json", "-", *projects],
                             capture_output=True, text=True)
        if run.returncode not in (0, 1):
            sys.exit(run.stderr.strip() or f"korvan ended with status {run.returncode}")
        document = json.loads(run.stdout)

    for diameter, entry in zip(diameters, document["projects"]):
        code = entry["result"]["code"]
        if code != 0 or not entry.get("cases"):
            print(f"diameter {diameter:g}: result {code} ({entry['result']['meaning']})")
            continue
        units = entry["units"]
        names = [c["name"] for c in entry["capacity_columns"]]
        design = names[-1]  # QDN (allowable) or LRFD QU
        print(f"\ndiameter {diameter:g} {units['length']}, {entry['design_method']}, {entry['loading']}")
        print(f"{'length (' + units['length'] + ')':>14} {'QU (' + units['force'] + ')':>14} "
              f"{design + ' (' + units['force'] + ')':>16}")
        # the table comes by columns: one list per column name
        columns = entry["cases"][0]["capacity_table"]
        table = [dict(zip(columns, values)) for values in zip(*columns.values())]
        if wanted:
            # the row nearest to each length asked for (SI rows step by 0.3048 m)
            table = [min(table, key=lambda row: abs(row["LENGTH"] - x)) for x in wanted]
        for row in table:
            print(f"{row['LENGTH']:14.2f} {row['QU']:14.1f} {row[design]:16.1f}")


if __name__ == "__main__":
    main()
