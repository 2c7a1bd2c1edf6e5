#!/usr/bin/env python3
"""Differential test of the load-settlement tables: random projects drawn
by the capacity differential's generator (layered sand and clay profiles,
thin seams, ignored top and bottom portions, bells, water table, English
and SI, series of diameters and lengths, design charts) are run through
korvan, and every "AXIAL LOAD VS SETTLEMENT CURVES" table (trend, upper
and lower bound: top load, top movement, tip load, tip movement) and every
table of results at the design-chart settlements is compared with an
independent t-z model (settlement_model.py) at printed precision.

One unit of the last printed digit is allowed for rounding ties; the
iteration of a segment's middle movement stops within its tolerance, which
may move a last digit too: the count of such rows is printed.

usage: compare_settlement.py --korvan PATH --work DIR [--seed S] [--count N]
                             [--types 1,2,...] [--keep]
"""

import argparse
import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capacity_model as cap  # noqa: E402
import compare_capacity as cc  # noqa: E402
import settlement_model as sm  # noqa: E402

HEADINGS = ('RESULT FROM TREND (AVERAGED) LINE', 'RESULT FROM UPPER-BOUND LINE',
            'RESULT FROM LOWER-BOUND LINE', 'RESULT FOR DEFINED SETTLEMENTS')


class Unsettled(Exception):
    """A project whose t-z analysis the method leaves open (drawn again)."""


def shafts(text):
    """Per case of the run: the t-z inputs, the segment count and whether
    the tip stands in a soil that gets a t-z analysis."""
    out = []
    real = cap.table_rows

    def spy(p, c, prof):
        rows, stopped = real(p, c, prof)
        out.append((p, c, prof, rows, stopped))
        return rows, stopped
    cap.table_rows = spy
    try:
        cap.case_tables(text, formatted=False)
    finally:
        cap.table_rows = real
    cases = []
    found = False
    for p, c, prof, rows, stopped in out:
        found = found or stopped
        if p['method'] == 1 and not found:
            break  # the design load is out of reach: the run stops before
        nseg = len(rows)
        if nseg == 0:
            raise Unsettled('no rows')
        get = lambda j: prof.get(j, (0.0, 0.0, 0.0, 0.0, 0, 0.0, 0.0))
        j0 = cap.nint(c.bs + c.h + p['toplen'])
        side = []
        for i in range(nseg):
            j = j0 + 1 + i
            tip = get(j)[5]
            length = tip if tip >= 0.0001 else float(j)   # ft
            side.append((length * 12, get(j)[2] * 2000 / 144))
        qb = rows[-1][3] * (cap.TON_PER_KN if p['si'] else 1.0)
        tip_type = p['layers'][-1].type
        for y in p['layers']:
            if y.bot > c.last_length:
                tip_type = y.type
                break
        # the t-z layers: the zero-thickness surface layer, then every layer
        # of the profile; the layer of the tip ends at the tip with the unit
        # side resistance of the last row, the layers below keep their extent
        layers = [(0.0, 0.0, 0, 0.0, 0.0)]
        tl = p['toplen']
        ti = next((i for i, y in enumerate(p['layers']) if y.bot > c.last_length), None)
        cut = length - c.h - c.bs   # the tip in the depths of the walk
        for i, y in enumerate(p['layers']):
            s = max(y.top, tl)
            # the increments of the walk end at s + 1, s + 2, ...
            zs = [s + k for k in range(1, int(y.bot) - int(s) + 1)] if y.bot > tl else []
            incs = [get(cap.nint(z + c.h + c.bs))[2] * 2000 / 144 for z in zs]
            if not zs:
                # no increment of the walk (above the ignored top portion, or
                # a seam thinner than a foot): the layer keeps its own extent
                layers.append((y.top * 12, y.bot * 12, y.type, 0.0, 0.0))
            elif i == ti and cut >= zs[0] + c.h + c.bs - c.h - c.bs:  # both from tip depths
                layers.append((zs[0] * 12, cut * 12, y.type, incs[0], side[-1][1]))
            else:
                # (a tip right below the top of its layer, the bell above it,
                # leaves the layer its walked extent: cut above its own top it
                # would lie beyond the strength curve)
                layers.append((zs[0] * 12, zs[-1] * 12, y.type, incs[0], incs[-1]))
        ec = p['epile'] / 6.894 if p['si'] else p['epile']
        sh = sm.Shaft(layers, side, c.d * 12, c.db * 12, length * 12, c.h * 12, ec, qb * 2000, tl * 12)
        cases.append((sh, nseg, tip_type not in (4, 5, 6, 7), p))
    return cases


def expected(text):
    """The tables the report should hold, in order, as lists of rows."""
    tables = []
    for sh, nseg, tz, p in shafts(text):
        if not tz:
            continue
        if sh.d < 9.8:
            raise Unsettled('stem too narrow for the base curve')
        sets = []
        for cset in (1, 2, 3):
            try:
                rows = sm.settlement_rows(sh, nseg, cset, p['si'])
            except sm.BeyondStrengthCurve:
                tables.append(None)  # the run stops here
                return tables
            tables.append(rows)
            sets.append(rows)
            if cset == 1 and p['ichart'] > 0:
                defined = sm.defined_settlements(sh, nseg, rows, p['setts'], p['si'])
                tables.append([r for r, _ in defined])
    return tables


def report_tables(path):
    lines = open(path, encoding='latin-1').read().split('\n')
    out = []
    for i, ln in enumerate(lines):
        if any(h in ln for h in HEADINGS):
            rows = []
            for row in lines[i + 4:]:
                row = row.rstrip('\r')
                if 'E' not in row or len(row.split()) != 4:
                    break
                rows.append(row)
            out.append(rows)
    return out


def close(want, got):
    """Equal at printed precision: 'exact', 'tie' (one unit of the last
    digit) or None."""
    a = sm.fmt_row(want)
    if a == got:
        return 'exact'
    try:
        vals = [float(x) for x in got.split()]
    except ValueError:
        return None
    for m, e in zip(want, vals):
        mag = max(abs(m), abs(e))
        if mag == 0:
            continue
        import math
        unit = 10 ** (math.floor(math.log10(mag)) + 1 - 4)
        if abs(m - e) > 1.0001 * unit:
            return None
    return 'tie'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--korvan', required=True)
    ap.add_argument('--work', required=True)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--count', type=int, default=60)
    ap.add_argument('--types', default='1,2,3,8,9')
    ap.add_argument('--keep', action='store_true')
    a = ap.parse_args()
    types = [int(t) for t in a.types.split(',')]
    if os.path.isdir(a.work):
        shutil.rmtree(a.work)
    os.makedirs(a.work)
    rnd = random.Random(a.seed)
    gen = cc.Gen(rnd, types)
    projects, wants = [], []
    while len(projects) < a.count:
        text, method = gen.project()
        try:
            if method == 1:
                load = cc.pick_load(text, rnd)
                if load is None:
                    continue
                text = text.replace('@LOAD@', load)
            want = expected(text)
        except (cap.OutsideMethod, Unsettled, sm.OutsideBase):
            continue
        name = os.path.join(a.work, 'p%03d.kv8d' % len(projects))
        with open(name, 'w', newline='') as f:
            f.write(text)
        projects.append(name)
        wants.append(want)
    done = subprocess.run([a.korvan, '-j', '2'] + projects, stdout=subprocess.PIPE, text=True,
                          errors='replace').stdout
    codes = [int(line.split()[1].rstrip(',')) for line in done.splitlines() if line.startswith('result ')]
    if len(codes) != len(projects):
        print('korvan reported %d runs of %d' % (len(codes), len(projects)))
        return 1
    bad = rows_all = ties = 0
    for name, code, want in zip(projects, codes, wants):
        got = report_tables(name[:-5] + '.kv8o')
        stops = bool(want) and want[-1] is None
        if stops:
            want = want[:-1]
        if stops != (code in (2, 4)) or len(want) != len(got):
            bad += 1
            print('%s: result %d, %d tables expected%s, %d printed'
                  % (os.path.basename(name), code, len(want), ' and a stop' if stops else '', len(got)))
            continue
        for t, (w_rows, g_rows) in enumerate(zip(want, got)):
            verdicts = [close(w, h) for w, h in zip(w_rows, g_rows)]
            rows_all += len(verdicts)
            ties += verdicts.count('tie')
            if len(w_rows) != len(g_rows) or None in verdicts:
                bad += 1
                print('%s table %d: %d rows expected, %d printed'
                      % (os.path.basename(name), t + 1, len(w_rows), len(g_rows)))
                for i, v in enumerate(verdicts):
                    if v is None:
                        print('  row %d\n    model  %s\n    engine %s' % (i + 1, sm.fmt_row(w_rows[i]), g_rows[i]))
                        break
                break
    print('%d projects compared, %d disagree; %d rows, %d within one unit of the last digit'
          % (len(projects), bad, rows_all, ties))
    print(cc.mix(projects, codes))
    if not a.keep and bad == 0:
        shutil.rmtree(a.work)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
