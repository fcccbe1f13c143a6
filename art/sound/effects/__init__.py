"""Synthesised effects and voices."""
