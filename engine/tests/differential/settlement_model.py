"""Independent model of the load-settlement tables of a drilled shaft by the
load-transfer (t-z) method, written for the differential test.

The shaft is cut into as many segments as its capacity table has rows; the
segments are carried from the tip upward for fifteen assumed tip movements,
each segment supported by a t-z curve read at its middle and the tip by a
Q-w curve. The curves are normalized load-transfer curves (averaged trend,
upper bound, lower bound) scaled by the ultimate unit side resistances and
the ultimate base resistance of the capacity analysis, which the capacity
model (capacity_model.py) supplies.

Internal units: inches, pounds, psi. Results in tons and inches (English)
or kN and metres (SI).
"""

import capacity_model as cap

PI_TZ = 3.1416          # perimeter of the stem in the load transfer
TOL = 0.00001           # convergence of a segment's middle movement, in

# normalized side curves: z/D, then t/fs for trend, upper and lower bound
CLAY_TZ = ((0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.020),
           (0, 0.51, 0.72, 0.90, 0.925, 0.945, 0.955, 0.925, 0.90, 0.835),
           (0, 0.74, 0.92, 0.97, 1.01, 1.02, 1.02, 1.00, 0.96, 0.92),
           (0, 0.29, 0.52, 0.70, 0.84, 0.87, 0.89, 0.85, 0.80, 0.75))
SAND_TZ = ((0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.100),
           (0, 0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95),
           (0, 0.45, 0.76, 0.90, 0.98, 1.00, 1.00, 1.00, 1.00, 1.00),
           (0, 0.22, 0.40, 0.54, 0.74, 0.82, 0.90, 0.93, 0.92, 0.90))
# normalized base curves: w/B, then Q/QB for trend, upper and lower bound
CLAY_QW = ((0, 0.005, 0.010, 0.015, 0.025, 0.030, 0.040, 0.050, 0.070, 0.100),
           (0, 0.395, 0.56, 0.70, 0.865, 0.90, 0.95, 0.97, 0.98, 0.991),
           (0, 0.59, 0.75, 0.86, 0.96, 0.98, 0.995, 0.995, 0.994, 0.992),
           (0, 0.20, 0.37, 0.54, 0.77, 0.82, 0.90, 0.94, 0.97, 0.99))
SAND_QW = ((0, 0.005, 0.010, 0.015, 0.025, 0.030, 0.040, 0.050, 0.070, 0.100),
           (0, 0.175, 0.345, 0.485, 0.64, 0.73, 0.88, 1.015, 1.195, 1.46),
           (0, 0.25, 0.48, 0.67, 0.76, 0.84, 0.96, 1.08, 1.28, 1.61),
           (0, 0.10, 0.21, 0.30, 0.52, 0.62, 0.80, 0.95, 1.11, 1.32))


class BeyondStrengthCurve(Exception):
    """A curve depth or the tip below the profile: the run stops."""


def tip_movements(d):
    m = [0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5]
    m13 = 0.01 * d if 0.01 * d >= 0.5 else 0.625
    m14 = 0.025 * d if m13 <= 0.025 * d else 1.25 * m13
    m15 = 0.05 * d if m14 <= 0.05 * d else 1.25 * m14
    return m + [m13, m14, m15]


class Shaft:
    """The inputs of the t-z analysis of one shaft, in inches, psi, pounds.

    layers: (top, bottom, soil type, side resistance at top, at bottom)
    side: the per-increment side table, (depth, unit side resistance)
    """

    def __init__(self, layers, side, d, db, length, hb, ec, qb, toplen):
        self.layers, self.side = layers, side
        self.d, self.db, self.length, self.hb = d, db, length, hb
        self.ec, self.qb, self.toplen = ec, qb, toplen


def strength(points, x):
    n = len(points)
    i = next((k for k in range(1, n) if points[k][0] > x), None)
    if i is None:
        if x - points[-1][0] >= 0.1:
            raise BeyondStrengthCurve(x)
        i = n - 1
    (da, fa), (db, fb) = points[i - 1], points[i]
    if db - da <= 0:
        return (fa + fb) / 2
    return fa + (x - da) * (fb - fa) / (db - da)


def side_table(side, x):
    entries = [(0.0, 0.0)] + list(side)
    for k in range(1, len(entries)):
        if entries[k][0] > x:
            (da, fa), (db, fb) = entries[k - 1], entries[k]
            if db == da:
                return (fa + fb) / 2
            return fa + (x - da) * (fb - fa) / (db - da)
    return entries[-1][1]


def curves(s, cset):
    """The t-z curves (depth, [(z, t)]) and the Q-w curve [(w, Q)]."""
    points = []
    for top, bot, _, ft, fb in s.layers:
        points += [(top, ft), (bot, fb)]
    # A bell or an ignored bottom portion puts the tip below the last
    # increment of the walk: the side resistance of that increment is
    # carried down to the tip, so that a base in clay finds the tip on
    # the strength curve.
    if points[-1][0] > 0 and s.length > points[-1][0]:
        points.append((s.length, points[-1][1]))
    table = []
    for i, (top, bot, ty, _, _) in enumerate(s.layers):
        if bot < top + 1e-12:
            bot = top + 0.1
        if i > 0:
            top = table[-1][1]
        table.append((top, bot, ty))
    depths = []
    for i, (zt, zb, ty) in enumerate(table):
        zm = (zt + zb) / 2
        for z in (zt if i == 0 else zt + 12.01, (zt + zm) / 2, zm, (zm + zb - 0.01) / 2, zb - 0.01):
            depths.append((z, ty))
    tz = []
    for j, (z, ty) in enumerate(depths):
        fs = strength(points, z)
        if j < len(depths) - 1:
            fs = side_table(s.side, z)
        norm = SAND_TZ if ty == 1 else CLAY_TZ
        tz.append((z, [(r * s.d, c * fs) for r, c in zip(norm[0], norm[cset])]))
    base_type = table[-1][2]
    if base_type not in (1, 8, 9) and s.length > points[-1][0]:
        raise BeyondStrengthCurve(s.length)
    norm = SAND_QW if base_type in (1, 8, 9) else CLAY_QW
    b = max(s.db, s.d)
    qw = [(r * b, c * s.qb) for r, c in zip(norm[0], norm[cset])]
    return tz, qw


def read_curve(pts, w):
    for p in range(len(pts)):
        if pts[p][0] >= w:
            if pts[p][0] == w:
                return pts[p][1]
            (za, ta), (zb, tb) = pts[p - 1], pts[p]
            return ta + (w - za) * (tb - ta) / (zb - za)
    return pts[-1][1]


def transfer(s, tz, zm, w):
    if zm < s.toplen:
        return 0.0
    for j in range(len(tz)):
        if tz[j][0] >= zm:
            if tz[j][0] == zm or j == 0:
                return read_curve(tz[j][1], w)
            (da, ca), (db, cb) = tz[j - 1], tz[j]
            ta, tb = read_curve(ca, w), read_curve(cb, w)
            return ta + (zm - da) * (tb - ta) / (db - da)
    return read_curve(tz[-1][1], w)


class OutsideBase(Exception):
    """A tip movement beyond the last point of the base curve."""


def tip_load(qw, wt):
    for p in range(1, len(qw)):
        if qw[p][0] >= wt:
            (wa, qa), (wb, qb) = qw[p - 1], qw[p]
            return qa + (wt - wa) * (qb - qa) / (wb - wa)
    raise OutsideBase(wt)


def stiffness(s, z):
    ea_s = s.ec * 0.7854 * s.d ** 2
    ea_b = s.ec * 0.7854 * s.db ** 2
    z1 = s.length - s.hb
    if z <= z1 or s.length <= z1:
        return ea_s
    return ea_s + (z - z1) * (ea_b - ea_s) / (s.length - z1)


def carry(s, tz, nseg, qt, wt, limit=None):
    """Tip load and movement carried up the shaft: the top load, the top
    movement and, of the top segment, its mean load and middle movement."""
    h = s.length / nseg
    qb, wb = qt, wt
    for k in range(1, nseg + 1):
        zb = s.length - (k - 1) * h
        zm = zb - h / 2
        wm = wb
        tries = 0
        while True:
            t = transfer(s, tz, zm, wm)
            dq = PI_TZ * s.d * h * t
            qtop = qb + dq
            qavg = qb + dq / 2
            ea = stiffness(s, zm)
            wtop = wb + h * qavg / ea
            wm2 = wb + (h / 4) * (qb + (qb + qtop) / 2) / ea
            tries += 1
            if abs(wm2 - wm) <= TOL or (limit is not None and tries > limit):
                break
            wm = wm2
        mid = (zm, qavg, wm2)
        qb, wb = qtop, wtop
    return qb, wb, mid


def settlement_rows(s, nseg, cset, si):
    """The fifteen rows (top load, top movement, tip load, tip movement) in
    report units."""
    tz, qw = curves(s, cset)
    rows = []
    for wt in tip_movements(s.d):
        qt = tip_load(qw, wt)
        qtop, wtop, _ = carry(s, tz, nseg, qt, wt)
        rows.append(report_units((qtop, wtop, qt, wt), si))
    return rows


def report_units(row, si):
    q1, w1, q2, w2 = row
    if si:
        return (q1 * 4.448 / 1000, w1 / 39.37, q2 * 4.448 / 1000, w2 / 39.37)
    return (q1 / 2000, w1, q2 / 2000, w2)


def defined_settlements(s, nseg, trend_rows, setts, si):
    """Rows at the user's settlements (design charts) and the chart load,
    the mean load of the top segment in pounds."""
    tops = [r[1] for r in trend_rows]
    tips = [r[3] for r in trend_rows]
    tz, qw = curves(s, 1)
    out = []
    for st in setts:
        if st < tops[0]:
            wt = 0.0
        elif st > tops[14]:
            wt = tips[14] + (st - tops[14]) * (tips[14] - tips[13]) / (tops[14] - tops[13])
        else:
            i = next(k for k in range(1, 15) if st <= tops[k])
            if st == tops[14]:
                wt = tips[i]
            elif st == tops[i]:
                wt = (tips[i] + tips[i + 1]) / 2 if i + 1 < 15 and tops[i + 1] == tops[i] else tips[i]
            else:
                wt = tips[i - 1] + (tips[i] - tips[i - 1]) * (st - tops[i - 1]) / (tops[i] - tops[i - 1])
        if si:
            wt *= 39.37
        qt = tip_load(qw, wt) if wt > 1e-10 else 0.0
        qtop, wtop, mid = carry(s, tz, nseg, qt, wt, limit=100)
        out.append((report_units((qtop, wtop, qt, wt), si), mid[1]))
    return out


def e_format(v, w, d=4):
    """A real in the exponent form 0.dddd E+xx, right-aligned in w columns."""
    if v == 0:
        s = '0.' + '0' * d + 'E+00'
    else:
        m, e = ('%.*e' % (d - 1, abs(v))).split('e')
        e = int(e) + 1
        s = ('-' if v < 0 else '') + '0.' + m.replace('.', '') + ('E%+03d' % e)
    return s.rjust(w)


def fmt_row(row):
    return e_format(row[0], 17) + ''.join(e_format(v, 16) for v in row[1:])
