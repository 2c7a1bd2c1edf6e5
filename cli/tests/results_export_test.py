#!/usr/bin/env python3
"""korvan --json and --csv on the example and engine-test projects.

Each check runs the built korvan on copies of the projects in a scratch
directory. The expected numbers are the report's (.kv8o) own: the JSON holds
the plot data, written with 3 significant digits in exponent form, so a value
agrees with the report when the two differ by no more than the rounding of
both (half a unit of the report's last printed digit plus half a unit of the
plot data's third significant digit).

Usage: results_export_test.py KORVAN SCHEMA PROJECT_DIR...
"""

import csv
import json
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import jsonschema

KORVAN = SCHEMA = None
PROJECTS = []

NUMBER = re.compile(r"^-?\d*\.\d+(E[+-]\d\d)?$")


def numbers(line):
    words = line.split()
    if not words or not all(NUMBER.match(w) for w in words):
        return None
    return [float(w) for w in words]


def plot_rounding(v):
    """Half a unit of the third significant digit of 0.ddd E+xx."""
    if v == 0:
        return 0.0
    return 0.5 * 10 ** (math.floor(math.log10(abs(v))) + 1 - 3)


def agree(report_value, json_value, report_decimals, terms=1):
    tol = 0.5 * 10 ** -report_decimals + terms * plot_rounding(json_value) + 1e-9
    return abs(report_value - json_value) <= tol


def exp_decimals(word_value_text):
    """Report exponent fields (0.dddd E+xx): half a unit of the last digit."""
    mantissa, exponent = word_value_text.split("E")
    digits = len(mantissa.split(".")[1])
    return digits - int(exponent)


def capacity_tables(report):
    """Each capacity table of the report: its column count and numeric rows."""
    lines = report.splitlines()
    tables = []
    for i, line in enumerate(lines):
        if not line.startswith("     LENGTH  VOLUME"):
            continue
        rows = []
        for row_line in lines[i + 2:]:
            values = numbers(row_line)
            if values is None or len(values) != 8:
                break
            rows.append(values)
        tables.append(rows)
    return tables


def settlement_tables(report):
    """Tables under a 'TOP  LOAD' heading: rows of exponent-form words."""
    lines = report.splitlines()
    tables = []
    for i, line in enumerate(lines):
        if "TOP  LOAD" not in line:
            continue
        rows = []
        for row_line in lines[i + 2:]:
            if numbers(row_line) is None:
                break
            rows.append(row_line.split())
        if len(rows) == 15:
            tables.append(rows)
    return tables


def chart_tables(report):
    """DESIGN CHART CURVES: per settlement, {diameter: {length: load}}."""
    charts = []
    diameters = []
    for line in report.splitlines():
        if "- SETTLEMENT," in line:
            charts.append({})
            continue
        if not charts:
            continue
        stripped = line.strip()
        if stripped.startswith("(FT)") or stripped.startswith("(M)"):
            diameters = [float(w) for w in stripped.split()[1:]]
            continue
        values = numbers(line)
        if values and len(values) == len(diameters) + 1:
            for d, load in zip(diameters, values[1:]):
                charts[-1].setdefault(d, {})[values[0]] = load
    return charts


def interpolate(rows, key, x):
    """Linear interpolation of a column at LENGTH x between JSON rows, as the
    report resamples, and the uncertainty that the rounded LENGTHs of the
    plot data add: the slope times their rounding."""
    for a, b in zip(rows, rows[1:]):
        if a["LENGTH"] <= x + 1e-9 and x <= b["LENGTH"] + 1e-9:
            span = b["LENGTH"] - a["LENGTH"]
            if abs(span) < 1e-12:
                return a[key], 0.0
            slope = (b[key] - a[key]) / span
            return a[key] + (x - a["LENGTH"]) * slope, abs(slope) * 2 * plot_rounding(b["LENGTH"])
    return None, 0.0


def rows(columns):
    """A table written by columns as a list of rows (dicts)."""
    lengths = {len(v) for v in columns.values()}
    assert len(lengths) <= 1, f"columns of different lengths: {lengths}"
    return [dict(zip(columns, values)) for values in zip(*columns.values())]


def run_korvan(*args, cwd=None):
    return subprocess.run([KORVAN, *args], cwd=cwd, capture_output=True, text=True, timeout=600)


class Scratch:
    def __init__(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="korvan-results-"))

    def copy(self, project):
        target = self.dir / pathlib.Path(project).name
        shutil.copy(project, target)
        return target

    def cleanup(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class AllProjects(unittest.TestCase):
    """Every example and engine-test project in one batch."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = Scratch()
        cls.projects = [cls.scratch.copy(p) for p in PROJECTS]
        serial = cls.scratch.dir / "serial.json"
        parallel = cls.scratch.dir / "parallel.json"
        cls.serial_run = run_korvan("-q", "--json", str(serial), *map(str, cls.projects))
        cls.document = json.loads(serial.read_text())
        cls.parallel_run = run_korvan("-q", "-j", "2", "--json", str(parallel), *map(str, cls.projects))
        cls.parallel_document = json.loads(parallel.read_text())
        cls.schema = json.loads(pathlib.Path(SCHEMA).read_text())

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def entries(self):
        for project, entry in zip(self.projects, self.document["projects"]):
            report = project.with_suffix(".kv8o").read_text(errors="replace")
            yield project.name, entry, report

    def test_documents_follow_the_schema(self):
        validator = jsonschema.Draft7Validator(self.schema)
        for document in (self.document, self.parallel_document):
            errors = [f"{list(e.absolute_path)}: {e.message}" for e in validator.iter_errors(document)]
            self.assertEqual(errors, [])
        self.assertEqual(self.document["schema_version"].split(".")[0], "1")

    def test_schema_refuses_a_misnamed_key(self):
        # The schema must be able to fail: a t-z curve with a misspelt column.
        broken = json.loads(json.dumps(self.document))
        entry = next(e for e in broken["projects"] if e.get("tz_curves"))
        entry["tz_curves"][0]["tt"] = entry["tz_curves"][0].pop("t")
        self.assertFalse(jsonschema.Draft7Validator(self.schema).is_valid(broken))

    def test_parallel_batch_gives_the_same_document(self):
        self.assertEqual(self.parallel_document, self.document)

    def test_projects_in_input_order_with_their_result_codes(self):
        names = [pathlib.Path(e["project_file"]).name for e in self.document["projects"]]
        self.assertEqual(names, [p.name for p in self.projects])
        for name, entry, report in self.entries():
            # the summary's message count follows the same lines of the runtime file
            self.assertIsInstance(entry["result"]["code"], int, name)

    def test_units_follow_the_project(self):
        seen = set()
        for name, entry, report in self.entries():
            if "units" not in entry:
                continue
            si = entry["units_system"] == "SI"
            # the report's capacity heading says which system the run printed
            self.assertEqual(si, "( KN )" in report or "( M )" in report, name)
            self.assertEqual(entry["units"]["force"], "kN" if si else "tons", name)
            self.assertEqual(entry["units"]["length"], "m" if si else "ft", name)
            seen.add(entry["units_system"])
        self.assertEqual(seen, {"English", "SI"})

    def test_capacity_rows_agree_with_the_report(self):
        checked = 0
        for name, entry, report in self.entries():
            cases = entry.get("cases", [])
            tables = capacity_tables(report)
            decimals = 2 if entry.get("units_system") == "SI" else 1
            lrfd = entry.get("design_method") == "LRFD"
            base = "WT" if entry.get("loading") == "uplift" else "QB"
            # report columns: LENGTH VOLUME QS QB QU, then QBD QDN QU/VOLUME
            # (factors of safety) or LRFD QS, LRFD QB, LRFD QU (LRFD)
            keys = {2: "QS", 3: base, 4: "QU"}
            keys.update({5: "LRFD QS", 6: "LRFD QB"} if lrfd else {5: "QBD", 6: "QDN"})
            for case, printed in zip(cases, tables):
                table = rows(case["capacity_table"])
                if len(table) < 3:
                    continue
                for row in printed:
                    x = row[0]
                    # the report's first resampled rows use a rule of their own
                    if x <= table[1]["LENGTH"] or x > table[-1]["LENGTH"]:
                        continue
                    # a computed row printed as it is (LENGTH in 1 decimal), else
                    # the report's resampling at whole feet or metres
                    near = [r for r in table if abs(r["LENGTH"] - x) <= 0.05 + plot_rounding(r["LENGTH"])]
                    for column, key in keys.items():
                        # QBD = QS + QB/FSB adds two rounded values; an
                        # interpolated value mixes the rounding of two rows
                        terms = 2 if key == "QBD" else 1
                        computed = bool(near) and agree(row[column], near[0][key], decimals, terms)
                        value, length_error = interpolate(table, key, x)
                        resampled = (value is not None and
                                     abs(row[column] - value) <= 0.5 * 10 ** -decimals +
                                     2 * terms * plot_rounding(value) + length_error + 1e-9)
                        self.assertTrue(computed or resampled,
                                        f"{name} case {case['case']} LENGTH {x} {key}: "
                                        f"report {row[column]}, JSON {value}")
                        checked += 1
        self.assertGreater(checked, 1000)

    def test_settlement_curves_are_report_tables(self):
        checked = 0
        for name, entry, report in self.entries():
            tables = settlement_tables(report)
            for case in entry.get("cases", []):
                for curve_name in ("averaged", "upper_bound", "lower_bound"):
                    if curve_name not in case["load_settlement"]:
                        continue
                    curve = rows(case["load_settlement"][curve_name])

                    def matches(table):
                        keys = ["top_load", "top_movement", "tip_load", "tip_movement"]
                        for point, words in zip(curve, table):
                            for key, word in zip(keys, words):
                                if not agree(float(word), point[key], exp_decimals(word)):
                                    return False
                        return True

                    self.assertTrue(any(matches(t) for t in tables),
                                    f"{name} case {case['case']} {curve_name}: no report table")
                    checked += 1
        self.assertGreater(checked, 10)

    def test_design_chart_points_agree_with_the_report(self):
        checked = 0
        for name, entry, report in self.entries():
            charts = entry.get("design_charts", [])
            printed = chart_tables(report)
            for chart, table in zip(charts, printed):
                for curve in chart["curves"]:
                    diameter = round(curve["diameter"], 2)
                    column = table.get(diameter)
                    self.assertIsNotNone(column, f"{name}: diameter {diameter}")
                    for point in rows({"length": curve["length"], "capacity": curve["capacity"]}):
                        length = round(point["length"], 2)
                        self.assertIn(length, column, f"{name}: length {length}")
                        # half a unit of 2 decimals; the report divides pounds by
                        # 224.82, the graphs by 224.82014388... (a relative 6.4e-7)
                        self.assertAlmostEqual(column[length], point["capacity"],
                                               delta=0.005 + 1e-6 * abs(point["capacity"]),
                                               msg=f"{name} diameter {diameter} length {length}")
                        checked += 1
            if charts:
                self.assertEqual(len(charts), len(printed), name)
        self.assertGreater(checked, 50)

    def test_warnings_carry_their_text(self):
        entry = next(e for n, e, r in self.entries() if n == "weak_rock_warnings.kv8d")
        texts = [m["text"] for m in entry["messages"] if m["kind"] == "warning"]
        # the weak-rock socket checks of the runtime file
        self.assertIn("L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0", "\n".join(texts))
        self.assertTrue(all(t.strip() for t in texts))


class FailuresInOneBatch(unittest.TestCase):
    """A malformed project, a code-7 project and a missing file around a good one."""

    def test_order_codes_and_messages(self):
        scratch = Scratch()
        try:
            good = scratch.copy(next(p for p in PROJECTS if p.endswith("sand_english.kv8d")))
            seven = scratch.copy(next(p for p in PROJECTS if p.endswith("need_another_layer.kv8d")))
            malformed = scratch.dir / "malformed.kv8d"
            # the first two lines of a project only: the file ends early
            malformed.write_text("".join(good.read_text().splitlines(keepends=True)[:2]))
            missing = scratch.dir / "missing.kv8d"
            out = scratch.dir / "batch.json"
            for jobs in ("1", "3"):
                run = run_korvan("-q", "-j", jobs, "--json", str(out),
                                 str(malformed), str(good), str(missing), str(seven))
                self.assertEqual(run.returncode, 1, run.stderr)
                doc = json.loads(out.read_text())
                entries = doc["projects"]
                self.assertEqual([pathlib.Path(e["project_file"]).name for e in entries],
                                 ["malformed.kv8d", "sand_english.kv8d", "missing.kv8d",
                                  "need_another_layer.kv8d"])
                bad, ok, absent, seventh = entries
                self.assertEqual(bad["result"]["code"], 12)
                self.assertTrue(any(m["kind"] == "error" for m in bad["messages"]))
                self.assertNotIn("cases", bad)
                self.assertEqual(ok["result"]["code"], 0)
                self.assertEqual(len(ok["cases"]), 1)
                self.assertIsNone(absent["result"]["code"])
                self.assertIn("missing.kv8d", absent["problem"])
                self.assertEqual(seventh["result"]["code"], 7)
                self.assertIn("NEED ANOTHER SOIL LAYER", seventh["result"]["meaning"])
                # no capacity row reached the design load, so none was plotted
                self.assertEqual(seventh.get("cases", []), [])
        finally:
            scratch.cleanup()

    def test_outputs_that_cannot_be_written(self):
        scratch = Scratch()
        try:
            good = scratch.copy(next(p for p in PROJECTS if p.endswith("sand_english.kv8d")))
            run = run_korvan("-q", "--json", str(scratch.dir / "no" / "such" / "dir.json"), str(good))
            self.assertEqual(run.returncode, 2)
            self.assertIn("cannot write the JSON results", run.stderr)
            self.assertFalse(good.with_suffix(".kv8o").exists())  # nothing ran
            a_file = scratch.dir / "plain"
            a_file.write_text("")
            run = run_korvan("-q", "--csv", str(a_file), str(good))
            self.assertEqual(run.returncode, 2)
            self.assertIn("cannot make the CSV folder", run.stderr)
            # a project's own folder taken by a file: the run is done, its
            # tables cannot be written, korvan says so and fails
            (scratch.dir / "tables").mkdir()
            (scratch.dir / "tables" / "sand_english").write_text("")
            run = run_korvan("-q", "--csv", str(scratch.dir / "tables"), str(good))
            self.assertEqual(run.returncode, 1)
            self.assertIn("CSV results of", run.stderr)
            self.assertTrue(good.with_suffix(".kv8o").exists())
        finally:
            scratch.cleanup()

    def test_json_on_stdout_is_the_document_alone(self):
        scratch = Scratch()
        try:
            good = scratch.copy(next(p for p in PROJECTS if p.endswith("sand_english.kv8d")))
            run = run_korvan("--json", "-", str(good))
            self.assertEqual(run.returncode, 0, run.stderr)
            doc = json.loads(run.stdout)
            self.assertEqual(doc["projects"][0]["result"]["code"], 0)
            self.assertIn("result 0, messages 0, report", run.stderr)
        finally:
            scratch.cleanup()


class CsvReadBack(unittest.TestCase):
    """The CSV tables of SI and English projects hold the JSON's numbers."""

    def test_csv_equals_json(self):
        scratch = Scratch()
        try:
            names = ("charts_si.kv8d", "sand_english.kv8d", "sand_si_uplift.kv8d")
            projects = [scratch.copy(p) for p in PROJECTS if pathlib.Path(p).name in names]
            out = scratch.dir / "r.json"
            # a decimal comma locale must not change the separator
            env = dict(os.environ, LC_ALL="de_DE.UTF-8", LC_NUMERIC="de_DE.UTF-8")
            run = subprocess.run([KORVAN, "-q", "--json", str(out), "--csv", str(scratch.dir / "csv"),
                                  *map(str, projects)], capture_output=True, text=True, env=env)
            self.assertEqual(run.returncode, 0, run.stderr)
            doc = json.loads(out.read_text())
            for project, entry in zip(projects, doc["projects"]):
                folder = scratch.dir / "csv" / project.stem
                units = entry["units"]
                with open(folder / "capacity.csv", newline="") as f:
                    records = list(csv.reader(f))
                header = records[0]
                columns = entry["capacity_columns"]
                self.assertEqual(header[2:], [f"{c['name']} ({c['unit']})" for c in columns])
                self.assertEqual(header[1], f"stem diameter ({units['length']})")
                expected = [[str(c["case"]), c["stem_diameter"]] + [r[col["name"]] for col in columns]
                            for c in entry["cases"] for r in rows(c["capacity_table"])]
                got = [[r[0]] + [float(v) for v in r[1:]] for r in records[1:]]
                self.assertEqual(got, expected, project.name)

                with open(folder / "load_settlement.csv", newline="") as f:
                    records = list(csv.DictReader(f))
                force, movement = units["force"], units["movement"]
                expected = [(str(c["case"]), curve.replace("_", " "), p["top_load"], p["tip_movement"])
                            for c in entry["cases"]
                            for curve in ("averaged", "upper_bound", "lower_bound")
                            for p in rows(c["load_settlement"].get(curve, {}))]
                got = [(r["case"], r["curve"], float(r[f"top load ({force})"]),
                        float(r[f"tip movement ({movement})"])) for r in records]
                self.assertEqual(got, expected, project.name)

                if entry.get("design_charts"):
                    with open(folder / "design_charts.csv", newline="") as f:
                        records = list(csv.DictReader(f))
                    expected = [(ch["settlement"], cu["diameter"], x, y)
                                for ch in entry["design_charts"] for cu in ch["curves"]
                                for x, y in zip(cu["length"], cu["capacity"])]
                    got = [(float(r[f"settlement ({movement})"]), float(r[f"diameter ({units['length']})"]),
                            float(r[f"length ({units['length']})"]), float(r[f"capacity ({force})"]))
                           for r in records]
                    self.assertEqual(got, expected, project.name)

                with open(folder / "summary.csv", newline="") as f:
                    summary = dict(csv.reader(f))
                self.assertEqual(summary["units system"], entry["units_system"])
                self.assertEqual(summary["result code"], "0")
        finally:
            scratch.cleanup()


def main():
    global KORVAN, SCHEMA, PROJECTS
    KORVAN, SCHEMA = sys.argv[1], sys.argv[2]
    for directory in sys.argv[3:]:
        PROJECTS += sorted(str(p) for p in pathlib.Path(directory).glob("*.kv8d"))
    unittest.main(argv=[sys.argv[0], "-v"])


if __name__ == "__main__":
    main()
