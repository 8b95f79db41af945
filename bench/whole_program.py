#!/usr/bin/env python3
"""Whole-program benchmark: ordane against xmllint on real pages and hostile shapes.

Run by hand from the repository root:

    python3 bench/whole_program.py                       # builds build-release first
    python3 bench/whole_program.py --binary PATH         # times an existing binary
    python3 bench/whole_program.py --binary old=A --binary new=B   # two builds, one table
    python3 bench/whole_program.py --sections hostile --shapes br,same-id --scale 0.5
    python3 bench/whole_program.py --sections joined --sizes 1 --runs 1   # a quick look
    python3 bench/whole_program.py --instructions        # adds instruction counts

Three sections, each picked with --sections (default: all of them):

joined   Every page of ../shared/corpus/realworld joined end to end, at 1x, 4x
         and 16x copies (--sizes). ordane runs as `ordane -q --force-output yes`
         and the peer as `xmllint --html --format`, output and messages to
         /dev/null. The joined document has errors (elements ordane does not
         know, such as svg), and without --force-output an error blocks the
         output, so the printer would not be timed; with it ordane repairs and
         pretty-prints the whole document, as xmllint does. The last lines
         check the targets: five times xmllint's MB/s, under 4 MB of peak
         memory per MB of input, and 16x input in at most 17x the time of 1x.
batch    The same 141 pages as separate files: one process per file (the
         times of the processes added up, the peak the largest of them), and
         one process given every file; xmllint takes many files in one run as
         well.
hostile  Long runs of one construct at n and 16n (--shapes, --scale), each of
         which must take at most 17 times as long at 16n. n is chosen so that
         the run at n takes tens of milliseconds on the current build; the
         table names it. Those short runs are the most exposed to load, so
         they are repeated more (--runs-at-n, default 7), which can only make
         the check stricter. A run past --timeout is stopped and fails it.

Every figure is the best of --runs runs (default 3); the programs take turns
within each round, so a burst of load on a shared machine falls on all of
them alike. "wall" is elapsed time, "cpu" the user and system time of the
child from os.wait4, which waiting for a processor does not inflate; the
linearity checks go by cpu time, wall time is shown beside it. "sys" is the
system part of the cpu time, mostly the page faults of memory touched for
the first time. Peak memory is the child's largest resident set (ru_maxrss,
through GNU time). With --instructions each case also runs once under
`valgrind --tool=cachegrind --cache-sim=no` and the count of instructions
executed is shown (in millions): slow, but the same from run to run however
loaded the machine is. (This machine's virtual processors expose no hardware
counters to `perf stat`.)
"""
import argparse
import os
import re
import shutil
import signal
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
SECTIONS = ("joined", "batch", "hostile")
LIMIT = 17  # 16x the input in at most this many times the time

HEAD = b"<!DOCTYPE html>\n<html><head><title>shape</title></head><body>\n"
TAIL = b"</body></html>\n"


def html_shape(prefix, unit, suffix=b""):
    return lambda n: (HEAD + prefix + unit * n + suffix + TAIL, None)


CONFIG_LIMIT = 1 << 20  # ordane reads the first megabyte of a configuration file


def base36(number):
    digits = ""
    while True:
        number, digit = divmod(number, 36)
        digits = "0123456789abcdefghijklmnopqrstuvwxyz"[digit] + digits
        if not number:
            return digits


def declared_tags(n):
    # Short names, so that 16n of them fit in the part of the file that is read.
    text = "new-blocklevel-tags: " + ",".join("t" + base36(i) for i in range(n)) + "\n"
    if len(text) > CONFIG_LIMIT:
        sys.exit(f"block-tags: {n} names take {len(text)} bytes, more than the "
                 f"{CONFIG_LIMIT} of a configuration file that are read; use a smaller --scale")
    return HEAD + b"<t0>first</t0>\n<t1>second</t1>\n" + TAIL, text


# name -> (n, kind, what it is, maker of (document, configuration text))
SHAPES = {
    "br":          (100_000, "html", "<br> after <br> in one paragraph", html_shape(b"<p>", b"<br>\n")),
    "end-p":       (20_000, "html", "</p> without an open paragraph", html_shape(b"", b"</p>\n")),
    "a-unclosed":  (20_000, "html", "<a href=x> never closed", html_shape(b"", b"<a href=x>a\n")),
    "b-i-misnest": (10_000, "html", "<b><i>x</b></i> repeated", html_shape(b"", b"<b><i>x</b></i>\n")),
    "td":          (100_000, "html", "cells in one table row", html_shape(b"<table><tr>", b"<td>x\n", b"</table>")),
    "same-id":     (20_000, "html", "paragraphs with one id", html_shape(b"", b"<p id=a>x</p>\n")),
    "div-deep":    (62_500, "html", "<div> nesting, never closed", html_shape(b"", b"<div>x\n")),
    "tr":          (20_000, "html", "empty rows in one table", html_shape(b"<table>", b"<tr>\n", b"</table>")),
    "xml-a":       (100_000, "xml", "-xml on <a> never closed", lambda n: (b"<a>" * n, None)),
    "block-tags":  (10_000, "tags", "new-blocklevel-tags with n names", declared_tags),
}


class Program:
    """One program under test and the command line it takes for each kind of input."""

    def __init__(self, label, path, peer=False):
        self.label, self.path, self.peer = label, path, peer

    def command(self, kind, config=None):
        if self.peer:
            if kind == "tags":
                return None  # xmllint declares no tags
            return [self.path, "--format"] if kind == "xml" else [self.path, "--html", "--format"]
        command = [self.path, "-q", "--force-output", "yes"]
        if kind == "xml":
            command.append("-xml")
        if config:
            command += ["-config", config]
        return command


class Result:
    """Best figures over the runs of one case for one program."""

    def __init__(self):
        self.wall = self.cpu = self.sys = None
        self.peak = 0
        self.status = 0
        self.timed_out = False
        self.instructions = None

    def add(self, wall, cpu, sys_time, peak, status, timed_out):
        self.wall = wall if self.wall is None else min(self.wall, wall)
        if self.cpu is None or cpu < self.cpu:
            self.cpu, self.sys = cpu, sys_time  # the system part of the best run
        self.peak = max(self.peak, peak)
        self.status = max(self.status, status)
        self.timed_out |= timed_out


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout()


def gnu_time():
    """GNU time, which reports the peak of the command alone (see run_once)."""
    path = shutil.which("time", path="/usr/bin:/bin")
    if path:
        probe = subprocess.run([path, "-f", "%M", "true"], capture_output=True, text=True)
        if probe.returncode == 0 and probe.stderr.strip().isdigit():
            return path
    return None


TIME = None


def run_once(command, timeout=None):
    """Runs command; returns (wall seconds, cpu seconds, system seconds, peak RSS
    bytes, status, timed out).

    The child of a large process inherits that process's peak: exec records
    the peak of the memory it replaces, so ru_maxrss of any program started
    from this script is at least this script's own high-water mark (which
    holds the 16x document for a while). GNU time, itself small, starts the
    command as its own child and reports the command's peak alone; without it
    the figure is an upper bound."""
    with open(os.devnull, "wb") as null, \
            tempfile.NamedTemporaryFile(prefix="ordane-rss-", mode="r") as rss:
        wrapped = [TIME, "-f", "%M", "-o", rss.name] + command if TIME else command
        start = time.perf_counter()
        child = subprocess.Popen(wrapped, stdin=subprocess.DEVNULL, stdout=null, stderr=null,
                                 start_new_session=True)
        timed_out = False
        if timeout:
            signal.setitimer(signal.ITIMER_REAL, timeout)
        try:
            _, status, usage = os.wait4(child.pid, 0)
        except Timeout:
            timed_out = True
            os.killpg(child.pid, signal.SIGKILL)
            _, status, usage = os.wait4(child.pid, 0)
        finally:
            signal.setitimer(signal.ITIMER_REAL, 0)
        wall = time.perf_counter() - start
        # The user and system time of a child include those of the children
        # it waited for, so they are the command's (GNU time adds next to
        # nothing). ru_maxrss is in kilobytes on Linux.
        peak = usage.ru_maxrss * 1024
        if TIME and not timed_out:
            lines = rss.read().split()
            if lines and lines[-1].isdigit():
                peak = int(lines[-1]) * 1024
    code = os.waitstatus_to_exitcode(status)
    if TIME and code == 127 and not timed_out:
        sys.exit(f"cannot run: {command[0]}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_stime, peak, code, timed_out


def count_instructions(command):
    """Instructions the command executes, counted by cachegrind without a cache model."""
    with tempfile.NamedTemporaryFile(prefix="ordane-cg-", suffix=".log") as log:
        subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=no",
                        "--cachegrind-out-file=/dev/null", f"--log-file={log.name}"] + command,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        text = open(log.name, encoding="utf-8", errors="replace").read()
    found = re.search(r"I\s+refs:\s+([\d,]+)", text)
    return int(found.group(1).replace(",", "")) if found else None


def measure(programs, commands, options, timeout=None, runs=None):
    """Times each program's list of commands (run one after another as one
    case), the programs taking turns within each round. Returns label -> Result."""
    results = {program.label: Result() for program in programs}
    for _ in range(runs or options.runs):
        for program in programs:
            result = results[program.label]
            if result.timed_out:
                continue
            wall = cpu = sys_time = peak = status = 0
            for command in commands[program.label]:
                w, c, k, p, s, out = run_once(command, timeout)
                wall, cpu, sys_time = wall + w, cpu + c, sys_time + k
                peak, status = max(peak, p), max(status, s)
                if out:
                    result.add(wall, cpu, sys_time, peak, status, True)
                    break
            else:
                result.add(wall, cpu, sys_time, peak, status, False)
    if options.instructions:
        for program in programs:
            if not results[program.label].timed_out:
                counts = [count_instructions(command) for command in commands[program.label]]
                if None not in counts:
                    results[program.label].instructions = sum(counts)
    return results


def millions(count):
    return f"{count / 1e6:.0f}" if count is not None else "-"


def ratio_lines(programs, results, indent):
    """Speed and memory of each ordane build against the peer and, with two
    builds, of the second against the first."""
    ours = [p for p in programs if not p.peer]
    peer = next(p for p in programs if p.peer)
    theirs = results[peer.label]
    pairs = [(p.label, peer.label, results[p.label], theirs) for p in ours]
    if len(ours) >= 2:
        pairs.append((ours[-1].label, ours[0].label, results[ours[-1].label], results[ours[0].label]))
    for left, right, a, b in pairs:
        line = (f"{indent}{left}/{right}: speed {b.wall / a.wall:.2f}x wall, "
                f"{b.cpu / a.cpu:.2f}x cpu; memory {a.peak / b.peak:.2f}x")
        if a.instructions and b.instructions:
            line += f"; instructions {a.instructions / b.instructions:.2f}x"
        print(line)


def make_joined():
    parts = []
    for name in sorted(os.listdir(CORPUS)):
        path = os.path.join(CORPUS, name)
        if os.path.isfile(path) and not name.endswith(".md"):
            with open(path, "rb") as page:
                parts.append(page.read())
    return b"\n".join(parts)


def corpus_files():
    return [os.path.join(CORPUS, name) for name in sorted(os.listdir(CORPUS))
            if os.path.isfile(os.path.join(CORPUS, name)) and not name.endswith(".md")]


ROW = "{:>6} {:>8} {:>8} {:>8} {:>8} {:>6} {:>7} {:>8} {:>6} {:>7} {:>6}"


def print_row(first, megabytes, label, result):
    print(ROW.format(first, f"{megabytes:.2f}", label, f"{result.wall:.3f}", f"{result.cpu:.3f}",
                     f"{result.sys:.3f}",
                     f"{megabytes / result.wall:.1f}", f"{result.peak / 1e6:.1f}",
                     f"{result.peak / 1e6 / megabytes:.2f}", millions(result.instructions),
                     result.status))


def section_joined(programs, options, folder):
    base = make_joined()
    sizes = options.sizes
    print(f"\n== joined pages: {len(base) / 1e6:.2f} MB from {CORPUS}, best of {options.runs} ==")
    print(ROW.format("size", "MB", "program", "wall s", "cpu s", "sys s", "MB/s", "peak MB", "MB/MB",
                     "Minstr", "status"))
    results = {}
    for copies in sizes:
        path = os.path.join(folder, f"joined-{copies}x.html")
        with open(path, "wb") as out:
            out.write(base * copies)
        megabytes = len(base) * copies / 1e6
        commands = {p.label: [p.command("html") + [path]] for p in programs}
        results[copies] = measure(programs, commands, options)
        for program in programs:
            print_row(f"{copies}x", megabytes, program.label, results[copies][program.label])
        ratio_lines(programs, results[copies], " " * 16)
        if not options.keep:
            os.remove(path)

    first, last = sizes[0], sizes[-1]
    peer = next(p for p in programs if p.peer)
    if last != first:
        for program in programs:
            a, b = results[first][program.label], results[last][program.label]
            allowed = LIMIT / 16 * last / first
            print(f"time {last}x / {first}x, {program.label}: {b.wall / a.wall:.2f} wall, "
                  f"{b.cpu / a.cpu:.2f} cpu (at most {allowed:g}) "
                  f"{'ok' if b.cpu / a.cpu <= allowed else 'MISSED'}")
    for program in programs:
        if program.peer:
            continue
        ours, theirs = results[last][program.label], results[last][peer.label]
        speedup = theirs.wall / ours.wall
        per_mb = max(results[c][program.label].peak / 1e6 / (len(base) * c / 1e6) for c in sizes)
        print(f"targets, {program.label}: MB/s vs xmllint at {last}x {speedup:.2f}x (target 5x) "
              f"{'ok' if speedup >= 5 else 'MISSED'}; peak MB per MB {per_mb:.2f} (target under 4) "
              f"{'ok' if per_mb < 4 else 'MISSED'}")


def section_batch(programs, options):
    files = corpus_files()
    megabytes = sum(os.path.getsize(f) for f in files) / 1e6
    print(f"\n== batch: the {len(files)} pages as files, {megabytes:.2f} MB, best of {options.runs} ==")
    print(ROW.format("mode", "MB", "program", "wall s", "cpu s", "sys s", "MB/s", "peak MB", "MB/MB",
                     "Minstr", "status"))
    each = {p.label: [p.command("html") + [f] for f in files] for p in programs}
    together = {p.label: [p.command("html") + files] for p in programs}
    for mode, commands in (("each", each), ("all", together)):
        results = measure(programs, commands, options)
        for program in programs:
            print_row(mode, megabytes, program.label, results[program.label])
        ratio_lines(programs, results, " " * 16)
    # What starting 141 processes costs here at all, whatever they do.
    floor = Program("true", shutil.which("true") or "/bin/true")
    result = measure([floor], {floor.label: [[floor.path] for _ in files]},
                     argparse.Namespace(runs=options.runs, instructions=False))[floor.label]
    print(f"each: one process per file, times added up; all: one process given every file; "
          f"{len(files)} runs of `true` the same way take {result.wall:.3f} s wall, "
          f"{result.cpu:.3f} s cpu")


HOSTILE_ROW = "{:<12} {:>9} {:>7} {:>8} {:>8} {:>8} {:>7} {:>7} {:>8} {:>6} {:>7} {:>9}"


def section_hostile(programs, options, folder):
    names = options.shapes or list(SHAPES)
    print(f"\n== hostile shapes at n and 16n, best of {max(options.runs, options.runs_at_n)} at n "
          f"and {options.runs} at 16n, 16n in at most {LIMIT}x the time of n (by cpu) ==")
    print(HOSTILE_ROW.format("shape", "n", "MB 16n", "program", "cpu n", "cpu 16n", "cpu x",
                             "wall x", "peak MB", "MB/MB", "instr x", "verdict"))
    superlinear, more_instructions = [], []
    for name in names:
        default_n, kind, what, make = SHAPES[name]
        n = max(1, int(default_n * options.scale))
        cases = {}
        for factor in (1, 16):
            document, config = make(n * factor)
            path = os.path.join(folder, f"{name}-{factor}n.html")
            with open(path, "wb") as out:
                out.write(document)
            config_path = None
            if config is not None:
                config_path = os.path.join(folder, f"{name}-{factor}n.cfg")
                with open(config_path, "w", encoding="ascii") as out:
                    out.write(config)
            runnable = [p for p in programs if p.command(kind) is not None]
            commands = {p.label: [p.command(kind, config_path) + [path]] for p in runnable}
            runs = max(options.runs, options.runs_at_n) if factor == 1 else options.runs
            cases[factor] = (len(document) + len(config or ""),
                             measure(runnable, commands, options, options.timeout, runs))
        size = cases[16][0] / 1e6
        for program in programs:
            if program.label not in cases[1][1]:
                print(HOSTILE_ROW.format(name, n, f"{size:.2f}", program.label,
                                         *(["-"] * 7), "n/a"))
                continue
            a, b = cases[1][1][program.label], cases[16][1][program.label]
            if b.timed_out or a.timed_out:
                verdict, cpu_x, wall_x = "TIMEOUT", "-", "-"
                cpu_16 = f">{options.timeout:g}"
            else:
                # Two decimals, so that a ratio just past the limit does not read as 17.0.
                cpu_x, wall_x = f"{b.cpu / a.cpu:.2f}", f"{b.wall / a.wall:.2f}"
                verdict = "ok" if b.cpu <= LIMIT * a.cpu else "SUPERLIN"
                cpu_16 = f"{b.cpu:.3f}"
            instr_x = (f"{b.instructions / a.instructions:.2f}"
                       if a.instructions and b.instructions else "-")
            print(HOSTILE_ROW.format(name, n, f"{size:.2f}", program.label, f"{a.cpu:.3f}", cpu_16,
                                     cpu_x, wall_x, f"{b.peak / 1e6:.1f}",
                                     f"{b.peak / 1e6 / size:.1f}", instr_x,
                                     verdict + ("" if not program.peer else "*")))
            if verdict != "ok" and not program.peer:
                superlinear.append(f"{name} ({program.label})")
            if (a.instructions and b.instructions and b.instructions > LIMIT * a.instructions
                    and not program.peer):
                more_instructions.append(f"{name} ({program.label})")
        if not options.keep:
            for entry in os.listdir(folder):
                if entry.startswith(name + "-"):
                    os.remove(os.path.join(folder, entry))
    print("shapes: " + "; ".join(f"{name}: {SHAPES[name][2]}" for name in names))
    print("* the peer's rows are for reference; peak MB and MB/MB are those of the 16n run")
    print("an instruction ratio near 16 beside a cpu ratio above 17 points at cache misses, "
          "page faults or load rather than at an algorithm that grows faster than the input")
    print("superlinear or too slow: " + (", ".join(superlinear) if superlinear else "none"))
    if options.instructions:
        print("superlinear by instructions: "
              + (", ".join(more_instructions) if more_instructions else "none"))


def build_release():
    build = os.path.join(ROOT, "build-release")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DORDANE_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["ninja", "-C", build, "-j4", "ordane"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "ordane")


def parse_binaries(values):
    """--binary PATH or --binary LABEL=PATH, given once or twice."""
    if not values:
        return [Program("ordane", build_release())]
    if len(values) > 2:
        sys.exit("at most two --binary: the old build and the new")
    programs = []
    for index, value in enumerate(values):
        label, sep, path = value.partition("=")
        if not sep or "/" in label:
            label, path = (("old", "new")[index] if len(values) == 2 else "ordane"), value
        if not os.access(path, os.X_OK):
            sys.exit(f"not an executable: {path}")
        programs.append(Program(label, os.path.abspath(path)))
    if len({p.label for p in programs}) != len(programs):
        sys.exit("the two builds need different labels")
    return programs


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.splitlines()[0],
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="\n".join(__doc__.splitlines()[2:]))
    parser.add_argument("--binary", action="append",
                        help="[LABEL=]PATH of an ordane build; twice to compare old and new "
                             "(default: build build-release)")
    parser.add_argument("--peer", default="/usr/bin/xmllint")
    parser.add_argument("--runs", type=int, default=3, help="runs per case and program")
    parser.add_argument("--sections", default=",".join(SECTIONS),
                        help=f"comma-separated, of {', '.join(SECTIONS)}")
    parser.add_argument("--sizes", default="1,4,16", help="copies of the joined pages")
    parser.add_argument("--shapes", help=f"comma-separated, of {', '.join(SHAPES)}")
    parser.add_argument("--scale", type=float, default=1.0, help="factor on each shape's n")
    parser.add_argument("--runs-at-n", type=int, default=7,
                        help="runs of a hostile shape at n (tens of milliseconds, so the "
                             "most exposed to load); at least --runs")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds after which a hostile run is stopped")
    parser.add_argument("--instructions", action="store_true",
                        help="also count instructions under cachegrind (slow)")
    parser.add_argument("--keep", help="folder to write the documents into (kept)")
    options = parser.parse_args()

    sections = [s for s in options.sections.split(",") if s]
    for section in sections:
        if section not in SECTIONS:
            parser.error(f"unknown section {section!r}")
    options.sizes = sorted({int(s) for s in options.sizes.split(",")})
    if options.shapes:
        options.shapes = options.shapes.split(",")
        for name in options.shapes:
            if name not in SHAPES:
                parser.error(f"unknown shape {name!r}")
    if options.runs < 1:
        parser.error("--runs must be at least 1")

    programs = parse_binaries(options.binary) + [Program("xmllint", options.peer, peer=True)]
    global TIME
    TIME = gnu_time()
    signal.signal(signal.SIGALRM, on_alarm)
    folder = options.keep or tempfile.mkdtemp(prefix="ordane-bench-")
    os.makedirs(folder, exist_ok=True)
    load = os.getloadavg()
    print("programs: " + "; ".join(f"{p.label} = {p.path}" for p in programs))
    print(f"machine: {os.cpu_count()} processors, load average {load[0]:.1f} {load[1]:.1f} "
          f"{load[2]:.1f} at the start")
    if not TIME:
        print("GNU time (/usr/bin/time) is missing: peak memory includes this script's own "
              "(install the package time for the figure of each program alone)")
    if "joined" in sections:
        section_joined(programs, options, folder)
    if "batch" in sections:
        section_batch(programs, options)
    if "hostile" in sections:
        section_hostile(programs, options, folder)
    load = os.getloadavg()
    print(f"\nload average at the end: {load[0]:.1f} {load[1]:.1f} {load[2]:.1f}")
    if not options.keep:
        os.rmdir(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
