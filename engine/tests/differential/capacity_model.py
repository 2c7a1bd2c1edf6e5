"""An independent model of KORVAN's capacity table, written from the method's
rules (not from the engine's code), for differential testing.

It reads a project file (current format), walks the profile foot by foot,
computes the unit side resistance and the base resistance of every soil type,
and forms the rows of the capacity table as the report prints them: the rows
as computed when a design load is given, the listing resampled at whole feet
(whole metres in SI) when a shaft length is given.

Internal units: ft, psf, pcf, tons, cubic yards, tsf.
"""

import math

PI = 3.142                     # the program's pi for perimeter, base area, volume
FT_PER_M = 3.2808
PSF_PER_KPA = 20.885
PCF_PER_KNM3 = 6.3659
TON_PER_KN = 0.1124
CUYD_PER_M3 = 1.3078
TCY_PER_KNM3 = 0.08594586
WATER = 62.4
PA_CLAY = 2116.8
PA_SAND = 2115.7
DEG_PER_RAD = 57.29           # the walk's conversion of friction angles


def round_half_up(x):
    return math.floor(x + 0.5)


def round_half_away(x):
    return math.floor(abs(x) + 0.5) * (1 if x >= 0 else -1)


def nint(x):
    """Nearest whole number, halves away from zero."""
    return int(round_half_away(x))


# ---------------------------------------------------------------- reading

class Tokens:
    """Each read statement starts on a new line and continues on the
    following lines while it needs values; extra values are ignored."""

    def __init__(self, text):
        self.lines = text.replace('\r', '').split('\n')
        self.i = 0

    def line(self):
        s = self.lines[self.i]
        self.i += 1
        return s

    def read(self, n):
        vals = []
        while len(vals) < n:
            vals += [float(v) for v in self.line().replace(',', ' ').split()]
        return vals[:n]


class Layer:
    pass


def _pair(l1, l2, i):
    return [l1[i], l2[i]]


def series_lengths(p, pdmin, pdincr, share, si):
    """The shortest length and the step of a series of lengths as entered;
    0 gives `share` of the longest length and a step of 3 ft (1 m). No
    shaft is shorter than six stem diameters plus the ignored portions."""
    if pdmin == 0:
        pdmin = share * p['value']
    if pdincr == 0:
        pdincr = 1.0 if si else 3.0
    p['pdmin'] = max(pdmin, 6 * p['dstart'] + p['toplen'] + p['bs'])
    p['pdincr'] = pdincr


def read_project(text):
    t = Tokens(text)
    p = {}
    p['title'] = t.line()
    si = int(t.read(1)[0]) == 2
    p['si'] = si
    r3 = t.read(11)
    p['method'], p['kcycl'] = int(r3[0]), int(r3[1])
    p['rcycl'], p['imod'], p['nlrfd'] = r3[2], int(r3[4]), int(r3[5])
    p['ipent'], p['ichart'], p['tz'] = int(r3[6]), int(r3[7]), int(r3[10])
    (p['dstart'], p['dialim'], p['ratio'], p['belang'], p['toplen'], p['bs'],
     p['epile']) = t.read(7)
    r5 = t.read(5)
    nl = int(r5[0])
    p['wtd'], p['value'], p['fst'], p['fsb'] = r5[1:]
    if p['ipent'] > 0:
        # a series of shorter shafts, down to the minimum length
        pdmin, pdincr = t.read(2)
        series_lengths(p, pdmin, pdincr, 0.7, si)
    if p['ichart'] > 0:
        # design charts: a series of diameters for each of a series of lengths
        pdmin, pdincr, diamincr, npt = t.read(4)
        p['setts'] = []
        if int(npt) > 0:
            p['setts'] = list(t.read(int(npt)))
        else:
            t.line()
        series_lengths(p, pdmin, pdincr, 0.3, si)
        p['diamincr'] = diamincr if diamincr != 0 else (0.15 if si else 0.5)
    L = FT_PER_M if si else 1.0
    S = PSF_PER_KPA if si else 1.0
    G = PCF_PER_KNM3 if si else 1.0
    layers = []
    top = 0.0
    for _ in range(nl):
        head = t.read(2)
        y = Layer()
        y.type = int(head[0])
        y.top_in, y.bot_in = top, head[1]
        top = head[1]
        y.est = False
        ty = y.type
        if ty in (1, 2, 3):
            a, b = t.read(9), t.read(9)
            if ty == 1:
                y.meth = int(t.read(1)[0])
            y.coef = t.read(2)
            y.gam = [v * G for v in _pair(a, b, 1)]
            y.N = _pair(a, b, 4)
            y.fmax, y.qmax = _pair(a, b, 5), _pair(a, b, 6)
            y.lrs, y.lrb = b[7], b[8]
            if ty == 1:
                y.phi = _pair(a, b, 2)
                y.delta = _pair(a, b, 3)
                if not (y.delta[0] > 0 or y.delta[1] > 0):
                    y.delta = list(y.phi)
                y.cu = [0.0, 0.0]
            else:
                y.nc = _pair(a, b, 0)
                y.cu = [v * S for v in _pair(a, b, 3)]
                y.phi = [0.0, 0.0]
        elif ty in (4, 7):
            a, b = t.read(11), t.read(11)
            y.qur = [v * S for v in _pair(a, b, 0)]
            y.qucon = [v * S for v in _pair(a, b, 1)]
            y.cs = [v * L for v in _pair(a, b, 2)]
            y.disct = [v * L for v in _pair(a, b, 3)]
            y.bds = [v * L for v in _pair(a, b, 4)]
            y.fmax, y.qmax = _pair(a, b, 5), _pair(a, b, 8)
            y.lrs, y.lrb = b[9], b[10]
            y.er, y.rqd = _pair(a, b, 6), _pair(a, b, 7)   # intact modulus as entered, RQD %
            y.gam = [0.0, 0.0]
            y.N = [0.0, 0.0]
        elif ty == 5:
            a, b = t.read(9), t.read(9)
            y.gam = [v * G for v in _pair(a, b, 0)]
            y.N = _pair(a, b, 1)
            y.bds = [v * L for v in _pair(a, b, 4)]
            y.fmax, y.qmax = _pair(a, b, 5), _pair(a, b, 6)
            y.lrs, y.lrb = b[7], b[8]
        elif ty == 6:
            a, b = t.read(11), t.read(11)
            y.qur = [v * S for v in _pair(a, b, 0)]
            y.ic = int(a[1])
            y.slump = [v * (1000 / 25.4 if si else 1.0) for v in _pair(a, b, 2)]
            y.phirc = _pair(a, b, 3)
            y.bds = [v * L for v in _pair(a, b, 4)]
            y.fmax = _pair(a, b, 5)
            mod = PSF_PER_KPA / 2000 if si else 144 / 2000
            y.ei = [v * mod for v in _pair(a, b, 6)]
            y.rqd = _pair(a, b, 7)
            y.qmax = _pair(a, b, 8)
            y.lrs, y.lrb = b[9], b[10]
            y.gam = [0.0, 0.0]
            y.N = [0.0, 0.0]
        elif ty in (8, 9):
            a, b = t.read(7), t.read(7)
            y.gam = [v * G for v in _pair(a, b, 0)]
            y.N = _pair(a, b, 1)
            y.coef = _pair(a, b, 2)
            y.fmax, y.qmax = _pair(a, b, 3), _pair(a, b, 4)
            y.lrs, y.lrb = b[5], b[6]
        else:
            raise ValueError('soil type %d' % ty)
        y.fmax = [v * S for v in y.fmax]
        y.qmax = [v * S for v in y.qmax]
        # a zero limit means no limit
        y.fmax = [1e10 if abs(v) < 1e-10 else v for v in y.fmax]
        y.qmax = [1e10 if abs(v) < 1e-10 else v for v in y.qmax]
        y.top, y.bot = y.top_in * L, y.bot_in * L
        layers.append(y)
    p['layers'] = layers
    for k in ('dstart', 'dialim', 'toplen', 'bs', 'wtd', 'pdmin', 'pdincr', 'diamincr'):
        if k not in p:
            continue
        p[k] *= L
    if p['ratio'] == 1:
        p['ratio'] = 0.0
    p['dialim'] = max(p['dstart'], p['dialim'])
    if p['method'] == 2:
        p['pd'] = p['value'] * L
        p['load'] = None
    else:
        p['load'] = p['value'] * (TON_PER_KN if si else 1.0)
        p['pd'] = 0.0  # no design depth, until a rock layer takes its middle
    return p


# ----------------------------------------------------------- stress profile

def stress_table(p):
    table = []
    acc = 0.0
    for y in p['layers']:
        m = int(y.bot - y.top)
        if m <= 0:
            continue
        gt, gb = y.gam
        for k in range(1, m + 1):
            g = gt + k * (gb - gt) / m
            d = y.top + k
            acc += g if d <= p['wtd'] else g - WATER
            table.append((d, acc))
        y.gw = g
    return table


def sigma_v(p, z):
    """Effective vertical stress (psf) at depth z, from a table of one-foot
    slices rebuilt from the current layer depths."""
    table = stress_table(p)
    if z > max(y.bot for y in p['layers']) or len(table) < 2:
        return 0.0
    for i in range(1, len(table)):
        if table[i][0] > z:
            break
    (d0, s0), (d1, s1) = table[i - 1], table[i]
    return s0 + (s1 - s0) * (z - d0) / (d1 - d0)


_PHI0 = ([0, 2, 4, 6, 10, 15, 20], [0, 32, 34, 36, 38, 42, 45])
_PHI20 = ([6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55],
          [30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45])
_PHI40 = ([10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90],
          [31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44])


def _curve(c, n):
    xs, ys = c
    if n <= xs[0]:
        return ys[0]
    for i in range(1, len(xs)):
        if n <= xs[i]:
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (n - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def phi_from_n(n, sv):
    """Friction angle (deg) of sand from the blow count and sigma'v (psf)."""
    if n <= 0:
        return 0.0  # no blow count lends no strength (outside the chart)
    p = sv / 144
    f0, f20, f40 = (_curve(_PHI0, n), _curve(_PHI20, n), _curve(_PHI40, n))
    if 20 < p < 40:
        if n <= 6:
            return 5 * n
        if n < 10:
            return 30 + 0.5 * (n - 6)
        if n <= 55:
            return f20 - (p - 20) * (f20 - f40) / 20
        if n <= 90:
            return f40 + (40 - p) * (45 - f40) / 20
        return 45.0
    if p >= 40:
        if n <= 10:
            return 3 * n
        return f40 if n <= 90 else 45.0
    if n < 6:
        return f0 - (p / 20) * (f0 - 30)
    if n <= 20:
        return f0 - p * (f0 - f20) / 20
    if n <= 55:
        return f20 + (20 - p) * (45 - f20) / 20
    return 45.0


# -------------------------------------------------------------- completion

def complete(p):
    """Fill missing interface angles, side coefficients and Nc."""
    for y in p['layers']:
        ty = y.type
        if ty == 1:
            if y.meth in (1, 2) and (y.N[0] > 0 or y.N[1] > 0):
                y.delta = [phi_from_n(y.N[0], sigma_v(p, y.top)),
                           phi_from_n(y.N[1], sigma_v(p, y.bot))]
            else:
                y.delta = list(y.phi)
            y.m = [0.0, 0.0]
            if y.meth == 3:
                y.m = list(y.coef)
            if y.coef[0] < 1e-5 and y.coef[1] < 1e-5:
                y.est = True
                if y.meth == 2:
                    y.coef = [sand_beta(y.top, y.N[0]), sand_beta(y.bot, y.N[1])]
                else:
                    y.coef = [0.25, 0.25]
        elif ty in (8, 9):
            if y.coef[0] < 1e-5 and y.coef[1] < 1e-5:
                y.est = True
        elif ty in (2, 3):
            if y.coef[0] < 1e-5 and y.coef[1] < 1e-5:
                y.est = True
                y.coef = [clay_alpha(c) for c in y.cu]
            if y.nc[0] < 1e-5 and y.nc[1] < 1e-5:
                cap = 9 if ty == 2 else 7
                y.nc = [min(cap, 6 * (1 + 0.2 * d / p['dstart'])) for d in (y.top, y.bot)]


def clay_alpha(cu):
    r = cu / PA_CLAY
    if r <= 1.5:
        return 0.55
    if r < 2.5:
        return 0.55 - 0.1 * (r - 1.5)
    return 0.4


def sand_beta(z, n):
    b = 1.5 - 0.135 * math.sqrt(z)
    if 0 < n < 15:
        b *= n / 15
    return min(max(b, 0.25), 1.2)


def gravelly_beta(z):
    return min(max(2.0 - 0.15 * (0.3048 * z) ** 0.75, 0.25), 1.8)


def gravel_beta(z):
    return min(max(3.4 * math.exp(-0.025908 * z), 0.25), 3.0)


# ------------------------------------------------------------- depth walk

def interp(pair, dz, thick):
    if thick == 0:
        return pair[0]
    return pair[0] + (pair[1] - pair[0]) * dz / thick


class Case:
    pass


def bell(p, d):
    c = Case()
    c.d = d
    r = p['ratio']
    if r == 0:
        c.db, c.h, c.vu = d, 0.0, 0.0
        c.ab = PI / 4 * d * d
    else:
        c.db = r * d
        c.ab = PI / 4 * c.db ** 2
        toe = 0.25 if d <= 3.52 else 0.5
        th = p['belang'] / 57.29
        c.h = (c.db - d) / (2 * math.tan(th)) + toe
        c.vu = (c.ab * toe + PI * ((d * d + c.db ** 2) / 4 + d * c.db / 4)
                * (c.h - toe) / 3) / 27
    return c


def side_and_base(p, c, y, z, dz, thick, li):
    """Unit side resistance f (tsf), base resistance QB (tons), perimeter
    (ft) and base-validity flag of the increment ending at depth z."""
    ty = y.type
    up = p['kcycl'] == 2
    red = p['rcycl'] * (p['ratio'] if p['ratio'] > 1 else 1.0) if up else 1.0
    iv = lambda pair: interp(pair, dz, thick)
    sv = sigma_v(p, z)
    perim = PI * c.d
    flag = 1
    f = 0.0
    qb = 0.0
    if ty in (1, 8, 9):
        n = iv(y.N)
        phi = iv(y.phi) if ty == 1 else 0.0
        if ty == 1:
            if phi <= 1e-5:
                s = sv * math.tan(phi_from_n(n, sv) / DEG_PER_RAD)
            else:
                s = sv * math.tan(iv(y.delta) / DEG_PER_RAD)
            s *= red
        meth = y.meth if ty == 1 else 2
        if y.est:
            if ty == 8:
                coef = gravelly_beta(z)
            elif ty == 9:
                coef = gravel_beta(z)
            elif meth == 2:
                coef = sand_beta(z, n)
            else:
                coef = min(max(iv(y.coef), 0.25), 1.2)
        else:
            coef = iv(y.coef)
        if coef > 0:
            if meth == 1:
                f = coef * s / 2000
            elif meth == 2:
                gb = y.gw
                sm = sv - gb / 2 if z <= p['wtd'] else sv - (gb - WATER) / 2
                f = coef * sm / 2000
                if up:
                    f *= p['rcycl']
                if ty != 9:
                    f = min(f, 2.1)
            else:
                m = iv(y.m)
                ph = phi / DEG_PER_RAD
                k = math.tan((45 + phi / 2) / DEG_PER_RAD) ** 2
                if sv > 0:  # no stress: the passive limit (left open by the method)
                    ocr = max(1.0, 994.37897 * max(n, 0.0) ** m / sv)
                    k = min((1 - math.sin(ph)) * ocr ** math.sin(ph), k)
                f = k * s / 2000
        # base
        if n > 0:
            qb = min(0.6 * n, 30) * c.ab
            small = False
        else:
            small = phi <= 30
            if small:
                qb = 1e-5
            elif phi <= 36:
                qb = 2.667 * (phi - 30) * c.ab
            elif phi <= 41:
                qb = (16 + 2.8 * (phi - 36)) * c.ab
            else:
                qb = 30 * c.ab
        if p['imod'] == 1:
            if c.db > 4.17 and not small:
                qb *= 50 / (12 * c.db)
            if z < 10 * c.db:
                qb *= z / (10 * c.db)
    elif ty in (2, 3):
        cu = iv(y.cu)
        n = iv(y.N)
        cc = cu
        if cc < 1e-5:
            cc = 200 * n if ty == 2 else 2000 * n / 53
        cc *= red
        alpha = iv(y.coef)
        if y.est:
            alpha = min(max(alpha, 0.25), 1.2)
        if alpha > 0:
            f = alpha * cc / 2000
        nc = iv(y.nc)
        cb = cu / 2000 if (y.cu[0] > 1e-5 or y.cu[1] > 1e-5) else n / 10
        fr = 1.0
        if c.db > 6.25:
            a = min(0.0071 + 0.0021 * z / c.db, 0.015)
            b = min(max(0.45 * math.sqrt(max(2 * cb, 0.0)), 0.5), 1.5)
            fr = min(1.0, 2.5 / (a * 12 * c.db + 2.5 * b))
        q = nc * cb
        if ty == 2:
            q = min(q, 40)
        qb = q * c.ab * fr
    elif ty in (4, 7):
        # strengths extrapolated below the layer's bottom stop at 0
        qur, qucon = max(iv(y.qur), 0.0), max(iv(y.qucon), 0.0)
        q = min(qur, qucon)
        if q <= 40320:
            coef, term = 0.15, q
        else:
            coef, term = 2.5, math.sqrt(q / 144) * 144
        if ty == 4 and not up and q > 144000:
            term = 0.0
        f = coef * term * red / 2000
        ds = iv(y.bds) * c.scale
        if PI * ds >= 0.001:
            perim = PI * ds
        c.ab = 0.7854 * ds * ds
        c.n = int(2 * ds)
        cs, dt = iv(y.cs), max(iv(y.disct), 0.0)
        if cs > 0 and ds > 0:  # without a spacing the rule has no value: no base
            qb = 2.3562 * (qur / 2000) * ds * ds * (3 + cs / ds) / (10 * math.sqrt(1 + 300 * dt / cs))
        if ty == 4 and q <= 144000:
            qb = 0.0
        flag = 0
    elif ty == 5:
        n = iv(y.N)
        b = iv(y.bds) * c.scale
        if p['method'] == 1:
            p['pd'] = (y.top + y.bot) / 2 + p['toplen']
        sp = mid_layer_stress(p, li)
        if z < p['pd'] + 2 * b:
            sp = sv
        if n > 0 and sp > 0:  # without N or stress the material carries nothing
            ph = math.atan((n / (12.2 + 20.3 * sp / 2115.7)) ** 0.34)
            r = 423.14 * n / sp
            s = (1 - math.sin(ph)) * r ** math.sin(ph) * math.tan(0.75 * ph) * sp
            bb = b if b >= 0.001 else p['dstart']
            qb = 1.6853898 * sp * r ** 0.8 * bb * bb / 2000
            f = s * red / 2000
        if PI * b >= 0.001:
            perim = PI * b
    elif ty == 6:
        if p['method'] == 1:
            p['pd'] = (y.top + y.bot) / 2 + p['toplen']
        fs, qb = weak_rock(p, c, y, z, iv)
        f = fs * red / 2000
        b = iv(y.bds) * c.scale
        if PI * b >= 0.001:
            perim = PI * b
    # The accumulated side resistance never decreases; a strength run below 0
    # where an increment ends below its layer's bottom (extrapolated) carries
    # no base either.
    f = max(f, 0.0)
    qb = max(qb, 0.0)
    fmax = iv(y.fmax) / 2000
    if fmax > 5e-8:
        f = min(f, fmax)
    qmax = iv(y.qmax) / 2000
    if qmax < -1e-6:
        qb = abs(qmax) * c.ab
    else:
        qb = min(qb, qmax * c.ab)
    if up:
        qb = 0.0
    return f, qb, perim, flag


def mid_layer_stress(p, li):
    sv = 0.0
    for y in p['layers'][:li]:
        sv += (y.gam[0] + y.gam[1]) / 2 * (y.bot - y.top)
    y = p['layers'][li]
    th = y.bot - y.top
    sv += (y.gam[0] + y.gam[1]) / 4 * th
    zm = y.bot - th / 2
    u = WATER * (zm - p['wtd']) if zm >= p['wtd'] else 0.0
    return sv - u


def walk(p, c):
    c.n = int(2 * c.db)
    c.bs = round_half_away(p['bs_in'])
    prof = {}
    qs = lqs = 0.0
    tl = p['toplen']
    s_next = 0.0
    c.t_last = None
    layers = p['layers']
    for li, y in enumerate(layers):
        # Bottoms become whole feet as the walk reaches them, the layer
        # below starting there; a layer above the end of the ignored top
        # portion is made whole too, and then passed over.
        y.bot = round_half_up(y.bot)
        if li + 1 < len(layers):
            layers[li + 1].top = y.bot
        if y.bot <= tl:
            s_next = max(y.bot, tl)
            continue
        s = max(s_next, tl)
        top = y.top
        thick = y.bot - top
        m = int(y.bot) - int(s)
        for k in range(1, m + 1):
            z = s + k
            dz = k - top + tl if top < tl < y.bot else k
            f, qb, perim, flag = side_and_base(p, c, y, z, dz, thick, li)
            qs += f * perim
            lqs += y.lrs * f * perim
            t = nint(z + c.h + c.bs)
            tip = z + c.h + c.bs
            vol = (tip - c.h) * PI / 4 * c.d ** 2 / 27 + c.vu
            prof[t] = (qs, lqs, f, qb, flag, tip, vol)
            c.t_last = t
        s_next = max(y.bot, tl)
    return prof


# -------------------------------------------------------- capacity table

def table_rows(p, c, prof):
    """The computed rows of one case, in report units, and whether the
    table stopped (design load reached or design length reached)."""
    si = p['si']
    lrfd = p['nlrfd'] == 1
    up = p['kcycl'] == 2
    j0 = nint(c.bs + c.h + p['toplen'])
    b = int(c.bs + c.h)
    last = (c.t_last if c.t_last is not None else 0) - b - c.n - 1
    get = lambda j: prof.get(j, (0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0))
    rows = []
    c.plot = []  # the points of the plot data: depth, ultimate and design values
    stopped = False
    prev_vol = 0.0
    for j in range(j0 + 1, last + 1):
        if c.d >= 1:
            num = den = 0.0
            lastq = None
            base_valid = get(j + b + 1)[4]
            for k in range(c.n):
                pt = get(j + b + 1 + k)
                q = pt[3]
                if base_valid and not pt[4]:
                    q = lastq
                elif pt[4]:
                    lastq = pt[3]
                r = k / c.n
                w = 1.2 * r if r <= 0.5 else (2 - r) * 0.6 / 1.5
                num += w * q
                den += w
            qb = num / den
        else:
            qb = get(j + b + 1)[3]
        qs, lqs, _, _, _, tip, vol = get(j)
        length = tip if tip >= 0.0001 else float(j)
        if vol <= 0.01:
            vol = prev_vol
        prev_vol = vol
        lrb = p['layers'][0].lrb
        for y in p['layers']:
            if y.bot > length:
                lrb = y.lrb
                break
        lqb = qb * lrb
        if up:
            wt = vol * 4050 / 2000
            if length > p['wtd']:
                wt -= (length - p['wtd']) * c.d ** 2 * 0.02450448
            qb = lqb = wt
            p['fsb'] = 1.0
        qu = qs + qb
        if lrfd:
            c6, c7, c8 = lqs, lqb, lqs + lqb
        else:
            c6 = qs + qb / p['fsb']
            c7 = qs / p['fst'] + qb / p['fsb']
            c8 = qu / vol
        c.last_length = length  # ft, for the tip layer
        row = [length, vol, qs, qb, qu, c6, c7, c8]
        design = [c6, c7, c8] if lrfd else [qs / p['fst'], qb / p['fsb'], c7]
        f = TON_PER_KN if si else 1.0
        c.plot.append([length / (FT_PER_M if si else 1.0)] + [v / f for v in [qs, qb, qu] + design])
        if si:
            row = ([length / FT_PER_M, vol / CUYD_PER_M3]
                   + [v / TON_PER_KN for v in (qs, qb, qu, c6, c7)]
                   + [c8 / (TCY_PER_KNM3 if not lrfd else TON_PER_KN)])
        rows.append(row)
        if p['method'] == 1:
            if p['load'] < (c8 if lrfd else c7):
                stopped = True
                break
        elif length >= p['pd'] - 1e-9:  # a length series steps the design depth in floating point
            stopped = True
            break
    return rows, stopped


def resample(p, c, rows):
    """Listing at every whole foot (whole metre in SI)."""
    si = p['si']
    lrfd = p['nlrfd'] == 1
    out = []
    if len(rows) < 2:
        return out
    lim = c.bs + c.h + p['toplen']
    if si:
        lim /= FT_PER_M
    x = 1
    while x <= rows[-1][0]:
        if x > lim and (not si or x <= p['pd'] / FT_PER_M):
            k = next(i for i in range(1, len(rows)) if rows[i][0] >= x)
            a, b = rows[k - 1], rows[k]
            t = (x - a[0]) / (b[0] - a[0])
            row = [a[i] + (b[i] - a[i]) * t for i in range(8)]
            row[0] = float(x)
            if k == 1 and row[2] < 1e-5 and len(rows) >= 3:
                r3 = rows[2]
                row[1] = rows[1][1] * x / rows[1][0]
                row[2] = r3[2] / 2
                row[3] = r3[3]
                row[4] = row[3] + row[2]
                if lrfd:
                    row[5], row[6] = r3[5] / 2, r3[6]
                    row[7] = row[5] + row[6]
                else:
                    row[5], row[6] = r3[5] / 2, r3[6] / 2
                    row[7] = row[4] / row[1]
            out.append(row)
        x += 1
    return out


def fmt_row(p, row):
    d = 2 if p['si'] else 1
    s = ' %8.1f %8.*f' % (row[0], d, row[1])
    for v in row[2:7]:
        s += '%9.*f' % (d, v)
    return s + ' %9.2f' % row[7]


def case_tables(text, formatted=True):
    """The capacity-table lines of every case the report shows, in order:
    diameters every half foot up to the largest, for each length of the
    series (the longest first)."""
    p = read_project(text)
    p['bs_in'] = p['bs']
    complete(p)
    p['wr_count'], p['wr_sum'] = 0, 0.0
    found = False
    tables = []
    d, scale = p['dstart'], 1.0
    first_depth = p['pd']
    charts = p['ichart'] > 0
    series = charts or p['ipent'] > 0
    n_len = n_diam = 1
    while True:
        if (series and n_len > 100) or (charts and n_diam > 20):
            break
        c = bell(p, d)
        c.scale = scale
        prof = walk(p, c)
        rows, stopped = table_rows(p, c, prof)
        found = found or (p['method'] == 1 and stopped)
        if p['method'] == 1:
            out = list(rows)
            if not stopped:
                out += resample(p, c, rows)
        else:
            out = resample(p, c, rows)
        if p['method'] == 1 and not found:
            tables.append((out if not formatted else [fmt_row(p, r) for r in out], stopped, None))
            break  # the design load is out of reach: the run stops
        # the plot data holds every shaft of a length series, else those of
        # the first length
        written = p['ipent'] > 0 or p['pd'] >= first_depth - 1e-9
        tables.append((out if not formatted else [fmt_row(p, r) for r in out], stopped,
                       c.plot if written else None))
        # the weak-rock mean modulus and its warnings belong to one shaft:
        # the next shaft of a series starts them afresh, whatever the tip
        p['wr_count'], p['wr_sum'] = 0, 0.0
        if d < p['dialim']:
            d += p['diamincr'] if charts else 0.5
            scale = d / p['dstart']
            if d < p['dialim'] + 0.02:
                n_diam += 1
                continue
        if series:
            n_diam, d, scale = 1, p['dstart'], 1.0
            p['pd'] -= p['pdincr']
            if p['pd'] > p['pdmin'] - 0.02:
                n_len += 1
                continue
        break
    return tables


def report_rows(text, formatted=True):
    """The capacity-table lines of the first case."""
    return case_tables(text, formatted)[0][:2]


# -------------------------------------------------------------- weak rock

class OutsideMethod(Exception):
    """A project the method leaves undefined (the generator draws again)."""


def _lin(xs, ys, x):
    if x <= xs[0]:
        return ys[0]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


def _two_way(curves, values, along, c, a):
    """values[j] is the curve at curve argument curves[j], tabulated over
    `along`; linear along a curve and between neighbouring curves."""
    if c >= curves[-1]:
        return _lin(along, values[-1], a)
    if c <= curves[0]:
        return _lin(along, values[0], a)
    j = max(i for i in range(len(curves)) if curves[i] <= c)
    v0 = _lin(along, values[j], a)
    if c == curves[j]:
        return v0
    v1 = _lin(along, values[j + 1], a)
    return v0 + (v1 - v0) * (c - curves[j]) / (curves[j + 1] - curves[j])


# fluid-concrete pressure factor: curves by depth of the socket's middle (ft), along the slump (in)
_M = ((0, 13.12, 26.25, 39.37), (5, 6.89, 8.86),
      ((1.0, 1.0, 1.0), (0.52, 0.96, 1.0), (0.47, 0.75, 1.0), (0.35, 0.65, 0.9)))
# smooth-socket side factor: curves by sigma_n/pa, along qu (psf)
_ALPHA_QU = (10415, 20830, 41660, 62490, 83320, 104150)
_ALPHA_ROWS = ((0.2, 0.34, 0.45, 0.5, 0.5, 0.5, 0.5), (0.145, 0.235, 0.3, 0.36, 0.4, 0.44, 0.47),
               (0.107, 0.16, 0.208, 0.245, 0.26, 0.275, 0.29), (0.085, 0.14, 0.16, 0.185, 0.21, 0.22, 0.225),
               (0.07, 0.118, 0.14, 0.155, 0.16, 0.168, 0.172), (0.066, 0.1, 0.122, 0.14, 0.15, 0.153, 0.156))
# smooth-socket n: curves by Em/sigma_n, along qu/pa
_N_QU = (5, 14, 24, 28, 36, 48)
_N_COLS = (400, 500, 600, 1000, 1500, 2000, 3000)
_N_ROWS = ((0.5, 0.5, 0.5, 0.46, 0.42, 0.405, 0.4), (0.5, 0.48, 0.45, 0.38, 0.35, 0.375, 0.24),
           (0.472, 0.42, 0.375, 0.29, 0.255, 0.145, 0.075), (0.458, 0.4, 0.345, 0.26, 0.22, 0.11, 0),
           (0.43, 0.36, 0.29, 0.18, 0.15, 0.04, 0), (0.4, 0.3, 0.21, 0.08, 0.05, 0.018, 0))


def _columns(rows):
    return [tuple(r[j] for r in rows) for j in range(len(rows[0]))]


def chart_m(slump, zc):
    return _two_way(_M[0], _M[2], _M[1], zc, slump)


def chart_alpha(sn_pa, qu):
    return _two_way((1, 2, 3, 4, 5, 6, 7), _columns(_ALPHA_ROWS), _ALPHA_QU, sn_pa, qu)


def chart_n(em_sn, qu_pa):
    return _two_way(_N_COLS, _columns(_N_ROWS), _N_QU, em_sn, qu_pa)


def em_over_ei(rqd, open_joints):
    ys = (0.05, 0.1, 0.3, 0.6) if open_joints else (0.05, 0.15, 0.7, 1.0)
    return _lin((20, 50, 70, 100), ys, rqd)


def jointing_factor(ratio):
    return _lin((0.02, 0.05, 0.1, 0.3, 0.5, 1.0), (0.3, 0.45, 0.55, 0.7, 0.8, 1.0), ratio)


def weak_rock(p, c, y, z, iv):
    """Unit side stress (psf) and base resistance (tons) of a socket in a
    cohesive intermediate geomaterial, for the increment ending at depth z."""
    # The socket runs from the top of rock (the top of the first layer of
    # weak or strong rock) down to the increment, at least one socket
    # diameter long; it lies in the layer holding the increment.
    layers = p['layers']
    rock = [x for x in layers if x.type in (6, 7)]
    tr = rock[0].top
    sock = next((x for x in rock if x.bot >= z), None)
    if sock is None:  # an increment below the deepest rock: no socket
        raise OutsideMethod('weak-rock increment below the rock')
    design = p['pd']
    ls = max(sock.bds[1] * c.scale, z - tr)
    ec = p['epile'] * (PSF_PER_KPA / 2000 if p['si'] else 144 / 2000)
    # below the layer's bottom (a fractional ignored top portion) the values
    # are extrapolated; a modulus run below 0 there counts as 0
    qu = iv(y.qur)
    ei = max(iv(y.ei), 0.0)
    p['wr_count'] += 1
    p['wr_sum'] += ei
    zc = min(40.0, (design + tr) / 2)
    sn = chart_m(iv(y.slump), zc) * 150 * zc
    smooth = y.ic in (2, 4)
    if smooth:
        fa = chart_alpha(sn / PA_SAND, qu) * qu * math.tan(iv(y.phirc) * 3.1416 / 180) / 0.5773519
    else:
        fa = 0.5 * qu
    ratio = em_over_ei(iv(y.rqd), y.ic in (3, 4))
    fa *= jointing_factor(ratio)
    em = p['wr_sum'] / p['wr_count'] * ratio
    n = chart_n(2000 * em / sn, qu / PA_SAND) if smooth else sn / qu
    d = iv(y.bds) * c.scale
    ld = ls / d
    r = math.sqrt(ld)
    lam = math.log10(ec / em)
    omega = 1.14 * r - 0.44 - 0.05 * (r - 1) * lam
    gamma = 0.37 * r + 0.13 - 0.15 * (r - 1) * lam
    if gamma <= 0:
        raise OutsideMethod('a vanishing compliance factor of the socket')
    w = 0.05 * d
    theta = 2000 * em * omega * w / (3.1416 * ls * fa * gamma)
    if theta <= n:
        fs = fa * theta
    else:
        fs = fa * (n + (theta - n) * (1 - n) / (1 - 2 * n + theta))
    x = 0.0
    bracket = 200 * (1 + ld) * (r - omega) / (957.5597 * ls * gamma)
    if bracket > 0:  # else the power is undefined: a socket too stiff to load its base
        x = 2 * em * 0.641592 * ld * bracket ** 0.67 / (1 + ld)
    qb = min(2.5 * qu, 20.88 * x * (304.8 * w) ** 0.67)
    return (fa if smooth else fs), 0.7854 * d * d * qb / 2000
