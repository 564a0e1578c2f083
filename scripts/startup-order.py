#!/usr/bin/env python3
"""Writes the link's start-up order (app/startup-order.ld) from callgrind profiles of the
app: the functions of the program that ran, those that run up to the first frame first,
then those of the rest of a launch to a signed-in home, each section once.

    startup-order.py PROGRAM PROFILE... > app/startup-order.ld
"""
import re
import subprocess
import sys


def defined_functions(program):
    """The functions the program itself defines: each name with every name of the same
    code. The compiler folds identical functions of one unit (the moc's many equal
    qt_metacall, for one) into one under several names, of which only one names its
    section, and a profile may know it by any of them."""
    listing = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True,
                             check=True).stdout
    by_address = {}
    for fields in (line.split() for line in listing.splitlines()):
        if len(fields) == 3 and fields[1] in "tTwW":
            by_address.setdefault(fields[0], []).append(fields[2])
    defined = {name: list(names) for names in by_address.values() for name in names}
    # A call through a base class enters by the function's adjusting thunk, which a
    # profile counts as the function itself.
    for name in list(defined):
        thunk = re.fullmatch(r"_ZT(?:h|v)n?\d+_(?:n\d+_)?(.*)", name)
        if thunk and "_Z" + thunk.group(1) in defined:
            defined["_Z" + thunk.group(1)].append(name)
    return defined


def functions(path, program, defined):
    """The app's own functions in one callgrind profile, and the command it profiled.
    Callgrind does not always know the program's own mapping: its functions may come
    under the unknown object "???", where they are told by the program's names."""
    objects, names, found = {}, {}, []
    command, current, part = "", None, 1
    entry = re.compile(r"^(c?(?:ob|fn))=\((\d+)\)(?: (.*))?$")
    with open(path, errors="replace") as profile:
        for line in profile:
            if line.startswith("cmd:"):
                command = line[4:].strip()
                continue
            if line.startswith("part:"):
                part = int(line[5:])
                continue
            m = entry.match(line.rstrip("\n"))
            if not m:
                continue
            kind, ident, name = m.groups()
            table = objects if kind.endswith("ob") else names
            if name is not None:
                table[ident] = name
            if kind == "ob":
                current = objects.get(ident)
            elif kind == "fn" and current in (program, "???"):
                name = re.sub(r"'\d+$", "", names[ident])
                if current == program or name in defined:
                    found.append(name)
    return command, part, found


def main():
    program, profiles = sys.argv[1], sys.argv[2:]
    first, home = [], []
    defined = defined_functions(program)
    for path in profiles:
        command, part, found = functions(path, program, defined)
        if program not in command:
            continue  # a floor program of the bench
        # A run's first part ends with its first frame.
        (first if "--exit-after-first-frame" in command and part == 1 else home).extend(found)
    if not first or not home:
        sys.exit("startup-order: no profile of a run to the first frame and to a home")
    if len(set(home)) <= len(set(first)):
        # A launch that never reached its home (a keyring or server that did not answer
        # under the tool) runs less than a run to the first frame.
        sys.exit("startup-order: the runs to a home did not reach it; run again")
    seen, ordered = set(), []
    for name in first + home:
        if name.endswith(".cold"):
            name = "unlikely." + name[: -len(".cold")]
        # Only what a compiler names itself; addresses stand for code without a name.
        # The static initializers and main are in .text.startup.*, placed by the first rule.
        if (
            name in seen
            or not re.fullmatch(r"[A-Za-z0-9_.$]+", name)
            or re.fullmatch(r"0x[0-9a-fA-F]+", name)
            or name == "main"
            or name.startswith(("_GLOBAL__sub_I_", "_Z41__static_initialization_and_destruction"))
        ):
            continue
        # A constructor or destructor is known by either of its two equal names; its
        # section by the one the compiler defined. The deleting destructor goes with them.
        twins = {name}
        for a, b in (("C1E", "C2E"), ("D1E", "D2E"), ("D0E", "D1E"), ("D0E", "D2E")):
            twins |= {name.replace(a, b), name.replace(b, a)}
        for twin in list(twins):
            twins |= set(defined.get(twin, ()))
        for twin in sorted(twins):
            if twin not in seen:
                seen.add(twin)
                ordered.append(twin)
    print("/* Written by scripts/startup-order.sh: the app's functions that run from its start")
    print("   to the first frame and on to a signed-in home, put together at the front of its")
    print("   code so that start-up reads a few pages of the program instead of pages all")
    print("   over it. A function not named here goes where it always went. */")
    print("SECTIONS")
    print("{")
    print("  .text.startup_order :")
    print("  {")
    # The static initializers all run before main, and the C runtime's start code with them.
    print("    *(.text.startup .text.startup.*)")
    print("    *crt1.o(.text) *crti.o(.text) *crtbeginS.o(.text)")
    for name in ordered:
        print(f"    *(.text.{name})")
    print("  }")
    print("}")
    print("INSERT BEFORE .text;")


if __name__ == "__main__":
    main()
