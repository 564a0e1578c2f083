#!/usr/bin/env python3
"""Checks that the start-up order still names the program: most functions it lists must
still be sections of the libraries the program links, and it lists no address names
(which the linker gives to no function of ours from one build to the next)."""
import argparse
import glob
import os
import re
import subprocess
import sys


def listed_names(path):
    names = []
    for line in open(path, encoding="utf-8"):
        m = re.match(r"\s*\*\(\.text\.(\S+?)\)\s*$", line)
        if m and not m.group(1).startswith("startup"):
            names.append(m.group(1))
    return names


def section_names(build):
    # The libraries the program links and the program's own objects (main, its moc).
    files = glob.glob(os.path.join(build, "**", "libtavro_*.a"), recursive=True)
    files += glob.glob(os.path.join(build, "app", "CMakeFiles", "tavro.dir", "**", "*.o"),
                       recursive=True)
    found = set()
    for archive in files:
        out = subprocess.run(["readelf", "-SW", archive], capture_output=True, text=True).stdout
        for m in re.finditer(r"\]\s+\.text\.(\S+)", out):
            found.add(m.group(1))
    return found


def twins(name):
    """A constructor or destructor is listed by both its equal names (C1/C2, D1/D2), of
    which the compiler makes a section of only one."""
    out = {name}
    for a, b in (("C1E", "C2E"), ("D1E", "D2E")):
        out |= {name.replace(a, b), name.replace(b, a)}
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--order", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--least", type=float, default=0.7)
    args = parser.parse_args()
    names = listed_names(args.order)
    addresses = [n for n in names if n.startswith("0x")]
    if addresses:
        print(f"{len(addresses)} address names in {args.order}: {', '.join(addresses[:5])}")
        return 1
    sections = section_names(args.build)
    if not names or not sections:
        print("nothing to compare: no listed names or no sections found")
        return 1
    matched = sum(1 for n in names if any(t in sections for t in twins(n)))
    share = matched / len(names)
    print(f"{matched} of {len(names)} listed functions ({share:.0%}) are sections of the program")
    if share < args.least:
        print(f"less than {args.least:.0%}: run scripts/startup-order.sh to write the order again")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
