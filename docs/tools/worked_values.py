#!/usr/bin/env python3
"""Worked values of the technical manual, checked against the engine.

Each value below is computed by hand from the formulas of the technical
manual (the arithmetic is in the comments), for the small projects in
docs/technical/examples/. The script runs each project through the real
command-line runner and compares the number the report prints with the hand
value. So the manual's formulas and the engine cannot drift apart silently.

usage: worked_values.py KORVAN_EXECUTABLE EXAMPLES_DIR

Common to all projects (English units, straight shaft D = 3 ft, no ignored
portions, FST = 2, FSB = 3):
  perimeter  p  = pi * D        = 3.142 * 3           = 9.426 ft
  base area  Ab = pi / 4 * D^2  = 3.142 / 4 * 9       = 7.0695 sq ft
  base points n = int(2 * Db)   = 6, weights w_k for r = k / 6:
     k = 0..5: 0, 0.2, 0.4, 0.6, 0.53333, 0.46667 (sum 2.2)
  For a shaft of length L the base points lie at z = L + 1 + k; their
  weighted mean depth is L + 4.30303
     ((2*0.2 + 3*0.4 + 4*0.6 + 5*0.53333 + 6*0.46667) / 2.2 = 4.30303).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The report's capacity rows: LENGTH VOLUME QS QB(or WT) QU col6 col7 col8.
COLUMNS = {"LENGTH": 0, "VOLUME": 1, "QS": 2, "QB": 3, "WT": 3, "QU": 4,
           "QBD": 5, "QDN": 6, "LRFD QS": 5, "LRFD QB": 6, "LRFD QU": 7}

# (project, what, length or row, expected, tolerance, how the value is worked)
WORKED = [
    # Clay, alpha method: f = alpha * cu / 2000 = 0.55 * 1000 / 2000 = 0.275 tsf
    # per foot; QS(30) = 0.275 * 9.426 * 30 = 77.7645 tons.
    ("clay_alpha_fs", "QS", 30, 77.7645, 0.05, "alpha cu p L"),
    # Base: q = Nc cu / 2000 = 9 * 0.5 = 4.5 tsf, uniform below the tip, so the
    # weighted mean is 4.5; QB = 4.5 * 7.0695 = 31.81275 tons.
    ("clay_alpha_fs", "QB", 30, 31.81275, 0.05, "Nc cu Ab"),
    # QU = 77.7645 + 31.81275 = 109.57725.
    ("clay_alpha_fs", "QU", 30, 109.57725, 0.05, "QS + QB"),
    # QBD = QS + QB / FSB = 77.7645 + 10.60425 = 88.36875.
    ("clay_alpha_fs", "QBD", 30, 88.36875, 0.05, "QS + QB/FSB"),
    # QDN = QS / FST + QB / FSB = 38.88225 + 10.60425 = 49.4865.
    ("clay_alpha_fs", "QDN", 30, 49.4865, 0.05, "QS/FST + QB/FSB"),
    # Alpha completed from r = cu / pa = 1000 / 2116.8 = 0.47 <= 1.5: 0.55.
    ("clay_nc_completed", "echo alpha top", None, 0.55, 0.0005, "alpha rule"),
    # Nc completed: 6 (1 + 0.2 z / D): top z = 0 -> 6; bottom z = 60 -> 30,
    # held to 9.
    ("clay_nc_completed", "echo Nc top", None, 6.0, 0.0005, "Nc rule, top"),
    ("clay_nc_completed", "echo Nc bottom", None, 9.0, 0.0005, "Nc rule, bottom (cap 9)"),
    # Nc(z) = 6 + 3 z / 60 = 6 + 0.05 z; at the weighted mean base depth
    # 34.30303 (Nc is linear in z, so the weighted mean of q is q at the
    # weighted mean depth): Nc = 7.7151515, q = 3.8575758 tsf,
    # QB = 3.8575758 * 7.0695 = 27.27113 tons.
    ("clay_nc_completed", "QB", 30, 27.27113, 0.05, "completed Nc, base average"),
    # LRFD: LRFD QS = 0.45 * 77.7645 = 34.994; LRFD QB = 0.40 * 31.81275 =
    # 12.7251; LRFD QU = 47.7191.
    ("clay_alpha_lrfd", "LRFD QS", 30, 34.994025, 0.05, "phi_s QS"),
    ("clay_alpha_lrfd", "LRFD QB", 30, 12.7251, 0.05, "phi_b QB"),
    ("clay_alpha_lrfd", "LRFD QU", 30, 47.719125, 0.05, "sum"),
    # Trend load-settlement, cohesive base curve: at the tip movement
    # 0.5 in, w/B = 0.5 / 36 = 0.0138889, between 0.010 (0.56) and
    # 0.015 (0.70): 0.56 + 0.14 * 0.0038889 / 0.005 = 0.6688889;
    # tip load = 0.6688889 * 31.81275 = 21.2794 tons.
    ("clay_alpha_fs", "tip load at 0.5 in", None, 21.2794, 0.01, "Q-w trend curve"),
    # Sand, beta method, gamma = 120 pcf, water table below the profile:
    # increment ending at z: sigma'_m = 120 z - 60 = 120 (z - 0.5) psf,
    # f = 0.5 * 120 (z - 0.5) / 2000 = 0.03 (z - 0.5) tsf;
    # sum over z = 1..L of (z - 0.5) = L^2 / 2, so
    # QS(L) = 0.03 * L^2 / 2 * 9.426 = 0.14139 L^2; QS(20) = 56.556.
    ("sand_beta_fs", "QS", 20, 56.556, 0.05, "beta sigma'_m p"),
    # Base: q = 0.6 N = 12 tsf (below the 30 tsf ceiling);
    # QB = 12 * 7.0695 = 84.834 tons.
    ("sand_beta_fs", "QB", 20, 84.834, 0.05, "0.6 N Ab"),
    # Water table at 10 ft: slices below it weigh 120 - 62.4 = 57.6 pcf.
    # z <= 10: sigma'_m = 120 (z - 0.5), sum = 120 * 50 = 6000;
    # z = 11..20: sigma'_v = 1200 + 57.6 (z - 10), sigma'_m = sigma'_v - 28.8,
    # sum = 10 * 1171.2 + 57.6 * 55 = 14880; total 20880 psf ft;
    # QS(20) = 0.5 * 20880 / 2000 * 9.426 = 49.20372 tons.
    ("sand_beta_water", "QS", 20, 49.20372, 0.05, "buoyant unit weight"),
    # Uplift with reduction factor 0.75: QS = 0.75 * 56.556 = 42.417;
    # WT = VOLUME * 4050 / 2000 with VOLUME = 20 * 7.0695 / 27 = 5.236667
    # cu yd (tip above the water table): WT = 10.604 tons; QU = 53.021.
    ("sand_beta_uplift", "QS", 20, 42.417, 0.05, "uplift reduction"),
    ("sand_beta_uplift", "WT", 20, 10.604250, 0.05, "shaft weight"),
    ("sand_beta_uplift", "QU", 20, 53.02125, 0.05, "QS + WT"),
    # End bearing reduced near the surface (switch on): z < 10 Db = 30 ft, so
    # each base point is scaled by z / 30; the weighted mean depth of the base
    # points of a 20 ft shaft is 24.30303:
    # QB = 84.834 * 24.30303 / 30 = 68.72524 tons.
    ("sand_base_reduced", "QB", 20, 68.72524, 0.05, "shallow-tip reduction"),
    # Sand, Ko method, K = 0.8, no blow count, friction and interface angle
    # 34 degrees: f = K sigma'_v tan(delta) / 2000 at the increment's bottom,
    # sigma'_v = 120 z; sum over z = 1..20 of 120 z = 60 * 20 * 21 = 25200;
    # QS(20) = 0.8 * 0.6745085 * 25200 / 2000 * 9.426 = 64.0878 tons.
    ("sand_ko", "QS", 20, 64.0878, 0.05, "Ko sigma'_v tan(delta)"),
    # Base without blow count, 30 < phi = 34 <= 36: q = 2.667 (34 - 30)
    # = 10.668 tsf; QB = 10.668 * 7.0695 = 75.4174 tons.
    ("sand_ko", "QB", 20, 75.4174, 0.05, "base from the friction angle"),
    # Gravel, beta left to the program: beta = 3.4 exp(-0.025908 z) held to
    # 0.25..3.0; top (z = 0): 3.4 -> 3.0; bottom (z = 100): 3.4 e^-2.5908
    # = 0.2549.
    ("gravel_beta_estimated", "echo beta top", None, 3.0, 0.0005, "gravel beta rule, top"),
    ("gravel_beta_estimated", "echo beta bottom", None, 0.2549, 0.0005, "gravel beta rule, bottom"),
    # Side, gamma = 125 pcf: beta(z) sigma'_m(z), sigma'_m = 125 (z - 0.5):
    # z = 1..4: beta 3.0 (the rule gives more than 3 above 4.83 ft):
    #   187.5 + 562.5 + 937.5 + 1312.5 = 3000;
    # z = 5..10: beta 2.986898, 2.910507, 2.836070, 2.763537, 2.692859,
    #   2.623988 times 562.5 ... 1187.5: 1680.130 + 2000.974 + 2304.307 +
    #   2590.816 + 2861.163 + 3115.986 = 14553.376;
    # total 17553.376 psf ft; QS(10) = 17553.376 / 2000 * 9.426 = 82.7291.
    ("gravel_beta_estimated", "QS", 10, 82.7291, 0.05, "gravel beta by depth"),
    # Base: q = min(0.6 * 30, 30) = 18 tsf; QB = 18 * 7.0695 = 127.251.
    ("gravel_beta_estimated", "QB", 10, 127.251, 0.05, "0.6 N Ab"),
    # SI project, clay cu = 50 kPa, alpha 0.55, Nc 9, D = 1 m, length 10 m,
    # converted on entry: cu = 50 * 20.885 = 1044.25 psf, D = 3.2808 ft,
    # L = 32.808 ft; f = 0.55 * 1044.25 / 2000 = 0.28716875 tsf,
    # p = 3.142 * 3.2808 = 10.3082736 ft; QS is linear in the length, so the
    # row at 10 m interpolated between the 32 and 33 ft rows is
    # 0.28716875 * 10.3082736 * 32.808 = 97.118702 tons = 97.118702 / 0.1124
    # = 864.0454 kN.
    ("clay_si", "QS", 10, 864.0454, 0.01, "SI conversion, alpha cu p L"),
    # Ab = 3.142 / 4 * 3.2808^2 = 8.454846 sq ft; q = 9 * 1044.25 / 2000
    # = 4.699125 tsf; QB = 39.730378 tons = 353.4731 kN; QU = 1217.5185 kN.
    ("clay_si", "QB", 10, 353.4731, 0.01, "SI conversion, Nc cu Ab"),
    ("clay_si", "QU", 10, 1217.5185, 0.01, "QS + QB in kN"),
    # Strong rock (side and base), qu = 20000 psf <= 40320 psf:
    # f = 0.15 * 20000 / 2000 = 1.5 tsf; QS(10) = 1.5 * 9.426 * 10 = 141.39.
    ("strong_rock_socket", "QS", 10, 141.39, 0.05, "0.15 qu"),
    # Base: s = 1 ft, delta = 0.01 ft, Ds = 3 ft:
    # Ksp = (3 + 1/3) / (10 sqrt(1 + 300 * 0.01 / 1)) = 0.1666667;
    # QB = 3 * (20000 / 2000) * 0.7854 * 9 * 0.1666667 = 35.343 tons.
    ("strong_rock_socket", "QB", 10, 35.343, 0.05, "Ksp qu Ab"),
]

NUMBER = r"[-+]?\d*\.\d+(?:E[-+]\d+)?"


def capacity_rows(report):
    """Numeric rows of every capacity table of the report."""
    rows = []
    lines = report.splitlines()
    for i, line in enumerate(lines):
        if line.strip().startswith("LENGTH  VOLUME"):
            for row in lines[i + 2:]:
                fields = row.split()
                if not fields or not all(re.fullmatch(NUMBER, f) for f in fields):
                    if rows and fields:
                        break
                    continue
                rows.append([float(f) for f in fields])
    return rows


def echo_value(report, caption, which):
    """Value of a soil-information line, at the top (0) or bottom (1)."""
    values = [float(m.group(1)) for m in
              re.finditer(re.escape(caption) + r"\s*=\s*(" + NUMBER + ")", report)]
    return values[which]


def tip_load(report, movement):
    """Tip load of the trend-set row whose tip movement equals `movement`."""
    start = report.index("RESULT FROM TREND (AVERAGED) LINE")
    for line in report[start:].splitlines()[4:19]:
        fields = [float(f) for f in line.split()]
        if abs(fields[3] - movement) < 1e-9:
            return fields[2]
    raise LookupError(f"no row with tip movement {movement}")


def measured(report, what, length):
    if what == "echo alpha top":
        return echo_value(report, "STRENGTH REDUCTION FACTOR-ALPHA", 0)
    if what == "echo Nc top":
        return echo_value(report, "END BEARING COEFFICIENT-Nc", 0)
    if what == "echo Nc bottom":
        return echo_value(report, "END BEARING COEFFICIENT-Nc", 1)
    if what == "echo beta top":
        return echo_value(report, "SKIN FRICTION COEFFICIENT- BETA", 0)
    if what == "echo beta bottom":
        return echo_value(report, "SKIN FRICTION COEFFICIENT- BETA", 1)
    if what == "tip load at 0.5 in":
        return tip_load(report, 0.5)
    for row in capacity_rows(report):
        if abs(row[0] - length) < 1e-6:
            return row[COLUMNS[what]]
    raise LookupError(f"no capacity row of length {length}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    korvan, examples = sys.argv[1], sys.argv[2]
    failed = passed = 0
    with tempfile.TemporaryDirectory() as work:
        reports = {}
        for name in sorted({w[0] for w in WORKED}):
            shutil.copy(os.path.join(examples, name + ".kv8d"), work)
            run = subprocess.run([korvan, "--quiet", os.path.join(work, name + ".kv8d")],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"FAIL {name}: korvan exited {run.returncode}: {run.stdout}{run.stderr}")
                failed += 1
                continue
            with open(os.path.join(work, name + ".kv8o"), encoding="latin-1") as f:
                reports[name] = f.read()
        for name, what, length, expected, tol, how in WORKED:
            if name not in reports:
                continue
            at = f" at length {length}" if length is not None else ""
            try:
                got = measured(reports[name], what, length)
            except (LookupError, ValueError, IndexError) as e:
                print(f"FAIL {name}: {what}{at}: not found in the report ({e})")
                failed += 1
                continue
            ok = abs(got - expected) <= tol
            print(f"{'ok  ' if ok else 'FAIL'} {name}: {what}{at} = {got} "
                  f"(by hand {expected:.5f}, {how})")
            passed += ok
            failed += not ok
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
