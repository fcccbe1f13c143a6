"""Turns the steps of a route into a given number of whole-numbered waypoints."""

import math
from dataclasses import dataclass

from curves import Curve, spline, whole
from shapes import Around, Corner, corner, gentle_bow

SHORTEST_BOWED_GAP = 60


@dataclass
class Stretch:
    """The curve from one corner to the next, and how many waypoints it gets."""
    curve: Curve
    in_one_leg: bool
    count: int = 1


def flatten(steps):
    if not isinstance(steps, list):
        return [steps]
    return [step for nested in steps for step in flatten(nested)]


def ending_at(route, point):
    """A shared way out with another last point."""
    return [*flatten(route)[:-1], point]


def point_of(step):
    return step.point if isinstance(step, Corner) else step


def draw_figures(start, steps):
    """Replaces every figure by its guide points and corners."""
    drawn = [start]
    for step, following in zip(steps, steps[1:] + [None]):
        if not hasattr(step, "draw"):
            drawn.append(step)
            continue
        before = point_of(drawn[-1])
        if isinstance(following, Around):  # the figure ends where that arc begins
            following = following.draw(before, None)[0]
        drawn += step.draw(before, point_of(following))
    return drawn[1:]


def stretches(start, steps):
    """Cuts a route at its corners. The last step always is one."""
    if not steps:
        return []
    if not isinstance(steps[-1], Corner):
        steps = steps[:-1] + [corner(steps[-1])]
    result, guides = [], [start]
    for step in draw_figures(start, steps):
        guides.append(point_of(step))
        if not isinstance(step, Corner):
            continue
        if len(guides) == 2 and math.dist(*guides) > SHORTEST_BOWED_GAP:
            guides[1:1] = gentle_bow(*guides).draw(*guides)
        result.append(Stretch(Curve(spline(guides)), step.in_one_leg))
        guides = [step.point]
    return result


def waypoints(route, count):
    """Shares `count` points out among the stretches, always to the one with the longest steps."""
    open_stretches = [stretch for stretch in route if not stretch.in_one_leg]
    if count < len(route) or (count > len(route) and not open_stretches):
        raise ValueError(f"{count} points do not fit a route of {len(route)} corners")
    for _ in range(count - len(route)):
        max(open_stretches, key=lambda stretch: stretch.curve.measure / stretch.count).count += 1
    return [whole(point) for stretch in route for point in stretch.curve.pick(stretch.count)]
