"""Every sound of the game, by family."""

from .ambience import cave
from .ambience import day as day_ambience
from .ambience import night as night_ambience
from .cue import cues_of
from .effects import machines, monkeys, rewards, spells, strikes
from .tunes import afternoon, day, jingles, menu, night

FAMILIES = {
    "music": cues_of(menu, day, afternoon, night),
    "jingles": cues_of(jingles),
    "ambience": cues_of(day_ambience, night_ambience, cave),
    "monkeys": cues_of(monkeys),
    "action": cues_of(strikes, machines, spells),
    "rewards": cues_of(rewards),
}
