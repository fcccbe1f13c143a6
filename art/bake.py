"""Runs the recipes that make the files under assets/.

Each area has a `recipes.py` whose `RECIPES` maps a name to a function without arguments. On the
command line "sound" means every recipe of that area, and "figures/monkey" just that one.
"""

import argparse
import importlib
import time

# Later areas render the models of earlier ones.
AREAS = ["sound", "figures", "places", "pictures"]


def recipes_of(area):
    recipes = importlib.import_module(f"art.{area}.recipes").RECIPES
    return {f"{area}/{name}": recipe for name, recipe in recipes.items()}


def select(name):
    area = name.split("/")[0]
    recipes = recipes_of(area) if area in AREAS else {}
    chosen = {key: recipe for key, recipe in recipes.items() if f"{key}/".startswith(f"{name}/")}
    if not chosen:
        raise SystemExit(f"bake: there is no recipe called {name}; try --list")
    return chosen


def main():
    parser = argparse.ArgumentParser(prog="scripts/bake", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", default=AREAS)
    parser.add_argument("--list", action="store_true", help="only print the names")
    arguments = parser.parse_args()

    chosen = {key: recipe for name in arguments.names for key, recipe in select(name).items()}
    for name, recipe in chosen.items():
        if arguments.list:
            print(name)
            continue
        started = time.monotonic()
        recipe()
        print(f"{name}: {time.monotonic() - started:.1f} s", flush=True)


if __name__ == "__main__":
    main()
