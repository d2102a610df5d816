#!/usr/bin/env python3
"""Runs every build of the programs on every data set of a corpus and
compares standard output and standard error (bytes) and the exit status
across the builds.

    tools/run-corpus.py CORPUS-DIR --builds NAME=DIR... --programs NAME...
                        [--jobs N]

CORPUS-DIR/<program>/*.in are the data sets (edge-*.in those at the edges of
the data model or outside it); DIR/<program>/<program> the program of a
build. The first build is the reference. On a difference names the first data
set (programs in the order given, data sets in name order), both exit
statuses and the first differing line of both standard outputs, or of both
standard errors when the outputs agree, and exits 1; otherwise prints a
one-line summary, with the number of data sets of each non-zero exit status,
and exits 0.
"""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

TIMEOUT = 600  # seconds a single run may take


def run(binary, path):
    """Standard output, standard error and the exit status of one run."""
    with open(path, "rb") as f:
        try:
            p = subprocess.run([binary], stdin=f, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return b"", b"", "timed out"
    return p.stdout, p.stderr, p.returncode


def compare(builds, prog, path):
    """None when every build agrees, else (other build, reference run, other
    run), each run (out, err, status); also the reference status."""
    ref_dir = builds[0][1]
    ref = run(os.path.join(ref_dir, prog, prog), path)
    for name, folder in builds[1:]:
        other = run(os.path.join(folder, prog, prog), path)
        if other != ref:
            return (name, ref, other), ref[2]
    return None, ref[2]


def shown(line):
    # Code page 932 text as readable characters, control bytes escaped.
    if line is None:
        return "(no such line)"
    return repr(line.decode("cp932", "backslashreplace"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("corpus")
    ap.add_argument("--builds", nargs="+", required=True)
    ap.add_argument("--programs", nargs="+", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = ap.parse_args()
    builds = [tuple(b.split("=", 1)) for b in args.builds]

    work = []
    for prog in args.programs:
        folder = os.path.join(args.corpus, prog)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".in"):
                work.append((prog, os.path.join(folder, name)))
    # Threads suffice: the time goes to the child processes.
    with ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda w: compare(builds, *w), work))

    differing = [(w, r[0]) for w, r in zip(work, results) if r[0] is not None]
    names = [b[0] for b in builds]
    if differing:
        (prog, path), (other, ref, alt) = differing[0]
        print("compare-builds: %d of %d data sets differ between builds; first: %s"
              % (len(differing), len(work), path))
        counts = {}
        for (p, _), _ in differing:
            counts[p] = counts.get(p, 0) + 1
        print("  data sets that differ: " +
              ", ".join("%s %d" % (p, counts[p]) for p in args.programs if p in counts))
        print("  exit status: %s %s, %s %s" % (names[0], ref[2], other, alt[2]))
        stream, a, b = ("standard output", ref[0], alt[0]) if ref[0] != alt[0] else \
            ("standard error", ref[1], alt[1])
        la, lb = a.split(b"\n"), b.split(b"\n")
        width = max(len(names[0]), len(other)) + 1
        for n in range(max(len(la), len(lb))):
            x = la[n] if n < len(la) else None
            y = lb[n] if n < len(lb) else None
            if x != y:
                print("  first differing line %d of %s:" % (n + 1, stream))
                print("    %-*s %s" % (width, names[0] + ":", shown(x)))
                print("    %-*s %s" % (width, other + ":", shown(y)))
                break
        return 1
    edge = sum(1 for w in work if os.path.basename(w[1]).startswith("edge-"))
    per = {prog: sum(1 for w in work if w[0] == prog
                     and not os.path.basename(w[1]).startswith("edge-"))
           for prog in args.programs}
    statuses = {}
    for r in results:
        if r[1] != 0:
            statuses[r[1]] = statuses.get(r[1], 0) + 1
    print("compare-builds: %d data sets (%s per program in the data model and %d at its "
          "edges or outside it, %d programs), %d builds (%s): same standard output, "
          "standard error and exit status on every one (%d with a non-zero status: %s)"
          % (len(work), "/".join(sorted({str(v) for v in per.values()})), edge,
             len(args.programs), len(builds), ", ".join(names), sum(statuses.values()),
             ", ".join("%d with %s" % (statuses[k], k) for k in
                       sorted(statuses, key=lambda k: (isinstance(k, str), str(k).zfill(9))))
             or "none"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
