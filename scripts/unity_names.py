#!/usr/bin/env python3
"""Fails when two source files of one unity target define the same file-scope name.

A unity build compiles a target's files several to a unit, so a name one file
keeps to itself (in an anonymous namespace, static, or simply at file scope)
meets every other file's of that unit. Which files share a unit follows their
order, so a clash that builds today breaks when a file is added before it.
This check holds every file of a target against every other instead. A macro
reaches further: it rewrites its name wherever the name stands after it in the
unit, so it is held against every name another file of the target tags
(members and names in named namespaces too).

Usage: unity_names.py [--ctags PROGRAM] LIST...
Each LIST is a file named <target>.txt holding one source path a line, as
CMakeLists.txt writes them. Prints each clash as
  <target>: '<name>' at <file>:<line> and <file>:<line>
and exits 1 when there is one, 2 when the files cannot be read.

universal-ctags reads the files: it knows a member defined out of its class,
a name inside a named namespace and a local from a file-scope one. Qt's
macros that define a file-scope name (Q_GLOBAL_STATIC, Q_LOGGING_CATEGORY)
are spelled out as their definitions in the copy it reads.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

# What a file-scope name can be. Prototypes, extern declarations and
# using-declarations name what is defined elsewhere and may repeat.
DEFINING_KINDS = {"function", "variable", "class", "struct", "union", "enum",
                  "typedef", "alias", "macro"}

# A macro invoked at file scope (a test's TEST_F, a setter-making macro) reads
# to ctags as a function of the macro's name: not a name the file defines.
MACRO_CALL = re.compile(r"^[A-Z][A-Z0-9_]*$")

# ctags names a namespace alias after the namespace it stands for; the alias
# itself is read from the line.
ALIAS = re.compile(r"namespace\s+(\w+)\s*=")


def fail(message):
    print(f"unity_names: {message}", file=sys.stderr)
    sys.exit(2)


def is_anonymous(component):
    return component.startswith("__anon")


def at_file_scope(scope):
    """True when a scope path is the file itself or anonymous namespaces in it."""
    return not scope or all(is_anonymous(c) for c in scope.split("::"))


# A macro called at the start of a line without a semicolon (one that defines
# accessors, say) hides from ctags the definition that follows it; the copy
# ctags reads ends such a call with one. A call followed by a block (a test
# body) stays as it is.
MACRO_LINE = re.compile(r"^([A-Z][A-Z0-9_]*\(.*\))[ \t]*$(?!\s*\{)", re.M)


# A macro a file undefines again reaches no other file.
UNDEF = re.compile(r"^[ \t]*#[ \t]*undef[ \t]+(\w+)", re.M)

# Qt's macros that define a name at file scope, which ctags does not see
# through: a static object (the group "object") or a function returning a
# logging category (the group "category").
DEFINING_CALL = re.compile(
    r"\b(?:Q_GLOBAL_STATIC(?:_WITH_ARGS)?\s*\(\s*[^,()]+,\s*(?P<object>\w+)"
    r"|Q_(?:STATIC_)?LOGGING_CATEGORY\s*\(\s*(?P<category>\w+))")


def spelled_out(text):
    """text with each call of DEFINING_CALL written as the definition it makes,
    on the call's first line, the lines it spanned kept."""
    out, at = [], 0
    for call in DEFINING_CALL.finditer(text):
        if call.start() < at:
            continue
        end, depth = text.find("(", call.start()), 0
        while end < len(text):
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
            if depth == 0:
                break
        if call["object"]:
            definition = f"static QGlobalStatic {call['object']};"
        else:
            definition = f"const QLoggingCategory &{call['category']}() {{ }}"
        out += [text[at:call.start()], definition, "\n" * text.count("\n", call.start(), end)]
        at = end
        if text.startswith(";", at):
            at += 1
    return "".join(out) + text[at:]


def readable_copies(paths, folder):
    """The path ctags is to read for each file (a copy where a call is ended),
    and the (path, macro) of each macro a file undefines."""
    readable, undefined = {}, set()
    for i, path in enumerate(paths):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        undefined.update((path, name) for name in UNDEF.findall(text))
        ended = MACRO_LINE.sub(r"\1;", spelled_out(text))
        readable[path] = path
        if ended != text:
            readable[path] = os.path.join(folder, f"{i}.cpp")
            with open(readable[path], "w", encoding="utf-8") as f:
                f.write(ended)
    return readable, undefined


def read_tags(ctags, paths):
    """Every tag of the files, by one run of ctags, each under its own path,
    but the macros their files undefine."""
    with tempfile.TemporaryDirectory() as folder:
        readable, undefined = readable_copies(paths, folder)
        tags = run_ctags(ctags, list(readable.values()))
    original = {copy: path for path, copy in readable.items()}
    for t in tags:
        t["path"] = original.get(t["path"], t["path"])
    return [t for t in tags if t["kind"] != "macro" or (t["path"], t["name"]) not in undefined]


def run_ctags(ctags, paths):
    command = [ctags, "--output-format=json", "--sort=no", "--languages=C++",
               "--language-force=C++", "--fields=+{scope}{scopeKind}{kind}{line}",
               "--fields-C++=+{properties}", "--kinds-C++=+Ap", "-L", "-", "-o", "-"]
    try:
        run = subprocess.run(command, input="\n".join(paths), capture_output=True,
                             text=True, check=False)
    except OSError as error:
        fail(f"cannot run {ctags} ({error}): universal-ctags is needed")
    if run.returncode != 0 or not run.stdout.startswith("{"):
        fail(f"{ctags} is not universal-ctags or failed: {run.stderr.strip()}")
    return [t for t in map(json.loads, run.stdout.splitlines()) if t.get("_type") == "tag"]


def file_scope_names(tags):
    """(path, name, line) of each name defined at file scope."""
    unscoped_enums = set()
    for t in tags:
        if t["kind"] == "enum" and "scopedenum" not in t.get("properties", ""):
            scope = t.get("scope")
            unscoped_enums.add((t["path"], f"{scope}::{t['name']}" if scope else t["name"]))
    for t in tags:
        kind, name, scope = t["kind"], t["name"], t.get("scope", "")
        if kind == "alias":
            alias = ALIAS.search(t.get("pattern", ""))
            if not alias:
                continue
            name = alias.group(1)
        if is_anonymous(name) or name.startswith("operator"):
            continue  # operators are overloads by nature
        if kind == "function" and MACRO_CALL.match(name):
            continue
        if kind in DEFINING_KINDS and t.get("scopeKind", "namespace") == "namespace" \
                and at_file_scope(scope):
            yield t["path"], name, t["line"]
        elif kind == "enumerator" and (t["path"], scope) in unscoped_enums \
                and at_file_scope(scope.rpartition("::")[0]):
            yield t["path"], name, t["line"]  # an unscoped enum's values are file-scope too


def macro_reach(tags):
    """(path, name, line) of each name a macro of another file would rewrite:
    a macro replaces its name wherever it stands after it in the unit, in a
    member, a named namespace or a call alike, not only at file scope."""
    for t in tags:
        if t["kind"] != "macro" and not is_anonymous(t["name"]) and not t["name"].startswith("operator"):
            yield t["path"], t["name"], t["line"]


def read_targets(lists):
    targets = {}
    for list_path in lists:
        target = os.path.splitext(os.path.basename(list_path))[0]
        try:
            with open(list_path, encoding="utf-8") as f:
                targets[target] = [line.strip() for line in f if line.strip()]
        except OSError as error:
            fail(error)
        for path in targets[target]:
            if not os.access(path, os.R_OK):
                fail(f"{path} of {target} cannot be read")
    return targets


def clashes(targets, ctags):
    """Each (target, name, place, place) where two files of a target share a name."""
    paths = sorted({p for files in targets.values() for p in files})
    tags = read_tags(ctags, paths)
    defined = defaultdict(dict)  # path -> name -> first line
    for path, name, line in file_scope_names(tags):
        defined[path].setdefault(name, line)
    macros = defaultdict(dict)  # path -> macro -> first line
    for t in tags:
        if t["kind"] == "macro":
            macros[t["path"]].setdefault(t["name"], t["line"])
    reached = defaultdict(dict)  # path -> name -> first line
    for path, name, line in macro_reach(tags):
        reached[path].setdefault(name, line)
    found = []
    for target, files in sorted(targets.items()):
        first = {}  # name -> (path, line) of the first file defining it
        for path in files:
            for name, line in sorted(defined[path].items()):
                if name in first:
                    found.append((target, name, first[name], (path, line)))
                else:
                    first[name] = (path, line)
        # A macro against a name of another file that is not at file scope
        # (a file-scope one met it above).
        macro = {}  # name -> (path, line) of the first file defining it as a macro
        for path in files:
            for name, line in sorted(macros[path].items()):
                macro.setdefault(name, (path, line))
        for path in files:
            for name, line in sorted(reached[path].items()):
                if name in macro and macro[name][0] != path and name not in defined[path]:
                    found.append((target, name, macro[name], (path, line)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ctags", default="ctags-universal")
    parser.add_argument("lists", nargs="+")
    args = parser.parse_args()
    found = clashes(read_targets(args.lists), args.ctags)
    for target, name, (path1, line1), (path2, line2) in found:
        print(f"{target}: '{name}' at {path1}:{line1} and {path2}:{line2}")
    if found:
        print(f"{len(found)} file-scope names defined twice in one unity target: "
              "give each a name of its own", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
