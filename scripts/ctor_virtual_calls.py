#!/usr/bin/env python3
"""Finds virtual functions a constructor or destructor calls on its own object.

While a class's constructor or destructor runs, the object is of that class:
a virtual call on it runs that class's version, never the override of a
class made from it. A command bound in such a call, or a set-up done there,
silently does nothing in the derived window.

The check reads every file of a target with clang (libclang's Python
bindings), gathers for each member function the member calls it makes on its
own object (`f()`, `this->f()`; a call qualified with a class, `Base::f()`,
picks its function and is no virtual call), then follows each constructor
and destructor through the non-virtual members it calls, its class's and
those it inherits, to every virtual call on the object. A lambda counts as
run where it is written when it is called there, kept in a local variable,
handed to a function as it is (an algorithm) or as a std::function to one
that runs it before it returns (Application::guarded); one kept in a
std::function or an object, or handed to connect, a timer or a queue, runs
later and does not count. A call through a pointer to a member is not followed.

Each virtual call found is printed as
  <file>:<line>: <Class>::<ctor or dtor> calls virtual <function> (through <path>)
and is a fault (exit 1) when a class made from the constructor's class
overrides the function, or it is pure there: the override would never run.
A call no class below overrides runs the version meant and is listed with
--all only.

Usage:
  ctor_virtual_calls.py [--all] [--jobs N] BUILD_DIR [TARGET]
      the files of TARGET (zorvcore by default) in BUILD_DIR's
      compile_commands.json, unity or not; only what is defined under the
      source folder is followed.
  ctor_virtual_calls.py [--all] --files FILE... -- COMPILER_FLAGS
      the given files alone (the self-test's fixtures).
Exits 2 when a file cannot be read, or when nothing read is defined under the
source folder (a build of another checkout: give --root).
"""

import argparse
import json
import multiprocessing
import os
import shlex
import sys
import tempfile

try:
    import clang.cindex as ci
except ImportError:  # Debian's python3-clang-14 under another interpreter
    sys.path.append("/usr/lib/python3/dist-packages")
    import clang.cindex as ci

K = ci.CursorKind
FUNCTIONS = (K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE)
CLASSES = (K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION)
SCOPES = (K.NAMESPACE, K.LINKAGE_SPEC, K.UNEXPOSED_DECL) + CLASSES
# Callees that keep a callable to run later, whatever its type.
STORING = {"connect", "singleShot", "invokeMethod", "later", "run", "callOnTimeout", "then", "post"}
# Callees that take a std::function and run it before they return.
RUNNING = {"guarded", "guardedEvent"}


def loc(cursor):
    where = cursor.location
    return (where.file.name if where.file else "", where.line)


def inside(path, root):
    return path.startswith(root)


def unwrap(cursor):
    while cursor.kind == K.UNEXPOSED_EXPR or cursor.kind == K.PAREN_EXPR:
        children = list(cursor.get_children())
        if len(children) != 1:
            break
        cursor = children[0]
    return cursor


def on_own_object(member_ref):
    """Whether a member reference names a member of the object itself."""
    children = list(member_ref.get_children())
    if not children:
        return True  # implicit this
    base = unwrap(children[0])
    if base.kind == K.CXX_THIS_EXPR:
        return True
    if base.kind == K.UNARY_OPERATOR:  # (*this).f()
        inner = list(base.get_children())
        return len(inner) == 1 and unwrap(inner[0]).kind == K.CXX_THIS_EXPR
    return False


def qualified(member_ref):
    """Whether the call names its class (`Base::f()`): no virtual dispatch."""
    tokens = [t.spelling for t in member_ref.get_tokens()]
    name = member_ref.spelling
    for i, t in enumerate(tokens):
        if t == name and i > 0 and tokens[i - 1] == "::":
            return True
    return False


def is_function_object(type_):
    spelling = type_.get_canonical().spelling
    return "std::function<" in spelling or "std::__1::function<" in spelling


def is_function_member(callee):
    """Whether a callee is a member of std::function (its assignment)."""
    cls = callee.semantic_parent
    if cls is None or cls.spelling != "function":
        return False
    scope = cls.semantic_parent
    while scope is not None and scope.kind == K.NAMESPACE and scope.spelling != "std":
        scope = scope.semantic_parent  # an inline namespace of the library
    return scope is not None and scope.spelling == "std"


class Reader:
    """Gathers classes and member functions of the files under root."""

    def __init__(self, root):
        self.root = root
        self.classes = {}  # usr -> {name, bases, methods: display -> (usr, virtual, pure, defined)}
        self.functions = {}  # usr -> {name, cls, kind, file, line, calls}

    # ---- Declarations ----

    def read(self, tu):
        for cursor in tu.cursor.get_children():
            self.scope(cursor)

    def scope(self, cursor):
        where = cursor.location.file
        if not where or not inside(where.name, self.root):
            return
        if cursor.kind in CLASSES and cursor.is_definition():
            self.class_definition(cursor)
        if cursor.kind in SCOPES:
            for child in cursor.get_children():
                self.scope(child)
        elif cursor.kind in FUNCTIONS and cursor.is_definition():
            self.function(cursor)

    def class_definition(self, cursor):
        usr = cursor.get_usr()
        if usr in self.classes:
            return
        bases, methods = [], {}
        for child in cursor.get_children():
            if child.kind == K.CXX_BASE_SPECIFIER:
                decl = child.type.get_declaration()
                if decl.kind == K.NO_DECL_FOUND:
                    decl = child.referenced
                if decl is not None:
                    template = decl.canonical
                    bases.append(template.get_usr() or decl.get_usr())
                    # A base that is a template's instance: its template too.
                    for ref in child.get_children():
                        if ref.kind == K.TEMPLATE_REF and ref.referenced is not None:
                            bases.append(ref.referenced.get_usr())
            elif child.kind in (K.CXX_METHOD, K.DESTRUCTOR, K.FUNCTION_TEMPLATE):
                methods[child.displayname] = {
                    "usr": child.get_usr(),
                    "virtual": child.is_virtual_method(),
                    "pure": child.is_pure_virtual_method(),
                }
        self.classes[usr] = {"name": cursor.spelling, "bases": bases, "methods": methods,
                             "file": loc(cursor)[0], "line": loc(cursor)[1]}

    def function(self, cursor):
        usr = cursor.get_usr()
        if usr in self.functions:
            return
        parent = cursor.semantic_parent
        if parent is None or parent.kind not in CLASSES:
            return
        kind = {K.CONSTRUCTOR: "ctor", K.DESTRUCTOR: "dtor"}.get(cursor.kind, "method")
        calls = []
        for child in cursor.get_children():
            self.body(child, calls, [])
        file, line = loc(cursor)
        self.functions[usr] = {"name": cursor.spelling, "cls": parent.get_usr(), "kind": kind,
                               "file": file, "line": line, "calls": calls}

    # ---- Bodies ----

    def body(self, cursor, calls, parents):
        if cursor.kind == K.LAMBDA_EXPR and not self.runs_here(cursor, parents):
            return
        if cursor.kind in (K.CLASS_DECL, K.STRUCT_DECL):
            return  # a local class's members are not this object's
        if cursor.kind == K.CALL_EXPR:
            self.call(cursor, calls)
        parents.append(cursor)
        for child in cursor.get_children():
            self.body(child, calls, parents)
        parents.pop()

    def call(self, cursor, calls):
        callee = cursor.referenced
        if callee is None or callee.kind not in (K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION):
            return
        if callee.is_static_method():
            return
        children = list(cursor.get_children())
        if not children:
            return
        ref = unwrap(children[0])
        if ref.kind != K.MEMBER_REF_EXPR or not on_own_object(ref):
            return
        cls = callee.semantic_parent
        calls.append({
            "usr": callee.get_usr(),
            "name": callee.spelling,
            "display": callee.displayname,
            "cls": cls.get_usr() if cls is not None else "",
            "clsname": cls.spelling if cls is not None else "",
            "virtual": callee.is_virtual_method() and not qualified(ref),
            "file": loc(cursor)[0],
            "line": loc(cursor)[1],
        })

    def runs_here(self, lambda_, parents):
        """Whether a lambda runs where it is written (see the top comment)."""
        converted = False
        for parent in reversed(parents):
            if parent.kind == K.UNEXPOSED_EXPR or parent.kind == K.PAREN_EXPR:
                if is_function_object(parent.type):
                    converted = True
                continue
            if parent.kind == K.CALL_EXPR:
                callee = parent.referenced
                if callee is not None and callee.kind == K.CONSTRUCTOR:
                    if is_function_object(parent.type):
                        converted = True
                        continue
                    if parent.type.get_canonical() == lambda_.type.get_canonical():
                        continue  # the lambda copied or moved
                    return False  # an object made with it keeps it
                children = list(parent.get_children())
                if children and unwrap(children[0]) == lambda_:
                    return True  # called at once
                if callee is None:
                    return not converted
                if is_function_member(callee):
                    return False  # assigned to a std::function
                if converted:
                    return callee.spelling in RUNNING
                return callee.spelling not in STORING
            if parent.kind == K.VAR_DECL:
                return not converted and not is_function_object(parent.type)
            return False
        return False


def read_file(job):
    path, args, root, pch = job
    if pch:
        args = args + ["-include-pch", pch]
    index = ci.Index.create()
    try:
        tu = index.parse(path, args=args + ["-Wno-everything"])
    except ci.TranslationUnitLoadError as error:
        return {"error": "%s: %s" % (path, error)}
    errors = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        return {"error": "%s:\n  %s" % (path, "\n  ".join(errors[:5]))}
    reader = Reader(root)
    reader.read(tu)
    return {"classes": reader.classes, "functions": reader.functions}


# ---- The build's files ----

def compile_jobs(build, target):
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    jobs, pch_header = [], None
    for entry in entries:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        out = args[args.index("-o") + 1] if "-o" in args else ""
        if ("/%s.dir/" % target) not in "/" + out or entry["file"].endswith(("cmake_pch.hxx.cxx", "mocs_compilation.cpp")):
            continue
        flags, i = [], 1
        while i < len(args):
            a = args[i]
            if a == "-o":
                i += 2
                continue
            if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
                pch_header = precompiled_of(args[i + 1])
                i += 2
                continue
            if a in ("-c", entry["file"]) or a.startswith(("-Winvalid-pch", "-fsanitize", "-fno-sanitize")):
                i += 1
                continue
            flags.append(a)
            i += 1
        os.chdir(entry["directory"])
        jobs.append((entry["file"], flags))
    return jobs, pch_header


def precompiled_of(cmake_pch):
    """The header CMake's precompiled-header wrapper includes."""
    with open(cmake_pch) as f:
        for line in f:
            if line.startswith("#include"):
                return line.split('"')[1]
    return None


def make_pch(header, flags, folder):
    """Clang's own precompiled header of the build's (GCC's is no use to it)."""
    path = os.path.join(folder, "pre.pch")
    tu = ci.Index.create().parse(header, args=flags + ["-x", "c++-header", "-Wno-everything"])
    errors = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        sys.exit("%s: %s" % (header, errors[0]))
    tu.save(path)
    return path


# ---- The walk ----

def merge(results):
    classes, functions = {}, {}
    for r in results:
        if "error" in r:
            print(r["error"], file=sys.stderr)
            sys.exit(2)
        for usr, c in r["classes"].items():
            classes.setdefault(usr, c)
        for usr, f in r["functions"].items():
            if usr not in functions or (not functions[usr]["calls"] and f["calls"]):
                functions[usr] = f
    return classes, functions


def derived_of(classes):
    below = {usr: set() for usr in classes}
    for usr, c in classes.items():
        for base in c["bases"]:
            below.setdefault(base, set()).add(usr)
    return below


def all_below(usr, below):
    seen, stack = set(), [usr]
    while stack:
        for d in below.get(stack.pop(), ()):
            if d not in seen:
                seen.add(d)
                stack.append(d)
    return seen


def override_below(cls, call, classes, below):
    """Classes made from cls that override the called function."""
    return sorted(classes[d]["name"] for d in all_below(cls, below)
                  if call["display"] in classes[d]["methods"]
                  and classes[d]["methods"][call["display"]]["usr"] != call["usr"])


def pure_at(cls, call, classes):
    """Whether the function is pure at cls (nothing on the way defines it)."""
    seen, stack = set(), [cls]
    while stack:
        usr = stack.pop()
        if usr in seen or usr not in classes:
            continue
        seen.add(usr)
        m = classes[usr]["methods"].get(call["display"])
        if m is not None:
            return m["pure"]
        stack.extend(classes[usr]["bases"])
    return False


def findings(classes, functions):
    below = derived_of(classes)
    found = []
    for usr, f in functions.items():
        if f["kind"] == "method" or f["cls"] not in classes:
            continue
        # Breadth first: the shortest path to each virtual call.
        seen, queue = {usr}, [(usr, [])]
        while queue:
            current, path = queue.pop(0)
            for call in functions.get(current, {"calls": []})["calls"]:
                if call["virtual"]:
                    overriders = override_below(f["cls"], call, classes, below)
                    pure = pure_at(f["cls"], call, classes)
                    found.append({"at": f, "call": call, "path": path, "overriders": overriders, "pure": pure,
                                  "cls": classes[f["cls"]]["name"]})
                elif call["usr"] not in seen and call["usr"] in functions:
                    seen.add(call["usr"])
                    queue.append((call["usr"], path + [call]))
    return found


def report(found, root, show_all):
    lines, faults = set(), set()
    for hit in found:
        fault = bool(hit["overriders"]) or hit["pure"]
        if not fault and not show_all:
            continue
        call, f = hit["call"], hit["at"]
        who = "%s::%s" % (hit["cls"], "~" + hit["cls"] if f["kind"] == "dtor" else hit["cls"])
        route = " -> ".join("%s::%s" % (c["clsname"], c["name"]) for c in hit["path"])
        why = ("pure here" if hit["pure"] else "overridden in " + ", ".join(hit["overriders"])) if fault \
            else "no class below overrides it"
        line = "%s:%d: %s calls virtual %s::%s%s: %s" % (
            os.path.relpath(call["file"], root), call["line"], who, call["clsname"], call["name"],
            " (through %s)" % route if route else "", why)
        lines.add(line)
        if fault:
            faults.add(line)
    for line in sorted(lines):
        print(line)
    return len(faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--all", action="store_true", help="also list calls no class below overrides")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--files", nargs="+", help="read these files alone; compiler flags after --")
    parser.add_argument("--root", help="only what is defined under this folder (default: the source folder)")
    parser.add_argument("rest", nargs="*")
    options = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as scratch:
        if options.files:
            root = os.path.abspath(options.root or os.path.dirname(os.path.abspath(options.files[0])))
            jobs = [(os.path.abspath(f), options.rest, root, None) for f in options.files]
        else:
            if not options.rest:
                parser.error("give a build folder")
            build = os.path.abspath(options.rest[0])
            target = options.rest[1] if len(options.rest) > 1 else "zorvcore"
            root = os.path.abspath(options.root or os.path.join(source, "src")) + os.sep
            files, header = compile_jobs(build, target)
            if not files:
                sys.exit("no file of %s in %s/compile_commands.json" % (target, build))
            pch = make_pch(header, files[0][1], scratch) if header else None
            jobs = [(path, flags, root, pch) for path, flags in files]
        with multiprocessing.Pool(max(1, min(options.jobs, len(jobs)))) as pool:
            results = pool.map(read_file, jobs, chunksize=1)
        classes, functions = merge(results)
        # A build of another checkout defines nothing under this one's
        # folder: finding nothing there is no clean bill.
        if not classes:
            print("no class of the files read is defined under %s (--root names the source folder)" % root,
                  file=sys.stderr)
            return 2
        faults = report(findings(classes, functions), os.path.dirname(root.rstrip(os.sep)), options.all)
    if faults:
        print("%d virtual call(s) from a constructor or destructor run the base's version" % faults)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
