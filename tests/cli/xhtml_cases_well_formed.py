#!/usr/bin/env python3
"""The XHTML output that end-to-end cases expect is well-formed XML.

    tests/cli/xhtml_cases_well_formed.py CASE_FOLDER GLOB

For every case file matching GLOB in CASE_FOLDER whose words ask for
-asxhtml or -xml, the expected standard output is given to
`xmllint --noout`; the case runner proves the program writes exactly that
output. Fails when any is not well-formed, or when no case was checked.
"""
import glob
import os
import subprocess
import sys


def sections(text):
    found, kind, body = {}, None, []
    for line in text.splitlines(keepends=True):
        if line.startswith("=== "):
            if kind:
                found[kind] = "".join(body)
            kind, body = line[4:].split()[0], []
        elif kind:
            body.append(line)
    if kind:
        found[kind] = "".join(body)
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    checked, failed = 0, 0
    for path in sorted(glob.glob(os.path.join(argv[0], argv[1]))):
        with open(path, encoding="utf-8") as case_file:
            parts = sections(case_file.read())
        words = parts.get("words", "").split()
        if "-asxhtml" not in words and "-xml" not in words:
            continue
        done = subprocess.run(["xmllint", "--noout", "--nonet", "-"], input=parts.get("stdout", "").encode(),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        checked += 1
        if done.returncode != 0:
            failed += 1
            print("NOT WELL-FORMED %s\n%s" % (path, done.stdout.decode(errors="replace")))
    print("%d passed, %d failed" % (checked - failed, failed))
    return 1 if failed or not checked else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
