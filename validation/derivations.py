"""Expected engine-to-published ratios of the validation ledger, derived by hand.

Where KORVAN's method differs from a published example's, the ledger does not
loosen its tolerance: it expects the ratio derived here and checks the engine
against published value x ratio. Every value below is a closed-form
calculation from the example's printed inputs and the program's stated rules
(one-foot increments, whole-foot layer bottoms, its constants); none is read
from an engine output. Run this file to print them all.
"""

import math

# Constants the program states for its own arithmetic.
PI_PROGRAM = 3.142            # shaft perimeter, base area and volume
FT_PER_M = 3.2808             # SI lengths to feet
PSF_PER_KPA = 20.885          # SI stresses to psf
TONS_PER_KN = 0.1124          # SI forces to tons
PCF_PER_KN_M3 = 6.3659        # SI unit weights to pcf
WATER_PCF = 62.4

# Perimeter and base area carry 3.142 instead of pi: +0.013 % on every
# resistance that is a product with pi.
PI_RATIO = PI_PROGRAM / math.pi


def _we1():
    """GEC-10 Appendix A, Pier 2 (8 ft shaft).

    The example takes Layer 6/7's boundary at 190.5 ft below the mudline
    (152.5 ft below the scoured surface). KORVAN walks whole feet and rounds a
    layer bottom to the nearest foot, halves up: 152.5 -> 153 and 190.5 -> 191.
    Layer 6 thus gains 0.5 ft and the 10.5 ft of Layer 7 above the tip shrink
    to 10 ft, whose middle lies 0.25 ft deeper. The unit weights of Layers 6
    and 7 are equal (48.6472 pcf buoyant, back-calculated from the printed
    mid-layer stresses), so the stress profile is straight across the boundary.
    """
    d = {}
    g67 = 4171.5 / 85.75                   # buoyant unit weight of Layers 6 and 7 (pcf)
    beta7 = 2481 / 8266                    # Layer 7 beta = printed fSN / printed sigma'v
    # Strength I: Layer 7 from 153 to 163 ft below scour, middle 158 ft:
    # sigma'v(158) = 8,266 + 0.25 x 48.647 psf.
    l7_s1 = beta7 * (8266 + 0.25 * g67) * 10 * PI_PROGRAM * 8      # lb
    d["WE1_S1_L7"] = l7_s1 / 654807
    d["WE1_S1_L6"] = 81 / 80.5 * PI_RATIO
    # Nominal resistances KORVAN forms from the entered coefficients (lb).
    f_l4 = 0.47471074 * 2057               # alpha x su(CIUC), psf
    f_l6 = 0.44244154 * 2523
    per_ft = PI_PROGRAM * 8                # perimeter x 1 ft
    sand_s1 = 731 * 27 * per_ft + 936 * 20 * per_ft + 1412 * 10 * per_ft + l7_s1
    clay = f_l4 * 15 * per_ft + f_l6 * 81 * per_ft
    base = 24.6 * 2000 * PI_PROGRAM / 4 * 64
    d["WE1_S1_LRFD_SAND"] = 0.55 * sand_s1 / 1087053
    d["WE1_S1_LRFD_CLAY"] = 0.45 * clay / 1181955
    d["WE1_S1_LRFD_TOTAL"] = (0.55 * sand_s1 + 0.45 * clay + 0.50 * base) / 3505539
    # Extreme Event I (no scour): mid-layer stresses of the existing ground,
    # Layer 5 at 105 ft = 5,222 + 20 x 50.1 psf, Layer 7 from 191 to 201 ft
    # with its middle at 196 ft = 5,222 + 25 x 50.1 + 86 x 48.647 psf.
    s_l5 = 5222 + 20 * 50.1
    s_l7 = 5222 + 25 * 50.1 + 86 * g67
    sand_ee = (731 / 845 * 2817 * 40 + 936 / 2266 * 4645 * 20
               + 1412 / 3844 * s_l5 * 10 + beta7 * s_l7 * 10) * per_ft
    d["WE1_EE_SAND"] = sand_ee / 4832242
    d["WE1_EE_CLAY"] = clay / 2626566
    d["WE1_EE_TOTAL"] = (sand_ee + clay + base) / 9932000
    # With IMOD = 1 a base wider than 4.17 ft is reduced by 50/(12 Db); the
    # tip 163 ft deep is below 10 Db, so the shallow-tip factor stays 1.
    d["WE1_IMOD1_BASE"] = 50 / (12 * 8) * PI_RATIO
    # Kulhawy-Chen chain with one stress: at sigma'v = 2,266 psf the OCR is
    # 4,645/2,266 times the example's, and K0 grows by that to the power sin(phi).
    d["WE1_L3_OWN_OCR"] = (4645 / 2266) ** math.sin(math.radians(40))
    # Buoyant weight: concrete at 150 pcf over the area with 3.142, water at
    # 62.4 pcf over the area with 3.1416; the example uses 885.0 kips.
    wt_tons = 201 * PI_PROGRAM / 4 * 64 * 150 / 2000 - 201 * 64 * 0.02450448
    d["WE1_WEIGHT"] = wt_tons * 2 / 885.0
    return d


def _we2():
    """Das, Examples 12.3 and 12.4, entered in SI.

    KORVAN converts SI input to feet, psf and tons with its stated factors and
    walks whole feet, so an 8 m layer bottom (26.247 ft) becomes 26 ft.
    """
    d = {}
    # Example 12.4: alpha 0.4, cu 50 kPa over 0-26 ft, 105 kPa below; the
    # 11 m row interpolates the one-foot rows at 11 x 3.2808 = 36.089 ft.
    diam = 1.5 * FT_PER_M
    per = PI_PROGRAM * diam
    f1 = 0.4 * 50 * PSF_PER_KPA / 2000
    f2 = 0.4 * 105 * PSF_PER_KPA / 2000
    qs = per * (26 * f1 + (11 * FT_PER_M - 26) * f2) / TONS_PER_KN
    qb = 9 * 105 * PSF_PER_KPA / 2000 * PI_PROGRAM / 4 * diam ** 2 / TONS_PER_KN
    d["WE2B_QS"] = qs / 1347
    d["WE2B_QB"] = qb / 1670
    d["WE2B_QDN"] = (qs + qb) / 3 / ((1670 + 1347) / 3)
    # Example 12.3 side: beta = 2.0 - 0.15 (0.3048 z)^0.75 (z in ft), held to
    # 0.25..1.8, at the bottom of each one-foot increment, times the stress at
    # the increment's middle; the textbook takes one beta at z = 3 m for the
    # whole 6 m. Rows 19 and 20 ft bracket 6 m = 19.685 ft.
    gamma = 16 * PCF_PER_KN_M3
    per = PI_PROGRAM * FT_PER_M

    def f(k):
        beta = min(1.8, max(0.25, 2.0 - 0.15 * (0.3048 * k) ** 0.75))
        return min(2.1, beta * gamma * (k - 0.5) / 2000)

    x = 6 * FT_PER_M
    qs = (sum(f(k) for k in range(1, 20)) + (x - 19) * f(20)) * per / TONS_PER_KN
    d["WE2A_QS"] = qs / 1500.2
    # Example 12.3 base with IMOD = 0: q = 0.6 N tsf without the large-base
    # factor 1.27/Db the textbook applies (1.5/1.27 = 1.1811).
    db = 1.5 * FT_PER_M
    qb = min(0.6 * 30, 30) * PI_PROGRAM / 4 * db ** 2 / TONS_PER_KN
    d["WE2A_QB_IMOD0"] = qb / 2580.9
    d["WE2A_QB_IMOD1"] = _we2a_base_imod1() / 2580.9
    return d


def _we2a_base_imod1():
    """Example 12.3 base with IMOD = 1, at the 6 m row (kN).

    Both sand base reductions act: 50/(12 Db) (the textbook's 1.27/Db) and,
    the tip being shallower than 10 Db = 49.2 ft, z/(10 Db) for the base
    point whose increment ends at depth z. The base of a row is the weighted
    mean of the n = int(2 Db) = 9 points below it, weights 1.2 r up to
    r = k/n = 0.5 and 0.4 (2 - r) beyond. With a 30 degree bell the bell
    height is H = (Db - D)/(2 tan 30) + 0.25 ft = 1.670 ft, so the row of tip
    index j has its stem end at z = j - 2 ft and LENGTH = z + H, and its base
    points are the indexes j + 2 + k, k = 0..8 (int(H) = 1), whose increments
    end at j + k. The 6 m row interpolates between the rows bracketing
    6 x 3.2808 ft.
    """
    d_stem = 1 * FT_PER_M
    db = 1.5 * FT_PER_M
    h = (db - d_stem) / (2 * math.tan(30 / 57.29)) + 0.25
    n = int(2 * db)
    q_reduced = min(0.6 * 30, 30) * PI_PROGRAM / 4 * db ** 2 * 50 / (12 * db)   # tons
    weights = [1.2 * k / n if k / n <= 0.5 else (2 - k / n) * 0.6 / 1.5 for k in range(n)]

    def base(j):
        return sum(w * q_reduced * min(1.0, (j + k) / (10 * db)) for k, w in enumerate(weights)) / sum(weights)

    def length(j):
        return j - round(h) + h

    x = 6 * FT_PER_M
    j = max(j for j in range(3, 40) if length(j) <= x)
    return (base(j) + (x - length(j)) * (base(j + 1) - base(j))) / TONS_PER_KN


def _we4():
    """O'Neill and Reese (1999) curve fits against KORVAN's trend curves.

    The fits (sand side t/tu, sand base q/qu, Z = movement/diameter in %) are
    those quoted with the example; KORVAN's trend (averaged) curves tabulate
    the same family at fixed ratios of movement to diameter. The expected
    ratio is KORVAN's tabulated ordinate over the fit at the same Z.
    """
    def side(z):
        return 0.9781 if z > 0.9083 else -2.16 * z**4 + 6.34 * z**3 - 7.36 * z**2 + 4.15 * z

    def base(z):
        return -0.0001079 * z**4 + 0.0035584 * z**3 - 0.045115 * z**2 + 0.34861 * z

    d = {}
    # KORVAN trend sand side curve: 0.58 at 0.2 %, 0.86 at 0.5 %, 0.95 at 0.8 %, 0.965 at 1.2 %.
    for z, ordinate in ((0.2, 0.58), (0.5, 0.86), (0.8, 0.95), (1.2, 0.965)):
        d[f"WE4_SIDE_{round(z * 10):02d}"] = ordinate / side(z)
    # KORVAN trend sand base curve: 0.175 at 0.5 %, 0.345 at 1 %, 0.64 at 2.5 %, 1.015 at 5 %.
    for z, ordinate in ((0.5, 0.175), (1.0, 0.345), (2.5, 0.64), (5.0, 1.015)):
        d[f"WE4_BASE_{round(z * 10):02d}"] = ordinate / base(z)
    return d


DERIVED = {"PI_RATIO": PI_RATIO, "PI": math.pi}
DERIVED.update(_we1())
DERIVED.update(_we2())
DERIVED.update(_we4())


if __name__ == "__main__":
    for name, value in DERIVED.items():
        print(f"{name:24s} {value:.6f}")
