#!/usr/bin/env python3
"""The cases unity_names.py must flag and must leave alone, as C++ snippets.

Each case puts one snippet in a file and a plain file-scope definition of
`probe` in another file of the same target, then asks whether the two clash;
the cases are targets of their own, so that a table takes one run.
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unity_names.py")
CTAGS = os.environ.get("ZORV_CTAGS", "ctags-universal")
OTHER = "namespace {\nint probe = 0;\n}\n"

# Each a way to define `probe` at file scope: meets the other file's probe.
CLASHING = {
    "function in an anonymous namespace": "namespace {\nvoid probe()\n{\n}\n}\n",
    "static function": "static QString probe(const QString &text, int n)\n{\n    return text;\n}\n",
    "plain function": "long long probe(const QString &text, int n)\n{\n    return 0;\n}\n",
    "function template": "template <class T> T *probe(T *w, int size)\n{\n    return w;\n}\n",
    "static variable": "static int probe = 1;\n",
    "plain variable": "std::vector<int> probe;\n",
    "constant": "constexpr int probe = 2;\n",
    "constant table": "const int probe[] = {10, 12};\n",
    "struct": "namespace {\nstruct probe {\n    int a;\n};\n}\n",
    "class": "class probe : public QObject {\npublic:\n    int b;\n};\n",
    "enum": "namespace {\nenum probe { One };\n}\n",
    "enum class": "enum class probe { One };\n",
    "value of an enum": "namespace {\nenum Colour { Red, probe };\n}\n",
    "value of a nameless enum": "enum { probe = 3 };\n",
    "type alias": "namespace {\nusing probe = Menu::Row;\n}\n",
    "typedef": "typedef int probe;\n",
    "namespace alias": "namespace probe = RecordsModule;\n",
    "macro": "#define probe 1\n",
    "definition after a macro's call": "REGISTER(One)\nREGISTER(Two)\n\nvoid probe()\n{\n}\n",
    "nested anonymous namespaces": "namespace {\nnamespace {\nlong probe()\n{\n    return 0;\n}\n}\n}\n",
    "global static": "Q_GLOBAL_STATIC(QString, probe)\n",
    "global static made with arguments": "Q_GLOBAL_STATIC_WITH_ARGS(QStringList,\n    probe, ({\"a\", \"b\"}));\n",
    "logging category": "Q_LOGGING_CATEGORY(probe, \"zorv.probe\", QtWarningMsg)\n",
    "static logging category": "int other = 0;\nstatic Q_LOGGING_CATEGORY(probe,\n    \"zorv.probe\")\n",
}

# Each a `probe` that is not a file-scope name: no clash.
APART = {
    "member defined out of its class": "void Foo::probe()\n{\n}\n",
    "static member defined": "int Foo::probe = 0;\n",
    "member of a nested class": "bool Foo::Bar::probe(int n) const\n{\n    return n > 0;\n}\n",
    "function in a named namespace": "namespace Named {\nvoid probe()\n{\n}\n}\n",
    "anonymous namespace in a named one": "namespace Named {\nnamespace {\nint probe;\n}\n}\n",
    "class member": "class Holder {\n    int probe;\n    void other();\n};\n",
    "local variable": "void f()\n{\n    int probe = 0;\n    (void)probe;\n}\n",
    "local struct": "void f()\n{\n    struct probe {\n        int a;\n    } p{};\n}\n",
    "static local": "int &f()\n{\n    static int probe = 0;\n    return probe;\n}\n",
    "lambda's local": "void f()\n{\n    auto g = [] {\n        int probe = 1;\n        return probe;\n    };\n}\n",
    "in a test body": "TEST_F(Fixture, probe)\n{\n    const int probe = 0;\n    EXPECT_EQ(probe, 0);\n}\n",
    "value of an enum class": "enum class Colour { Red, probe };\n",
    "value of a class's enum": "struct Holder {\n    enum Kind { probe };\n};\n",
    "prototype": "void probe();\n",
    "extern declaration": "extern int probe;\n",
    "forward declaration": "class probe;\n",
    "using-declaration": "using Named::probe;\n",
    "comment and string": "// static int probe;\nconst char *kText = \"static int probe;\";\n",
    "parameter": "void f(int probe)\n{\n}\n",
    "member of a nameless struct": "const struct {\n    int probe() const { return 1; }\n} kOne{};\n",
    "macro undefined again": "#define probe(x) int x##Value = 0;\nprobe(one)\n#undef probe\n",
    "global static in a named namespace": "namespace Named {\nQ_GLOBAL_STATIC(QString, probe)\n}\n",
    "global static in a function": "QString &f()\n{\n    Q_GLOBAL_STATIC(QString, probe)\n    return *probe;\n}\n",
    "logging category declared": "Q_DECLARE_LOGGING_CATEGORY(probe)\n",
    "other name beside a logging category": "Q_LOGGING_CATEGORY(other, \"probe\")\n",
}

# A macro rewrites its name wherever it meets it later in the unit: each a
# `probe` of another file that a `#define probe` there reaches.
MACRO = "#define probe(x) ((x) + 1)\n"
REACHED = {
    "member defined out of its class": "int Foo::probe(int x)\n{\n    return x;\n}\n",
    "function in a named namespace": "namespace Named {\nint probe(int x)\n{\n    return x;\n}\n}\n",
    "class member": "class Holder {\n    int probe(int x);\n};\n",
}


def run(targets):
    """Runs the check on {target: {file name: text}}: (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        lists = []
        for target, files in targets.items():
            paths = []
            for name, text in files.items():
                paths.append(os.path.join(root, name))
                with open(paths[-1], "w", encoding="utf-8") as f:
                    f.write(text)
            lists.append(os.path.join(root, f"{target}.txt"))
            with open(lists[-1], "w", encoding="utf-8") as f:
                f.write("\n".join(paths) + "\n")
        done = subprocess.run([sys.executable, SCRIPT, "--ctags", CTAGS, *lists],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout.replace(root + os.sep, "")


def cases(table):
    """Each case of a table as a target of its own beside the other file."""
    return {f"case{i}": {f"case{i}_a.cpp": snippet, f"case{i}_b.cpp": OTHER}
            for i, snippet in enumerate(table.values())}


class UnityNames(unittest.TestCase):
    # One run for a whole table: ctags reads every case's files at once.
    def test_file_scope_names_clash(self):
        code, out = run(cases(CLASHING))
        self.assertEqual(code, 1, out)
        for i, case in enumerate(CLASHING):
            with self.subTest(case):
                self.assertRegex(out, rf"(?m)^case{i}: 'probe' at case{i}_a\.cpp:\d+ and case{i}_b\.cpp:2$")
        self.assertEqual(len(out.splitlines()), len(CLASHING), out)

    def test_other_names_do_not(self):
        code, out = run(cases(APART))
        self.assertEqual((code, out), (0, ""))

    def test_a_macro_meets_its_name_in_any_scope_of_another_file(self):
        code, out = run({f"case{i}": {f"case{i}_a.cpp": MACRO, f"case{i}_b.cpp": snippet}
                         for i, snippet in enumerate(REACHED.values())})
        self.assertEqual(code, 1, out)
        for i, case in enumerate(REACHED):
            with self.subTest(case):
                self.assertRegex(out, rf"(?m)^case{i}: 'probe' at case{i}_a\.cpp:1 and case{i}_b\.cpp:\d+$")
        self.assertEqual(len(out.splitlines()), len(REACHED), out)
        # In its own file a macro is the file's own business.
        code, out = run({"core": {"a.cpp": MACRO + REACHED["member defined out of its class"]}})
        self.assertEqual((code, out), (0, ""))

    def test_only_files_of_one_target_are_held_together(self):
        code, out = run({"core": {"a.cpp": OTHER, "c.cpp": "int other;\n"},
                         "test_x": {"b.cpp": OTHER}})
        self.assertEqual((code, out), (0, ""))
        code, out = run({"test_x": {"a.cpp": OTHER, "b.cpp": "int other;\n", "c.cpp": OTHER}})
        self.assertEqual((code, out), (1, "test_x: 'probe' at a.cpp:2 and c.cpp:2\n"))

    # A test body and an operator are found by their arguments, never by name.
    def test_macros_called_and_operators_define_no_name(self):
        body = ("TEST_F(Fixture, {0})\n{{\n}}\nQ_DECLARE_METATYPE({0})\n"
                "bool operator==(const {0} &, const {0} &)\n{{\n    return true;\n}}\n")
        code, out = run({"test_x": {"a.cpp": body.format("One"), "b.cpp": body.format("Two")}})
        self.assertEqual((code, out), (0, ""))

    def test_an_unreadable_file_fails(self):
        with tempfile.TemporaryDirectory() as root:
            listing = os.path.join(root, "core.txt")
            with open(listing, "w", encoding="utf-8") as f:
                f.write(os.path.join(root, "gone.cpp") + "\n")
            done = subprocess.run([sys.executable, SCRIPT, "--ctags", CTAGS, listing],
                                  capture_output=True, text=True, check=False)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("gone.cpp", done.stderr)


if __name__ == "__main__":
    unittest.main()
