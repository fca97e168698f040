#!/usr/bin/env python3
"""ctor_virtual_calls.py against its fixture: it reports exactly the lines
the fixture marks, fails on them, and passes a file that has none."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "ctor_virtual_calls.py")
FIXTURE = os.path.join(HERE, "fixtures", "ctor_virtual_calls.cpp")


def run(path, *options):
    done = subprocess.run([sys.executable, SCRIPT, *options, "--files", path, "--", "-std=c++20"],
                          capture_output=True, text=True)
    lines = {int(m.group(1)) for m in re.finditer(r"^[^:\n]+:(\d+): ", done.stdout, re.M)}
    return done.returncode, lines, done.stdout + done.stderr


def marked(*marks):
    with open(FIXTURE) as f:
        return {n for n, line in enumerate(f, 1)
                if any(line.rstrip().endswith("// " + mark) for mark in marks)}


class Fixture(unittest.TestCase):
    def test_reports_the_faults_and_fails(self):
        code, lines, out = run(FIXTURE)
        self.assertEqual(code, 1, out)
        self.assertEqual(lines, marked("fault"), out)

    def test_all_adds_the_harmless_calls(self):
        code, lines, out = run(FIXTURE, "--all")
        self.assertEqual(code, 1, out)
        self.assertEqual(lines, marked("fault", "harmless"), out)

    def test_a_file_without_faults_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "clean.cpp")
            with open(path, "w") as f:
                f.write("struct A {\n    A() { f(); }\n    virtual void f() {}\n};\n"
                        "struct B : A {\n    B() { B::g(); }\n    virtual void g() {}\n};\n")
            code, lines, out = run(path)
            self.assertEqual((code, lines), (0, set()), out)

    def test_a_file_clang_cannot_read_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "broken.cpp")
            with open(path, "w") as f:
                f.write("struct A { A() { undeclared(); } };\n")
            code, _, out = run(path)
            self.assertEqual(code, 2, out)


if __name__ == "__main__":
    unittest.main()
