#!/usr/bin/python3
"""Lays out the enemy waves described in chapter1/ as data/levels/levelNN.json, or plots them."""

import argparse
import importlib
import json
import sys
from pathlib import Path

from routes import flatten

HERE = Path(__file__).resolve().parent
DATA = HERE.parents[1] / "data" / "levels"


def records(name):
    result = []
    description = importlib.import_module(f"chapter1.{name}")
    for number, enemy in enumerate(flatten(description.WAVES), start=1):
        try:
            result.append(enemy.record(number))
        except ValueError as error:
            sys.exit(f"{name}, record {number} (spawn {enemy.spawn}): {error}")
    return result


def file_text(name):
    lines = (json.dumps(record, separators=(",", ":")) for record in records(name))
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write(name, options):
    DATA.mkdir(parents=True, exist_ok=True)
    (DATA / f"{name}.json").write_text(file_text(name))


def check(name, options):
    if (DATA / f"{name}.json").read_text() != file_text(name):
        sys.exit(f"{name}.json differs from its description: run `levels.py write`")


def plot(name, options):
    from plot import plot_level  # only this command needs Pillow
    options.out.mkdir(parents=True, exist_ok=True)
    plot_level(name, records(name)).save(options.out / f"{name}.png")


def main():
    commands = {"write": write, "check": check, "plot": plot}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=commands)
    parser.add_argument("levels", nargs="*", type=int, help="level numbers (default: all)")
    parser.add_argument("--out", type=Path, default=Path("build/level-plots"),
                        help="folder for the plots")
    options = parser.parse_args()
    described = sorted(path.stem for path in (HERE / "chapter1").glob("level*.py"))
    for name in [f"level{number:02}" for number in options.levels] or described:
        if name not in described:
            parser.error(f"there is no description of {name}")
        commands[options.command](name, options)


if __name__ == "__main__":
    main()
