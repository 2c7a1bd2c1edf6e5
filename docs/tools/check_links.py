#!/usr/bin/env python3
"""Checks the rendered manuals: every Markdown page has its HTML page, and
every link, image and style sheet of every page leads to a file of the
rendered tree (and to an existing anchor when it names one).

usage: check_links.py DOCS_SOURCE_DIR HTML_DIR
"""
import html.parser
import os
import sys
import urllib.parse

BOOKS = ("manual", "technical")


class PageScan(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.refs = []   # (tag, attribute, value)
        self.ids = set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if value is None:
                continue
            if name in ("id", "name"):
                self.ids.add(value)
            if (tag, name) in (("a", "href"), ("img", "src"), ("link", "href"),
                               ("script", "src"), ("source", "src")):
                self.refs.append((tag, name, value))


def scan(path, cache):
    if path not in cache:
        parser = PageScan()
        with open(path, encoding="utf-8") as f:
            parser.feed(f.read())
        cache[path] = parser
    return cache[path]


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    source, root = sys.argv[1], os.path.realpath(sys.argv[2])
    problems = []
    pages = []
    for book in BOOKS:
        src_dir = os.path.join(source, book)
        names = sorted(n[:-3] for n in os.listdir(src_dir) if n.endswith(".md"))
        if "index" not in names:
            problems.append(f"{book}: no index.md")
        for name in names:
            page = os.path.join(root, book, name + ".html")
            if not os.path.isfile(page):
                problems.append(f"{book}/{name}.md was not rendered ({page} missing)")
            else:
                pages.append(page)

    cache = {}
    checked = 0
    for page in pages:
        rel_page = os.path.relpath(page, root)
        for tag, attr, value in scan(page, cache).refs:
            url = urllib.parse.urlsplit(value)
            if url.scheme or value.startswith("//"):
                continue  # outside links are not followed
            checked += 1
            if url.path:
                target = os.path.realpath(os.path.join(os.path.dirname(page),
                                                       urllib.parse.unquote(url.path)))
            else:
                target = page
            where = f"{rel_page}: <{tag} {attr}=\"{value}\">"
            if not (target == root or target.startswith(root + os.sep)):
                problems.append(f"{where} leaves the rendered manuals")
                continue
            if not os.path.isfile(target):
                problems.append(f"{where}: {os.path.relpath(target, root)} does not exist")
                continue
            if url.fragment and target.endswith(".html"):
                if urllib.parse.unquote(url.fragment) not in scan(target, cache).ids:
                    problems.append(f"{where}: no anchor #{url.fragment}")
            if tag == "img" and os.path.getsize(target) == 0:
                problems.append(f"{where}: empty image")

    for p in problems:
        print("BROKEN:", p)
    print(f"{len(pages)} pages, {checked} internal references, {len(problems)} broken")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
