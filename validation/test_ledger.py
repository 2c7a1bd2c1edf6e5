#!/usr/bin/env python3
"""Proves that the validation ledger can fail: engine values moved off the
published ones, through --perturb or through a doctored copy of a report,
turn their rows into DISAGREE and the exit status into 1. Also checks that
the ledger in docs/validation.md is the one the program prints."""

import argparse
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
VALIDATE = ROOT / "scripts" / "validate"
ARGS = None


def ledger(*extra, work=None):
    """Runs scripts/validate; returns the exit status and the verdict of each row."""
    done = subprocess.run([sys.executable, str(VALIDATE), "--korvan", ARGS.korvan,
                           "--work", str(work or ARGS.work), *extra], capture_output=True, text=True)
    verdicts = {}
    for line in done.stdout.splitlines():
        words = line.split()
        if words and words[0].startswith("we"):
            verdicts[words[0]] = next(v for v in ("DISAGREE", "agree", "method difference explained",
                                                  "not reproducible") if line.endswith(v))
    return done.returncode, verdicts


class LedgerCanFail(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        status, cls.baseline = ledger()
        if status == 2 or not cls.baseline:
            raise RuntimeError("the validation projects could not be run")

    def assertOnlyChanged(self, verdicts, changed):
        for row, verdict in self.baseline.items():
            if row not in changed:
                self.assertEqual(verdicts[row], verdict, row)

    def test_engine_values_off_by_more_than_the_tolerance_disagree(self):
        # +0.2 % on a row checked at 0.1 % where the methods coincide, and on
        # a method-difference row (its derived ratio is met to within 0.02 %).
        status, verdicts = ledger("--no-run", "--perturb", "we1-s1-L3-side=1.002",
                                  "--perturb", "we1-s1-L7-side=0.998")
        self.assertEqual(status, 1)
        self.assertEqual(verdicts["we1-s1-L3-side"], "DISAGREE")
        self.assertEqual(verdicts["we1-s1-L7-side"], "DISAGREE")
        self.assertOnlyChanged(verdicts, {"we1-s1-L3-side", "we1-s1-L7-side"})

    def test_a_method_difference_that_vanishes_disagrees(self):
        # An engine that suddenly printed the published Layer 6 resistance
        # (ratio 1 instead of the derived 81/80.5) is a fault, not a success.
        status, verdicts = ledger("--no-run", "--perturb", "we1-s1-L6-side=%r" % (80.5 / 81))
        self.assertEqual(status, 1)
        self.assertEqual(verdicts["we1-s1-L6-side"], "DISAGREE")

    def test_a_change_inside_the_tolerance_still_agrees(self):
        # The base agrees to 0.013 %; another 0.05 % stays inside 0.1 %.
        status, verdicts = ledger("--no-run", "--perturb", "we1-s1-base=1.0005")
        self.assertEqual(status, 0)
        self.assertEqual(verdicts["we1-s1-base"], "agree")

    def test_rows_not_reproducible_are_shown_not_checked(self):
        status, verdicts = ledger("--no-run", "--perturb", "we1-service-ratio=2")
        self.assertEqual(status, 0)
        self.assertEqual(verdicts["we1-service-ratio"], "not reproducible")

    def test_a_doctored_report_disagrees(self):
        # QB of the 163 ft row of the Strength I report raised by 1 %: the
        # base row and the base-curve rows that divide by it must fail.
        with tempfile.TemporaryDirectory() as scratch:
            work = Path(scratch) / "work"
            shutil.copytree(ARGS.work, work)
            report = work / "we1_strength1" / "we1_strength1.kv8o"
            lines = report.read_text(encoding="latin-1").splitlines(keepends=True)
            doctored = 0
            for i, line in enumerate(lines):
                words = line.split()
                if len(words) == 8 and words[0] == "163.0":
                    qb = float(words[3])
                    lines[i] = line.replace(words[3], f"{qb * 1.01:.1f}".rjust(len(words[3])), 1)
                    doctored += 1
            self.assertEqual(doctored, 1)
            report.write_text("".join(lines), encoding="latin-1")
            status, verdicts = ledger("--no-run", work=work)
        self.assertEqual(status, 1)
        changed = {"we1-s1-base", "we4-base-0.5", "we4-base-1.0", "we4-base-2.5", "we4-base-5.0"}
        for row in changed:
            self.assertEqual(verdicts[row], "DISAGREE", row)
        self.assertOnlyChanged(verdicts, changed)

    def test_the_documented_ledger_is_the_printed_one(self):
        done = subprocess.run([sys.executable, str(VALIDATE), "--work", str(ARGS.work), "--no-run", "--markdown"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        docs = (ROOT / "docs" / "validation.md").read_text(encoding="utf-8")
        block = docs.split("<!-- ledger -->\n", 1)[1].split("<!-- /ledger -->", 1)[0]
        self.assertEqual(block, done.stdout,
                         "docs/validation.md is out of date: run scripts/validate --update-docs")

    def test_an_unknown_row_is_a_usage_error(self):
        status, _ = ledger("--no-run", "--perturb", "no-such-row=1.1")
        self.assertEqual(status, 2)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--korvan", required=True)
    parser.add_argument("--work", required=True)
    ARGS, rest = parser.parse_known_args()
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
