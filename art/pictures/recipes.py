"""The 2D art: menus, the map, comics and sprites."""
from art.pictures import buttons, catalogue, effects, panels, sprites, strikes

RECIPES = {
    "catalogue": catalogue.bake,
    "buttons": buttons.bake,
    "strikes": strikes.bake,
    "panels": panels.bake,
    "effects": effects.bake,
    "sprites": sprites.bake,
}
