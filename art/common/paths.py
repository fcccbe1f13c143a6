"""Where the bake reads and writes."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
DEVICE = ASSETS / "GOOGLE" / "NORMAL"
PACKAGED = ASSETS / "packaged"
LEVEL_DATA = ROOT / "data" / "levels"
# Files that one step of the bake hands to the next. Not committed.
WORK = ROOT / "build-art"


def writable(path):
    """Returns `path` after making sure that its folder exists."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
