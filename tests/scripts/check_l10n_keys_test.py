#!/usr/bin/env python3
"""The key check on small sample trees: it passes when every key has texts in both
languages, and fails on a key without texts wherever the code asks for it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-l10n-keys.py"

# One small file per key table, each asking for one key.
TABLES = {
    "net/ErrorType.cpp": '{ ErrorType::NoCars, "NoCars", "You don\'t have a car", "no-data-1" },\n',
    "net/CustomAPIError.cpp": (
        '{ CustomAPIError::carNotFound, "this car not founded" },\n'
        'const char defaultResultKey[] = "server busy";\n'
        'case 11:\n    return QStringLiteral("old password is inncorrect");\n'),
    "app/Coordinator.cpp": (
        'push(new FaqsVC(QStringLiteral("faq"), colour), nav);\n'
        'push(new PdfVC(url, QStringLiteral("obligations")), nav);\n'
        'tab(new MoreVC(colour), QStringLiteral("more_tab"), QStringLiteral("more")),\n'),
    "home/ServiceType.h": 'case ServiceType::request_delivery_packages:\n'
                          '    return QStringLiteral("post");\n',
    "profile/core/TermsType.cpp": 'return QStringLiteral("about_app");\n',
    "ui/Screen.cpp": 'setTitle(L(QStringLiteral("title_key")));\nL("plain \\u060c key");\n',
}
KEYS = ["You don't have a car", "this car not founded", "server busy",
        "old password is inncorrect", "faq", "obligations", "more_tab", "post", "about_app",
        "title_key", "plain \u060c key"]


def table(keys, empty=()):
    from xml.sax.saxutils import escape
    rows = "".join(
        f"<message><source>{escape(k)}</source>"
        f"<translation>{'' if k in empty else 'text of ' + escape(k)}</translation></message>"
        for k in keys)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1">'
            f"<context><name>Localizable</name>{rows}</context></TS>")


class KeyCheckTest(unittest.TestCase):
    def run_checker(self, sources, tables):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in {**sources, **tables}.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            done = subprocess.run([sys.executable, str(CHECKER), "--root", str(root)],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout

    def full_tables(self, keys=KEYS):
        return {"resources/i18n/en.ts": table(keys), "resources/i18n/ar.ts": table(keys)}

    def test_passes_when_every_key_has_texts_in_both_languages(self):
        code, out = self.run_checker(TABLES, self.full_tables())
        self.assertEqual(code, 0, out)
        self.assertIn(f"{len(KEYS)} keys", out)

    def test_fails_on_each_key_without_texts(self):
        # Each key, wherever the code asks for it, left out of one language's table.
        for key in KEYS:
            for language in ("en", "ar"):
                with self.subTest(key=key, language=language):
                    tables = self.full_tables()
                    tables[f"resources/i18n/{language}.ts"] = table(
                        [k for k in KEYS if k != key])
                    code, out = self.run_checker(TABLES, tables)
                    self.assertEqual(code, 1, out)
                    self.assertIn(f'{language}: no text for "{key}"', out)
                    self.assertEqual(out.count("no text for"), 1, out)

    def test_fails_on_a_key_two_tables_give_different_texts(self):
        tables = self.full_tables()
        clash = table(["faq"]).replace("text of faq", "another text")
        tables["resources/i18n/maps/en.ts"] = clash
        code, out = self.run_checker(TABLES, tables)
        self.assertEqual(code, 1, out)
        self.assertIn('en: "faq" has different texts', out)
        tables["resources/i18n/maps/en.ts"] = table(["faq"])  # the same text twice is fine
        code, out = self.run_checker(TABLES, tables)
        self.assertEqual(code, 0, out)

    def test_empty_translation_counts_as_missing(self):
        tables = self.full_tables()
        tables["resources/i18n/ar.ts"] = table(KEYS, empty={"faq"})
        code, out = self.run_checker(TABLES, tables)
        self.assertEqual(code, 1)
        self.assertIn('ar: no text for "faq"', out)

    def test_feature_fragments_count_as_part_of_the_table(self):
        tables = self.full_tables([k for k in KEYS if k != "post"])
        tables["resources/i18n/home/en.ts"] = table(["post"])
        tables["resources/i18n/home/ar.ts"] = table(["post"])
        code, out = self.run_checker(TABLES, tables)
        self.assertEqual(code, 0, out)

    def test_key_asked_for_in_a_new_file_without_texts(self):
        sources = {**TABLES, "wallet/WalletVC.cpp": 'showToast(L(QStringLiteral("new_key")));\n'}
        code, out = self.run_checker(sources, self.full_tables())
        self.assertEqual(code, 1)
        self.assertIn('en: no text for "new_key" (wallet/WalletVC.cpp:1)', out)
        self.assertIn('ar: no text for "new_key"', out)

    def test_tests_are_not_scanned(self):
        sources = {**TABLES, "tests/ui/ScreenTest.cpp": 'L("only_in_a_test");\n'}
        code, out = self.run_checker(sources, self.full_tables())
        self.assertEqual(code, 0, out)

    def test_a_table_that_changed_shape_fails(self):
        sources = {**TABLES, "net/ErrorType.cpp": "const Entry entries[] = {};\n"}
        code, out = self.run_checker(sources, self.full_tables())
        self.assertEqual(code, 1)
        self.assertIn("ErrorType.cpp found no key", out)

    def test_a_text_that_takes_a_count_is_a_numerus_entry_with_its_forms(self):
        sources = {**TABLES, "trips/TripCell.cpp": 'label->setText(Lplural(QStringLiteral("%d_trips"), n));\n'}

        def with_count(forms):
            rows = "".join(f"<numerusform>{f}</numerusform>" for f in forms)
            entry = (f'<message numerus="yes"><source>%d_trips</source>'
                     f"<translation>{rows}</translation></message>")
            return table(KEYS).replace("</context>", entry + "</context>")

        cases = [  # en forms, ar forms, what the check says (nothing: it passes)
            (["%n trip", "%n trips"], ["a", "b", "c", "d", "e", "f"], None),
            (["%n trips"], ["a", "b", "c", "d", "e", "f"], 'en: "%d_trips" in resources/i18n/en.ts has 1'),
            (["%n trip", "%n trips"], ["a", "b"], 'ar: "%d_trips" in resources/i18n/ar.ts has 2'),
            (["%n trip", ""], ["a", "b", "c", "d", "e", "f"], 'en: "%d_trips" in resources/i18n/en.ts has 2'),
        ]
        for en, ar, message in cases:
            with self.subTest(en=en, ar=ar):
                tables = {"resources/i18n/en.ts": with_count(en),
                          "resources/i18n/ar.ts": with_count(ar)}
                code, out = self.run_checker(sources, tables)
                self.assertEqual(code, 0 if message is None else 1, out)
                if message:
                    self.assertIn(message, out)
        # The same key as a plain entry.
        code, out = self.run_checker(sources, self.full_tables(KEYS + ["%d_trips"]))
        self.assertEqual(code, 1, out)
        self.assertIn('en: "%d_trips" takes a count (trips/TripCell.cpp:1) but is no numerus entry', out)
        # A numerus entry looked up without a count would show its "%n".
        sources["trips/Other.cpp"] = 'L(QStringLiteral("%d_trips"));\n'
        code, out = self.run_checker(sources, {"resources/i18n/en.ts": with_count(["a", "b"]),
                                               "resources/i18n/ar.ts": with_count(list("abcdef"))})
        self.assertEqual(code, 1, out)
        self.assertIn('ar: "%d_trips" is a numerus entry but is looked up without a count', out)


if __name__ == "__main__":
    unittest.main()
