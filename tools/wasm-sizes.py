#!/usr/bin/env python3
"""What carries the weight of a WebAssembly module: the size of every function body, by function and
grouped by where it comes from, and the size of each section.

Needs a module linked with function names kept (em++ --profiling-funcs, which changes nothing else):
    cmake -S . -B build/web-names --toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_BUILD_TYPE=Release -DJN_TESTS=OFF -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
    cmake --build build/web-names --target jinnian_web
    tools/wasm-sizes.py build/web-names/site/game.wasm [--top N]
Handler lambdas are counted with the class that wrote them, as "Class (handlers)".
The figures are raw bytes of the module; gzip shrinks them all by about the same ratio.
"""
import collections
import subprocess
import sys


def leb(data, i):
    result = shift = 0
    while True:
        b = data[i]
        i += 1
        result |= (b & 0x7F) << shift
        shift += 7
        if b < 0x80:
            return result, i


def sections(data):
    assert data[:4] == b"\0asm", "not a WebAssembly module"
    i = 8
    while i < len(data):
        kind = data[i]
        size, j = leb(data, i + 1)
        yield kind, data[j:j + size]
        i = j + size


NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
         7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "datacount"}


def main():
    args = sys.argv[1:]
    top = 40
    if "--top" in args:
        k = args.index("--top")
        top = int(args[k + 1])
        del args[k:k + 2]
    data = open(args[0], "rb").read()
    imports = 0
    bodies = []
    names = {}
    section_sizes = collections.Counter()
    for kind, body in sections(data):
        label = NAMES.get(kind, str(kind))
        if kind == 0:
            n, j = leb(body, 0)
            label = "custom:" + body[j:j + n].decode()
            if body[j:j + n] == b"name":
                i = j + n
                while i < len(body):
                    sub = body[i]
                    size, i = leb(body, i + 1)
                    end = i + size
                    if sub == 1:
                        count, i = leb(body, i)
                        for _ in range(count):
                            idx, i = leb(body, i)
                            ln, i = leb(body, i)
                            names[idx] = body[i:i + ln].decode("utf-8", "replace")
                            i += ln
                    i = end
        section_sizes[label] += len(body)
        if kind == 2:
            count, i = leb(body, 0)
            for _ in range(count):
                for _ in range(2):
                    ln, i = leb(body, i)
                    i += ln
                k = body[i]
                i += 1
                if k == 0:
                    _, i = leb(body, i)
                    imports += 1
                elif k == 1:
                    i += 1
                    flags, i = leb(body, i)
                    _, i = leb(body, i)
                    if flags & 1:
                        _, i = leb(body, i)
                elif k == 2:
                    flags, i = leb(body, i)
                    _, i = leb(body, i)
                    if flags & 1:
                        _, i = leb(body, i)
                else:
                    i += 2
        if kind == 10:
            count, i = leb(body, 0)
            for f in range(count):
                size, j = leb(body, i)
                bodies.append((imports + f, j + size - i))
                i = j + size

    mangled = [names.get(idx, f"function[{idx}]") for idx, _ in bodies]
    demangled = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True, text=True).stdout.split("\n")
    rows = [(size, demangled[k] if k < len(demangled) and demangled[k] else mangled[k]) for k, (_, size) in enumerate(bodies)]

    def owner(name):
        # A handler lambda's body is compiled inside a Callback (or std::function) template named after
        # the lambda; it belongs to the class whose function wrote the lambda.
        for start in ("::callHeld<", "::callWord<", "__function::__func<"):
            k = name.find(start)
            if k >= 0:
                return name[k + len(start):]
        return None

    def origin(name):
        # Where a function comes from, by its name: a class of the game is its own file pair.
        inner = owner(name)
        if inner:
            return origin(inner) + " (handlers)"
        if name.startswith("jn_"):
            return "web entry points (jn_*: jn_create builds every manager and screen)"
        if name.startswith(("std::", "void std::", "bool std::", "int std::", "unsigned long std::",
                            "char std::", "long std::", "double std::", "float std::")) or "std::__2::" in name.split("(")[0][:60]:
            head = name.split("(")[0]
            for part in ("basic_string", "basic_ostream", "basic_istream", "locale", "ios_base", "num_put", "num_get",
                         "ctype", "codecvt", "basic_streambuf", "__tree", "vector", "function", "unordered", "__hash",
                         "deque", "map", "to_string", "__sort", "stringbuf", "moneypunct", "time_put", "time_get",
                         "messages", "collate", "numpunct"):
                if part in head:
                    return "libc++ " + part
            return "libc++ other"
        if "::" not in name:
            return "libc/runtime (" + ("malloc" if "malloc" in name or "free" in name or name.startswith("dl") else "other") + ")"
        head = name.split("(")[0]
        for prefix in ("void ", "bool ", "int ", "auto ", "unsigned ", "long ", "char "):
            if head.startswith(prefix):
                head = head[len(prefix):]
        parts = [p for p in head.split("::") if p and not p.startswith("(anonymous")]
        if not parts:
            return "other"
        return "::".join(parts[:2]) if parts[0] in ("persistence", "ui", "platform", "text", "web") else parts[0]

    groups = collections.Counter()
    for size, name in rows:
        groups[origin(name)] += size
    total = sum(s for s, _ in rows)
    print(f"{args[0]}: {len(data)} bytes, code {total} bytes in {len(rows)} functions")
    print("\nsections:")
    for label, size in section_sizes.most_common():
        print(f"  {size:9d}  {label}")
    print(f"\nby origin (top {top}):")
    for g, size in groups.most_common(top):
        print(f"  {size:9d}  {100 * size / total:5.1f}%  {g}")
    print(f"\nlargest functions (top {top}):")
    for size, name in sorted(rows, reverse=True)[:top]:
        print(f"  {size:9d}  {name[:150]}")


main()
