"""Looping soundscapes of the places."""
