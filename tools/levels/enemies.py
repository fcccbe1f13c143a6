"""Enemies, files and waves: what a level description is made of."""

from dataclasses import dataclass, replace

from routes import flatten, point_of, stretches, waypoints
from shapes import CENTRE, DIRECT, Corner, corner, straight

DAY, AFTERNOON, NIGHT = range(3)
MONKEY, GORILLA, ROCKET = range(3)
WALK, BIKE, PARACHUTE = range(3)


@dataclass(frozen=True)
class Kind:
    mesh: int
    movement: int
    helmet: int

    def __call__(self, delay, spawn, points, *way_in, to=(), centre_at=None, crossing=None):
        """An enemy whose path of `points` waypoints leads by `way_in` to the centre and on by `to`.

        `centre_at` fixes which waypoint, counted from 1, is the centre; `crossing` lists steps that
        stand in for the centre.
        """
        return Enemy(self, delay, spawn, points, flatten(list(way_in)), flatten(to or []),
                     centre_at, crossing)


@dataclass(frozen=True)
class Enemy:
    kind: Kind
    delay: int
    spawn: tuple
    points: int
    way_in: list
    way_out: list
    centre_at: int
    crossing: list
    time_of_day: int = DAY
    wave: int = 0

    def path(self, number):
        """The waypoints after the spawn. The record's `number` picks its spot in an Area."""
        if self.points == 0:
            return []
        way_in = self._placed(self.way_in, number)
        way_out = self._placed(self.way_out, number)
        if self.kind.movement == PARACHUTE:  # the first waypoint is where it lands
            way_in = [straight(point_of(way_in[0])), *way_in[1:]] if way_in else [DIRECT]
        if not (way_in and isinstance(way_in[-1], Corner) and way_in[-1].point == CENTRE):
            way_in += self.crossing or [corner(CENTRE)]
        inward = stretches(self.spawn, way_in)
        outward = stretches(way_in[-1].point, way_out)
        if self.centre_at:
            after_centre = self.points - self.centre_at
            return waypoints(inward, self.centre_at) + waypoints(outward, after_centre)
        return waypoints(inward + outward, self.points)

    def _placed(self, steps, number):
        return [step.place(number, self.spawn) if hasattr(step, "place") else step
                for step in steps]

    def record(self, number):
        return {"fala": self.wave, "pora": self.time_of_day, "delay": self.delay,
                "meshType": self.kind.mesh, "x": self.spawn[0], "z": self.spawn[1],
                "dodatki": self.kind.helmet, "TypMalpy": self.kind.movement, "ileBananow": 1,
                "path": self.path(number)}


plain = Kind(MONKEY, WALK, 0)
helmet = Kind(MONKEY, WALK, 1)
bike = Kind(MONKEY, BIKE, 0)
helmet_bike = Kind(MONKEY, BIKE, 1)
chute = Kind(MONKEY, PARACHUTE, 0)
helmet_chute = Kind(MONKEY, PARACHUTE, 1)
gorilla = Kind(GORILLA, WALK, 0)
helmet_gorilla = Kind(GORILLA, WALK, 1)
chute_gorilla = Kind(GORILLA, PARACHUTE, 0)
rocket = Kind(ROCKET, WALK, 0)


def together(track, *members):
    """Each member goes from its own spawn straight onto a shared track."""
    return [replace(member, way_in=flatten(track) + member.way_in) for member in members]


def behind_leader(track, leader, *others):
    """A file whose members make for the leader's spawn and follow its track from there."""
    return together(track, leader) + together([straight(leader.spawn), track], *others)


def in_file(track, *members):
    """A file, head first, whose members reach the track through the spawns of those ahead."""
    file = []
    for member in members:
        file += together(track, member)
        track = [straight(member.spawn), track]
    return file


def wave(time_of_day, number, *members):
    return [replace(member, time_of_day=time_of_day, wave=number)
            for member in flatten(list(members))]
