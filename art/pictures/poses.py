"""Every pose in which the game's models sit for the pictures."""
from typing import NamedTuple


class Pose(NamedTuple):
    """`model` and `outfit` name a function of the figures' stage and its arguments.

    A positive `heading` faces right. `detail` is the render's pixels per model unit.
    """

    model: str
    outfit: dict
    heading: float = 0
    joints: dict = {}
    detail: int = 30


def _heroine(expression, hammer, heading, detail=30, **joints):
    return Pose("heroine", {"expression": expression, "hammer": hammer}, heading, joints, detail)


def _monkey(expression, heading, detail=34, gear=None, **joints):
    return Pose(
        "monkey",
        {"expression": expression, **({gear: True} if gear else {})},
        heading,
        joints,
        detail,
    )


def _gorilla(expression, heading, detail=28, **joints):
    return Pose("gorilla", {"expression": expression}, heading, joints, detail)


_RUNNING = {"lLeg": (-50, 0, 0), "rLeg": (50, 0, 0)}
_SITTING = {"lLeg": (-80, 0, 25), "rLeg": (-80, 0, -25)}
_ARMS_UP = {"lArm": (-20, -95, 0), "rArm": (-20, 95, 0)}

POSES = {
    "ready": _heroine(
        "brave",
        1,
        18,
        56,
        body=(0, -4, 0),
        glowa=(0, 7, -6),
        mlot=(0, -4, -85),
        lArm=(0, -15, 0),
        lLeg=(0, -10, 8),
        rLeg=(0, 10, -8),
    ),
    "cheer": _heroine(
        "laughing",
        1,
        8,
        36,
        glowa=(-6, 8, 0),
        rArm=(0, 15, 0),
        mlot=(0, -30, -75),
        lArm=(0, -62, 0),
        lLeg=(-30, -28, 0),
    ),
    "champion": _heroine(
        "laughing",
        2,
        6,
        glowa=(-6, 8, 0),
        rArm=(0, 15, 0),
        mlot=(0, -30, -85),
        lArm=(0, -62, 0),
        lLeg=(0, -14, 0),
        rLeg=(0, 14, 0),
    ),
    "toy": _heroine(
        "happy",
        7,
        14,
        46,
        glowa=(0, -8, -8),
        mlot=(0, -8, -80),
        lArm=(0, -58, 0),
        lLeg=(-25, -18, 0),
    ),
    "asleep": _heroine(
        "asleep",
        None,
        20,
        body=(-14, 0, 0),
        glowa=(14, 16, 0),
        rArm=(0, -35, 30),
        lArm=(0, 15, -20),
        **_SITTING,
    ),
    "shocked": _heroine(
        "shocked",
        None,
        -14,
        44,
        rArm=(0, 30, 20),
        lArm=(0, -60, -20),
        lLeg=(0, -20, 0),
        rLeg=(0, 20, 0),
    ),
    "furious": _heroine(
        "angry", None, 10, 50, glowa=(8, 0, 0), rArm=(0, -5, 45), lArm=(-40, -10, -20)
    ),
    "sad": _heroine(
        "sad", None, 12, glowa=(12, -8, 0), rArm=(0, -38, 15), lArm=(0, 14, 0), **_SITTING
    ),
    "feast": _heroine(
        "laughing", None, 4, glowa=(-5, -8, 0), rArm=(0, 22, 10), lArm=(0, -55, 0), **_SITTING
    ),
    "wind-up": _heroine(
        "angry",
        1,
        58,
        body=(-22, 0, 0),
        glowa=(18, 0, -28),
        rece=(-32, 0, 0),
        lLeg=(-25, 0, 0),
        rLeg=(20, 0, 0),
    ),
    "strike": _heroine(
        "angry",
        1,
        72,
        body=(34, 0, 0),
        glowa=(-28, 0, -42),
        rece=(34, 0, 0),
        lLeg=(-28, 0, 0),
        rLeg=(30, 0, 0),
    ),
    "leap": _heroine(
        "brave",
        1,
        35,
        body=(-12, 0, 0),
        glowa=(12, 0, -14),
        rece=(-30, 0, 0),
        mlot=(0, -14, 30),
        lArm=(0, -50, 0),
        lLeg=(-65, -10, 0),
        rLeg=(35, 10, 0),
    ),
    "thief/sneak": _monkey(
        "sly",
        50,
        40,
        body=(14, 0, 0),
        head=(-10, 0, -22),
        lArm=(-55, 0, 0),
        rArm=(-35, 0, 0),
        **_RUNNING,
    ),
    "thief/carry": _monkey("laughing", 35, 40, head=(0, 0, -14), **_ARMS_UP, **_RUNNING),
    "thief/helmet": _monkey(
        "sly", 42, 40, "helmet", lArm=(-45, -10, 0), rArm=(50, 20, 0), **_RUNNING
    ),
    "thief/bike": _monkey("laughing", 52, 34, "bike", head=(0, 0, -24)),
    "thief/parachute": _monkey("sly", 20, 26, "parachute", **_ARMS_UP),
    "thief/flung": _monkey(
        "shocked", 12, lArm=(0, -70, 0), rArm=(0, 80, 0), lLeg=(-20, -40, 0), rLeg=(20, 40, 0)
    ),
    "thief/dizzy": _monkey(
        "dizzy", 15, head=(0, 16, 0), lArm=(0, -25, 0), rArm=(0, 25, 0), **_SITTING
    ),
    "thief/guest": _monkey(
        "happy", 25, head=(0, -10, 0), lArm=(0, -110, 0), rArm=(-50, 0, 0), **_SITTING
    ),
    "thief/rocket": Pose("rocket", {}, 62),
    "gorilla/roar": _gorilla("angry", 24, 32, lArm=(-25, -5, 0), rArm=(-25, 5, 0)),
    "gorilla/carry": _gorilla(
        "laughing", 18, lArm=(0, -152, 0), rArm=(0, 152, 0), lLeg=(-25, 0, 0), rLeg=(25, 0, 0)
    ),
    "gorilla/dizzy": _gorilla("dizzy", 15, head=(0, 14, 0), **_SITTING),
    "gorilla/guest": _gorilla("happy", 20, head=(0, -8, 0), lArm=(0, -115, 0), **_SITTING),
    **{
        f"hammer/{number}": Pose("hammer", {"number": number}, 62, detail=36)
        for number in range(1, 8)
    },
}
