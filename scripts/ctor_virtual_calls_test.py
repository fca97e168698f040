#!/usr/bin/env python3
"""ctor_virtual_calls.py against its fixture: it reports exactly the lines
the fixture marks, case by case (each route it follows, and the overloads an
override does not match), fails on them, and passes a file that has none."""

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


def cases(*marks):
    """Each case of the fixture: its name -> (its lines, the lines marked)."""
    found, name = {}, None
    with open(FIXTURE) as f:
        for n, line in enumerate(f, 1):
            if line.startswith("// case: "):
                name = line[len("// case: "):].strip()
                found[name] = (set(), set())
            if name is None:
                continue
            found[name][0].add(n)
            if any(line.rstrip().endswith("// " + mark) for mark in marks):
                found[name][1].add(n)
    return found


class Fixture(unittest.TestCase):
    def check(self, marks, *options):
        code, lines, out = run(FIXTURE, *options)
        self.assertEqual(code, 1, out)
        every = cases(*marks)
        self.assertEqual(set(every), {"members and lambdas", "overloads", "signals", "handed over", "run in place"})
        for name, (where, expected) in every.items():
            with self.subTest(case=name):
                self.assertEqual(lines & where, expected, out)
        self.assertEqual(lines - set().union(*(where for where, _ in every.values())), set(), out)

    def test_reports_the_faults_and_fails(self):
        self.check(("fault",))

    def test_all_adds_the_harmless_calls(self):
        self.check(("fault", "harmless"), "--all")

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
