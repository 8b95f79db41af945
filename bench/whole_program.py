#!/usr/bin/env python3
"""Whole-program benchmark: ordane against xmllint on one large real document.

Run by hand from the repository root:

    python3 bench/whole_program.py                  # builds build-release first
    python3 bench/whole_program.py --binary PATH    # times an existing binary
    python3 bench/whole_program.py --runs 5 --keep /tmp/docs

The document is every page of ../shared/corpus/realworld joined end to end (a
few MB). It is timed at 1x, 4x and 16x copies; for each size both programs run
in turn, `ordane -q --force-output yes` and `xmllint --html --format`, with
output and messages sent to /dev/null. The joined document has errors (elements
ordane does not know, such as svg), and without --force-output an error blocks
the output, so the printer would not be timed; with it ordane repairs and
pretty-prints the whole document, as xmllint does. For each size and program the table shows the best wall
time of the runs as MB/s, the peak resident memory of the child (from
os.wait4), memory per MB of input, and ordane's ratio to xmllint. The last
lines check the targets: five times xmllint's throughput, 16x input in at most
17x the time of 1x, and under 4 MB of memory per MB of input.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The shared corpus sits beside the checkout; a worktree one level deeper
# finds it through the fallback.
CORPUS = next((path for path in (os.path.join(ROOT, "..", "shared", "corpus", "realworld"),
                                 "/work/shared/corpus/realworld") if os.path.isdir(path)),
              os.path.join(ROOT, "..", "shared", "corpus", "realworld"))
SIZES = (1, 4, 16)


def build_release():
    build = os.path.join(ROOT, "build-release")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DORDANE_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["ninja", "-C", build, "-j4", "ordane"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "ordane")


def make_document():
    parts = []
    for name in sorted(os.listdir(CORPUS)):
        path = os.path.join(CORPUS, name)
        if os.path.isfile(path) and not name.endswith(".md"):
            with open(path, "rb") as page:
                parts.append(page.read())
    return b"\n".join(parts)


def run_once(command, path):
    """Runs command on path; returns (seconds, peak RSS in bytes, status)."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        child = subprocess.Popen(command + [path], stdin=subprocess.DEVNULL,
                                 stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
        seconds = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    # ru_maxrss is in kilobytes on Linux.
    return seconds, usage.ru_maxrss * 1024, child.returncode


def measure(command, path, runs):
    best_time, peak, status = None, 0, 0
    for _ in range(runs):
        seconds, rss, status = run_once(command, path)
        best_time = seconds if best_time is None else min(best_time, seconds)
        peak = max(peak, rss)
    return best_time, peak, status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", help="ordane binary to time (default: build one)")
    parser.add_argument("--peer", default="/usr/bin/xmllint")
    parser.add_argument("--runs", type=int, default=3, help="runs per size and program")
    parser.add_argument("--keep", help="folder to write the documents into (kept)")
    options = parser.parse_args()

    binary = options.binary or build_release()
    programs = (("ordane", [binary, "-q", "--force-output", "yes"]),
                ("xmllint", [options.peer, "--html", "--format"]))
    base = make_document()
    folder = options.keep or tempfile.mkdtemp(prefix="ordane-bench-")
    os.makedirs(folder, exist_ok=True)

    print(f"document: {len(base) / 1e6:.2f} MB from {CORPUS}")
    print(f"ordane: {' '.join(programs[0][1][1:])}; xmllint: {' '.join(programs[1][1][1:])}")
    print(f"{'size':>5} {'MB':>7} {'program':>8} {'seconds':>8} {'MB/s':>7} "
          f"{'peak MB':>8} {'MB/MB':>6} {'status':>6}")
    results = {}
    for copies in SIZES:
        path = os.path.join(folder, f"document-{copies}x.html")
        with open(path, "wb") as out:
            out.write(base * copies)
        megabytes = len(base) * copies / 1e6
        for name, command in programs:
            seconds, peak, status = measure(command, path, options.runs)
            results[(copies, name)] = (seconds, peak, megabytes)
            print(f"{copies:>4}x {megabytes:>7.2f} {name:>8} {seconds:>8.3f} "
                  f"{megabytes / seconds:>7.1f} {peak / 1e6:>8.1f} "
                  f"{peak / 1e6 / megabytes:>6.2f} {status:>6}")
        ours, theirs = results[(copies, "ordane")], results[(copies, "xmllint")]
        print(f"{'':>5} {'':>7} {'ratio':>8} {'':>8} {theirs[0] / ours[0]:>6.2f}x "
              f"{ours[1] / theirs[1]:>7.2f}x")
        if not options.keep:
            os.remove(path)
    if not options.keep:
        os.rmdir(folder)

    first, last = results[(SIZES[0], "ordane")], results[(SIZES[-1], "ordane")]
    peer = results[(SIZES[-1], "xmllint")]
    speedup = peer[0] / last[0]
    growth = last[0] / first[0]
    per_mb = max(results[(c, "ordane")][1] / 1e6 / results[(c, "ordane")][2] for c in SIZES)
    print(f"throughput vs xmllint at {SIZES[-1]}x: {speedup:.2f}x (target 5x) "
          f"{'ok' if speedup >= 5 else 'MISSED'}")
    print(f"time {SIZES[-1]}x / {SIZES[0]}x: {growth:.2f} (target at most 17) "
          f"{'ok' if growth <= 17 else 'MISSED'}")
    print(f"peak memory per MB of input: {per_mb:.2f} (target under 4) "
          f"{'ok' if per_mb < 4 else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
