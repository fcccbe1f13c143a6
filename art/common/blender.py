"""Runs a function of this package inside Blender."""

import json
import os
import subprocess

from art.common.paths import ROOT


def thread_count():
    """How many threads Blender may use: BAKE_THREADS, or else every core this process may run on."""
    return int(os.environ.get("BAKE_THREADS", "0")) or len(os.sched_getaffinity(0))


def run(module, function, *arguments, threads=None):
    """Calls `module.function(*arguments)` in a fresh, empty Blender.

    The arguments travel as JSON, paths as strings. BAKE_THREADS limits Blender's threads, and
    `threads`, when given, sets their count instead.
    """
    script = (
        f"import sys, json, bpy; sys.path.insert(0, {str(ROOT)!r});"
        "bpy.ops.wm.read_factory_settings(use_empty=True);"
        f"import {module}; {module}.{function}(*json.loads({json.dumps(arguments, default=str)!r}))"
    )
    command = ["blender", "--background", "--factory-startup", "--python-exit-code", "1"]
    count = os.environ.get("BAKE_THREADS", "0") if threads is None else str(threads)
    command += ["--threads", count, "--python-expr", script]
    # Blender takes its Python from PATH, and needs the system's.
    environment = {**os.environ, "PATH": "/usr/bin:/bin"}
    result = subprocess.run(
        command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True
    )
    if result.returncode != 0:
        raise RuntimeError(f"{module}.{function} failed in Blender:\n{result.stdout[-4000:]}")
    return result.stdout
