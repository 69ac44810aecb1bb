"""Runs clang-tidy over every translation unit of our own code and prints what it finds, with a count by check.

The build's compile database is made for GCC: it force-includes headers that GCC has precompiled, and carries
warning and code-generation flags that clang does not know. A copy of it is written beside the build with those
flags taken out and the precompiled header included as the plain header it was made from, so that clang sees
the same code that GCC compiles. Generated files (moc output, resources, the precompiled headers' stubs) are left
out: they are not ours to mend.

Usage: tidy.py BUILD_DIR JOBS [FILE...]  (files as paths from the checkout's root; all when none are given)
Exits 1 when there is a finding, or when a translation unit could not be parsed.
Nothing that clang reports as an error is a finding of a check, so errors are listed apart, by file.
"""

import collections
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# GCC's own flags, which clang rejects or warns about, and -Werror, which would turn its warnings into failures.
GCC_ONLY = re.compile(r"-Werror|-Winvalid-pch|-fvect-cost-model=.*|-Wno-(restrict|maybe-uninitialized|stringop-.*)")
# Errors that clang raises inside a library's own headers, which GCC accepts. Clang goes on past them and the
# checks still run over the rest of the file, though not every check finds there all that it would elsewhere:
# such a file is listed as checked past the fault, never as clean.
LIBRARY_FAULTS = [
    ("qpdf's JSON.hh keeps a std::vector of its own class while that is incomplete, and clang instantiates the "
     "vector's constexpr destructor on the spot",
     re.compile(r"incomplete type 'JSON'|__type_identity<JSON>")),
]
DIAGNOSTIC = re.compile(r"^(?P<where>[^\s:][^:]*:\d+:\d+): (?P<level>warning|error): (?P<text>.*?)(?: \[(?P<check>[\w.,-]+)\])?$")


def own_entries(build_dir, root):
    """The database's entries for files in the checkout but outside every build folder, one per file."""
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    builds = os.path.join(root, "build") + os.sep
    kept = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if path.startswith(root + os.sep) and not path.startswith(builds) and path not in kept:
            kept[path] = entry
    return kept


def for_clang(entry):
    """The entry's command with GCC's flags dropped and a precompiled header included as its source header."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    for word in words:
        if GCC_ONLY.fullmatch(word):
            continue
        if word.endswith("cmake_pch.hxx") and kept and kept[-1] == "-include":
            # Beside it lies GCC's .gch, which clang would try to read; the header the .gch was built from is the
            # same text under another name.
            word = pch_source(word)
        kept.append(word)
    return {"directory": entry["directory"], "file": entry["file"], "arguments": kept}


def pch_source(header):
    """A copy of a precompiled header's text under a name with no compiled form beside it."""
    copy = header[: -len(".hxx")] + "_tidy.h"
    with open(header) as f:
        text = f.read()
    if not os.path.exists(copy) or open(copy).read() != text:
        with open(copy, "w") as f:
            f.write(text)
    return copy


def run(tidy_dir, path):
    done = subprocess.run(["clang-tidy", "--quiet", "-p", tidy_dir, path], capture_output=True, text=True)
    return path, done.returncode, done.stdout, done.stderr


def main():
    build_dir, jobs, wanted = os.path.abspath(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    root = os.getcwd()
    entries = own_entries(build_dir, root)
    if wanted:
        wanted = {os.path.abspath(p) for p in wanted}
        entries = {p: e for p, e in entries.items() if p in wanted}

    tidy_dir = os.path.join(build_dir, "tidy")
    os.makedirs(tidy_dir, exist_ok=True)
    with open(os.path.join(tidy_dir, "compile_commands.json"), "w") as f:
        json.dump([for_clang(e) for e in entries.values()], f, indent=1)

    findings = {}  # a header's finding is reported by every file that includes it, so each is kept once
    unparsed, past_library_fault = [], []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for path, code, out, err in pool.map(lambda p: run(tidy_dir, p), sorted(entries)):
            errors = []
            lines = out.splitlines()
            for i, line in enumerate(lines):
                m = DIAGNOSTIC.match(line)
                if not m:
                    continue
                if m["level"] == "error":
                    errors.append(line.replace(root + os.sep, ""))
                    continue
                check = m["check"] or "clang-diagnostic-warning"
                findings.setdefault((m["where"], check), (line, "\n".join(lines[i + 1 : i + 3])))
            known = [why for why, pattern in LIBRARY_FAULTS if errors and all(pattern.search(e) for e in errors)]
            if known:
                past_library_fault.append((path, known[0]))
            elif errors or code != 0:
                unparsed.append((path, errors[0] if errors else (err.strip().splitlines() or [f"exit {code}"])[-1]))

    for (where, check), (line, context) in sorted(findings.items()):
        print(line.replace(root + os.sep, ""))
        print(context)
    for path, why in past_library_fault:
        print(f"checked past a fault of a library header: {os.path.relpath(path, root)}: {why}")
    for path, error in unparsed:
        print(f"not parsed: {os.path.relpath(path, root)}: {error}")
    for check, count in collections.Counter(check for _, check in findings).most_common():
        print(f"{count:6} {check}")
    parsed = len(entries) - len(unparsed)
    print(f"{len(entries)} translation units, {parsed} checked ({len(past_library_fault)} of them past a fault of a "
          f"library header), {len(unparsed)} not parsed, {len(findings)} findings")
    return 1 if findings or unparsed else 0


if __name__ == "__main__":
    sys.exit(main())
