"""Music, ambience and effects, all written or synthesised here."""
