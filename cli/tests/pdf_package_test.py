#!/usr/bin/env python3
"""korvan --pdf: the calculation package read back with poppler's tools.

Each check runs the built korvan on copies of projects in a scratch
directory, without a display. The text of the package (pdftotext) must hold
the title block, the capacity-table rows the run's own report prints, a
"page k of n" header on every page and the graphs the run produced, one page
each; a graph page rendered by pdftoppm must match a stored reference picture
within a small count of differing pixels (the difference picture is kept in
the build tree when it does not).

Usage: pdf_package_test.py KORVAN EXAMPLES ENGINE_DATA REFERENCE_DIR OUTPUT_DIR
"""

import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata
import unittest
import zlib

KORVAN = EXAMPLES = ENGINE_DATA = REFERENCES = OUTPUT = None

# A pixel differs when a colour channel moves by more than this (anti-aliased
# edges move by a little between font and rasteriser versions); the picture
# may hold at most this share of differing pixels.
CHANNEL_TOLERANCE = 64
PIXEL_SHARE = 0.005
RENDER_DPI = 50


def headless_env():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


def run(args, cwd=None):
    return subprocess.run(args, cwd=cwd, env=headless_env(), capture_output=True, text=True)


def page_count(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def page_texts(pdf):
    """The text of every page (pdftotext -layout separates pages by form feeds)."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True,
                          check=True).stdout
    pages = text.split("\f")
    if pages and pages[-1].strip() == "":
        pages.pop()
    return pages


def squeeze(text):
    """Blanks squeezed, and the font's ligatures (the "fi" of "profile")
    read as their letters."""
    return " ".join(unicodedata.normalize("NFKC", text).split())


def report_rows(report, lengths):
    """The capacity-table rows of the report whose LENGTH is one of `lengths`
    (as printed, blanks squeezed), from the table after the LENGTH heading."""
    rows = {}
    in_table = False
    for line in pathlib.Path(report).read_text(encoding="latin-1").splitlines():
        words = line.split()
        if words[:2] == ["LENGTH", "VOLUME"]:
            in_table = True
            continue
        if in_table and words and re.fullmatch(r"-?\d+\.\d+", words[0]):
            if words[0] in lengths and words[0] not in rows:
                rows[words[0]] = " ".join(words)
        elif in_table and words and not words[0].startswith("("):
            in_table = False
    return rows


# ---- PNG without libraries: 8-bit RGB or RGBA, not interlaced -------------------------

def read_png(path):
    data = pathlib.Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (path, depth, colour, interlace)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(b"".join(bytes(line[x * channels:x * channels + 3]) for x in range(width)))
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + r for r in rows)
    pathlib.Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                                   + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def render_page(pdf, page, out_base):
    subprocess.run(["pdftoppm", "-png", "-r", str(RENDER_DPI), "-f", str(page), "-l", str(page), "-singlefile",
                    str(pdf), str(out_base)], check=True)
    return pathlib.Path(str(out_base) + ".png")


def compare_pictures(actual, reference, diff_path):
    """Count of differing pixels and their share; the difference picture
    (differing pixels red over a faded copy of the reference) when any."""
    w1, h1, a = read_png(actual)
    w2, h2, b = read_png(reference)
    if (w1, h1) != (w2, h2):
        return None, f"size {w1}x{h1} against the reference's {w2}x{h2}"
    differing, out = 0, []
    for ra, rb in zip(a, b):
        line = bytearray()
        for x in range(w1):
            pa, pb = ra[3 * x:3 * x + 3], rb[3 * x:3 * x + 3]
            if max(abs(pa[i] - pb[i]) for i in range(3)) > CHANNEL_TOLERANCE:
                differing += 1
                line += b"\xff\x00\x00"
            else:
                line += bytes(255 - (255 - v) // 4 for v in pb)
        out.append(bytes(line))
    if differing:
        write_png(diff_path, w1, h1, out)
    return differing, differing / (w1 * h1)


class Package(unittest.TestCase):
    """A package of one example, made once for the class."""

    example = None

    @classmethod
    def setUpClass(cls):
        cls.dir = pathlib.Path(tempfile.mkdtemp(prefix="korvan_pdf_"))
        cls.project = cls.dir / pathlib.Path(cls.example).name
        shutil.copy(cls.example, cls.project)
        cls.pdf = cls.dir / "package.pdf"
        cls.result = run([KORVAN, "--pdf", str(cls.pdf), str(cls.project)])
        cls.pages = page_texts(cls.pdf) if cls.pdf.exists() else []

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)

    def page_of(self, text):
        for k, page in enumerate(self.pages):
            if text in squeeze(page):
                return k + 1
        return None

    def check_common(self, title, units):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        n = page_count(self.pdf)
        self.assertEqual(len(self.pages), n)
        first = squeeze(self.pages[0])
        for fact in ("Calculation package", title, self.project.name, "KORVAN 2017.8.5", units):
            self.assertIn(fact, first)
        for k, page in enumerate(self.pages):
            self.assertIn(f"page {k + 1} of {n}", squeeze(page), f"header of page {k + 1}")

    def check_capacity_rows(self, lengths):
        rows = report_rows(self.project.with_suffix(".kv8o"), lengths)
        self.assertEqual(sorted(rows), sorted(lengths))
        for length, row in rows.items():
            self.assertIsNotNone(self.page_of(row), f"capacity row {row!r}")

    def graph_pages(self, captions):
        """Pages of the graphs, in order; each caption on a page of its own."""
        pages = [self.page_of(c) for c in captions]
        for c, p in zip(captions, pages):
            self.assertIsNotNone(p, c)
        self.assertEqual(pages, sorted(pages))
        self.assertEqual(len(set(pages)), len(pages))
        return pages


# The graphs a complete run of a sand project with t-z load-settlement
# produces, in the Graphics menu's order: the three ultimate capacities, their
# combination, the three ASD ones and their combination, the averaged,
# upper- and lower-bound load-settlement curves and their combination (bounds:
# the project's ID2 is 1 for soil layers), the t-z and Q-w curves (the plot
# data holds them), the load distribution. No additional t-z curves (not
# asked for) and no design charts (none asked for).
SAND_GRAPHS = [
    "Ultimate Skin Friction vs Depth", "Ultimate Tip Resistance vs Depth", "Ultimate Total Capacity vs Depth",
    "Combined Plots vs Depth (ultimate)", "ASD/LRFD Skin Friction vs Depth", "ASD/LRFD Tip Resistance vs Depth",
    "ASD/LRFD Total Capacity vs Depth", "Combined Plots vs Depth (ASD/LRFD)", "Axial Load vs Settlement (averaged)",
    "Axial Load vs Settlement (upper bound)", "Axial Load vs Settlement (lower bound)",
    "Combined Plots of Load vs Settlement", "t-z curves (averaged)", "Q-w curves (averaged)", "Load Distribution",
]


class EnglishPackage(Package):
    example = None  # set in main

    def test_title_block_and_headers(self):
        self.check_common("Sand profile - 3 ft straight shaft, proposed length 40 ft", "English (ft, tons)")
        first = squeeze(self.pages[0])
        self.assertIn("ASD", first)
        # the run's date and time as the report's date line states them
        date = re.search(r"Date:\s+(.+?)\s+Time:\s+(\S+)",
                         self.project.with_suffix(".kv8o").read_text(encoding="latin-1"))
        self.assertIn(squeeze(date.group(1)) + " " + date.group(2), first)
        # input tables: shaft length and water table as the report echoes them
        self.assertIn("Proposed shaft length 40 ft", first)

    def test_capacity_rows_of_the_report(self):
        # rows at 20 ft and 40 ft of the report's capacity table
        self.check_capacity_rows(["20.0", "40.0"])

    def test_graph_pages_and_page_count(self):
        # Letter pages inside 0.75-inch margins at 300 dots per inch: 2850
        # pixels high, the body 32 pt (133.3 px) below the top: 2716.7 px.
        # Input tables at 13 pt (54.17 px) a line: 50 lines a page. The title
        # page: title block 2 + 6 + 1 = 9 lines; shaft 3 + 10 + 1 = 14,
        # layers 3 + 2 + 1 = 6, layer 1 3 + 7 + 1 = 11, layer 2 3 + 3 + 1 = 7
        # (47 lines); the water-table table needs 5 more: page 2 with the
        # controls. Then the 15 graphs, one page each (pages 3 to 17). The
        # report (265 lines) at 10 pt (41.67 px) a line: 65 lines a page,
        # 5 pages. No runtime messages (korvan counts 0). 2 + 15 + 5 = 22.
        pages = self.graph_pages(SAND_GRAPHS)
        self.assertEqual(pages, list(range(3, 18)))
        self.assertIn("VERTICALLY LOADED DRILLED SHAFT ANALYSIS", self.pages[17])
        self.assertIn("Analysis controls", squeeze(self.pages[1]))
        self.assertEqual(len(self.pages), 22)

    def test_graph_page_renders_as_the_reference(self):
        page = self.page_of("Ultimate Skin Friction vs Depth")
        picture = render_page(self.pdf, page, self.dir / "skin_friction")
        reference = pathlib.Path(REFERENCES) / "sand_english_skin_friction.png"
        diff = pathlib.Path(OUTPUT) / "sand_english_skin_friction.diff.png"
        kept = pathlib.Path(OUTPUT) / "sand_english_skin_friction.actual.png"
        differing, share = compare_pictures(picture, reference, diff)
        if differing is None or share > PIXEL_SHARE:
            shutil.copy(picture, kept)
            self.fail(f"page {page} differs from {reference.name}: {share}; see {diff} and {kept}")


class SiPackage(Package):
    example = None

    def test_title_block_and_capacity_rows(self):
        self.check_common("SI sand profile - uplift, proposed length 12 m", "SI (m, kN)")
        self.assertIn("uplift", squeeze(self.pages[0]))
        self.check_capacity_rows_si()

    def check_capacity_rows_si(self):
        # the uplift table has the same heading line; rows at 6 m and 12 m
        self.check_capacity_rows(["6.0", "12.0"])

    def test_graph_pages_and_page_count(self):
        # As for the English package: the title page holds the title block
        # (9 lines), the shaft (3 + 11 + 1 = 15 with the uplift reduction
        # factor), layers (6), layer 1 (11) and layer 2 (7): 48 of 50 lines,
        # so water table and controls go to page 2. The same 15 graphs
        # (uplift has the same curves). The report's 235 lines at 65 a page:
        # 4 pages. 2 + 15 + 4 = 21.
        self.assertEqual(self.graph_pages(SAND_GRAPHS), list(range(3, 18)))
        self.assertEqual(len(self.pages), 21)


class BadCases(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="korvan_pdf_bad_"))

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def copy(self, source, name=None):
        target = self.dir / (name or pathlib.Path(source).name)
        shutil.copy(source, target)
        return target

    def malformed(self):
        # the design load line holds a word: the engine refuses it with code 12
        project = self.dir / "malformed.kv8d"
        lines = pathlib.Path(EXAMPLES, "sand_english.kv8d").read_text().splitlines()
        lines[4] = "2 15 forty 2 2.5"
        project.write_text("\n".join(lines) + "\n")
        return project

    def test_code_7_gives_a_package_with_the_stop_message_first(self):
        project = self.copy(pathlib.Path(ENGINE_DATA, "need_another_layer.kv8d"))
        pdf = self.dir / "stop.pdf"
        r = run([KORVAN, "--pdf", str(pdf), str(project)])
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertIn("result 7,", r.stdout)
        first = squeeze(page_texts(pdf)[0])
        self.assertIn("stopped early (code 7)", first)
        # the runtime file's message under it (the title names it too)
        self.assertIn("Runtime message: NEED ANOTHER SOIL LAYER", first)

    def test_code_12_gives_no_package_and_says_why(self):
        pdf = self.dir / "none.pdf"
        r = run([KORVAN, "--pdf", str(pdf), str(self.malformed())])
        self.assertEqual(r.returncode, 1)
        self.assertIn("result 12,", r.stdout)
        self.assertIn("no calculation package", r.stderr)
        self.assertIn("code 12", r.stderr)
        self.assertFalse(pdf.exists())

    def test_unwritable_place_stops_before_any_run(self):
        blocker = self.dir / "a_file"
        blocker.write_text("not a folder\n")
        project = self.copy(pathlib.Path(EXAMPLES, "sand_english.kv8d"))
        r = run([KORVAN, "--pdf", str(blocker / "out.pdf"), str(project)])
        self.assertEqual(r.returncode, 2)
        self.assertIn("cannot make the PDF folder", r.stderr)
        self.assertFalse(project.with_suffix(".kv8o").exists(), "no run before the check")

    def test_package_that_would_overwrite_the_project_or_its_report_is_refused(self):
        # korvan-pdf would replace the file after the run: refused before it
        project = self.copy(pathlib.Path(EXAMPLES, "sand_english.kv8d"))
        text = project.read_bytes()
        for target in (project, project.with_suffix(".kv8o"), self.dir / "sub" / ".." / project.name):
            with self.subTest(target=str(target)):
                r = run([KORVAN, "--pdf", str(target), str(project)])
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertIn("will not write the --pdf results", r.stderr)
                self.assertEqual(project.read_bytes(), text)
                self.assertFalse(project.with_suffix(".kv8o").exists(), "no run before the check")

    def test_batch_writes_one_package_per_project(self):
        projects = [self.copy(pathlib.Path(EXAMPLES, "sand_english.kv8d")),
                    self.copy(pathlib.Path(EXAMPLES, "sand_si_uplift.kv8d")),
                    self.copy(pathlib.Path(ENGINE_DATA, "need_another_layer.kv8d")),
                    self.malformed()]
        out = self.dir / "packages"
        r = run([KORVAN, "-j", "2", "--pdf", str(out)] + [str(p) for p in projects])
        self.assertEqual(r.returncode, 1, r.stderr)
        written = sorted(p.name for p in out.iterdir())
        self.assertEqual(written, ["need_another_layer.pdf", "sand_english.pdf", "sand_si_uplift.pdf"])
        self.assertIn("Sand profile - 3 ft straight shaft",
                      squeeze(page_texts(out / "sand_english.pdf")[0]))
        self.assertIn("SI sand profile - uplift", squeeze(page_texts(out / "sand_si_uplift.pdf")[0]))
        self.assertIn("malformed.kv8d", r.stderr)


def main():
    global KORVAN, EXAMPLES, ENGINE_DATA, REFERENCES, OUTPUT
    KORVAN, EXAMPLES, ENGINE_DATA, REFERENCES, OUTPUT = sys.argv[1:6]
    pathlib.Path(OUTPUT).mkdir(parents=True, exist_ok=True)
    EnglishPackage.example = str(pathlib.Path(EXAMPLES, "sand_english.kv8d"))
    SiPackage.example = str(pathlib.Path(EXAMPLES, "sand_si_uplift.kv8d"))
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)


if __name__ == "__main__":
    main()
