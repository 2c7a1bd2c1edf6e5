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


# ------------------------------------------------------ strong rock socket
# The socket as an elastic body (influence factor by modulus ratio and
# slenderness), capped by its ultimate capacity, with the soil above the
# rock transferring load through the lower-bound (curve 1) and upper-bound
# (curve 2) side curves. Feet, tons, tsf.

RHO = [0.00018 * 1.5 ** k for k in range(12)] + [0.025, 0.05, 0.1]
RQD_PTS = ((0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100),
           (0.10, 0.105, 0.11, 0.12, 0.13, 0.14, 0.17, 0.20, 0.47, 0.73, 0.85, 1.00))
LD_PTS = (0, 1, 2, 4, 5, 6, 8, 10, 12, 20)
INFLUENCE = {10: (1.1, 0.5, 0.44, 0.395, 0.385, 0.375, 0.373, 0.37, 0.367, 0.365),
             50: (1.1, 0.45, 0.35, 0.28, 0.26, 0.24, 0.23, 0.215, 0.205, 0.2),
             100: (1.1, 0.43, 0.34, 0.255, 0.235, 0.21, 0.19, 0.18, 0.16, 0.155),
             5000: (1.1, 0.4, 0.33, 0.23, 0.21, 0.19, 0.16, 0.13, 0.11, 0.085)}
# side ratios at w/D = 0, 0.001, ... 0.020: sand and clay, lower and upper
SIDE = {(1, 1): (0, .22, .40, .54, .67, .74, .82, .87, .90, .92, .93, .93, .93, .93, .92, .92, .92, .91, .91, .90, .90),
        (2, 1): (0, .29, .52, .70, .78, .84, .87, .89, .89, .88, .87, .86, .85, .84, .83, .82, .80, .78, .77, .76, .75),
        (1, 2): (0, .45, .76, .90, .95, .98, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0),
        (2, 2): (0, .74, .92, .97, 1.0, 1.01, 1.02, 1.02, 1.02, 1.01, 1.01, 1.0, 1.0, .99, .98, .97, .96, .95, .94, .93,
                 .92)}


def _lin_table(xs, ys, x):
    if x >= xs[-1]:
        return ys[-1]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def influence(r, ld):
    at = {k: _lin_table(LD_PTS, v, ld) for k, v in INFLUENCE.items()}
    if r < 10:
        return 0.385 if ld >= 20 else at[10]
    if r < 50:
        return at[10] - (r - 10) * (at[10] - at[50]) / 40
    if r < 100:
        return at[50] - (r - 50) * (at[50] - at[100]) / 50
    if r < 5000:
        return at[100] - (r - 100) * (at[100] - at[5000]) / 4900
    return at[5000]


class SideMemory:
    """The side ratio last read at a layer bottom and at a layer top, per
    curve, for layers without a side curve of their own; one per shaft."""

    def __init__(self):
        self.bottom = {1: 0.0, 2: 0.0}
        self.top = {1: 0.0, 2: 0.0}


def side_ratio(ty, curve, s, mem, at_top):
    kind = 1 if ty == 1 else 2 if ty in (2, 3) else None
    store = mem.top if at_top else mem.bottom
    if kind is None:
        return store[curve]
    col = SIDE[kind, curve]
    if s <= 0:
        v = 0.0
    elif s >= 0.020:
        v = col[-1]
    else:
        i = min(int(s / 0.001), 19)
        while i > 0 and i * 0.001 > s:
            i -= 1
        v = col[i] + (s - i * 0.001) * (col[i + 1] - col[i]) / 0.001
    store[curve] = v
    return v


def strong_rock_rows(z, types, qs, qb, er, rqd, ds, ec, d, si, mem):
    """Fifteen rows (curve 1 top load and movement, curve 2 top load and
    movement). Lists are indexed by layer number, 1 the surface layer, the
    last the tip layer: z bottom depths (the tip's for the tip layer), types,
    QS at layer bottoms, Er (tsf) and RQD as layer means."""
    itip = len(z) - 1
    sock = [i for i in range(2, itip + 1) if types[i] > 3]
    ns = len(sock)
    se = sr = 0.0
    for i in sock:
        h = z[i] - z[i - 1]
        se += er[i] * h
        sr += rqd[i] * h
    zr = z[itip - ns]
    ls = z[itip] - zr
    if ls > 0:
        er_avg, rqd_avg = se / ls, sr / ls
    else:
        # a tip at (or, with a bell or an ignored bottom portion, above) the
        # top of the rock: a socket of no length, with the rock of the tip
        ls = 0.0
        er_avg, rqd_avg = er[itip], rqd[itip]
    qult = qs[itip] - qs[itip - ns] + qb
    em = er_avg if rqd_avg == 100 else er_avg * _lin_table(RQD_PTS[0], RQD_PTS[1], rqd_avg)
    if not em > 0:
        # (the tip cut above the top of its rock layer leaves that layer a
        # negative thickness in the mean modulus: no rock modulus at all)
        raise ZeroDivisionError('no rock-mass modulus')
    r = ec / em
    i_f = influence(r, ls / ds)
    smax = qult * i_f / (em * ds * ds)
    if smax < 0:
        # (a tip cut above the top of its rock layer can leave the socket a
        # capacity below zero: no curve is defined for it)
        raise ZeroDivisionError('a socket capacity below zero')
    out = [[0.0] * 4 for _ in range(15)]
    for curve in (1, 2):
        for k in range(15):
            s = min(smax, RHO[k])
            ps = qult if RHO[k] >= smax else em * ds * ds * s / i_f
            w0 = ps * ls / (0.7854 * ds * ds * ec) + s * ds + ps * zr / (0.7854 * ds * ds * ec)
            if itip == 2:
                pt_, w = ps, w0
            else:
                load, sb = ps, w0 / d
                for i in range(itip - ns, 0, -1):
                    ql = qs[i] - qs[i - 1] if i > 1 else qs[1]
                    if ql < 1e-20:
                        ql = 0.0
                    t = z[i] - z[i - 1] if i > 1 else z[1]
                    rb = side_ratio(types[i], curve, sb, mem, False)
                    pt = load + rb * ql
                    tol = 0.1 * rb * ql
                    while True:
                        st = sb + pt * t / (0.7854 * d * d * ec * d)
                        rt = side_ratio(types[i], curve, st, mem, True)
                        pn = load + 0.5 * (rb + rt) * ql
                        if abs(pn - pt) > tol and ql > 1e-20:
                            pt = pn
                            continue
                        break
                    load, sb = pn, st
                pt_, w = load, sb * d
            out[k][2 * (curve - 1)] = pt_
            out[k][2 * (curve - 1) + 1] = w
    for row in out:
        if row[1] > 0:
            if si:
                row[:] = [row[0] * 8.896, row[1] / 3.2808, row[2] * 8.896, row[3] / 3.2808]
            else:
                row[1] *= 12
                row[3] *= 12
    return out
