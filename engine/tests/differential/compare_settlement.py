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

import math
import os
import random
import shutil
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
    real_side = cap.side_and_base
    walked = {}   # layer index -> QS after its last increment, in the current case

    def spy(p, c, prof):
        rows, stopped = real(p, c, prof)
        c.qs_bottom = dict(walked)
        walked.clear()
        walked['qs'] = 0.0
        out.append((p, c, prof, rows, stopped))
        return rows, stopped

    def spy_side(p, c, y, z, dz, thick, li):
        res = real_side(p, c, y, z, dz, thick, li)
        walked['qs'] = walked.get('qs', 0.0) + res[0] * res[2]
        walked[li] = walked['qs']
        return res
    cap.table_rows = spy
    cap.side_and_base = spy_side
    try:
        listed = cap.case_tables(text, formatted=False)
    finally:
        cap.table_rows = real
        cap.side_and_base = real_side
    # the plot data holds the cases whose capacity points it holds
    written = [pts is not None for _, _, pts in listed]
    cases = []
    found = False
    n_len = n_diam = 0
    for p, c, prof, rows, stopped in out:
        # diameters are the inner series: the stem returns to the smallest
        # diameter for the next length
        if n_len == 0 or c.d == p['dstart']:
            n_len, n_diam = n_len + 1, 1
        else:
            n_diam += 1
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
        sh.tip_type = tip_type
        if tip_type in (4, 7) and ti is not None:
            sh.rock = strong_rock_inputs(p, c, prof, ti, get(j0 + nseg)[0], qb, length)
        sh.n_len, sh.n_diam = n_len, n_diam
        sh.written = written[len(cases)]
        cases.append((sh, nseg, tip_type not in (4, 5, 6, 7), p))
    return cases


def strong_rock_inputs(p, c, prof, ti, qs_last, qb, length):
    """The socket inputs by layer number (1 the surface layer): bottom
    depths (the tip layer's at the tip), types, QS at the layer bottoms,
    mean intact modulus (tsf) and RQD, socket diameter, Ec (tsf), D."""
    tsf = cap.PSF_PER_KPA / 2000 if p['si'] else 144 / 2000
    z, types, qs, er, rqd = [0.0, 0.0], [0, 0], [0.0, 0.0], [0.0, 0.0], [0.0, 0.0]
    running = 0.0
    tl = p['toplen']
    for i, y in enumerate(p['layers'][:ti + 1]):
        s = max(y.top, tl)
        zs = [s + k for k in range(1, int(y.bot) - int(s) + 1)] if y.bot > tl else []
        if zs:
            # (the profile's entry at the last increment may already hold the
            # first increment of the layer below, when the ignored top
            # portion puts the increments off the whole feet)
            running = c.qs_bottom.get(i, running)
        z.append(y.bot)
        types.append(y.type)
        qs.append(running)
        er.append((y.er[0] + y.er[1]) / 2 * tsf if y.type in (4, 7) else 0.0)
        rqd.append((y.rqd[0] + y.rqd[1]) / 2 if y.type in (4, 7) else 0.0)
    z[-1] = length - c.h - c.bs   # the tip, in the depths of the walk
    qs[-1] = qs_last
    y = p['layers'][ti]
    return dict(z=z, types=types, qs=qs, qb=qb, er=er, rqd=rqd,
                ds=y.bds[0] * c.scale, ec=p['epile'] * tsf, d=c.d, si=p['si'])


def expected(text, strong_rock=False):
    """The tables the report should hold, in order, as lists of rows (None
    for a stop of the run), and the lines of the design-chart table."""
    tables = []
    chart = {}   # (length number, diameter number) -> per settlement load, lb
    lengths, diams = {}, {}
    p = None
    per_case = []   # per case written to the plot data: its three curve sets, or the rock rows
    rock = []       # the rock-tip tables of the report (None: a tip this model leaves out)
    soil_seen = False
    cases = shafts(text)
    for sh, nseg, tz, p in cases:
        if sh.written:
            per_case.append(None)
        if not tz:
            rows = None
            if strong_rock and sh.tip_type in (4, 7) and hasattr(sh, 'rock'):
                try:
                    # each shaft starts the remembered side ratios afresh
                    rows = sm.strong_rock_rows(mem=sm.SideMemory(), **sh.rock)
                except ZeroDivisionError:
                    raise Unsettled('a socket of no length, modulus or diameter')
                if sh.written:
                    per_case[-1] = ('rock', rows)
            if not soil_seen:
                rock.append(rows)
            continue
        soil_seen = True
        if sh.d < 9.8:
            raise Unsettled('stem too narrow for the base curve')
        for cset in (1, 2, 3):
            try:
                rows = sm.settlement_rows(sh, nseg, cset, p['si'])
            except sm.BeyondStrengthCurve:
                tables.append(None)  # the run stops here
                return (tables, rock), None, None
            tables.append(rows)
            if sh.written:
                per_case[-1] = ('tz', (per_case[-1] or ('tz', []))[1] + [rows])
            if cset == 1 and p['ichart'] > 0:
                defined = sm.defined_settlements(sh, nseg, rows, p['setts'], p['si'])
                tables.append([r for r, _ in defined])
                chart[sh.n_len, sh.n_diam] = [q for _, q in defined]
                lengths[sh.n_len] = sh.length
                diams[sh.n_diam] = sh.d
    plot = per_case
    tables = (tables, rock)
    if p is None or p['ichart'] <= 0:
        return tables, None, plot
    ndiam = int((p['dialim'] - p['dstart']) / p['diamincr'] + 0.001) + 1
    nlen = max(sh.n_len for sh, _, _, _ in cases)
    return tables, (chart_lines(p, ndiam, nlen, chart, lengths, diams), (p, ndiam, nlen, chart, lengths, diams)), plot


def plot_chart(words, at, want):
    """Compares the design-chart records that follow the case blocks:
    the counts, then per settlement its value, and per diameter the
    diameter and a (length in, load lb) pair per length."""
    p, ndiam, nlen, chart, lengths, diams = want
    head = [int(w) for w in words[at:at + 3]]
    if head != [len(p['setts']), ndiam, nlen]:
        return 'chart counts %s, the model %s' % (head, [len(p['setts']), ndiam, nlen])
    at += 3
    vals = []
    for k, st in enumerate(p['setts']):
        vals.append(st)
        for d in range(1, ndiam + 1):
            vals.append(diams.get(d, 0.0) * (0.0254 if p['si'] else 1.0))
            for ln in range(1, nlen + 1):
                vals += [lengths.get(ln, 0.0), chart.get((ln, d), [0.0] * 10)[k]]
    for i, m in enumerate(vals):
        e = float(words[at + i])
        # the diameters carry four decimals, the rest nine digits or more
        tol = 0.0001 if i and abs(e) < 1000 and '.' in words[at + i] and \
            len(words[at + i].split('.')[1]) == 4 else 1e-6 * abs(m) + 1e-9
        if abs(e - m) > tol:
            return 'chart record %d: %s, the model %.9g' % (i + 1, words[at + i], m)
    return None


def plot_rows(path, want, chart=None, rock=False):
    """Compares the load-settlement rows of the plot data's case blocks
    (after the header, the two leading rows and the capacity points: 45
    rows of the three curve sets, or 15 rows of a rock tip) with the
    model's, within one unit of the third significant digit."""
    words = open(path, encoding='latin-1').read().split()
    at = 0
    for case, sets in enumerate(want):
        count, nsets = int(words[at + 1]), int(words[at + 2])
        at += 3 + 14 + 7 * (count - 2)
        n = 45 if nsets > 1 else 15
        # (a rock tip after a tip in soil keeps the three-set form: its rows
        # come from the socket routines, which this model leaves out)
        if sets is not None and sets[0] == 'tz' and nsets <= 1:
            return 'case %d: one curve set, the model three' % (case + 1)
        if sets is not None and (sets[0] == 'tz' or rock):
            rows = [r for s in sets[1] for r in s] if sets[0] == 'tz' else sets[1]
            for k, row in enumerate(rows):
                for m, e in zip(row, words[at + 4 * k:at + 4 * k + 4]):
                    tol = 1.0001 * 10 ** (math.floor(math.log10(abs(m))) - 2) if m != 0 else 1e-12
                    if abs(float(e) - m) > tol:
                        return 'case %d row %d: %s, the model %s' % (case + 1, k + 1, words[at + 4 * k:at + 4 * k + 4],
                                                                    ['%.3e' % v for v in row])
        at += 4 * n
    if chart is not None:
        return plot_chart(words, at, chart)
    return None


def chart_lines(p, ndiam, nlen, chart, lengths, diams):
    """The design-chart table: per settlement, the top load against shaft
    length for each diameter, seven diameters to a group of columns."""
    si = p['si']
    out = ['     DESIGN CHART CURVES', '     -------------------']
    for k, st in enumerate(p['setts']):
        out += ['', '', ('     - SETTLEMENT, %9.4f M' if si else '     - SETTLEMENT, %9.3f IN') % st]
        for g0 in range(0, min(ndiam, 20), 7):
            group = range(g0 + 1, min(ndiam, g0 + 7) + 1)
            out.append('')
            out.append('   LENGTH          DIAMETER, M' if si else '   LENGTH          DIAMETER, FT')
            out.append(('     (M) ' if si else '    (FT) ')
                       + ''.join('%9.2f' % (diams.get(d, 0.0) / (39.37 if si else 12)) for d in group))
            out.append('                   TOP LOAD, KN' if si else '                   TOP LOAD, TONS')
            for ln in range(1, nlen + 1):
                out.append('%9.2f' % (lengths.get(ln, 0.0) / (39.37 if si else 12)) + ''.join(
                    '%9.2f' % (chart.get((ln, d), [0.0] * 10)[k] / (224.82 if si else 2000)) for d in group))
    return out


def report_chart(path):
    lines = [ln.rstrip('\r') for ln in open(path, encoding='latin-1').read().split('\n')]
    at = next((i for i, ln in enumerate(lines) if ln == '     DESIGN CHART CURVES'), None)
    if at is None:
        return None
    out = []
    for ln in lines[at:]:
        if ln.strip() == '' or ln.startswith('     - SETTLEMENT') or ln.startswith('   LENGTH') or \
                ln.startswith('    (FT)') or ln.startswith('     (M)') or 'TOP LOAD' in ln or \
                'DESIGN CHART' in ln or ln.startswith('     ---') or \
                (ln and all(len(f) == 9 for f in [ln[i:i + 9] for i in range(0, len(ln), 9)])
                 and '.' in ln and 'E' not in ln):
            out.append(ln.rstrip())
        else:
            break
    while out and out[-1] == '':
        out.pop()
    return out


def chart_close(want, got):
    """Numbers of two chart lines within one unit of their last digit."""
    if want == got:
        return True
    a, b = want.split(), got.split()
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        if x == y:
            continue
        try:
            dec = len(x.split('.')[1]) if '.' in x else 0
            if abs(float(x) - float(y)) > 1.0001 * 10 ** -dec:
                return False
        except ValueError:
            return False
    return True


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


def report_rock_tables(path):
    lines = [ln.rstrip('\r') for ln in open(path, encoding='latin-1').read().split('\n')]
    out = []
    for i, ln in enumerate(lines):
        if ln.startswith(' ' * 22 + 'TOP  LOAD     TOP MOVEMENT'):
            out.append([r for r in lines[i + 2:i + 17]])
    return out


def within_last_digit(want, got, negligible=0.0):
    """Each printed value (four significant digits) within one unit of the
    last digit of the model's; pairs both below `negligible` (or both 0)
    count as equal."""
    for m, e in zip(want, got):
        mag = max(abs(m), abs(e))
        if mag == 0 or mag < negligible:
            continue
        if abs(m - e) > 1.0001 * 10 ** (math.floor(math.log10(mag)) - 3):
            return False
    return True


def near4(want, got):
    """The printed values of a line (four significant digits) within one
    unit of the last digit of the model's."""
    try:
        vals = [float(x) for x in got.split()]
    except ValueError:
        return False
    return len(vals) == len(want) and within_last_digit(want, vals)


def close(want, got):
    """Equal at printed precision: 'exact', 'tie' (one unit of the last
    digit) or None."""
    # a base resistance of nothing may come out as a few 1e-16 of a ton
    a = sm.fmt_row([0.0 if abs(v) < 1e-12 else v for v in want])
    if a == got:
        return 'exact'
    try:
        vals = [float(x) for x in got.split()]
    except ValueError:
        return None
    # below 1e-12 nothing at all, whatever order of operations left behind
    return 'tie' if within_last_digit(want, vals, 1e-12) else None


def main():
    ap = cc.arguments('1,2,3,8,9')
    ap.add_argument('--strong-rock', action='store_true',
                    help='compare the load-settlement tables of tips in strong rock too')
    a = ap.parse_args()
    types = [int(t) for t in a.types.split(',')]
    rnd = random.Random(a.seed)
    # more design charts than the capacity test draws, some with eight or
    # more diameters (a second group of columns)
    gen = cc.Gen(rnd, types, chart_share=0.3, diameter_steps=[0, 0.4, 0.12])
    projects, wants = cc.draw_projects(gen, rnd, a.count, a.work, lambda text: expected(text, a.strong_rock),
                                       (cap.OutsideMethod, Unsettled, sm.OutsideBase))
    codes = cc.run_korvan(a.korvan, projects)
    if codes is None:
        return 1
    bad = rows_all = ties = charts = 0
    rock_tables = 0
    for name, code, ((want, rock), chart, plot) in zip(projects, codes, wants):
        got = report_tables(name[:-5] + '.kv8o')
        printed = report_rock_tables(name[:-5] + '.kv8o')
        if not a.strong_rock:
            rock = []
            printed = []
        if code == 0 and len(printed) != len(rock):
            bad += 1
            print('%s: %d rock-tip tables expected, %d printed' % (os.path.basename(name), len(rock), len(printed)))
            continue
        wrong = None
        for t, (w, h) in enumerate(zip(rock, printed)):
            if w is None:
                continue
            rock_tables += 1
            for k, (wr, hr) in enumerate(zip(w, h)):
                if not near4(wr[:2], hr):
                    wrong = (t, k, wr, hr)
                    break
            if wrong:
                break
        if wrong:
            bad += 1
            t, k, wr, hr = wrong
            print('%s rock-tip table %d row %d\n    model  %s\n    engine %s'
                  % (os.path.basename(name), t + 1, k + 1, sm.e_format(wr[0], 30) + sm.e_format(wr[1], 17), hr))
            continue
        if code == 0:
            wrong = plot_rows(name[:-5] + '.kv8p', plot, chart[1] if chart else None, a.strong_rock)
            if wrong:
                bad += 1
                print('%s plot data: %s' % (os.path.basename(name), wrong))
                continue
        if chart is not None and code == 0:
            charts += 1
            chart = chart[0]
            printed = report_chart(name[:-5] + '.kv8o') or []
            wrong = [(w, h) for w, h in zip(chart, printed) if not chart_close(w, h)]
            if wrong or len(chart) != len(printed):
                bad += 1
                print('%s design charts: %d lines expected, %d printed' % (os.path.basename(name), len(chart),
                                                                           len(printed)))
                for w, h in wrong[:2]:
                    print('    model  %s\n    engine %s' % (w, h))
                continue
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
    print('%d projects compared, %d disagree; %d rows, %d within one unit of the last digit; '
          '%d design-chart tables, %d strong-rock tables' % (len(projects), bad, rows_all, ties, charts, rock_tables))
    print(cc.mix(projects, codes))
    if not a.keep and bad == 0:
        shutil.rmtree(a.work)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
