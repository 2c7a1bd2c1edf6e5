#!/usr/bin/env python3
"""Differential test of the capacity table: random but physically sensible
projects (layered profiles mixing soil and rock types, water table inside a
layer, bells, English and SI, LRFD and factors of safety, compression and
uplift, design load or shaft length given) are run through korvan, and the
report's capacity table of every case, and the capacity points of the plot
data, are compared with an independent model (capacity_model.py) at printed
precision.

One unit of the last printed digit is allowed for rounding ties between two
computations of the same value in a different order of operations.

usage: compare_capacity.py --korvan PATH --work DIR [--seed S] [--count N]
                           [--types 1,2,...] [--keep]
"""

import argparse
import math
import os
import random
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capacity_model as model  # noqa: E402

END_OF_TABLE = ('AXIAL LOAD', 'LOAD SETTLEMENT', 'CASE ANALYZED', 'NEED ANOTHER')
ROW = re.compile(r'^ [ *0-9.-]{7}[0-9*] [ *0-9.-]{7}[0-9*][ *0-9.-]{45} [ *0-9.-]{8}[0-9*] *$')


def g(v):
    """A real as the project file writes it (8 significant digits)."""
    s = '%.8g' % v
    return s


class Gen:
    """Draws one project. Values are drawn in English units and written
    in SI (converted with the program's factors, rounded) when SI is drawn."""

    def __init__(self, rnd, types, chart_share=0.1, diameter_steps=None):
        self.r = rnd
        self.types = types
        self.chart_share = chart_share        # of the projects given a shaft length
        self.diameter_steps = diameter_steps  # ft; None: the default (0) or 0.4 ft

    def u(self, a, b, nd=3):
        return round(self.r.uniform(a, b), nd)

    def pair(self, a, b, nd=3):
        # top and bottom values differ: no symmetry between the two ends
        x = self.u(a, b, nd)
        y = self.u(a, b, nd)
        while y == x:
            y = self.u(a, b, nd)
        return x, y

    def ipair(self, a, b):
        x = self.r.randint(a, b)
        y = self.r.randint(a, b)
        while y == x:
            y = self.r.randint(a, b)
        return x, y

    def project(self):
        r = self.r
        si = r.random() < 0.4
        L = 1 / model.FT_PER_M if si else 1.0
        S = 1 / model.PSF_PER_KPA if si else 1.0
        G = 1 / model.PCF_PER_KNM3 if si else 1.0
        nd = 3
        d = self.u(2.0, 5.0, 1) if r.random() < 0.93 else self.u(0.7, 0.95, 2)
        ratio = 0.0
        ang = 0.0
        if r.random() < 0.3:
            ratio = self.u(1.5, 2.8, 2)
            ang = self.u(30, 45, 1)
        db = d * max(ratio, 1.0)
        toplen = r.choice([0, 0, self.u(1, 4, 1), self.u(4, 12, 1)])
        bs = r.choice([0, 0, self.u(0.2, 2, 1)])
        nl = r.randint(1, 4) if r.random() < 0.85 else r.randint(5, 9)
        layers = []
        depth = 0.0
        for i in range(nl):
            ty = r.choice(self.types)
            th = self.u(3, 25, 1) if i < nl - 1 else self.u(45, 80, 1)
            if i < nl - 1 and r.random() < 0.05:
                th = self.u(0.2, 0.9, 1)  # a seam thinner than a foot
            if r.random() < 0.5:
                th = float(round(th)) + r.choice([0, 0, 0.5])  # half feet round down the profile
            depth += th
            layers.append((ty, depth))
        method = r.choice([1, 2])
        kcycl = r.choice([1, 1, 2])
        wtd = r.choice([self.u(0, depth, 1), depth + 20, 0, layers[0][1]])
        lines = []
        lines.append('Differential project %s' % ('SI' if si else 'English'))
        lines.append('%d ' % (2 if si else 1))
        rc = self.u(0.6, 0.9, 2) if kcycl == 2 else 1
        lines.append('%d %d %s 1 %d %d 0 0 0 0 0' % (method, kcycl, g(rc), r.choice([0, 1]),
                                                     r.choice([1, 2])))
        dialim = 0
        if r.random() < 0.15:
            dialim = round((d + r.choice([0.5, 1.0, 1.3])) * L, nd)  # a series of diameters
        ipent = 1 if method == 2 and r.random() < 0.15 else 0
        ichart = 1 if method == 2 and r.random() < self.chart_share else 0
        if ichart and not dialim:
            dialim = round((d + 1.0) * L, nd)
        lines[-1] = lines[-1].replace(' 0 0 0 0 0', ' %d %d 0 0 0' % (ipent, ichart))
        lines.append(' '.join(g(v) for v in (round(d * L, nd), dialim, ratio, ang, round(toplen * L, nd),
                                             round(bs * L, nd), 4000000 if not si else 27000000)))
        top_needed = depth - 2 * db - 6
        if method == 2:
            value = round(self.u(max(toplen + bs + 8, 0.3 * top_needed), top_needed, 1) * L, 2)
            if r.random() < 0.05:
                value = round((depth + self.u(-3, 5, 1)) * L, 2)  # the base needs more profile
        else:
            value = 0  # filled in by the caller from the model
        lines.append('%d %s %s %s %s' % (nl, g(round(wtd * L, nd)), '@LOAD@' if method == 1 else g(value),
                                         g(self.u(1.8, 2.5, 2)), g(self.u(2.2, 3.0, 2))))
        if ipent:
            lines.append('%s %s' % (g(round(value * self.u(0.5, 0.8, 2), 2)), g(r.choice([1, 2, 3]) if not si else 1)))
        if ichart:
            # minimum length, length and diameter increments (0: defaults), two settlements
            steps = [0, round(0.4 * L, 3)] if self.diameter_steps is None else \
                [round(v * L, 3) for v in self.diameter_steps]
            lines.append('%s %s %s 2' % (g(r.choice([0, round(value * 0.6, 2)])), g(r.choice([0, 5 * L])),
                                         g(r.choice(steps))))
            lines.append('0.5 1 ' if not si else '0.0127 0.0254 ')
        for ty, bot in layers:
            lines.append('%d %s ' % (ty, g(round(bot * L, nd))))
            lines += self.layer(ty, d, L, S, G)
        return '\r\n'.join(lines) + '\r\n', method

    def layer(self, ty, d, L, S, G):
        r = self.r
        lrs, lrb = self.u(0.45, 0.65, 2), self.u(0.4, 0.6, 2)
        fmax = r.choice([0, 0, round(self.u(300, 5000, 0) * S, 2)])
        # a negative limit of unit base resistance is a fixed unit base resistance
        qmax = r.choice([0, 0, 0, round(self.u(30000, 90000, 0) * S, 2), -round(self.u(10000, 60000, 0) * S, 2)])
        out = []
        if ty == 1:
            gam = self.pair(105 * G, 130 * G, 3)
            n = self.ipair(5, 50) if r.random() < 0.75 else (0, 0)
            if n != (0, 0) and r.random() < 0.1:
                n = (0, n[1]) if r.random() < 0.5 else (n[0], 0)  # blow counts at one end only
            phi = self.pair(31, 40, 1) if (n == (0, 0) or r.random() < 0.5) else (0, 0)
            if n == (0, 0) and r.random() < 0.2:
                phi = self.pair(25, 30, 1)  # too loose for a base from the friction angle
            # an interface angle of its own is replaced by the friction angle
            delta = self.pair(20, 30, 1) if r.random() < 0.2 else (0, 0)
            for k in range(2):
                out.append('0.0 %s %s %s %d %s %s %s %s ' % (g(gam[k]), g(phi[k]), g(delta[k]), n[k], g(fmax),
                                                           g(qmax), g(lrs), g(lrb)))
            meth = r.choice([1, 2, 3])
            if meth == 3 and phi == (0, 0):
                meth = r.choice([1, 2])
            out.append('%d ' % meth)
            if r.random() < 0.4:
                coef = (0, 0)
            else:
                coef = {1: self.pair(0.4, 1.0), 2: self.pair(0.3, 1.0), 3: self.pair(0.2, 0.8)}[meth]
            out.append('%s %s ' % (g(coef[0]), g(coef[1])))
        elif ty in (2, 3):
            gam = self.pair(108 * G, 128 * G, 3)
            hi = 5000 if ty == 2 else 12000
            cu = self.pair(400 * S, hi * S, 2) if r.random() < 0.8 else (0, 0)
            if cu != (0, 0) and r.random() < 0.1:
                cu = (0, cu[1]) if r.random() < 0.5 else (cu[0], 0)  # a strength at one end only
            n = self.ipair(5, 30)
            nc = (0, 0) if r.random() < 0.5 else self.pair(6, 9, 2)
            for k in range(2):
                out.append('%s %s 0.0 %s %d %s %s %s %s ' % (g(nc[k]), g(gam[k]), g(cu[k]), n[k], g(fmax),
                                                           g(qmax), g(lrs), g(lrb)))
            alpha = (0, 0) if r.random() < 0.5 else self.pair(0.3, 0.6)
            out.append('%s %s ' % (g(alpha[0]), g(alpha[1])))
        elif ty in (4, 7):
            qur = self.pair(30000 * S, 1500000 * S, 1)
            qucon = self.pair(500000 * S, 800000 * S, 1)
            cs = self.pair(1 * L, 5 * L)
            dt = self.pair(0.005 * L, 0.05 * L, 4)
            bds = self.pair(max(d - 0.5, 1.5) * L, d * L)
            el = self.pair(500000, 2000000, 0)
            rqd = self.pair(40, 100, 0)
            for k in range(2):
                out.append(' '.join(g(v) for v in (qur[k], qucon[k], cs[k], dt[k], bds[k], fmax, el[k], rqd[k],
                                                   qmax, lrs, lrb)) + ' ')
        elif ty == 5:
            gam = self.pair(118 * G, 135 * G, 3)
            n = self.ipair(20, 80)
            bds = (0, 0) if r.random() < 0.4 else self.pair(max(d - 0.5, 1.5) * L, d * L)
            e = self.pair(20000, 80000, 0)
            for k in range(2):
                out.append(' '.join(g(v) for v in (gam[k], n[k], 0.3, e[k], bds[k], fmax, qmax, lrs, lrb)) + ' ')
        elif ty == 6:
            qur = self.pair(10000 * S, 100000 * S, 1)
            ic = r.randint(1, 4)
            slump = self.pair(5 / (1000 / 25.4) if G != 1 else 5, 9 / (1000 / 25.4) if G != 1 else 9, 4)
            phirc = self.pair(25, 35, 1)
            bds = self.pair(max(d - 0.5, 1.5) * L, d * L)
            # intact modulus some hundred times the strength (psi); kPa in SI
            ei = [round(q / S / 144 * self.u(100, 400) * (6.894757 if G != 1 else 1), 0) for q in qur]
            rqd = self.pair(20, 100, 0)
            for k in range(2):
                out.append(' '.join(g(v) for v in (qur[k], ic, slump[k], phirc[k], bds[k], fmax, ei[k], rqd[k],
                                                   qmax, lrs, lrb)) + ' ')
        elif ty in (8, 9):
            gam = self.pair(120 * G, 135 * G, 3)
            n = self.ipair(26, 50)
            beta = (0, 0) if r.random() < 0.5 else self.pair(0.5, 2.0)
            for k in range(2):
                out.append(' '.join(g(v) for v in (gam[k], n[k], beta[k], fmax, qmax, lrs, lrb)) + ' ')
        return out


def report_tables(path):
    """The capacity-table lines of every case of a report."""
    lines = open(path, encoding='latin-1').read().split('\n')
    tables = []
    for i, ln in enumerate(lines):
        if ln.startswith('     LENGTH  VOLUME'):
            out = []
            # warnings of the depth walk (clay strength from N) come first
            for row in lines[i + 2:]:
                row = row.rstrip('\r')
                if ROW.match(row):
                    out.append(row)
                elif out or any(w in row for w in END_OF_TABLE):
                    break
            tables.append(out)
    return tables


def report_table(path):
    return report_tables(path)[0]


WIDTHS = (9, 9, 9, 9, 9, 9, 9, 10)   # 1X,F8.1,1X,F8.d,5F9.d,1X,F9.2


def fields(row):
    out, at = [], 0
    for w in WIDTHS:
        out.append(row[at:at + w].strip())
        at += w
    return out


def close(a, b):
    """Equal at printed precision, within one unit of the last digit
    (fields too wide for their columns print as asterisks on both sides)."""
    for x, y in zip(fields(a), fields(b)):
        if '*' in x or '*' in y or not x or not y:
            if x != y:
                return False
            continue
        dec = len(x.split('.')[1]) if '.' in x else 0
        if abs(float(x) - float(y)) > 1.0001 * 10 ** -dec:
            return False
    return len(a.rstrip()) == len(b.rstrip())


def plot_points(path, want):
    """Compares the point rows of the plot data's case blocks (header, two
    leading rows, the points, then 15 or 45 load-settlement rows) with the
    model's, within one unit of the third significant digit."""
    words = open(path, encoding='latin-1').read().split()
    at = 0
    for case, pts in enumerate(want):
        head = words[at:at + 3]
        count, sets = int(head[1]), int(head[2])
        at += 3
        if count != len(pts) + 2:
            return 'case %d: %d points, the model %d' % (case + 1, count - 2, len(pts))
        at += 14  # the two leading rows
        for k, row in enumerate(pts):
            for m, e in zip(row, words[at:at + 7]):
                tol = 1.0001 * 10 ** (math.floor(math.log10(abs(m))) - 2) if abs(m) > 0 else 0.0
                if abs(float(e) - m) > max(tol, 1e-12):
                    return 'case %d point %d: %s, the model %s' % (case + 1, k + 1, words[at:at + 7],
                                                                  ['%.4g' % v for v in row])
            at += 7
        at += 4 * (45 if sets > 1 else 15)
    return None


def pick_load(text, rnd):
    """A design load that a row in the middle of the table reaches."""
    probe = text.replace('@LOAD@', '1e9')
    p = model.read_project(probe)
    rows, _ = model.report_rows(probe, formatted=False)
    vals = [r[7] if p['nlrfd'] == 1 else r[6] for r in rows]
    if len(vals) < 4:
        return None
    if rnd.random() < 0.1:
        return g(round(max(vals) * 1.5 + 10, 1))  # never reached: the profile is too short
    k = rnd.randint(len(vals) // 4, 3 * len(vals) // 4)
    return g(round(vals[k] * 0.985, 1))


def mix(projects, codes):
    """What the projects drew: units, design, loading, shapes, soil types."""
    count = {}

    def add(key):
        count[key] = count.get(key, 0) + 1
    for name, code in zip(projects, codes):
        p = model.read_project(open(name, newline='').read())
        add('SI' if p['si'] else 'English')
        add('design load' if p['method'] == 1 else 'shaft length')
        add('LRFD' if p['nlrfd'] == 1 else 'factors of safety')
        add('uplift' if p['kcycl'] == 2 else 'compression')
        if p['ratio'] > 0:
            add('bell')
        if p['dialim'] > p['dstart']:
            add('diameter series')
        if p['ipent'] > 0:
            add('length series')
        if p['ichart'] > 0:
            add('design charts')
        if code != 0:
            add('result %d' % code)
        for t in sorted({y.type for y in p['layers']}):
            add('type %d' % t)
    return ', '.join('%s %d' % kv for kv in sorted(count.items()))


def arguments(default_types):
    """The options both differential tests take."""
    ap = argparse.ArgumentParser()
    ap.add_argument('--korvan', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--count', type=int, default=60)
    ap.add_argument('--types', default=default_types)
    ap.add_argument('--keep', action='store_true')
    return ap


def draw_projects(gen, rnd, count, work, expect, outside):
    """`count` projects drawn by `gen` into a fresh folder `work`, each with
    what `expect` makes of its text; a project for which `expect` raises one
    of `outside` (the methods give no value there) is drawn again."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    projects, expected = [], []
    while len(projects) < count:
        text, method = gen.project()
        try:
            if method == 1:
                load = pick_load(text, rnd)
                if load is None:
                    continue
                text = text.replace('@LOAD@', load)
            want = expect(text)
        except outside:
            continue
        name = os.path.join(work, 'p%03d.kv8d' % len(projects))
        with open(name, 'w', newline='') as f:
            f.write(text)
        projects.append(name)
        expected.append(want)
    return projects, expected


def run_korvan(korvan, projects):
    """The result code of every project run by korvan in one batch; None
    (after saying so) when korvan reported fewer runs."""
    done = subprocess.run([korvan, '-j', '2'] + projects, stdout=subprocess.PIPE, text=True,
                          errors='replace').stdout
    codes = [int(line.split()[1].rstrip(',')) for line in done.splitlines() if line.startswith('result ')]
    if len(codes) != len(projects):
        print('korvan reported %d runs of %d' % (len(codes), len(projects)))
        return None
    return codes


def main():
    a = arguments('1,2,3,4,5,6,7,8,9').parse_args()
    types = [int(t) for t in a.types.split(',')]
    rnd = random.Random(a.seed)
    gen = Gen(rnd, types)
    projects, _ = draw_projects(gen, rnd, a.count, a.work, model.report_rows, model.OutsideMethod)
    codes = run_korvan(a.korvan, projects)
    if codes is None:
        return 1
    bad = 0
    for name, code in zip(projects, codes):
        text = open(name, newline='').read()
        cases = model.case_tables(text)
        want = [rows for rows, _, _ in cases]
        got = report_tables(name[:-5] + '.kv8o')
        if code == 0:
            plot = plot_points(name[:-5] + '.kv8p', [pts for _, _, pts in cases if pts is not None])
            if plot:
                bad += 1
                print('%s plot data: %s' % (os.path.basename(name), plot))
        if code not in (0, 7):
            # the load-settlement analysis of a case ended the run (a curve
            # beyond its strength curve): the cases before it are compared
            want = want[:len(got)]
        if len(want) != len(got):
            bad += 1
            print('%s: %d cases expected, %d printed' % (os.path.basename(name), len(want), len(got)))
            continue
        for case, (w_rows, g_rows) in enumerate(zip(want, got)):
            diffs = [(i, w, h) for i, (w, h) in enumerate(zip(w_rows, g_rows)) if not close(w, h)]
            if len(w_rows) != len(g_rows) or diffs:
                bad += 1
                print('%s case %d: %d rows expected, %d printed'
                      % (os.path.basename(name), case + 1, len(w_rows), len(g_rows)))
                for i, w, h in diffs[:3]:
                    print('  row %d\n    model  %s\n    engine %s' % (i + 1, w, h))
                break
    print('%d projects compared, %d disagree' % (len(projects), bad))
    print(mix(projects, codes))
    if not a.keep and bad == 0:
        shutil.rmtree(a.work)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
