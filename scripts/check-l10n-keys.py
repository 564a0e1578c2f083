#!/usr/bin/env python3
"""Fails when a localization key the code asks for has no text in a language's table.

The keys are read from the sources: every literal handed to L(), and the key tables that
hand their keys to L() at run time (the empty-state kinds, the error codes, the navigation
hub's screen titles and the tab bars). A language's table is resources/i18n/<lang>.ts
together with every feature fragment resources/i18n/<feature>/<lang>.ts.

A text the code looks up with a count (Lplural("key", n), NetHooks::trPlural("key", n)) must be a
numerus entry, a numerus entry is never looked up without a count (L("key")), and it has
its language's number of forms (Arabic six, English two), none empty.

usage: check-l10n-keys.py [--root DIR] [--languages en,ar]
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

SOURCE_SUFFIXES = {".h", ".cpp"}
# Folders that hold no app code.
SKIPPED_DIRS = {"tests", "bench", "devserver", "resources", "scripts", "cmake", "config"}

STRING = r'"((?:[^"\\\n]|\\.)*)"'
QSTRING = r'(?:QStringLiteral\(\s*|QString::fromUtf8\(\s*|QString::fromLatin1\(\s*|u)?' + STRING

# L("key") and L(QStringLiteral("key")) anywhere in the code.
LITERAL_RULE = re.compile(r'\bL\(\s*' + QSTRING)
# The lookups that take a count: Lplural("key", n) and NetHooks::trPlural("key", n).
COUNT_RULE = re.compile(r'(?:\bLplural|\bNetHooks::trPlural)\(\s*' + QSTRING + r'\s*\)?\s*,')
# The forms of a numerus entry by language; a language not named here needs at least one.
NUMERUS_FORMS = {"ar": 6, "en": 2}

def regex_rule(pattern, group=1):
    compiled = re.compile(pattern)
    return lambda text: ((m.group(group), m.start()) for m in compiled.finditer(text))


def constructor_arguments(text):
    """Every QStringLiteral among the arguments of a `new Screen(...)`: the hub makes
    its screens with their title key."""
    literal = re.compile(r'QStringLiteral\(\s*' + STRING)
    for start in re.finditer(r'\bnew\s+\w+\(', text):
        depth, end = 1, start.end()
        while end < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        arguments = text[start.end():end - 1]
        # L("...") inside the arguments is found by the literal rule already.
        for match in literal.finditer(arguments):
            yield match.group(1), start.start() + match.start()


# Tables whose keys reach L() through a variable, by file name. Each rule must match at
# least once, so a table that changes shape is noticed instead of silently skipped.
TABLE_RULES = [
    # { ErrorType::NoCars, "NoCars", "You don't have a car", "no-data-1" }
    ("ErrorType.cpp", regex_rule(r'\{\s*ErrorType::\w+,\s*' + STRING + r',\s*' + STRING, 2)),
    # { CustomAPIError::carNotFound, "this car not founded" }
    ("CustomAPIError.cpp", regex_rule(r'\{\s*CustomAPIError::\w+,\s*' + STRING)),
    # the result codes' own texts and the default text
    ("CustomAPIError.cpp", regex_rule(r'return\s+' + QSTRING + r'\s*\)?\s*;')),
    ("CustomAPIError.cpp", regex_rule(r'defaultResultKey\s*(?:\[\])?\s*=\s*' + STRING)),
    # the hub's screens: new FaqsVC(QStringLiteral("faq"), colour)
    ("Coordinator.cpp", constructor_arguments),
    # the tab bars: tab(screen, QStringLiteral("trips_tab"), QStringLiteral("trips"))
    ("Coordinator.cpp", regex_rule(r'\),\s*QStringLiteral\(\s*' + STRING
                                   + r'\s*\),\s*QStringLiteral\(\s*"[^"]*"\s*\)\s*\)')),
    # title keys chosen by a switch: serviceTitle(), TermsTypes::title()
    ("ServiceType.h", regex_rule(r'return\s+QStringLiteral\(\s*' + STRING)),
    ("TermsType.cpp", regex_rule(r'return\s+QStringLiteral\(\s*' + STRING)),
]


ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def unescape(text):
    """A C++ string literal's body as the text it stands for."""
    def one(match):
        code = match.group(1)
        if code[0] in "uU":
            return chr(int(code[1:], 16))
        return ESCAPES.get(code, code)
    return re.sub(r'\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)', one, text)


def source_files(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        parts = path.relative_to(root).parts
        if parts[0] in SKIPPED_DIRS or parts[0].startswith(("build", ".")):
            continue
        yield path


def code_keys(root):
    """{key: first place that asks for it}, and the table rules that matched nothing."""
    keys = {}
    counted = set()
    plain = set()
    matched = [0] * len(TABLE_RULES)

    def add(key, path, text, offset):
        key = unescape(key)
        if key and key not in keys:
            line = text.count("\n", 0, offset) + 1
            keys[key] = f"{path.relative_to(root)}:{line}"

    for path in source_files(root):
        text = path.read_text(encoding="utf-8")
        for match in LITERAL_RULE.finditer(text):
            add(match.group(1), path, text, match.start())
            plain.add(unescape(match.group(1)))
        for match in COUNT_RULE.finditer(text):
            add(match.group(1), path, text, match.start())
            counted.add(unescape(match.group(1)))
        for index, (name, rule) in enumerate(TABLE_RULES):
            if path.name != name:
                continue
            for key, offset in rule(text):
                matched[index] += 1
                add(key, path, text, offset)
    unmatched = [TABLE_RULES[i] for i, count in enumerate(matched) if count == 0]
    return keys, counted, plain, unmatched


def table_texts(root, language):
    """The keys with a non-empty text in the language's table, the numerus keys among
    them, the files read, the keys that two sources give different texts (which one the
    compiled table keeps is not up to us) and the numerus entries with a wrong number of
    forms or an empty one."""
    i18n = root / "resources" / "i18n"
    files = [i18n / f"{language}.ts"] + sorted(i18n.glob(f"*/{language}.ts"))
    texts = set()
    numerus = set()
    first = {}
    clashes = []
    bad_forms = []
    for path in files:
        if not path.is_file():
            continue
        for message in ET.parse(path).getroot().iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if message.get("numerus") == "yes":
                forms = [(f.text or "").strip() for f in translation.iter("numerusform")]
                wanted = NUMERUS_FORMS.get(language)
                if not forms or not all(forms) or (wanted and len(forms) != wanted):
                    bad_forms.append((source, path, len(forms)))
                text = tuple(forms)
                numerus.add(source)
            else:
                text = (translation.text or "").strip()
            if text:
                texts.add(source)
            if source in first and first[source][1] != text:
                clashes.append((source, first[source][0], path))
            first.setdefault(source, (path, text))
    return texts, numerus, [f for f in files if f.is_file()], clashes, bad_forms


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent,
                        type=pathlib.Path)
    parser.add_argument("--languages", default="en,ar")
    args = parser.parse_args()
    root = args.root.resolve()

    keys, counted, plain_lookups, unmatched = code_keys(root)
    failed = False
    for name, _ in unmatched:
        print(f"a key table rule for {name} found no key: update it to the table's new shape")
        failed = True
    for language in args.languages.split(","):
        texts, numerus, files, clashes, bad_forms = table_texts(root, language)
        for key, one, other in clashes:
            print(f"{language}: \"{key}\" has different texts in {one.relative_to(root)} "
                  f"and {other.relative_to(root)}")
        failed = failed or bool(clashes)
        for key, path, count in bad_forms:
            print(f"{language}: \"{key}\" in {path.relative_to(root)} has {count} numerus "
                  f"forms, not {NUMERUS_FORMS.get(language, 'one or more')} non-empty ones")
        failed = failed or bool(bad_forms)
        plain = sorted(k for k in counted if k in texts and k not in numerus)
        for key in plain:
            print(f"{language}: \"{key}\" takes a count ({keys[key]}) but is no numerus entry")
        failed = failed or bool(plain)
        uncounted = sorted(k for k in plain_lookups if k in numerus)
        for key in uncounted:
            print(f"{language}: \"{key}\" is a numerus entry but is looked up without a count")
        failed = failed or bool(uncounted)
        if not files:
            print(f"{language}: no string table under resources/i18n")
            failed = True
            continue
        missing = sorted(k for k in keys if k not in texts)
        for key in missing:
            print(f"{language}: no text for \"{key}\" ({keys[key]})")
        failed = failed or bool(missing)
    if not failed:
        print(f"{len(keys)} keys, each with a text in {args.languages}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
