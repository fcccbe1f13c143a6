"""The 2D art: menus, the map, comics and sprites."""
from art.pictures import (
    bonus, buttons, cards, cast, catalogue, comics, effects, panels, sprites, strikes, title,
    world_map,
)

RECIPES = {
    "catalogue": catalogue.bake,
    "buttons": buttons.bake,
    "strikes": strikes.bake,
    "panels": panels.bake,
    "effects": effects.bake,
    "sprites": sprites.bake,
    "map": world_map.bake_map,
    "level-buttons": world_map.bake_level_buttons,
    # The recipes after this one use its renders. Run it again when a model has changed.
    "cast": cast.bake,
    "title": title.bake,
    "comics": comics.bake,
    "cards": cards.bake,
    "bonus": bonus.bake,
}
