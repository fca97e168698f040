#!/usr/bin/env python3
"""Finds virtual functions a constructor or destructor calls on its own object.

While a class's constructor or destructor runs, the object is of that class:
a virtual call on it runs that class's version, never the override of a
class made from it. A command bound in such a call, or a set-up done there,
silently does nothing in the derived window.

The check reads every file of a target with clang (libclang's Python
bindings), gathers for each function what it does with its own object and
with each of its parameters, then follows each constructor and destructor to
every virtual call on the object. It follows:
- the member calls on the object (`f()`, `this->f()`, `(*this).f()`) into
  the non-virtual members called, the class's and those it inherits; a call
  qualified with a class, `Base::f()`, picks its function and is no virtual
  call;
- the object handed to a function defined under the source folder, a member
  of another class, a constructor or a free function (`layout.place(*this)`,
  `Sizer sizer(this)`), into the calls that function makes through that
  parameter, and on where it hands the parameter on;
- a signal of the object connected to the object (a member pointer of it or
  a lambda) in any function on the way and called (emitted) in any: the
  slot runs in place, a virtual slot named by a member pointer being a
  virtual call; a queued connection runs later and does not count;
- `QMetaObject::invokeMethod` on the object with a lambda or a member
  pointer, unless queued: within the object's own thread it runs in place;
- a lambda called where it is written, kept in a local variable (a local
  std::function counts where that is called), handed to a function as it is
  (an algorithm) or as a std::function to one that runs it before it returns
  (Application::guarded); one kept in a member std::function or an object,
  or handed to a timer or a queue, runs later and does not count.
An override matches its function exactly: the name, the parameter types as
the compiler sees them and the const and reference qualifiers, so a class
below that overrides only `f() const` leaves a call of `f()` alone.

What it does not see (such a route is no fault of its output):
- a default member initializer (`Sizer m_sizer{this};`, `int m_n = count();`):
  it runs in each constructor but is written outside of them;
- a member object that keeps its owner and calls back through it later, and
  any call through a stored pointer or reference to the object (a member, a
  local alias `auto *self = this;`, a container), or through a pointer to a
  member (`(this->*handler)()`);
- what other objects do: a signal of another object connected to this one
  and emitted by that object, a child's callback, a signal Qt emits from its
  own functions (`setText` emitting `textChanged`), code that is not defined
  under the source folder;
- connections by name (`SIGNAL()`/`SLOT()`, `invokeMethod(this, "name")`),
  and the order of connect and emit (an emit before the connect counts too);
- a lambda assigned to a std::function after its declaration, or a local
  std::function handed on rather than called.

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
import collections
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
FUNCTIONS = (K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE, K.FUNCTION_DECL)
CLASSES = (K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION)
SCOPES = (K.NAMESPACE, K.LINKAGE_SPEC, K.UNEXPOSED_DECL) + CLASSES
# Functions the object can be handed to.
TAKERS = (K.CXX_METHOD, K.CONSTRUCTOR, K.FUNCTION_DECL, K.FUNCTION_TEMPLATE)
# Callees that keep a callable to run later, whatever its type.
STORING = {"connect", "singleShot", "invokeMethod", "later", "run", "callOnTimeout", "then", "post"}
# Callees that take a std::function and run it before they return.
RUNNING = {"guarded", "guardedEvent"}
# Qt's calls that may run a slot of the object in place, by their class.
QT_CALLS = {"connect": "QObject", "invokeMethod": "QMetaObject"}
# Connection types that post the call to the event loop.
QUEUED = {"QueuedConnection", "BlockingQueuedConnection"}
# The key of a function's own object; a parameter's is its index.
THIS = "this"


def loc(cursor):
    where = cursor.location
    return (where.file.name if where.file else "", where.line)


def spot(cursor):
    """Where a declaration is, to know it again where it is used."""
    where = cursor.location
    return (where.line, where.column)


def inside(path, root):
    return path.startswith(root)


def unwrap(cursor):
    while cursor.kind == K.UNEXPOSED_EXPR or cursor.kind == K.PAREN_EXPR:
        children = list(cursor.get_children())
        if len(children) != 1:
            break
        cursor = children[0]
    return cursor


def qualified(member_ref):
    """Whether the call names its class (`Base::f()`): no virtual dispatch."""
    tokens = [t.spelling for t in member_ref.get_tokens()]
    name = member_ref.spelling
    for i, t in enumerate(tokens):
        if t == name and i > 0 and tokens[i - 1] == "::":
            return True
    return False


def signature(method):
    """What an override matches: the name, the parameter types as the
    compiler sees them (a typedef is its type) and the qualifiers."""
    const = " const" if method.is_const_method() else ""
    try:
        params = ", ".join(t.get_canonical().spelling for t in method.type.argument_types())
    except Exception:  # no prototype clang can list (a dependent type)
        return method.displayname + const
    ref = {"LVALUE": " &", "RVALUE": " &&"}.get(method.type.get_ref_qualifier().name, "")
    return "%s(%s)%s%s" % (method.spelling, params, const, ref)


def holds_object(param):
    """Whether a parameter can be the object: a pointer or reference to a class."""
    type_ = param.type.get_canonical()
    if type_.kind in (ci.TypeKind.POINTER, ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE):
        return type_.get_pointee().kind in (ci.TypeKind.RECORD, ci.TypeKind.UNEXPOSED)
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


def member_pointer(expr):
    """The method `&Class::f` names, or None."""
    expr = unwrap(expr)
    if expr.kind != K.UNARY_OPERATOR:
        return None
    inner = list(expr.get_children())
    if len(inner) != 1 or unwrap(inner[0]).kind != K.DECL_REF_EXPR:
        return None
    method = unwrap(inner[0]).referenced
    return method if method is not None and method.kind == K.CXX_METHOD else None


def queued(args):
    return any(t.spelling in QUEUED for a in args for t in a.get_tokens())


def entry(kind, callee, at, virtual=False, **more):
    """One thing a function does with an object: a call on it ("call"),
    handing it to a function ("hand", with the parameter), a slot run in
    place ("lambda"), or a connection of its signal ("connect")."""
    cls = callee.semantic_parent
    found = {"kind": kind, "usr": callee.get_usr(), "name": callee.spelling,
             "clsname": cls.spelling if cls is not None and cls.kind in CLASSES else "",
             "virtual": virtual, "sig": signature(callee) if virtual else "",
             "file": loc(at)[0], "line": loc(at)[1]}
    found.update(more)
    return found


def runs_here(lambda_, parents):
    """Whether a lambda runs where it is written (see the top comment): True,
    False, or the local std::function that keeps it."""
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
            if converted or is_function_object(parent.type):
                return parent
            return True
        return False
    return False


class Body:
    """Reads one function's body into what it does with its own object
    (THIS) and with each parameter (its index): a dict of lists of entries."""

    def __init__(self, reader, params):
        self.reader = reader
        self.params = params  # (name, spot) of a parameter that can be the object -> its index
        self.names = {name for name, _ in params}
        self.locals = {}  # spot of a local std::function -> what its lambda does

    def object_of(self, expr):
        """THIS when expr is the object (`this`, `*this`), a parameter's index
        when it is that parameter (or `*p`, `&p`), else None."""
        expr = unwrap(expr)
        if expr.kind == K.UNARY_OPERATOR:
            inner = list(expr.get_children())
            if len(inner) != 1:
                return None
            expr = unwrap(inner[0])
        if expr.kind == K.CXX_THIS_EXPR:
            return THIS
        if expr.kind == K.DECL_REF_EXPR and expr.spelling in self.names:
            decl = expr.referenced
            if decl is not None and decl.kind == K.PARM_DECL:
                return self.params.get((decl.spelling, spot(decl)))
        return None

    def walk(self, cursor, sink, parents):
        kind = cursor.kind
        if kind == K.LAMBDA_EXPR:
            runs = runs_here(cursor, parents)
            if runs is False:
                return
            if runs is not True:
                sink = self.locals.setdefault(spot(runs), {})
        elif kind in (K.CLASS_DECL, K.STRUCT_DECL):
            return  # a local class's members are not this object's
        elif kind == K.CALL_EXPR:
            self.call(cursor, sink)
        elif kind == K.CXX_THIS_EXPR or (kind == K.DECL_REF_EXPR and self.names and cursor.spelling in self.names):
            self.handed(cursor, sink, parents)
        parents.append(cursor)
        for child in cursor.get_children():
            self.walk(child, sink, parents)
        parents.pop()

    def walk_lambda(self, lambda_, sink):
        for child in lambda_.get_children():
            self.walk(child, sink, [lambda_])

    def call(self, cursor, sink):
        callee = cursor.referenced
        if callee is None or callee.kind not in (K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONVERSION_FUNCTION):
            return
        name = callee.spelling
        if name in QT_CALLS and callee.semantic_parent is not None \
                and callee.semantic_parent.spelling == QT_CALLS[name]:
            self.qt_call(cursor, name, sink)
            return
        if callee.is_static_method():
            return
        children = list(cursor.get_children())
        if not children:
            return
        ref = unwrap(children[0])
        if ref.kind == K.DECL_REF_EXPR and name == "operator()" and is_function_member(callee):
            self.run_local(ref, sink)
            return
        if ref.kind != K.MEMBER_REF_EXPR:
            return
        base = list(ref.get_children())
        obj = self.object_of(base[0]) if base else THIS  # no base: implicit this
        if obj is not None:
            sink.setdefault(obj, []).append(
                entry("call", callee, cursor, callee.is_virtual_method() and not qualified(ref)))

    def run_local(self, ref, sink):
        """A local std::function called: what its lambda does happens here."""
        decl = ref.referenced
        kept = self.locals.get(spot(decl)) if decl is not None and decl.kind == K.VAR_DECL else None
        for obj, entries in (kept or {}).items():
            sink.setdefault(obj, []).extend(entries)

    def handed(self, node, sink, parents):
        """The object or a parameter given to a function defined under the
        source folder as an argument: an entry to follow it there."""
        below = node
        for parent in reversed(parents):
            if parent.kind not in (K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.UNARY_OPERATOR):
                break
            below = parent
        else:
            return
        if parent.kind != K.CALL_EXPR:
            return
        callee = parent.referenced
        if callee is None or callee.kind not in TAKERS or callee.spelling.startswith("operator"):
            return
        where = callee.location.file
        if where is None or not inside(where.name, self.reader.root):
            return
        obj = self.object_of(node)
        if obj is None:
            return
        for i, arg in enumerate(parent.get_arguments()):
            if arg.hash == below.hash:
                sink.setdefault(obj, []).append(entry("hand", callee, parent, param=i))
                return

    def qt_call(self, cursor, name, sink):
        """connect and invokeMethod with the object as sender or target: the
        slot they may run in place."""
        args = list(cursor.get_arguments())
        obj = self.object_of(args[0]) if len(args) > 2 else None
        if obj is None:
            return
        if name == "invokeMethod":
            if queued(args[2:]):
                return
            if unwrap(args[1]).kind == K.LAMBDA_EXPR:
                self.walk_lambda(unwrap(args[1]), sink)
                return
            method = member_pointer(args[1])
            if method is not None:
                sink.setdefault(obj, []).append(entry("call", method, cursor, method.is_virtual_method()))
            return
        receiver, slot, rest = (args[2], args[3], args[4:]) if len(args) > 3 else (None, args[2], [])
        signal = member_pointer(args[1])
        if signal is None or queued(rest):
            return
        if unwrap(slot).kind == K.LAMBDA_EXPR:
            run = self.slot_lambda(unwrap(slot))
        else:
            method = member_pointer(slot)
            if method is None or receiver is None or self.object_of(receiver) != obj:
                return
            run = entry("call", method, cursor, method.is_virtual_method())
        sink.setdefault(obj, []).append(entry("connect", signal, cursor, slot=run))

    def slot_lambda(self, lambda_):
        """A lambda connected to a signal, read as a function of its own (it
        runs wherever the signal is emitted): the entry that runs it."""
        file, line = loc(lambda_)
        usr = "lambda@%s:%d:%d" % (file, line, lambda_.location.column)
        functions = self.reader.functions
        if usr not in functions:
            calls = {}
            self.walk_lambda(lambda_, calls)
            functions[usr] = {"name": "lambda", "cls": "", "kind": "lambda", "file": file, "line": line,
                              "calls": calls}
        return {"kind": "lambda", "usr": usr, "name": "lambda", "clsname": "", "virtual": False,
                "sig": "", "file": file, "line": line}


class Reader:
    """Gathers classes and functions of the files under root."""

    def __init__(self, root):
        self.root = root
        self.classes = {}  # usr -> {name, bases, methods: signature of a virtual -> {usr, pure}}
        self.functions = {}  # usr -> {name, cls, kind, file, line, calls: object -> [entry]}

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
            elif child.kind in (K.CXX_METHOD, K.DESTRUCTOR, K.FUNCTION_TEMPLATE) and child.is_virtual_method():
                # An override is virtual whether it says so or not.
                methods[signature(child)] = {"usr": child.get_usr(), "pure": child.is_pure_virtual_method()}
        self.classes[usr] = {"name": cursor.spelling, "bases": bases, "methods": methods,
                             "file": loc(cursor)[0], "line": loc(cursor)[1]}

    def function(self, cursor):
        usr = cursor.get_usr()
        if usr in self.functions:
            return
        parent = cursor.semantic_parent
        in_class = parent is not None and parent.kind in CLASSES
        params = [c for c in cursor.get_children() if c.kind == K.PARM_DECL]
        holders = [(p.spelling, spot(p)) for p in params if holds_object(p)]
        if not in_class and not holders:
            return  # no object to follow into it
        kind = {K.CONSTRUCTOR: "ctor", K.DESTRUCTOR: "dtor"}.get(cursor.kind, "method" if in_class else "function")
        body = Body(self, {key: i for i, key in enumerate((p.spelling, spot(p)) for p in params) if key in holders})
        calls = {}
        for child in cursor.get_children():
            body.walk(child, calls, [])
        file, line = loc(cursor)
        self.functions[usr] = {"name": cursor.spelling, "cls": parent.get_usr() if in_class else "",
                               "kind": kind, "file": file, "line": line, "calls": calls}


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
                  if call["sig"] in classes[d]["methods"]
                  and classes[d]["methods"][call["sig"]]["usr"] != call["usr"])


def pure_at(cls, call, classes):
    """Whether the function is pure at cls (nothing on the way defines it)."""
    seen, stack = set(), [cls]
    while stack:
        usr = stack.pop()
        if usr in seen or usr not in classes:
            continue
        seen.add(usr)
        m = classes[usr]["methods"].get(call["sig"])
        if m is not None:
            return m["pure"]
        stack.extend(classes[usr]["bases"])
    return False


def virtual_calls(start, functions):
    """The virtual calls a constructor or destructor makes on its object,
    each with the calls on the way (breadth first: the shortest way)."""
    hits = []
    seen = {(start, THIS)}
    queue = collections.deque([(start, THIS, [])])
    connected = {}  # signal -> [(slot, the object's key where it was connected)]
    emitted = {}  # signal -> the way to an emit of it

    def follow(call, obj, path):
        if call["virtual"]:
            hits.append((call, path))
            return
        # Into a member called on the object, a function given it (as that
        # parameter), or a connected lambda (where it was written).
        target = (call["usr"], {"hand": call.get("param"), "lambda": obj}.get(call["kind"], THIS))
        if target not in seen and call["usr"] in functions:
            seen.add(target)
            queue.append(target + (path + [call],))

    while queue:
        current, obj, path = queue.popleft()
        for call in functions[current]["calls"].get(obj, ()):
            if call["kind"] == "connect":
                connected.setdefault(call["usr"], []).append((call["slot"], obj))
                if call["usr"] in emitted:
                    follow(call["slot"], obj, emitted[call["usr"]])
                continue
            follow(call, obj, path)
            if call["kind"] == "call" and not call["virtual"]:
                emitted.setdefault(call["usr"], path + [call])
                for slot, where in connected.get(call["usr"], ()):
                    follow(slot, where, path + [call])
    return hits


def findings(classes, functions):
    below = derived_of(classes)
    found = []
    for usr, f in functions.items():
        if f["kind"] not in ("ctor", "dtor") or f["cls"] not in classes:
            continue
        for call, path in virtual_calls(usr, functions):
            found.append({"at": f, "call": call, "path": path, "cls": classes[f["cls"]]["name"],
                          "overriders": override_below(f["cls"], call, classes, below),
                          "pure": pure_at(f["cls"], call, classes)})
    return found


def named(call):
    return "%s::%s" % (call["clsname"], call["name"]) if call["clsname"] else call["name"]


def report(found, root, show_all):
    lines, faults = set(), set()
    for hit in found:
        fault = bool(hit["overriders"]) or hit["pure"]
        if not fault and not show_all:
            continue
        call, f = hit["call"], hit["at"]
        who = "%s::%s" % (hit["cls"], "~" + hit["cls"] if f["kind"] == "dtor" else hit["cls"])
        route = " -> ".join(named(c) for c in hit["path"])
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
