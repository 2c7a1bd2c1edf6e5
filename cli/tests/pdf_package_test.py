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


# Letter pages with 0.75-inch margins, in points: nothing may be drawn
# outside (a point of slack for the glyphs' boxes).
PAGE_WIDTH, PAGE_HEIGHT, MARGIN, SLACK = 612, 792, 54, 1


def words_outside(pdf):
    """Words of the PDF whose box leaves the margins: (page, word)."""
    out = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True, text=True, check=True).stdout
    outside = []
    for k, page in enumerate(re.findall(r"<page .*?</page>", out, re.S), 1):
        for x0, y0, x1, y1, word in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', page):
            if (float(x0) < MARGIN - SLACK or float(y0) < MARGIN - SLACK
                    or float(x1) > PAGE_WIDTH - MARGIN + SLACK or float(y1) > PAGE_HEIGHT - MARGIN + SLACK):
                outside.append((k, word))
    return outside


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
        # the message's lines wrap inside the page (they once ran past its
        # right edge)
        self.assertEqual(words_outside(pdf), [])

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

    @unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full, a device whose every write fails")
    def test_failed_write_says_so(self):
        # korvan-pdf writing to a full device (ENOSPC on every write) once
        # ended with status 0 and no package; korvan's check of the place
        # beforehand cannot foresee a full disk
        project = self.copy(pathlib.Path(EXAMPLES, "sand_english.kv8d"))
        self.assertEqual(run([KORVAN, str(project)]).returncode, 0)
        r = run([str(pathlib.Path(KORVAN).parent / "korvan-pdf"), "0", str(project), "/dev/full"])
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertIn("the PDF file /dev/full could not be written completely", r.stderr)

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


class HostileInputs(unittest.TestCase):
    """Projects whose texts and lists test the page's edges."""

    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="korvan_pdf_hostile_"))

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def package(self, source, name, replace):
        """The package of a copy of `source` with lines replaced (`replace`:
        line index to the line's bytes, or to a list of lines that replaces
        the rest of the file), and its pages' text."""
        lines = pathlib.Path(source).read_bytes().splitlines()
        for k, text in replace.items():
            if isinstance(text, list):
                lines[k:] = text  # the file's last records
            else:
                lines[k] = text
        project = self.dir / name
        project.write_bytes(b"\n".join(lines) + b"\n")
        pdf = self.dir / (project.stem + ".pdf")
        r = run([KORVAN, "--pdf", str(pdf), str(project)])
        self.assertEqual(r.returncode, 0, r.stderr)
        return pdf, page_texts(pdf)

    def test_titles_stay_on_the_page_and_read_alike_everywhere(self):
        # (title bytes, the title as it must read). A title of 72 W's has no
        # blank to wrap at and is wider than the page; bytes that are not
        # UTF-8 read as Latin-1 (0xFF y-diaeresis, 0xFE thorn), in the title
        # block as in the report's echo of the title.
        cases = [
            ("wide", b"W" * 72, "W" * 72),
            ("utf8", "Caf\u00e9 \u00d8rsted \u2013 \"x\" & 'y' <z>".encode(), "Caf\u00e9 \u00d8rsted \u2013 \"x\" & 'y' <z>"),
            ("latin1", b"Bad \xff\xfe & \"q\"", "Bad \u00ff\u00fe & \"q\""),
        ]
        for name, title, reads in cases:
            with self.subTest(name):
                pdf, pages = self.package(pathlib.Path(EXAMPLES, "sand_english.kv8d"), name + ".kv8d", {0: title})
                self.assertEqual(words_outside(pdf), [])
                # the title block's value, however it wraps, between its label
                # and the next field
                block = re.search(r"Project(.*?)Project \S*le", pages[0], re.S).group(1)
                self.assertEqual("".join(block.split()), "".join(reads.split()))
                # the report's echo of the title on its first page, below the
                # page's header (the engine keeps 72 bytes)
                first_report = next(p for p in pages if "VERTICALLY LOADED DRILLED SHAFT ANALYSIS" in p)
                self.assertIn(squeeze(reads), squeeze(first_report.split("\n", 1)[1]))

    def test_title_longer_than_a_page_ends_in_an_ellipsis(self):
        # a project file's title line may hold any number of words; the
        # title block keeps 4 lines of it (it once ran off the page's foot)
        title = " ".join("word%d" % k for k in range(1200)).encode()
        pdf, pages = self.package(pathlib.Path(EXAMPLES, "sand_english.kv8d"), "huge.kv8d", {0: title})
        self.assertEqual(words_outside(pdf), [])
        block = re.search(r"Project(.*?)Project \S*le", pages[0], re.S).group(1).strip().splitlines()
        self.assertEqual(len(block), 4)
        self.assertTrue(block[0].startswith("word0 word1 word2"), block[0])
        self.assertTrue(block[-1].endswith("\u2026"), block[-1])

    def test_long_layer_caption_stays_on_the_page_whole(self):
        # strong_rock_end_bearing.kv8d with its layers ending at 8.12346,
        # 14.12346 and 40.12346 ft: the rock layer's caption, with the
        # longest soil-type name between depths of six digits, is wider
        # than the page at 10 pt (it once ran past the edge); it must stay
        # inside and whole (the package prints 6 significant digits)
        source = pathlib.Path(ENGINE_DATA, "strong_rock_end_bearing.kv8d")
        pdf, pages = self.package(source, "caption.kv8d",
                                  {5: b"1 8.12346 ", 10: b"2 14.12346 ", 14: b"4 40.12346 "})
        self.assertEqual(words_outside(pdf), [])
        self.assertIn("Layer 3: strong rock (FHWA - use either side friction or end bearing), 14.1235 to 40.1235 ft",
                      squeeze("".join(pages)))

    def test_fifty_additional_tz_depths_all_printed(self):
        # tz_depths.kv8d with the most t-z depths the project takes (50),
        # 0.5 ft to 34.8 ft in steps of 0.7 ft, all above its 35 ft tip:
        # every depth on a row of its own, numbered, none cut
        # (written as the package prints inputs: 4, not 4.0)
        depths = [("%.1f" % (0.5 + 0.7 * k)).rstrip("0").rstrip(".") for k in range(50)]
        source = pathlib.Path(ENGINE_DATA, "tz_depths.kv8d")
        lines = source.read_bytes().splitlines()
        count = lines.index(b"4 ")  # the t-z count, then its 4 depths end the file
        self.assertEqual(len(lines), count + 5)
        pdf, pages = self.package(source, "tz50.kv8d", {count: [b"50"] + [d.encode() for d in depths]})
        self.assertEqual(words_outside(pdf), [])
        table = [p for p in pages if re.search(r"^Curve\s+Depth \(ft\)$", p, re.M)]
        rows = re.findall(r"^(\d+)\s+(\d+(?:\.\d)?)$", "\n".join(table), re.M)
        self.assertEqual(rows, [(str(k + 1), d) for k, d in enumerate(depths)])


def main():
    global KORVAN, EXAMPLES, ENGINE_DATA, REFERENCES, OUTPUT
    KORVAN, EXAMPLES, ENGINE_DATA, REFERENCES, OUTPUT = sys.argv[1:6]
    pathlib.Path(OUTPUT).mkdir(parents=True, exist_ok=True)
    EnglishPackage.example = str(pathlib.Path(EXAMPLES, "sand_english.kv8d"))
    SiPackage.example = str(pathlib.Path(EXAMPLES, "sand_si_uplift.kv8d"))
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)


if __name__ == "__main__":
    main()
