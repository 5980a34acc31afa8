#!/usr/bin/env python3
"""Lists the system's own texts in po/korvane.pot, the template every po/<language>.po translates.

The texts are those marked in the sources with rtl::Tr("...") or rtl::TrNoop("...") and the captions and
hints of the design dialogs' layouts (korvane/design/*.dfm), which are translated once loaded.

  python3 po/extract.py          writes po/korvane.pot
  python3 po/extract.py --check  fails when po/korvane.pot is not what the sources give, or when a
                                 catalog misses a text, keeps one no longer used, leaves one untranslated
                                 or fuzzy, or changes its format arguments (%s, %d, %0.2f, ...)
"""
import pathlib, re, sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
POT = ROOT / "po" / "korvane.pot"
# The catalog machinery itself shows the markers in its comments.
SKIPPED = {"korvane/platform/runtime/Translate.h", "korvane/platform/runtime/Translate.cpp"}
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
MARKED = re.compile(r"\bTr(?:Noop)?\(\s*((?:" + LITERAL + r"\s*)+)\)")
PIECE = re.compile(LITERAL)
LAYOUT_TEXT = re.compile(r"^\s*(?:Caption|Hint)\s*=\s*((?:'(?:[^']|'')*'|#\d+)+)\s*$")
LAYOUT_PIECE = re.compile(r"'((?:[^']|'')*)'|#(\d+)")
SPECIFIER = re.compile(r"%(?:%|(?:\d+|\*)?:?-?(?:\d+|\*)?(?:\.(?:\d+|\*))?[duxfnmegspDUXFNMEGSP])")


def po_escape(text):
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")


def source_texts():
    """(escaped msgid, file) in the order found, the files sorted."""
    found = []
    for path in sorted((ROOT / "korvane").rglob("*")):
        name = path.relative_to(ROOT).as_posix()
        if name in SKIPPED or path.suffix not in (".cpp", ".h", ".dfm"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if path.suffix == ".dfm":
            for line in text.splitlines():
                m = LAYOUT_TEXT.match(line)
                if not m:
                    continue
                value = "".join(p.group(1).replace("''", "'") if p.group(1) is not None else chr(int(p.group(2)))
                                for p in LAYOUT_PIECE.finditer(m.group(1)))
                if re.search(r"[A-Za-z]{2}", value):  # "( )" and the like are no words to translate
                    found.append((po_escape(value), name))
            continue
        code = "\n".join(l for l in text.splitlines() if not l.lstrip().startswith("//"))
        for m in MARKED.finditer(code):
            found.append(("".join(p[1:-1] for p in PIECE.findall(m.group(1))), name))
    return found


def template():
    files = {}
    for msgid, name in source_texts():
        files.setdefault(msgid, [])
        if name not in files[msgid]:
            files[msgid].append(name)
    out = ['# The texts of Korvane itself, to be translated in po/<language>.po.',
           '# Written by po/extract.py; do not edit.',
           'msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', '']
    for msgid, names in files.items():
        out += ["#: " + " ".join(names)]
        if SPECIFIER.search(msgid.replace("%%", "")):
            out += ["#, c-format"]
        out += [f'msgid "{msgid}"', 'msgstr ""', ""]
    return "\n".join(out)


def read_po(path):
    """{escaped msgid: (escaped msgstr, fuzzy)}, the header left out."""
    entries, msgid, msgstr, part, fuzzy = {}, None, None, None, False

    def close():
        if msgid:
            entries[msgid] = (msgstr or "", fuzzy)

    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        line = line.strip()
        if line.startswith("msgid ") or not line:
            close()
            msgid, msgstr, fuzzy = (line[7:-1], None, fuzzy) if line else (None, None, False)
            part = "id" if line else None
        elif line.startswith("msgstr "):
            msgstr, part = line[8:-1], "str"
        elif line.startswith('"'):
            if part == "id":
                msgid += line[1:-1]
            elif part == "str":
                msgstr += line[1:-1]
        elif line.startswith("#,") and "fuzzy" in line:
            fuzzy = True
    return entries


def check():
    faults = []
    if not POT.exists() or POT.read_text(encoding="utf-8") != template():
        faults.append("po/korvane.pot is out of date: run python3 po/extract.py")
    wanted = list(dict.fromkeys(msgid for msgid, _ in source_texts()))
    for po in sorted((ROOT / "po").glob("*.po")):
        entries = read_po(po)
        for msgid in wanted:
            if msgid not in entries:
                faults.append(f"{po.name}: no entry for \"{msgid}\"")
                continue
            msgstr, fuzzy = entries[msgid]
            if not msgstr or fuzzy:
                faults.append(f"{po.name}: \"{msgid}\" is not translated")
            elif SPECIFIER.findall(msgid) != SPECIFIER.findall(msgstr):
                faults.append(f"{po.name}: \"{msgstr}\" does not take the arguments of \"{msgid}\" "
                              f"({SPECIFIER.findall(msgid)})")
        for msgid in entries:
            if msgid not in wanted:
                faults.append(f"{po.name}: \"{msgid}\" is no longer a text of the sources")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    if sys.argv[1:]:
        sys.exit(__doc__)
    POT.write_text(template(), encoding="utf-8")
